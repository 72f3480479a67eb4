// The game server without HTTP: it finds out who is asking, runs the action in one transaction and words the answer.
// Any thread may call it; requests are served one at a time.
#pragma once

#include "platform/Random.h"
#include "server/Config.h"
#include "server/Credentials.h"
#include "server/GuessLimit.h"
#include "server/store/Store.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <mutex>

namespace mirrowen {
class Clock;
}

namespace mirrowen::server {

struct Call;
struct DeviceAction;
struct PlayerAction;
struct World;
class Fields;

struct Caller {
    std::string cookie;
    std::string address;
};

struct Upload {
    std::string flag;
    std::string custno;
    std::string nick;
    std::optional<std::string> photo;
};

struct Answer {
    // With any status but Ok the body is a line of text, which the game takes for a failed transfer.
    enum class Status { Ok = 200, BadRequest = 400, NoCookie = 401, NotFound = 404, Unavailable = 503 };

    Status status = Status::Ok;
    std::string body;
    std::string contentType = "text/plain";
    std::string cookie; // for the caller to keep, if not empty
};

class Service {
public:
    Service(const std::filesystem::path& dataFolder, Config config, const Clock& clock, std::uint64_t seed);

    // `request` is the JSON text of the form field. `origin` is this server's address as the game sees it.
    Answer checkVersion(std::string_view request, std::string_view origin);
    Answer act(std::string_view request, const Caller& caller);
    Answer upload(const Upload& upload, const Caller& caller);

    // A photo, a notice picture or a promotion picture, by its URL path.
    Answer picture(std::string_view path);
    Answer logClick(std::string_view code);

private:
    Answer guarded(const std::function<Answer()>& serve);
    Answer serveDevice(const DeviceAction& action, const Fields& request, const Caller& caller);
    Answer servePlayer(const PlayerAction& action, const Fields& request, const Caller& caller,
                       const std::function<nlohmann::json(Call&)>& handler);
    Answer photo(std::string_view path);
    World world();

    std::mutex mutex_;
    std::filesystem::path folder_;
    Config config_;
    const Clock& clock_;
    Random random_;
    Store store_;
    Credentials credentials_;
    GuessLimit guesses_;
};

} // namespace mirrowen::server
