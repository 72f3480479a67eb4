/*
 * Builds a row's pictures, numbers and visit button once, then lets init and destroy fill and
 * empty it as often as the board is refilled. The stored player is what ties them together: the
 * nickname, photo, visit button and visit itself are all read from it.
 */
#include "game/ui/social/PlayerRow.h"

#include "engine/text/TextField.h"
#include "game/gameManager/FriMgr.h"
#include "game/main/Assets.h"
#include "game/objects/Controls.h"
#include "game/objects/Mark.h"
#include "game/objects/NumObj.h"
#include "game/objects/TextStyles.h"
#include "game/util/LoadImage.h"

namespace mirrowen {

namespace {

constexpr double kMiddle = 29;
constexpr Placement kPlace{34, kMiddle, Anchor::Centre};
constexpr Placement kPhoto{88, kMiddle, Anchor::Centre};
constexpr Rect kNick{120, 14, 132, 30};
constexpr Placement kPointIcon{270, kMiddle, Anchor::Centre};
constexpr Placement kPoints{368, kMiddle, Anchor::Right};
constexpr Point kVisitCentre{401, kMiddle + 1};

constexpr int kPlaceDigits = 5;
constexpr int kMedals = 3;

// Longer numbers shrink to fit the same spot: 999 stays at full size, 1000 to 9999 take 0.75, and
// 10000 upwards 0.6.
double scaleOfPlace(int place)
{
    if (place < 1000)
        return 1;
    return place < 10'000 ? 0.75 : 0.6;
}

} // namespace

PlayerRow::PlayerRow(Type type, int pointDigits, std::string_view pointIcon)
{
    const Atlas& atlas = Assets::getPopup1();
    const bool own = type == Type::Own;
    add<Image>(atlas.frame(own ? "rankObjA0000" : "rankObjB0000"));
    medal_ = place<Mark>(kPlace, atlas, "rankMedal");
    place_ = place<NumObj>(kPlace, kPlaceDigits, NumObj::PWM, NumObj::CENTER);
    place_->setName("place");
    place<Image>(kPointIcon, atlas.frame(pointIcon));
    points_ = place<NumObj>(kPoints, pointDigits, NumObj::PWW, NumObj::RIGNT);
    points_->setName("points");

    Button& visit = addClickButton(*this, "visitButton", atlas.frame("homeBtnS0000"), kVisitCentre);
    // The player is read at the touch, so a refilled row visits whoever it shows now.
    visit.onTriggered(*this, [this] { FriMgr::getInstance().goRankFri(player_); });
    visitButton_ = visit;

    photo_ = place<LoadImage>(kPhoto, atlas.frame(own ? "tempPhotoSY0000" : "tempPhotoS0000"));
    photo_->setName("photo");
    place<Image>(kPhoto, atlas.frame("photoRimS0000"));
    nick_ = place<TextField>({kNick.x, kNick.y}, kNick.width, kNick.height, "",
                             onOneLine(boldText(19, kInk, Anchor::Left)));
    nick_->setName("nick");
    setVisible(false);
}

// The player must be stored first, since the lines below read it. canVisit is asked here because
// the derived class that answers it does not exist yet while the constructor runs.
void PlayerRow::init(FriData player, int place, int points)
{
    player_ = std::move(player);
    showPlace(place);
    nick_->setText(player_.nick);
    points_->setNum(points);
    visitButton_->setVisible(canVisit(player_.custno));
    loadThumb();
    setVisible(true);
}

// Ends only the filling: the node stays, and a later init shows it again. Loading the emptied
// player's thumb replaces the old photo's.
void PlayerRow::destroy()
{
    player_ = {};
    loadThumb();
    setVisible(false);
}

int PlayerRow::getScore() const
{
    return static_cast<int>(points_->num());
}

void PlayerRow::showPlace(int place)
{
    // Medal frames count from zero: place 1 takes frame 0 and place 3 frame 2, while 0 or 4 shows
    // none.
    medal_->showIf(place >= 1 && place <= kMedals, place - 1);
    place_->setNum(place);
    place_->setScale(scaleOfPlace(place));
}

void PlayerRow::loadThumb()
{
    photo_->showPhoto(player_.thumb);
}

} // namespace mirrowen
