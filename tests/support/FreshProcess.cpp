// After each test, puts the process back as it was when the program started: the managers, stand-ins and other things
// that live as long as the process end (resetProcessState), and the configuration that start-up sets and the
// environment (a test's own PATH, TZ or locale) are restored.
// So a test program passes whole and in any order, as it does when each test runs in a process of its own.
// Like the leak suppressions, this goes into each test program itself, where it enters itself before main.
#include "game/main/MainConfig.h"
#include "platform/ProcessState.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace mirrowen::test {
namespace {

class FreshProcess : public testing::EmptyTestEventListener {
    struct Config {
        Lang lang = MainConfig::LANG;
        std::int64_t gameVersion = MainConfig::GAME_VERSION;
        std::string gameVersionStr = MainConfig::GAME_VERSION_STR;
        std::string adId = MainConfig::AD_ID;
    };

    static std::vector<std::string> environment()
    {
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable)
            variables.emplace_back(*variable);
        return variables;
    }

    void OnTestProgramStart(const testing::UnitTest&) override
    {
        atStart_ = Config{};
        environment_ = environment();
    }

    // Called once the test's fixture is gone.
    void OnTestEnd(const testing::TestInfo&) override
    {
        resetProcessState();
        MainConfig::LANG = atStart_.lang;
        MainConfig::GAME_VERSION = atStart_.gameVersion;
        MainConfig::GAME_VERSION_STR = atStart_.gameVersionStr;
        MainConfig::AD_ID = atStart_.adId;

        if (environment() != environment_) {
            clearenv();
            for (const std::string& variable : environment_) {
                const auto equals = variable.find('=');
                setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
            }
            tzset();
        }
    }

    Config atStart_;
    std::vector<std::string> environment_;
};

const bool entered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess);
    return true;
}();

} // namespace
} // namespace mirrowen::test
