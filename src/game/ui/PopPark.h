// The park popup: sends an animal on a timed walk along one of three courses, for gold, and collects its reward.
// The walks themselves live in DataMgr and go on while the popup is closed.
#pragma once

#include "game/custom/InGameConst.h"
#include "game/gameManager/Records.h"
#include "game/main/Const.h"
#include "game/ui/Popup.h"
#include "game/views/PopParkView.h"

namespace mirrowen {

class CourseButton;
class ItemBoxA;
class OrderObj;
class ParkScene;
class PriceTag;
class ScrollSprite;
class TextField;

class PopPark : public Popup, public PopParkView {
public:
    explicit PopPark(Game& game);

    void init();
    void hide() override { hide(true); }
    void hide(bool reopen);
    bool isOpen() const override { return visible(); }

    void setOrder(std::string_view order);

    void startPark() override;
    void actAfterReward() override;
    void actRemoveLimitContest(int animalIdx) override;

    // The tutorial's walk, which never reaches the server: choose the first animal, start, collect.
    void actTuto1();
    void actTuto2();
    void actTuto3();

private:
    static constexpr int kCourseCount = InGameConst::PARK_WARK_TIME.size();

    void buildContents() override;
    void addFrame();
    void addCourses();
    void addAnimalRow();
    void addStartButton();

    void showAnimalList();
    void selectPark(int course);
    void selectBox(Ref<ItemBoxA> box);
    AnimalPtr chosenWalker() const; // null unless an animal is selected and the course is free
    void updateStartPrice();
    void updateParkBg(bool entrance = false);
    void updateTimer(bool force = false);

    void askToStart();
    void beginWalk(std::int64_t seconds, bool saveGold);
    void collectReward() const;

    int selectedPark_ = 0;
    Ref<ItemBoxA> selectedBox_;
    std::int64_t startPrice_ = 0;
    std::string order_{Const::ORDER_LEVEL_DN};
    AnimalList vAnimalData_;
    std::int64_t cnt_ = 0;

    std::array<Ref<CourseButton>, kCourseCount> courses_;
    Ref<ParkScene> scene_;
    Ref<OrderObj> orderObj_;
    Ref<ScrollSprite> row_;
    std::array<Ref<ItemBoxA>, InGameConst::SLOT_NUM_MAX> vAnimal_;
    Ref<TextField> description_;
    Ref<PriceTag> priceTag_;
};

} // namespace mirrowen
