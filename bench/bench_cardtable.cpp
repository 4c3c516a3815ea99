// A shuffle and a turn with the shipped card pictures, through a picture cache.

#include "core/randomsource.h"
#include "host/picturecache.h"
#include "table/cardtable.h"

#include <QGuiApplication>

#include "benchmain.h"

#include <benchmark/benchmark.h>

namespace {

// Each call makes a new store over the source tree's content folder, whose path is fixed when the
// benchmark is built.
ContentStore shipped() { return ContentStore(QStringLiteral(QUINTARA_SOURCE_DIR "/content")); }

void scatter(benchmark::State& state)
{
    PictureCache pictures;
    RandomSource random;
    // The table, cache and random source are built before the loop and never reset, so only the
    // scatter is timed and each iteration starts from the table the last one left.
    CardTable table(TableGeometry::threeCards(), shipped(), pictures, random);
    for (auto _ : state)
        table.scatter();
}
BENCHMARK(scatter);

void turnEveryCard(benchmark::State& state)
{
    PictureCache pictures;
    RandomSource random;
    CardTable table(TableGeometry::threeCards(), shipped(), pictures, random);
    for (auto _ : state)
        for (int n = 1; n <= 36; ++n)
            table.turnTile(n);
}
BENCHMARK(turnEveryCard);

} // namespace

QUINTARA_BENCHMARK_MAIN(QGuiApplication)
