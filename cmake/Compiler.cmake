# Compiler flags, the compiler cache and the precompiled headers.

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Prices depend on exact float arithmetic, and saved counters on wrapping integers.
set(TARNWICK_COMMON_FLAGS
    -std=c++20 -g1 -ffp-contract=off -fwrapv
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    # clang 19 reports a deprecation inside libstdc++ 12's stable_sort.
    -Wno-deprecated-declarations)

set(TARNWICK_FLAGS ${TARNWICK_COMMON_FLAGS} -Wdouble-promotion)
add_link_options(-fuse-ld=mold)
if(TARNWICK_SANITIZE)
    set(TARNWICK_SANITIZERS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    list(APPEND TARNWICK_FLAGS -O1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS ${TARNWICK_SANITIZERS})
elseif(CMAKE_BUILD_TYPE STREQUAL "Release")
    list(APPEND TARNWICK_FLAGS -O2 -DNDEBUG)
else()
    list(APPEND TARNWICK_FLAGS -O0 -D_GLIBCXX_ASSERTIONS)
endif()

# The lists above are the only flags, so that a precompiled header and its users always agree.
set(CMAKE_CXX_FLAGS_DEBUG "")
set(CMAKE_CXX_FLAGS_RELEASE "")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Precompiles a header of system includes with the flags that follow, and gives those flags plus the ones that use it.
# CMake's own precompiled headers lie in the build folder, which defeats ccache across checkouts. These lie in the
# user's cache folder, under a name made from everything that goes into them.
function(tarnwick_precompile result header)
    set(folder "$ENV{XDG_CACHE_HOME}")
    if(NOT folder)
        set(folder "$ENV{HOME}/.cache")
    endif()
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${ARGN} -E -x c++ - INPUT_FILE ${header}
        OUTPUT_VARIABLE expanded COMMAND_ERROR_IS_FATAL ANY)
    string(MD5 key "${CMAKE_CXX_COMPILER_VERSION} ${ARGN} ${expanded}")
    set(stem ${folder}/tarnwick/headers/${key})

    file(LOCK ${stem}.lock GUARD FUNCTION)
    if(NOT EXISTS ${stem}.pch)
        message(STATUS "Precompiling ${header}")
        file(COPY_FILE ${header} ${stem}.h)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${ARGN} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
            -x c++-header ${stem}.h -o ${stem}.pch COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header} ${stem}.pch)
    set(${result} ${ARGN} "SHELL:-include-pch \"${stem}.pch\"" "SHELL:-Xclang -fno-pch-timestamp" PARENT_SCOPE)
endfunction()

file(READ cmake/SystemHeaders.h headers)
file(CONFIGURE OUTPUT TestHeaders.h CONTENT "${headers}#include <gmock/gmock.h>\n#include <gtest/gtest.h>\n")
tarnwick_precompile(TARNWICK_SOURCE_FLAGS ${PROJECT_SOURCE_DIR}/cmake/SystemHeaders.h ${TARNWICK_FLAGS})
tarnwick_precompile(TARNWICK_TEST_FLAGS ${PROJECT_BINARY_DIR}/TestHeaders.h ${TARNWICK_FLAGS}
    -Wno-double-promotion -DGTEST_HAS_PTHREAD=1)
