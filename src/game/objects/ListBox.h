// What the small boxes of the lists share: a square centred on the origin, and an animal with its grade and level.
// Its bounds and its touch area are the square, whatever sticks out of it.
#pragma once

#include "game/objects/AnimalImg.h"
#include "game/objects/LevelMark.h"

namespace mirrowen {

class ListBox : public Node {
public:
    static constexpr double kSize = 90;

    enum Background { BG_NORMAL, BG_SELECTED, BG_IN_USE, BG_LOCKED };

    const AnimalPtr& getAnimalData() const { return animal_; }

    Background background() const { return background_; }
    void updateBg(Background background);

protected:
    ListBox();

    // Adds the grade mark and the level badge, above the pictures that a box has added so far.
    void addMarks();
    void showAnimal(const AnimalPtr& animal); // null hides the picture and both marks

    std::optional<Rect> contentBounds() const override { return Rect{-kSize / 2, -kSize / 2, kSize, kSize}; }
    bool boundsIncludeChildren() const override { return false; }

    AnimalPtr animal_;
    Ref<Mark> grade_;

private:
    Background background_ = BG_NORMAL;
    Mark& face_;
    AnimalImg& picture_;
    Ref<LevelMark> badge_;
};

} // namespace mirrowen
