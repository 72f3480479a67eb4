// The player's own town: the map with its menu and heart counter. It raises the reward bubbles once a second, holds
// the move mode in which two buildings swap places, and greets an account's first entry with notices and attendance.
#pragma once

#include "game/screens/TownScreen.h"
#include "game/views/InTownView.h"

namespace mirrowen {

class MenuObj;
class NumObj;

class InTown : public TownScreen, public InTownView {
public:
    explicit InTown(Game& game);

    void initialize() override;
    void disposeTemporarily() override;

    void showPlusItem(int icon, std::int64_t amount, double x, double y) override;
    void updateFreeMark() override;
    void updateHeart() override;
    void afterGetHeart(const TownPtr& cage) override;

    MoveMode getMoveMode() const { return moveMode_; }
    void setMoveMode(MoveMode mode) override;
    void clickMoveMode();
    void hideMoveMode();
    void actChangeTown() override;

    // Does nothing after its first time, until the account is wiped from the device.
    void chkNotice();

    // For the tutorial.
    void moveTownPos(const TownPtr& plot);
    Ref<MenuObj> getMenuObj() const { return menuObj_; }

private:
    void buildContents() override;
    void prepareTutorial();
    void resumeTutorial();
    void enterHandler();
    void actTimerHandler();
    void showNotices();

    Ref<MenuObj> menuObj_;
    Ref<NumObj> heartNumObj_;
    MoveMode moveMode_ = MOVE_NONE;
    int actT_ = 0; // frames since the last look at the bubbles
    bool firstPopFlag_ = true;
    Owner wholeRun_; // for what must outlast the contents
};

} // namespace mirrowen
