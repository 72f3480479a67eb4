// The screen of a visited town, as the server link calls it.
#pragma once

namespace mirrowen {

class InFriTownView {
public:
    virtual ~InFriTownView() = default;

    virtual void afterAddFav() = 0;
    virtual void afterRemoveFav() = 0;

    // The row id is as the server sent it, and may name no plot.
    virtual void afterSendHeart(int townIdx) = 0;
};

} // namespace mirrowen
