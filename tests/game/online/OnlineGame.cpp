/*
 * Plays scripted runs of the game client against a local server, each in a forked child process.
 * The child builds an OnlineGame over the test's world folder, and the parent learns only its exit
 * status. What a later run needs therefore goes through files: the server's data, the device's
 * storage and the notes. Replies are tallied as accepted or refused, and the end of a run checks
 * and saves that tally.
 */
#include "game/online/OnlineGame.h"

#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Const.h"
#include "game/main/MainConfig.h"
#include "game/net/Hosts.h"
#include "game/net/Reply.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace mirrowen::test {

namespace {

server::LocalServer::Options serverOptions(const TempFolder& world)
{
    server::LocalServer::Options options{.dataFolder = world / "server"};
    options.config.notices = {
        {.type = "share_evt"}, {.type = "sp_anim_1", .data = "Y"}, {.type = "sp_item_1", .data = "Y"}};
    return options;
}

} // namespace

Handle TallyingHttp::send(const Owner& owner, HttpRequest request, Completion completion)
{
    return CurlHttp::send(owner, std::move(request), [this, completion](const std::optional<HttpReply>& answer) {
        // An answer that can't be parsed is listed by its HTTP status, a refusal by its flag and
        // code.
        const auto reply = answer ? net::Reply::parse(answer->body) : std::nullopt;
        if (!reply)
            refused.push_back(answer ? std::to_string(answer->status) : "no answer");
        else if (reply->code() == "TRUE")
            accepted.push_back(reply->flag());
        else
            refused.push_back(reply->flag() + ':' + reply->code());
        // The tally comes first, so a lost reply still counts as accepted while the client gets no
        // answer.
        completion(losing ? std::nullopt : answer);
    });
}

OnlineGame::OnlineGame(const TempFolder& world, const std::string& deviceName, std::int64_t now)
    : clock(now), localServer(serverOptions(world), clock, 1), storage_(world / deviceName),
      device_({clock, random_, storage_, http, audio_, desktop_})
{
    // The server member already exists here, so its address can be handed to the client before the
    // first request.
    hosts() = Hosts::allAt(localServer.url());
    MainConfig::AD_ID = "advertising-id-of-" + deviceName;
    MainConfig::GAME_VERSION = MainConfig::getVersionNum(MainConfig::getAppVersionStr());
}

std::string OnlineGame::settle()
{
    // A completion may send the next request, so the loop asks again until nothing is pending.
    while (http.pendingCount() > 0) {
        http.wait(std::chrono::milliseconds(5));
        device_.tick();
    }
    EXPECT_FALSE(screens.cover);
    return screens.takeCalls();
}

void OnlineGame::start()
{
    const auto& saves = SaveMgr::getInstance();
    client().chkVersion();
    // Settled before the branches below, which depend on the saves. The value() call throws if no
    // temporary user is held, and the run reports that as a failure.
    settle();
    if (saves.getCustno())
        client().getGameInfo();
    else if (saves.getTempUser().value().custno != SaveMgr::TempUser::kNoAccount)
        client().continueUserDataDB();
    else
        client().newUserDataDB(saves.getNick());
    EXPECT_EQ(settle(), "goGame");
    if (DataMgr::getInstance().tutoFlag) {
        playTutorial();
        client().endTutorial2();
        settle();
    }
}

void OnlineGame::playTutorial()
{
    for (const auto& [number, habitat] : {std::pair(2, Const::AREA_WOOD), std::pair(3, Const::AREA_WATER)}) {
        const TownPtr cage = TownMgr::getInstance().getFarmDataAll().at(number);
        cage->setLv(1);
        cage->setArea(habitat);
    }
}

void Online::run(const std::string& deviceName, const std::function<void(OnlineGame&)>& play)
{
    // Later runs build on the files of earlier ones, so after a failure they would only add
    // misleading errors.
    if (HasFailure())
        return;
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            // Game time goes on where the last successful play stopped. A missing note reads as an
            // empty string and gives the default start.
            const std::string lastEnd = read("clock");
            OnlineGame game(world, deviceName, lastEnd.empty() ? ManualClock::kDefaultStart : std::stoll(lastEnd));
            play(game);
            EXPECT_EQ(game.http.refused, std::vector<std::string>());
            write("clock", std::to_string(game.clock.epochSeconds()));
            for (const std::string& flag : game.http.accepted)
                write("accepted", read("accepted") + flag + ' ');
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        // Leaves without running the parent's exit handlers a second time, which is why the output
        // is flushed by hand.
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    // Stays -1, and so fails the check, if waitpid can't fill it in. A crashed child gives a
    // nonzero status too.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "a run on " << deviceName << " failed";
}

void Online::write(const std::string& name, const std::string& text) const
{
    std::ofstream(world / (name + ".note")) << text;
}

std::string Online::read(const std::string& name) const
{
    std::ifstream file(world / (name + ".note"));
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace mirrowen::test
