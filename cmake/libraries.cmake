# korvane_sources(<variable> <folder> [EXCEPT <pattern>]): every source in and below a folder.
function(korvane_sources variable folder)
    cmake_parse_arguments(ARG "" "EXCEPT" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/(${ARG_EXCEPT})")
    endif()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# korvane_library(<name> <folder> [EXCEPT <pattern>]): a static library of a folder's sources.
function(korvane_library name folder)
    korvane_sources(sources ${folder} ${ARGN})
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    if(NOT sources)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/core/bytes.h)
    endif()
endfunction()

# korvane_edition(<name> <record>): the library that makes a program one language edition.
function(korvane_edition name record)
    add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/editions/this_edition.cpp)
    target_compile_definitions(${name} PRIVATE KORVANE_EDITION=${record})
endfunction()

# korvane_link(<program> <library>...): a lower floor declares what it needs and a higher one
# defines it, so the libraries are searched as one group.
function(korvane_link program)
    list(JOIN ARGN "," libraries)
    target_link_libraries(${program} PRIVATE "$<LINK_GROUP:RESCAN,${libraries},editions,core,platform>")
endfunction()
