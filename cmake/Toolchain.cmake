# Compiler settings for all our code, and the helper that makes a target of a folder.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Designated initialisers leave out fields on purpose; the other three misfire inside g++ 12's own library.
add_compile_options(-Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overread)
# The fuzzers are built with clang, which does not know some of g++'s warnings.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-Wno-unknown-warning-option)
endif()
# Stats are summed in doubles in a fixed order, and other players see the result.
add_compile_options(-ffp-contract=off)

# Sanitizes the targets of the calling directory and those below it, if the preset asks for that.
macro(mirrowen_sanitize_directory)
    if(MIRROWEN_FUZZ)
        # The fuzzers themselves link libFuzzer's main; everything else only carries its coverage counters.
        add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize-recover=all)
        add_compile_definitions(_GLIBCXX_ASSERTIONS)
        add_link_options(-fsanitize=address,undefined)
    elseif(MIRROWEN_SANITIZE)
        add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
        add_compile_definitions(_GLIBCXX_ASSERTIONS)
        add_link_options(-fsanitize=address,undefined)
    elseif(MIRROWEN_THREAD_SANITIZE)
        add_compile_options(-fsanitize=thread)
        add_link_options(-fsanitize=thread)
    endif()
endmacro()

# mirrowen_sources(<variable> <glob>...): the files that match, in the folder or below it.
macro(mirrowen_sources variable)
    file(GLOB_RECURSE ${variable} CONFIGURE_DEPENDS ${ARGN})
endmacro()
