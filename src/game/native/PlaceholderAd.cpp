#include "game/native/PlaceholderAd.h"

#include "engine/display/Image.h"
#include "game/main/Assets.h"
#include "game/objects/AnimalImg.h"
#include "game/objects/Panel.h"

#include <array>
#include <cmath>
#include <numbers>

namespace mirrowen {

namespace {

constexpr Size kLarge{392, 270};
constexpr Size kRectangle{300, 250};
constexpr Size kFrameCorner{20, 20};
// The large card is 392 wide, so its scene is clipped to 384 and runs from -192 to 192.
constexpr double kFrameInset = 4; // the scene ends under the frame
constexpr double kTagDrop = 32;

constexpr int kPetStage = 1;
constexpr std::array<std::string_view, 5> kPets{"ACH01", "ABL01", "ABS01", "ACW01", "ABH01"};
constexpr double kGroundY = 102;
constexpr double kPetScale = 0.9;

constexpr double kParadeSpacing = 118;
constexpr double kParadeSpeed = 1.7; // units a frame
constexpr double kHopLength = 58;
constexpr double kHopHeight = 26;
constexpr double kHopSquash = 0.08;

} // namespace

PlaceholderAd::PlaceholderAd(Show show)
{
    const Atlas& atlas = Assets::getPlain();
    const Size size = show == Show::Rectangle ? kRectangle : kLarge;
    const Point corner{-size.width / 2, -size.height / 2};

    scene_ = add();
    scene_->setClipRect(Rect{corner.x + kFrameInset, corner.y + kFrameInset, size.width - 2 * kFrameInset,
                             size.height - 2 * kFrameInset});
    scene_->place<Image>({0, 0, Anchor::Centre}, atlas.frame("adMeadow0000"));
    if (show == Show::Parade) {
        addParade();
    } else if (show == Show::EmptyBoard) {
        scene_->place<Image>({52, kGroundY + 10, Anchor::Bottom}, atlas.frame("adBoard0000"));
        addPet(kPets[0], {-112, kGroundY}, kPetScale);
    } else {
        // Rectangle and Poster share this picture. The outer two stand 30% of the width from the
        // middle, 90 units on the 300 card. They are smaller, higher up and placed first, so the
        // front animal is drawn over them.
        const double apart = size.width * 0.3;
        addPet(kPets[1], {-apart, kGroundY - 14}, kPetScale * 0.85);
        addPet(kPets[2], {apart, kGroundY - 14}, kPetScale * 0.85);
        addPet(kPets[0], {0, kGroundY}, kPetScale);
    }
    place<Panel>({corner.x, corner.y}, atlas.frame("adFrame0000"), kFrameCorner, size.width, size.height);
    place<Image>({0, corner.y + kTagDrop, Anchor::Centre}, langFrame(atlas, "adTag"));
}

Node& PlaceholderAd::addPet(std::string_view kind, Point feet, double scale)
{
    // The picture sits inside a node whose origin is the feet, so scaling the node keeps the feet
    // on the ground.
    Node& pet = scene_->place({feet.x, feet.y});
    pet.add<AnimalImg>(AnimalImg::SIZE_B).initColl(kind, kPetStage);
    pet.setScale(scale);
    return pet;
}

// Whoever leaves on the right comes in again on the left.
void PlaceholderAd::addParade()
{
    // Five animals 118 apart make a round of 590, from -295 to 295. The clip ends at 192, so the
    // jump back to the left happens out of sight.
    constexpr double kRound = kParadeSpacing * kPets.size();
    double start = 0;
    for (const std::string_view kind : kPets) {
        Node& pet = addPet(kind, {start - kRound / 2, kGroundY}, kPetScale);
        pet.onFrame(pet, [&pet, travelled = start]() mutable {
            // This total is never wrapped, only the position made from it, so a hop carries on
            // smoothly across the jump.
            travelled += kParadeSpeed;
            // Runs from 0 on the ground to 1 at the top and back once in every 58 units, which is
            // about 34 frames.
            const double lift = std::abs(std::sin(travelled / kHopLength * std::numbers::pi));
            // Goes from -0.08 on the ground to 0.08 at the top. On landing the height scale is 0.9
            // * 0.92 = 0.828 and the width 0.9 * 1.08 = 0.972, and at the top the two change
            // places.
            const double stretch = (2 * lift - 1) * kHopSquash;
            pet.setPosition(std::fmod(travelled, kRound) - kRound / 2, kGroundY - lift * kHopHeight);
            pet.setScaleX(-kPetScale * (1 - stretch)); // the pictures face left
            pet.setScaleY(kPetScale * (1 + stretch));
        });
        start += kParadeSpacing;
    }
}

} // namespace mirrowen
