/*
 * Lets the player pick a course and an animal, pay for a timed walk and collect the reward. The
 * scene, the description, the course buttons and the price all follow from DataMgr::chkParkTime(),
 * which gives kNoWalk, 0 for a finished walk, or the seconds left. Starting and collecting only
 * send a request through ConnectMgr; the popup changes its own state in startPark() and
 * actAfterReward(). Whatever alters the course, the selected box, the order or the walk must
 * refresh the price, since startPrice_ is what beginWalk() charges. The tutorial takes the same
 * path with fixed values and no request.
 */
#include "game/ui/PopPark.h"

#include "engine/text/TextField.h"
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/tables/OutingRules.h"
#include "game/main/Assets.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/ItemBoxA.h"
#include "game/objects/OrderObj.h"
#include "game/objects/Panel.h"
#include "game/objects/PriceTag.h"
#include "game/objects/TextStyles.h"
#include "game/ui/PopMsg.h"
#include "game/ui/park/CourseButton.h"
#include "game/ui/park/ParkScene.h"
#include "game/util/ScrollSprite.h"
#include "game/views/Views.h"

namespace mirrowen {

namespace {

using spots::inLowPopup;

constexpr double kMiddle = kStageCentre.x;
constexpr Rect kPanel{0, 62, 480, 664};
constexpr Rect kRibbon{95, 40, 290, 62};
constexpr double kTitleY = 66;
constexpr Point kBackCentre = inLowPopup(spots::kParkBack).centre();
constexpr Point kHelpCentre{kStageWidth - kBackCentre.x, kBackCentre.y};

constexpr double kCourseY = 114;
constexpr double kCoursePitch = 144;
constexpr Size kCourseName{136, 26};
constexpr double kCourseNameY = 224;

constexpr double BOX_WIDTH = 92;
constexpr Point kFirstBox = inLowPopup(spots::kParkFirstAnimal).centre();
// The window ends at -42 + 400 = 358. With boxes 92 apart, the centres of the first four lie at 0,
// 92, 184 and 276, while that of the fifth, at 368, is already outside.
constexpr Rect kRowWindow{-42, -50, 400, 100}; // about the first box's centre
constexpr Rect kRowWell{24, 468, 432, 98};
constexpr Placement kRowCaption{26, 449, Anchor::Left};
constexpr Placement kSortControl{344, 431};
constexpr Rect kDescription{24, 576, 432, 44};
constexpr Placement kPriceOnButton{180, 27};
constexpr double kPriceRoom = 108;

constexpr int kRefreshFrames = 30;
constexpr std::int64_t kTutorialWalkSeconds = 3;
constexpr RewardSummary kTutorialReward{.gold = 400, .exp = 10};

// Indexed by course, so it needs an entry for each of the kCourseCount courses.
constexpr TrText kCourseNames[] = {
    {"길거리 산책", "STREET WALK", "街頭散歩"},
    {"공원 산책", "PARK WALK", "公園の散策"},
    {"바닷가 산책", "BEACH WALK", "海辺の散歩"},
};

constexpr TrText kFreeText{
    "산책로를 산책시킬 동물을 선택해주세요.\n동물의 레벨이 높을수록 더 좋은 보상을 받아요~",
    "Please select the animal you want to walk the trail.\nThe higher the level of the animal, the better the reward ~",
    "散歩路を散歩させる動物を選択してください。 動物のレベルが高ければ高いほど、より良い補償を受けます~"};
constexpr TrText kWalkingText{"동물이 산책중입니다. 산책이 끝나고 보상을 받아보세요~",
                              "The animal is taking a walk. After taking a walk, take a reward.",
                              "動物が散歩中です。 散歩が終わって補償を受けてみてくださいね"};
constexpr TrText kFinishedText{"동물을 터치해서 보상을 받으세요~", "Touch the animal to get reward ~",
                               "動物をタッチして補償を受けてください~"};

} // namespace

// The popup is registered before its contents exist, so a call may come in before the first
// init(). hide() checks built() for that reason.
PopPark::PopPark(Game& game) : Popup(game)
{
    views().popPark = *this;
}

void PopPark::buildContents()
{
    addVeil(*this, 0);
    addFrame();
    addCourses();

    const Rect scene = inLowPopup(spots::kParkScene);
    scene_ = place<ParkScene>({scene.x, scene.y});
    scene_->walkerTouched.connect(*this, [this] { collectReward(); });

    description_ =
        place<TextField>({kDescription.x, kDescription.y}, kDescription.width, kDescription.height, "", bodyText(16));
    addStartButton();
    addAnimalRow();

    // Connected once, when the contents are built. The handler stays connected while the popup is
    // hidden, hence the test.
    onFrame(*this, [this] {
        if (visible())
            updateTimer();
    });
}

void PopPark::addFrame()
{
    auto& background = place<Panel>({kPanel.x, kPanel.y}, Panel::Look::Popup, kPanel.width, kPanel.height);
    // A tap on the bare panel clears the selection. The well and the caption are made untouchable
    // so that they do not take such a tap themselves.
    background.onTouch(*this, [this](const TouchEvent& event) {
        if (event.began())
            selectBox({});
    });
    place<Panel>({kRibbon.x, kRibbon.y}, Panel::Look::Ribbon, kRibbon.width, kRibbon.height);
    place<Panel>({kRowWell.x, kRowWell.y}, Panel::Look::Well, kRowWell.width, kRowWell.height).setTouchable(false);

    const Atlas& atlas = Assets::getPopup1();
    place<Image>({kMiddle, kTitleY, Anchor::Centre}, atlas.frame("parkTitle0000"));
    place<Image>(kRowCaption, atlas.frame("parkListTxt0000")).setTouchable(false);
    addClickButton(*this, "closeButton", atlas.frame("backBtn0000"), kBackCentre).onTriggered(*this, [this] {
        hide();
    });
    addClickButton(*this, "helpButton", atlas.frame("qBtn0000"), kHelpCentre).onTriggered(*this, [this] {
        game_.showCustomPopup(Const::POPUP_HELP, std::string("park"));
    });
}

void PopPark::addCourses()
{
    for (int course = 0; course < kCourseCount; ++course) {
        // Course 1 sits in the middle, with courses 0 and 2 placed 144 to its left and right.
        const double x = kMiddle + (course - 1) * kCoursePitch;
        courses_[course] = place<CourseButton>({x, kCourseY, Anchor::Top}, course);
        courses_[course]->setName(fmt::format("course{}", course));
        courses_[course]->onTriggered(*this, [this, course] {
            playSound(Sounds::SOUND_CLICK);
            selectPark(course);
        });
        place<TextField>({x, kCourseNameY, Anchor::Top}, kCourseName.width, kCourseName.height,
                         kCourseNames[course].str(), boldText(17));
    }
}

void PopPark::addAnimalRow()
{
    // One box is made for each possible slot and then reused; showAnimalList() only changes what
    // the boxes hold and where they stand.
    row_ = place<ScrollSprite>({kFirstBox.x, kFirstBox.y}, ScrollSprite::Layout{.window = kRowWindow});
    for (std::size_t i = 0; i < vAnimal_.size(); ++i) {
        auto& box = row_->addItem<ItemBoxA>(ItemBoxA::POS_LIST);
        box.setName(fmt::format("parkBox{}", i));
        box.onTouch(*this, [this, &box](const TouchEvent& event) {
            // The choice is made when the touch begins, not when it is released.
            if (!event.began())
                return;
            playSound(Sounds::SOUND_WEAK_CLICK);
            selectBox(box);
        });
        vAnimal_[i] = box;
    }
    orderObj_ = place<OrderObj>(kSortControl);
    orderObj_->orderChosen.connect(*this, [this](std::string_view order) { setOrder(order); });
}

void PopPark::addStartButton()
{
    auto& start = addButton(*this, "startButton", Assets::getPopup1().frame("parkStartBtn0000"),
                            inLowPopup(spots::kParkStart).centre());
    start.onTriggered(*this, [this] { askToStart(); });
    priceTag_ = start.place<PriceTag>(kPriceOnButton, kPriceRoom, NumObj::PWM);
    priceTag_->setName("walkPrice");
}

// The order of the list is kept from the last opening, but the course goes back to 0 and the
// selection is cleared. The list must be fetched before setOrder(), which sorts it and fills the
// boxes.
void PopPark::init()
{
    ensureBuilt();
    game_.pushCustomPop(*this);
    vAnimalData_ = AnimalMgr::getInstance().getContestAnimalList();
    setOrder(order_);
    orderObj_->init(order_);
    selectPark(0);
    selectBox({});
    // Forced, as the course buttons could otherwise show old states for up to 30 frames.
    updateTimer(true);
    row_->init();
    setVisible(true);
}

void PopPark::hide(bool reopen)
{
    setVisible(false);
    game_.popCustomPop(*this, reopen);
    if (!built())
        return;
    row_->destroy();
    orderObj_->hide();
    scene_->removeWalker();
}

void PopPark::setOrder(std::string_view order)
{
    // init() passes order_ itself, so the view may point into the string being assigned. The
    // temporary copy is complete before order_ changes.
    order_ = std::string(order);
    AnimalMgr::setOrder(vAnimalData_, order_);
    showAnimalList();
    updateStartPrice(); // the selected box may hold another animal now
}

// Box i shows animal i of the sorted list, and animals beyond the last box are not shown. With
// three animals the boxes stand at 0, 92 and 184, while the spare ones are emptied, hidden and put
// at 0 so that they do not lengthen the row.
void PopPark::showAnimalList()
{
    for (std::size_t i = 0; i < vAnimal_.size(); ++i) {
        const bool used = i < vAnimalData_.size();
        vAnimal_[i]->initAnimal(used ? vAnimalData_[i] : nullptr);
        vAnimal_[i]->setVisible(used);
        vAnimal_[i]->setX(used ? static_cast<double>(i) * BOX_WIDTH : 0);
    }
    row_->update(ScrollSprite::Scroll::Keep);
}

void PopPark::selectPark(int course)
{
    selectedPark_ = course;
    for (int i = 0; i < kCourseCount; ++i)
        courses_[i]->setChosen(i == course);
    // The price depends on the course too: it is 0 on one that is taken.
    updateStartPrice();
    updateParkBg();
}

// An empty Ref clears the selection. The old box is unmarked before the new one is marked, so
// choosing the same box twice leaves it marked.
void PopPark::selectBox(Ref<ItemBoxA> box)
{
    if (selectedBox_)
        selectedBox_->selectBox(false);
    selectedBox_ = std::move(box);
    if (selectedBox_)
        selectedBox_->selectBox(true);
    updateStartPrice();
}

AnimalPtr PopPark::chosenWalker() const
{
    // A finished walk gives 0, not kNoWalk, so the course stays taken until its reward has been
    // collected.
    const bool courseFree = DataMgr::getInstance().chkParkTime(selectedPark_) == DataMgr::kNoWalk;
    return selectedBox_ && courseFree ? selectedBox_->getAnimalData() : nullptr;
}

void PopPark::updateStartPrice()
{
    const AnimalPtr walker = chosenWalker();
    startPrice_ = walker ? OutingRules::walkPrice(walker->lv()) : 0;
    priceTag_->setPrice(Const::PRICE_GOLD, startPrice_);
}

// Only beginWalk() asks for the entrance; the other callers redraw a state that already holds.
void PopPark::updateParkBg(bool entrance)
{
    const auto& player = DataMgr::getInstance();
    const auto secondsLeft = player.chkParkTime(selectedPark_);
    if (secondsLeft == DataMgr::kNoWalk) {
        scene_->showFree(selectedPark_);
        description_->setText(kFreeText.str());
    } else if (secondsLeft == 0) {
        scene_->showFinished(selectedPark_, player.getParkData(selectedPark_));
        description_->setText(kFinishedText.str());
    } else {
        scene_->showWalking(selectedPark_, player.getParkData(selectedPark_), entrance);
        description_->setText(kWalkingText.str());
    }
}

void PopPark::updateTimer(bool force)
{
    scene_->scroll();
    // The counter comes first in the condition so that forced calls count as well. Counts 30, 60
    // and so on pass, as does any forced call; the other frames only scroll the scene.
    if (++cnt_ % kRefreshFrames != 0 && !force)
        return;

    const auto& player = DataMgr::getInstance();
    for (int course = 0; course < kCourseCount; ++course)
        courses_[course]->showState(player.chkParkTime(course));
    // The scene still scrolls from the walk although the time is up, so it is switched to the
    // finished look here. A scene that does not scroll is left as it is.
    if (scene_->scrolling() && player.chkParkTime(selectedPark_) == 0) {
        updateParkBg();
        if (player.tutoFlag)
            game_.showTutorial("tuto_park_4");
    }
    for (const auto& box : vAnimal_)
        box->update();
}

// Only asks for the walk; the gold is taken in beginWalk(). Once a walker is found, selectedBox_
// cannot be null in the later branches.
void PopPark::askToStart()
{
    const AnimalPtr walker = chosenWalker();
    if (!walker) {
        SoundMgr::getInstance().playCSound(SoundMgr::C_WARN);
    } else if (selectedBox_->leftT() > 0) {
        PopMsg::getInstance().init("park_limit_time");
    } else if (startPrice_ <= DataMgr::getInstance().userGold()) {
        ConnectMgr::getInstance().startPark(selectedPark_, *walker, startPrice_);
    } else {
        PopMsg::getInstance().init("not_enough_gold_charge");
        SoundMgr::getInstance().playCSound(SoundMgr::C_WARN);
    }
}

void PopPark::startPark()
{
    // The size of PARK_WARK_TIME also sets kCourseCount, so a new entry there needs a course name
    // as well.
    beginWalk(InGameConst::PARK_WARK_TIME[selectedPark_], true);
}

// The walker and the price must be taken before player.startPark() occupies the course, because
// from then on chosenWalker() returns null.
void PopPark::beginWalk(std::int64_t seconds, bool saveGold)
{
    const AnimalPtr walker = chosenWalker();
    if (!walker)
        return;
    auto& player = DataMgr::getInstance();
    player.incUserGold(-startPrice_, true, saveGold);
    playSound(Sounds::SOUND_BUY);
    // Holds the end of the walk in server time: a walk of 3 seconds begun at 1000 gives 1003. It
    // is set before the list is redrawn so that the box shows the new state.
    walker->condt = BoardMgr::getInstance().getSvrTime() + seconds;
    showAnimalList();
    // The walker is stored as code, level and item code with a bar between them. updateParkBg()
    // hands this text back to the scene, so both sides must agree on its form.
    player.startPark(selectedPark_, fmt::format("{}|{}|{}", walker->code, walker->lv(), walker->itemcode()), seconds);
    updateParkBg(true);
    updateTimer(true);
    // The course is now taken, so the price falls to 0.
    updateStartPrice();
}

// A touch on an animal that is still walking does nothing. The state changes later, in
// actAfterReward().
void PopPark::collectReward() const
{
    if (DataMgr::getInstance().chkParkTime(selectedPark_) == 0)
        ConnectMgr::getInstance().getParkReward(selectedPark_);
}

void PopPark::actAfterReward()
{
    // A closed popup needs no redrawing, as init() reads the state afresh.
    if (!visible())
        return;
    updateParkBg();
    updateTimer(true);
    updateStartPrice();
}

void PopPark::actRemoveLimitContest(int animalIdx)
{
    playSound(Sounds::SOUND_BUY);
    // The index belongs to the animal and is not its place in the list, which changes with the
    // order. Before the first init() the list is empty, so the method returns without reaching
    // boxes that are not built yet.
    const auto listed = std::ranges::find(vAnimalData_, animalIdx, &AnimalData::idx);
    if (listed == vAnimalData_.end())
        return;
    (*listed)->condt = 0;
    showAnimalList();
}

void PopPark::actTuto1()
{
    if (!visible())
        return;
    playSound(Sounds::SOUND_WEAK_CLICK);
    selectBox(vAnimal_.front());
}

// Runs the usual start with a walk of 3 seconds, and passes false for saving the gold.
void PopPark::actTuto2()
{
    beginWalk(kTutorialWalkSeconds, false);
}

void PopPark::actTuto3()
{
    auto& player = DataMgr::getInstance();
    player.incUserGold(kTutorialReward.gold, true);
    player.incTownExp(kTutorialReward.exp);
    // The course must be freed before actAfterReward(), which would otherwise draw it as finished
    // again. It is course 0, the one that init() selects.
    player.resetPark(0);
    // The message gets the same summary that was just credited, so the two amounts cannot differ.
    PopMsg::getInstance().init("ret_park_msg", kTutorialReward);
    actAfterReward();
    game_.showTutorial("tuto_park_5");
}

} // namespace mirrowen
