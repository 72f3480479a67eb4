// mirrowen: the game, with its own server inside unless it is given another.
#include "engine/Engine.h"
#include "game/main/AlreadyRunning.h"
#include "game/main/AssetEmbeds_1x.h"
#include "game/main/Assets.h"
#include "game/main/Main.h"
#include "game/net/Hosts.h"
#include "game/net/UnreadFileNotice.h"
#include "platform/CurlHttp.h"
#include "platform/Device.h"
#include "platform/FileStorage.h"
#include "platform/MixerAudio.h"
#include "platform/SystemClock.h"
#include "platform/SystemDesktop.h"
#include "platform/SystemMessage.h"
#include "platform/Window.h"
#include "server/LocalServer.h"
#include "server/store/Store.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <random>

namespace {

using namespace mirrowen;
namespace fs = std::filesystem;

// An empty string means the option was not given. No defaults are set here: each is chosen where
// the field is read.
struct Options {
    std::string dataFolder;
    std::string assetFolder;
    std::string picturesFolder;
    std::string language;
    std::string serverUrl;
    std::string serverConfig;
};

// The parser keeps references to the fields of `options`, so they are filled only when app.parse()
// runs, and `options` must live until then.
void describe(CLI::App& app, Options& options)
{
    app.set_version_flag("--version", std::string(MainConfig::getAppVersionStr()));
    app.add_option("--lang", options.language, "The language; by default the desktop's")
        ->check(CLI::IsMember({"ko", "en", "ja"}));
    app.add_option("--data", options.dataFolder, "The folder for the saves and the local server's accounts");
    app.add_option("--pictures", options.picturesFolder, "The folder for screenshots");
    app.add_option("--assets", options.assetFolder, "The baked art and sound; by default beside the program");
    auto* server = app.add_option("--server", options.serverUrl, "Play on another server, such as http://host:8642");
    // The settings are read only for the server inside the program, which does not start when
    // --server is given. The parser therefore refuses the two together.
    app.add_option("--config", options.serverConfig, "Settings and notices for the local server (see docs/server.md)")
        ->excludes(server);
}

// Needs at least one missing name, because it takes front() unasked; findAssets() calls it only
// then. Up to five are named and the rest are counted: seven missing files give five names " and 2
// more".
std::string describeMissing(const fs::path& folder, const std::vector<std::string>& missing)
{
    constexpr std::size_t kNamed = 5;
    std::string names = missing.front();
    for (std::size_t i = 1; i < std::min(missing.size(), kNamed); ++i)
        names += ", " + missing[i];
    if (missing.size() > kNamed)
        names += fmt::format(" and {} more", missing.size() - kNamed);
    return fmt::format("the assets in {} lack {}; ./play builds them", folder.string(), names);
}

fs::path findAssets(const Options& options)
{
    // On Linux this link leads to the running program, so the default folder is found beside it,
    // whatever the working directory. If the link can't be read, read_symlink() throws and main()
    // prints the reason.
    fs::path folder = options.assetFolder.empty() ? fs::read_symlink("/proc/self/exe").parent_path() / "assets"
                                                  : fs::path(options.assetFolder);
    if (!fs::is_directory(folder))
        throw std::runtime_error(fmt::format("there are no assets in {}; ./play builds them", folder.string()));
    if (const auto missing = AssetEmbeds_1x::missing(folder); !missing.empty())
        throw std::runtime_error(describeMissing(folder, missing));
    return folder;
}

// Turns the server's enum into the one that unopenedStoreNotice() takes. The switch has no
// default, so a compiler that warns of unhandled enumerators will point out a new one; until it
// has a case it counts as No.
BrokenStore brokenOf(const server::StoreError& error)
{
    switch (error.broken()) {
    case server::StoreError::Broken::NotAStore: return BrokenStore::NotAStore;
    case server::StoreError::Broken::OtherVersion: return BrokenStore::OtherVersion;
    case server::StoreError::Broken::No: break;
    }
    return BrokenStore::No;
}

// The language that the game would speak, for what it says before it has chosen one.
std::string localeOf(const Options& options)
{
    return options.language.empty() ? SystemDesktop::environmentLocale() : options.language;
}

// Spreads the result over all 64 bits. play() calls it once for the local server and once for the
// client's Random, so the two do not run through the same sequence.
std::uint64_t freshSeed()
{
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

// Builds the parts on the stack in the order in which they need each other and returns when the
// loop ends, which destroys them in reverse. What a constructor throws goes to main() to be
// reported.
void play(const Options& options)
{
    // Comes first, so that missing assets end the run before the saves are opened, a server starts
    // or a window appears.
    const fs::path assets = findAssets(options);
    SystemClock clock;
    FileStorage storage(options.dataFolder.empty() ? FileStorage::defaultFolder() : fs::path(options.dataFolder));

    // Made before the client, so that it stops after it and has no open connection to wait for.
    std::optional<server::LocalServer> localServer;
    if (options.serverUrl.empty()) {
        const auto config =
            options.serverConfig.empty() ? server::Config{} : server::Config::load(options.serverConfig);
        // The accounts go into a folder within the save folder, so --data moves both together.
        // This is why the storage has to exist first.
        localServer.emplace(server::LocalServer::Options{.dataFolder = storage.folder() / "server", .config = config},
                            clock, freshSeed());
    }
    // With --server, `localServer` stays empty and the given URL is used as it stands. Otherwise
    // the address comes from the running server itself.
    hosts() = Hosts::allAt(localServer ? localServer->url() : options.serverUrl);

    Window window({.title = "Mirrowen"});
    Random random(freshSeed());
    CurlHttp http;
    MixerAudio audio(clock);
    SystemDesktop desktop(storage, {.locale = options.language, .picturesFolder = options.picturesFolder});
    // Must exist before the Engine, whose state takes the device's scheduler and clock as it is
    // built.
    const Device device({clock, random, storage, http, audio, desktop, assets});
    window.setIcon(Assets::create(Picture::Icon));

    Engine engine(window);
    // Made after the engine and destroyed before it, so engine() answers for the whole of its
    // life.
    const Main game;
    engine.run();
}

} // namespace

int main(int argc, char** argv)
{
    // Declared outside the try block, because two of the handlers still read the language from it.
    Options options;
    CLI::App app("Mirrowen: raise animals in a little town.", "mirrowen");
    try {
        describe(app, options);
        app.parse(argc, argv);
        play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // The parser throws for --help and --version too. exit() prints the fitting text and gives
        // 0 for those, and another code for a real mistake.
        return app.exit(error);
    } catch (const FileStorage::InUse& error) {
        // Started from a desktop icon, it would seem to do nothing at all. Without a desktop the line is all.
        fmt::print(stderr, "mirrowen: {}\n", error.what());
        const auto [title, text] = alreadyRunning(localeOf(options), error.folder);
        showSystemMessage(title, text);
        return EXIT_FAILURE;
    } catch (const server::StoreUnopened& error) {
        fmt::print(stderr, "mirrowen: {}\n", error.what());
        const auto [title, text] = unopenedStoreNotice(localeOf(options), error.place().string(), error.reason(),
                                                       brokenOf(error), error.fault());
        showSystemMessage(title, text);
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        // The general handler stands last: handlers are tried in order, and it would otherwise
        // take the errors that have one of their own.
        fmt::print(stderr, "mirrowen: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
