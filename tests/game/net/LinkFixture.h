// A player in a small town, with the fake transport in the server's place.
// Player 1001 has 1000 gold, 2000 feed, 50 rubies and 5 hearts. Plots: house cage 101, empty plot 102, mill 103.
// Animals: 10 (level 20, in 101, wearing item 20) and 11 (level 15, in storage). Items: 20 and 21. Favourite: 2002.
#pragma once

#include "game/net/ConnectMgr.h"
#include "game/net/LoggedScreens.h"
#include "game/net/ModelState.h"
#include "support/FakeDevice.h"

#include <gtest/gtest.h>

namespace mirrowen::test {

extern const std::string_view kGameInfoResult;

class LinkFixture : public testing::Test {
protected:
    LinkFixture();

    // Wipes the device and loads the player afresh.
    void logIn();
    void wipe();

    // Answers the oldest open request, echoing the newest one's flag. `result` is JSON text, with ' for ".
    void answer(std::string_view code, std::string_view result = "{}");
    void answerBody(std::string body);
    void loseTransfer();

    // The newest request's object as JSON text, with sorted keys and ' for ".
    std::string sent() const;
    std::string sentFlag() const;

    // What has changed in the model and in its files since the last call, as "name=value" in the order of the names.
    std::string takeChanges();

    static std::string replyBody(std::string_view code, std::string_view flag, std::string_view result);

    FakeDevice fake;
    LoggedScreens screens;

private:
    ModelState state_;
};

} // namespace mirrowen::test
