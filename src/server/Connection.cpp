/*
 * Carries one request after another over the same socket. awaitRequest() sets a deadline for
 * silence and then a fresh one for the request itself; read() hands out buffered input and calls
 * refill() when there is none; write() gathers output until flush() sends it. input_ is a view
 * into buffer_, so refill() may run only once input_ is used up.
 */
#include "server/Connection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace mirrowen::server {
namespace {

constexpr std::chrono::seconds kRequestTime{10};

// Far more than any request may hold, so that the sender of one that is too large still gets to read the refusal.
constexpr std::size_t kMaxRequestBytes = 8 << 20;

} // namespace

Connection::Connection(FileDescriptor socket, std::string address)
    : socket_(std::move(socket)), address_(std::move(address))
{
    const int on = 1;
    const timeval sendLimit{.tv_sec = kRequestTime.count()};
    setsockopt(socket_.number(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Bounds each blocked send(), which the deadline does not cover, when a client stops reading.
    setsockopt(socket_.number(), SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof sendLimit);
}

bool Connection::awaitRequest()
{
    received_ = 0;
    deadline_ = Time::now() + kIdleTime;
    // Bytes still buffered from the last read count as a new request, with no wait on the socket.
    const bool begun = !input_.empty() || refill() > 0;
    deadline_ = Time::now() + kRequestTime;
    return begun;
}

long Connection::read(char* data, std::size_t size)
{
    if (input_.empty()) {
        // The client may be waiting for a "100 Continue".
        if (const long count = flush() ? refill() : -1; count <= 0)
            return count;
    }
    const std::size_t count = input_.copy(data, size);
    input_.remove_prefix(count);
    return static_cast<long>(count);
}

long Connection::refill()
{
    int ready = 0;
    do {
        // Worked out again after each interruption, so signals cannot stretch the deadline.
        // Rounding up turns a remaining 0.4 ms into 1 and not into 0, which would count as
        // expired.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Time::now()).count();
        if (left <= 0 || received_ > kMaxRequestBytes)
            return -1;
        pollfd wait{.fd = socket_.number(), .events = POLLIN};
        ready = poll(&wait, 1, static_cast<int>(left));
    } while (ready < 0 && errno == EINTR);

    const long count = ready > 0 ? recv(socket_.number(), buffer_.data(), buffer_.size(), 0) : -1;
    if (count > 0) {
        input_ = std::string_view(buffer_.data(), count);
        received_ += input_.size();
    }
    return count;
}

bool Connection::flush()
{
    while (!output_.empty()) {
        // MSG_NOSIGNAL makes a departed client an error here; otherwise SIGPIPE could end the
        // process.
        const long count = send(socket_.number(), output_.data(), output_.size(), MSG_NOSIGNAL);
        if (count > 0)
            output_.erase(0, count);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

void Connection::cut()
{
    // Unlike close(), this wakes a waiting thread while socket_ keeps the descriptor, so its
    // number cannot be reused meanwhile.
    shutdown(socket_.number(), SHUT_RDWR);
}

} // namespace mirrowen::server
