// Everything that the game stands on in a driven run: real files, real HTTP, the real server and a real offscreen
// context, with a clock that is moved by hand and with the sound and the desktop only recorded.
#pragma once

#include "engine/Engine.h"
#include "platform/FileStorage.h"
#include "platform/SystemDesktop.h"
#include "platform/Window.h"
#include "server/LocalServer.h"
#include "support/DevelopedAccount.h"
#include "support/FakeDevice.h"
#include "support/TempFolder.h"
#include "support/WatchedHttp.h"
#include "support/fakes/RefusingStorage.h"

#include <set>

namespace mirrowen::test {

enum class Start {
    New,       // at the launch logo, with whatever the data folder holds
    Developed, // in the town of a fixture account that is past the tutorial
};

struct DriverOptions {
    Start start = Start::New;
    std::string lang = "en";
    std::uint64_t seed = 1;
    std::filesystem::path data;  // empty: a temporary folder
    std::string server;          // empty: a local one, with its accounts in the data folder
    server::Config config;       // of the local one
    DevelopedAccount account;    // for Start::Developed; a data folder that has accounts already keeps those
    bool keepAttendance = false; // leave the board up that greets the first town entry of a run
    std::set<std::string, std::less<>> unreadable; // files of the data folder whose reads fail from the first
};

class DriverRig {
    TempFolder scratch_;

public:
    explicit DriverRig(const DriverOptions& options);
    ~DriverRig();

    // Where the next run on that data folder starts its clock. A run that is killed cannot note where it stopped.
    static void startClockAt(const std::filesystem::path& data, std::int64_t epochSeconds);

    FileStorage storage;
    RefusingStorage disk{storage}; // the game's way to the storage, which a test can fill up
    ManualClock clock;             // it goes on from where the last run on this data folder stopped
    std::optional<server::LocalServer> localServer;
    ScriptedRandom random;
    WatchedHttp http;
    FakeAudio audio;
    SystemDesktop ids{disk, {}}; // each data folder is a device of its own, whose id it keeps
    FakeDesktop desktop;
    Device device;
    Window window;
    Engine engine;
};

} // namespace mirrowen::test
