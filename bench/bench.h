// Benchmarks with goals. Times are told in palette passes, the time that this machine takes to put one
// screen through its palette, so that a goal means the same on any machine.
//
// To add one, write a function in any source of this folder and give it a goal:
//
//     const Goal Tiles("page_of_tiles", CoverPageWithTiles, 1.0);
#pragma once

#include <benchmark/benchmark.h>

struct Goal {
    Goal(const char* name, void (*function)(benchmark::State&), double mostPasses);

    // For a function that times itself, and gives its figure in seconds.
    Goal(const char* name, double (*measure)(benchmark::State&), double mostPasses);
};
