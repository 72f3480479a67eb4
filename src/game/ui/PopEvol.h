// The evolution popup. An animal at a gate gains its next level for gold and a material animal of the same grade and
// level, or for rubies alone. Once the server agrees, the two merge in a burst of light and the reveal takes over.
#pragma once

#include "game/gameManager/Records.h"
#include "game/ui/Popup.h"
#include "game/views/PopEvolView.h"

namespace mirrowen {

class AnimalAniView;
class Armature;
class Button;
class ItemBoxB;
class ItemBoxS;
class ParticleEmitter;
class PriceTag;
class ScrollSprite;
class StatusObj;
class TextField;

class PopEvol : public Popup, public PopEvolView {
public:
    static constexpr int kNoChoice = -1;

    explicit PopEvol(Game& game);

    void init(const Ref<AnimalAniView>& sprite);
    void hide() override;
    void destroy();

    // Choice 0 is the star that stands for rubies; the materials follow.
    void updateSelectBox(int index = kNoChoice);

    void afterAni() override;

    // The tutorial's evolution, of which the server hears nothing.
    void actTuto1();

private:
    struct EvolveButton {
        Ref<Button> button;
        Ref<PriceTag> price;
    };

    void buildContents() override;
    void addFrame();
    void addChoices();
    EvolveButton addEvolveButton(std::string name, std::string_view frame);
    void addEffect();

    void listChoices();
    void showChoice();
    void evolve();

    void resetEffect();
    void dissolveBoxes();
    void endEffect();

    AnimalPtr target_;
    AnimalPtr evolving_; // while the effect runs, which outlasts the popup if a shop closes it
    AnimalList choices_;
    int selected_ = kNoChoice;

    Ref<ItemBoxB> targetBox_;
    Ref<ItemBoxB> choiceBox_;
    Ref<StatusObj> status_;
    Ref<TextField> instruction_;
    Ref<ScrollSprite> row_;
    std::vector<Ref<ItemBoxS>> boxes_;
    EvolveButton forGold_;
    EvolveButton forRubies_;
    Ref<Node> veil_;
    Ref<Armature> effect_;
    std::vector<Ref<ParticleEmitter>> sparkles_;
};

} // namespace mirrowen
