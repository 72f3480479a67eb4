// The end of a contest: the three owners in finishing order, the points and rewards as they count up, and the player's
// new place in the ranking. The contest screen makes one for each contest and opens it once.
#pragma once

#include "game/contest/ContestTeams.h"
#include "game/gameManager/RankData.h"
#include "game/main/Layer.h"
#include "game/net/Messages.h"

namespace mirrowen {

class InContest;

class PopResult : public Layer {
public:
    struct Result {
        ContestType kind;
        BySide<ContestOwner> owners;
        BySide<int> places;
        ContestReport earned;
        std::optional<ContestStanding> standing; // none in the tutorial
    };

    PopResult(Game& game, InContest& screen);

    void init(Result result);

private:
    void buildContents() override;
    void addColumn(int side);
    void addPoints();
    void addRewards();
    void checkQuest() const;
    void endReveal();
    void hide();
    void share() const;

    InContest& screen_;
    Result result_{};
    int score_ = 0; // the total that is shown and shared
    Ref<Node> sheet_;
    Ref<Node> buttons_;
};

} // namespace mirrowen
