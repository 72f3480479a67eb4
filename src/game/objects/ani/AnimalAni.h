// One of the player's animals, alive in the shown cage: its looks, touches and eating (AnimalAni.cpp), what it does
// from frame to frame (AnimalAniBehaviour.cpp), and its needs, care and gold (AnimalAniCare.cpp).
#pragma once

#include "game/objects/ani/AniSprite.h"
#include "game/views/AnimalAniView.h"

namespace mirrowen {

class AnimalBody;
class AnimalOverlays;
class ArrowObj;
class InFarm;
struct FarmUpgData;

class AnimalAni : public AniSprite, public AnimalAniView {
public:
    // A need, and the tool that serves it. The last is the feed box, and never a need.
    enum Need { NEED_NONE = -1, NEED_CLEAN, NEED_DRUG, NEED_GOLD_TOY, NEED_FEED_TOY, NEED_FEED_LEVELUP };
    static constexpr int kNeedCount = 4;

    AnimalAni(InFarm& screen, bool baby, AnimalPtr animal);

    // The sprite behind an entry of AnimalMgr's registry, or null.
    static AnimalAni* of(const Ref<AnimalAniView>& sprite) { return dynamic_cast<AnimalAni*>(sprite.get()); }

    // The number of a tool's picture at the level that a cage has of it, on the screen and in a need bubble.
    static int toolFrame(Need tool, const FarmUpgData& cage);

    AnimalPtr getAnimalData() const override { return animal_; }
    const AnimalBody& body() const { return body_; }
    void changeAnimalSkin() override;
    void destroy() override;

    void act() override;
    bool roams() const override { return true; }

    bool chkHit(double stageX, double stageY) const override;
    void setSelectAni(bool selected) override;
    void dropAnimal() override;

    void showLevelUi(bool shown) override;
    void updateLevelUI(bool animated, bool levelUp = false) override;
    void eatAni(bool levelUp) override;
    void afterEvol(); // it sparkles until it is touched

    void startFever() override;
    void endFever() override;

    Need need() const { return need_; }
    void chkInitAct() override;
    void startNeedAct(Need need, bool animated = false);
    void cleanAct() override;
    bool dropNeedObjAct(int tool) override;
    void getAnimalGold();

    // The tutorial's hooks. The pointer is made only while it runs.
    void actTuto1();
    ArrowObj* getBoxArrow() const { return pointer_.get(); }
    // While held, it stops where it is and starts no walk, so that what points at it stays on it.
    void holdStill(bool held);
    bool heldStill() const { return held_; }

private:
    void touchHandler(const TouchEvent& event);
    void press(Point at);
    void dragTo(Point at);
    void release();

    void ani(std::string_view name);
    void returnEyes();
    void brightenEyes();
    void finishChewing();
    void setDustAni(bool shown, bool fade);
    void bounce(Point fromScale);
    void refreshOverlays(bool fade);

    void stepToyPlay();
    void stepGood();
    void stepSelected();
    void stepFree();
    void animationEnded(std::string_view name);
    void setActT();
    void defaultAni(bool restEyes);
    void moveRandPos();
    void playIdleAct();
    void playWithToy();
    void dance();

    void chkNeedAct();
    void chkMaxGoldPopup(bool animated);
    void offerFeast();
    void makerAni();
    void compNeedAct();
    void goodAni();
    void payGold(std::int64_t gold);
    void payFeed(std::int64_t feed);

    InFarm& screen_;
    const AnimalPtr animal_;
    const bool baby_;
    const FarmUpgData& cage_;

    AnimalBody& body_;
    Node& touchArea_;
    AnimalOverlays& overlays_;
    Ref<ArrowObj> pointer_;
    Handle chewing_;

    // These overlap. A step follows the first of toy play, fever, good and selected that holds.
    bool toyPlay_ = false;
    bool fever_ = false;
    bool good_ = false; // joy after care
    bool selected_ = false;
    bool animalMode_ = false; // the cage shows level bars in place of bubbles
    bool held_ = false;
    std::optional<Point> velocity_; // units a frame, while it walks
    int counter_ = 0;               // frames of the present state
    int limit_ = 0;

    std::optional<Point> touchStart_;
    bool dragging_ = false;

    static constexpr double needProbInit = 0.01;
    Need need_ = NEED_NONE;
    int rubsLeft_ = 0;
    double needProb_ = needProbInit; // that the next check starts a need
};

} // namespace mirrowen
