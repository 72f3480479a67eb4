/*
 * Logs a test player in and plays the server's part by hand. A test calls the client, reads the
 * outgoing request with sent(), and replies with answer(), answerBody() or loseTransfer(), which
 * also tick the fake device so that the reply is handled before they return. takeChanges()
 * compares the model with the snapshot kept from its previous call, so calling it also sets the
 * starting point for the next comparison.
 */
#include "game/net/LinkFixture.h"

#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/net/Hosts.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace mirrowen::test {

// Numbers come partly as text ('heart': '5', animal '11') and partly as plain numbers, and the
// last contest_point row has no contest_type, so a login also exercises uneven input. The single
// quotes become double ones before sending, so no value here may contain an apostrophe.
const std::string_view kGameInfoResult = R"({
    'svrtime': 1800000000,
    'user_info': {'nick': 'Mina', 'thumb': '/me.img', 'ruby': 50, 'heart': '5', 'user_gold': 1000, 'user_feed': 2000,
                  'upgold': 0, 'town_exp': 60, 'animal_slot_lv': 1, 'item_slot_lv': 2, 'powerup': 3, 'likepoint': 7,
                  'free_a_g1': 1, 'free_a_g2': 1, 'free_a_r1': 1, 'free_i_g1': 1, 'free_i_g2': 1, 'free_i_r1': 1,
                  'park_t1': 1800000100, 'park_d1': 'ACH02|15|-1', 'tutoYN': 'N', 'reset_flag': 'N'},
    'free_info': {'free_a_t': 11, 'free_i_t': 12, 'free_ruby_t': 13},
    'quest_info': {'qd_n': '12', 'qd_c': ''},
    'contest_point': [{'contest_type': '1', 'total': 40}, {'contest_type': 0, 'total': 12},
                      {'contest_type': 2, 'total': 9}, {'total': 9}],
    'town_list': [
        {'idx': 101, 'tidx': 6, 'town_type': 'F0', 'townYN': 'Y', 'lv': 1, 'tx': 1, 'ty': 1, 'area': 'H', 'help': 2002},
        {'idx': 102, 'tidx': 7, 'town_type': 'F1', 'townYN': 'N', 'lv': 0, 'tx': 2, 'ty': 1, 'area': '', 'help': '0'},
        {'idx': 103, 'tidx': 4, 'town_type': 'E0', 'townYN': 'Y', 'lv': 1, 'tx': 1, 'ty': 0}],
    'item_list': [{'idx': 20, 'itemcode': 4, 'grade': 0, 'lv': 1, 'exp': 0, 'dp': 5, 'de': 6, 'ds': 7},
                  {'idx': 21, 'itemcode': 9, 'grade': 2, 'lv': 1}],
    'animal_list': [{'idx': 10, 'code': 'ACH01', 'lv': 20, 'item_idx': 20, 'farm_idx': 101},
                    {'idx': '11', 'code': 'ACH02', 'lv': '15', 'item_idx': -1, 'farm_idx': -1},
                    {'idx': 12, 'code': 'AZZ99', 'lv': 1, 'item_idx': -1, 'farm_idx': -1}],
    'fav_list': [{'custno': '2002', 'nick': 'Bo', 'user_thumb': '', 'town_exp': 10, 'likepoint': 9}],
    'notice': [{'type': 'share_evt'}, {'type': 'notice_new', 'desc_e': 'One', 'ver_max': '2000000'},
               {'type': 'notice_new', 'desc_e': 'Two'}]
})";

namespace {

std::string swapped(std::string text, char from, char to)
{
    std::ranges::replace(text, from, to);
    return text;
}

} // namespace

// These settings are global and outlive a test; gtest builds a new fixture for each test, which
// puts them back to the same values.
LinkFixture::LinkFixture()
{
    hosts() = {.game = "http://game", .version = "http://version", .image = "http://image", .web = "http://web"};
    MainConfig::AD_ID = "device";
    MainConfig::GAME_VERSION = MainConfig::getVersionNum("1.0.9");
}

void LinkFixture::wipe()
{
    SaveMgr::getInstance().resetAllLocal();
    SaveMgr::getInstance().resetCustnoLocal();
}

// The order matters: the temporary user must be set before the client continues with it, and the
// plots must have arrived before buildTown() walks them. The last two calls throw away what the
// login itself logged and changed, so a test sees just its own effects.
void LinkFixture::logIn()
{
    wipe();
    SaveMgr::getInstance().setTempUser("1001", "Mina");
    client().continueUserDataDB();
    answer("TRUE", kGameInfoResult);
    AnimalMgr::getInstance().setCollectData({});
    screens.buildTown();
    screens.takeCalls();
    takeChanges();
}

// The result goes in unquoted, as raw JSON. Code E7001, flag fri_data and result {} give
// {"info":{"errcode":"E7001","flag":"fri_data"},"result":{}}.
std::string LinkFixture::replyBody(std::string_view code, std::string_view flag, std::string_view result)
{
    return swapped(fmt::format("{{'info':{{'errcode':'{}','flag':'{}'}},'result':{}}}", code, flag, result), '\'', '"');
}

void LinkFixture::answer(std::string_view code, std::string_view result)
{
    const std::string body = replyBody(code, sentFlag(), result);
    // A typing slip in a test's JSON stops here with the text shown. The assertion leaves this
    // function alone: the calling test runs on, with its request still unanswered.
    ASSERT_TRUE(nlohmann::json::accept(body)) << body;
    answerBody(body);
}

void LinkFixture::answerBody(std::string body)
{
    fake.http.answer(std::move(body));
    fake.tick();
}

void LinkFixture::loseTransfer()
{
    fake.http.fail();
    fake.tick();
}

// At least one request must have been made. Parsing and dumping again sorts the keys and drops the
// blanks, so expected texts don't depend on the order in which the client wrote its fields.
std::string LinkFixture::sent() const
{
    const HttpRequest& request = fake.http.requests.back();
    if (request.method == HttpRequest::Method::MultipartPost)
        return swapped(
            nlohmann::json(std::map<std::string, std::string>(request.fields.begin(), request.fields.end())).dump(),
            '"', '\'');
    return swapped(nlohmann::json::parse(FakeHttp::field(request, "myObject").value()).dump(), '"', '\'');
}

std::string LinkFixture::sentFlag() const
{
    // The version check carries no flag of its own, so a request without one counts as "verchk".
    return nlohmann::json::parse(swapped(sent(), '\'', '"')).value("flag", "verchk");
}

// On the first call the old snapshot is empty, so whatever has a non-empty value counts as
// changed. The new snapshot is kept even when "wiped" is returned.
std::string LinkFixture::takeChanges()
{
    ModelState before = std::exchange(state_, readModelState());
    // A logout with the user file deleted would list nearly the whole model as gone; one word
    // stands for it. If the file is still there, the changes are spelled out.
    if (state_["custno"].empty() && !before["custno"].empty() && !fake.storage.exists("com.qor.mirwo.userdata"))
        return "wiped";

    ModelState changed;
    for (const auto& [name, value] : before)
        if (!state_.contains(name))
            changed[name] = "gone";
    for (const auto& [name, value] : state_)
        if (before[name] != value)
            changed[name] = value;

    std::string text;
    for (const auto& [name, value] : changed)
        text += fmt::format("{}{}={}", text.empty() ? "" : " ", name, value);
    return text;
}

} // namespace mirrowen::test
