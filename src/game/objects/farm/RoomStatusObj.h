// The strip over the cage that shows the selected animal's stats, with its item's, and the gold of one period.
// It fades out still showing the last animal.
#pragma once

#include "game/objects/NumObj.h"
#include "game/views/InFarmView.h"

namespace mirrowen {

class Clip;

class RoomStatusObj : public Node {
public:
    RoomStatusObj();

    void setStatusMode(InFarmView::StatusMode mode);
    void update();

private:
    NumObj& addNumber(std::string name, double x, int places, NumObj::Align align);

    InFarmView::StatusMode mode_ = InFarmView::ROOM_MODE;
    Ref<NumObj> power_;
    Ref<NumObj> energy_;
    Ref<NumObj> speed_;
    Ref<NumObj> gold_;
    Ref<Clip> period_;
};

} // namespace mirrowen
