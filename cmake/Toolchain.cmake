# The language level, warnings and sanitizers that every target of the project is built with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Headers are included by their path from the top of the tree: "compiler/source/scanner.h".
include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion -Wshadow -Werror)
# GCC 12 takes the payload of an empty std::optional for an uninitialised variable.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)

if(ZELVAN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

if(ZELVAN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# One of the four programs that we deliver. They land side by side, because the editor looks for the others beside it.
function(zelvan_program name)
    add_executable(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# A console program lives for about a millisecond, so loading shared libraries would be most of its time.
function(zelvan_console_program name)
    zelvan_program(${name} ${ARGN})
    if(NOT ZELVAN_SANITIZE)
        target_link_options(${name} PRIVATE -static -Wl,--gc-sections)
    endif()
endfunction()

# Ninja cannot read a path with a ' in a dependency file, and would then compile everything again at each build. Where
# the folders' paths hold such a character, the dependency files name the files relative to the build folder. (A < or
# a > would need the same, but CMake takes <...> in a compile command for a placeholder of its own.)
if(CMAKE_GENERATOR MATCHES "Ninja" AND "${PROJECT_SOURCE_DIR}${PROJECT_BINARY_DIR}" MATCHES "['&*?^`]")
    file(RELATIVE_PATH source_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${PROJECT_SOURCE_DIR}/cmake/relative-dependencies ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${source_from_build})
endif()
