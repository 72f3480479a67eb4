// The offerwalls.
#pragma once

#include "game/main/Singleton.h"

namespace mirrowen {

class OfferwallMgr : public Singleton<OfferwallMgr> {
public:
    void chkUpRuby(bool /*force*/ = false) {}
};

} // namespace mirrowen
