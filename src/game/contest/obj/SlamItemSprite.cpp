/*
 * Shows and sounds an item by following its signals, and hides the sprite between appearances. The
 * position is copied only in follow(), which the caller must run as the item moves.
 */
#include "game/contest/obj/SlamItemSprite.h"

#include "engine/display/Clip.h"
#include "game/contest/obj/SlamItem.h"
#include "game/main/Assets.h"
#include "game/manager/SoundMgr.h"

namespace mirrowen {

namespace {

// Indexed by the number of SlamItem::Type, so the order must match.
constexpr std::string_view kSequences[] = {"ruby", "gold", "box"}; // by type
constexpr double kRate = 30;
constexpr double kScale = 0.7;
constexpr double kFootAboveEdge = 10;
constexpr double kPopInScale = 0.1;

} // namespace

SlamItemSprite::SlamItemSprite(SlamItem& item)
    : item_(item), clip_(add<Clip>(Assets::getContestSlam().frames(kSequences[static_cast<int>(item.type)]), kRate))
{
    setVisible(false);
    // Puts the item's position 10 above the lower edge of the picture, halfway across.
    clip_.setPivot(clip_.width() / 2, clip_.height() - kFootAboveEdge);
    clip_.setScale(kScale);

    item.appeared.connect(*this, [this] { appear(); });
    item.landed.connect(*this, [] { playSound(Sounds::SOUND_COIN_GET); });
    item.taken.connect(*this, [this] {
        playSound(item_.type == SlamItem::Type::Coin ? Sounds::SOUND_COIN_GET : Sounds::SOUND_SLAM_I_GET);
    });
    item.gone.connect(*this, [this] { vanish(); });
}

void SlamItemSprite::follow()
{
    setPosition(item_.position);
}

void SlamItemSprite::appear()
{
    setVisible(true);
    clip_.loop();
    if (item_.type == SlamItem::Type::Box) {
        setScale(kPopInScale);
        // Lasts as long as the box's wait for moveFlag, so it reaches full size as it comes into
        // play.
        tween(SlamItem::kPopInSeconds).scale(1).ease(Ease::BackOut);
    }
}

void SlamItemSprite::vanish()
{
    clip_.stop();
    setVisible(false);
}

} // namespace mirrowen
