# A precompiled header holds the absolute path of its source, so each checkout makes its own, outside the compile
# cache. The cache knows it by the .sum file beside it: a checksum of the preprocessed text, equal in all checkouts.
function(corvado_precompile name)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    set(header ${PROJECT_SOURCE_DIR}/cmake/pch/${name}.h)
    set(output ${PROJECT_BINARY_DIR}/${name}.pch)
    set(compile ${CMAKE_CXX_COMPILER} ${flags} ${CORVADO_FLAGS} -x c++-header ${header})
    add_custom_command(
        OUTPUT ${output} ${output}.sum
        COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${output}.d -o ${output}
        COMMAND ${compile} -E -P -dD | sha256sum > ${output}.sum
        DEPENDS ${header}
        DEPFILE ${output}.d
        COMMENT "Precompiling ${name}.h"
        VERBATIM)
    add_custom_target(pch_${name} DEPENDS ${output})
endfunction()

function(corvado_use_precompiled target name)
    get_target_property(sources ${target} SOURCES)
    set_property(SOURCE ${sources} PROPERTY OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${name}.pch)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${name}.pch")
    add_dependencies(${target} pch_${name})
endfunction()

corvado_precompile(Common)
corvado_precompile(Testing)
