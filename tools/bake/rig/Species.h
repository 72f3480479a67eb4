// One kind of animal: its grown and baby rigs, and the pictures that are drawn from them.
// The catalogue fixes where a worn item lies on a still picture, so each still is sized and placed to suit that.
#pragma once

#include "bake/rig/Scene.h"
#include "bake/source/Element.h"

#include <string_view>

namespace mirrowen {
struct AnimalKind;
}

namespace mirrowen::bake {

class Species {
public:
    // The file is named after the kind's code. Throws if the catalogue has no such kind.
    explicit Species(const SourceFile& file);

    std::string code() const;
    const RigPack& pack() const { return pack_; }

    // One for each tier that the kind's grade can reach; the first is the baby. See fitStill(). A kind with a front
    // part also has, after each, a frame of that part alone, in the same box, for the game to lay over the hat.
    std::vector<Frame> stills() const;

    // The markup for an <animal>, which chooses the tier, moment and eyes; its children are the headwear.
    std::string posed(const Element& use) const;

    // For the contact sheets: large, at the size that the kinds have beside each other in a cage.
    Frame portrait(int tier, std::string group) const;
    std::vector<Frame> portraits(const std::string& group) const;
    std::vector<Frame> faces(const std::string& group) const;
    std::vector<Frame> wearing(const Frame& headwear, const std::string& group) const;
    std::vector<Frame> filmStrips() const;

private:
    int tierCount() const;
    Shot shot(int tier, std::string animation) const;
    Matrix stillPlacement(const Shot& still) const;
    Frame picture(const Scene& scene, std::string name, std::string group) const;

    const AnimalKind* kind_;
    std::string location_;
    RigPack pack_;
    double cageShift_[2] = {0, 0}; // the kind's shiftX, grown and baby
};

// The first letters of the frame of a still's front part, which the game lays over the hat.
inline constexpr std::string_view kOverHatPrefix = "overHat";

// What fitStill() takes off a still's box: as much on either side, and at the top, in whole units.
struct StillTrim {
    double side = 0;
    double top = 0;
};
// Narrows a still's frame to its ink, keeping the middle and the standing line where the game anchors it.
StillTrim fitStill(Sprite& still);
// Takes that much off: a frame laid over a still is trimmed as its still, so that the two stay in register.
void trimStill(Sprite& still, StillTrim trim);

} // namespace mirrowen::bake
