// The player's animals: their list, feeding and evolution, their gold, the collection book, computer opponents, and
// the registry of the sprites on the cage screen. The arithmetic that needs no state comes from AnimalRules.
#pragma once

#include "game/gameManager/AnimalData.h"
#include "game/gameManager/AnimalResource.h"
#include "game/gameManager/SaveRecords.h"
#include "game/gameManager/tables/AnimalRules.h"
#include "game/main/Singleton.h"
#include "platform/Owner.h"

namespace mirrowen {

class AnimalAniView;

class AnimalMgr : public Singleton<AnimalMgr>, public AnimalRules {
public:
    using Sprite = Ref<AnimalAniView>;

    void init();

    // The list. Rows of a kind that the catalogue lacks are left out.
    void initMyAnimalData(const std::vector<AnimalRow>& rows);
    AnimalPtr inputAnimalData(const AnimalRow& drawn); // null for an unknown kind
    void initTutoAnimalData();
    void inputTutoAnimalData(const std::vector<AnimalRow>& rows);
    void removeAnimalData(const AnimalData& animal);
    void resetAnimalData() { animals_.clear(); }
    int getAnimalNum() const { return static_cast<int>(animals_.size()); }
    AnimalPtr getAnimalDataForIdx(int idx) const;
    std::vector<AnimalSave> getLocalSaveArray() const;

    // Views of the list.
    AnimalList getFarmAnimalData(int farmIdx) const; // highest level first
    int getFarmAnimalCnt(int farmIdx) const;
    AnimalList getContestAnimalList() const;
    std::string getChangeData(const std::vector<int>& idxs) const; // "(row id,cage)" for each, joined by ","
    bool chkEqpItem(const ItemPtr& item) const { return chkEqpItemAnimal(item) != nullptr; }
    AnimalPtr chkEqpItemAnimal(const ItemPtr& item) const;
    static AnimalList& setOrder(AnimalList& list, std::string_view order);
    int getTopAvgLv(); // of the ten highest; leaves the list sorted by level

    // Gold.
    std::int64_t getAnimalMaxGold(int lv) const;
    std::int64_t getAnimalGold(const AnimalData& animal, std::int64_t now) const; // made so far, not collected
    bool chkFarmGold(int farmIdx, std::int64_t now) const;
    std::int64_t getFarmGold(int farmIdx); // collects it

    // Feeding. The caller of eatFeed has taken the bite's cost; the other two take theirs.
    void eatFeed(Sprite sprite);
    void eatFeedAni(Sprite sprite, bool levelUp) const;
    FeedPlan chkEatFeedToEvol(Sprite sprite) const;
    void eatFeedToEvol(Sprite sprite);
    void eatFeedToEvolTuto(Sprite sprite);

    // Evolution. A material of -1 is the star.
    static bool isEvolAnimalData(const AnimalData& animal) { return isEvolLevel(animal.gradeNum, animal.lv()); }
    static bool isEvolAnimalAni(Sprite sprite);
    AnimalList chkEvolMatAnimal(const AnimalData& target) const;
    void actEvolAnimal(int targetIdx, int materialIdx);

    // The catalogue and the collection book.
    static std::vector<std::string_view> getAnimalCodeList();
    const AnimalResource* getAnimalResource(std::string_view code) const; // null for an unknown code
    void resetResource();    // forgets the collection, which must then be loaded again
    void chkCollectData();   // loads it from its file, or else asks the server
    void rechkCollectData(); // for later town entries: repeats a load that has failed or been wiped since
    void setCollectData(const std::vector<CollectRow>& rows); // the server's answer; saves the file
    bool isCollectLoaded() const { return collectLoaded_; }
    LevelsByKey getCollectDataObj() const;
    int getCollAnimalKind() const;    // stages reached
    int getCollAnimalCompNum() const; // kinds with all their stages
    static int animalMaxKind();       // stages in the whole book

    static AnimalPtr getRandAnimalData(int lv);

    // The sprites of the cage screen. The scene builds and owns them; makeFarmAnimalAni dresses and registers one.
    void makeFarmAnimalAni(Sprite built);
    void removeFarmAnimalAni(Sprite sprite, bool destroy = true);
    void resetFarmAnimalAni();
    std::vector<Sprite> getFarmAnimalAni() const;
    Sprite getAnimalAniAsData(const AnimalData& animal) const;
    void selectFarmAnimal(Sprite sprite);
    Sprite getSelectedAnimal() const { return selected_; }
    int getFarmAvgLv() const;
    void showMyAnimalLevel(bool shown) const;
    void updateMyAnimalLevel() const;
    void chkInitAct() const;
    void startFever() const;
    void endFever() const;
    bool chkHitClean(double stageX, double stageY) const;
    bool chkHitNeedObj(double stageX, double stageY, int tool, Sprite only = {}) const;

private:
    friend Singleton;
    AnimalMgr();

    AnimalPtr append(const AnimalRow& row);
    bool raiseCollected(std::string_view code, int lv);
    void finishLevel(const AnimalData& animal) const;
    void applyFeedPlan(Sprite sprite) const;
    void showFedToEvol(Sprite sprite) const;
    void refreshPanelFor(Sprite sprite) const;

    std::vector<AnimalResource> catalogue_;
    bool collectAsked_ = false;
    bool collectLoaded_ = false;
    AnimalList animals_;
    std::vector<Sprite> sprites_;
    Sprite selected_;
    Owner delayedCalls_;
};

} // namespace mirrowen
