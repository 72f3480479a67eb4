// The contest rankings: for each contest a weekly and a total one, with the player's own place above the leaders.
// It reopens on the ranking that was last shown.
#pragma once

#include "game/ui/Popup.h"
#include "game/views/PopRankView.h"

#include <array>

namespace mirrowen {

class Button;
class PlayerBoard;
class TextField;

class PopRank : public Popup, public PopRankView {
public:
    static constexpr int MAX_RANK = 50;

    explicit PopRank(Game& game);

    void init();
    void hide() override;
    void destroy();

    bool isOpen() const override { return visible(); }
    void setRankData(ContestType contest, const RankList& rows, int myRank) override;

private:
    void buildContents() override;
    void addContests();
    void addTabs();

    void selectContest(ContestType contest);
    void selectTab(RankType type);
    void showSelection();
    void showTimeLeft();
    void loadList();
    void share() const;

    ContestType selectedContent_ = ContestType::Slam;
    RankType selectRank_ = RankType::Weekly;

    Ref<Node> checkMark_;
    std::array<Ref<Button>, 2> tabs_; // by RankType
    Ref<TextField> timeLeft_;
    Ref<PlayerBoard> board_;
};

} // namespace mirrowen
