# The data builder, and the starter data of both editions: the target starter-data fills data/french
# and data/german of the build folder.

# The language texts are keyed by the names of their ids.
set(text_ids ${PROJECT_SOURCE_DIR}/core/text_id.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${text_ids})
file(READ ${text_ids} text_names)
string(REGEX MATCHALL "\n +[A-Za-z0-9]+ = [0-9]+," text_names "${text_names}")
list(TRANSFORM text_names REPLACE "\n +([A-Za-z0-9]+) .*" "{\"\\1\", Text::\\1},")
list(JOIN text_names "\n" text_names)
file(CONFIGURE OUTPUT generated/text_names.inc CONTENT "${text_names}\n")

korvane_library(datagen tools/datagen EXCEPT "tools/datagen/main.cpp")
target_include_directories(datagen PUBLIC ${PROJECT_BINARY_DIR}/generated)

# The builder takes its lists of kinds and sounds from the game's own tables. It is told its edition when it
# runs; the one that it links only satisfies the game's code.
add_executable(korvane-datagen tools/datagen/main.cpp)
korvane_link(korvane-datagen datagen formats netplay link shell ui simulation world media graphics french)

# The recorder runs the game without a screen, as the tests do.
korvane_library(shell_stand_in tests/stand_ins/shell)
add_executable(korvane-recorder tools/recorder/main.cpp)
korvane_link(korvane-recorder formats simulation world media graphics shell_stand_in french)

file(GLOB_RECURSE data_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
foreach(edition french german)
    set(folder ${PROJECT_BINARY_DIR}/data/${edition})
    add_custom_command(OUTPUT ${folder}/LOCAL.MIX
                       COMMAND korvane-datagen ${PROJECT_SOURCE_DIR}/data ${edition} ${folder}
                       DEPENDS korvane-datagen ${data_sources}
                       COMMENT "Building the starter data (${edition})")
    add_custom_command(OUTPUT ${folder}/RECORD.BIN
                       COMMAND korvane-recorder ${folder}
                       DEPENDS korvane-recorder ${folder}/LOCAL.MIX
                       COMMENT "Recording the title menu's game (${edition})")
    list(APPEND data_outputs ${folder}/LOCAL.MIX ${folder}/RECORD.BIN)
endforeach()
add_custom_target(starter-data ALL DEPENDS ${data_outputs})
