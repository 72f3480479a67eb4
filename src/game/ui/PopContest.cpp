/*
 * Lets the player put together a contest line-up, pay for it and enter the contest. Animals move
 * between two lists, vAnimalData_ for those still available and vSelectedAnimalData_ for the
 * line-up, and the boxes and price are redrawn after each move. Starting only sends a request;
 * readyContest takes the gold, sets the rest times and changes the screen. The controls must exist
 * before the lists are shown, so init builds them first.
 */
#include "game/ui/PopContest.h"

#include "game/gameManager/AnimalData.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/ItemBoxA.h"
#include "game/objects/NumObj.h"
#include "game/objects/OrderObj.h"
#include "game/objects/PriceTag.h"
#include "game/screens/InContest.h"
#include "game/ui/PopMsg.h"
#include "game/util/ScrollSprite.h"
#include "game/views/Views.h"

namespace mirrowen {

namespace {

constexpr double kBoxPitch = 92;
constexpr int kRestRefreshFrames = 30;
// The badge has room for two digits.
constexpr int kMostPowerUpsShown = 99;
constexpr int kTutorialLevel = 11;

} // namespace

PopContest::PopContest(Game& game) : Popup(game)
{
    views().popContest = *this;
}

// Each opening begins with an empty line-up, also when reopen calls it. The contents are built
// first because buildContents sets the order_ that is used below.
void PopContest::init()
{
    ensureBuilt();
    game_.pushCustomPop(*this);
    list_->init();
    vSelectedAnimalData_.clear();
    vAnimalData_ = AnimalMgr::getInstance().getContestAnimalList();
    setOrder(order_);
    orderControl_->init(order_);
    showLineUp();
    // The tutorial forces Slam, and chooseKind stores it, so it stays selected afterwards.
    chooseKind(DataMgr::getInstance().tutoFlag ? ContestType::Slam : selectedContent_);
    updatePowerup();
    emptyText_->setVisible(vAnimalData_.empty());
    videoIcon_->setVisible(AdMgr::getInstance().hasVideoAd());
    setVisible(true);
}

void PopContest::hide(bool reopen)
{
    if (!visible())
        return;
    setVisible(false);
    list_->destroy();
    orderControl_->hide();
    game_.popCustomPop(*this, reopen);
}

void PopContest::destroy()
{
    // Comes first, because hiding still uses the list and the order control.
    hide(false);
    vAnimalData_.clear();
    vSelectedAnimalData_.clear();
    // showList compares this vector's size with the number of animals, so it must be emptied along
    // with the contents or no new boxes would be made.
    listBoxes_.clear();
    releaseContents();
}

void PopContest::updatePowerup()
{
    // Can be called through the view while the popup has no contents; init calls it again once
    // they exist.
    if (!built())
        return;
    const int count = DataMgr::getInstance().powerup;
    powerBadge_->setVisible(count > 0);
    powerCount_->setNum(std::min(count, kMostPowerUpsShown));
}

void PopContest::chooseKind(ContestType kind)
{
    selectedContent_ = kind;
    for (std::size_t index = 0; index < kindMarks_.size(); ++index)
        kindMarks_[index]->setVisible(index == static_cast<std::size_t>(kind));
}

void PopContest::setOrder(std::string_view order)
{
    // The argument may be a view of order_ itself, as in init. The new string is complete before
    // the assignment, and from here on only order_ is read.
    order_ = std::string(order);
    AnimalMgr::setOrder(vAnimalData_, order_);
    if (built())
        showList();
}

// The boxes change animals, so a selection would pass to one that the player never chose.
void PopContest::showList()
{
    selectBox(nullptr);
    // Boxes are added but not removed when the list shrinks; the surplus ones are emptied and
    // hidden. Box number n shows animal number n, which actRemoveLimitContest relies on.
    while (listBoxes_.size() < vAnimalData_.size())
        addListBox();
    for (std::size_t index = 0; index < listBoxes_.size(); ++index) {
        ItemBoxA& box = *listBoxes_[index];
        const bool used = index < vAnimalData_.size();
        box.initAnimal(used ? vAnimalData_[index] : nullptr);
        box.setVisible(used);
        box.setX(used ? kBoxPitch * static_cast<double>(index) : 0);
    }
    list_->update(ScrollSprite::Scroll::Keep);
}

void PopContest::showLineUp()
{
    for (std::size_t index = 0; index < teamBoxes_.size(); ++index) {
        const bool used = index < vSelectedAnimalData_.size();
        teamBoxes_[index]->initAnimal(used ? vSelectedAnimalData_[index] : nullptr);
        teamBoxes_[index]->setVisible(used);
    }
    price_->setPrice(Const::PRICE_GOLD, startPrice());
}

void PopContest::refreshRests()
{
    // The counter advances only while the popup is visible, so the boxes update on every 30th
    // visible call.
    if (!visible() || ++cnt_ % kRestRefreshFrames != 0)
        return;
    for (const auto& box : listBoxes_)
        box->update();
}

// Null clears the selection. Apply shows for a list box while the line-up has room, cancel for a
// line-up box, so the two are not visible together.
void PopContest::selectBox(ItemBoxA* box)
{
    if (selectedBox_)
        selectedBox_->selectBox(false);
    selectedBox_.reset();
    stats_->setVisible(box != nullptr);
    apply_->setVisible(box && box->pos() == ItemBoxA::POS_LIST && !lineUpFull());
    cancel_->setVisible(box && box->pos() == ItemBoxA::POS_TEAM);
    if (!box)
        return;

    selectedBox_ = *box;
    box->selectBox(true);
    const Stats totals = box->getAnimalData()->getTotalStatus();
    power_->setNum(totals.power);
    energy_->setNum(totals.energy);
    speed_->setNum(totals.speed);
}

void PopContest::applyAnimal()
{
    // Checked again here because the tutorial calls this without the button.
    if (!selectedBox_ || selectedBox_->pos() != ItemBoxA::POS_LIST || lineUpFull())
        return;
    if (selectedBox_->leftT() > 0) {
        game_.getCustomPopup<PopMsg>().init("contest_limit_time");
        return;
    }
    // The animal is taken before showList, which clears selectedBox_.
    vSelectedAnimalData_.push_back(selectedBox_->getAnimalData());
    std::erase(vAnimalData_, vSelectedAnimalData_.back());
    showList();
    showLineUp();
    playSound(Sounds::SOUND_EQP);
}

void PopContest::cancelAnimal()
{
    if (!selectedBox_ || selectedBox_->pos() != ItemBoxA::POS_TEAM)
        return;
    vAnimalData_.push_back(selectedBox_->getAnimalData());
    std::erase(vSelectedAnimalData_, vAnimalData_.back());
    // The animal was appended at the end; this sorts it back into place and redraws the list.
    setOrder(order_);
    showLineUp();
    playSound(Sounds::SOUND_UNEQP);
}

std::int64_t PopContest::startPrice() const
{
    std::int64_t price = 0;
    for (const AnimalPtr& animal : vSelectedAnimalData_)
        price += OutingRules::contestEntryPrice(animal->lv());
    return price;
}

// Rounded up.
int PopContest::avgLv() const
{
    // Adding size - 1 does the rounding: levels 10 and 11 give (21 + 1) / 2 = 11. The line-up must
    // not be empty, or this divides by zero.
    int sum = 0;
    for (const AnimalPtr& animal : vSelectedAnimalData_)
        sum += animal->lv();
    const int size = static_cast<int>(vSelectedAnimalData_.size());
    return (sum + size - 1) / size;
}

void PopContest::start()
{
    selectBox(nullptr);
    auto& message = game_.getCustomPopup<PopMsg>();
    // An empty line-up costs 0, so it normally passes this test and gets the message about
    // choosing an animal.
    if (startPrice() > DataMgr::getInstance().userGold())
        message.init("not_enough_gold_charge");
    else if (vSelectedAnimalData_.empty())
        message.init("contest_select_animal");
    else
        ConnectMgr::getInstance().startContest(selectedContent_, vSelectedAnimalData_, startPrice());
}

void PopContest::readyContest(const std::vector<ContestOpponent>& opponents)
{
    if (vSelectedAnimalData_.empty())
        return;
    DataMgr::getInstance().incUserGold(-startPrice(), true, true);
    const std::int64_t now = BoardMgr::getInstance().getSvrTime();
    // condt holds the server time at which the rest ends.
    for (const AnimalPtr& animal : vSelectedAnimalData_)
        animal->condt = now + OutingRules::contestRestSeconds(animal->lv());
    enterContest(opponents, avgLv());
}

void PopContest::enterContest(const std::vector<ContestOpponent>& opponents, int avgLv)
{
    game_.getScreen<InContest>().initData(selectedContent_, vSelectedAnimalData_, opponents, startPrice(), avgLv);
    game_.changeScreen(ScreenKey::kTown, ScreenKey::kContest);
}

void PopContest::removeLimitContest(const AnimalPtr& animal, std::int64_t price)
{
    // Only asks the server; the rest itself ends in actRemoveLimitContest. Exactly enough rubies
    // will do.
    if (!animal)
        return;
    if (price > DataMgr::getInstance().userRuby())
        game_.getCustomPopup<PopMsg>().init("not_enough_ruby");
    else
        ConnectMgr::getInstance().removeLimitContest(animal->idx, price);
}

void PopContest::actRemoveLimitContest(int animalIdx)
{
    playSound(Sounds::SOUND_BUY);
    for (std::size_t index = 0; index < vAnimalData_.size(); ++index) {
        if (vAnimalData_[index]->idx != animalIdx)
            continue;
        vAnimalData_[index]->condt = 0;
        // Redraws just this box, so the order and the selection stay as they are.
        listBoxes_[index]->initAnimal(vAnimalData_[index]);
    }
}

void PopContest::actTuto1()
{
    if (!vAnimalData_.empty())
        selectBox(listBoxes_.front().get());
}

void PopContest::actTuto3()
{
    if (vSelectedAnimalData_.empty())
        return;
    // The tutorial pays the entry price but sends no request, sets no rest times and passes a
    // fixed level in place of the average.
    DataMgr::getInstance().incUserGold(-startPrice(), true);
    enterContest(
        {{.nick = "CPU1", .animals = {"cpu", "cpu", "cpu"}}, {.nick = "CPU2", .animals = {"cpu", "cpu", "cpu"}}},
        kTutorialLevel);
}

} // namespace mirrowen
