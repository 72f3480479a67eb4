// Every action over the fake transport: what it sends, its cover, what each answer does, and what a failure does.
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FriMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Const.h"
#include "game/net/LinkFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace mirrowen::test {
namespace {

// One reply and all that it must cause. Every answer is tried after a login of its own, so the
// numbers start from the same account each time: 1000 gold, 2000 feed and 50 rubies.
struct Answer {
    // A code has no meaning common to all actions. E1001 is a version error for verchk, wipes the
    // account for gameinfo and still delivers the rubies for upruby, so each row states its own
    // outcome.
    const char* code;
    // Single quotes stand for double ones, which replyBody puts in before the text is parsed. The
    // numbers often differ from the request on purpose: evol_animal asks for a price of 300 and is
    // answered 250, so the gold must end at 750 and not at 700.
    const char* result;
    // The screen calls in the order they are made, joined by spaces and compared as one string, so
    // a changed order fails too. An empty string means that the screens must hear nothing.
    const char* calls;
    // What differs in the model once the answer is handled; empty when nothing may change. An
    // animal reads code:level@cage, with -1 for storage, and a plot reads area and level@x,y.
    // Coupons are six digits, the animal draws g1, g2 and r1, then the same for items:
    // get_park_reward adds 1, 2, 3 and 4 to 111,111 and gives 231,451. Waits are the animal, item
    // and ruby times.
    const char* changes = "";
    // Set for the three kinds of answer that lead straight to another request, such as
    // new_user_db, which goes on to gameinfo. When it is empty, no transfer may be left pending.
    const char* followUp = ""; // the flag that is sent next, under the cover
};

// One action of the client with every outcome that is checked for it. The rows are plain data, so
// an action is added by adding a row, and both parameterized tests then run on it.
struct Case {
    // Serves twice: as the end of the test's name, and as the flag of the reply that
    // SurviveSpoiledAnswers builds.
    const char* name;
    // A lambda without captures, so that it converts to a plain function pointer. It runs after
    // the login, and therefore looks up animals, items and plots at that time and not while the
    // table is being built.
    void (*send)();
    // The text compared with the whole request, which is why its keys stand in sorted order. With
    // nullptr the request is not compared, as for start_contest.
    const char* request;
    // Must not be empty, and the first one must be a good reply, because SurviveSpoiledAnswers
    // takes it as the text to spoil. Later ones cover refusals, unknown numbers such as plot 999,
    // and values beyond a limit, such as 120 hearts that end as 99.
    std::vector<Answer> answers;
    // Must not be null, as it is made into a string_view. If it is err_custno_exit, the test
    // expects the account to be wiped as well.
    const char* otherCode; // the calls after a code that the action does not know, without a result
    // The calls after a transfer that breaks off or a body that is no proper reply. It is empty
    // for actions whose failure passes in silence, such as save_townlv and upruby.
    const char* lost;
    // Whether the screen is covered while the request is under way. It comes last with a default,
    // so only the few rows that run in the background have to name it.
    bool covered = true;
};

// The messages for a failed exchange. The rows for starting up, from verchk to gameinfo, expect
// kExit, while kStay and kTitle are for actions inside the game. A row can use different ones for
// a lost transfer and for an unknown code, as sell_item does.
constexpr const char* kStay = "network_err_continue";
constexpr const char* kTitle = "network_err_intro";
constexpr const char* kExit = "network_err_exit";

// Shared by the actions that do not know this code for themselves. The player gets the kTitle
// message and the model stays as it was.
constexpr Answer kRefused{"E1001", "{}", kTitle};
// Goes with the wipe of the local account, which the changes report as a single word.
constexpr Answer kAccountGone{"E6001", "{}", "err_custno_exit", "wiped"};
// Even a refusal carries the true balance: the 50 rubies of the login become 4, and the display is
// redrawn. The E3001 of evol_animal has a row of its own because it does not redraw.
constexpr Answer kRubiesShort{"E3001", "{'ruby':4}", "not_enough_ruby top.ruby", "ruby=4"};

// Dereferences without a check, so it is only for animals that the login brings, here 10 and 11.
// The reference should be used at once, as the next login sets up the animals anew.
AnimalData& animal(int idx)
{
    return *AnimalMgr::getInstance().getAnimalDataForIdx(idx);
}

// Works like animal() and needs an item of the logged-in account, such as 20, 21 or 22.
ItemData& item(int idx)
{
    return *ItemMgr::getInstance().getItemDataAsIdx(idx);
}

// Hands out the pointer itself and no reference, because swapCages stores it in the town's
// selection.
TownPtr plot(int idx)
{
    return TownMgr::getInstance().getTownDataIdx(idx);
}

// The member pointer lets the covered and the uncovered save share one body, since both must send
// the same keys and differ only in the cover and the row's name.
void saveLevelAfterABite(void (ConnectMgr::*save)(const AnimalData&))
{
    // Feeding lowers the feed from 2000 to 1900 before the save, so the request has to carry 1900.
    // As send() discards the changes made up to then, the feed=1900/1900 in those rows is what the
    // answer brought about.
    DataMgr::getInstance().setUserFeed(1900);
    (client().*save)(animal(10));
}

void swapCages()
{
    // Both ends are set before the request because the answer is an empty object: what gets
    // swapped can only come from the town's own selection. Afterwards plot 101 is at 2,1 and 102
    // at 1,1.
    TownMgr::getInstance().selectTown = plot(101);
    TownMgr::getInstance().changeTown = plot(102);
    client().changeTown(*plot(101), *plot(102));
}

// Puts a visited player in place first, because the answers to add_like and remove_like name
// nobody. Adding takes the nick from here and yields Bo;Cy;Mina. Removing goes by number: 2002
// takes Bo off the list although the nick given here is Cy.
void visit(const char* custno)
{
    FriMgr::getInstance().setTempFriData({.custno = custno, .nick = "Cy", .likepoint = 8}, {});
}

// clang-format off
const Case kCases[] = {
    {"verchk", [] { client().chkVersion(); },
     "{'info':{'flag':'verchk','gid':'mirwo','platform':'android','pub':'QAV'},"
     "'value':{'adid':'device','country':'US','lang':'en','ver':1000009}}",
     {{"TRUE", "{'version':'1.0.9','housead_list':[{'code':'x','score':2}],'housead_path':'p','housead_time':'7',"
               "'full_banner_prob':'0.25','video_admob':2,'exit_house':[{'code':'x'}]}", "banner(1,p,7) ads(0.25,2,1)"},
      {"E1001", "{'version':'1.0.10'}", "ver_err(1.0.10)"},
      {"TRUE", "{'version':'1.0.0','housead_list':''}", "banner(0,,0) ads(0,0,0)"}},
     "banner(0,,0) ads(0,0,0)", kExit},
    {"chk_user_db", [] { client().chkUserDataDB(); }, "{'adid':'device','flag':'chk_user_db'}",
     {{"TRUE", "{'custno':'none','nick':''}", "", "found=none:"},
      {"TRUE", "{'custno':777,'nick':'Al'}", "", "found=777:Al"},
      {"TRUE", "{}", kExit}},
     kExit, kExit},
    {"new_user_db", [] { client().newUserDataDB("Al"); }, "{'adid':'device','flag':'new_user_db','t_nick':'Al'}",
     {{"TRUE", "{'custno':'777'}", "", "custno=777", "gameinfo"}, {"TRUE", "{}", kExit}},
     kExit, kExit},
    {"continue_user_db_gameinfo", [] { client().continueUserDataDB(); },
     "{'custno':'1001','flag':'continue_user_db_gameinfo','platform':'android','ver':1000009}",
     {{"TRUE", kGameInfoResult.data(), "goGame"}, {"TRUE", "{}", kExit}, {"E1001", "{}", "err_custno_exit", "wiped"}},
     kExit, kExit},
    {"gameinfo", [] { client().getGameInfo(); }, "{'custno':'1001','flag':'gameinfo','platform':'android','ver':1000009}",
     {{"TRUE", kGameInfoResult.data(), "goGame"}, {"E1001", "{}", "err_custno_exit", "wiped"}},
     kExit, kExit},
    {"save_user_db", [] { client().saveUserNick("Al"); }, "{'flag':'save_user_db','t_custno':'1001','t_nick':'Al'}",
     {{"TRUE", "{'nick':'Al','user_thumb':'/new.img'}", "", "profile=Al:/new.img"}},
     "restoreProfile", "restoreProfile network_err_continue"},
    {"save_temp_status", [] { client().saveTempStatus(); },
     "{'custno':'1001','feed':2000,'flag':'save_temp_status','gold':1000}", {{"TRUE", "{}", "loggedOut"}}, "", kStay},
    {"reset_user", [] { client().resetUser(); }, "{'custno':'1001','flag':'reset_user'}",
     {{"TRUE", "{}", "wasReset"}}, "", kStay},
    {"get_data_code", [] { client().getDataCode(); }, "{'custno':'1001','feed':2000,'flag':'get_data_code','gold':1000}",
     {{"TRUE", "{'data_code':'AB12CD34'}", "code(AB12CD34)"}, {"", "{}", kStay}},
     "err_custno_exit", kStay},
    {"set_data_code", [] { client().setDataCode("AB12CD34"); }, "{'adid':'device','code':'AB12CD34','flag':'set_data_code'}",
     {{"TRUE", "{'custno':'777'}", "", "found=777:", "continue_user_db_gameinfo"}},
     "err_data_code", kStay},

    {"save_one_animal", [] { saveLevelAfterABite(&ConnectMgr::saveOneAnimal); },
     "{'animal_data':{'item_idx':20,'lv':20,'skin':1},'custno':'1001','feed':1900,'flag':'save_one_animal','gold':1000,'idx':10}",
     {{"TRUE", "{}", "", "feed=1900/1900 savedAnimals=2"}}, "", kTitle, false},
    {"save_one_animal_covered", [] { saveLevelAfterABite(&ConnectMgr::saveOneAnimalSync); },
     "{'animal_data':{'item_idx':20,'lv':20,'skin':1},'custno':'1001','feed':1900,'flag':'save_one_animal','gold':1000,'idx':10}",
     {{"TRUE", "{}", "", "feed=1900/1900 savedAnimals=2"}}, "", kTitle},
    {"sell_animal", [] { client().sellAnimal(animal(11)); },
     "{'custno':'1001','feed':2000,'flag':'sell_animal','gold':1000,'idx':11}",
     {{"TRUE", "{'sellgold':'1500'}", "SOUND_BUY top.gold redraw(101) soldAnimal", "animal11=gone gold=2500/2500"},
      {"E4001", "{}", kTitle}, {"E4002", "{}", ""}},
     "", kTitle},
    {"save_farm_animal", [] { client().saveFarmAnimal(11, 101, CageMove::In); },
     "{'custno':'1001','dir':'in','farm_idx':101,'flag':'save_farm_animal','idx':11}",
     {{"TRUE", "{'idx':11,'farm_idx':101,'dir':'in'}", "moved(11,in) redraw(101)", "animal11=ACH02:15@101 savedAnimals=2"},
      {"TRUE", "{'idx':10,'farm_idx':-1,'dir':'out'}", "moved(10,out) redraw(101)", "animal10=ACH01:20@-1 savedAnimals=2"},
      {"TRUE", "{'idx':99,'farm_idx':101,'dir':'in'}", "redraw(101)", "savedAnimals=2"},
      kAccountGone},
     "", kStay},
    {"evol_animal", [] { client().evolAnimal(animal(10), animal(11), Const::PRICE_GOLD, 300); },
     "{'addIdx':11,'custno':'1001','feed':2000,'flag':'evol_animal','gold':1000,'price':300,'priceType':0,'targetIdx':10}",
     {{"TRUE", "{'targetIdx':10,'addIdx':11,'priceType':0,'price':250,'ruby':1}", "top.gold evolved",
       "animal10=ACH01:21@101 animal11=gone gold=750/750 savedAnimals=1"},
      {"E3001", "{'ruby':4}", "not_enough_ruby", "ruby=4"},
      {"E4001", "{}", kTitle}, {"E4002", "{}", kTitle}, {"E4003", "{}", kTitle}},
     "", kTitle},
    {"evol_animal_by_star", [] { client().evolAnimal(animal(10), *AnimalData::makeEvolutionStar(), Const::PRICE_RUBY, 20); },
     "{'addIdx':-1,'custno':'1001','feed':2000,'flag':'evol_animal','gold':1000,'price':20,'priceType':1,'targetIdx':10}",
     {{"TRUE", "{'targetIdx':10,'addIdx':-1,'priceType':1,'price':20,'ruby':30}", "top.ruby evolved",
       "animal10=ACH01:21@101 ruby=30 savedAnimals=2"}},
     "", kTitle},
    {"update_coll", [] { client().updateCollectData(); }, "{'custno':'1001','flag':'update_coll'}",
     {{"TRUE", "{'coll_result':[{'code':'ACH01','maxLv':31}]}", "questMark"}}, "questMark", kTitle},

    {"buy_town", [] { client().buyTown(TownPurchase::Buy, 102, 1, 400, true, "W"); },
     "{'area':'W','custno':'1001','db_idx':102,'feed':2000,'flag':'buy_town','gold':1000,'lv':1,'price':400,'townYN':'Y'}",
     {{"TRUE", "{'price':400,'db_idx':102,'lv':1,'townYN':'Y','area':'W'}", "top.gold redraw(102) bought(102)",
       "gold=600/600 plot102=W1@2,1"},
      {"TRUE", "{'price':400,'db_idx':999,'lv':1}", "top.gold", "gold=600/600"},
      kRefused},
     "", kStay},
    {"upg_town", [] { client().buyTown(TownPurchase::Upgrade, 103, 2, 900, true); },
     "{'area':'','custno':'1001','db_idx':103,'feed':2000,'flag':'upg_town','gold':1000,'lv':2,'price':900,'townYN':'Y'}",
     {{"TRUE", "{'price':900,'db_idx':103,'lv':2,'townYN':'Y','area':''}", "top.gold redraw(103) bought(103)",
       "gold=100/100 plot103=2@1,0"},
      kRefused},
     "", kStay},
    {"change_town", swapCages, "{'change_town':102,'custno':'1001','flag':'change_town','select_town':101}",
     {{"TRUE", "{}", "swap moveMode(0)", "plot101=H1@2,1 plot102=0@1,1"}, kRefused, {"E3001", "{'ruby':0}", ""}},
     "", kStay},
    {"sell_farm", [] { client().sellFarm(*plot(101)); }, "{'al':[10],'custno':'1001','flag':'sell_farm','idx':101}",
     {{"TRUE", "{'tidx':101}", "closeBuilding redraw(101)", "animal10=ACH01:20@-1 plot101=0@1,1"}, kRefused},
     "", kStay},
    {"get_deco_ruby", [] { client().getDecoRuby(2, 120, 340); },
     "{'custno':'1001','flag':'get_deco_ruby','lv':2,'px':120,'py':340}",
     {{"TRUE", "{'ruby':70,'time':1800000005,'up':20,'px':120,'py':340}", "top.ruby plus(1,20,120,340)",
       "ruby=70 waits=11,12,1800000005"},
      kRefused},
     "", kStay},
    {"save_townlv", [] { client().saveTownLv(); }, "{'custno':'1001','flag':'save_townlv','lv':3}",
     {{"TRUE", "{}", ""}}, "", "", false},

    {"buy_shop", [] { client().buyShopItem(Const::SHOP_GOLD, 2); },
     "{'custno':'1001','feed':2000,'flag':'buy_shop','gold':1000,'shop_code':'gold_3'}",
     {{"TRUE", "{'shop_code':'gold_3','buy_amount':500,'ruby':10}", "top.gold top.ruby", "gold=1500/1500 ruby=10"},
      {"TRUE", "{'shop_code':'feed_1','buy_amount':500,'ruby':10}", "top.feed top.ruby", "feed=2500/2500 ruby=10"},
      kRefused, kAccountGone},
     "", kStay},
    {"draw_item", [] { client().drawItem(Const::SHOP_ANIMAL, 0); },
     "{'custno':'1001','feed':2000,'flag':'draw_item','gold':1000,'price':10800,'shop_code':'animal_g1_free'}",
     {{"TRUE", "{'shop_code':'animal_g2_5','price':300,'ruby':1,'heart':1,'free_a_g1':2,'free_i_r1':3,'free_a_t':21,"
               "'free_i_t':22,'item_list':[{'idx':31,'animal_code':'ACW02','lv':1},{'idx':32,'animal_code':'?'},"
               "{'idx':30,'animal_code':'ACH01','lv':1}]}",
       "freeMark shopRows top.gold new_animal_gold2(31,30)",
       "animal30=ACH01:1@-1 animal31=ACW02:1@-1 coupons=200,003 gold=700/700 savedAnimals=4 waits=21,22,13"},
      {"TRUE", "{'shop_code':'item_r1_1','price':30,'ruby':20,'item_list':[{'idx':30,'itemcode':7,'grade':3,'lv':1}]}",
       "freeMark shopRows top.ruby new_item_ruby1(30)", "coupons=000,000 item30=7:3 ruby=20 waits=0,0,13"},
      {"TRUE", "{'shop_code':'heart_i_g2','heart':2,'ruby':1,'item_list':[{'idx':30,'itemcode':7,'grade':1,'lv':1}]}",
       "freeMark hearts new_item_gold2(30)", "coupons=000,000 heart=2 item30=7:1 waits=0,0,13"},
      {"TRUE", "{'shop_code':'other','price':5,'item_list':[{'idx':30,'itemcode':7,'grade':1,'lv':1}]}",
       "freeMark shopRows top.gold", "coupons=000,000 gold=995/995 item30=7:1 waits=0,0,13"},
      {"E1001", "{'ruby':4,'heart':2,'free_a_g2':4}", "top.ruby hearts not_enough_ruby freeMark shopRows",
       "coupons=040,000 heart=2 ruby=4 waits=0,0,13"},
      {"E1003", "{'ruby':4,'heart':2,'free_i_g1':4}", "top.ruby hearts not_enough_heart freeMark",
       "coupons=000,400 heart=2 ruby=4 waits=0,0,13"},
      kAccountGone},
     "", kStay},
    {"draw_sp_item", [] { client().drawSpItem(GiftKind::Animal); },
     "{'custno':'1001','draw_type':'sp_anim_1','flag':'draw_sp_item'}",
     {{"TRUE", "{'draw_type':'sp_anim_1','item_list':{'idx':30,'animal_code':'ACW02','lv':1}}", "new_animal_ruby1(30)",
       "animal30=ACW02:1@-1 savedAnimals=3"},
      {"TRUE", "{'draw_type':'sp_item_1','item_list':{'idx':30,'itemcode':7,'grade':3}}", "new_item_ruby1(30)", "item30=7:3"},
      {"TRUE", "{'draw_type':'other','item_list':{'idx':30,'itemcode':7}}", ""},
      kAccountGone},
     kTitle, kStay},
    {"extend_slot", [] { client().extendSlot(Const::INFO_ITEM); },
     "{'custno':'1001','flag':'extend_slot','info_type':'info_item'}",
     {{"TRUE", "{'ruby':10,'animal_slot_lv':1,'item_slot_lv':3}", "SOUND_BUY extend_slot_succ top.ruby slots", "ruby=10 slots=1,3"},
      {"E5001", "{'ruby':10,'animal_slot_lv':1,'item_slot_lv':27}", "not_extend_slot top.ruby slots", "ruby=10 slots=1,27"},
      kRubiesShort, kAccountGone},
     "", kStay},
    {"buy_powerup", [] { client().buyPowerup(PowerPack::Power10); },
     "{'buy_type':'power10','custno':'1001','flag':'buy_powerup'}",
     {{"TRUE", "{'ruby':10,'powerup':15}", "SOUND_BUY top.ruby powerBadge succ_inapp", "power=15 ruby=10"}, kRubiesShort},
     kTitle, kStay},

    {"save_animal_item", [] { client().saveAnimalItem(11, 20, 10); },
     "{'animal_idx':11,'custno':'1001','flag':'save_animal_item','item_idx':20,'same_aidx':10}",
     {{"TRUE", "{'animal_idx':11,'item_idx':20,'same_aidx':10}", "worn(11,20,10)"}}, "", kStay},
    {"sell_item", [] { client().sellItem(item(21)); },
     "{'custno':'1001','feed':2000,'flag':'sell_item','gold':1000,'item_idx':21}",
     {{"TRUE", "{'sellgold':500,'item_idx':21}", "SOUND_BUY top.gold soldItem(21)", "gold=1500/1500"}}, kTitle, kStay},
    {"upgrade_item", [] { client().upgradeItem(item(21), {20, 22}, {3, 40}, 200); },
     "{'custno':'1001','feed':2000,'flag':'upgrade_item','gold':1000,'item_idx':21,'mat_idx_arr':[20,22],'texp':40,"
     "'tgrade':2,'titemcode':9,'tlv':3,'tprice':200}",
     {{"TRUE", "{'price':200,'item_idx':21,'lv':3,'exp':40,'mat_idx_arr':[20,'22']}", "top.gold upgraded(21,3,40,20+22)",
       "gold=800/800"}},
     kTitle, kStay},

    {"attend", [] { client().connAttend(); }, "{'custno':'1001','flag':'attend'}",
     {{"TRUE", "{'attend_cnt':3,'attend_ruby':5,'evt_flag':'true','ruby':55,'user_a_g1':2,'user_a_g2':3,'user_a_r1':4,"
               "'user_upgold':10,'user_upfeed':20}",
       "attend(3,5,true) top.ruby top.gold top.feed freeMark questMark", "coupons=234,111 feed=2020/2020 gold=1010/1010 ruby=55"},
      {"E1003", "{'ruby':0}", "questMark"}},
     "questMark", "network_err_continue questMark"},
    {"save_quest", [] { client().saveQuestData(0, 1, 2); },
     "{'custno':'1001','feed':2000,'flag':'save_quest','gold':1000,'lv':2,'questCate':0,'questStr':'13000000000','questType':1}",
     {{"TRUE", "{'ruby':52,'cate':0,'type':1,'lv':3,'exp':70,'feed':20,'gold':10}",
       "top.ruby claimed top.level top.feed top.gold", "exp=70 feed=2020/2020 gold=1010/1010 quest=3 ruby=52"},
      {"TRUE", "{'ruby':50,'cate':0,'type':99,'lv':3,'exp':59,'gold':10}", "top.ruby claimed top.feed top.gold", "gold=1010/1010"},
      kRefused},
     "", kStay},
    {"upruby", [] { client().getUpRuby(); }, "{'custno':'1001','flag':'upruby'}",
     {{"TRUE", "{'ruby':60,'free_a_r1':2,'free_i_r1':3}", "top.ruby freeMark", "coupons=112,113 ruby=60"},
      {"E1001", "{'ruby':60,'free_i_r1':3}", "top.ruby freeMark", "coupons=111,113 ruby=60"}},
     "freeMark", "", false},
    {"video_ad_reward", [] { client().getVideoAdReward(VideoNetwork::Vungle, VideoReward::Ruby); },
     "{'call_type':'rand_ruby','custno':'1001','flag':'video_ad_reward','platform':'android','video_type':'vungle'}",
     {{"TRUE", "{'call_type':'rand_ruby','reward':2,'ruby':52}", "ad_reward_r(2) top.ruby videoDelay", "ruby=52"},
      {"TRUE", "{'call_type':'rand_power','reward':1,'powerup':4}", "ad_reward_powerup(1) powerBadge videoTimer", "power=4"},
      {"TRUE", "{'call_type':'rand_heart','reward':1,'heart':120}", "ad_reward_h(1)", "heart=99"},
      {"TRUE", "{'call_type':'other','ruby':0}", ""},
      {"E1001", "{'call_type':'rand_ruby'}", ""},
      {"E1001", "{'call_type':'rand_ruby','reward':2,'ruby':49}", "top.ruby", "ruby=49"}},
     "", kStay},
    {"video_ad_reward_with_value", [] { client().getVideoAdReward(VideoNetwork::AdMob, VideoReward::Gold, 8000); },
     "{'call_type':'rand_gold','custno':'1001','flag':'video_ad_reward','get_value':8000,'platform':'android','video_type':'admob'}",
     {{"TRUE", "{'call_type':'rand_gold','get_value':8000}", "ad_reward_g(8000) top.gold videoDelay", "gold=9000/9000"},
      {"TRUE", "{'call_type':'rand_feed','get_value':8000}", "ad_reward_f(8000) top.feed videoDelay", "feed=10000/10000"},
      {"E1001", "{'call_type':'rand_gold','get_value':8000}", ""}},
     "", kStay},
    {"share_evt", [] { client().chkShareEvt(); }, "{'custno':'1001','flag':'share_evt'}",
     {{"TRUE", "{'gold':9,'ruby':5,'real_ruby':55}", "ret_share_evt(9,5,0) top.ruby", "ruby=55"},
      {"E6001", "{}", "no_event"},
      {"E6002", "{'real_ruby':45}", "once_event top.ruby", "ruby=45"}},
     "", ""},

    {"start_park", [] { client().startPark(1, animal(10), 70); },
     "{'a_str':'ACH01|20|4|70','aidx':10,'custno':'1001','flag':'start_park','park_type':1,'plus_t':600,'price':70}",
     {{"TRUE", "{}", "walk"}}, kTitle, kStay},
    {"get_park_reward", [] { client().getParkReward(1); }, "{'custno':'1001','flag':'get_park_reward','park_type':1}",
     {{"TRUE", "{'park_type':1,'ruby':2,'feed':20,'gold':10,'p':1,'exp':5,'a1':1,'a2':2,'i1':3,'i2':4}",
       "top.ruby top.feed top.gold top.level freeMark ret_park_msg(10,2,4) walkPaid",
       "coupons=231,451 exp=65 feed=2020/2020 gold=1010/1010 park= power=4 ruby=52"},
      kRefused},
     "", kStay},
    {"start_contest",
     [] { client().startContest(ContestType::Run, {AnimalMgr::getInstance().getAnimalDataForIdx(11)}, 90); }, nullptr,
     {{"TRUE", "{'u_result':[{'nick':'Bo','animal_b':'cpu'},{'nick':'Cy'}]}", "ready(Bo:cpu,Cy)"},
      {"TRUE", "{'u_result':[]}", "ready(:,)"}},
     kTitle, kStay},
    {"end_contest",
     [] { client().endContest(ContestType::Run, {.score = 1, .gold = 2, .ruby = 3, .usepower = 4, .point = 5, .exp = 6}); },
     "{'contest_type':1,'custno':'1001','exp_num':6,'flag':'end_contest','gold':2,'point_num':5,'ruby':3,'score':1,'usepower':4}",
     {{"TRUE", "{'ruby':53,'upgold':2,'g_exp':6,'nowrank':9,'afterrank':7,'afterpoint':45,'updown':[{'nick':'Bo'},{}]}",
       "top.level result(9,7,45,2)", "exp=66 gold=1002/1002 ruby=53"}},
     kTitle, "conn_resave"},
    {"remove_limit", [] { client().removeLimitContest(10, 5); }, "{'aidx':10,'custno':'1001','flag':'remove_limit','price':5}",
     {{"TRUE", "{'aidx':10,'ruby':45}", "contest.rested(10) top.ruby", "ruby=45"}, kRubiesShort}, "", kStay},
    {"end_tutorial2", [] { client().endTutorial2(); }, "{'custno':'1001','flag':'end_tutorial2'}",
     {{"TRUE", "{'gold':7,'feed':8,'ruby':9,'powerup':1,'exp':50,'free_a_g1':2,'free_i_g1':3,"
               "'animal_list':[{'idx':30,'animal_code':'ACH01','lv':11,'f_idx':101}]}",
       "top.gold top.feed top.ruby redraw(101) redraw(102) freeMark",
       "animal10=gone animal11=gone animal30=ACH01:11@101 coupons=211,311 exp=50 feed=8/8 gold=7/7 power=1 ruby=9 savedAnimals=1"}},
     kTitle, "conn_resave"},

    {"get_rank", [] { client().getRankData(ContestType::Run, RankType::Weekly); },
     "{'contest_type':1,'custno':'1001','flag':'get_rank','rank_type':0}",
     {{"TRUE", "{'contest_type':1,'rank_type':0,'total_rank':[{'nick':'Bo'},{}],'my_rank':100000}", "ranks(1,2,99999)"},
      {"TRUE", "{'contest_type':2,'total_rank':[{}]}", ""}},
     kTitle, kStay},
    {"get_like", [] { client().getLikeData(LikeCate::Rank); }, "{'custno':'1001','flag':'get_like','like_type':1,'my_point':7}",
     {{"TRUE", "{'like_type':1,'total_rank':[{'nick':'Bo'}],'my_rank':100000}", "likes(1,1,99999)"},
      {"TRUE", "{'like_type':0,'total_rank':[{'nick':'Cy'}],'my_rank':9}", "likes(0,2,2)"}},
     kTitle, kStay},
    {"add_like", [] { visit("3003"); client().addLikeData("3003"); }, "{'custno':'1001','flag':'add_like','like_custno':'3003'}",
     {{"TRUE", "{}", "liked", "favs=Bo;Cy;Mina;"}}, "add_fav_err", kStay},
    {"remove_like", [] { visit("2002"); client().removeLikeData("2002"); },
     "{'custno':'1001','flag':'remove_like','like_custno':'2002'}", {{"TRUE", "{}", "unliked", "favs=Mina;"}}, "", kStay},
    {"find_user", [] { client().findUserData("3003"); }, "{'custno':'1001','fcustno':'3003','flag':'find_user'}",
     {{"TRUE", "{'fcustno':'3003','nick':'Cy'}", "", "", "fri_data"}}, "err_find_id", kStay},
    {"fri_list", [] { client().getRandFriIdList(NextAct::GoFri); }, "{'custno':'1001','flag':'fri_list','nextact':'gofri'}",
     {{"TRUE", "{'fri_list':[{'custno':'3003'}],'nextact':'gofri'}", "", "", "fri_data"},
      {"E1001", "{'fri_list':[{'custno':'3003'}],'nextact':'gofri'}", "", "", "fri_data"},
      {"E7001", "{'fri_list':[{'custno':'3003'}],'nextact':'gofri'}", ""},
      {"TRUE", "{'fri_list':[],'nextact':'gofri'}", ""},
      {"TRUE", "{'fri_list':[{'custno':'3003'}],'nextact':''}", ""}},
     "", kStay},
    {"fri_data", [] { client().getFriData({.custno = "3003"}); }, "{'custno':'1001','fcustno':'3003','flag':'fri_data'}",
     {{"TRUE", "{'town_list':[{'idx':5,'town_type':'F0','lv':1}],'animal_list':[{'idx':6,'code':'ACH01','lv':2}],"
               "'item_list':[{'idx':7,'itemcode':3}]}", "gotoFriTown"},
      {"E1001", "{'town_list':[]}", "gotoFriTown"},
      {"E7001", "{'town_list':[]}", "err_fri_user"}},
     "err_fri_user", kStay},
    {"send_heart", [] { client().sendHeart(5); }, "{'custno':'1001','flag':'send_heart','town_idx':5}",
     {{"TRUE", "{'town_idx':5}", "sentHeart(5)"}, {"E1001", "{'town_idx':5}", "sentHeart(5)"}, {"E7001", "{'town_idx':5}", ""}},
     "", kStay},
    {"get_heart", [] { client().getHeart(101); }, "{'custno':'1001','flag':'get_heart','town_idx':101}",
     {{"TRUE", "{'town_idx':101,'heart':6}", "gotHeart(101)", "heart=6 help101=0"},
      {"E1001", "{'town_idx':101,'heart':120}", "gotHeart(101)", "heart=99 help101=0"},
      {"E1001", "{'town_idx':101}", ""},
      {"TRUE", "{'town_idx':999,'heart':6}", "hearts", "heart=6"},
      {"E7001", "{'town_idx':101,'heart':6}", ""}},
     "", kStay},
};
// clang-format on

class Actions : public LinkFixture, public testing::WithParamInterface<Case> {
protected:
    // Logs in afresh, so no answer sees what the one before it did to the account. Reading the
    // changes at the end throws away those of the login and of the sending, and what is read later
    // belongs to the answer alone.
    void send()
    {
        logIn();
        GetParam().send();
        takeChanges();
    }

