// Requests to the server without HTTP: each part of the input is one request, its first byte choosing the entry, the
// caller and a pause before it. "@me" stands for the number of the fuzzer's own account.
#include "fuzz/FuzzInput.h"
#include "fuzz/ServerWorld.h"

namespace mirrowen::fuzz {
namespace {

constexpr std::string_view kMe = "@me";
constexpr std::size_t kMostRequests = 32;

std::string withAccount(std::string_view text, const std::string& custno)
{
    std::string filled(text);
    for (std::size_t at = filled.find(kMe); at != std::string::npos; at = filled.find(kMe, at + custno.size()))
        filled.replace(at, kMe.size(), custno);
    return filled;
}

server::Caller callerOf(std::uint8_t bits, ServerWorld& world)
{
    switch (bits % 4) {
    case 0: return {};
    case 1: return {"not a cookie", "127.0.0.2"};
    default: return world.owner();
    }
}

// The nick, then the photo after the first line end.
server::Upload uploadOf(const std::string& text, const std::string& custno)
{
    const std::size_t lineEnd = text.find('\n');
    server::Upload upload{.flag = "save_user_db", .custno = custno, .nick = text.substr(0, lineEnd)};
    if (lineEnd != std::string::npos)
        upload.photo = text.substr(lineEnd + 1);
    return upload;
}

void serve(std::uint8_t entry, const std::string& text, const server::Caller& caller, ServerWorld& world)
{
    server::Service& service = world.service();
    switch (entry % 5) {
    case 0: service.act(text, caller); break;
    case 1: service.checkVersion(text, "http://here"); break;
    case 2: service.upload(uploadOf(text, world.custno()), caller); break;
    case 3: service.picture(text); break;
    default: service.logClick(text);
    }
}

} // namespace

void fuzzRequests(Bytes input)
{
    ServerWorld& world = keptWorld<ServerWorld>();
    world.restore();
    std::vector<std::string_view> requests = FuzzInput(input).takeParts();
    requests.resize(std::min(requests.size(), kMostRequests));
    for (std::string_view request : requests) {
        FuzzInput part({reinterpret_cast<const std::uint8_t*>(request.data()), request.size()});
        const std::uint8_t bits = part.takeByte();
        world.clock().advance(std::chrono::hours(bits >> 5));
        serve(bits & 0x7, withAccount(part.rest(), world.custno()), callerOf(bits >> 3, world), world);
    }
}

} // namespace mirrowen::fuzz
