/*
 * Collects figures by path and writes them out as nested JSON or as a flat table, both in the
 * sorted order of the map. The two free functions make the figures: one times a piece of work, the
 * other picks a percentile from many such times.
 */
#include "bench/Report.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>

namespace mirrowen::test {

void Report::printJson(std::ostream& output) const
{
    nlohmann::json all = nlohmann::json::object();
    for (const auto& [path, value] : figures_) {
        // Steps down one key at a time, creating objects on the way. No path may be the beginning
        // of another, since a number cannot hold keys.
        nlohmann::json* place = &all;
        for (const std::string& key : path)
            place = &(*place)[key];
        // Counts are written without a fraction and the rest to three places: 12.0 becomes 12 and
        // 2.34567 becomes 2.346.
        if (value == std::round(value))
            *place = std::lround(value);
        else
            *place = std::round(value * 1000) / 1000;
    }
    output << all.dump() << '\n';
}

void Report::printTable(std::ostream& output) const
{
    for (const auto& [path, value] : figures_)
        output << fmt::format("{:<44}{:>10.3f}\n", fmt::to_string(fmt::join(path, ".")), value);
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes the nearest rank and never interpolates: the 99th percentile of 300 samples has rank 297
// and so index 296. A percent of 0 gives the smallest sample, and an empty list makes at() throw.
double percentile(std::vector<double> samples, double percent)
{
    std::ranges::sort(samples);
    const double rank = std::ceil(percent / 100 * static_cast<double>(samples.size()));
    return samples.at(static_cast<std::size_t>(std::max(rank, 1.0)) - 1);
}

} // namespace mirrowen::test
