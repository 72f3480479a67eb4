// A logged-in player on a fake device, with screens that only note down what the model asks of them.
#pragma once

#include "game/gameManager/Records.h"
#include "game/gameManager/Rows.h"
#include "game/views/AnimalAniView.h"
#include "game/views/TownObjView.h"
#include "support/FakeDevice.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace mirrowen::test {

using Calls = std::vector<std::string>;

class ModelFixture : public testing::Test {
protected:
    static constexpr std::int64_t kStart = ManualClock::kDefaultStart;

    // What a game info brings.
    struct Account {
        std::string custno = "1001";
        std::string flag = "gameinfo";
        UserInfo user;
        FreeInfo free;
        QuestInfo quests;
        std::vector<TownRow> town = townPlan();
        std::vector<ItemRow> items;
        std::vector<AnimalRow> animals;
    };

    // It is hit wherever x equals its `spot`.
    struct Sprite : Owner, AnimalAniView {
        Sprite(AnimalPtr record, Calls& log) : animal(std::move(record)), calls(log) {}

        AnimalPtr getAnimalData() const override { return animal; }
        void changeAnimalSkin() override { note("skin"); }
        void destroy() override { note("destroy"); }
        void setSelectAni(bool selected) override { note(selected ? "select" : "deselect"); }
        void dropAnimal() override { note("drop"); }
        void showLevelUi(bool) override { note("showLevel"); }
        void updateLevelUI(bool, bool) override { note("level"); }
        void eatAni(bool levelUp) override { note(levelUp ? "eat up" : "eat"); }
        void chkInitAct() override { note("initAct"); }
        bool chkHit(double x, double) const override { return x == spot; }
        void cleanAct() override { note("clean"); }
        bool dropNeedObjAct(int tool) override;
        void startFever() override { note("fever"); }
        void endFever() override { note("calm"); }

        void note(std::string_view call);

        AnimalPtr animal;
        Calls& calls;
        double spot = 0;
        int wantedTool = 0;
    };

    struct Building : Owner, TownObjView {
        void init(bool brighten, bool) override { (brighten ? brightened : redrawn)++; }
        void playAni(bool on) override { playing = on; }
        bool update(bool show) override { return bubble = show; }

        int redrawn = 0;
        int brightened = 0;
        bool playing = false;
        bool bubble = false;
    };

    ModelFixture();
    ~ModelFixture() override;

    // The standard 24 plots. A plot's row id is 100 + its order number; the first cage, 106, is a house of level 1.
    static std::vector<TownRow> townPlan();

    // Applies `account` in the order of a game info, and gives every plot a building.
    void login();
    void loginAtTownLevel(int lv);

    Sprite& showInCage(int animalIdx);
    Building& building(int idx) { return buildings_.at(idx); }
    void setScreen(std::string_view key);

    // The calls noted since the last look, as "updateShow 1" or "7 eat".
    Calls takeCalls() { return std::exchange(calls_, {}); }
    int requestsSent(std::string_view flag) const;
    bool hasFile(std::string_view suffix) const;

    FakeDevice fake;
    Account account;

private:
    struct Screens;

    Calls calls_;
    std::unique_ptr<Screens> screens_;
    std::map<int, Building> buildings_;
};

} // namespace mirrowen::test
