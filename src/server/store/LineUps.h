// The team that each player last entered in each contest. Other players meet it as an opponent.
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace mirrowen::server {

class Database;

struct LineUp {
    int owner = 0;
    int contest = 0;
    int lv = 0;                         // the mean, rounded up
    std::array<std::string, 3> animals; // as the game reads them; empty where the team is smaller

    auto columns() { return std::tie(owner, contest, lv, animals[0], animals[1], animals[2]); }
};

class LineUps {
public:
    enum class Among { People, Neighbours };

    explicit LineUps(Database& database) : database_(database) {}

    void save(const LineUp& lineUp);

    // A few of the others' line-ups that are nearest to this saved one and at most `spread` levels away.
    std::vector<LineUp> near(const LineUp& own, int spread, Among among);

private:
    Database& database_;
};

} // namespace mirrowen::server
