/*
 * Plays the game by reading its state and touching its nodes, one wait after another. Waiting is
 * layered: await runs frames until a condition holds, awaitControl and awaitScreen give it their
 * conditions, and click and enterTown build on those. state() takes a new snapshot at each call,
 * which feeds both the conditions and the texts of the exceptions. findWayOut alternates between
 * atRest, which judges that snapshot, and stepOut, which makes one move towards rest.
 */
#include "support/Driver.h"

#include "engine/text/TextField.h"
#include "game/gameManager/DataMgr.h"
#include "game/screens/InTown.h"
#include "game/ui/InterLoading.h"
#include "game/ui/PopMsg.h"
#include "game/ui/Popup.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <ranges>

namespace mirrowen::test {

namespace {

constexpr double kSettleTime = 0.5;

// Long enough for a request that went unanswered to be given up on.
constexpr double kWayOutPatience = 5;
constexpr int kWayOutSteps = 20;

// What a player taps to leave whatever is up, other than a message.
constexpr std::string_view kWayOutControls[] = {"exitCancel",  "standInClose", "noticeClose", "revealOk",  "resultOk",
                                                "closeButton", "cancelButton", "backButton",  "homeButton"};
constexpr std::string_view kQuitQuestion = "err_custno_exit";

} // namespace

// DriverRig is the first base because StageDriver is handed its engine and clock. The member main_
// is made after both, so entering the town has to wait for the constructor's body.
Driver::Driver(const DriverOptions& options)
    : DriverRig(options), StageDriver(engine, clock), keepAttendance_(options.keepAttendance)
{
    if (options.start == Start::Developed)
        enterTown();
}

Game& Driver::game() const
{
    if (!main_.game())
        throw std::runtime_error("the game is still starting");
    return *main_.game();
}

Driver::State Driver::state() const
{
    // An empty state instead of an exception lets a condition poll from the very start of the
    // launch, when game() would still throw.
    if (!main_.game())
        return {};
    const DataMgr& data = DataMgr::getInstance();
    const PopMsg& message = game().getCustomPopup<PopMsg>();
    State now{
        .screen = std::string(game().getNowScreen()),
        .message = std::string(message.visible() ? message.type() : ""),
        .cover = game().loading(),
        .tutorial = std::string(data.tutoFlag ? game().getTutorialType() : ""),
        .gold = data.userGold(),
        .feed = data.userFeed(),
        .ruby = data.userRuby(),
        .heart = data.heart(),
    };
    // Callers compare the screen with the ScreenKey constants, so the name the game gives is
    // swapped for the key here.
    if (now.screen == "Intro")
        now.screen = ScreenKey::kIntro;
    // A closed popup can still be a child of the game, so being visible is what counts.
    for (const auto& layer : game().children())
        if (layer->visible() && dynamic_cast<const Popup*>(layer.get()))
            now.popups.push_back(layer->name());
    return now;
}

// A name that no child bears throws, so that a misspelt popup is not mistaken for a closed one.
bool Driver::isOpen(std::string_view popupClass) const
{
    const Node* popup = game().childByName(popupClass);
    if (!popup)
        throw std::runtime_error(fmt::format("there is no popup called {}", popupClass));
    return popup->visible();
}

void Driver::await(std::string_view what, const std::function<bool()>& condition, double mostSeconds)
{
    if (waitUntil(condition, mostSeconds))
        return;
    // Read after the wait has failed, so the text tells where the game got stuck.
    const State now = state();
    throw std::runtime_error(fmt::format("waited in vain for {} (screen {}, popups {}, message '{}', tutorial '{}')",
                                         what, now.screen, now.popups, now.message, now.tutorial));
}

void Driver::awaitControl(std::string_view name, double mostSeconds)
{
    // Several nodes may share a name, and one that can be reached is enough. The tree is built
    // anew at each check, since nodes come and go between frames.
    const auto reachable = [&](const Entry& entry) {
        return (entry.node->name() == name || entry.node->frameName() == name) && reach(*entry.node);
    };
    await(
        name, [&] { return std::ranges::any_of(tree(), reachable); }, mostSeconds);
}

void Driver::awaitScreen(std::string_view key)
{
    // The comparison comes first for a reason: while the game is starting the screen is empty, so
    // game(), which would throw, is not called yet.
    await(key, [&] { return state().screen == key && !game().getCustomPopup<InterLoading>().visible(); });
}

void Driver::findWayOut()
{
    net(Net::Ok);
    // Each round waits up to 5 seconds for rest before it acts. After 20 steps a 21st wait
    // decides, so giving up takes about 21 * 5 = 105 simulated seconds.
    for (int steps = 0; !waitUntil([this] { return atRest(); }, kWayOutPatience); ++steps) {
        if (steps == kWayOutSteps) {
            const State now = state();
            throw std::runtime_error(
                fmt::format("no way out (screen {}, popups {}, message '{}', cover {}, tutorial '{}')", now.screen,
                            now.popups, now.message, now.cover, now.tutorial));
        }
        stepOut();
    }
}

bool Driver::atRest() const
{
    // The test for the game has to stay in front, as game() throws without one.
    if (!main_.game() || game().getCustomPopup<InterLoading>().visible() || find("exitCancel"))
        return false;
    const State now = state();
    if (now.cover || !now.message.empty() || movingPlots())
        return false;
    // While a tutorial step is reported, any screen and any open popups will do. Otherwise the
    // town with PopAttend open, for example, is not yet at rest.
    return !now.tutorial.empty() ||
           ((now.screen == ScreenKey::kTown || now.screen == ScreenKey::kIntro) && now.popups.empty());
}

void Driver::stepOut()
{
    // Back is tried first and given one frame to work. The buttons are tapped only if the same
    // message is still up, so one that has taken its place is left to the next step. The quit
    // question gets no tap on either button.
    if (const std::string message = state().message; !message.empty()) {
        back();
        waitFrames(1);
        for (const std::string_view answer : {"messageCancel", "messageOk"})
            if (state().message == message && message != kQuitQuestion && tryTap(answer))
                break;
        return;
    }
    // If the move button is out of reach, this step opens the menu and a later one taps the
    // button.
    if (movingPlots()) {
        // As a player leaves it: the menu's move button again. A tap on a plot would pick it up.
        if (!tryTap("moveButton"))
            tryTap("menuButton");
        return;
    }
    const std::vector<Entry> shown = tree();
    // The search runs from the end of the tree, where the uppermost nodes are. What lies on top is
    // therefore closed first, whatever the order of kWayOutControls.
    const auto topmost = std::find_if(shown.rbegin(), shown.rend(), [this](const Entry& entry) {
        return std::ranges::count(kWayOutControls, entry.node->name()) && reach(*entry.node);
    });
    if (topmost != shown.rend())
        tap(*topmost->node);
    else
        back();
}

bool Driver::movingPlots() const
{
    // The move mode is asked for last, once the town is known to be the current screen with no
    // popup open.
    return state().screen == ScreenKey::kTown && state().popups.empty() &&
           game().getScreen<InTown>().getMoveMode() != InTownView::MOVE_NONE;
}

// Unlike click, this neither waits for the control nor lets anything settle, so stepOut can try
// one control after another within a step.
bool Driver::tryTap(std::string_view name)
{
    const Node* node = find(name);
    if (!node || !reach(*node))
        return false;
    tap(*node);
    return true;
}

void Driver::click(std::string_view name)
{
    awaitControl(name);
    tap(name);
    wait(kSettleTime);
}

void Driver::enterTown()
{
    // The touch prompt wins over the buttons, and continuing wins over a new game.
    await("a way in", [&] { return find("touchPrompt") || find("continueButton") || find("newGameButton"); });
    if (find("touchPrompt"))
        tap(kStageCentre);
    else
        tap(find("continueButton") ? "continueButton" : "newGameButton");
    awaitScreen(ScreenKey::kTown);
    if (!keepAttendance_ && isOpen("PopAttend"))
        tap(*game().childByName("PopAttend")->childByName("closeButton"));
}

void Driver::watchVideo()
{
    awaitControl("videoAd");
    click("standInOk");
}

void Driver::closeVideoEarly()
{
    awaitControl("videoAd");
    closeStandIn();
}

void Driver::skip(double seconds)
{
    clock.advance(toDuration(seconds));
}

std::vector<std::string> Driver::requestFlags()
{
    std::vector<std::string> flags;
    for (const std::string& text : requests()) {
        const auto request = nlohmann::json::parse(text);
        // The fallback is the request itself, so {"info": {"flag": "a"}} and {"flag": "a"} both
        // give "a". A request without a flag gives an empty text, which keeps the flags in step
        // with the requests.
        flags.push_back(request.value("info", request).value("flag", "")); // the version check nests its own
    }
    return flags;
}

bool Driver::heard(std::string_view sound) const
{
    return std::ranges::count(audio.played(), sound) > 0;
}

std::vector<std::string> Driver::overflowingTexts() const
{
    std::vector<std::string> texts;
    for (const Entry& entry : tree())
        if (const auto* field = dynamic_cast<const TextField*>(entry.node); field && field->overflows())
            texts.push_back(field->text());
    return texts;
}

} // namespace mirrowen::test
