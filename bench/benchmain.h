#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>

// The main() of a timing program: the application object App on the offscreen platform, then every
// registered benchmark.
#define QUINTARA_BENCHMARK_MAIN(App)                                                                     \
    int main(int argc, char** argv)                                                                      \
    {                                                                                                    \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        App app(argc, argv);                                                                             \
        benchmark::Initialize(&argc, argv);                                                              \
        benchmark::RunSpecifiedBenchmarks();                                                             \
        benchmark::Shutdown();                                                                           \
        return 0;                                                                                        \
    }
