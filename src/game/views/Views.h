// Where the model and the server link find the screens, popups and bridges that they call back.
// Each enters itself when it is built. While a member is empty, calls to it are skipped.
#pragma once

#include "platform/Owner.h"

namespace mirrowen {

class ContactMgrView;
class FarmSpMgrView;
class GameView;
class InFarmView;
class InTownView;
class PopMsgView;
class PopTownInfoView;
class SoundMgrView;
class TopInterView;

struct Views {
    Ref<GameView> game;
    Ref<TopInterView> topInter;

    Ref<InTownView> inTown;
    Ref<InFarmView> inFarm;
    Ref<FarmSpMgrView> farmSpMgr;

    Ref<PopMsgView> popMsg;
    Ref<PopTownInfoView> popTownInfo;

    Ref<SoundMgrView> soundMgr;
    Ref<ContactMgrView> contactMgr;
};

inline Views& views()
{
    static Views registry;
    return registry;
}

} // namespace mirrowen
