/*
 * Lets the player pick what an animal evolves with, asks the server for the evolution and plays
 * the effect. init() takes the target and fills the row, a tap leads through updateSelectBox() to
 * showChoice(), and the button in view calls evolve(). That only sends the request; afterAni()
 * starts the effect, the armature's "act1" label hides the boxes, and its completion calls
 * endEffect(), which opens the reveal. target_ lives as long as the popup is open, while evolving_
 * holds the animal until the effect has ended.
 */
#include "game/ui/PopEvol.h"

#include "engine/display/Image.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/AnimationClock.h"
#include "engine/skeleton/Armature.h"
#include "engine/text/TextField.h"
#include "game/custom/InGameConst.h"
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/AnimalData.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/main/Tr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/ItemBoxB.h"
#include "game/objects/ItemBoxS.h"
#include "game/objects/Panel.h"
#include "game/objects/PopupFrame.h"
#include "game/objects/PriceTag.h"
#include "game/objects/StatusObj.h"
#include "game/objects/TextStyles.h"
#include "game/objects/ani/AnimalAni.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopNewInfo.h"
#include "game/util/ScrollSprite.h"
#include "game/util/Tap.h"
#include "game/views/Views.h"

#include <utility>

namespace mirrowen {
namespace {

constexpr TrText kAskForMaterial{
    "진화 재료 동물을 선택해주세요.\n같은 등급과 같은 레벨을 가진 동물만 선택 가능합니다.",
    "Please select an evolutionary material animal.\n"
    "Only animals with the same class and the same level can be selected.",
    "進化材料動物を選択してください。\n同じ等級と同じレベルを持った動物だけを選択可能です。"};
constexpr TrText kWithRubies{"재료 동물 없이 진화가 가능합니다.", "Evolution can be made without material animals.",
                             "材料動物なく進化が可能です。"};
constexpr TrText kWithMaterial{"진화 재료 동물을 소모하여 진화합니다.", "Use material animals to evolve.",
                               "材料動物を消耗して進化します。"};

constexpr double kVeilOpacity = 0.7;
constexpr Rect kPanel{20, 78, 440, 590};
constexpr Point kHelpCentre{42, 96};
constexpr Placement kTargetBox{130, 212};
constexpr Placement kChoiceBox{350, 212};
constexpr Placement kPlus{240, 212, Anchor::Centre};
constexpr Placement kStatus{50, 296};
constexpr Placement kInstruction{240, 372, Anchor::Centre};
constexpr Size kInstructionBox{380, 60};
constexpr double kInstructionSize = 15;

constexpr int kBoxCount = InGameConst::SLOT_NUM_MAX - 1;
constexpr Point kSecondBox = spots::inLowPopup(spots::kEvolChoice1).centre();
// Derived from the second box, which is tied to the tutorial's spot; the first lies one box width
// to its left.
constexpr Placement kFirstBox{kSecondBox.x - ListBox::kSize, kSecondBox.y};
constexpr Rect kWindow{-47, -50, 374, 100};
constexpr Rect kWell{46, 406, 388, 110};
constexpr Point kButtonCentre = spots::inLowPopup(spots::kEvolButton).centre();
constexpr Placement kPriceOnButton{87, 59};
constexpr double kPriceRoom = 132;

constexpr double kDarkenTime = 0.5;
constexpr double kWhitenTime = 1.6; // just short of the effect's "act1"

constexpr int kTutorialTargetIdx = 2;
constexpr int kTutorialMaterialIdx = 0;

} // namespace

PopEvol::PopEvol(Game& game) : Popup(game)
{
    views().popEvol = *this;
}

void PopEvol::buildContents()
{
    addFrame();
    addChoices();
    forGold_ = addEvolveButton("evolveForGold", "evolGoldBtn0000");
    forRubies_ = addEvolveButton("evolveForRubies", "evolRubyBtn0000");
    // Goes last so that its veil lies over the frame, the row and the buttons.
    addEffect();
}

void PopEvol::addFrame()
{
    const Atlas& atlas = Assets::getPopup1();
    addVeil(*this, kVeilOpacity);
    add<PopupFrame>(kPanel, atlas.frame("evolTxt0000")).closeButton().onTriggered(*this, [this] {
        playSound(Sounds::SOUND_CLICK);
        hide();
    });
    addClickButton(*this, "helpButton", atlas.frame("qBtn0000"), kHelpCentre).onTriggered(*this, [this] {
        game_.showCustomPopup(Const::POPUP_HELP, std::string("evol"));
    });
    place<Image>(kPlus, atlas.frame("evolPlus0000"));
    status_ = place<StatusObj>(kStatus);
    instruction_ =
        place<TextField>(kInstruction, kInstructionBox.width, kInstructionBox.height, "", boldText(kInstructionSize));
    instruction_->setName("evolInstruction");
}

void PopEvol::addChoices()
{
    place<Panel>({kWell.x, kWell.y}, Panel::Look::Well, kWell.width, kWell.height);
    row_ = place<ScrollSprite>(kFirstBox, ScrollSprite::Layout{.window = kWindow});
    // The boxes are made once and refilled by listChoices(). Box and choice share an index, so the
    // one captured by the tap serves for both boxes_ and choices_.
    for (int index = 0; index < kBoxCount; ++index) {
        auto& box = row_->addItem<ItemBoxS>();
        box.setName(fmt::format("evolChoice{}", index));
        onTap(
            box, *this, [this, index] { updateSelectBox(index); }, TapWatch::Travel::Horizontal);
        boxes_.emplace_back(box);
    }
}

// Both buttons stand at the same place and showChoice() shows one at a time. They share evolve(),
// which takes the currency from the selected choice and not from the button.
PopEvol::EvolveButton PopEvol::addEvolveButton(std::string name, std::string_view frame)
{
    Button& button = addButton(*this, std::move(name), Assets::getPopup1().frame(frame), kButtonCentre);
    button.onTriggered(*this, [this] { evolve(); });
    return {button, button.place<PriceTag>(kPriceOnButton, kPriceRoom)};
}

// The veil, and all that stays bright above it.
void PopEvol::addEffect()
{
    veil_ = addVeil(*this, 0);
    targetBox_ = place<ItemBoxB>(kTargetBox, ItemBoxB::TYPE_EVOL);
    choiceBox_ = place<ItemBoxB>(kChoiceBox, ItemBoxB::TYPE_EVOL);

    for (const Placement& box : {kTargetBox, kChoiceBox}) {
        // An emitter may not be given, and just the real ones are stored, so the loops over
        // sparkles_ need no null check.
        if (const auto emitter = Assets::addEmitter(*this, Particles::Evol1, "evol2PS0000")) {
            emitter->setPosition(box.x, box.y);
            sparkles_.push_back(emitter);
        }
    }

    effect_ = place<Armature>(kTargetBox, AniMgr::getInstance().getCommonFactory(), "A_evol");
    effect_->setName("A_evol");
    effect_->labelReached.connect(*this, [this](const std::string& label, const std::string&) {
        if (label == "act1")
            dissolveBoxes();
    });
    effect_->completed.connect(*this, [this](const std::string&) { endEffect(); });
}

void PopEvol::init(const Ref<AnimalAniView>& sprite)
{
    ensureBuilt();
    // An effect left running by a closed popup is finished first, reveal included. endEffect()
    // also calls hide(), so it has to run before this popup is pushed and gets its new target.
    if (evolving_)
        endEffect();

    game_.pushCustomPop(*this);
    resetEffect();
    target_ = sprite->getAnimalData();
    targetBox_->initAnimal(target_);
    listChoices();
    updateSelectBox(kNoChoice);
    popIn(*this);
    setVisible(true);
}

void PopEvol::hide()
{
    if (!visible())
        return;
    setVisible(false);
    game_.popCustomPop(*this);
    row_->destroy();
    // Frozen rather than cleared; resetEffect() clears and unfreezes them at the next opening.
    for (const auto& emitter : sparkles_)
        emitter->setFrozen(true);
    // evolving_ is deliberately not reset with the target, as a running effect still needs its
    // animal for the reveal.
    target_.reset();
    choices_.clear();
    selected_ = kNoChoice;
}

void PopEvol::destroy()
{
    // hide() works on the row and the emitters, so it must run before the contents are released.
    hide();
    releaseContents();
    evolving_.reset();
    // addChoices() and addEffect() append to these vectors, so entries left here would come before
    // the new ones after a rebuild.
    boxes_.clear();
    sparkles_.clear();
}

void PopEvol::listChoices()
{
    choices_ = AnimalMgr::getInstance().chkEvolMatAnimal(*target_);
    // The star goes in front, so index 0 is the ruby choice. With two materials the list holds
    // three entries: boxes 0 to 2 are shown, and the rest are emptied and hidden.
    choices_.insert(choices_.begin(), AnimalData::makeEvolutionStar());
    selected_ = kNoChoice;

    for (int index = 0; index < kBoxCount; ++index) {
        ItemBoxS& box = *boxes_[index];
        const bool used = index < std::ssize(choices_);
        box.initAnimal(used ? choices_[index] : nullptr);
        box.selectItem(false);
        box.setVisible(used);
        // Unused boxes go back to 0, so that none is left standing beyond the last used one.
        box.setX(used ? index * ListBox::kSize : 0);
    }
    row_->update();
    row_->init();
}

void PopEvol::updateSelectBox(int index)
{
    // A second tap on the selected box does nothing. kNoChoice is let through even when nothing is
    // selected, because init() relies on it to draw the empty state.
    if (!target_ || (index == selected_ && index != kNoChoice))
        return;
    // The old box is unmarked while selected_ still points to it.
    if (selected_ != kNoChoice)
        boxes_[selected_]->selectItem(false);
    selected_ = index;
    if (selected_ != kNoChoice) {
        boxes_.at(selected_)->selectItem(true);
        playSound(Sounds::SOUND_WEAK_CLICK);
    }
    showChoice();
}

void PopEvol::showChoice()
{
    const AnimalPtr choice = selected_ == kNoChoice ? nullptr : choices_.at(selected_);
    const bool forRubies = choice && choice->isEvolutionStar();
    const int grade = target_->gradeNum;
    const int lv = target_->lv();

    choiceBox_->initAnimal(choice);
    status_->init(target_->stats());
    // The stats after the level-up are added only once something is chosen.
    if (choice)
        status_->initSub(AnimalMgr::getAnimalLvupStatus(target_->code, lv, grade));
    instruction_->setText((!choice ? kAskForMaterial : forRubies ? kWithRubies : kWithMaterial).str());

    forRubies_.button->setVisible(forRubies);
    forRubies_.price->setPrice(Const::PRICE_RUBY, AnimalMgr::getLvEvolRubyPrice(grade, lv));
    // With no choice the gold button is the one shown, greyed and priced at 0.
    forGold_.button->setVisible(!forRubies);
    forGold_.price->setPrice(Const::PRICE_GOLD, choice ? AnimalMgr::getLvEvolPrice(grade, lv) : 0);
    setGreyed(*forGold_.button, !choice);
}

void PopEvol::evolve()
{
    // The greyed gold button leads here too, and kNoChoice is no valid index into choices_.
    if (selected_ == kNoChoice)
        return;
    const AnimalData& choice = *choices_.at(selected_);
    const bool forRubies = choice.isEvolutionStar();
    // The same price functions as in showChoice(); change both together, or the button will show
    // one price and the request carry another.
    const std::int64_t price = forRubies ? AnimalMgr::getLvEvolRubyPrice(target_->gradeNum, target_->lv())
                                         : AnimalMgr::getLvEvolPrice(target_->gradeNum, target_->lv());
    const DataMgr& wallet = DataMgr::getInstance();
    // Having exactly the price is enough: 500 in the wallet pays for 500 but not for 501.
    if (price > (forRubies ? wallet.userRuby() : wallet.userGold())) {
        PopMsg::getInstance().init(forRubies ? "not_enough_ruby" : "not_enough_gold_charge");
        return;
    }
    playSound(Sounds::SOUND_BUY);
    // Neither the wallet nor the animals are changed here, and the popup stays open. The effect
    // waits for afterAni().
    ConnectMgr::getInstance().evolAnimal(*target_, choice, forRubies ? Const::PRICE_RUBY : Const::PRICE_GOLD, price);
}

void PopEvol::actTuto1()
{
    playSound(Sounds::SOUND_BUY);
    // Takes the amount from the button, so a choice must have been made before; without one it
    // would be 0.
    DataMgr::getInstance().incUserGold(-forGold_.price->amount(), true);
    AnimalMgr::getInstance().actEvolAnimal(kTutorialTargetIdx, kTutorialMaterialIdx);
    afterAni();
}

void PopEvol::resetEffect()
{
    veil_->setVisible(false);
    effect_->setVisible(false);
    for (const auto& box : {targetBox_, choiceBox_}) {
        // A tween still running would go on changing the brightness after the reset.
        box->cancelTweens();
        box->setBrightness(0);
        box->setVisible(true);
    }
    for (const auto& emitter : sparkles_) {
        emitter->stop();
        emitter->clear();
        emitter->setFrozen(false);
    }
}

void PopEvol::afterAni()
{
    // The popup may have been closed in the meantime, which cleared the target, and then there is
    // no effect to play.
    if (!target_)
        return;
    // From here the effect has its own hold on the animal, independent of hide().
    evolving_ = target_;

    for (const auto& box : {targetBox_, choiceBox_}) {
        box->chkMarkVisible(false);
        box->tween(kWhitenTime).brightness(1).ease(Ease::CircIn);
    }
    veil_->setVisible(true);
    veil_->setAlpha(0);
    veil_->tween(kDarkenTime).alpha(kVeilOpacity);

    // The shared clock is what advances the armature; endEffect() takes it off again.
    AnimationClock::shared().add(*effect_);
    effect_->setVisible(true);
    effect_->play("a1");
    for (const auto& emitter : sparkles_)
        emitter->start();
    playSound(Sounds::SOUND_EVOL_1);
}

void PopEvol::dissolveBoxes()
{
    playSound(Sounds::SOUND_EVOL_2);
    targetBox_->setVisible(false);
    choiceBox_->setVisible(false);
    for (const auto& emitter : sparkles_)
        emitter->stop();
}

void PopEvol::endEffect()
{
    // Cleared before anything else is called, so a call to init() from here on no longer sees a
    // running effect. The local pointer keeps the animal for the steps below.
    const AnimalPtr evolved = std::exchange(evolving_, nullptr);
    AnimationClock::shared().remove(*effect_);
    game_.showCustomPopup(PopNewInfo::EVOL_ANIMAL, AnimalList{evolved});
    // The animal may have no sprite to update, hence the null check.
    if (auto* sprite = AnimalAni::of(AnimalMgr::getInstance().getAnimalAniAsData(*evolved)))
        sprite->afterEvol();
    playSound(Sounds::SOUND_EVOL_3);
    // Returns at once if the popup was already closed during the effect.
    hide();
}

} // namespace mirrowen
