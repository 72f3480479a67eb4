// mirrowen-bench [--json] [NAME...]: runs the named benchmarks, or all of them, and prints their figures.
#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/Scenes.h"
#include "support/Driver.h"

#include <sys/resource.h>

#include <algorithm>
#include <iostream>
#include <set>

namespace {

using namespace mirrowen::test;

// Linux gives ru_maxrss in kilobytes, so 204,800 becomes 200.
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The exit code 2 tells a wrong command line from a benchmark that failed, which gives 1.
int refuse()
{
    std::cerr << "usage: mirrowen-bench [--json]";
    for (const Benchmark& benchmark : kBenchmarks)
        std::cerr << " [" << benchmark.name << ']';
    for (const GameScene& scene : kGameScenes)
        std::cerr << " [" << scene.name << ']';
    std::cerr << '\n';
    return 2;
}

void run(Report& report, const std::set<std::string_view>& names)
{
    // Serves both tables, as their entries share these two fields. With no names given, an entry
    // marked onlyWhenNamed stays out.
    const auto wanted = [&](const auto& benchmark) {
        return names.empty() ? !benchmark.onlyWhenNamed : names.contains(benchmark.name);
    };
    for (const Benchmark& benchmark : kBenchmarks)
        if (wanted(benchmark))
            benchmark.run(report);

    // Starting the game is needless when only engine or server benchmarks were asked for.
    if (std::ranges::none_of(kGameScenes, wanted))
        return;
    // One game serves all the scenes in turn, so each scene has to leave it ready for the next.
    Driver game({.start = Start::Developed});
    // The town's first frame reads and uploads all of its atlases: the longest that a player waits for a frame.
    report.set({"first_frame_ms"}, millisecondsOf(finishFrame));
    for (const GameScene& scene : kGameScenes)
        if (wanted(scene))
            scene.run(report, game);
}

} // namespace

int main(int argc, char** argv)
{
    // A set drops repeated names. The order of the run comes from the tables, not from the command
    // line.
    std::set<std::string_view> names(argv + 1, argv + argc);
    // Taken out before the names are checked, or it would be refused as an unknown benchmark.
    const bool asJson = names.erase("--json") > 0;
    for (const std::string_view name : names)
        if (std::ranges::count(kBenchmarks, name, &Benchmark::name) == 0 &&
            std::ranges::count(kGameScenes, name, &GameScene::name) == 0)
            return refuse();

    // Printing waits until every benchmark is done, so a failure in one leaves standard output
    // empty. The peak memory is read last, to take in the whole run.
    try {
        Report report;
        run(report, names);
        report.set({"peak_rss_mb"}, peakMegabytes());
        if (asJson)
            report.printJson(std::cout);
        else
            report.printTable(std::cout);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
