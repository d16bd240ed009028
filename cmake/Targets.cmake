# Sources are found by folder, so a new file needs no entry anywhere.

add_custom_target(layers
    COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/cmake/check_layers.py ${PROJECT_SOURCE_DIR}/src
    COMMENT "Checking that includes point one way")

file(GLOB bake CONFIGURE_DEPENDS tools/bake/bake.py)
if(bake)
    add_custom_target(assets ALL
        COMMAND ${PYTHON} ${bake} --out ${PROJECT_BINARY_DIR}/assets
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Baking assets")
else()
    add_custom_target(assets)
endif()

# Every source below FOLDER but its main.cpp. Programs take all of a library's objects, used or not, because
# components register themselves from static initialisers.
function(corvado_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FOLDER;EXCEPT" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${ARG_FOLDER}/*.cpp)
    list(REMOVE_ITEM sources ${ARG_FOLDER}/main.cpp)
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${ARG_EXCEPT}")
    endif()
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/empty_${name}.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()

    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES} INTERFACE $<TARGET_OBJECTS:${name}>)
    corvado_use_precompiled(${name} Common)
endfunction()

# A program made of the files that match SOURCES; none is made if there are none. `assets` among USES has the assets
# baked before it is linked. Its files are compiled by a target of their own, which waits for neither bake nor check.
function(corvado_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "PRECOMPILED" "SOURCES;USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    if(NOT sources)
        return()
    endif()
    if(NOT ARG_PRECOMPILED)
        set(ARG_PRECOMPILED Common)
    endif()

    add_executable(${name})
    if(CMAKE_BUILD_TYPE STREQUAL Sanitize)
        target_sources(${name} PRIVATE cmake/KeepLibrariesLoaded.cpp)
    endif()
    add_dependencies(${name} layers)
    if(assets IN_LIST ARG_USES)
        list(REMOVE_ITEM ARG_USES assets)
        add_dependencies(${name} assets)
    endif()

    add_library(${name}-objects OBJECT ${sources})
    target_link_libraries(${name}-objects PUBLIC ${ARG_USES})
    corvado_use_precompiled(${name}-objects ${ARG_PRECOMPILED})
    target_link_libraries(${name} PRIVATE ${name}-objects)
endfunction()
