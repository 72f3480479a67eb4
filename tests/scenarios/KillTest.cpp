// The game killed at random moments while it plays and buys, and started again on the same data folder: every save
// reads back, and nothing that the server acknowledged and the game showed is lost. MIRROWEN_KILLS sets how many
// kills; tools/kill-test runs a hundred. MIRROWEN_KILL_SEED replays the moments and purchases of an earlier run.
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "server/store/Store.h"
#include "support/CageVisit.h"
#include "support/KilledRun.h"
#include "support/Monkey.h"
#include "support/TempFolder.h"
#include "support/TownPlay.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <random>
#include <sstream>

namespace mirrowen::test {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr int kUsualKills = 10;
constexpr milliseconds kStartPatience{60'000};
constexpr milliseconds kLongestPlay{2500};
constexpr milliseconds kLongestStart{4000};
constexpr unsigned kStartingKillOdds = 5; // one kill in this many comes while the game starts
constexpr int kMonkeyInputs = 40;
constexpr unsigned kMonkeyOdds = 4; // one step in this many is the monkey's, and the rest are purchases
constexpr double kTitlePatience = 5;
constexpr std::int64_t kTimeBetweenRuns = 600; // more than a run plays, so that time goes on from run to run

// What a purchase adds to, and what pays for it.
struct Holdings {
    std::int64_t animals = 0, items = 0, gold = 0, feed = 0, ruby = 0;

    std::string text() const { return fmt::format("{} {} {} {} {}", animals, items, gold, feed, ruby); }

    static Holdings read(std::string_view text)
    {
        Holdings held;
        std::istringstream(std::string(text)) >> held.animals >> held.items >> held.gold >> held.feed >> held.ruby;
        return held;
    }
};

Holdings shown(const Driver& game)
{
    const Driver::State now = game.state();
    return {AnimalMgr::getInstance().getAnimalNum(), ItemMgr::getInstance().getItemDataNum(), now.gold, now.feed,
            now.ruby};
}

Holdings stored(const fs::path& serverFolder)
{
    server::Store store(serverFolder);
    const auto player = store.find<server::Player>(server::kFirstPersonNumber);
    if (!player)
        throw std::runtime_error("the server has lost the player");
    return {static_cast<std::int64_t>(store.ownedBy<server::Animal>(player->id).size()),
            static_cast<std::int64_t>(store.ownedBy<server::Item>(player->id).size()), player->gold + player->goldDue,
            player->feed + player->feedDue, player->rubies};
}

// The gold and feed that the device keeps, which are its own and not the server's, as "gold feed".
std::string savedOnDevice(const Storage& storage)
{
    const auto record = nlohmann::json::parse(storage.read("com.qor.mirwo.userdata").value_or("null"), nullptr, false);
    if (!record.is_object())
        return "none";
    return fmt::format("{} {}", record.value("gold", std::int64_t{-1}), record.value("feed", std::int64_t{-1}));
}

// The files that a reader could not understand and moved out of the way.
std::string setAside(const fs::path& folder)
{
    std::string names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().filename().string().find(".broken") != std::string::npos)
            names += entry.path().filename().string() + ' ';
    return names;
}

// Answers what a buy button asks, or whatever refusal it brings, and goes through the cards it deals.
void pay(Driver& game)
{
    if (game.state().message == "buy_shop_item" || game.state().message.starts_with("buy_townobj") ||
        game.state().message.starts_with("upg_townobj"))
        game.click("messageOk");
    game.findWayOut();
}

void drawInShop(Driver& game, std::string_view tab, std::string_view button)
{
    game.click("shopButton");
    if (!tab.empty())
        game.click(tab);
    game.click(button);
    pay(game);
}

void buildCage(Driver& game)
{
    tapPlot(game, "F4");
    if (game.find("buyButton"))
        game.click("buyButton");
    else if (game.find("upgradeButton"))
        game.click("upgradeButton");
    pay(game);
}

void feedAnimal(Driver& game)
{
    enterCage(game, 2);
    game.tap(bringForward(game, "ACW02"));
    for (int bite = 0; bite < 3 && game.find("cageFeedButton"); ++bite)
        game.tap("cageFeedButton");
    game.findWayOut();
}

// From the title screen, where a logout or a lost connection leaves the monkey. A start that failed leaves no way in
// until the game is started again.
bool comeBackIn(Driver& game)
{
    const auto wayIn = [&] {
        return game.find("touchPrompt") || game.find("continueButton") || game.find("newGameButton");
    };
    if (!game.waitUntil(wayIn, kTitlePatience))
        return false;
    game.enterTown();
    return true;
}

// How a run plays on once the game is in: not at all, with purchases and the monkey, or with purchases alone.
enum class Play { kNone, kFreely, kOnlyPurchases };

// Plays on until it is killed. Each line "held ..." is what the game shows after a purchase has been answered;
// "unsure" goes before the monkey, which may sell what was bought. A run that plays only purchases has no such steps,
// so whenever it is killed after its first answered purchase, the restart that follows checks that purchase.
void playOn(Driver& game, std::uint64_t seed, const KilledRun::Reporter& reporter, Play play)
{
    Monkey monkey(game, seed, {.netFaults = true, .keepsAccount = true});
    std::mt19937 chance(static_cast<std::mt19937::result_type>(seed));
    const std::function<void()> purchases[] = {
        [&] { drawInShop(game, "", "buyButton1"); },
        [&] { drawInShop(game, "shopItemTab", "buyButton4"); },
        [&] { drawInShop(game, "feedButton", "buyButton0"); },
        [&] { buildCage(game); },
        [&] { feedAnimal(game); },
    };
    for (;;) {
        const Holdings now = shown(game);
        reporter.say("held " + now.text());
        reporter.say(fmt::format("device {} {} saved {}", now.gold, now.feed, savedOnDevice(game.storage)));
        if (play == Play::kFreely && chance() % kMonkeyOdds == 0) {
            reporter.say("unsure");
            monkey.play(kMonkeyInputs);
            game.findWayOut();
            if (game.state().screen == ScreenKey::kIntro && !comeBackIn(game))
                return; // as a player would, it starts the game again
        } else {
            purchases[chance() % std::size(purchases)]();
        }
    }
}

// Starts the game again on the folder, and says what it found before it plays on.
void restart(const fs::path& folder, std::uint64_t seed, const KilledRun::Reporter& reporter, Play play)
{
    const bool again = fs::exists(folder / "server");
    DriverRig::startClockAt(folder, ManualClock::kDefaultStart + static_cast<std::int64_t>(seed) * kTimeBetweenRuns);
    Driver game({.start = Start::Developed, .seed = seed, .data = folder});
    game.findWayOut();
    if (again) {
        reporter.say("stored " + stored(folder / "server").text());
        const Holdings loaded = shown(game);
        reporter.say("loaded " + loaded.text());
        reporter.say(fmt::format("device {} {} saved {}", loaded.gold, loaded.feed, savedOnDevice(game.storage)));
    }
    reporter.say("aside " + setAside(folder));
    reporter.say("playing");
    if (play != Play::kNone)
        playOn(game, seed, reporter, play);
}

// "device G F saved G F": what the game shows against what it has written.
void checkDevice(std::string_view line)
{
    const auto saved = line.find(" saved ");
    EXPECT_EQ(line.substr(7, saved - 7), line.substr(saved + 7))
        << "the device shows gold or feed that it has not saved";
}

// Follows what the runs say, one after another, and checks each restart against what the run before it showed.
class Witness {
public:
    void hear(const std::string& line)
    {
        if (line.starts_with("error: ")) {
            ADD_FAILURE() << line;
        } else if (line.starts_with("device ")) {
            checkDevice(line);
        } else if (line.starts_with("aside ")) {
            EXPECT_EQ(line, "aside ") << "a save was found unreadable";
        } else if (line.starts_with("stored ")) {
            kept_ = Holdings::read(line.substr(7));
        } else if (line.starts_with("loaded ")) {
            checkLoaded(Holdings::read(line.substr(7)));
        } else if (line == "playing") {
            steps_ = false;
        } else if (line == "unsure") {
            acknowledged_.reset();
            purchased_ = steps_ = false;
        } else if (line.starts_with("held ")) {
            purchased_ = std::exchange(steps_, true); // a purchase came since the last
            acknowledged_ = Holdings::read(line.substr(5));
        }
    }

