// The reveal of what the player has just received: a box that bursts open, then one card for each animal or item, in a
// light that grows grander with the grade. An evolved animal gets its card at once.
#pragma once

#include "game/gameManager/Records.h"
#include "game/ui/Popup.h"
#include "game/views/RevealKey.h"

#include <deque>
#include <variant>

namespace mirrowen {

class Armature;
class Clip;
class GradeLight;
class ItemBoxB;
class NumObj;
class TextField;
struct Stats;

class PopNewInfo : public Popup, public RevealKey {
public:
    static constexpr std::string_view EVOL_ANIMAL = "evol_animal";

    using Popup::Popup;

    // The type is EVOL_ANIMAL or a RevealKey. The results are the player's already.
    void init(std::string_view type, const AnimalList& results);
    void init(std::string_view type, const ItemList& results);
    void hide() override;
    void destroy();

private:
    void buildContents() override;
    Armature& addBox(std::string_view skeleton);
    void addCard();
    void addButtons();

    void open(std::string_view type);
    void openBox(Armature& box, std::string_view look);
    void putBoxesAway();
    void showNextCard();
    void fillCard(const AnimalPtr& animal);
    void fillCard(const ItemPtr& item);
    void showStats(const Stats& stats);
    void flash();

    void dismissCard();
    void finish();
    void checkQuests() const;
    void share() const;

    std::deque<std::variant<AnimalPtr, ItemPtr>> results_; // still to be shown
    AnimalPtr lastAnimal_;
    ItemPtr lastItem_;

    Ref<Node> backdrop_;
    Ref<Armature> animalBox_;
    Ref<Armature> itemBox_;
    Ref<Node> card_;
    Ref<GradeLight> light_;
    Ref<Clip> title_;
    Ref<ItemBoxB> picture_;
    Ref<TextField> kindName_;
    Ref<Clip> statLabels_;
    Ref<NumObj> power_;
    Ref<NumObj> energy_;
    Ref<NumObj> speed_;
    Ref<Node> whiteVeil_;
};

} // namespace mirrowen
