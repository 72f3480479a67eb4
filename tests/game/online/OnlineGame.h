// One run of the real client and the real server, talking over HTTP. Only the screens are stand-ins.
// The managers live as long as their process, so each run gets a process of its own and only files outlast it.
#pragma once

#include "game/net/LoggedScreens.h"
#include "game/net/ModelState.h"
#include "platform/CurlHttp.h"
#include "platform/FileStorage.h"
#include "server/LocalServer.h"
#include "support/FakeDevice.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace mirrowen::test {

// Real HTTP that writes down the flag of each request and can lose replies that the server has sent.
class TallyingHttp : public CurlHttp {
public:
    Handle send(const Owner& owner, HttpRequest request, Completion completion) override;

    bool losing = false;
    std::vector<std::string> accepted;
    std::vector<std::string> refused; // "flag:code"
};

class OnlineGame {
public:
    OnlineGame(const TempFolder& world, const std::string& deviceName, std::int64_t now);

    // Waits for every reply, follow-ups included, and answers the calls that the screens got.
    std::string settle();

    // From the launch into the town: by the stored number, else the account found, else a new one and its tutorial.
    void start();

    // The tutorial builds two cages on the device alone.
    static void playTutorial();

    void pass(std::int64_t seconds) { clock.advance(std::chrono::seconds(seconds)); }

    ManualClock clock;
    server::LocalServer localServer; // outlives `http`, whose open connections would hold up its end
    TallyingHttp http;
    LoggedScreens screens;

private:
    ScriptedRandom random_;
    FileStorage storage_;
    FakeAudio audio_;
    FakeDesktop desktop_;
    Device device_;
};

class Online : public testing::Test {
protected:
    // Starts the server and that device's game, plays, and ends both. The play must deal with any refusal it meets.
    void run(const std::string& deviceName, const std::function<void(OnlineGame&)>& play);

    // Notes that outlast a run.
    void write(const std::string& name, const std::string& text) const;
    std::string read(const std::string& name) const;

    TempFolder world;
};

} // namespace mirrowen::test
