/*
 * Runs the server behind real sockets, either as a LocalServer inside the test or as the built
 * program in a process of its own, and checks statuses, cookies, persistence and start-up errors.
 * Requests go through BlockingHttp where a proper client will do, and through sendRaw() where the
 * bytes themselves are wrong or unfinished. Program starts the executable and waits for its first
 * line of output, from which the tests take the address. The fixed requests count on 100001 being
 * the first account number given out in a fresh folder.
 */
#include "platform/Bitmap.h"
#include "platform/FileDescriptor.h"
#include "platform/Files.h"
#include "server/LocalServer.h"
#include "server/ServerFixture.h"
#include "support/BlockingHttp.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace mirrowen::test {
namespace {

using server::LocalServer;

// The nickname holds &, = and %, which have a meaning in URL-encoded forms; it must come back
// unchanged.
constexpr char kNewPlayer[] = R"({"flag": "new_user_db", "adid": "a", "t_nick": "A&B = 100%"})";
constexpr char kGameInfo[] = R"({"flag": "gameinfo", "custno": "100001"})";

Json resultOf(const HttpReply& reply)
{
    return Json::parse(reply.body).at("result");
}

FileDescriptor sendRaw(int port, const std::string& bytes)
{
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(socket.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // MSG_NOSIGNAL keeps a server that has already hung up from ending the test with SIGPIPE. The
    // count sent is not checked, since a body that is too long may be refused before all of it is
    // through.
    send(socket.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return socket;
}

std::string firstLineOf(const FileDescriptor& source)
{
    std::string line;
    // One byte at a time, so nothing after the newline is taken from the source. It also stops at
    // the end of file or on an error, and a \r before the newline stays in the line.
    for (char symbol = 0; read(source.number(), &symbol, 1) == 1 && symbol != '\n';)
        line += symbol;
    return line;
}

// The real mirrowen-server.
class Program {
public:
    explicit Program(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), MIRROWEN_SERVER_PROGRAM);
        // posix_spawn() wants an array of char* that ends in null. The pointers aim into
        // arguments, which must not change between here and that call.
        std::vector<char*> pointers;
        pointers.reserve(arguments.size() + 1);
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);

        int ends[2]{};
        EXPECT_EQ(pipe(ends), 0);
        output_ = FileDescriptor(ends[0]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Both streams go into one pipe, so the first line is the address or, if the start fails,
        // the error.
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
        EXPECT_EQ(posix_spawn(&id_, pointers[0], &actions, nullptr, pointers.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // With this write end still open, reading from a child that died without a word would
        // never reach the end of file.
        close(ends[1]);
        firstLine = firstLineOf(output_);
    }

    ~Program() { end(SIGKILL); }

    // The exit code, or -1 if the signal killed it. Signal 0 only waits.
    int end(int signal)
    {
        // Stays 0 when the program was ended before, so a repeated call, such as the destructor's,
        // returns 0 and signals nobody.
        int status = 0;
        // The exchange clears id_, so the number of a process already waited for, which the system
        // may give to another, is not signalled again. It must be above 0, as kill() takes 0 for
        // the caller's whole process group.
        if (id_ > 0 && kill(id_, signal) == 0)
            waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Throws std::out_of_range if the first line holds no address, since find() then gives npos.
    std::string url() const { return firstLine.substr(firstLine.find("http://")); }

    std::string firstLine;

private:
    pid_t id_ = 0;
    FileDescriptor output_;
};

class OverHttp : public testing::Test {
protected:
    TempFolder folder;
    ManualClock clock;
    BlockingHttp http;
};

TEST_F(OverHttp, EveryEndpointAnswersAndTheCookieTravels)
{
    const auto config = server::Config::parse(R"({"version": "1.2.3", "exit_house": [{"code": "kites"}],
                                                  "housead_list": [{"code": "kites", "img": "kites.png"}]})");
    const LocalServer server({.dataFolder = folder.path(), .config = config}, clock, 1);
    const std::string url = server.url();
    std::filesystem::create_directory(folder / "promo");
    ASSERT_TRUE(replaceFile(folder / "promo/kites.png", "kites", std::filesystem::perms::owner_all));

    // Another client makes the player, so http has no cookie yet and is answered 401 below. It
    // gets one from the version check, which names the adid.
    BlockingHttp().post(url, kNewPlayer);
    EXPECT_EQ(http.post(url, kGameInfo).status, 401);
    Json settings = resultOf(
        http.post(url, R"({"info": {"flag": "verchk"}, "value": {"adid": "a"}})", server::paths::kVersionAndroid));
    EXPECT_EQ(settings["version"], "1.2.3");
    EXPECT_EQ(resultOf(http.post(url, kGameInfo))["user_info"]["nick"], "A&B = 100%");

    const std::string banner =
        settings["housead_path"].get<std::string>() + settings["housead_list"][0]["img"].get<std::string>();
    EXPECT_EQ(http.fetch({banner}).body, "kites");
    EXPECT_EQ(http.fetch({url + server::paths::kClickLog + "?gid=kites&c_type=icon"}).status, 200);
    EXPECT_EQ(http.fetch({url + server::paths::kClickLog + "?gid=other"}).status, 400);

    const std::string thumb =
        resultOf(http.fetch({url + server::paths::kUpload + "?nocashe=0.1",
                             HttpRequest::Method::MultipartPost,
                             {{"flag", "save_user_db"}, {"t_custno", "100001"}, {"t_nick", "Ann"}},
                             HttpRequest::File{"img", "img", "image/png", Bitmap(60, 60).encodePng()}}))["user_thumb"];
    EXPECT_TRUE(Bitmap::decode(http.fetch({url + "/fileupload" + thumb}).body));
}

TEST_F(OverHttp, RubbishAndIdlersHoldUpNeitherOthersNorTheStop)
{
    auto server = std::make_unique<LocalServer>(LocalServer::Options{.dataFolder = folder.path()}, clock, 1);
    const std::string post = std::string("POST ") + server::paths::kAction + " HTTP/1.1\r\n";
    constexpr int kIdlers = 40;
    std::vector<FileDescriptor> idlers;
    idlers.reserve(kIdlers);
    // The odd ones send nothing; the even ones promise 50 bytes and send 5. The vector keeps all
    // 40 connected until the test ends, so they are still there when the server is stopped.
    for (int count = 0; count < kIdlers; ++count)
        idlers.push_back(sendRaw(server->port(), count % 2 ? "" : post + "Content-Length: 50\r\n\r\nmyObj"));

    const std::pair<std::string, const char*> cases[]{
        {"\x16\x03\x01 rubbish\r\n\r\n", "400"},
        {"GET /" + std::string(20'000, 'a') + " HTTP/1.1\r\n\r\n", "414"},
        {"GET /upload/notice/%2e%2e%2fserver.sqlite HTTP/1.1\r\n\r\n", "404"},
        {"GET /upload/notice/" + std::string(5000, 'a') + " HTTP/1.1\r\n\r\n", "404"},
        {post + "Content-Length: 1000000\r\n\r\n" + std::string(1'000'000, 'x'), "413"},
        {post + "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 4\r\n\r\n--b\r", "400"},
    };
    for (const auto& [request, status] : cases)
        EXPECT_EQ(firstLineOf(sendRaw(server->port(), request)).substr(0, 12), std::string("HTTP/1.1 ") + status)
            << request.substr(0, 50);
    EXPECT_EQ(resultOf(http.post(server->url(), kNewPlayer))["custno"], "100001");

    const auto start = std::chrono::steady_clock::now();
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s); // an idler's own time-out is ten
}

TEST_F(OverHttp, EveryAcknowledgedActionSurvivesAKill)
{
    // Enough for 500,000 purchases at 20 rubies each, so that the kill and not an empty purse ends
    // the buying.
    DevelopedAccount{.rubies = 10'000'000, .powerUps = 0}.write(folder.path(), "a", clock.epochSeconds());
    const std::vector<std::string> arguments{"--port", "0", "--data", folder.path()};
    Program first(arguments);
    http.post(first.url(), R"({"flag": "chk_user_db", "adid": "a"})");

    std::atomic<int> acknowledged = 0;
    std::jthread player([&, url = first.url()] {
        while (http.post(url, R"({"flag": "buy_powerup", "custno": "100001", "buy_type": "power3"})").status == 200)
            ++acknowledged;
    });
    for (int waited = 0; acknowledged < 50 && waited < 20'000; ++waited)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(first.end(SIGKILL), -1);
    // Joined before http and the counter are used again, since the thread works with both.
    player.join();

    Program second(arguments);
    Json user = resultOf(http.post(second.url(), kGameInfo))["user_info"];
    const int bought = user["powerup"].get<int>() / 2;
    EXPECT_GE(acknowledged, 50);
    // The kill may fall between storing a purchase and answering it, so one more than acknowledged
    // is fine, but one fewer is a loss. A purchase gives 2 power-ups for 20 rubies: 50 of them
    // make 100 power-ups and leave 9,999,000 rubies.
    EXPECT_TRUE(bought == acknowledged || bought == acknowledged + 1) << bought << " of " << acknowledged;
    EXPECT_EQ(user["ruby"], 10'000'000 - 20 * bought);
    EXPECT_EQ(second.end(SIGTERM), 0);
}

// Each connection has a thread of its own; the thread sanitizer sees to it that they share nothing unguarded.
TEST_F(OverHttp, PlayersAtOnceAreServedOneAtATime)
{
    const LocalServer server({.dataFolder = folder.path()}, clock, 1);
    constexpr int kPlayers = 4;
    std::vector<BlockingHttp> phones(kPlayers); // libcurl is set up here, on one thread
    // Sized ahead, so each thread writes to an element of its own and the vector does not move
    // meanwhile.
    std::vector<std::string> numbers(kPlayers);
    {
        std::vector<std::jthread> players;
        for (int player = 0; player < kPlayers; ++player) {
            // The number is copied, because the loop goes on changing it while the threads run.
            players.emplace_back([&, player] {
                const auto answer = [&](const std::string& json) {
                    const HttpReply reply = phones[player].post(server.url(), json);
                    EXPECT_EQ(reply.status, 200) << reply.body;
                    // The empty object lets the checks go on and fail one by one. Reading a result
                    // from an error reply could throw, and an exception that leaves a thread ends
                    // the whole test program.
                    return reply.status == 200 ? resultOf(reply) : Json::object();
                };
                const std::string nick = fmt::format("P{}", player);
                numbers[player] =
                    answer(fmt::format(R"({{"flag": "new_user_db", "adid": "{}", "t_nick": "{}"}})", nick, nick))
                        .value("custno", "");
                const auto info = fmt::format(R"({{"flag": "gameinfo", "custno": "{}"}})", numbers[player]);
                for (int visit = 0; visit < 10; ++visit)
                    EXPECT_EQ(answer(info)["user_info"]["nick"], nick);
            });
        }
    }
    // Which thread gets which number depends on timing, so only the sorted set can be compared.
    std::ranges::sort(numbers);
    EXPECT_EQ(numbers, (std::vector<std::string>{"100001", "100002", "100003", "100004"}));
}

TEST_F(OverHttp, TheProgramNamesWhatItCannotUse)
{
    const LocalServer rival({.dataFolder = folder / "rival"}, clock, 1);
    std::filesystem::create_directory(folder / "broken");
    ASSERT_TRUE(replaceFile(folder / "broken/server.sqlite", std::string(200, '?'), std::filesystem::perms::owner_all));
    // Used in three ways: as a file where a folder is needed, as a store that is no database, and
    // as settings that are not JSON.
    const std::string file = folder / "broken/server.sqlite";
    const std::string taken = std::to_string(rival.port());

    const std::pair<std::vector<std::string>, std::string> cases[]{
        {{"--data", file + "/below", "--port", "0"}, "below"},
        {{"--data", folder / "broken", "--port", "0"}, "not a database"},
        {{"--data", folder / "fine", "--port", taken}, taken},
        {{"--data", folder / "fine", "--port", "70000"}, "--port"},
        {{"--data", folder / "fine", "--port", "0", "--config", file}, "bad settings"},
        {{"--data", folder / "fine", "--port", "0", "--config", folder / "absent.json"}, "absent.json"},
    };
    for (const auto& [arguments, named] : cases) {
        Program program(arguments);
        // These two are ASSERTs because end(0) waits for the program to exit and would hang on one
        // that had started to listen. On a failure the destructor kills it instead.
        ASSERT_NE(program.firstLine.find(named), std::string::npos) << program.firstLine;
        ASSERT_FALSE(program.firstLine.starts_with("Listening"));
        EXPECT_GT(program.end(0), 0) << named;
    }
}

} // namespace
} // namespace mirrowen::test
