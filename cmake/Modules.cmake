# hf_module(NAME [DEPS module...] [LIBS target...])
# Builds every .cpp below src/NAME into the static library hf_NAME.
# A folder with no sources yet becomes an interface library.
set(HF_ALL_MODULE_TARGETS "" CACHE INTERNAL "")
function(hf_module NAME)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(deps "")
  foreach(d IN LISTS ARG_DEPS)
    list(APPEND deps hf_${d})
  endforeach()
  if(srcs)
    add_library(hf_${NAME} STATIC ${srcs})
    target_include_directories(hf_${NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    # Only the file that reads it gets the absolute data path, so the other
    # objects compile identically in every checkout (shared compiler caches).
    foreach(s IN LISTS srcs)
      file(READ ${s} body)
      string(FIND "${body}" "HF_DEFAULT_DATA_DIR" at)
      if(NOT at EQUAL -1)
        set_property(SOURCE ${s} TARGET_DIRECTORY hf_${NAME} APPEND PROPERTY
          COMPILE_DEFINITIONS HF_DEFAULT_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
      endif()
    endforeach()
    target_link_libraries(hf_${NAME} PUBLIC ${deps} ${ARG_LIBS})
    # The modules call one another in cycles (core -> content -> engine -> core);
    # repeat the cycle on the link line often enough to resolve every symbol.
    set_property(TARGET hf_${NAME} PROPERTY LINK_INTERFACE_MULTIPLICITY 5)
  else()
    add_library(hf_${NAME} INTERFACE)
    target_include_directories(hf_${NAME} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(hf_${NAME} INTERFACE ${deps} ${ARG_LIBS})
  endif()
  set(HF_ALL_MODULE_TARGETS ${HF_ALL_MODULE_TARGETS} hf_${NAME} CACHE INTERNAL "")
endfunction()

# hf_tests(NAME [LIBS target...])
# Every *_test.cpp below tests/NAME becomes its own test program, so one
# broken file never stops the rest of the folder from building.
function(hf_tests NAME)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(t IN LISTS tests)
    get_filename_component(base ${t} NAME_WE)
    set(exe ${NAME}_${base})
    add_executable(${exe} ${t})
    target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    file(READ ${t} body)
    string(REGEX MATCH "HF_SOURCE_DIR|HF_DATA_DIR" uses_paths "${body}")
    if(uses_paths)
      target_compile_definitions(${exe} PRIVATE
        HF_SOURCE_DIR="${CMAKE_SOURCE_DIR}" HF_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
    endif()
    target_link_libraries(${exe} PRIVATE hf_${NAME} ${ARG_LIBS} hf_testsupport GTest::gmock_main)
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "HF_SOURCE_DIR=${CMAKE_SOURCE_DIR};HARBORFELL_SETTINGS=${CMAKE_SOURCE_DIR}/tests/settings.ini" TIMEOUT 120)
  endforeach()
endfunction()

# Shared test helpers (fixtures, loopback servers, fake clocks) in tests/support.
function(hf_test_support)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  if(srcs)
    add_library(hf_testsupport STATIC ${srcs})
    target_include_directories(hf_testsupport PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(hf_testsupport PUBLIC ${HF_ALL_MODULE_TARGETS} PkgConfig::HTTPLIB GTest::gmock)
  else()
    add_library(hf_testsupport INTERFACE)
    target_include_directories(hf_testsupport INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(hf_testsupport INTERFACE PkgConfig::HTTPLIB GTest::gmock)
  endif()
endfunction()
