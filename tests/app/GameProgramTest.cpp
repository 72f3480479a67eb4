// The game program itself, where it meets the desktop before it has a window.
#include "platform/ChildProcess.h"
#include "platform/Eventually.h"
#include "platform/FileStorage.h"
#include "support/FakeDevice.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mirrowen::test {
namespace {

// Starts the game on a data folder without a desktop, with its console's output and errors together, and waits for
// it to end.
std::unique_ptr<ChildProcess> runWithoutDesktop(const TempFolder& data, const char* language)
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        unsetenv(variable);
    auto game = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/bin/sh", "-c", "exec \"$0\" --data \"$1\" --assets \"$2\" --lang \"$3\" 2>&1",
                                 MIRROWEN_GAME_PROGRAM, data.path().string(), bakedAssetFolder().string(), language},
        ChildProcess::Role::Dialog);
    EXPECT_TRUE(eventually([&] { return game->poll(); }));
    return game;
}

// Without a desktop the box cannot be shown, and must not be waited for: the console's line is all.
TEST(GameProgram, ASecondCopyOnTheSameDataSaysSoAndEnds)
{
    const TempFolder data;
    const FileStorage first(data.path());

    const auto second = runWithoutDesktop(data, "ja");
    EXPECT_FALSE(second->succeeded());
    EXPECT_EQ(second->output(),
              fmt::format("mirrowen: Mirrowen is already running with the data folder {}.\n", data.path().string()));
}

// The game cannot run without its server, nor that without its store: it names the file and the reason, and ends.
TEST(GameProgram, AServerStoreThatCannotBeOpenedIsNamedAndKept)
{
    const TempFolder data;
    const std::filesystem::path store = data / "server/server.sqlite";
    std::filesystem::create_directories(store / "inside");

    const auto game = runWithoutDesktop(data, "ko");
    EXPECT_FALSE(game->succeeded());
    EXPECT_EQ(game->output(),
              fmt::format("mirrowen: cannot keep the server's data in {}: unable to open database file (Is a "
                          "directory)\n",
                          store.string()));
    EXPECT_TRUE(std::filesystem::is_directory(store / "inside"));
}

} // namespace
} // namespace mirrowen::test
