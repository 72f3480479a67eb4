// mirrowen-bench [--json] [NAME...]: runs the named benchmarks, or all of them, and prints their figures.
#include "bench/Benchmarks.h"
#include "bench/Report.h"

#include <sys/resource.h>

#include <algorithm>
#include <iostream>
#include <set>

namespace {

using namespace mirrowen::test;

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

int refuse()
{
    std::cerr << "usage: mirrowen-bench [--json]";
    for (const Benchmark& benchmark : kBenchmarks)
        std::cerr << " [" << benchmark.name << ']';
    std::cerr << '\n';
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::set<std::string_view> names(argv + 1, argv + argc);
    const bool asJson = names.erase("--json") > 0;
    for (const std::string_view name : names)
        if (std::ranges::count(kBenchmarks, name, &Benchmark::name) == 0)
            return refuse();

    try {
        Report report;
        for (const Benchmark& benchmark : kBenchmarks)
            if (names.empty() || names.contains(benchmark.name))
                benchmark.run(report);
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
