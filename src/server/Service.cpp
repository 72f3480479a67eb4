/*
 * Answers the game's requests, independently of how they arrive. Whatever uses the store goes
 * through guarded(), which lets one request in at a time and turns exceptions into plain error
 * answers. act() finds an action by its flag and runs its handler in a transaction that is
 * committed only if the handler succeeds. Device requests and the version check hand out a cookie,
 * and player requests must bring it back, so a device has to make one of the former first.
 */
#include "server/Service.h"

#include "platform/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "server/Neighbours.h"
#include "server/Paths.h"
#include "server/Photos.h"
#include "server/actions/Actions.h"
#include "server/actions/Rows.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace mirrowen::server {
namespace {

using Status = Answer::Status;

constexpr std::size_t kMaxRequestBytes = 8192;
constexpr std::size_t kMaxAdvertisingIdBytes = 128;

// What a new store must hold before the server uses it: the neighbours, and the key of its cookies. A store that cannot
// take them, on a disk that is nearly full say, cannot be opened for the game either.
void fill(Store& store, std::int64_t now)
{
    Transaction transaction = store.transaction();
    settleNeighbours(store, now);
    (void)store.identities().secret();
    transaction.commit();
}

Json parseRequest(std::string_view text)
{
    require(text.size() <= kMaxRequestBytes);
    // With exceptions off, bad JSON gives a discarded value. A throw from here would reach
    // guarded() as a failure of the server, not of the request.
    return Json::parse(text, nullptr, false);
}

std::string advertisingIdIn(const Fields& request)
{
    std::string id = request.text("adid");
    require(!id.empty() && id.size() <= kMaxAdvertisingIdBytes);
    return id;
}

// The outcome is in errcode, while the HTTP status keeps its default even for a refusal.
Answer reply(std::string_view flag, std::string_view code, Json result = Json::object())
{
    Json body;
    body["info"] = {{"errcode", code}, {"flag", flag}};
    body["result"] = std::move(result);
    return {.body = body.dump(), .contentType = "application/json; charset=utf-8"};
}

Answer malformed()
{
    return {Status::BadRequest, "This is not a request that the game makes.\n"};
}

Answer notFound()
{
    return {Status::NotFound, "There is no such picture.\n"};
}

// A picture larger than the game would read from its own cache is answered as one that is not there.
Answer pictureIn(const std::filesystem::path& folder, std::string_view name)
{
    // The name is checked before it is joined to the folder, because the path operator would let
    // an absolute name replace the folder.
    const std::optional<std::string> bytes =
        isPlainName(name) ? readFile(folder / name, Bitmap::kMostFileBytes) : std::nullopt;
    if (!bytes)
        return notFound();
    return {.body = *bytes, .contentType = name.ends_with(".png") ? "image/png" : "image/jpeg"};
}

} // namespace

// The filling step works on the store it is handed, since store_ is still being constructed then.
// credentials_ reads its secret from store_, which must therefore be declared before it.
Service::Service(const std::filesystem::path& dataFolder, Config config, const Clock& clock, std::uint64_t seed)
    : folder_(dataFolder), config_(std::move(config)), clock_(clock), random_(seed),
      store_(dataFolder, [&](Store& store) { fill(store, clock.epochSeconds()); }),
      credentials_(store_.identities().secret())
{
}

Answer Service::checkVersion(std::string_view request, std::string_view origin)
{
    return guarded([&] {
        const Json json = parseRequest(request);
        const Fields fields(json);
        require(fields.object("info").text("flag") == "verchk");
        // The origin comes from a request header and goes into the settings, so spaces, control
        // characters and bytes beyond ASCII are refused.
        require(std::ranges::all_of(origin, [](char symbol) { return symbol > ' ' && symbol <= '~'; }));
        Answer answer = reply("verchk", errors::kSuccess, versionSettings(config_, origin));
        answer.cookie = credentials_.cookieFor(credentials_.deviceOf(advertisingIdIn(fields.object("value"))));
        return answer;
    });
}

Answer Service::act(std::string_view request, const Caller& caller)
{
    return guarded([&] {
        const Json json = parseRequest(request);
        const Fields fields(json);
        const std::string flag = fields.text("flag");
        // Player actions are looked up first, so they would win if a flag were in both tables.
        if (const PlayerAction* action = findPlayerAction(flag))
            return servePlayer(*action, fields, caller, action->handler);
        const DeviceAction* action = findDeviceAction(flag);
        return action ? serveDevice(*action, fields, caller) : malformed();
    });
}

Answer Service::upload(const Upload& upload, const Caller& caller)
{
    return guarded([&] {
        require(upload.flag == kUploadAction.flag);
        // The form's account number is wrapped as JSON so that servePlayer() can read it like that
        // of any other action. Name and photo reach the handler through the lambda instead.
        const Json json = {{"custno", upload.custno}};
        return servePlayer(kUploadAction, Fields(json), caller,
                           [&](Call& call) { return saveProfile(call, upload.nick, upload.photo); });
    });
}