    // A lost transfer can itself start another, hence the loop and not a single call. Anything
    // left pending would be mistaken for the request of the next send().
    void loseFollowUps()
    {
        while (fake.http.pendingCount() > 0)
            loseTransfer();
    }

    // Looks at the request while it is still under way, the only time when its cover can be seen.
    // The request is then dropped without an answer, and what that causes is left to checkFailure.
    void checkRequest()
    {
        send();
        if (GetParam().request) {
            EXPECT_EQ(sent(), GetParam().request);
        }
        EXPECT_EQ(screens.cover, GetParam().covered);
        loseFollowUps();
    }

    // Covers a single reply from login to clean-up. The calls and changes are read before the
    // follow-up is dropped, because losing it would add an error message of its own.
    void checkAnswer(const Answer& expected)
    {
        SCOPED_TRACE(std::string(expected.code) + ' ' + expected.result);
        send();
        answer(expected.code, expected.result);
        EXPECT_EQ(screens.takeCalls(), expected.calls);
        EXPECT_EQ(takeChanges(), expected.changes);
        // The flag is read only if something is pending, so a row without a follow-up compares two
        // empty strings, and an unexpected request shows up by its name.
        EXPECT_EQ(fake.http.pendingCount() > 0 ? sentFlag() : "", expected.followUp);
        // The cover has to stay for as long as a follow-up runs and to be gone otherwise. This
        // also holds for actions that never raised it.
        EXPECT_EQ(screens.cover, fake.http.pendingCount() > 0);
        loseFollowUps();
    }

