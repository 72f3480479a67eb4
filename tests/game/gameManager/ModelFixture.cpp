/*
 * Builds the world the manager tests run in: recording screens, a standard town and a login that
 * feeds an account to the managers. One Screens object is registered for nine views, and it writes
 * to the same call list as the animal sprites, so the order of calls across screens can be
 * compared. Buildings keep counters and flags instead and are made anew at every login. A test
 * changes `account` first, then logs in, acts and reads the calls back.
 */
#include "game/gameManager/ModelFixture.h"

#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/views/ContactMgrView.h"
#include "game/views/FarmSpMgrView.h"
#include "game/views/GameView.h"
#include "game/views/InFarmView.h"
#include "game/views/InTownView.h"
#include "game/views/PopMsgView.h"
#include "game/views/PopTownInfoView.h"
#include "game/views/SoundMgrView.h"
#include "game/views/TopInterView.h"
#include "game/views/Views.h"

#include <list>

namespace mirrowen::test {

struct ModelFixture::Screens final : Owner,
                                     GameView,
                                     TopInterView,
                                     InTownView,
                                     InFarmView,
                                     FarmSpMgrView,
                                     PopMsgView,
                                     PopTownInfoView,
                                     SoundMgrView,
                                     ContactMgrView {
    // The log belongs to the fixture and is declared before screens_, so it outlives this object.
    explicit Screens(Calls& log) : calls(log) {}

    // Joins the name and the values with spaces, so note("popup", "popup_townup") is kept as
    // "popup popup_townup". Without values the bare name is kept. Tests compare these strings
    // exactly.
    template <class... Values>
    void note(std::string call, const Values&... values)
    {
        ((call += fmt::format(" {}", values)), ...);
        calls.push_back(std::move(call));
    }

    std::string_view getNowScreen() const override { return screen; }
    void showCustomPopup(std::string_view key, const PopupArg&) override { note("popup", key); }
    void showTutorial(std::string_view step) override { note("tutorial", step); }
    void updateTopQuestNewMark() override { note("questMark"); }
    void gotoFriTown() override {}

    void updateShow(Counter type) override { note("counter", static_cast<int>(type)); }
    void updateTownlvInfo() override { note("townBadge"); }

    // Notes the plot selected at the moment of the call, by its tx, which townPlan makes equal to
    // the plot's order number.
    void actChangeTown() override { note("swap", TownMgr::getInstance().selectTown->tx); }
    void setMoveMode(MoveMode) override {}
    void showPlusItem(int, std::int64_t, double, double) override {}
    void updateFreeMark() override {}
    void updateHeart() override {}
    void afterGetHeart(const TownPtr&) override {}

    // Any mode other than ANIMAL_MODE counts as the room.
    void setStatusMode(StatusMode mode) override { note(mode == ANIMAL_MODE ? "animalMode" : "roomMode"); }
    void updateRoomStatus() override { note("roomStatus"); }
    void updateStageFeed() override { note("feedSack"); }

    // The sprite has to be in the list before it is registered, because the manager gets a
    // reference to the stored element, not to a temporary.
    Ref<AnimalAniView> makeAnimal(const AnimalPtr& animal) override
    {
        AnimalMgr::getInstance().makeFarmAnimalAni(sprites.emplace_back(animal, calls));
        return sprites.back();
    }

    // Unregisters the sprite while it still exists, then erases exactly that one, found by
    // address.
    void removeAnimal(Ref<AnimalAniView> sprite) override
    {
        AnimalMgr::getInstance().removeFarmAnimalAni(sprite);
        sprites.remove_if([&](const Sprite& shown) { return &shown == sprite.get(); });
    }

    void updateFarmAnimal() override {}

    // Only the key is kept; the values put into the message do not show in the log.
    void init(std::string_view key, const MsgValue&, const MsgValue&) override { note("message", key); }
    void showLoading() override {}
    void hideLoading() override {}

    void hide() override { note("hideBuildingPopup"); }
    void updateFeedTime(bool) override { note("feedTime"); }
    void updateFeedPrice() override { note("feedPrice"); }
    void afterBuyAct(const TownPtr&) override {}

    // There is no channel to hand out, so callers get null.
    std::shared_ptr<SoundChannel> playSound(std::string_view effect, int, int) override
    {
        note("sound", effect);
        return nullptr;
    }

    void toastMsg(std::string_view text) override { note("toast", text); }
    void mediaScan(std::string_view path) override { note("scan", path); }
    void shareImage(std::string_view path, std::string_view title, std::string_view, std::string_view text) override
    {
        note("share", path, title, text);
    }
    void shareTxt(std::string_view title, std::string_view, std::string_view text) override
    {
        note("share", title, text);
    }

    Calls& calls;
    std::string_view screen = ScreenKey::kTown;
    // A list, because references to sprites are held elsewhere and must stay valid while others
    // are added or removed.
    std::list<Sprite> sprites;
};

// Records the offer even when the tool is refused. A test sets wantedTool to choose what the
// animal accepts.
bool ModelFixture::Sprite::dropNeedObjAct(int tool)
{
    note("offered");
    return tool == wantedTool;
}

// The animal's idx comes first, as in "7 eat", to tell several sprites apart in one log.
void ModelFixture::Sprite::note(std::string_view call)
{
    calls.push_back(fmt::format("{} {}", animal->idx, call));
}

ModelFixture::ModelFixture() : screens_(std::make_unique<Screens>(calls_))
{
    auto& all = views();
    all.game = *screens_;
    all.topInter = *screens_;
    all.inTown = *screens_;
    all.inFarm = *screens_;
    all.farmSpMgr = *screens_;
    all.popMsg = *screens_;
    all.popTownInfo = *screens_;
    all.soundMgr = *screens_;
    all.contactMgr = *screens_;
    // Some tests move the server time, so each one starts again from kStart.
    BoardMgr::getInstance().setSvrTime(kStart);
}

// Defined here because the header only declares Screens, and the unique_ptr needs the full type to
// destroy it.
ModelFixture::~ModelFixture() = default;

std::vector<TownRow> ModelFixture::townPlan()
{
    std::vector<TownRow> rows;
    // The position in this list is the plot's order number: F0 is sixth and so has row id 106.
    // Tests address plots by these ids, so inserting or moving an entry shifts them.
    for (const std::string type : {"S0", "P0", "C0", "E0", "E1", "F0", "F1", "F2", "F3", "D0", "F4", "D1",
                                   "D2", "F5", "D3", "D4", "F6", "D5", "D6", "F7", "D7", "F8", "D8", "F9"}) {
        const int order = static_cast<int>(rows.size()) + 1;
        TownRow row{.idx = 100 + order, .tidx = order, .town_type = type, .lv = 1, .tx = order, .ty = -order};
        if (type[0] == 'D') {
            // The digit picks the letter: D0 is G, D1 is F and D2 is R. The string has one letter
            // for each of D0 to D8.
            row.area = "GFRGFGFGF"[type[1] - '0'];
            row.va = 5;
        } else if (type == "F0") {
            row.area = "H";
        } else if (type[0] == 'F') {
            // Every cage but F0 starts as a vacant lot.
            row.lv = 0;
        }
        rows.push_back(row);
    }
    return rows;
}

void ModelFixture::login()
{
    // The account number goes first, since setUserInfo already reads and writes saved data.
    SaveMgr::getInstance().setCustno(account.custno);
    DataMgr::getInstance().setUserInfo(account.flag, account.user);
    FreeMgr::getInstance().setFreeInfo(account.free);
    QuestMgr::getInstance().initData(account.quests);
    TownMgr::getInstance().initTownData(account.town);
    ItemMgr::getInstance().initItemData(account.items);
    AnimalMgr::getInstance().initMyAnimalData(account.animals);

    // Must follow initTownData, so that the plots in use get the buildings. Indexing creates each
    // one with zeroed counters, and map elements keep their address while more are added.
    buildings_.clear();
    for (const auto& plot : TownMgr::getInstance().getTownDataAll())
        plot->townObj = buildings_[plot->idx];
    // Drops what the login itself caused.
    calls_.clear();
}

void ModelFixture::loginAtTownLevel(int lv)
{
    // The table starts with level 1 at index 0, so lv must be at least 1. Level 2 takes entry 1,
    // the least experience of that level.
    account.user.town_exp = TownRules::TOWN_NEED_EXP[lv - 1];
    login();
}

ModelFixture::Sprite& ModelFixture::showInCage(int animalIdx)
{
    // Registering the sprite is expected to note one call, which is removed so the test starts
    // with an unchanged log. The animal has to be logged in already.
    screens_->makeAnimal(AnimalMgr::getInstance().getAnimalDataForIdx(animalIdx));
    calls_.pop_back();
    return screens_->sprites.back();
}

void ModelFixture::setScreen(std::string_view key)
{
    // Keeps a view, not a copy, so the key must outlive its use; tests pass literals.
    screens_->screen = key;
}

int ModelFixture::requestsSent(std::string_view flag) const
{
    int count = 0;
    // Searches the flag with its quotes, so part of a longer word does not match. A request adds
    // at most 1, and one without the field adds 0.
    for (const auto& request : fake.http.requests)
        count +=
            FakeHttp::field(request, "myObject").value_or("").find(fmt::format("\"{}\"", flag)) != std::string::npos;
    return count;
}

bool ModelFixture::hasFile(std::string_view suffix) const
{
    return fake.storage.exists(fmt::format("com.qor.mirwo.{}", suffix));
}

} // namespace mirrowen::test
