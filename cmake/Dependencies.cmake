# Every external library the project uses; all come from Debian packages
# installed by scripts/install-deps.sh.
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
# OpenSSL's digests hash the game's stored secrets (SHA-1).
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(CURL REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n data)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
# libjpeg-turbo decodes island backgrounds at a half or a quarter of their
# size in one pass (DCT scaling), which SDL_image cannot.
pkg_check_modules(LIBJPEG REQUIRED IMPORTED_TARGET libjpeg)

# cpp-httplib serves the loopback test servers.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# libsecret keeps the device's backend account in the session's keyring
# (the Secret Service) where one runs.
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
