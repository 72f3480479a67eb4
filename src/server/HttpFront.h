// Carries HTTP requests to the service and its answers back. Each connection has a thread of its own,
// so an idle one holds nobody up, and the destructor cuts them all.
#pragma once

#include <memory>
#include <string>

namespace mirrowen::server {

class Service;

class HttpFront {
public:
    // Throws std::runtime_error if it cannot listen there. Port 0 is any free one.
    HttpFront(Service& service, const std::string& host, int port);
    ~HttpFront();

    int port() const { return port_; }
    std::string url() const;

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
    std::string host_;
    int port_;
};

} // namespace mirrowen::server