Answer Service::picture(std::string_view path)
{
    // Photos need the lock because they are looked up in the store; the pictures below come
    // straight from disk and do without it.
    if (path.starts_with(paths::kPhotos))
        return guarded([&] { return photo(path.substr(paths::kPhotos.size())); });
    if (path.starts_with(paths::kNoticePictures))
        return pictureIn(folder_ / "notice", path.substr(paths::kNoticePictures.size()));
    if (path.starts_with(paths::kPromotionPictures))
        return pictureIn(folder_ / "promo", path.substr(paths::kPromotionPictures.size()));
    return notFound();
}

Answer Service::photo(std::string_view path)
{
    // If there is no slash, rfind() gives npos, and adding 1 wraps to 0, which takes the whole
    // path. The number found must then rebuild the very same path:
    // "/game/mirwo/profile/101/101.img" passes, but folder 5 with the same file does not.
    const std::string_view file = path.substr(path.rfind('/') + 1);
    const int custno = playerNumber(file.substr(0, file.find('.')));
    if (path != photoPath(custno) || !store_.social().profile(custno))
        return notFound();
    const std::optional<std::string> png = isNeighbour(custno) ? neighbourPhoto(custno) : store_.social().photo(custno);
    return png ? Answer{.body = *png, .contentType = "image/png"} : notFound();
}

Answer Service::logClick(std::string_view code)
{
    return guarded([&] {
        // Only codes from the configuration are counted, so made-up ones add nothing to the store.
        require(std::ranges::any_of(config_.exitIcons, [&](const ExitIcon& icon) { return icon.code == code; }));
        store_.countClick(code);
        return Answer{};
    });
}

// A fault of ours must never look like a reply: some refusals make the game wipe its saves.
Answer Service::guarded(const std::function<Answer()>& serve)
{
    // Held until the answer is ready, so handlers can share the generator and the guess tallies
    // without locks of their own.
    const std::scoped_lock lock(mutex_);
    try {
        return serve();
    } catch (const Refusal&) {
        return malformed();
    } catch (const std::exception& error) {
        fmt::print(stderr, "The server failed a request: {}\n", error.what());
        return {Status::Unavailable, "The server cannot do that just now.\n"};
    }
}

Answer Service::serveDevice(const DeviceAction& action, const Fields& request, const Caller& caller)
{
    // Built outside the try block: a bad advertising id is answered as malformed, not as a refusal
    // by the action.
    DeviceCall call{world(), request, credentials_.deviceOf(advertisingIdIn(request)), caller.address};
    Answer answer;
    try {
        Transaction transaction = store_.transaction();
        answer = reply(action.flag, errors::kSuccess, action.handler(call));
        transaction.commit();
    } catch (const Refusal&) {
        answer = reply(action.flag, errors::kRefused);
    }
    // Set after a refusal too, so the device can go on to player requests.
    answer.cookie = credentials_.cookieFor(call.device);
    return answer;
}

Answer Service::servePlayer(const PlayerAction& action, const Fields& request, const Caller& caller,
                            const std::function<Json(Call&)>& handler)
{
    const int custno = playerNumber(request.text("custno"));
    const std::optional<std::string> device = credentials_.deviceInCookie(caller.cookie);
    if (!device)
        return {Status::NoCookie, "The device's cookie is missing.\n"};

    Transaction transaction = store_.transaction();
    // A device may act only for its own account. For another number it gets the action's stranger
    // code, and the handler does not run.
    if (store_.identities().accountOf(*device) != custno)
        return reply(action.flag, action.strangerCode);

    // Kept unchanged while the handler works on call.player, so that a refusal can report the
    // totals from before the request.
    const Player before = store_.find<Player>(custno).value();
    try {
        Call call{world(), request, before};
        if (action.purse == Purse::Reported)
            call.takeReportedPurse();
        // The reply is built before anything is committed, so a result that cannot be written as
        // JSON leaves no changes committed.
        Answer answer = reply(action.flag, errors::kSuccess, handler(call));
        // Set after the handler, which can thus still see when the previous request came.
        call.player.lastRequest = call.now;
        store_.save(call.player);
        transaction.commit();
        return answer;
    } catch (const Refusal& refusal) {
        // A code carried by the refusal wins over the action's own. kNoReply stands for an answer
        // that is no game reply at all.
        const std::string_view code = refusal.code.empty() ? action.refusalCode : refusal.code;
        return code == errors::kNoReply ? malformed() : reply(action.flag, code, totals(before));
    }
}

World Service::world()
{
    // The clock is read once for each call, so everything a handler stamps with this time agrees.
    return {store_, config_, credentials_, random_, guesses_, clock_.epochSeconds()};
}

} // namespace mirrowen::server
