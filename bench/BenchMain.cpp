// Entry point of the benchmarks: every bench/*.cpp registers its own.
#include <benchmark/benchmark.h>
BENCHMARK_MAIN();
