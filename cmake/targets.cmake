# How the project's libraries and programs are declared.

# One precompiled header, of standard and library headers only, serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp>)

# Gives a target every .cpp file under the folders, and the project's common settings.
function(plinthar_sources target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(NOT target MATCHES "^plinthar")
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    endif()
    target_sources(${target} PRIVATE ${sources})
    plinthar_settings(${target})
endfunction()

function(plinthar_settings target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC fmt::fmt glm::glm Threads::Threads)
    target_precompile_headers(${target} REUSE_FROM precompiled)
    # A target with definitions of its own may not fit the header; it then compiles without it.
    target_compile_options(${target} PRIVATE -Wno-invalid-pch)
    get_target_property(type ${target} TYPE)
    if(PLINTHAR_SANITIZE AND type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/keep_libraries_loaded.cpp)
    endif()
endfunction()

# plinthar_library(NAME FOLDER...): a static library of the folders' sources, less any main.cpp.
function(plinthar_library target)
    add_library(${target} STATIC)
    plinthar_sources(${target} ${ARGN})
endfunction()

# plinthar_program(NAME SOURCE...): a program in the top of the build folder.
function(plinthar_program target)
    add_executable(${target} ${ARGN})
    plinthar_settings(${target})
endfunction()
