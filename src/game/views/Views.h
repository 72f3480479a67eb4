// Where the model and the server link find the screens, popups and bridges that they call back.
// Each enters itself when it is built. While a member is empty, calls to it are skipped.
#pragma once

#include "platform/Owner.h"

namespace mirrowen {

class AdMgrView;
class ContactMgrView;
class FarmSpMgrView;
class GameView;
class HouseAdMgrView;
class InContestView;
class InFarmView;
class InFriTownView;
class InTownView;
class IntroView;
class PopAnimalInfoView;
class PopAttendView;
class PopContestShopView;
class PopContestView;
class PopDataCodeView;
class PopEvolView;
class PopLikeView;
class PopMsgView;
class PopParkView;
class PopQuestView;
class PopRankView;
class PopSetupView;
class PopShopView;
class PopTownInfoView;
class PopUpgradeView;
class SoundMgrView;
class TopInterView;

struct Views {
    Ref<GameView> game;
    Ref<TopInterView> topInter;

    Ref<IntroView> intro;
    Ref<InTownView> inTown;
    Ref<InFriTownView> inFriTown;
    Ref<InContestView> inContest;
    Ref<InFarmView> inFarm;
    Ref<FarmSpMgrView> farmSpMgr;

    Ref<PopMsgView> popMsg;
    Ref<PopAnimalInfoView> popAnimalInfo;
    Ref<PopAttendView> popAttend;
    Ref<PopContestView> popContest;
    Ref<PopContestShopView> popContestShop;
    Ref<PopDataCodeView> popDataCode;
    Ref<PopEvolView> popEvol;
    Ref<PopLikeView> popLike;
    Ref<PopParkView> popPark;
    Ref<PopQuestView> popQuest;
    Ref<PopRankView> popRank;
    Ref<PopSetupView> popSetup;
    Ref<PopShopView> popShop;
    Ref<PopUpgradeView> popUpgrade;
    Ref<PopTownInfoView> popTownInfo;

    Ref<SoundMgrView> soundMgr;
    Ref<ContactMgrView> contactMgr;
    Ref<AdMgrView> adMgr;
    Ref<HouseAdMgrView> houseAdMgr;
};

inline Views& views()
{
    static Views registry;
    return registry;
}

} // namespace mirrowen
