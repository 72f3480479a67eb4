// The animal in the park's walk scene. It is built from the course's text, "kind code|level|item code", and needs no
// record of the animal. The park popup alone decides what it does.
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

    void ani(std::string_view name);
    std::string_view aniType() const;

private:
    AnimalBody& body_;
};

} // namespace mirrowen
