/*
 * Shows a SlamMatch without deciding anything in it. The constructor builds the arena, a figure
 * for each side and a sprite for each item, then listens for what happens later. Positions are not
 * pushed by the match: follow() has to be called after a step to fetch them. Knocks become sounds
 * and sparks, and new items get sprites as they are made.
 */
#include "game/contest/SlamRing.h"

#include "engine/display/Image.h"
#include "game/contest/DepthOrder.h"
#include "game/contest/obj/SlamFigure.h"
#include "game/contest/obj/SlamItemSprite.h"
#include "game/main/Assets.h"
#include "game/manager/SoundMgr.h"

namespace mirrowen {

namespace {

constexpr double kScale = 1.4;
constexpr Placement kArenaPlace{0, 48, Anchor::Centre};

} // namespace

SlamRing::SlamRing(SlamMatch& match, const BySide<std::string>& nicks) : match_(match)
{
    setTouchable(false);
    setScale(kScale);
    place<Image>(kArenaPlace, Assets::getContestSlam().frame("contestBg0000"));
    ground_ = add();
    air_ = add();
    for (int side = 0; side < kSides; ++side)
        figures_[side] = ground_->add<SlamFigure>(match.animal(side), nicks[side]);
    // The match made these items in its own constructor, before anyone could listen. Later ones
    // come through itemAdded.
    for (SlamItem& item : match.items())
        addSprite(item);
    sparks_.addTo(*ground_);
    follow();

    match.itemAdded.connect(*this, [this](SlamItem& item) { addSprite(item); });
    match.knocked.connect(*this, [this](SlamMatch::Knock knock, Point at) { showKnock(knock, at); });
    match.reentered.connect(*this, [this] { follow(); }); // it comes by the clock, also while frames are frozen
    match.ended.connect(*this, [this] {
        for (const auto& figure : figures_)
            figure->gotoGameover();
    });
}

void SlamRing::addSprite(SlamItem& item)
{
    auto& sprite = ground_->add<SlamItemSprite>(item);
    sprites_.emplace_back(sprite);
    if (item.type != SlamItem::Type::Box) {
        // The sprite changes layers while it flies. The air layer was added after the ground, so
        // it is drawn above it, and it is left out of the depth sort.
        item.appeared.connect(*this, [this, &sprite] { air_->addChild(sprite); });
        item.landed.connect(*this, [this, &sprite] { ground_->addChild(sprite); });
    }
}

void SlamRing::showKnock(SlamMatch::Knock knock, Point at)
{
    if (knock == SlamMatch::Knock::Bump) {
        playSound(Sounds::SOUND_SLAM_HIT0);
        return;
    }
    playSound(knock == SlamMatch::Knock::PoweredSlam ? Sounds::SOUND_SLAM_HIT4 : Sounds::SOUND_SLAM_HIT3);
    sparks_.play(at);
}

void SlamRing::follow()
{
    // The camera's point is in stage units, but everything inside is scaled: 100 in the match is
    // 140 on the stage.
    setPosition(match_.camera());
    for (const auto& figure : figures_)
        figure->follow();
    for (const auto& sprite : sprites_)
        sprite->follow();
}

void SlamRing::ctlDepth()
{
    ground_->sortChildren(standsBehind);
}

} // namespace mirrowen
