// How a ruby, coin or item box looks and sounds in the pushing match. It is hidden while its SlamItem is idle.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class Clip;
class SlamItem;

class SlamItemSprite : public Node {
public:
    explicit SlamItemSprite(SlamItem& item);

    void follow(); // takes the item's place

private:
    void appear();
    void vanish();

    const SlamItem& item_;
    Clip& clip_;
};

} // namespace mirrowen
