// Counts wrong transfer codes for each network address. Advertising ids would not do: anybody can make up more.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace mirrowen::server {

class GuessLimit {
public:
    static constexpr int kWrongGuesses = 10;
    static constexpr int kWindowSeconds = 3600;

    bool allows(const std::string& address, std::int64_t now);
    void countWrong(const std::string& address, std::int64_t now);

private:
    struct Tally {
        std::int64_t since = 0;
        int wrong = 0;
    };

    std::map<std::string, Tally> tallies_;
};

} // namespace mirrowen::server
