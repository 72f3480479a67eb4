// The cage screen: TownMgr's nowFarm, with the controls for feeding (InFarmFeeding.cpp) and care (InFarmCare.cpp).
// The living scene inside it is FarmSpMgr's. Everything is built at each entry and released on leaving.
#pragma once

#include "game/objects/ani/AnimalAni.h"
#include "game/screens/Screen.h"
#include "game/views/InFarmView.h"

#include <array>

namespace mirrowen {

class Button;
class Clip;
class FeverObj;
class NumObj;
class ParticleEmitter;
class PlusItemNum;
class RoomStatusObj;
class SoundChannel;

class InFarm : public Screen, public InFarmView {
public:
    explicit InFarm(Game& game);

    void initialize() override;
    void disposeTemporarily() override;

    const FarmUpgData& cageLevel() const { return *cageLevel_; }
    int nowAnimalNum() const { return nowAnimalNum_; }
    void setNowAnimalNum(int count) { nowAnimalNum_ = count; }

    void setStatusMode(StatusMode mode) override;
    void updateRoomStatus() override;
    void showPlusItem(int iconFrame, std::int64_t value, Point at = kStageCentre);

    void startFever();
    void endFever();

    // Feeding. The tutorial, which catches every touch itself, calls these and the next three.
    bool sendFeedToAnimal(); // one bite for the selected animal; false if refused
    void updateStageFeed() override;
    bool chkHitFeedObj(const Touch& touch) const;
    void feedTouchAct(const Touch& touch, const Ref<AnimalAniView>& only = {});

    // Care.
    void changeNeedObj(int direction); // 1 for the next tool, else the previous one
    bool chkHitNeedObj(const Touch& touch) const;
    void needTouchAct(const Touch& touch);

private:
    enum class Side { Care, Feed }; // of the lower menu

    void buildContents() override;
    void addBackground();
    void addMenu();
    void addMenuButton(std::string_view stem, std::string name, Point centre, std::string_view popup);
    void goBack();
    void setLowMenu(Side side);

    void addFeedButtons();
    void addFeedBox();
    void showFeedButton(const AnimalData* animal);
    void feedHandler(const TouchEvent& event);
    void stopHold();
    void throwPellet(Point to);
    void openEvolution();

    void addCareTools();
    Clip& addDraggable(std::string_view frames, std::string name);
    static bool holds(const Ref<Clip>& draggable, const Touch& touch);
    void showNeedObj(AnimalAni::Need tool);
    void rub(Point at);

    const FarmUpgData* cageLevel_ = nullptr;
    int nowAnimalNum_ = 0;

    Ref<Node> dimMask_;
    Ref<Node> scene_;
    Ref<RoomStatusObj> roomStatus_;
    Ref<FeverObj> fever_;
    std::array<Ref<PlusItemNum>, 5> plusItems_;
    std::size_t plusItemIdx_ = 0;

    Ref<Node> feedButton_;
    Ref<NumObj> feedCost_;
    Ref<Button> evolveButton_;
    Ref<Clip> feedBox_;
    std::array<Ref<Node>, 10> pellets_;
    std::size_t feedObjIdx_ = 0;
    Handle feedTimer_;

    Ref<Node> careSide_; // the arrows and the tool
    Ref<Clip> needObj_;
    AnimalAni::Need needObjType_ = AnimalAni::NEED_CLEAN;
    Ref<ParticleEmitter> bubbles_;
    std::shared_ptr<SoundChannel> bubbleSound_;
};

} // namespace mirrowen
