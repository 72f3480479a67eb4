/*
 * Shows ten numbered buttons through a window one page wide, by moving buttonRow_ between x = 0
 * and x = -390. page_ decides both the offset and the arrows; turnTo() slides to it and openAt()
 * jumps. A tap only emits cageChosen: the lit button changes when updateFarmList() is called,
 * which leaves the page alone.
 */
#include "game/ui/manage/CageStrip.h"

#include "engine/display/Image.h"
#include "engine/tween/Tween.h"
#include "game/main/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/NumObj.h"

#include <fmt/core.h>

#include <utility>

namespace mirrowen {

namespace {

constexpr std::size_t kCagesToAPage = 5;
constexpr std::size_t kCages = 2 * kCagesToAPage;
constexpr double kPitch = 78;
constexpr double kPageWidth = kCagesToAPage * kPitch;
constexpr double FARM_SP_LEFT_X = 0;
constexpr double FARM_SP_RIGHT_X = -kPageWidth;
constexpr double kSlideTime = 0.3;

constexpr Rect kWindow{0, -25, kPageWidth, 50};
constexpr double kArrowX = 210;
constexpr Placement kLabelPlace{25, 21, Anchor::Centre};
constexpr Placement kNumberPlace{57, 21, Anchor::Centre};

} // namespace

// Members are initialised in the order of the header, so window_ must stay declared ahead of
// buttonRow_, which is made from it.
CageStrip::CageStrip()
    : window_(place({-kPageWidth / 2, 0})), buttonRow_(window_.add()),
      leftArrow_(addButton(*this, "earlierCagesButton", Assets::getPopup1().frame("cagePageBtn0000"), {-kArrowX, 0})),
      rightArrow_(addButton(*this, "laterCagesButton", Assets::getPopup1().frame("cagePageBtn0001"), {kArrowX, 0}))
{
    window_.setClipRect(kWindow);
    for (std::size_t cage = 0; cage < kCages; ++cage)
        addCageButton(cage);
    leftArrow_.onTriggered(*this, [this] { turnTo(Page::Left); });
    rightArrow_.onTriggered(*this, [this] { turnTo(Page::Right); });
}

void CageStrip::addCageButton(std::size_t cage)
{
    const Atlas& atlas = Assets::getPopup1();
    // Centres each button in its slot: cage 0 at 39 and cage 5 at 429, which lands on 39 once the
    // row stands at -390.
    Button& button = addButton(buttonRow_, fmt::format("cageButton{}", cage), atlas.frame("cageTabBtn0001"),
                               {(static_cast<double>(cage) + 0.5) * kPitch, 0});
    button.place<Image>(kLabelPlace, atlas.frame("cageTabTxt0000"));
    button.place<NumObj>(kNumberPlace, 2, NumObj::PWW, NumObj::CENTER).setNum(static_cast<std::int64_t>(cage) + 1);
    button.onTriggered(*this, [this, cage] { cageChosen.emit(cage); });
    buttons_.emplace_back(button);
}

void CageStrip::updateFarmList(std::size_t openCages, std::size_t shownCage)
{
    openCages_ = openCages;
    for (std::size_t cage = 0; cage < kCages; ++cage) {
        buttons_[cage]->setVisible(cage < openCages);
        buttons_[cage]->setFrame(Assets::getPopup1().frame("cageTabBtn", cage == shownCage ? 0 : 1));
    }
    updateArrows();
}

void CageStrip::openAt(std::size_t cage)
{
    page_ = cage < kCagesToAPage ? Page::Left : Page::Right;
    // A slide still running would drag the row away from the offset set next.
    buttonRow_.cancelTweens();
    buttonRow_.setX(pageOffset());
    updateArrows();
}

void CageStrip::turnTo(Page page)
{
    // Stores the new page and compares the old one in one go; a turn to the present page makes no
    // sound.
    if (std::exchange(page_, page) == page)
        return;
    buttonRow_.tween(kSlideTime).x(pageOffset()).ease(Ease::CircOut);
    updateArrows();
    playSound(page == Page::Left ? Sounds::SOUND_LEFT : Sounds::SOUND_RIGHT);
}

double CageStrip::pageOffset() const
{
    return page_ == Page::Left ? FARM_SP_LEFT_X : FARM_SP_RIGHT_X;
}

void CageStrip::updateArrows()
{
    leftArrow_.setVisible(page_ == Page::Right);
    // Five open cages fill the first page, so the arrow needs a sixth.
    rightArrow_.setVisible(page_ == Page::Left && openCages_ > kCagesToAPage);
}

} // namespace mirrowen
