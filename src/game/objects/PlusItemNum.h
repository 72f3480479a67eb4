// A reward that rises and fades where it was collected: a currency icon beside a number.
// It stays in its parent, invisible, until it is used again.
#pragma once

#include "engine/display/Clip.h"
#include "game/objects/NumObj.h"

namespace mirrowen {

class PlusItemNum : public Node {
public:
    enum Type { TYPE_TOWN, TYPE_FARM }; // whose atlas it draws from

    explicit PlusItemNum(Type type);

    // Rises from (x, y), centred on it. The icon is Const::TOWN_POP_GOLD, _RUBY or _FEED, or _BOX for a heart.
    void setData(int iconFrame, std::int64_t value, double x, double y);

private:
    Clip& icon_;
    NumObj& number_;
};

} // namespace mirrowen
