/*
 * Puts one picture on a card, with buttons to save or share it. Opening builds the contents if
 * needed, registers the popup with the game and makes an image node from the bitmap; hiding undoes
 * the last two and lets the bitmap go. The held bitmap also tells the buttons whether there is
 * still something to act on. Whether a share event runs is asked at opening for the badge, and
 * again at each share for the reward.
 */
#include "game/ui/PopShare.h"

#include "engine/display/Image.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/main/Assets.h"
#include "game/main/Game.h"
#include "game/main/Tr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/Panel.h"
#include "game/objects/PopupFrame.h"
#include "platform/Bitmap.h"

namespace mirrowen {

namespace {

constexpr double kVeilOpacity = 0.7;
constexpr Rect kPanel{44, 82, 392, 648};
constexpr Rect kCard{84, 128, 312, 506};
constexpr Rect kPicture{96, 140, 288, 480};
constexpr Point kSaveCentre{156, 673};
constexpr Point kShareCentre{324, 673};
constexpr Point kBadgeOnButton{132, 3};

bool shareEventRuns()
{
    return !BoardMgr::getInstance().getNoticeData(NoticeData::kShareEvent).empty();
}

} // namespace

void PopShare::buildContents()
{
    const Atlas& atlas = Assets::getPopup1();
    addVeil(*this, kVeilOpacity);
    add<PopupFrame>(kPanel, atlas.frame("photoTitleTxt0000")).closeButton().onTriggered(*this, [this] {
        playSound(Sounds::SOUND_CLICK);
        hide();
    });
    place<Panel>({kCard.x, kCard.y}, Panel::Look::Card, kCard.width, kCard.height);
    mount_ = place({kPicture.x, kPicture.y});

    addButton(*this, "saveButton", atlas.frame("photoSaveBtn0000"), kSaveCentre).onTriggered(*this, [this] { save(); });
    Button& shareButton = addButton(*this, "shareButton", atlas.frame("photoShareBtn0000"), kShareCentre);
    shareButton.onTriggered(*this, [this] { share(); });
    eventBadge_ = shareButton.place<Image>({kBadgeOnButton.x, kBadgeOnButton.y, Anchor::Centre},
                                           atlas.frame("photoEventBadge0000"));
}

// The picture must not be null, since it is dereferenced here. Calling this while the popup is
// open replaces the old picture, because the mount is emptied first.
void PopShare::init(std::shared_ptr<const Bitmap> picture)
{
    ensureBuilt();
    game_.pushCustomPop(*this);
    playSound(Sounds::SOUND_POP_OPEN);
    picture_ = std::move(picture);
    mount_->removeChildren();
    auto& image = mount_->add<Image>(Frame::of(*picture_));
    image.setName("sharedPicture");
    // The image is set to 288 by 480 whatever the bitmap's own size, so a picture keeps its shape
    // only at a ratio of 3 to 5.
    image.setSize(kPicture.width, kPicture.height);
    eventBadge_->setVisible(shareEventRuns());
    setVisible(true);
}

void PopShare::hide()
{
    if (!visible())
        return;
    game_.popCustomPop(*this);
    mount_->removeChildren();
    picture_.reset();
    setVisible(false);
}

// A second finger may still be on a button when the popup closes, so both look for the picture first.

void PopShare::save() const
{
    if (picture_)
        SaveMgr::getInstance().saveFile(*picture_);
}

void PopShare::share() const
{
    if (!picture_)
        return;
    // Raised before the share starts, so the flag already stands when the player returns.
    if (shareEventRuns())
        game_.setEvtRubyFlag(true);
    SaveMgr::getInstance().shareImage(*picture_, tr("마이 미로웬!", "My Mirrowen!", "My Mirrowen!"));
}

} // namespace mirrowen
