// Every benchmark of mirrowen-bench, in the order in which they run. Each makes, and takes down, all that it needs.
#pragma once

#include <string_view>

namespace mirrowen::test {

class Report;

void benchmarkBareQuad(Report& report);
void benchmarkBusyScene(Report& report);
void benchmarkServer(Report& report);

struct Benchmark {
    std::string_view name;
    void (*run)(Report&);
};

inline constexpr Benchmark kBenchmarks[] = {
    {"bare", benchmarkBareQuad},
    {"busy", benchmarkBusyScene},
    {"server", benchmarkServer},
};

} // namespace mirrowen::test
