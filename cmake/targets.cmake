# How the project's libraries and programs are declared.

# plinthar_precompiled(NAME HEADER...): a precompiled header of the usual library headers and these.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
function(plinthar_precompiled target)
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${target} PUBLIC fmt::fmt glm::glm)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
        <optional> <span> <string> <unordered_map> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> ${ARGN})
endfunction()

plinthar_precompiled(precompiled)
set(PLINTHAR_PRECOMPILED precompiled)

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
    target_precompile_headers(${target} REUSE_FROM ${PLINTHAR_PRECOMPILED})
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
