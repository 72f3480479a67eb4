// The park popup, as the server link calls it.
#pragma once

namespace mirrowen {

class PopParkView {
public:
    virtual ~PopParkView() = default;

    virtual bool isOpen() const = 0;

    // The server has accepted the walk that the popup asked for: charges its price and starts it.
    virtual void startPark() = 0;
    virtual void actAfterReward() = 0;
    virtual void actRemoveLimitContest(int animalIdx) = 0;
};

} // namespace mirrowen
