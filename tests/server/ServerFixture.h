// A server without HTTP on a clock of its own, and phones that speak to it as the game does.
#pragma once

#include "platform/ManualClock.h"
#include "server/Service.h"
#include "support/DevelopedAccount.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace mirrowen::test {

using Json = nlohmann::json;
using namespace std::chrono_literals;

struct Reply {
    std::string code; // the error code, or the status of an answer that is not a reply, such as "400"
    Json result;
};

class ServerTest : public testing::Test {
protected:
    static constexpr int kGold = 500'000; // what every request reports, unless it says otherwise
    static constexpr int kFeed = 400'000;

    struct Phone {
        // Adds `custno`, `adid`, `gold` and `feed` unless the keys hold them.
        Reply send(const std::string& flag, const Json& keys = Json::object());
        Json ok(const std::string& flag, const Json& keys = Json::object()); // throws if it is refused

        // These read a fresh game info.
        Json info() { return ok("gameinfo"); }
        Json user(const char* key) { return info()["user_info"][key]; }
        Json animal(const std::string& code, int lv);
        Json plot(const std::string& type);
        int animalId(const std::string& code, int lv) { return animal(code, lv).at("idx"); }
        int plotId(const std::string& type) { return plot(type).at("idx"); }
        std::vector<int> itemIds(int grade, int lv);

        Json enterContest(int contest, const std::vector<int>& team);

        ServerTest& test;
        std::string adid;
        std::string custno;
        server::Caller caller;
    };

    void SetUp() override;
    void restart(std::string_view settings = "{}");

    Phone phone(const std::string& adid); // past the version check, with no account in hand
    Phone newcomer(const std::string& adid);
    Phone developed(const std::string& adid = "developed", const DevelopedAccount& account = {});

    // It differs after any change to the store.
    int storeVersion();

    TempFolder folder;
    ManualClock clock;
    std::unique_ptr<server::Service> service;

private:
    std::unique_ptr<server::Database> watcher_;
};

Reply replyIn(const server::Answer& answer);

// Null if no row holds all of those values.
Json rowWith(const Json& rows, const Json& values);

Json teamOf(const std::vector<int>& animals);
Json contestReport(int contest, int points, int gold = 0, int rubies = 0, int powerUps = 0);

} // namespace mirrowen::test
