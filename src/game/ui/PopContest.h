// Where a contest begins: the player picks the game and a line-up of up to three animals, and pays the entry.
// PopContest.cpp has what it does, and PopContestLayout.cpp what it is made of.
#pragma once

#include "game/gameManager/RankData.h"
#include "game/gameManager/Records.h"
#include "game/gameManager/tables/OutingRules.h"
#include "game/ui/Popup.h"
#include "game/views/PopContestView.h"

namespace mirrowen {

class ItemBoxA;
class NumObj;
class OrderObj;
class PriceTag;
class ScrollSprite;

class PopContest : public Popup, public PopContestView {
public:
    explicit PopContest(Game& game);

    void init();
    void reopen() override { init(); }
    void hide() override { hide(true); }
    void hide(bool reopen);
    void destroy();

    bool isOpen() const override { return visible(); }
    void updatePowerup() override;
    void readyContest(const std::vector<ContestOpponent>& opponents) override;
    void removeLimitContest(const AnimalPtr& animal, std::int64_t price);
    void actRemoveLimitContest(int animalIdx) override;
    void setOrder(std::string_view order);

    // The tutorial selects the first animal, applies it, and starts against the computer.
    void actTuto1();
    void actTuto2() { applyAnimal(); }
    void actTuto3();

private:
    void buildContents() override;
    void addScenery();
    void addKindCards();
    void addLineUp();
    void addList();
    void addSelectionRow();
    void addButtons();
    void addListBox();
    void selectOnTouch(ItemBoxA& box);

    void chooseKind(ContestType kind);
    void selectBox(ItemBoxA* box);
    void applyAnimal();
    void cancelAnimal();
    void showList();
    void showLineUp();
    void refreshRests();
    bool lineUpFull() const { return std::ssize(vSelectedAnimalData_) >= OutingRules::kMaxLineUp; }
    std::int64_t startPrice() const;
    int avgLv() const;
    void start();
    void enterContest(const std::vector<ContestOpponent>& opponents, int avgLv);

    ContestType selectedContent_ = ContestType::Slam; // outlives the contents
    std::string order_;
    AnimalList vAnimalData_; // those that may enter and are not in the line-up
    AnimalList vSelectedAnimalData_;
    Ref<ItemBoxA> selectedBox_;
    int cnt_ = 0;

    std::array<Ref<Node>, OutingRules::kContestKinds> kindMarks_;
    std::array<Ref<ItemBoxA>, OutingRules::kMaxLineUp> teamBoxes_;
    Ref<ScrollSprite> list_;
    std::vector<Ref<ItemBoxA>> listBoxes_;
    Ref<Node> emptyText_;
    Ref<OrderObj> orderControl_;
    Ref<Node> stats_;
    Ref<NumObj> power_;
    Ref<NumObj> energy_;
    Ref<NumObj> speed_;
    Ref<Node> apply_;
    Ref<Node> cancel_;
    Ref<PriceTag> price_;
    Ref<Node> powerBadge_;
    Ref<NumObj> powerCount_;
    Ref<Node> videoIcon_;
};

} // namespace mirrowen
