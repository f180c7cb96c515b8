/*
 * Hands the command line, program name included, to RunProgram and returns its exit code.
 */
#include "shell/program/start_up.h"

int main(int argc, char** argv) {
    return RunProgram({argv, argv + argc});
}
