// The real game, played by touches on simulated time against the real server. Scenario tests and mirrowen-drive both
// use it. The managers are singletons, so a process holds one Driver in its life: see AnotherRun.h for a restart.
#pragma once

#include "game/main/Game.h"
#include "game/main/Main.h"
#include "support/DriverRig.h"
#include "support/StageDriver.h"

namespace mirrowen::test {

class Driver : public DriverRig, public StageDriver {
public:
    struct State {
        std::string screen;
        std::vector<std::string> popups; // the open ones, by class name, bottom first
        std::string message;             // the key in the message box, if it is open
        bool cover = false;
        std::string tutorial; // the step, while the tutorial runs
        std::int64_t gold = 0, feed = 0, ruby = 0, heart = 0;
    };

    explicit Driver(const DriverOptions& options = {});

    Game& game() const; // throws during the first moments of the launch logo
    State state() const;
    bool isOpen(std::string_view popupClass) const;

    // Runs frames until the condition holds, and throws, naming `what`, if it has not after that long.
    void await(std::string_view what, const std::function<bool()>& condition, double mostSeconds = 10);

    // Until a finger can reach a node of that name.
    void awaitControl(std::string_view name, double mostSeconds = 10);

    // Until that screen is set up and the overlay has gone.
    void awaitScreen(std::string_view key);

    // With the net mended, answers messages and taps close and back controls until the town or the title screen is up
    // with nothing over it, or the tutorial waits for the player with no message or cover up. Throws, naming what is
    // left up, if that cannot be reached.
    void findWayOut();

    // Waits for the control, taps it, and lets what it opens settle.
    void click(std::string_view name);

    // From the launch logo or the title screen, by whichever way in the title screen offers.
    // It closes the attendance board, unless the options keep it.
    void enterTown();

    // Each waits for a rewarded video to open. The first watches it out and lets the reward arrive.
    void watchVideo();
    void closeVideoEarly();

    // Closes an interstitial, an offerwall or the share notice.
    void closeStandIn() { click("standInClose"); }

    // Moves the device's and the server's clocks without running frames.
    void skip(double seconds);

    void net(Net mode) { http.setNet(mode); }

    // What was sent since the last call of either: whole objects as JSON texts, or only their flags.
    std::vector<std::string> requests() { return http.takeRequests(); }
    std::vector<std::string> requestFlags();

    // Whether that sound was started since the last call of forgetSounds().
    bool heard(std::string_view sound) const;
    void forgetSounds() { audio.channels.clear(); }

    // The texts on the screen that do not fit their boxes.
    std::vector<std::string> overflowingTexts() const;

private:
    bool atRest() const;
    void stepOut();
    bool tryTap(std::string_view name); // whether it could be reached
    bool movingPlots() const;           // the town waits for a plot to move

    bool keepAttendance_;
    Main main_;
};

} // namespace mirrowen::test
