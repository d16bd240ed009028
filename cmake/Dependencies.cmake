# All of these are Debian packages; tools/packages.txt lists them.
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(date REQUIRED)
find_package(pugixml REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(rapidcheck CONFIG REQUIRED)
find_package(benchmark REQUIRED)
find_package(Boost 1.74 REQUIRED)

find_package(PkgConfig REQUIRED)
# The game decodes its pictures itself, with libpng. libpng stands where SDL_image stood among SDL's modules, so that
# the compiler's search path keeps its order and the build cache its objects.
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 libpng SDL2_ttf SDL2_mixer)
# Only the engine's tests read pictures with SDL_image, to compare the game's own decoder with it.
pkg_check_modules(SDL_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(RE2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)

# These ask for language and POSIX versions, and redefine macros, that the precompiled headers have already settled.
set_property(TARGET PkgConfig::RE2 PkgConfig::SDL PkgConfig::SDL_IMAGE
    GTest::gtest GTest::gtest_main GTest::gmock GTest::gmock_main PROPERTY INTERFACE_COMPILE_OPTIONS "")

# Debian's own interpreter: the tools use its standard library and nothing else.
set(PYTHON /usr/bin/python3)
