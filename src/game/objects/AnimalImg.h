// The still picture of an animal at its level's tier, wearing its item, standing on the origin.
// It is hidden until it is given an animal. A kind or tier without a picture shows as a silhouette.
// Where the atlas has a frame "overHat<code><tier>" (a horn), it is laid over the item, and only while one is worn.
#pragma once

#include "game/gameManager/Records.h"
#include "game/objects/Mark.h"

namespace mirrowen {

struct AnimalKind;

class AnimalImg : public Node {
public:
    enum ImgSize { SIZE_S, SIZE_B };
    enum class Keeper { Player, Friend }; // among whose items the worn one is

    explicit AnimalImg(ImgSize size);

    void init(const AnimalPtr& animal, Keeper keeper = Keeper::Player); // null hides it
    void initColl(std::string_view code, int stage);                    // for the collection book: big and bare
    void setEqp(const ItemPtr& item);                                   // null takes it off

    void actAni(); // one bounce

    // Breathing, facing either way: start it, then call enterHandler() in every frame.
    void initAni();
    void enterHandler();

private:
    void showPicture(std::string_view code, int tier, double scale);

    double sizeFactor_;
    Image& picture_;
    Mark& item_;
    Image& overHat_;
    bool hasOverHat_ = false;
    const AnimalKind* kind_ = nullptr; // null while no kind's picture shows
    double breathStep_ = 0;            // negative while it breathes out
};

} // namespace mirrowen
