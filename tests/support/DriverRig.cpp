/*
 * Puts a run together on its data folder and hands the simulated time on to the next run there.
 * The constructor sets up the fake desktop, then the accounts, then the local server, and last
 * points the game's hosts at the server. The destructor notes the clock in a file that startTime
 * reads, and startClockAt writes the same file by hand.
 */
#include "support/DriverRig.h"

#include "game/net/Hosts.h"
#include "platform/Files.h"

#include <system_error>

namespace mirrowen::test {

namespace {

constexpr std::string_view kClockFile = "driver-clock";

// A run that stopped at 1000 is followed by one that starts at 1001. For that reason startClockAt
// stores one second less than it is asked for.
std::int64_t startTime(const Storage& storage)
{
    const auto stopped = storage.read(kClockFile);
    return stopped ? std::stoll(*stopped) + 1 : ManualClock::kDefaultStart;
}

} // namespace

// Members are made in the order of the class, whatever this list says: the scratch folder before
// the storage, and the storage before the clock that is read from it.
DriverRig::DriverRig(const DriverOptions& options)
    : storage(options.data.empty() ? scratch_.path() : options.data), clock(startTime(storage)), random(options.seed),
      device({clock, random, disk, http, audio, desktop, bakedAssetFolder()}),
      window({.title = "Mirrowen",
              .offscreen = true,
              .width = static_cast<int>(kStageWidth),
              .height = static_cast<int>(kStageHeight)}),
      engine(window)
{
    desktop.locale = options.lang;
    disk.unreadable = options.unreadable;
    desktop.adId = ids.advertisingId();
    desktop.unreadId = ids.unreadAdvertisingId();
    desktop.ids = &ids;

    if (options.server.empty()) {
        const auto accounts = storage.folder() / "server";
        // The account is written under the advertising id set above, and before the server starts
        // on that folder.
        if (options.start == Start::Developed && !std::filesystem::exists(accounts))
            options.account.write(accounts, desktop.adId, clock.epochSeconds());
        localServer.emplace(server::LocalServer::Options{.dataFolder = accounts, .config = options.config}, clock,
                            options.seed);
    }
    hosts() = Hosts::allAt(localServer ? localServer->url() : options.server);
}

void DriverRig::startClockAt(const std::filesystem::path& data, std::int64_t epochSeconds)
{
    const FileResult written = replaceFile(data / kClockFile, std::to_string(epochSeconds - 1),
                                           std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    if (!written)
        throw std::system_error(written.error(), "the clock of the next run could not be set");
}

DriverRig::~DriverRig()
{
    // Goes to the storage itself and not through the disk, which a test may have made refuse
    // writes. A failure is only reported, because a destructor must not throw.
    if (const FileResult written = storage.write(kClockFile, std::to_string(clock.epochSeconds())); !written)
        reportFileError("write", kClockFile, written.error()); // the next run starts its clock earlier
}

} // namespace mirrowen::test
