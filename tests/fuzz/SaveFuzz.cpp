// The local saves: the input's parts are files of the game's private folder, each naming its file by its first byte,
// written into a real folder. The game then starts on them, plays a few hours, saves and reads them all again.
#include "fuzz/FuzzInput.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/main/MainConfig.h"
#include "game/net/Hosts.h"
#include "game/net/LoggedScreens.h"
#include "game/net/ModelState.h"
#include "platform/Device.h"
#include "platform/FileStorage.h"
#include "platform/ManualClock.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeAudio.h"
#include "support/fakes/FakeDesktop.h"
#include "support/fakes/FakeHttp.h"
#include "support/fakes/ScriptedRandom.h"

#include <fmt/core.h>

#include <stdexcept>

namespace mirrowen::fuzz {
namespace {

using test::client;

// Every file that the game keeps of a player, and one that is no save, which the game must leave alone.
constexpr std::string_view kFiles[] = {
    "com.qor.mirwo.custno",  "com.qor.mirwo.userdata",         "com.qor.mirwo.decodata", "com.qor.mirwo.questdata2",
    "com.qor.mirwo.collect", "com.qor.mirwo.animal",           "com.qor.mirwo.option",   "com.qor.mirwo.newitem",
    "com.qav.mirwo.noti",    "com.qor.mirwo.userdata.broken1",
};

// A game info for the account whose number the fixture's custno file holds, with animals and items for the saves to
// refer to.
constexpr std::string_view kGameInfo = R"({"info":{"errcode":"TRUE","flag":"gameinfo"},"result":{
    "svrtime": 1800000000,
    "user_info": {"nick": "Mina", "ruby": 50, "heart": 5, "user_gold": 1000, "user_feed": 2000, "town_exp": 60,
                  "animal_slot_lv": 1, "item_slot_lv": 2, "tutoYN": "N", "reset_flag": "N"},
    "quest_info": {"qd_n": "12", "qd_c": "3"},
    "town_list": [
        {"idx": 101, "tidx": 6, "town_type": "F0", "townYN": "Y", "lv": 1, "tx": 1, "ty": 1, "area": "H"},
        {"idx": 103, "tidx": 4, "town_type": "E0", "townYN": "Y", "lv": 3, "tx": 1, "ty": 0}],
    "item_list": [{"idx": 20, "itemcode": 4, "grade": 0, "lv": 1}, {"idx": 21, "itemcode": 9, "grade": 2, "lv": 1}],
    "animal_list": [{"idx": 10, "code": "ACH01", "lv": 20, "item_idx": 20, "farm_idx": 101},
                    {"idx": 11, "code": "ACH02", "lv": 15, "item_idx": -1, "farm_idx": -1}]
}})";

constexpr double kHoursPlayed = 5 * 3600;
constexpr int kMostReplies = 16;
constexpr std::string_view kAccepted = R"({"info":{"errcode":"TRUE"},"result":{}})";

// A device whose storage is a real folder, with fakes for the rest.
struct SaveWorld {
    SaveWorld() : storage(folder.path()), device({clock, random, storage, http, audio, desktop, folder.path()})
    {
        hosts() = {.game = "http://game", .version = "http://version", .image = "http://image", .web = "http://web"};
        MainConfig::AD_ID = "device";
    }

    void clear()
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename() != ".lock")
                std::filesystem::remove(entry.path());
    }

    // Any follow-ups get the same answer, up to a point, and are lost after it.
    void answerAll(std::string_view body)
    {
        for (int answered = 0; http.pendingCount() > 0; ++answered) {
            if (answered < kMostReplies)
                http.answer(std::string(body));
            else
                http.fail();
            device.tick();
        }
    }

    void saveEverything() const
    {
        const auto& saves = SaveMgr::getInstance();
        saves.saveCustnoLocal();
        saves.saveUserdataLocal();
        saves.saveDecodataLocal();
        saves.saveCollectdataLocal();
        saves.saveAnimalLoacal();
        saves.saveNewItemLocal();
        saves.savePopNotiLocal(true);
    }

    void readEverything() const
    {
        const auto& saves = SaveMgr::getInstance();
        saves.loadUserdataLocal();
        saves.loadDecodataLocal();
        saves.loadQuestdataLocal();
        saves.loadCollectdataLocal();
        saves.loadAnimalLocal();
        saves.loadOptionLocal();
        saves.loadNewItemLocal();
        saves.loadPopNotiLocal();
    }

    test::TempFolder folder;
    ManualClock clock;
    test::ScriptedRandom random;
    FileStorage storage;
    test::FakeHttp http;
    test::FakeAudio audio;
    test::FakeDesktop desktop;
    Device device;
    test::LoggedScreens screens;
};

} // namespace

void fuzzSaves(Bytes input)
{
    SaveWorld& world = keptWorld<SaveWorld>();
    world.clear();
    for (std::string_view part : FuzzInput(input).takeParts()) {
        FuzzInput file({reinterpret_cast<const std::uint8_t*>(part.data()), part.size()});
        const std::string_view name = kFiles[file.takeByte() % std::size(kFiles)];
        if (!world.storage.write(name, file.rest()))
            throw std::runtime_error(fmt::format("the harness could not lay down {}", name));
    }

    auto& saves = SaveMgr::getInstance();
    world.readEverything();
    if (!saves.loadCustnoLocal())
        saves.setCustno("1001");
    client().getGameInfo();
    world.answerAll(kGameInfo);
    AnimalMgr::getInstance().chkCollectData();
    world.answerAll(R"({"info":{"errcode":"TRUE"},"result":{"coll_result":[{"code":"ACH01","maxLv":31}]}})");
    world.clock.advance(toDuration(kHoursPlayed));
    world.device.tick();

    world.saveEverything();
    world.readEverything();
    world.answerAll(kAccepted);
    world.http.forgetAll();
    world.screens.takeCalls();
}

} // namespace mirrowen::fuzz
