/*
 * Builds a store with one developed account, keeps a copy of it in a second folder and puts that
 * copy back on request. The service is destroyed before either copy and started again after it, so
 * none runs while files are replaced.
 */
#include "fuzz/ServerWorld.h"

#include "support/DevelopedAccount.h"

#include <nlohmann/json.hpp>

namespace mirrowen::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kSeed = 7;
constexpr std::string_view kAdvertisingId = "fuzzer";
// An exit icon, so that a tap on it can be logged.
constexpr std::string_view kSettings =
    R"({"exit_house": [{"code": "game1", "url": "http://x", "thumbnail": "a.png"}]})";

void copyFolder(const fs::path& from, const fs::path& to)
{
    // Without overwrite options fs::copy fails on files that exist, and it would leave behind
    // those that an input added.
    for (const auto& entry : fs::directory_iterator(to))
        fs::remove_all(entry.path());
    fs::copy(from, to, fs::copy_options::recursive);
}

} // namespace

ServerWorld::ServerWorld()
{
    // POSIX counts offsets westwards, so "KST-9" is nine hours ahead of UTC.
    setenv("TZ", "KST-9", 1); // the server's days and weeks are those of its players
    tzset();
    start();
    const nlohmann::json version{{"info", {{"flag", "verchk"}}}, {"value", {{"adid", kAdvertisingId}}}};
    owner_ = {service_->checkVersion(version.dump(), "http://here").cookie, "127.0.0.1"};
    custno_ = test::DevelopedAccount{}.write(folder_.path(), std::string(kAdvertisingId), clock_.epochSeconds());
    service_.reset();
    copyFolder(folder_.path(), snapshot_.path());
    start();
}

void ServerWorld::restore()
{
    service_.reset();
    copyFolder(snapshot_.path(), folder_.path());
    // Takes back the pauses of the last input: after five hours the clock moves by minus five.
    clock_.advance(-clock_.runningTime());
    start();
}

void ServerWorld::start()
{
    service_ = std::make_unique<server::Service>(folder_.path(), server::Config::parse(kSettings), clock_, kSeed);
}

} // namespace mirrowen::fuzz
