// Every benchmark of mirrowen-bench, in the order in which they run. Each makes, and takes down, all that it needs.
#pragma once

#include <string_view>

namespace mirrowen::test {

class Driver;
class Report;

void benchmarkBareQuad(Report& report);
void benchmarkBusyScene(Report& report);
void benchmarkServer(Report& report);

struct Benchmark {
    std::string_view name;
    void (*run)(Report&);
    bool onlyWhenNamed = false; // it reports beside the scenes, or takes minutes
};

inline constexpr Benchmark kBenchmarks[] = {
    {"bare", benchmarkBareQuad},
    {"busy", benchmarkBusyScene},
    {"server", benchmarkServer, true},
};

// Scenes of the real game. A process holds one game in its life, so they come last and share it: each starts in the
// developed account's town with nothing open, and leaves the game like that.
void benchmarkTown(Report& report, Driver& game);
void benchmarkManagement(Report& report, Driver& game);
void benchmarkList(Report& report, Driver& game);
void benchmarkRanking(Report& report, Driver& game);
void benchmarkFever(Report& report, Driver& game);
void benchmarkReveal(Report& report, Driver& game);
void benchmarkMatch(Report& report, Driver& game);
void benchmarkRace(Report& report, Driver& game);
void benchmarkShop(Report& report, Driver& game);
void benchmarkSteadyState(Report& report, Driver& game);

struct GameScene {
    std::string_view name;
    void (*run)(Report&, Driver&);
    bool onlyWhenNamed = false;
};

inline constexpr GameScene kGameScenes[] = {
    {"town", benchmarkTown},   {"management", benchmarkManagement},
    {"list", benchmarkList},   {"ranking", benchmarkRanking},
    {"fever", benchmarkFever}, {"reveal", benchmarkReveal},
    {"match", benchmarkMatch}, {"race", benchmarkRace},
    {"shop", benchmarkShop},   {"steady", benchmarkSteadyState, true},
};

} // namespace mirrowen::test
