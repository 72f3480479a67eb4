/*
 * Turns the park's text into a dressed adult animal. The constructor picks the kind through
 * codeFor(), links the animations' eye labels to eyeAni(), and dresses the body from the level and
 * item fields. Later calls pass straight to that body.
 */
#include "game/objects/ani/ParkAnimalAni.h"

#include "game/gameManager/tables/AnimalKind.h"
#include "game/gameManager/tables/AnimalRules.h"
#include "game/objects/ani/AnimalBody.h"
#include "game/util/TextParse.h"

namespace mirrowen {

namespace {

constexpr double kScale = 0.8;

// The values are positions in the text: in "x|12|3", kLevel is 1 and finds "12".
enum Field { kCode, kLevel, kItem };

std::string_view fieldOf(std::string_view parkText, Field field)
{
    const auto fields = splitText(parkText, '|');
    // A text that is cut short gives an empty field here instead of a read past the end.
    return field < std::ssize(fields) ? fields[field] : std::string_view();
}

} // namespace

ParkAnimalAni::ParkAnimalAni(std::string_view parkText)
    : body_(add<AnimalBody>(codeFor(parkText), AnimalBody::Age::Adult, AnimalBody::Nose::AsDrawn))
{
    setTouchable(false);
    setScale(kScale);
    body_.followEyeLabels([this] { eyeAni("return_good"); });
    ani("d");
    body_.dress(AnimalRules::getStarFrame(parseInt(fieldOf(parkText, kLevel))), parseInt(fieldOf(parkText, kItem)));
}

std::string_view ParkAnimalAni::codeFor(std::string_view parkText)
{
    return AnimalRules::chkEnableAnimal(fieldOf(parkText, kCode));
}

std::string_view ParkAnimalAni::code() const
{
    return body_.kind().code;
}

void ParkAnimalAni::ani(std::string_view name)
{
    body_.play(name);
}

std::string_view ParkAnimalAni::aniType() const
{
    return body_.animation();
}

void ParkAnimalAni::eyeAni(std::string_view name)
{
    // "return_good" is a command and not a state of the face, so it must not reach showEyes().
    if (name == "return_good")
        body_.restEyes();
    else
        body_.showEyes(name);
}

} // namespace mirrowen
