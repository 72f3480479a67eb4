/*
 * Turns lines of text into calls on a StageDriver and their outcomes into lines of JSON. The
 * constructor fills one map from names to handlers, and execute looks a line's command up there,
 * runs it and lets it fill in the reply. Handlers report failure by throwing, which execute alone
 * turns into an answer. They hold the driver by reference, so it must outlive this object.
 */
#include "support/DriverCommands.h"

#include "engine/display/Node.h"
#include "support/StageDriver.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>

namespace mirrowen::test {

namespace {

using Arguments = const CommandArguments&;
using nlohmann::json;

// Two decimals keep the replies short: 12.3456 becomes 1234.56, then 1235, then 12.35.
double shortened(double value)
{
    return std::round(value * 100) / 100;
}

json describe(const Node& node)
{
    const Rect box = node.stageBounds();
    // The json type makes an object of a list of pairs that each begin with a string, and an array
    // of other lists. So the bounds come out as [x, y, width, height].
    return {{"name", node.name()},
            {"frame", node.frameName()},
            {"text", node.shownText()},
            {"bounds", {shortened(box.x), shortened(box.y), shortened(box.width), shortened(box.height)}}};
}

} // namespace

DriverCommands::DriverCommands(StageDriver& driver)
{
    add("wait", [&driver](Arguments args) {
        args.expect(1);
        driver.wait(args.seconds(0));
    });
    addTouches(driver);
    addDeviceInputs(driver);
    addQueries(driver);
}

void DriverCommands::addTouches(StageDriver& driver)
{
    add("tap", [&driver](Arguments args) {
        // Exactly two words are read as a point; any other number of them is taken together as a
        // name.
        if (args.count() == 2)
            driver.tap(args.point(0));
        else
            driver.tap(args.rest());
    });
    // A point takes two words, so the second one starts at word 2: "drag 10 20 30 40" goes from
    // (10, 20) to (30, 40).
    add("drag", [&driver](Arguments args) {
        args.expect(4);
        driver.drag(args.point(0), args.point(2));
    });
    // The finger comes first and its point starts at word 1, as in "down 0 100 200". The same
    // number in "move" and "up" carries that touch on.
    add("down", [&driver](Arguments args) {
        args.expect(3);
        driver.down(args.integer(0), args.point(1));
    });
    add("move", [&driver](Arguments args) {
        args.expect(3);
        driver.move(args.integer(0), args.point(1));
    });
    add("up", [&driver](Arguments args) {
        args.expect(1);
        driver.up(args.integer(0));
    });
}

void DriverCommands::addDeviceInputs(StageDriver& driver)
{
    add("wheel", [&driver](Arguments args) {
        args.expect(3);
        driver.wheel(args.point(0), args.number(2));
    });
    add("back", [&driver](Arguments) { driver.back(); });
    add("enter", [&driver](Arguments) { driver.press(input::Key::Enter); });
    add("type", [&driver](Arguments args) { driver.type(args.rest()); });
    add("pause", [&driver](Arguments) { driver.pause(); });
    add("resume", [&driver](Arguments) { driver.resume(); });
}

void DriverCommands::addQueries(StageDriver& driver)
{
    add("shot", [&driver](Arguments args) { driver.shot(args.rest()); });
    add("tree", [&driver](Arguments, json& reply) {
        // The array is made before the loop so that an empty tree still answers with a list. No
        // other key is added to the reply while this reference is in use.
        json& nodes = reply["nodes"] = json::array();
        for (const StageDriver::Entry& entry : driver.tree()) {
            nodes.push_back(describe(*entry.node));
            nodes.back()["alpha"] = shortened(entry.alpha);
        }
    });
    add("find", [&driver](Arguments args, json& reply) {
        const Node* node = driver.findByText(args.rest());
        if (!node)
            throw std::runtime_error("no such text is shown");
        reply["node"] = describe(*node);
    });
    add("stats", [&driver](Arguments, json& reply) {
        const StageDriver::Stats stats = driver.stats();
        reply["nodes"] = stats.nodes;
        reply["tweens"] = stats.tweens;
        reply["texture_bytes"] = stats.textureBytes;
        reply["draw_calls"] = stats.drawCalls;
    });
}

// Wraps the action in a query that leaves the reply alone, so such a command answers just
// {"ok":true}. A lambda's parameters pick the overload: one for an action, two for a query.
void DriverCommands::add(const std::string& name, Action action)
{
    add(name, [action = std::move(action)](Arguments args, json&) { action(args); });
}

void DriverCommands::add(const std::string& name, Query query)
{
    commands_[name] = std::move(query);
}

std::string DriverCommands::execute(std::string_view line)
{
    json reply = {{"ok", true}};
    try {
        const CommandArguments args(line);
        const auto command = commands_.find(args.command());
        if (command == commands_.end())
            throw std::invalid_argument("there is no command \"" + args.command() + '"');
        command->second(args, reply);
    } catch (const std::exception& error) {
        // The whole reply is replaced, so nothing that a handler had filled in before it threw
        // gets out.
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // The -1 keeps the reply on a single line, as the protocol needs. Invalid UTF-8, say from a
    // name echoed in an error, is replaced; by default dump would throw, and out here nothing
    // would catch it.
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

void DriverCommands::serve(std::istream& input, std::ostream& output)
{
    for (std::string line; std::getline(input, line);)
        if (!CommandArguments(line).command().empty())
            output << execute(line) << '\n' << std::flush;
}

} // namespace mirrowen::test
