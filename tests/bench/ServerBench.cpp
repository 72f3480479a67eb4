// The server: how long an action takes over HTTP among 10,000 accounts (the aim is under 5 ms at the 99th percentile),
// and what a ranking and a contest start cost there against among 100 (the aim is at most twice).
#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "game/gameManager/tables/OutingRules.h"
#include "platform/ManualClock.h"
#include "server/LocalServer.h"
#include "server/Lottery.h"
#include "server/Service.h"
#include "server/Team.h"
#include "server/Town.h"
#include "support/BlockingHttp.h"
#include "support/DevelopedAccount.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

namespace mirrowen::test {
namespace {

using namespace server;
using Json = nlohmann::json;

constexpr int kFewAccounts = 100;
constexpr int kManyAccounts = 10'000;
constexpr int kRounds = 1000;
constexpr int kFreshStarts = 9;
constexpr tuning::Range kCrowdPoints{1, 20'000}; // nearly all of them rank above the player who asks
constexpr tuning::Range kCrowdLevels{11, 70};
constexpr char kDevice[] = "bench";

// Adds one more account with a town, a team, a place on the boards and a line-up for every kind of
// contest, so that the ranking and contest requests have a crowd to search.
void addStranger(Store& store, Random& random)
{
    Player player{.nick = "Stranger", .inTutorial = false};
    // Comes before everything that uses player.id, as the player is made above without one.
    foundTown(store, player);
    std::vector<Animal> team(OutingRules::kMaxLineUp);
    // Rolled once, so the whole team has the same level.
    const int lv = roll(random, kCrowdLevels);
    for (Animal& animal : team) {
        animal = {.owner = player.id, .code = "ACH01", .lv = lv};
        // The animals are saved before any line-up is made of them.
        store.save(animal);
    }
    store.boards().add(Board::Likes, player.id, random.below(50));
    for (int contest = 0; contest < OutingRules::kContestKinds; ++contest) {
        store.boards().add(totalBoard(contest), player.id, roll(random, kCrowdPoints));
        store.lineUps().save(lineUpOf(store, contest, team));
    }
}

// A data folder with that many accounts, one of which is played.
struct Crowd {
    // The store lives only as long as this constructor, so it is closed before a service or server
    // opens the same folder.
    explicit Crowd(int accounts)
    {
        Store store(folder.path());
        custno = DevelopedAccount().write(store, kDevice, clock.epochSeconds());
        runner = store.ownedBy<Animal>(std::stoi(custno)).front();
        // All the strangers go into one transaction, which spares a commit for each of up to 9,999
        // accounts.
        Transaction transaction = store.transaction();
        // With a fixed seed, each run rolls the same crowd.
        Random random(1);
        // Counts from 1 because the played account is already there: 100 accounts mean 99
        // strangers.
        for (int count = 1; count < accounts; ++count)
            addStranger(store, random);
        transaction.commit();
    }

    // Builds the body of a request. The four common keys overwrite whatever the caller gave under
    // those names.
    std::string request(const char* flag, Json keys = Json::object()) const
    {
        keys.update({{"flag", flag}, {"custno", custno}, {"adid", kDevice}, {"feed", 0}});
        // emplace leaves a key that is already there, so the 800 gold of a won contest stays and
        // other requests carry 100,000.
        keys.emplace("gold", 100'000);
        return keys.dump();
    }

    std::string ranking() const { return request("get_rank", {{"contest_type", 0}, {"rank_type", 1}}); }

    // Not const, unlike the other requests, because each call moves the crowd's clock on.
    std::string contestStart()
    {
        // The same animal runs every time, so its rest has to pass before it starts again.
        clock.advance(std::chrono::seconds(OutingRules::contestRestSeconds(runner.lv)));
        const Json team{{"animal_num", 1}, {"animalA", {{"idx", runner.id}}}};
        return request("start_contest", {{"contest_type", 0}, {"animal_obj", team}});
    }

    TempFolder folder;
    ManualClock clock;
    std::string custno;
    Animal runner;
};

// Times one request. A refusal would be quick and prove nothing, so it ends the run.
Json timed(std::vector<double>& samples, const std::function<std::string()>& send)
{
    // Kept outside the stopwatch's lambda, so that parsing and checking the reply add nothing to
    // the sample.
    std::string body;
    samples.push_back(millisecondsOf([&] { body = send(); }));
    const Json reply = Json::parse(body);
    if (reply.at("info").at("errcode") != "TRUE")
        throw std::runtime_error("the server refused: " + body);
    return reply.at("result");
}

// Calls the service directly, since the fixed cost of HTTP would hide a growth.
struct GrowthProbe {
    // Signs in once and keeps the cookie, which every sampled call then presents. The crowd is
    // held by reference and must outlive the probe.
    explicit GrowthProbe(Crowd& people) : crowd(people), service(people.folder.path(), {}, people.clock, 1)
    {
        caller.cookie = service.act(crowd.request("chk_user_db"), {}).cookie;
    }

    void sample(const std::string& figure, const std::string& request)
    {
        // The request arrives as a finished string, so building it is not timed. The first sample
        // of a figure creates its list.
        timed(samples[figure], [&] { return service.act(request, caller).body; });
    }

    Crowd& crowd;
    Service service;
    Caller caller;
    std::map<std::string, std::vector<double>> samples;
};

void measureGrowth(Report& report, Crowd& fewAccounts, Crowd& manyAccounts)
{
    GrowthProbe few(fewAccounts);
    GrowthProbe many(manyAccounts);
    // In turns, so that a busy machine slows both alike.
    for (int round = 0; round < kRounds; ++round) {
        for (GrowthProbe* probe : {&few, &many}) {
            probe->sample("ranking", probe->crowd.ranking());
            probe->sample("contest_start", probe->crowd.contestStart());
        }
    }
    // Both probes sampled the same figures, so each name found in one is also in the other.
    // Medians of 0.4 ms among few and 0.6 ms among many give a growth of 1.5.
    for (const auto& [figure, samples] : few.samples) {
        const double amongFew = percentile(samples, 50);
        const double amongMany = percentile(many.samples[figure], 50);
        report.set({"server", figure, "ms_at_100"}, amongFew);
        report.set({"server", figure, "ms_at_10000"}, amongMany);
        report.set({"server", figure, "growth"}, amongMany / amongFew);
    }
}

void measureLatency(Report& report, Crowd& crowd)
{
    const LocalServer server({.dataFolder = crowd.folder.path()}, crowd.clock, 1);
    BlockingHttp http;
    // One list for all kinds of action: ten requests a round and the first sign-in make 10,001
    // samples, so the percentiles describe the mixture.
    std::vector<double> samples;
    const auto send = [&](const std::string& request) {
        return timed(samples, [&] { return http.post(server.url(), request).body; });
    };
    const Json won{{"contest_type", 0}, {"score", 1}, {"gold", 800}, {"ruby", 0}, {"usepower", 0}, {"point_num", 2}};

    // The same request from which GrowthProbe takes its cookie, sent before all others.
    send(crowd.request("chk_user_db"));
    for (int round = 0; round < kRounds; ++round) {
        send(crowd.request("gameinfo"));
        send(crowd.request("attend"));
        send(crowd.request("save_one_animal", {{"idx", crowd.runner.id}, {"animal_data", {{"lv", crowd.runner.lv}}}}));
        // The item drawn is sold in the next request, so a thousand rounds do not pile up items in
        // the account.
        const Json item = send(crowd.request("draw_item", {{"shop_code", "item_g1_1"}}))["item_list"][0];
        send(crowd.request("sell_item", {{"item_idx", item["idx"]}}));
        // Starts the contest that the next request ends, so the two must stay in this order.
        send(crowd.contestStart());
        send(crowd.request("end_contest", won));
        send(crowd.ranking());
        // The visit needs an account that exists, so it takes the first one that the list offers.
        const Json host = send(crowd.request("fri_list", {{"nextact", ""}}))["fri_list"][0];
        send(crowd.request("fri_data", {{"fcustno", host["custno"]}}));
    }
    report.set({"server", "action", "p50_ms"}, percentile(samples, 50));
    report.set({"server", "action", "p99_ms"}, percentile(samples, 99));
}

// Every scenario test pays this once.
void measureFreshStart(Report& report)
{
    const ManualClock clock;
    std::vector<double> samples;
    for (int count = 0; count < kFreshStarts; ++count) {
        const TempFolder folder;
        // The server is a local of the lambda, so its destructor runs before the stopwatch ends
        // and the sample covers the stop too. The new folder for each pass is made outside the
        // timing.
        samples.push_back(millisecondsOf([&] { const LocalServer server({.dataFolder = folder.path()}, clock, 1); }));
    }
    report.set({"server", "fresh_start_and_stop_ms"}, percentile(samples, 50));
}

} // namespace

void benchmarkServer(Report& report)
{
    // Both crowds are written before anything is timed. The large one serves twice: measureGrowth
    // has destroyed its service by the time measureLatency opens a server on the same folder.
    Crowd few(kFewAccounts);
    Crowd many(kManyAccounts);
    measureGrowth(report, few, many);
    measureLatency(report, many);
    measureFreshStart(report);
}

} // namespace mirrowen::test
