set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

include_directories(${PROJECT_SOURCE_DIR})

# Table rows name only the columns that differ from their defaults.
add_compile_options(-Wall -Wextra -Wpedantic $<$<BOOL:${KORVANE_STRICT}>:-Werror> -Woverloaded-virtual
                    -Wno-missing-field-initializers)
# With link-time optimisation the compiler runs again at the link, and warns there too.
add_link_options($<$<BOOL:${KORVANE_STRICT}>:-Werror>)

# When it optimises, GCC 12 sees overlapping copies in sound uses of std::string (its bug 105651).
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options($<$<CONFIG:Release>:-Wno-restrict>)
endif()

# Plain char is signed on the PC, and must be so on every machine of a linked game.
add_compile_options(-fsigned-char)

if(KORVANE_SANITIZE)
    add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(KORVANE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
