/*
 * Sends the server requests that are malformed, name other players' things or break a rule of the
 * game, and checks the answer and that the store is left as it was. Text that is no request gets
 * 400, a request with a wrong value gets a code beginning with E, and a picture that may not be
 * served gets NotFound. The table test also sends the good form of its requests, since a refusal
 * means little if the request would fail anyway. The settings are tried in the same spirit: the
 * error must name the mistake.
 */
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "server/ServerFixture.h"

#include <fmt/core.h>

namespace mirrowen::test {
namespace {

using BadInput = ServerTest;

TEST_F(BadInput, WhatIsNotARequestGetsNoReply)
{
    const Phone a = developed();
    // A well-formed request for an existing account, made longer than 9000 bytes, so its size is
    // what is wrong with it. The 8000 brackets in the list are shorter and probe deep nesting
    // instead.
    const std::string padded = Json{{"flag", "attend"}, {"custno", a.custno}, {"pad", std::string(9000, 'x')}}.dump();
    const int before = storeVersion();
    // Both entry points get each text. Some look almost right: 1e999 is valid JSON but does not
    // fit a double, one custno is a number where the others are strings, save_user_db belongs to
    // upload() and not to act(), and the value sent with verchk is 3 instead of an object.
    for (const std::string& text : std::vector<std::string>{
             "", "{", "null", "[]", "7", "\xff\xfe", std::string(8000, '['), padded, R"({"flag": 1e999})",
             R"({"flag": "fly", "custno": "100001"})", R"({"flag": "gameinfo"})",
             R"({"flag": "gameinfo", "custno": 100001})", R"({"flag": "chk_user_db", "adid": ""})",
             R"({"flag": "save_user_db", "custno": "100001"})", R"({"info": {"flag": "verchk"}, "value": 3})"}) {
        EXPECT_EQ(replyIn(service->act(text, a.caller)).code, "400") << text.substr(0, 60);
        EXPECT_EQ(replyIn(service->checkVersion(text, "http://here")).code, "400") << text.substr(0, 60);
    }
    EXPECT_EQ(storeVersion(), before);
}

// Each row is a request that would be served, and for some of its keys values that break a rule.
// Besides those, every key is tried with values of the wrong type and size.
TEST_F(BadInput, OneWrongValueRefusesARequestAndChangesNothing)
{
    // The ids below and in the table are all looked up before the first request is sent, so they
    // stay usable although later requests sell or use up what they name.
    Phone a = developed("a", {.townLevel = 7});
    Phone other = developed("other");
    const int theirAnimal = other.animalId("ACW01", 10);
    const int theirItem = other.itemIds(0, 1)[0];
    const int theirCage = other.plotId("F0");
    const int baby = a.animalId("ACH01", 1);
    const int adult = a.animalId("ACH01", 11);
    const int atGate = a.animalId("ACH02", 10);
    const int runner = a.animalId("ACL01", 15);
    const std::vector<int> items = a.itemIds(0, 1);
    const int wornItem = a.animal("ABH01", 25)["item_idx"];
    const int finerItem = a.itemIds(1, 1)[0];
    const auto plot = [&](const char* type) { return a.plotId(type); };
    // Going through array_t gives an array whatever the braces hold. Plain empty braces would make
    // a null, and upgrade_item is to be tried with an empty list.
    const auto list = [](std::initializer_list<Json> values) { return Json(Json::array_t(values)); };

    struct Case {
        const char* flag;
        Json good;
        // A list of pairs and not an object, so that one key can be tried with several values.
        std::vector<std::pair<const char*, Json>> wrong;
    };
    // clang-format off
    const Case cases[]{
        {"save_one_animal", {{"idx", baby}, {"animal_data", {{"lv", 2}}}, {"gold", 5}, {"feed", 5}},
         {{"idx", theirAnimal}, {"animal_data", {{"lv", 11}}}, {"animal_data", {{"lv", 0}}}}},
        {"evol_animal", {{"targetIdx", atGate}, {"addIdx", a.animalId("ACW01", 10)}, {"priceType", 0}},
         {{"targetIdx", adult}, {"addIdx", atGate}, {"addIdx", theirAnimal}, {"addIdx", baby}, {"addIdx", -1},
          {"priceType", 1}, {"gold", 599}}},
        {"save_farm_animal", {{"idx", baby}, {"farm_idx", plot("F0")}},
         {{"farm_idx", theirCage}, {"farm_idx", plot("F2")}, {"farm_idx", plot("F4")}, {"farm_idx", plot("E0")}}},
        {"save_farm_animal", {{"idx", a.animalId("AAL02", 5)}, {"farm_idx", -1}}, {{"farm_idx", plot("F1")}}},
        {"sell_animal", {{"idx", a.animalId("ASS02", 1)}}, {{"idx", theirAnimal}}},
        {"save_animal_item", {{"animal_idx", adult}, {"item_idx", a.itemIds(5, 1)[0]}},
         {{"animal_idx", baby}, {"item_idx", theirItem}}},
        {"upgrade_item", {{"item_idx", finerItem}, {"mat_idx_arr", list({items[0]})}},
         {{"item_idx", a.itemIds(1, 20)[0]}, {"item_idx", theirItem}, {"gold", 99}, {"mat_idx_arr", list({})},
          {"mat_idx_arr", list({items[0], items[0]})}, {"mat_idx_arr", list({items[0], theirItem})},
          {"mat_idx_arr", list({finerItem})}, {"mat_idx_arr", list({wornItem})},
          {"mat_idx_arr", list({a.itemIds(2, 1)[0]})}}},
        {"sell_item", {{"item_idx", items[1]}}, {{"item_idx", theirItem}, {"item_idx", wornItem}}},
        {"buy_town", {{"db_idx", plot("F4")}, {"lv", 1}, {"area", "W"}},
         {{"db_idx", other.plotId("F4")}, {"db_idx", plot("F5")}, {"db_idx", plot("F3")}, {"lv", 20}, {"area", "R"},
          {"gold", 999}}},
        {"upg_town", {{"db_idx", plot("F3")}, {"lv", 2}},
         {{"db_idx", plot("E1")}, {"db_idx", plot("D2")}, {"db_idx", plot("S0")}, {"db_idx", plot("D3")}, {"lv", 3}}},
        {"change_town", {{"select_town", plot("F0")}, {"change_town", plot("D0")}},
         {{"change_town", theirCage}, {"change_town", plot("P0")}, {"change_town", plot("F9")}}},
        {"sell_farm", {{"idx", plot("F2")}}, {{"idx", theirCage}, {"idx", plot("E0")}}},
        {"get_deco_ruby", {{"px", 1}, {"py", 1}}, {}},
        {"buy_shop", {{"shop_code", "gold_1"}}, {{"shop_code", "item_r1_1"}, {"shop_code", "gold_6"}}},
        {"draw_item", {{"shop_code", "item_g1_1"}}, {{"shop_code", "gold_1"}, {"gold", 2999}}},
        {"extend_slot", {{"info_type", "info_item"}}, {}},
        {"buy_powerup", {{"buy_type", "power3"}}, {}},
        {"save_quest", {{"questCate", 0}, {"questType", 7}, {"lv", 2}},
         {{"questCate", 2}, {"questType", 11}, {"questType", 9}, {"lv", 1}}},
        {"video_ad_reward", {{"video_type", "unity"}, {"call_type", "rand_gold"}, {"get_value", 3000}},
         {{"get_value", 1'000'000}, {"get_value", -5}}},
        {"start_park", {{"park_type", 0}, {"aidx", adult}},
         {{"park_type", 3}, {"aidx", baby}, {"aidx", other.animalId("ACH01", 11)}}},
        {"start_contest", {{"contest_type", 1}, {"animal_obj", teamOf({runner})}},
         {{"contest_type", 2}, {"animal_obj", teamOf({})}, {"animal_obj", teamOf({runner, runner})},
          {"animal_obj", teamOf({runner, adult})}, {"animal_obj", teamOf({runner, baby})}}},
        {"end_contest", {{"contest_type", 1}, {"score", 5}, {"gold", 500}, {"ruby", 0}, {"usepower", 0}, {"point_num", 2}},
         {{"contest_type", 0}, {"gold", 1'000'000}, {"ruby", 50}, {"ruby", -1}, {"usepower", 99}, {"usepower", -1},
          {"point_num", 3}}},
        {"remove_limit", {{"aidx", runner}}, {{"aidx", theirAnimal}}},
        {"get_rank", {{"contest_type", 0}, {"rank_type", 0}}, {{"contest_type", -1}, {"rank_type", 2}}},
        {"get_like", {{"like_type", 1}}, {{"like_type", 2}}},
        {"add_like", {{"like_custno", other.custno}}, {{"like_custno", a.custno}, {"like_custno", "555"}}},
        {"find_user", {{"fcustno", "101"}}, {{"fcustno", "0101"}, {"fcustno", "99999999999999999999"}}},
        {"fri_data", {{"fcustno", "101"}}, {{"fcustno", "555"}}},
        {"send_heart", {{"town_idx", theirCage}}, {{"town_idx", plot("F0")}, {"town_idx", other.plotId("F4")}}},
    };
    // clang-format on
    const Json misshapen =
        Json::parse(R"([null, true, 1.5, "' OR 1=1 --", {}, [[]], 18446744073709551615, -4294967295])");

    // Copied, because the loop below adds to its wrong values. The rows run in order on one
    // account and their good requests take effect: upgrade_item uses up items[0], and sell_item
    // then sells items[1]. A new row must not need what an earlier one has spent.
    for (Case test : cases) {
        for (const auto& [key, value] : test.good.items()) {
            // Eight values for each key, so a row with two good keys gets 16 more trials. The two
            // big numbers catch narrowing: cut to 32 bits, 18446744073709551615 becomes -1 and
            // -4294967295 becomes 1, which could pass for ordinary input.
            for (const Json& wrong : misshapen)
                test.wrong.emplace_back(key.c_str(), wrong);
        }
        const int before = storeVersion();
        for (const auto& [key, value] : test.wrong) {
            // The change is made to a copy, because the pairs added above point at the text of the
            // keys in test.good. A key that the good request lacks, such as gold in evol_animal,
            // is added here.
            Json keys = test.good;
            keys[key] = value;
            const std::string code = a.send(test.flag, keys).code;
            // A refusal by rule is wanted: 400, the answer to unreadable text, would fail here,
            // and so would E6001, which draw_item gives to a device that is not linked to the
            // account.
            EXPECT_TRUE(code.starts_with('E') && code != "E6001") << test.flag << keys << " was answered " << code;
        }
        EXPECT_EQ(storeVersion(), before) << test.flag;
        clock.advance(1s);
        EXPECT_EQ(a.send(test.flag, test.good).code, "TRUE") << test.flag;
        // Even requests that look something up, such as get_rank, must change the store when they
        // are served.
        EXPECT_NE(storeVersion(), before) << test.flag;
    }
}

TEST_F(BadInput, PicturesComeOnlyFromTheirOwnFolders)
{
    std::filesystem::create_directory(folder / "notice");
    ASSERT_TRUE(replaceFile(folder / "notice/fair.png", "picture", std::filesystem::perms::owner_all));
    EXPECT_EQ(service->picture("/upload/notice/fair.png").body, "picture");
    // The second path puts an absolute path after the folder, and std::filesystem lets an absolute
    // right side replace the left when two paths are joined. Others climb out with "..", name the
    // folder itself or leave out the known prefix.
    for (const std::string& path : std::vector<std::string>{
             "/upload/notice/../server.sqlite", "/upload/notice/" + (folder / "server.sqlite").string(),
             "/upload/notice/", "/upload/promo/fair.png", "/server.sqlite", "/fileupload",
             "/fileupload/game/mirwo/profile/7/101.img", "/fileupload/game/mirwo/profile/555/555.img"})
        EXPECT_EQ(service->picture(path).status, server::Answer::Status::NotFound) << path;
}

// The game reads no larger picture, so the server does not read one into its memory either: it is not there.
TEST_F(BadInput, APictureLargerThanTheGameReadsIsAnsweredAsAMissingOne)
{
    const server::Answer missing = service->picture("/upload/notice/none.png");
    for (const char* kind : {"notice", "promo"}) {
        const std::filesystem::path pictures = folder / kind;
        std::filesystem::create_directory(pictures);
        for (const auto& [name, size] :
             {std::pair{"most.png", Bitmap::kMostFileBytes}, std::pair{"larger.png", Bitmap::kMostFileBytes + 1}}) {
            ASSERT_TRUE(replaceFile(pictures / name, "", std::filesystem::perms::owner_all));
            // Growing an empty file fills it with zeros, so a file of the exact size is made
            // without holding its content in memory here.
            std::filesystem::resize_file(pictures / name, size);
        }
        const std::string path = fmt::format("/upload/{}/", kind);
        EXPECT_EQ(service->picture(path + "most.png").body.size(), Bitmap::kMostFileBytes) << kind;
        const server::Answer larger = service->picture(path + "larger.png");
        EXPECT_EQ(larger.status, server::Answer::Status::NotFound) << kind;
        // Compared inside EXPECT_TRUE, because on a failure EXPECT_EQ would print the bodies
        // themselves.
        EXPECT_TRUE(larger.body == missing.body) << kind << " was answered " << larger.body.size() << " bytes";
    }
}

TEST(Settings, AMistakeIsNamed)
{
    // Each text is paired with a word that the error must contain: the line for broken JSON, the
    // expected type for a list, and otherwise the key at fault, even a misspelt one.
    const std::pair<const char*, const char*> cases[]{
        {"{\"version\": ", "line 1"},
        {"[]", "object"},
        {R"({"video_untiy": 1})", "video_untiy"},
        {R"({"video_unity": -1})", "video_unity"},
        {R"({"full_banner_prob": 20})", "full_banner_prob"},
        {R"({"notice": [{"data": 3600}]})", "data"},
    };
    for (const auto& [text, named] : cases) {
        try {
            server::Config::parse(text);
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            // Other kinds of exception are not caught, so one that does not derive from
            // std::runtime_error fails the test.
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace mirrowen::test
