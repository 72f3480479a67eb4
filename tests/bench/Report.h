// What the benchmarks found, and the stopwatch work that they share. Times are milliseconds.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace mirrowen::test {

class Report {
public:
    // {"scenes", "town", "draw_calls"} is nested so in the JSON, and printed as scenes.town.draw_calls.
    using Path = std::vector<std::string>;

    void set(const Path& path, double value) { figures_[path] = value; }

    void printJson(std::ostream& output) const;
    void printTable(std::ostream& output) const;

private:
    std::map<Path, double> figures_;
};

double millisecondsOf(const std::function<void()>& work);

// The sample that `percent` of a hundred do not exceed.
double percentile(std::vector<double> samples, double percent);

} // namespace mirrowen::test
