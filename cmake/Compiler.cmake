if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Corvado needs clang 19 or later, not ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}: g++ 12 "
        "destroys the temporaries of a co_await expression twice. Use ./run.sh or `cmake --preset release`.")
endif()
if(NOT CMAKE_GENERATOR STREQUAL "Ninja")
    message(FATAL_ERROR "Corvado builds with Ninja. Use ./run.sh or `cmake --preset release`.")
endif()

set(CMAKE_CXX_FLAGS_DEV "-O1 -gline-tables-only")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -gline-tables-only -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all")

# One list for every file, since a precompiled header only serves files that are compiled as it was.
set(CORVADO_FLAGS
    -std=c++20
    -pthread
    -Wall -Wextra -Werror
    -Wno-missing-field-initializers -Wno-missing-designated-field-initializers -Wno-unused-parameter
    -Wno-deprecated-declarations # libstdc++ 12 trips this itself, in std::stable_sort.
    -ffp-contract=off # A fused multiply-add would round amounts differently from machine to machine.
    -D_GLIBCXX_ASSERTIONS # Checked indexing in the standard containers.
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/= # Cached objects must not name the checkout that made them.
    -fdebug-compilation-dir=.)

set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
add_compile_options(${CORVADO_FLAGS})
add_link_options(-fuse-ld=mold -pthread -Wl,--as-needed)
include_directories(src)
