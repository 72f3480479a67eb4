// The scene inside a cage.
#pragma once

#include "game/main/Singleton.h"

namespace mirrowen {

class FarmSpMgr : public Singleton<FarmSpMgr> {
public:
    void decFeverWaitT(int /*seconds*/) {}
};

} // namespace mirrowen
