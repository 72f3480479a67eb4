// mirrowen-server: the game server alone, for several players.
#include "platform/SystemClock.h"
#include "server/LocalServer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <random>

namespace {

using namespace mirrowen;

// The help for the game's --server shows this port in its example, so a change here belongs there
// too.
constexpr int kDefaultPort = 8642;

// Called before any thread starts, so that all of them leave these signals to sigwait().
sigset_t blockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// The server lives as long as this call. The main thread sleeps in sigwait() while the server
// works, and returning destroys the server before the clock it was given.
void serveUntilStopped(const server::LocalServer::Options& options)
{
    const sigset_t stopSignals = blockStopSignals();
    const SystemClock clock;
    std::random_device entropy;
    const server::LocalServer server(options, clock, std::uniform_int_distribution<std::uint64_t>()(entropy));
    fmt::print("Listening on {}\n", server.url());
    // Output to a pipe or a file is held in a buffer, so without this a script that waits for the
    // address would not see it while the server runs.
    std::fflush(stdout);
    int received = 0;
    // Ctrl+C or a plain kill ends the wait instead of the process, so destructors run and main()
    // returns success.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv)
{
    server::LocalServer::Options options{.port = kDefaultPort};
    // A relative path, so by default the accounts land in the directory from which the server is
    // started.
    std::string dataFolder = "mirrowen-server-data";
    std::string configFile;

    CLI::App app("The Mirrowen game server. Players join it with: mirrowen --server URL", "mirrowen-server");
    app.add_option("--host", options.host, "The address to listen on; 0.0.0.0 lets other machines in")
        ->capture_default_str();
    app.add_option("--port", options.port, "The port to listen on; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--data", dataFolder, "The folder that holds the accounts")->capture_default_str();
    app.add_option("--config", configFile, "A JSON file of settings and notices (see docs/server.md)");

    try {
        app.parse(argc, argv);
        // Copied only after parse(), because the option is bound to the local string.
        options.dataFolder = dataFolder;
        if (!configFile.empty())
            options.config = server::Config::load(configFile);
        serveUntilStopped(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "mirrowen-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
