// mirrowen-drive: the real game, offscreen, taking one command a line (docs/testing.md).
#include "platform/Files.h"
#include "support/DriverCommands.h"
#include "support/Monkey.h"
#include "support/Tour.h"
#include "support/TutorialPlay.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

namespace {

using namespace mirrowen;
using namespace mirrowen::test;
using Arguments = const CommandArguments&;
using nlohmann::json;

// An unknown name throws before any mode is returned, so the net stays as it was: "net lose-reply"
// sets Net::LoseReply, while "net off" only earns an error reply.
Net netCalled(const std::string& name)
{
    const std::map<std::string, Net> modes{
        {"ok", Net::Ok}, {"down", Net::Down}, {"lose-reply", Net::LoseReply}, {"garbage", Net::Garbage}};
    if (!modes.contains(name))
        throw std::runtime_error("the net is ok, down, lose-reply or garbage");
    return modes.at(name);
}

std::string pickedFile(const std::string& path)
{
    auto bytes = readFile(path);
    if (!bytes)
        throw std::runtime_error("cannot read " + path);
    // The dereferenced result is an lvalue, so without the move the whole content of the file
    // would be copied.
    return std::move(*bytes);
}

void addQueries(DriverCommands& commands, Driver& driver)
{
    commands.add("state", [&driver](Arguments, json& reply) {
        const Driver::State now = driver.state();
        reply.update({{"screen", now.screen},
                      {"popups", now.popups},
                      {"message", now.message},
                      {"cover", now.cover},
                      {"tutorial", now.tutorial},
                      {"gold", now.gold},
                      {"feed", now.feed},
                      {"ruby", now.ruby},
                      {"heart", now.heart}});
    });
    commands.add("requests", [&driver](Arguments, json& reply) {
        // Set even when nothing was sent, so that the reply holds an empty list instead of lacking
        // the key. Each text is parsed before it is added, which nests the requests as objects
        // instead of as quoted strings. Asking takes them out of the log, so a second "requests"
        // straight after the first does not repeat them.
        reply["requests"] = json::array();
        for (const std::string& text : driver.requests())
            reply["requests"].push_back(json::parse(text));
    });
}

void addActions(DriverCommands& commands, Driver& driver, Monkey& monkey)
{
    commands.add("click", [&driver](Arguments args) { driver.click(args.word(0)); });
    // The file is read before the desktop is called, so a path that cannot be read leaves the pick
    // unanswered.
    commands.add("pick", [&driver](Arguments args) { driver.desktop.answerPick(pickedFile(args.rest())); });
    commands.add("skip", [&driver](Arguments args) { driver.skip(args.seconds(0)); });
    commands.add("net", [&driver](Arguments args) { driver.net(netCalled(args.word(0))); });
    commands.add("monkey", [&monkey](Arguments args) { monkey.play(args.integer(0)); });
    commands.add("way-out", [&driver](Arguments) { driver.findWayOut(); });
    // By the layer, not by the saved flag: the flag is down already during the last two steps.
    commands.add("finish-tutorial", [&driver](Arguments) { finishTutorial(driver); });
    // Does nothing, and still answers "ok": true, while the lesson's layer is hidden.
    commands.add("answer-tutorial", [&driver](Arguments) {
        if (driver.isOpen("TutorialSp"))
            answerLesson(driver);
    });
    // The first word goes to the Tour itself. With that word alone the whole tour is walked; with
    // three words, the second and the third are walked, in that order.
    commands.add("tour", [&driver](Arguments args) {
        Tour tour(driver, args.word(0));
        if (args.count() == 1)
            tour.walkAll();
        for (std::size_t i = 1; i < args.count(); ++i)
            tour.walk(args.word(i));
    });
}

// The monkey and the command handlers hold references to the driver, so it is declared first and
// thereby destroyed last. The monkey shares the seed of the driver's own random numbers, so one
// --seed settles both.
void drive(const DriverOptions& options, MonkeyHabits habits)
{
    Driver driver(options);
    Monkey monkey(driver, options.seed, habits);
    DriverCommands commands(driver);
    addQueries(commands, driver);
    addActions(commands, driver, monkey);
    commands.serve(std::cin, std::cout);
}

} // namespace

int main(int argc, char** argv)
{
    DriverOptions options;
    std::string data, config, start = "new";
    MonkeyHabits habits;

    CLI::App app("Plays Mirrowen offscreen, on simulated time, by commands from standard input.", "mirrowen-drive");
    app.add_option("--data", data, "The folder for the saves; by default a temporary one");
    app.add_option("--lang", options.lang)->check(CLI::IsMember({"ko", "en", "ja"}));
    app.add_option("--seed", options.seed);
    auto* server = app.add_option("--server", options.server, "Another server than the local one");
    app.add_option("--config", config, "Settings and notices for the local server")->excludes(server);
    app.add_option("--start", start)->check(CLI::IsMember({"new", "developed"}));
    app.add_flag("--net-faults", habits.netFaults, "The monkey breaks the net now and then");
    app.add_flag("--keep-account", habits.keepsAccount, "The monkey never resets the account");

    // An exception from a command's handler becomes an error reply and the session goes on, so
    // these handlers are chiefly for bad options and a failed start. ParseError is itself a
    // std::exception and has to be caught first. A plain --help arrives as one too; app.exit
    // prints the help and returns 0 for it.
    try {
        app.parse(argc, argv);
        options.data = data;
        // The check on --start has let only the two names through, so the other branch can only
        // mean "new".
        options.start = start == "developed" ? Start::Developed : Start::New;
        // Without --config the local server gets a default-made Config.
        if (!config.empty())
            options.config = server::Config::load(config);
        drive(options, habits);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "mirrowen-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
