/*
 * Builds a bar of counters and buttons once and afterwards copies values from DataMgr, BoardMgr
 * and QuestMgr into it on request. Nothing here watches that data, so a readout is only as fresh
 * as the last call to its update method. Taps leave through game_.showCustomPopup(), mostly by way
 * of openOnTap(). The constructor registers the layer in views(), but the contents come later,
 * when addedToStage() builds them, and the show and update methods use those contents without
 * checking for them.
 */
#include "game/ui/TopInter.h"

#include "engine/display/Clip.h"
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/tables/TownRules.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/NumObj.h"
#include "game/util/QorUtil.h"
#include "game/views/Views.h"

#include <fmt/core.h>

namespace mirrowen {

namespace {

// What tells one counter from the next: addCounter() lays it out from this, and updateShow() reads
// its amount.
struct CounterLayout {
    std::string_view name;
    std::string_view ground;
    // The icon's centre on the bar. The rest of the counter is placed from it, so moving this
    // moves the whole counter.
    Point icon;
    int digits;
    // A getter rather than a value, so that each updateShow() reads the amount as it is then.
    std::int64_t (DataMgr::*amount)() const;
};

// By TopInter::Counter.
constexpr std::array<CounterLayout, 3> kCounters{{
    {"feed", "topCounter0000", spots::kTopBarFeed, 8, &DataMgr::userFeed},
    {"gold", "topCounter0000", spots::kTopBarGold, 8, &DataMgr::userGold},
    {"ruby", "topCounterShort0000", {342, 28}, 5, &DataMgr::userRuby},
}};
constexpr double kIconInset = 16;  // from the left end of its counter
constexpr double kNumberInset = 8; // from the right end

constexpr double kCountTime = 0.2;
constexpr double kPulseScale = 1.1;
constexpr double kPulseTime = 0.3;

// Shared by the frame, the fill and the number, which keeps the three concentric.
constexpr Placement kBadge{30, 30, Anchor::Centre};
constexpr int kLevelDigits = 2;
constexpr double kFillMargin = 15; // of the fill's picture, above and below what is ever seen

constexpr Point kSettingsButton{453, 29};
constexpr Placement kTitleMark{472, 8, Anchor::TopRight};

constexpr Point kLikeButton{288, 83};
constexpr Point kCameraButton{343, 83};
constexpr Point kRankButton{398, 83};
constexpr Point kQuestButton{453, 83};
constexpr Placement kEventBadge{27, 49, Anchor::Centre}; // on their buttons
constexpr Placement kQuestMark{41, 10, Anchor::Centre};
constexpr double kQuestMarkRate = 30;

// How much of the present level's experience has been earned, from 0 to 1.
double levelProgress(const DataMgr& player)
{
    // The table holds total experience, with the present level's start at index level - 1 and its
    // end at index level. Between entries of 100 and 300, a total of 150 gives 50 / 200 = 0.25.
    // The level must be at least 1 and have an entry after its own that differs from it, or the
    // index or the division fails.
    const std::int64_t from = TownRules::TOWN_NEED_EXP[player.townLv() - 1];
    const std::int64_t to = TownRules::TOWN_NEED_EXP[player.townLv()];
    return static_cast<double>(player.townExp() - from) / static_cast<double>(to - from);
}

} // namespace

TopInter::TopInter(Game& game) : Layer(game)
{
    // The view is reachable from here on, yet readouts_ and the other references stay empty until
    // buildContents() has run.
    views().topInter = *this;
}

void TopInter::buildContents()
{
    const Atlas& atlas = Assets::getCommon();
    bar_ = add();
    openOnTap(addCounter(TYPE_FEED), Const::SHOP_FEED, Sounds::SOUND_CLICK);
    openOnTap(addCounter(TYPE_GOLD), Const::SHOP_GOLD, Sounds::SOUND_CLICK);
    // Laid out as a button like the other two, but given no listener.
    addCounter(TYPE_RUBY);
    openOnTap(addButton(*bar_, "settingsButton", atlas.frame("topSettings0000"), kSettingsButton), Const::POPUP_SETUP,
              Sounds::SOUND_OPTION);
    addSubRow();
    addLevelBadge();

    // Placed on the layer and not on bar_, so that takePicture() can show it while the bar is
    // hidden.
    titleMark_ = place<Image>(kTitleMark, langFrame(atlas, "topTitleMark"));
    titleMark_->setVisible(false);
}

// The type serves as index into kCounters, readouts_ and the numbered icon pictures, so those
// three must keep the same order.
Button& TopInter::addCounter(Counter type)
{
    const Atlas& atlas = Assets::getCommon();
    const CounterLayout& layout = kCounters[type];
    const Frame& ground = atlas.frame(layout.ground);
    // The ground starts kIconInset to the left of the icon's point, and the icon is then placed
    // kIconInset inside it, which brings it back to that point: for the rubies the ground starts
    // at 342 - 16 = 326 and the icon sits at 326 + 16 = 342.
    auto& button = bar_->place<Button>({layout.icon.x - kIconInset, layout.icon.y, Anchor::Left}, ground, ground);
    button.setName(fmt::format("{}Button", layout.name));

    const double middle = ground.size.height / 2;
    auto& [icon, number] = readouts_[type];
    icon = button.place<Image>({kIconInset, middle, Anchor::Centre}, atlas.frame("topIcon", type));
    number = button.place<NumObj>({ground.size.width - kNumberInset, middle, Anchor::Right}, layout.digits, NumObj::TBS,
                                  NumObj::RIGNT);
    number->setName(fmt::format("{}Count", layout.name));
    return button;
}

void TopInter::addLevelBadge()
{
    const Atlas& atlas = Assets::getCommon();
    auto& frame = bar_->place<Image>(kBadge, atlas.frame("topLevelFrame0000"));
    frame.setName("townLevelButton");
    frame.onTouch(*this, [this](const TouchEvent& event) {
        // A plain image has no trigger of its own, so this opens the popup as the finger lands.
        if (event.began())
            game_.showCustomPopup(Const::POPUP_TOWN_LV);
    });

    levelFill_ = bar_->place<Image>(kBadge, atlas.frame("topLevelFill0000"));
    levelFill_->setName("townLevelFill");
    // The fill covers the frame, so it must let touches through to the frame's listener.
    levelFill_->setTouchable(false);
    levelNumber_ = bar_->place<NumObj>(kBadge, kLevelDigits, NumObj::CWB, NumObj::CENTER);
    levelNumber_->setName("townLevel");
}

void TopInter::addSubRow()
{
    const Atlas& atlas = Assets::getCommon();
    // A node of its own lets setSubBtn() hide the row alone; as a child of bar_ it still vanishes
    // with the bar.
    subRow_ = bar_->add();
    openOnTap(addButton(*subRow_, "likeButton", atlas.frame("topLike0000"), kLikeButton), Const::POPUP_LIKE);
    openOnTap(addButton(*subRow_, "rankButton", atlas.frame("topRank0000"), kRankButton), Const::POPUP_RANK);

    Button& camera = addButton(*subRow_, "cameraButton", atlas.frame("topCamera0000"), kCameraButton);
    camera.onTriggered(*this, [this] { takePicture(); });
    eventBadge_ = camera.place<Image>(kEventBadge, langFrame(atlas, "topEventBadge"));
    eventBadge_->setName("shareEventBadge");

    Button& quests = addButton(*subRow_, "questButton", atlas.frame("topQuest0000"), kQuestButton);
    openOnTap(quests, Const::POPUP_QUEST);
    questMark_ = quests.place<Clip>(kQuestMark, atlas.frames("topNewMark"), kQuestMarkRate);
    questMark_->setName("questMark");
    // Stays hidden until updateQuestNewMark() finds the flag set; init() runs the clip whether it
    // shows or not.
    questMark_->setVisible(false);
}

void TopInter::openOnTap(Button& button, std::string_view popupKey, std::string_view sound)
{
    // The listener keeps the two views and not copies of their text, so pass constants that
    // outlive the button, never temporaries.
    button.onTriggered(*this, [this, popupKey, sound] {
        if (!sound.empty())
            playSound(sound);
        game_.showCustomPopup(popupKey);
    });
}

void TopInter::init()
{
    // Only the level is refreshed here. The counters and the quest mark wait for updateShow() and
    // updateQuestNewMark().
    updateTownlvInfo();
    setSubBtn(true);
    questMark_->loop();
    // Read only at this point, so a notice that changes while the bar is up shows at the next
    // init().
    eventBadge_->setVisible(!BoardMgr::getInstance().getNoticeData(NoticeData::kShareEvent).empty());
    setVisible(true);
}

void TopInter::hide()
{
    questMark_->stop();
    setVisible(false);
}

// Refreshes all three counters whatever the type, which only picks the one that counts up and
// pulses. With TYPE_ALL none is picked, and all are set at once.
void TopInter::updateShow(Counter type)
{
    for (const Counter counter : {TYPE_FEED, TYPE_GOLD, TYPE_RUBY}) {
        const auto& [icon, number] = readouts_[counter];
        const std::int64_t amount = std::invoke(kCounters[counter].amount, DataMgr::getInstance());
        if (counter == type) {
            number->countTo(amount, kCountTime).ease(Ease::CircOut);
            // Jumps to the peak and eases back to 1, so calls in quick succession restart the
            // pulse and do not add up.
            icon->setScale(kPulseScale);
            icon->tween(kPulseTime).scale(1).ease(Ease::BackIn);
        } else {
            number->cancelTweens(); // a count still running would end on a stale amount
            number->setNum(amount);
        }
    }
}

void TopInter::updateTownlvInfo()
{
    const DataMgr& player = DataMgr::getInstance();
    levelNumber_->setNum(player.townLv());

    const Size picture = levelFill_->frame().size;
    // For a picture 90 high, 90 - 2 * 15 = 60 can fill, so half a level gives 30.
    const double filled = (picture.height - 2 * kFillMargin) * levelProgress(player);
    // The fill grows upwards from the lower margin: in the same example the strip starts at 90 -
    // 15 - 30 = 45 and ends at 75.
    levelFill_->setClipRect(Rect{0, picture.height - kFillMargin - filled, picture.width, filled});
}

void TopInter::updateQuestNewMark()
{
    questMark_->setVisible(QuestMgr::getInstance().getQuestClearFlag());
}

// The game's name stands in for the bar in the picture.
void TopInter::takePicture()
{
    playSound(Sounds::SOUND_PHOTO);
    bar_->setVisible(false);
    titleMark_->setVisible(true);
    // The capture takes the stage as it stands, so the bar and the mark are switched before it and
    // switched back after it.
    const auto picture = std::make_shared<const Bitmap>(QorUtil::StageCapture());
    titleMark_->setVisible(false);
    bar_->setVisible(true);
    // Opened last, so that the popup is not in its own picture.
    game_.showCustomPopup(Const::POPUP_SHARE, picture);
}

} // namespace mirrowen
