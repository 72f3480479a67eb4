// An animal's armature with its clothes, its worn item and its eyes, for the cage, the park and the contests.
// It loads its kind's pack, joins the shared clock and takes no touches. It faces left and stands on the origin.
#pragma once

#include "engine/skeleton/Armature.h"

namespace mirrowen {

class Image;
struct AnimalKind;

class AnimalBody : public Armature {
public:
    enum class Age { Baby, Adult };
    // Whether the face's "nose" bone shows at its own tier only, or as the art has it in each state of the eyes.
    enum class Nose { ByTier, AsDrawn };

    // It starts without pointer, dirt or selection ring: the bones "arrow", "dust" and "select" are transparent.
    explicit AnimalBody(std::string_view code, Age age = Age::Adult, Nose nose = Nose::ByTier);

    const AnimalKind& kind() const { return kind_; }

    // The clothes and resting eyes of a tier, and the item of that kind code (none at 0 or below). They last through
    // changes of animation. A baby takes only the eyes. A nose by tier is lit at the one tier that lights it.
    void dress(int skin, int itemcode);

    // "good", "sleep", "bad" or "ang", which are held, or "eat", which chews.
    void showEyes(std::string_view state);
    void restEyes();
    std::string_view eyes() const { return face_.animation(); }
    bool eyesResting() const { return eyes() == restingEyes_; }

    // Lets the animations' labels work the eyes. Where they ask for the usual ones, `usual` runs, or else restEyes().
    void followEyeLabels(std::function<void()> usual = {});

private:
    void wear(int itemcode);

    const AnimalKind& kind_;
    Armature& face_;
    Nose nose_;
    Ref<Image> item_; // empty on a baby
    std::string restingEyes_ = "e0";
};

} // namespace mirrowen
