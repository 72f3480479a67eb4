// Raw bytes on a connection to the server's HTTP front, as any program on the network may send them. "@cookie" stands
// for the fuzzer's device's cookie, which is new in each run, so that requests can get through; its account, the first
// of a new store, is always 100001.
// The store is not restored between inputs, as the front holds on to its service: what this target looks for is in the
// reading of HTTP and of forms, which does not depend on it.
#include "fuzz/FuzzInput.h"
#include "fuzz/ServerWorld.h"
#include "platform/FileDescriptor.h"
#include "server/HttpFront.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <stdexcept>

namespace mirrowen::fuzz {
namespace {

constexpr int kReadTimeoutMs = 5000; // far past any honest answer; libFuzzer reports the hang before it
constexpr std::string_view kHost = "127.0.0.1";

std::string filledIn(std::string text, std::string_view token, const std::string& value)
{
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

FileDescriptor connectTo(int port)
{
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, std::string(kHost).c_str(), &address.sin_addr);
    if (!socket || ::connect(socket.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot reach the server's front");
    return socket;
}

void sendAll(const FileDescriptor& socket, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = ::send(socket.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return; // the server may close on a request that it refuses
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// Reads the answers until the server closes, which it does once the input has ended.
void drain(const FileDescriptor& socket)
{
    std::array<char, 4096> buffer{};
    pollfd waiting{.fd = socket.number(), .events = POLLIN};
    while (::poll(&waiting, 1, kReadTimeoutMs) > 0 && ::recv(socket.number(), buffer.data(), buffer.size(), 0) > 0) {
    }
}

struct HttpWorld {
    HttpWorld() : front(world.service(), std::string(kHost), 0) {}

    ServerWorld world;
    server::HttpFront front;
};

} // namespace

void fuzzHttp(Bytes input)
{
    HttpWorld& http = keptWorld<HttpWorld>();
    const std::string request = filledIn(std::string(FuzzInput(input).rest()), "@cookie", http.world.owner().cookie);
    const FileDescriptor socket = connectTo(http.front.port());
    sendAll(socket, request);
    ::shutdown(socket.number(), SHUT_WR);
    drain(socket);
}

} // namespace mirrowen::fuzz
