/*
 * Plays several phones against one server and checks who may use an account and how it is created,
 * moved to another phone, reset and given a picture. A phone carries an account number, an adid
 * and a cookie, and the tests copy phones or swap these fields to stand in for strangers. Expiry
 * is reached by moving the fixture's clock, and where a refusal must leave no trace,
 * storeVersion() is compared before and after. Two tests open a second Store on the same folder to
 * block or prepare data, and close it before going on.
 */
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "server/ServerFixture.h"
#include "support/JpegFile.h"

namespace mirrowen::test {
namespace {

using Accounts = ServerTest;

TEST_F(Accounts, ANewPlayerGetsTheTownPlanAndTheTutorialIsCreditedOnce)
{
    EXPECT_EQ(phone("a").ok("chk_user_db")["custno"], "none");
    Phone a = newcomer("a");
    EXPECT_EQ(phone("a").ok("chk_user_db")["custno"], a.custno);
    EXPECT_EQ(newcomer("a").custno, a.custno);

    a.ok("save_townlv", {{"lv", 3}});
    Json info = a.info();
    EXPECT_EQ(info["user_info"]["tutoYN"], "Y");
    EXPECT_EQ(info["user_info"]["town_exp"], 0);
    EXPECT_TRUE(info["animal_list"].empty());
    std::string plan;
    // Type, area and level are run together: "F0H1" is plot F0 with area H at level 1, and "F10"
    // is plot F1 with no area at level 0.
    for (const Json& plot : info["town_list"])
        plan += plot["town_type"].get<std::string>() + plot["area"].get<std::string>() + plot["lv"].dump() + " ";
    EXPECT_EQ(plan, "S01 P01 C01 E01 E11 F0H1 F10 F20 F30 D0G1 F40 D1F1 D2R1 F50 D3G1 D4F1 F60 D5G1 D6F1 F70 D7G1 F80 "
                    "D8F1 F90 ");

    const Json first = a.ok("end_tutorial2");
    // The repeat gets the same reply, and the balance read below still equals the first one, so
    // the reward was not paid twice.
    EXPECT_EQ(a.ok("end_tutorial2"), first);
    EXPECT_EQ(first["exp"], 50);
    EXPECT_EQ(first["animal_list"].size(), 2);
    EXPECT_EQ(a.user("ruby"), first["ruby"]);
    EXPECT_EQ(a.user("tutoYN"), "N");
    EXPECT_EQ(a.animal("ACH01", 11)["farm_idx"], a.plotId("F0"));
    EXPECT_EQ(a.animal("ACW02", 1)["farm_idx"], a.plotId("F2"));
    EXPECT_EQ(a.plot("F3")["area"], "S");
}

TEST_F(Accounts, OnlyTheLinkedDeviceMayActAndOnlyAStrangerIsToldToWipe)
{
    Phone owner = developed();
    Phone stranger = newcomer("stranger");
    stranger.custno = owner.custno;
    // The owner's own device, asking for a number that no account has. It is answered just like
    // the stranger, so the reply does not tell whether a number exists.
    Phone unknown = owner;
    unknown.custno = "99999999";
    const int before = storeVersion();

    for (Phone* other : {&stranger, &unknown}) {
        EXPECT_EQ(other->send("gameinfo").code, "E1001");
        EXPECT_EQ(other->send("reset_user").code, "E1001");
        EXPECT_EQ(other->send("fri_list", {{"nextact", ""}}).code, "E7001");
        const Reply draw = other->send("draw_item", {{"shop_code", "item_r1_1"}});
        EXPECT_EQ(draw.code, "E6001");
        EXPECT_TRUE(draw.result.empty());
        EXPECT_EQ(replyIn(service->upload({"save_user_db", other->custno, "Mine"}, other->caller)).code, "E1001");
    }

    const std::string device = owner.caller.cookie.substr(0, owner.caller.cookie.find('.'));
    // Cutting at the length of the owner's device part assumes that both device parts are equally
    // long. What is left is the dot and the stranger's signature.
    const std::string strangersSignature = stranger.caller.cookie.substr(device.size());
    for (const std::string& cookie : {std::string(), device, device + strangersSignature}) {
        Phone careless = owner;
        careless.caller.cookie = cookie;
        EXPECT_EQ(careless.send("gameinfo").code, "401");
    }
    EXPECT_EQ(owner.send("get_data_code", {{"gold", "lots"}}).code, "400");
    EXPECT_EQ(storeVersion(), before);

    restart();
    EXPECT_EQ(owner.send("gameinfo").code, "TRUE");
}

TEST_F(Accounts, ABusyStoreIsAFailedTransferAndNotARefusal)
{
    Phone a = developed();
    {
        server::Store other(folder.path());
        // Held to the end of the block, which keeps the store busy for the request inside it; the
        // transaction is destroyed before the store it came from.
        const server::Transaction lock = other.transaction();
        EXPECT_EQ(a.send("gameinfo").code, "503");
    }
    EXPECT_EQ(a.send("gameinfo").code, "TRUE");
}

TEST_F(Accounts, ATransferCodeMovesTheAccountOnceAndIsStoredOnlyAsADigest)
{
    Phone old = developed("the-old-phones-advertising-id");
    std::string code = old.ok("get_data_code", {{"gold", 1234}})["data_code"];
    EXPECT_EQ(code.size(), 8);
    // Saved after the code was issued: the next phone must get 4321, the account as it stands at
    // the transfer.
    old.ok("save_temp_status", {{"gold", 4321}});

    restart(); // which also moves the log into the file
    const std::string stored = readFile(folder / "server.sqlite").value();
    // Shows that account text can be found in this file at all; otherwise the two searches below,
    // which must find nothing, would prove little.
    EXPECT_NE(stored.find("Tester"), std::string::npos);
    EXPECT_EQ(stored.find(code), std::string::npos);
    EXPECT_EQ(stored.find(old.adid), std::string::npos);

    clock.advance(7 * 24h - 1s);
    // A code typed in lower case works too. The symbol is unsigned because tolower() is undefined
    // for negative values other than EOF.
    std::ranges::transform(code, code.begin(), [](unsigned char symbol) { return std::tolower(symbol); });
    Phone next = newcomer("next");
    next.custno = next.ok("set_data_code", {{"code", code}})["custno"];
    EXPECT_EQ(next.custno, old.custno);
    EXPECT_EQ(next.ok("continue_user_db_gameinfo")["user_info"]["user_gold"], 4321);
    EXPECT_EQ(old.send("gameinfo").code, "E1001");
    EXPECT_EQ(old.ok("chk_user_db")["custno"], "none");
    EXPECT_EQ(old.send("set_data_code", {{"code", code}}).code, "E1001");
}

TEST_F(Accounts, CodesExpireAreReplacedAndCannotBeGuessedAtLeisure)
{
    Phone owner = developed();
    Phone guesser = phone("guesser");
    const auto redeem = [&](const Json& code) { return guesser.send("set_data_code", {{"code", code}}).code; };

    const Json expired = owner.ok("get_data_code")["data_code"];
    clock.advance(7 * 24h);
    EXPECT_EQ(redeem(expired), "E1001");
    const Json replaced = owner.ok("get_data_code")["data_code"];
    const Json good = owner.ok("get_data_code")["data_code"];
    // The expired code above was the first wrong guess, so starting at 1 brings the total to
    // exactly kWrongGuesses. The good code is then refused until an hour has passed, and sending a
    // new adid with each guess does not help.
    for (int guess = 1; guess < server::GuessLimit::kWrongGuesses; ++guess) {
        guesser.adid = "made up " + std::to_string(guess);
        EXPECT_EQ(redeem(replaced), "E1001");
    }
    EXPECT_EQ(redeem(good), "E1001");
    clock.advance(1h);
    EXPECT_EQ(redeem(good), "TRUE");
}

TEST_F(Accounts, AResetEmptiesTheAccountAndIsAnnouncedOnce)
{
    Phone a = developed("a");
    Phone fan = newcomer("fan");
    fan.ok("add_like", {{"like_custno", a.custno}});
    a.ok("reset_user");

    EXPECT_EQ(a.ok("chk_user_db")["custno"], "none");
    EXPECT_EQ(newcomer("a").custno, a.custno);
    Json info = a.info();
    EXPECT_EQ(info["user_info"]["reset_flag"], "Y");
    EXPECT_EQ(a.user("reset_flag"), "N");
    EXPECT_EQ(info["town_list"].size(), 24);
    // The plots have ids of their own and the flag was just announced as Y, so both are blanked;
    // all the rest must equal a brand-new account.
    for (Json* fresh : {&info["user_info"]["reset_flag"], &info["town_list"]})
        *fresh = nullptr;
    Json expected = newcomer("b").info();
    expected["user_info"]["reset_flag"] = expected["town_list"] = nullptr;
    EXPECT_EQ(info, expected);
    EXPECT_TRUE(a.ok("update_coll")["coll_result"].empty());
    EXPECT_TRUE(fan.info()["fav_list"].empty());
}

TEST_F(Accounts, TheGameInfoTellsTheLastVisitAndHandsOverDueGoldOnce)
{
    Phone a = developed();
    {
        server::Store store(folder.path());
        server::Player player = store.find<server::Player>(std::stoi(a.custno)).value();
        player.goldDue = 700;
        store.save(player);
    }
    clock.advance(100s);
    a.ok("upruby");
    clock.advance(50s);
    Json first = a.info()["user_info"];
    EXPECT_EQ(first["updt"], clock.epochSeconds() - 50);
    EXPECT_EQ(first["upgold"], 700);
    // The first reply announces the 700 but shows the balance without it; the next one shows it
    // added and nothing more due.
    EXPECT_EQ(first["user_gold"], kGold);
    EXPECT_EQ(a.user("upgold"), 0);
    EXPECT_EQ(a.user("user_gold"), kGold + 700);
}

TEST_F(Accounts, AnUploadTakesOnlyASmallPngAndAShortNickname)
{
    Phone a = newcomer("a");
    const auto upload = [&](const std::string& nick, std::optional<std::string> photo) {
        return replyIn(service->upload({"save_user_db", a.custno, nick, std::move(photo)}, a.caller));
    };
    Bitmap picture(60, 60);
    picture.at(3, 4) = {200, 100, 50, 255};
    const std::string png = picture.encodePng();
    const std::string path = "/game/mirwo/profile/1/100001.img";
    EXPECT_EQ(service->picture("/fileupload" + path).status, server::Answer::Status::NotFound);

    // Twelve Hangul syllables take 36 bytes in UTF-8 and are accepted, while the 13 ASCII
    // characters below are not: the limit counts characters, not bytes.
    EXPECT_EQ(upload("미로웬미로웬미로웬미로웬", png + "stowaway").result["user_thumb"], path);
    EXPECT_EQ(upload("<b>'; --", std::nullopt).result, (Json{{"nick", "<b>'; --"}, {"user_thumb", path}}));
    const std::string served = service->picture("/fileupload" + path).body;
    EXPECT_EQ(Bitmap::decode(served).value().at(3, 4), picture.at(3, 4));
    EXPECT_EQ(served.find("stowaway"), std::string::npos);

    const int before = storeVersion();
    // An empty photo is refused, although leaving the photo out is allowed and keeps the old
    // picture. The 45 bytes are the start of a PNG that is valid when whole.
    for (const std::string& photo :
         {Bitmap(61, 60).encodePng(), encodeJpeg(picture, 90), png.substr(0, 45), std::string()})
        EXPECT_EQ(upload("Fine", photo).code, "E1001");
    for (const char* nick : {"", "thirteen long", "bad\xff", "cut\xea\xb0"})
        EXPECT_EQ(upload(nick, png).code, "E1001") << nick;
    EXPECT_EQ(storeVersion(), before);
}

} // namespace
} // namespace mirrowen::test
