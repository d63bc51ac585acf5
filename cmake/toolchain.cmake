# Language level, warnings, sanitizers and what makes the build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave members at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)
# g++ 12 reports impossible overlaps inside std::string's operator+.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

set(PLINTHAR_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(PLINTHAR_SANITIZE)
    add_compile_options(-fsanitize=${PLINTHAR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${PLINTHAR_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness admits the precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
