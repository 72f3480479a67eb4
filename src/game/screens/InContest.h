// The screen that hosts one contest: the VS panel, the signs before and after the game, the rewards by place,
// the report to the server and the result. ContestSprite says what it expects of a game.
#pragma once

#include "game/contest/ContestTeams.h"
#include "game/gameManager/RankData.h"
#include "game/screens/Screen.h"
#include "game/views/InContestView.h"

namespace mirrowen {

class Armature;
class ContestSprite;
class PopResult;

class InContest : public Screen, public InContestView {
public:
    static constexpr ContestType CONTEST_SLAM = ContestType::Slam;
    static constexpr ContestType CONTEST_RUN = ContestType::Run;
    static constexpr double kPowerEffectSeconds = 0.4;

    explicit InContest(Game& game);

    // Before the change to this screen. There are two opponents, and `price` is the entry that was paid.
    void initData(ContestType kind, const AnimalList& myTeam, const std::vector<ContestOpponent>& opponents,
                  std::int64_t price, int avgLv);
    void loadAnimal();
    void initialize() override;
    void disposeTemporarily() override;

    // For the game. It may use up the lists, which are not read again.
    ContestTeams& getAllAnimalData() { return teams_; }
    BySide<std::string> getAllNickData() const;
    void usePowerEff(Point onStage);
    void finishStart(int rank);
    void setResultData(const ContestOutcome& outcome) { outcome_ = outcome; }

    // Reports the outcome, and the reply opens the result. The tutorial's is shown at once and never reported.
    void saveResult();
    void showContestResult(const ContestStanding& standing) override;
    void endContest();

private:
    void buildContents() override;
    std::vector<std::string> getAnimalData() const;
    Armature& addSign(std::string_view skeleton);
    void getReady();
    ContestReport report() const;

    ContestType nowContestType_ = CONTEST_SLAM;
    ContestTeams teams_;
    BySide<ContestOwner> owners_;
    std::int64_t startPrice_ = 0;
    int pointNum_ = 0; // before the place counts
    int expNum_ = 0;
    int usePowerNum_ = 0;
    ContestOutcome outcome_;

    Ref<ContestSprite> contest_;
    Ref<Armature> readySign_;
    Ref<Armature> finishSign_;
    Ref<Node> cover_;
    Ref<Armature> powerSign_;
    Ref<PopResult> result_;
};

} // namespace mirrowen