    // How many restarts found what the game showed after an answered purchase.
    int checkedPurchases() const { return checkedPurchases_; }

private:
    void checkLoaded(const Holdings& loaded)
    {
        EXPECT_EQ(std::tuple(loaded.animals, loaded.items, loaded.ruby),
                  std::tuple(kept_.animals, kept_.items, kept_.ruby))
            << "the game loads what the server keeps";
        if (acknowledged_) {
            EXPECT_GE(loaded.animals, acknowledged_->animals) << "a drawn animal is lost";
            EXPECT_GE(loaded.items, acknowledged_->items) << "a drawn item is lost";
            checkedPurchases_ += purchased_;
        }
    }

    std::optional<Holdings> acknowledged_; // the last that the game showed and stood by
    bool purchased_ = false;               // and whether it showed it after a purchase
    bool steps_ = false;                   // whether this run has said what it held since it began or the monkey
    Holdings kept_;
    int checkedPurchases_ = 0;
};

int kills()
{
    const char* asked = std::getenv("MIRROWEN_KILLS");
    return asked ? std::stoi(asked) : kUsualKills;
}

std::mt19937::result_type seed()
{
    const char* asked = std::getenv("MIRROWEN_KILL_SEED");
    return asked ? static_cast<std::mt19937::result_type>(std::stoul(asked)) : std::random_device{}();
}

// Whether a run's line "held ..." follows an answered purchase, as the witness reads it.
class PurchaseWatch {
public:
    bool answered(const std::string& line)
    {
        if (line == "playing" || line == "unsure")
            steps_ = false;
        else if (line.starts_with("held "))
            return std::exchange(steps_, true);
        return false;
    }

private:
    bool steps_ = false;
};

// The moment of a kill: while the game starts and loads, or, more often, while it plays. One that must come after an
// answered purchase waits for it, however slow the machine.
std::chrono::steady_clock::time_point killMoment(KilledRun& run, std::mt19937& chance, bool mayStart,
                                                 bool afterPurchase, std::vector<std::string>& lines)
{
    const auto now = std::chrono::steady_clock::now();
    if (mayStart && !afterPurchase && chance() % kStartingKillOdds == 0)
        return now + milliseconds(chance() % kLongestStart.count());
    PurchaseWatch watch;
    bool playing = false;
    while (auto line = run.next(kStartPatience)) {
        lines.push_back(*line);
        playing = playing || *line == "playing";
        if (watch.answered(*line) || (playing && !afterPurchase))
            return std::chrono::steady_clock::now() + milliseconds(chance() % kLongestPlay.count());
    }
    ADD_FAILURE() << (playing ? "the game answered no purchase" : "the game did not start again");
    return now;
}

TEST(Kill, LeavesEverySaveReadableAndEveryAnsweredPurchaseKept)
{
    const TempFolder data;
    const auto chosen = seed();
    std::cout << fmt::format("MIRROWEN_KILL_SEED={}\n", chosen) << std::flush;
    SCOPED_TRACE(fmt::format("MIRROWEN_KILL_SEED={} replays these kills", chosen));
    std::mt19937 chance(chosen);
    Witness witness;
    for (int kill = 0; kill < kills() && !testing::Test::HasFailure(); ++kill) {
        // The first run makes the account; the last makes sure that some restart checks an answered purchase. That
        // run plays only purchases, as a monkey step between the purchase and the kill would leave nothing to check.
        const bool afterPurchase = kill == kills() - 1 && witness.checkedPurchases() == 0;
        const Play play = afterPurchase ? Play::kOnlyPurchases : Play::kFreely;
        KilledRun run([&](const KilledRun::Reporter& reporter) { restart(data.path(), kill + 1, reporter, play); });
        std::vector<std::string> lines;
        const auto moment = killMoment(run, chance, kill > 0, afterPurchase, lines);
        const auto before = run.linesUntil(moment);
        const auto after = run.kill();
        for (const auto& said : {lines, before, after})
            for (const std::string& line : said)
                witness.hear(line);
    }
    KilledRun last(
        [&](const KilledRun::Reporter& reporter) { restart(data.path(), kills() + 1, reporter, Play::kNone); });
    for (auto line = last.next(kStartPatience); line && *line != "playing"; line = last.next(kStartPatience))
        witness.hear(*line);
    std::cout << fmt::format("{} kills, {} of them after an answered purchase\n", kills(), witness.checkedPurchases());
    EXPECT_GT(witness.checkedPurchases(), 0) << "no restart checked an answered purchase";
}

} // namespace
} // namespace mirrowen::test
