/*
 * Builds a row's parts once and then refills them for whichever quest init() is given. init()
 * clears the row through hide(), sets the picture and the reward at once, and leaves the texts to
 * a frame handler that draws them when the row can be seen. shownText_ links the two: while it is
 * empty, the texts are still to be drawn. A tap on the button goes to claim(), which asks QuestMgr
 * again before it sends anything.
 */
#include "game/ui/PopQuestObj.h"

#include "engine/Engine.h"
#include "engine/text/TextField.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/tables/AnimalKind.h"
#include "game/main/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/AnimalImg.h"
#include "game/objects/Controls.h"
#include "game/objects/NumObj.h"
#include "game/objects/TextStyles.h"

namespace mirrowen {

namespace {

constexpr Point kPictureCentre{33, 39};
constexpr Placement kAnimalFeet{33, 61};
constexpr double kAnimalScale = 0.41;
constexpr Point kButtonCentre{381, 39};

// On the button's face.
constexpr Placement kRewardMarkPlace{42, 20};
constexpr Placement kAmountPlace{42, 45, Anchor::Centre};
constexpr int kAmountDigits = 5;

// The texts' picture, and the boxes within it.
constexpr Rect kTextArea{62, 5, 350, 70};
constexpr Rect kTitleBox{0, 2, 180, 26};
constexpr Rect kTitleBoxAlone{0, 2, 250, 26}; // with no progress beside it
constexpr Rect kProgressBox{180, 6, 94, 20};
constexpr Rect kDescriptionBox{0, 28, 250, 40};
constexpr Color kDescriptionColor = 0x8a6248;
constexpr double kLeastTextDensity = 1.5; // as sharp as the art around them

constexpr TextStyle kProgressStyle{.size = 14, .color = kWhite, .bold = true, .outline = {{kInk, 1.5}}, .wrap = false};

void addText(Node& sheet, const Rect& box, std::string_view text, const TextStyle& style)
{
    sheet.place<TextField>({box.x, box.y}, box.width, box.height, text, style);
}

} // namespace

// index is more than a label: it picks the town picture or the animal kind and, with the category,
// tells QuestMgr which quest is meant.
PopQuestObj::PopQuestObj(int index) : index_(index)
{
    const Atlas& atlas = Assets::getPopup1();
    setName(fmt::format("questRow{}", index));
    add<Image>(atlas.frame("questRowBg0000"));
    townPicture_ = place<Mark>({kPictureCentre.x, kPictureCentre.y}, atlas, "questIcon");
    // The plate hangs on the row, not on the texts' picture, so the box's centre is shifted by the
    // area's corner: {62, 5} + {227, 16} = {289, 21}.
    const Point plate = Point{kTextArea.x, kTextArea.y} + kProgressBox.centre();
    progressPlate_ = place<Image>({plate.x, plate.y, Anchor::Centre}, atlas.frame("questStatBg0000"));
    finishedMark_ = place<Image>({kButtonCentre.x, kButtonCentre.y, Anchor::Centre}, atlas.frame("questClearBtn0000"));
    buildClaimButton();

    animalPicture_ = place<AnimalImg>(kAnimalFeet, AnimalImg::SIZE_B);
    animalPicture_->setScale(kAnimalScale);
    texts_ = place<Image>({kTextArea.x, kTextArea.y});
    // This picture reaches to x 412, over a button centred at 381, and must let taps through to
    // it.
    texts_->setTouchable(false);
    onFrame(*this, [this] { drawTextsIfSeen(); });
}

void PopQuestObj::buildClaimButton()
{
    const Atlas& atlas = Assets::getPopup1();
    claimButton_ = addButton(*this, fmt::format("questClaim{}", index_), atlas.frame("questOkBtn0000"), kButtonCentre);
    claimButton_->onTriggered(*this, [this] { claim(); });
    rewardMark_ = claimButton_->place<Mark>(kRewardMarkPlace, atlas, "buyMark");
    rewardAmount_ = claimButton_->place<NumObj>(kAmountPlace, kAmountDigits, NumObj::PWS, NumObj::CENTER);
}

// quest must not be null, as the steps after hide() read it. The same row can later be given
// another quest, of either category.
bool PopQuestObj::init(const QuestPtr& quest)
{
    hide();
    quest_ = quest;
    setVisible(true);
    showPicture();
    showReward();
    progressPlate_->setVisible(isTownQuest());
    return claimable();
}

void PopQuestObj::hide()
{
    quest_.reset();
    setVisible(false);
    texts_->setFrame({});
    // Emptying this is what makes drawTextsIfSeen() draw again for the next quest.
    shownText_.clear();
}

void PopQuestObj::showPicture()
{
    townPicture_->showIf(isTownQuest(), index_);
    if (isTownQuest())
        animalPicture_->init(nullptr);
    else
        animalPicture_->initColl(animalKinds()[index_].code, 0);
}

void PopQuestObj::showReward()
{
    const QuestStep* step = quest_->currentStep();
    claimButton_->setVisible(step != nullptr);
    // With no step left the mark takes the button's place, as both stand on kButtonCentre.
    finishedMark_->setVisible(step == nullptr);
    if (!step)
        return;
    rewardMark_->show(step->rewardKind);
    rewardAmount_->setNum(step->reward);
    setGreyed(*claimButton_, !claimable());
}

void PopQuestObj::drawTextsIfSeen()
{
    if (!quest_ || alpha() == 0 || !shownText_.empty())
        return;

    TextStyle titleStyle = boldText(20, kInk, Anchor::BottomLeft);
    titleStyle.wrap = false;

    Node sheet;
    addText(sheet, isTownQuest() ? kTitleBox : kTitleBoxAlone, quest_->questName(), titleStyle);
    addText(sheet, kDescriptionBox, quest_->questDesc(), boldText(16, kDescriptionColor, Anchor::Left));
    if (isTownQuest())
        addText(sheet, kProgressBox, progress(), kProgressStyle);

    // A screen twice the stage's width is drawn at density 2; one of the stage's own width still
    // gets 1.5.
    const double density = std::max(kLeastTextDensity, engine().screenSize().width / kStageWidth);
    texts_->setFrame(Frame::of(engine().capture(sheet, {0, 0, kTextArea.width, kTextArea.height}, density), density));
    texts_->refit();

    // Each text adds a line break, so shownText_ is filled even if the texts are empty, and the
    // drawing is not repeated at the next frame.
    for (const auto& field : sheet.children())
        shownText_.append(field->shownText()).push_back('\n');
}

std::string PopQuestObj::progress() const
{
    // A finished quest with a goal of 30 reads 30/30.
    if (quest_->isFinished())
        return fmt::format("{0}/{0}", quest_->goal());
    return QuestMgr::getInstance().getClearStat(quest_->questCate, index_);
}

bool PopQuestObj::isTownQuest() const
{
    return quest_->questCate == QuestMgr::QUEST_CATE_NORMAL;
}

bool PopQuestObj::claimable() const
{
    return QuestMgr::getInstance().chkQuestClear(quest_->questCate, index_);
}

// Sends the quest's level and leaves the row as it is; the row shows a change only after the next
// init().
void PopQuestObj::claim() const
{
    if (!quest_) // the popup has closed under the finger
        return;
    if (claimable())
        ConnectMgr::getInstance().saveQuestData(quest_->questCate, index_, quest_->nowLv());
    else
        SoundMgr::getInstance().playCSound(SoundMgr::C_WARN);
}

} // namespace mirrowen
