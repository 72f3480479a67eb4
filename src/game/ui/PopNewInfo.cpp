/*
 * Reveals a queue of results one card at a time. open() finds how the type is shown, then either
 * plays a box animation or goes straight to the first card. The end of the box animation and the
 * OK button both lead to showNextCard(), which takes one result off results_ and fills the one
 * reused card. When OK finds the queue empty, finish() checks the quests, hides the popup and lets
 * the message box go on with its waiting messages. The last record shown is kept until then,
 * because the quest check reads it.
 */
#include "game/ui/PopNewInfo.h"

#include "engine/display/Clip.h"
#include "engine/skeleton/AnimationClock.h"
#include "engine/skeleton/Armature.h"
#include "engine/text/TextField.h"
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/AnimalData.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemData.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/main/Assets.h"
#include "game/main/Game.h"
#include "game/main/Tr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/GradeLight.h"
#include "game/objects/ItemBoxB.h"
#include "game/objects/NumObj.h"
#include "game/objects/TextStyles.h"
#include "game/ui/PopMsg.h"
#include "game/util/QorUtil.h"

#include <algorithm>

namespace mirrowen {
namespace {

// Both enums hold frame numbers of a clip, revealTitle and revealStatTxt, so their order must stay
// that of the frames.
enum Title { kEvolved, kNewItem, kNewAnimal };
enum StatLabels { kOfAnimal, kOfItem };

struct Reveal {
    std::string_view type;
    Title title;
    // Frame at which both parts of the box are stopped. It is empty for an evolution, which opens
    // no box.
    std::string_view boxLook;
};

// The looks repeat between animals and items, as the title picks the box: NEW_ITEM_GOLD2 gives
// kNewItem and "b2", so itemBox_ opens with look b2.
constexpr auto kReveals = std::to_array<Reveal>({
    {PopNewInfo::EVOL_ANIMAL, kEvolved, {}},
    {PopNewInfo::NEW_ANIMAL_GOLD1, kNewAnimal, "b1"},
    {PopNewInfo::NEW_ANIMAL_GOLD2, kNewAnimal, "b2"},
    {PopNewInfo::NEW_ANIMAL_RUBY1, kNewAnimal, "b3"},
    {PopNewInfo::NEW_ITEM_GOLD1, kNewItem, "b1"},
    {PopNewInfo::NEW_ITEM_GOLD2, kNewItem, "b2"},
    {PopNewInfo::NEW_ITEM_RUBY1, kNewItem, "b3"},
});

// Each text starts with a space because the nickname is put directly in front of it.
constexpr TrText kShareText{" 님이 새로운 아이템을 획득했습니다! 마이 미로웬!", " obtained new items! My Mirrowen!",
                            " 様が 新しいアイテムを もらいました! My Mirrowen!"};

constexpr Placement kBoxFoot{240, 500};
constexpr Placement kTitle{240, 142, Anchor::Centre};
constexpr Placement kCard{240, 320};
constexpr Placement kName{240, 466, Anchor::Centre};
constexpr Size kNameBox{360, 46};
constexpr double kNameSize = 32;
constexpr Placement kStats{240, 538, Anchor::Centre};
// Distance between the three numbers: 240 - 116 = 124 for power, 240 for energy, 356 for speed.
constexpr double kStatPitch = 116;
constexpr double kStatNumberY = 553;
constexpr int kStatDigits = 4;

constexpr double kBackdropAtFirst = 0.7;
constexpr double kBackdropDip = 0.35;
constexpr double kBackdropForBox = 0.77;
constexpr double kBackdropTime = 0.2;

constexpr double kFlashTime = 1;
// The card springs forward just as the flash thins enough to see it.
constexpr double kSpringFrom = 0.6;
// The spring ends at 0.7 + 0.5 = 1.2 s, a little after the flash, which lasts 1 s.
constexpr double kSpringDelay = 0.7;
constexpr double kSpringTime = 0.5;

} // namespace

// The parts are added from back to front. The white veil comes last so that it covers the card and
// its buttons.
void PopNewInfo::buildContents()
{
    backdrop_ = addVeil(*this, kBackdropAtFirst);
    animalBox_ = addBox("A_show_01");
    itemBox_ = addBox("A_show_02");
    addCard();
    addButtons();
    whiteVeil_ = addVeil(*this, 1, kWhite);
    whiteVeil_->setName("revealFlash");
}

Armature& PopNewInfo::addBox(std::string_view skeleton)
{
    auto& box = place<Armature>(kBoxFoot, AniMgr::getInstance().getCommonFactory(), skeleton);
    box.setName(std::string(skeleton));
    // The animation's name is ignored, since "a1" is the only one played here. The box is put away
    // before the first card appears.
    box.completed.connect(*this, [this](const std::string&) {
        putBoxesAway();
        showNextCard();
    });
    return box;
}

void PopNewInfo::addCard()
{
    const Atlas& atlas = Assets::getPopup1();
    // Everything on the card hangs from this one node, so a single setVisible() shows or hides it
    // all.
    card_ = add();
    light_ = card_->place<GradeLight>(kCard);
    card_->place<Image>(kTitle, atlas.frame("revealRibbon0000"));
    title_ = card_->place<Clip>(kTitle, atlas.frames("revealTitle"));
    card_->place<Image>(kStats, atlas.frame("revealStatBg0000"));
    statLabels_ = card_->place<Clip>(kStats, atlas.frames("revealStatTxt"));

    const auto addNumber = [this](std::string name, double x) -> NumObj& {
        auto& number =
            card_->place<NumObj>({x, kStatNumberY, Anchor::Centre}, kStatDigits, NumObj::PBS, NumObj::CENTER);
        number.setName(std::move(name));
        return number;
    };
    power_ = addNumber("revealPower", kStats.x - kStatPitch);
    energy_ = addNumber("revealEnergy", kStats.x);
    speed_ = addNumber("revealSpeed", kStats.x + kStatPitch);

    picture_ = card_->place<ItemBoxB>(kCard, ItemBoxB::TYPE_NEW);

    TextStyle style = outlinedText(kNameSize);
    style.shadow = {.color = kBlack, .blur = 3, .offset = {0, 3}, .alpha = 0.6};
    style.wrap = false;
    kindName_ = card_->place<TextField>(kName, kNameBox.width, kNameBox.height, "", style);
    kindName_->setName("revealName");
}

void PopNewInfo::addButtons()
{
    const Atlas& atlas = Assets::getPopup1();
    const Point ok = spots::kRevealOk.centre();
    addClickButton(*card_, "revealOk", atlas.frame("revealOkBtn0000"), ok).onTriggered(*this, [this] {
        dismissCard();
    });
    addButton(*card_, "revealShare", atlas.frame("revealShareBtn0000"), {kStageWidth - ok.x, ok.y})
        .onTriggered(*this, [this] { share(); });
}

void PopNewInfo::init(std::string_view type, const AnimalList& results)
{
    results_.assign(results.begin(), results.end());
    open(type);
}

void PopNewInfo::init(std::string_view type, const ItemList& results)
{
    results_.assign(results.begin(), results.end());
    open(type);
}

// Both init() overloads end here, after replacing whatever was still queued.
void PopNewInfo::open(std::string_view type)
{
    const auto reveal = std::ranges::find(kReveals, type, &Reveal::type);
    // showNextCard() takes the front of the queue unchecked, so an empty list must stop here, as
    // must an unknown type. finish() still runs, so that a waiting message is not held up by a
    // reveal that shows nothing.
    if (reveal == kReveals.end() || results_.empty()) {
        finish();
        return;
    }

    ensureBuilt();
    game_.pushCustomPop(*this);
    card_->setVisible(false);
    whiteVeil_->setVisible(false);
    putBoxesAway();
    light_->setRunning(true);
    title_->setCurrentFrame(reveal->title);
    setVisible(true);

    if (reveal->title == kEvolved)
        showNextCard();
    else
        openBox(reveal->title == kNewAnimal ? *animalBox_ : *itemBox_, reveal->boxLook);
}

void PopNewInfo::hide()
{
    // finish() may call this for a reveal that never opened. The check keeps each pop matched with
    // a push, and keeps contents that were never built from being touched.
    if (!visible())
        return;
    game_.popCustomPop(*this);
    results_.clear();
    // checkQuests() looks at the animal first, so one left over from an earlier reveal would hide
    // the item of the next.
    lastAnimal_.reset();
    lastItem_.reset();
    putBoxesAway();
    light_->setRunning(false);
    setVisible(false);
}

// hide() has to come first, as it still uses the contents that are then released. The next open()
// builds them again.
void PopNewInfo::destroy()
{
    hide();
    releaseContents();
}

void PopNewInfo::openBox(Armature& box, std::string_view look)
{
    backdrop_->setAlpha(kBackdropDip);
    backdrop_->tween(kBackdropTime).alpha(kBackdropForBox);

    box.setVisible(true);
    // A box is on the shared clock only while it is open; putBoxesAway() takes it off again.
    AnimationClock::shared().add(box);
    box.play("a1");
    box.childArmature("box").stopAt(look);
    box.childArmature("box_cover").stopAt(look);
    playSound(Sounds::SOUND_DRAW1);
}

void PopNewInfo::putBoxesAway()
{
    for (const auto& box : {animalBox_, itemBox_}) {
        box->setVisible(false);
        AnimationClock::shared().remove(*box);
    }
}

// Needs a result in the queue. The result is copied before pop_front(), which destroys the queued
// element, and std::visit then picks the fillCard() for the type it holds.
void PopNewInfo::showNextCard()
{
    const auto result = results_.front();
    results_.pop_front();
    card_->setVisible(true);
    flash();
    std::visit([this](const auto& record) { fillCard(record); }, result);
}

void PopNewInfo::fillCard(const AnimalPtr& animal)
{
    lastAnimal_ = animal;
    statLabels_->setCurrentFrame(kOfAnimal);
    picture_->initAnimal(animal);
    showStats(animal->stats());
    kindName_->setText(AnimalMgr::getInstance().getAnimalResource(animal->code)->name());
    // The card is reused and an item hides the name, so it must be shown again here.
    kindName_->setVisible(true);
    light_->show(animal->gradeNum);
    if (DataMgr::getInstance().tutoFlag)
        game_.showTutorial("next");
}

void PopNewInfo::fillCard(const ItemPtr& item)
{
    lastItem_ = item;
    statLabels_->setCurrentFrame(kOfItem);
    picture_->initItem(item);
    showStats(item->stats());
    kindName_->setVisible(false);
    light_->show(item->gradeNum);
}

void PopNewInfo::showStats(const Stats& stats)
{
    power_->setNum(stats.power);
    energy_->setNum(stats.energy);
    speed_->setNum(stats.speed);
}

// While it lasts it takes every touch, so that no card is tapped away unseen.
void PopNewInfo::flash()
{
    // The tween of an earlier flash would otherwise go on changing the alpha and could hide the
    // veil too soon.
    whiteVeil_->cancelTweens();
    whiteVeil_->setVisible(true);
    whiteVeil_->setAlpha(1);
    // Circular ease-in keeps the veil about 0.71 opaque at 0.7 s, so most of the fading falls in
    // the last 0.3 s.
    whiteVeil_->tween(kFlashTime).alpha(0).ease(Ease::CircIn).onComplete([this] { whiteVeil_->setVisible(false); });

    // The spring outlasts the veil by 0.2 s, so OK can be tapped while it still runs. It is
    // stopped before the next card starts its own.
    picture_->cancelTweens();
    picture_->setScale(kSpringFrom);
    picture_->tween(kSpringTime).delay(kSpringDelay).scale(1).ease(Ease::BackOut);
}

// With three results the first card leaves two queued; two taps show those, and the third tap
// finds the queue empty and finishes.
void PopNewInfo::dismissCard()
{
    if (results_.empty()) {
        finish();
        return;
    }
    playSound(Sounds::SOUND_ITEM_DRAW2);
    showNextCard();
}

// The order matters: checkQuests() needs the last records, which hide() clears, and the next
// message is asked for only once this popup is gone.
void PopNewInfo::finish()
{
    if (!DataMgr::getInstance().tutoFlag)
        checkQuests();
    hide();
    PopMsg::getInstance().chkNextPopup();
}

void PopNewInfo::checkQuests() const
{
    QuestMgr& quests = QuestMgr::getInstance();
    if (lastAnimal_) {
        quests.announceIfCleared(QuestMgr::QUEST_CATE_NORMAL, QuestMgr::QUEST_ANIMAL_NUM);
        quests.announceIfCleared(QuestMgr::QUEST_CATE_NORMAL, QuestMgr::QUEST_ANIMAL_KIND);
        const auto codes = AnimalMgr::getAnimalCodeList();
        // A collection quest has the number of its animal's place in the code list: the fourth
        // code belongs to quest 3.
        const auto kind = std::ranges::find(codes, lastAnimal_->code) - codes.begin();
        quests.announceIfCleared(QuestMgr::QUEST_CATE_COL, static_cast<int>(kind));
    } else if (lastItem_) {
        quests.announceIfCleared(QuestMgr::QUEST_CATE_NORMAL, QuestMgr::QUEST_ITEM_NUM);
    }
}

void PopNewInfo::share() const
{
    if (DataMgr::getInstance().tutoFlag)
        return;
    playSound(Sounds::SOUND_CLICK);
    const SaveMgr& save = SaveMgr::getInstance();
    // The stage is captured with the card still open, so the card is in the shared picture.
    save.shareImage(QorUtil::StageCapture(), save.getNick() + kShareText.str());
}

} // namespace mirrowen
