// The living scene of the cage screen: animals and droppings in depth order, the coins in play (FarmSpMgrCoins.cpp),
// and the angels and the fever (FarmSpMgrAngels.cpp). Between visits it keeps only the wait for the next fever angel.
#pragma once

#include "game/main/Singleton.h"
#include "game/objects/farm/FarmRules.h"
#include "game/views/FarmSpMgrView.h"

#include <deque>
#include <vector>

namespace mirrowen {

class AngelObj;
class CoinObj;
class InFarm;
class Node;
class ParticleEmitter;
class PooObj;

class FarmSpMgr : public Singleton<FarmSpMgr>, public FarmSpMgrView, public Owner {
public:
    static constexpr int FEVER_TIME = 480; // frames

    // Builds the scene of TownMgr's nowTownData inside a node of the screen.
    void init(InFarm& screen, Node& holder);

    // Credits what is still in play, and empties the scene.
    void destroy();

    // Animals. One that does not live in the shown cage gets no sprite.
    Ref<AnimalAniView> makeAnimal(const AnimalPtr& animal) override;
    void removeAnimal(Ref<AnimalAniView> sprite) override;
    void updateFarmAnimal() override;

    // A payout, thrown up from a point. It is credited as it reaches the top bar.
    void makeCoin(std::int64_t gold, Point from);
    void makeFeed(std::int64_t feed, Point from, bool single = false);

    // A coin reports that it has landed, taken off, and arrived.
    void dropCoin(CoinObj& coin);
    void startMoveCoin(CoinObj& coin);
    void upCoin(CoinObj& coin);

    // Takes the seconds off the wait that begins when the next fever angel shows.
    void decFeverWaitT(int seconds) { feverWaitDecT_ += seconds * kFramesPerSecond; }

    void initFeverAngel();
    bool chkFeverAngel(Point stage); // true for a hit, which drops something
    void endFeverAngel();
    void initEventAngel();

private:
    friend Singleton;
    FarmSpMgr();

    void enterHandler();
    void ctlFarmDepth();
    void chkFarmPoo();
    void pickUp(PooObj& poo);

    void openPurse();
    void makeOneCoin(FarmRules::Loot type, std::int64_t value, Point from);
    void collectCoinsAt(Point stage);
    std::int64_t withdrawCoins(FarmRules::Loot type);
    void closePurse();

    void makeAngels();
    void stepAngels();
    void initFever();
    void startFever();
    void dropFeverLoot();
    void offerVideo();

    Ref<InFarm> screen_;
    TownPtr cage_;
    Ref<Node> ctlSp_;  // the floor. Its children are the actors, all of them AniSprites
    Ref<Node> overSp_; // coins in the air and idle ones
    Ref<ParticleEmitter> pooBurst_;
    int cnt_ = 0; // frames since entry

    std::vector<Ref<CoinObj>> vCoin_; // in play
    std::deque<Ref<CoinObj>> vCoinQ_; // idle
    bool purseOpen_ = false;          // until the visit's earnings are saved, or the account is gone

    Ref<AngelObj> feverAngel_; // neither comes in the tutorial
    Ref<AngelObj> eventAngel_;
    FarmRules::FeverDrop feverDrop_;
    int feverT_ = 0; // these three count frames
    int feverWaitT_ = 0;
    int feverWaitDecT_ = 60 * kFramesPerSecond; // the first angel comes a minute early
};

} // namespace mirrowen
