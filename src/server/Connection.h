// One client's socket, buffered both ways, with a limit on how long and how much each request may read.
#pragma once

#include "platform/FileDescriptor.h"

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace mirrowen::server {

class Connection {
public:
    static constexpr std::chrono::seconds kIdleTime{60};

    Connection(FileDescriptor socket, std::string address);
    Connection(const Connection&) = delete;

    // Waits for the next request to begin. False if the client has left or stays silent.
    bool awaitRequest();

    // As recv(): 0 at the end of the stream, -1 on an error or past the request's limits.
    long read(char* data, std::size_t size);

    void write(std::string_view bytes) { output_ += bytes; }
    bool flush();

    // Ends whatever the connection is waiting for. Any thread may call it.
    void cut();

    int socket() const { return socket_.number(); }
    const std::string& address() const { return address_; }

private:
    using Time = std::chrono::steady_clock;

    long refill();

    FileDescriptor socket_;
    std::string address_;
    std::array<char, 4096> buffer_{};
    std::string_view input_;
    std::string output_;
    Time::time_point deadline_;
    std::size_t received_ = 0;
};

} // namespace mirrowen::server
