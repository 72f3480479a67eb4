// The game server, ready to use: it opens its store, listens for HTTP on threads of its own
// and stops at once when destroyed. `mirrowen` runs one inside itself; `mirrowen-server` is one and nothing else.
#pragma once

#include "server/Config.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace mirrowen {
class Clock;
}

namespace mirrowen::server {

class HttpFront;
class Service;

class LocalServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;                     // 0: any free one
        std::filesystem::path dataFolder; // made if it is missing
        Config config;
    };

    // The clock must outlive the server and is read from its threads. The seed fixes every draw.
    // Throws std::runtime_error, with a line fit to show, if the folder or the port cannot be used: StoreUnopened
    // (store/Store.h) for a store that cannot be opened.
    LocalServer(const Options& options, const Clock& clock, std::uint64_t seed);
    ~LocalServer();

    int port() const;
    std::string url() const; // such as "http://127.0.0.1:40123"

private:
    std::unique_ptr<Service> service_;
    std::unique_ptr<HttpFront> front_;
};

} // namespace mirrowen::server
