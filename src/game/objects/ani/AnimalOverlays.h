// All that floats round a cage animal: its level bar, its gold and need bubbles, and the effects of eating, healing,
// a new level and an evolution. The animal's feet are at the origin. It takes no touches.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class AnimalBarObj;
class AnimalData;
class Clip;
class Image;
class ParticleEmitter;

class AnimalOverlays : public Node {
public:
    enum class Showing { Bubbles, LevelBar, Nothing };

    // `crownY` is the kind's bar_pos_y.
    AnimalOverlays(const AnimalData& animal, double crownY, bool baby);

    void show(Showing showing, bool fade);
    void updateBar(const AnimalData& animal, bool animated, bool levelUp);

    // A need waits unseen behind the gold bubble.
    bool goldShown() const;
    void showGold(bool animated);
    void hideGold();
    void showNeed(int toolFrame, bool animated);
    void hideNeed();

    void playBite();
    void playLevelUp();
    void playHeal();
    void startSparkles();
    void stopSparkles();

private:
    void addEffects(double barY, bool baby);
    Clip& addLight(std::string_view frames, double rate, double y);

    Ref<AnimalBarObj> bar_;
    Ref<Node> bubbles_;
    Ref<Image> goldBubble_;
    Ref<Clip> needBubble_;
    bool inNeed_ = false;

    Ref<Clip> heal_;
    Ref<Clip> levelBurst_;
    Ref<Clip> levelText_;
    Handle levelTextEnd_;
    Ref<ParticleEmitter> crumbs_;
    Ref<ParticleEmitter> sparkles_;
};

} // namespace mirrowen
