# The libraries follow the layer table in src/layers.txt (src/README.md says
# what each layer holds): hf_base <- hf_engine <- hf_platform, hf_base <-
# hf_migration, and hf_game above them all. Each links only the libraries
# below it; the include direction inside hf_game is checked by
# scripts/check-layers.sh.

# Reads the table into HF_LAYER_ROWS (path;layer;library triples, longest
# path first so the first match is the most specific).
function(hf_read_layer_table)
  file(STRINGS ${CMAKE_SOURCE_DIR}/src/layers.txt lines REGEX "^[a-z]")
  set(rows "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "[ \t]+" ";" cells "${line}")
    list(GET cells 0 layer)
    list(GET cells 1 path)
    list(GET cells 2 library)
    string(LENGTH "${path}" n)
    math(EXPR key "1000 + ${n}")
    list(APPEND rows "${key}|${path}|${layer}|${library}")
  endforeach()
  list(SORT rows COMPARE NATURAL ORDER DESCENDING)
  set(HF_LAYER_ROWS ${rows} CACHE INTERNAL "")
endfunction()

# The library of a path below src/ (relative, e.g. "core/Log.cpp"): that of
# the longest folder of the table that holds it.
function(hf_library_of rel out)
  foreach(row IN LISTS HF_LAYER_ROWS)
    string(REPLACE "|" ";" cells "${row}")
    list(GET cells 1 path)
    list(GET cells 3 library)
    if(rel STREQUAL path OR rel MATCHES "^${path}/")
      set(${out} ${library} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# hf_unity(TARGET): with HF_UNITY on, the target's files compile in
# batches of sixteen, each batch one translation unit, which parses the
# shared headers once instead of sixteen times (a clean build's library
# files take about a third of the time). The files named in
# cmake/unity-alone.txt compile on their own: their file-local names meet
# another file's in a batch. GCC's subobject-linkage warning assumes a file
# it sees included is a header, so a batch silences it.
function(hf_unity target)
  if(NOT HF_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/unity-alone.txt alone REGEX "^[^#]")
  get_target_property(srcs ${target} SOURCES)
  foreach(s IN LISTS srcs)
    cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE abs)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${abs})
    if(rel IN_LIST alone)
      set_property(SOURCE ${abs} TARGET_DIRECTORY ${target} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# Builds hf_base, hf_engine, hf_platform, hf_migration and hf_game from
# every .cpp below src/ (the main layer's files are the executable's).
function(hf_layer_libraries)
  hf_read_layer_table()
  file(GLOB_RECURSE all CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/*.cpp)
  set(libraries hf_base hf_engine hf_platform hf_migration hf_game)
  foreach(lib IN LISTS libraries)
    set(srcs_${lib} "")
  endforeach()
  foreach(rel IN LISTS all)
    hf_library_of(${rel} lib)
    if(NOT lib)
      message(FATAL_ERROR "src/${rel} has no layer in src/layers.txt")
    endif()
    if(lib STREQUAL "harborfell")
      continue()
    endif()
    list(APPEND srcs_${lib} ${CMAKE_SOURCE_DIR}/src/${rel})
  endforeach()
  foreach(lib IN LISTS libraries)
    # Shared: the 200-odd test programs each link the whole game, so as
    # static libraries every one carried its own copy (12 GB of test programs
    # and most of the build's link time); shared, the game is on disk once.
    add_library(${lib} SHARED ${srcs_${lib}})
    target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    # Only the file that reads it gets the absolute data path, so the other
    # objects compile identically in every checkout (shared compiler caches).
    foreach(s IN LISTS srcs_${lib})
      file(READ ${s} body)
      string(FIND "${body}" "HF_DEFAULT_DATA_DIR" at)
      if(NOT at EQUAL -1)
        set_property(SOURCE ${s} TARGET_DIRECTORY ${lib} APPEND PROPERTY
          COMPILE_DEFINITIONS HF_DEFAULT_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
      endif()
    endforeach()
    hf_unity(${lib})
  endforeach()
  target_link_libraries(hf_base PUBLIC Threads::Threads ZLIB::ZLIB OpenSSL::Crypto)
  target_link_libraries(hf_engine PUBLIC hf_base)
  target_link_libraries(hf_platform PUBLIC hf_engine)
  target_link_libraries(hf_migration PUBLIC hf_base)
  target_link_libraries(hf_game PUBLIC hf_platform hf_migration)
endfunction()

# hf_module(NAME [LIBS target...]) in src/NAME/CMakeLists.txt: the outside
# libraries the folder's code calls, linked to the folder's layer library.
# (hf_<NAME> stays a name for that library, for benchmarks and tools.)
function(hf_module NAME)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  hf_library_of(${NAME} lib)
  if(ARG_LIBS)
    target_link_libraries(${lib} PUBLIC ${ARG_LIBS})
  endif()
  if(NOT TARGET hf_${NAME})
    add_library(hf_${NAME} INTERFACE)
    target_link_libraries(hf_${NAME} INTERFACE ${lib})
  endif()
endfunction()

# The libraries a test (or test helper) file needs, from its #include lines:
# each src header's layer library, and the test-support library of each
# support/ header.
function(hf_libraries_for_includes file out)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(libs "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
    if(header MATCHES "^support/(storage|utilities)/")
      list(APPEND libs hf_testsupport_base)
    elseif(header MATCHES "^support/(render|ui|http)/")
      list(APPEND libs hf_testsupport_engine)
    elseif(header MATCHES "^support/")
      list(APPEND libs hf_testsupport)
    elseif(EXISTS ${CMAKE_SOURCE_DIR}/src/${header})
      hf_library_of(${header} lib)
      list(APPEND libs ${lib})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES libs)
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# The test programs' own code compiles at -O1 in every build (the game's
# libraries keep their build's level): most of a clean build's compile time
# is the four hundred test files', and at -O2 optimising is a third to a half
# of a test file's (-O1 takes a tenth off them, a fifth off the heaviest).
# Their bodies call into the libraries, so they run about as fast.
set(HF_TEST_OPTIMIZE -O1)

# hf_tests(NAME [LIBS target...])
# Every *_test.cpp below tests/NAME becomes its own test program, linked
# with only the layers its includes name (a storage test links no SDL, ICU
# or UI), so one broken file never stops the rest of the folder building.
function(hf_tests NAME)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(t IN LISTS tests)
    get_filename_component(base ${t} NAME_WE)
    set(exe ${NAME}_${base})
    add_executable(${exe} ${t})
    target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_compile_options(${exe} PRIVATE ${HF_TEST_OPTIMIZE})
    file(READ ${t} body)
    string(REGEX MATCH "HF_SOURCE_DIR|HF_DATA_DIR" uses_paths "${body}")
    if(uses_paths)
      target_compile_definitions(${exe} PRIVATE
        HF_SOURCE_DIR="${CMAKE_SOURCE_DIR}" HF_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
    endif()
    hf_libraries_for_includes(${t} libs)
    target_link_libraries(${exe} PRIVATE ${libs} ${ARG_LIBS} hf_testenvironment GTest::gmock)
    # The precompiled headers (hf_test_precompiled_headers below).
    hf_includes_game(${t} game)
    set(pch "")
    if(game)
      set(pch hf_test_pch_game)
    elseif(libs MATCHES "hf_(engine|platform|game|testsupport_engine|testsupport)(;|$)")
      set(pch hf_test_pch_engine)
    endif()
    if(pch)
      target_precompile_headers(${exe} REUSE_FROM ${pch})
      # GCC 12 takes the standard headers from a precompiled header as if
      # they were not system headers, and so reports its known false
      # -Warray-bounds and -Wstringop-overflow on std::string's inlined
      # copies (in five test files).
      target_compile_options(${exe} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
    endif()
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "HF_SOURCE_DIR=${CMAKE_SOURCE_DIR}" TIMEOUT 120)
  endforeach()
endfunction()

# Shared test helpers in tests/support, split by the layer they need: base
# (temporary folders, recording random), engine (render, UI toolkit and
# loopback servers) and the rest (fixtures over the whole game). The test
# environment (tests/support/TestEnvironment.cpp) is every program's main.
function(hf_test_support)
  set(groups "")
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  set(base_srcs "")
  set(engine_srcs "")
  set(game_srcs "")
  set(env_srcs "")
  foreach(s IN LISTS srcs)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests/support ${s})
    if(rel MATCHES "^(storage|utilities)/")
      list(APPEND base_srcs ${s})
    elseif(rel MATCHES "^(render|ui|http)/")
      list(APPEND engine_srcs ${s})
    elseif(rel MATCHES "^[^/]+$")
      list(APPEND env_srcs ${s})
    else()
      list(APPEND game_srcs ${s})
    endif()
  endforeach()
  foreach(kind base engine game env)
    if(kind STREQUAL "base")
      set(lib hf_testsupport_base)
    elseif(kind STREQUAL "engine")
      set(lib hf_testsupport_engine)
    elseif(kind STREQUAL "game")
      set(lib hf_testsupport)
    else()
      set(lib hf_testenvironment)
    endif()
    if(${kind}_srcs)
      add_library(${lib} STATIC ${${kind}_srcs})
      set(scope PUBLIC)
    else()
      add_library(${lib} INTERFACE)
      set(scope INTERFACE)
    endif()
    target_include_directories(${lib} ${scope} ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  endforeach()
  target_link_libraries(hf_testsupport_base PUBLIC hf_base GTest::gmock)
  target_link_libraries(hf_testsupport_engine PUBLIC hf_engine hf_testsupport_base PkgConfig::HTTPLIB)
  target_link_libraries(hf_testsupport PUBLIC hf_game hf_testsupport_engine)
  target_link_libraries(hf_testenvironment PUBLIC hf_base GTest::gmock)
  hf_test_precompiled_headers()
  # The test programs' settings (no real hosts), set by their main: a second
  # variable in the tests' ENVIRONMENT property would split the property list.
  target_compile_definitions(hf_testenvironment PRIVATE
    HF_TEST_SETTINGS="${CMAKE_SOURCE_DIR}/tests/settings.ini")
endfunction()

# Precompiled headers for the test programs, each compiled once, where every
# test file parsed them on its own: gtest, gmock and the standard headers
# for every test on the engine or above, and with them game/Game.h (some
# seven seconds of parsing, of such a test file's ten to thirty) for a test
# that includes it, itself or through the headers it includes. Beyond gtest,
# gmock and the standard library (whose names keep to their namespaces),
# only what a test reads anyway: a header it does not include could bring a
# name that meets one of its own. The header's compile flags are those of the libraries it
# was built with (a test on the engine gets the engine's); a test whose
# flags differ makes a -Winvalid-pch warning, an error under -Werror. Tests
# on the base layer only compile as before.
function(hf_test_precompiled_headers)
  # (Their compile flags are the tests', HF_TEST_OPTIMIZE included.)
  set(src ${CMAKE_BINARY_DIR}/hf_test_pch.cpp)
  if(NOT EXISTS ${src})
    file(WRITE ${src} "")
  endif()
  set(common <gmock/gmock.h> <gtest/gtest.h>
    <algorithm> <filesystem> <functional> <map> <memory> <optional> <string> <vector>)
  add_library(hf_test_pch_engine OBJECT ${src})
  target_compile_options(hf_test_pch_engine PRIVATE ${HF_TEST_OPTIMIZE})
  target_link_libraries(hf_test_pch_engine PRIVATE hf_engine hf_testenvironment GTest::gmock)
  target_precompile_headers(hf_test_pch_engine PRIVATE ${common})
  add_library(hf_test_pch_game OBJECT ${src})
  target_compile_options(hf_test_pch_game PRIVATE ${HF_TEST_OPTIMIZE})
  target_link_libraries(hf_test_pch_game PRIVATE hf_game hf_testenvironment GTest::gmock)
  target_precompile_headers(hf_test_pch_game PRIVATE ${common} [["game/Game.h"]])
endfunction()

# Whether a file includes game/Game.h, itself or through the headers of src/
# and tests/ it includes, however deep (each header is read once a configure).
function(hf_includes_game file out)
  get_property(known GLOBAL PROPERTY "hf_reaches_game:${file}" SET)
  if(known)
    get_property(v GLOBAL PROPERTY "hf_reaches_game:${file}")
    set(${out} ${v} PARENT_SCOPE)
    return()
  endif()
  # A header met again on its own way down (an include cycle) counts as not
  # reaching it there: at worst a test gets the smaller precompiled header.
  set_property(GLOBAL PROPERTY "hf_reaches_game:${file}" OFF)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(v OFF)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
    if(header STREQUAL "game/Game.h")
      set(v ON)
      break()
    endif()
    foreach(root src tests)
      if(EXISTS ${CMAKE_SOURCE_DIR}/${root}/${header})
        hf_includes_game(${CMAKE_SOURCE_DIR}/${root}/${header} sub)
        if(sub)
          set(v ON)
          break()
        endif()
      endif()
    endforeach()
    if(v)
      break()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY "hf_reaches_game:${file}" ${v})
  set(${out} ${v} PARENT_SCOPE)
endfunction()
