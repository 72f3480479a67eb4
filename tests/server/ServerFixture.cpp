/*
 * Builds the server under test on a temporary folder and a manual clock, and turns requests from a
 * phone into direct calls on the service. A phone first passes the version check, which gives it a
 * cookie, then gets its customer number from a new or a written account. From there requests go
 * through `Phone::send`, which keeps the cookie up to date and unpacks the answer with `replyIn`.
 * The folder and the clock outlive a restart, so accounts do too.
 */
#include "server/ServerFixture.h"

#include <cstdlib>
#include <ctime>

namespace mirrowen::test {

Reply replyIn(const server::Answer& answer)
{
    // Anything but Ok must not carry JSON. The status number then serves as the code, so a test
    // compares it like an error code.
    if (answer.status != server::Answer::Status::Ok) {
        EXPECT_FALSE(Json::accept(answer.body));
        return {std::to_string(static_cast<int>(answer.status)), {}};
    }
    const Json body = Json::parse(answer.body);
    return {body.at("info").at("errcode"), body.at("result")};
}

Json rowWith(const Json& rows, const Json& values)
{
    for (const Json& row : rows) {
        // Writes the wanted values over a copy; if nothing changed, the row already held them. A
        // missing key would be added and so counts as a difference. The first match wins.
        Json changed = row;
        changed.update(values);
        if (changed == row)
            return row;
    }
    return {};
}

Json teamOf(const std::vector<int>& animals)
{
    Json team{{"animal_num", animals.size()}};
    // Names the places animalA to animalD, so a team holds four animals at most. The strength in
    // `adata` is the same exaggerated one for each animal.
    for (std::size_t place = 0; place < animals.size(); ++place)
        team[std::string("animal") + "ABCD"[place]] = {{"idx", animals[place]}, {"adata", "ASL01|80|1|999|999|999"}};
    return team;
}

Json contestReport(int contest, int points, int gold, int rubies, int powerUps)
{
    return {{"contest_type", contest}, {"score", 900},         {"gold", gold},  {"ruby", rubies},
            {"point_num", points},     {"usepower", powerUps}, {"exp_num", 999}};
}

Reply ServerTest::Phone::send(const std::string& flag, const Json& keys)
{
    Json request{{"flag", flag}, {"custno", custno}, {"adid", adid}, {"gold", kGold}, {"feed", kFeed}};
    // The caller's keys replace the defaults. A null, which is what an empty `{}` becomes, is
    // skipped because `update` throws on it.
    if (keys.is_object())
        request.update(keys);
    const server::Answer answer = test.service->act(request.dump(), caller);
    // An answer without a cookie leaves the current one in force.
    if (!answer.cookie.empty())
        caller.cookie = answer.cookie;
    return replyIn(answer);
}

Json ServerTest::Phone::ok(const std::string& flag, const Json& keys)
{
    const Reply reply = send(flag, keys);
    // Throwing ends the test at the first refusal, with the request in the message, before later
    // checks run on an empty result.
    if (reply.code != "TRUE")
        throw std::runtime_error(flag + " " + keys.dump() + " was answered " + reply.code);
    return reply.result;
}

Json ServerTest::Phone::animal(const std::string& code, int lv)
{
    return rowWith(info()["animal_list"], {{"code", code}, {"lv", lv}});
}

Json ServerTest::Phone::plot(const std::string& type)
{
    return rowWith(info()["town_list"], {{"town_type", type}});
}

std::vector<int> ServerTest::Phone::itemIds(int grade, int lv)
{
    const Json items = info()["item_list"];
    std::vector<int> ids;
    for (const Json& item : items) {
        if (item["grade"] == grade && item["lv"] == lv)
            ids.push_back(item["idx"]);
    }
    return ids;
}

Json ServerTest::Phone::enterContest(int contest, const std::vector<int>& team)
{
    return ok("start_contest", {{"contest_type", contest}, {"animal_obj", teamOf(team)}, {"price", 1}})["u_result"];
}

void ServerTest::SetUp()
{
    // In this notation the sign is reversed: KST-9 is nine hours ahead of UTC. Daily and weekly
    // limits depend on it.
    setenv("TZ", "KST-9", 1); // so the clock starts on a Friday at 21:00
    tzset();
    restart();
}

void ServerTest::restart(std::string_view settings)
{
    // The old service must be gone before the new one opens the same folder; assignment alone
    // would build the new one first.
    service.reset();
    service = std::make_unique<server::Service>(folder.path(), server::Config::parse(settings), clock, 7);
}

ServerTest::Phone ServerTest::phone(const std::string& adid)
{
    const Json request{{"info", {{"flag", "verchk"}}}, {"value", {{"adid", adid}}}};
    return {*this, adid, "", {service->checkVersion(request.dump(), "http://here").cookie, "address of " + adid}};
}

ServerTest::Phone ServerTest::newcomer(const std::string& adid)
{
    Phone made = phone(adid);
    made.custno = made.ok("new_user_db", {{"t_nick", "ANIMAL"}})["custno"];
    return made;
}

ServerTest::Phone ServerTest::developed(const std::string& adid, const DevelopedAccount& account)
{
    Phone made = phone(adid);
    // The account is written straight into the server's folder, without a request, and dated by
    // the manual clock.
    made.custno = account.write(folder.path(), adid, clock.epochSeconds());
    return made;
}

int ServerTest::storeVersion()
{
    // SQLite's `data_version` changes only through commits of other connections, and its values
    // compare only within one connection. So the watcher has its own and keeps it.
    if (!watcher_)
        watcher_ = std::make_unique<server::Database>(folder / "server.sqlite");
    return watcher_->one<int>("PRAGMA data_version").value();
}

} // namespace mirrowen::test
