/*
 * Drives a stage by text commands, as a script would, and checks both the replies and what the
 * engine went through. Lines go to DriverCommands, which answers in JSON and works through a
 * StageDriver on the fixture's engine and fake clock. The tests cover finding and tapping nodes,
 * waiting for frames and replies, whole scripts, and descriptions and pictures of the stage.
 */
#include "support/StageDriver.h"

#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "platform/Files.h"
#include "support/DriverCommands.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace mirrowen::test {
namespace {

using nlohmann::json;

// Gives a quad a text to report, so that the search by text has something to find without a font.
struct Label : Quad {
    explicit Label(std::string shown) : Quad(40, 10), text(std::move(shown)) {}
    std::string_view shownText() const override { return text; }
    std::string text;
};

class Driving : public EngineFixture {
protected:
    // The button gets no name of its own, only that of its frame, and the taps below find it by
    // that.
    Button& addButton(Node& parent, Placement where, const char* frame)
    {
        Button& button = parent.place<Button>(where, solidFrame(100, 100, kWhite, frame));
        button.onTriggered(owner, [this, &button] { triggered.push_back(&button); });
        return button;
    }

    json ask(std::string_view line) { return json::parse(commands.execute(line)); }
    // Empty when the reply holds no error, so a refused command can be told from one that worked.
    std::string errorOf(std::string_view line) { return ask(line).value("error", ""); }

