// The animal in the park's walk scene. It is built from the course's text, "kind code|level|item code", and needs no
// record of the animal. The park popup alone decides what it does. Its nose shows as the art draws it, in every tier.
#pragma once

#include "game/objects/ani/AniSprite.h"

namespace mirrowen {

class AnimalBody;

class ParkAnimalAni : public AniSprite {
public:
    explicit ParkAnimalAni(std::string_view parkText);

    // The kind that a text shows: the text comes from the server, so an unknown one has a stand-by.
    static std::string_view codeFor(std::string_view parkText);

    std::string_view code() const;
    const AnimalBody& body() const { return body_; }

    void ani(std::string_view name);
    std::string_view aniType() const;

    // "return_good" gives the resting eyes of its tier; any other name shows that state of the eyes.
    void eyeAni(std::string_view name);

private:
    AnimalBody& body_;
};

} // namespace mirrowen
