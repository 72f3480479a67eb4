// The cage screen's status panel and feed sack.
#pragma once

namespace mirrowen {

class InFarmView {
public:
    enum StatusMode { ANIMAL_MODE, ROOM_MODE };

    virtual ~InFarmView() = default;

    virtual void setStatusMode(StatusMode mode) = 0;
    virtual void updateRoomStatus() = 0;
    virtual void updateStageFeed() = 0;
};

} // namespace mirrowen