    // Declared before the commands, which are built on it; members are initialised in this order.
    StageDriver driver{engine, fake.clock};
    DriverCommands commands{driver};
    std::vector<Node*> triggered;
};

TEST_F(Driving, ATapByNameGoesThroughTheHitTest)
{
    Button& covered = addButton(stage, {0, 0}, "ok");
    stage.add<Quad>(100, 100).setName("veil");
    EXPECT_TRUE(errorOf("tap ok").ends_with(R"(is covered by "veil" (0, 0, 100 x 100))"));
    covered.setVisible(false);
    EXPECT_TRUE(errorOf("tap ok").ends_with("is hidden"));
    EXPECT_EQ(errorOf("tap cancel"), R"(nothing is called "cancel")");

    Node& list = stage.place({200, 200});
    // Only the strip from 200 to 205 can be seen, so a button 100 units further right exists but
    // cannot be touched.
    list.setClipRect(Rect{0, 0, 5, 100});
    addButton(list, {100, 0}, "ok");
    EXPECT_TRUE(errorOf("tap ok").ends_with("is out of view"));
    EXPECT_TRUE(triggered.empty());

    Button& peeping = addButton(list, {0, 0}, "ok");
    // Leaves 5 x 40 units of the button free. Its centre is clipped away and the middle of the
    // strip is covered, so the tap has to look for a point that reaches the button. The other
    // nodes called "ok" must be passed over as well.
    stage.place<Quad>({200, 200}, 100, 60);
    driver.tap("ok");
    EXPECT_EQ(triggered, std::vector<Node*>{&peeping});
}

TEST_F(Driving, RepliesArriveBeforeTheNextFrameButAreNotAwaitedForEver)
{
    std::string log;
    stage.onFrame(owner, [&] { log += '.'; });
    fake.http.responder = [](const HttpRequest&) { return HttpReply{}; };
    // The first reply sends another request. Both are answered before the first frame is logged,
    // hence "second" ahead of the dots.
    fake.http.send(owner, {}, [&](const auto&) { fake.http.send(owner, {}, [&](const auto&) { log += "second"; }); });
    driver.waitFrames(2);
    EXPECT_EQ(log, "second..");

    fake.http.responder = nullptr;
    fake.http.send(owner, {}, [](const auto&) {});
    // With no patience left, a request that gets no answer must not hold up the frame.
    driver.setReplyPatience({});
    driver.waitFrames(1);
    driver.setReplyPatience(std::chrono::hours(1));
    log.clear();
    EXPECT_TRUE(driver.waitUntil([&] { return log.size() == 30; }, 1));
    EXPECT_FALSE(driver.waitUntil([] { return false; }, 0.45));
    // 2 + 1 + 30 frames at 60 a second are 0.55 s, and 0.45 s of waiting in vain make exactly 1 s.
    // Nothing is left over for time spent on replies.
    EXPECT_EQ(fake.clock.runningTime(), std::chrono::seconds(1));
}

TEST_F(Driving, EachLineIsAnsweredWithOneLine)
{
    std::string log;
    stage.onTouch(owner, [&](const TouchEvent& event) {
        if (const Touch* touch = event.ended())
            log += std::to_string(std::lround(touch->position.x)) + ' ';
    });
    engine.inputArrived.connect(owner, [&](const InputEvent& event) {
        if (const auto* text = std::get_if<input::Text>(&event))
            log += text->utf8;
    });
    engine.backKey.connect(owner, [&] { log += "back "; });
    commands.add("twice", [](const CommandArguments& args, json& reply) { reply["is"] = 2 * args.integer(0); });

    // The empty line gets no answer. The first "back" arrives during the pause and is not logged,
    // though it is answered with ok. The carriage return is dropped, while the double space in the
    // typed text is kept.
    std::istringstream script("tap 10 10\n\ndown 1 5 5\nmove 1 20 5\nwait 0.1\nup 1\ndrag 0 0 30 0\n"
                              "pause\nback\nresume\nback\ntype two  words\r\ntwice 21\n");
    std::ostringstream answers;
    commands.serve(script, answers);
    EXPECT_EQ(log, "10 20 30 back two  words");
    std::string expected;
    for (int i = 0; i < 11; ++i)
        expected += "{\"ok\":true}\n";
    // Eleven plain commands come before "twice". The JSON library sorts keys, so "is" precedes
    // "ok".
    EXPECT_EQ(answers.str(), expected + "{\"is\":42,\"ok\":true}\n");

    // "up 7" lifts a finger that was never down. The byte \xff is not valid UTF-8, yet the reply
    // must still parse as JSON.
    for (const char* bad : {"fly", "wait", "wait -1", "wait nan", "wait 1x", "wait 1 2", "up 7", "down 1.5 0 0", "tap",
                            "tap \xff", "shot /"})
        EXPECT_EQ(ask(bad)["ok"], false) << bad;
}

TEST_F(Driving, ItDescribesAndPhotographsTheStage)
{
    addButton(stage, {10, 20}, "okBtn0000").setName("ok");
    stage.place<Label>({0, 300}, "Hello there");
    stage.add<Label>("hidden").setVisible(false);
    stage.add<Label>("faded").setAlpha(0);
    stage.add().tween(1).x(1);

    const json nodes = ask("tree")["nodes"];
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(
        nodes[0],
        json::parse(R"({"name": "ok", "frame": "okBtn0000", "text": "", "bounds": [10, 20, 100, 100], "alpha": 1})"));
    // Part of a text is enough, and the argument may contain a space.
    EXPECT_EQ(ask("find lo th")["node"]["text"], "Hello there");
    EXPECT_FALSE(driver.findByText("hidden") || driver.findByText("faded"));
    // One texture of 100 x 100 texels at 4 bytes gives the 40000.
    EXPECT_EQ(ask("stats"),
              json::parse(R"({"ok": true, "nodes": 7, "tweens": 1, "texture_bytes": 40000, "draw_calls": 2})"));

    const TempFolder folder;
    // The folder "new" does not exist yet and the path contains a space; both must work.
    ASSERT_EQ(ask("shot " + (folder / "new/a shot.png").string())["ok"], true);
    const Bitmap shot = Bitmap::decode(readFile(folder / "new/a shot.png").value()).value();
    // The shot has 2 pixels a unit. The button ends at 110 across and 120 down, so (219, 239) is
    // its last white pixel.
    EXPECT_EQ(shot.height(), 1600);
    EXPECT_TRUE(hasColor(shot.at(219, 239), kWhite));
    EXPECT_TRUE(hasColor(shot.at(220, 239), kBlack));
}

} // namespace
} // namespace mirrowen::test