    // A null body stands for a transfer that breaks off; any other text arrives as the complete
    // reply, without the usual wrapping.
    void checkFailure(const char* body)
    {
        SCOPED_TRACE(body ? body : "an I/O error");
        send();
        body ? answerBody(body) : loseTransfer();
        EXPECT_EQ(screens.takeCalls(), GetParam().lost);
        // A failed exchange must leave the model alone. Buying, selling or swapping may therefore
        // take effect only once a proper answer is there, and not when the request is sent.
        EXPECT_EQ(takeChanges(), "");
        // A cover left up after a failure would keep the player from doing anything more.
        EXPECT_FALSE(screens.cover);
    }
};

// Goes through one row in full: the request, each listed answer, a code that no action knows, and
// five broken replies.
TEST_P(Actions, SendTheirKeysAndHandleEveryOutcome)
{
    checkRequest();
    for (const Answer& expected : GetParam().answers)
        checkAnswer(expected);
    // Compared as a string_view, since == on two char pointers would compare addresses. For
    // get_data_code this is true, so its unknown code has to wipe the account too.
    const bool wipes = std::string_view(GetParam().otherCode) == "err_custno_exit";
    checkAnswer({"E9999", "{}", GetParam().otherCode, wipes ? "wiped" : ""});
    // The cast gives the list a common element type, which a bare nullptr among string literals
    // would not. After the I/O error come an empty body, a page that is not JSON, a list, and an
    // object whose info is text where the reply's own part belongs.
    for (const char* body : {static_cast<const char*>(nullptr), "", "<html>502</html>", "[1]", R"({"info":"TRUE"})"})
        checkFailure(body);
}

// Every plain value of `json` gives way to `junk`, or else every member of it, lists and objects included.
nlohmann::json spoiled(nlohmann::json json, const nlohmann::json& junk, bool deep, int& skip)
{
    // The copy is changed in place, and skip is a reference so that the count runs on through
    // nested members. Starting from 0, the plain values 0, 3, 6 and so on are spared; from 1 it is
    // 2, 5, 8, and from 2 it is 1, 4, 7.
    for (auto& member : json) {
        // In a deep pass, lists and objects are entered and do not count themselves. In a shallow
        // one they are replaced whole, so the handler meets junk where it expects a list.
        if (deep && member.is_structured())
            member = spoiled(member, junk, deep, skip);
        else if (skip++ % 3 != 0) // the ones that are spared let the handler get further
            member = junk;
    }
    return json;
}

// The sanitizers do most of the checking here.
TEST_P(Actions, SurviveSpoiledAnswers)
{
    // Each value breaks a different assumption: nothing at all, a number far beyond any integer,
    // the lowest 64-bit integer, which has no positive counterpart, text that some parsers read as
    // a number, a mixed list, and an object whose idx is an object.
    const auto junks = nlohmann::json::parse(R"([null, 1e300, -9223372036854775808, "nan", [[], 1], {"idx": {}}])");
    // Starting from a good reply matters, as a refusal would often end the handler before it read
    // any values.
    const Answer& sound = GetParam().answers.front();
    auto body = nlohmann::json::parse(replyBody(sound.code, GetParam().name, sound.result));
    // Kept apart from the body, because each round overwrites the body's result and must start
    // from unspoiled values.
    const nlohmann::json result = body["result"];
    for (const auto& junk : junks) {
        // Rounds 0 to 2 go deep with a shifted start, so each plain value is spared once and
        // spoiled twice. Round 3 is shallow and starts at 3, which spares the same positions as 0
        // would. With six kinds of junk that makes 24 replies for an action.
        for (int round = 0; round < 4; ++round) {
            int skip = round;
            body["result"] = spoiled(result, junk, round < 3, skip);
            SCOPED_TRACE(body.dump());
            // Logs in again every time, as a spoiled reply may leave strange values behind that
            // would confuse the next round.
            send();
            answerBody(body.dump());
            loseFollowUps();
            // The cover is the one result that is known beforehand, since a spoiled reply may
            // rightly change the model or show a message. Follow-ups are dropped first, because
            // they would hold the cover up.
            EXPECT_FALSE(screens.cover);
        }
    }
}

// Names each test after its row instead of a number. GoogleTest accepts only letters, digits and
// underscores here and needs the names to be unique, so the second save_one_animal row has a
// suffix.
INSTANTIATE_TEST_SUITE_P(, Actions, testing::ValuesIn(kCases), [](const auto& row) { return row.param.name; });

} // namespace
} // namespace mirrowen::test
