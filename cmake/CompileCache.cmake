# Every checkout on the machine shares one cache. That holds only while no absolute path of a checkout reaches the
# compiler in a definition: programs find their files beside themselves instead.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime,locale
        CCACHE_MAXSIZE=15G
        ${CCACHE})
endif()
