/*
 * Runs the library's HTTP parser and router over an accept loop written here. An acceptor thread
 * takes connections and gives each a thread, which reads requests, lets the library route them to
 * the service and flushes the answers. The handlers turn library requests into the service's own
 * types, and send() turns an Answer back into a response. The constructor starts the listener; its
 * destructor stops the acceptor first and the clients after it.
 */
#include "server/HttpFront.h"

#include "server/Connection.h"
#include "server/Paths.h"
#include "server/Service.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>

namespace mirrowen::server {
namespace {

constexpr std::size_t kMaxBodyBytes = 64 << 10;
constexpr std::size_t kMaxConnections = 256;
// Used twice: the library announces it to clients, and serve() counts down from it.
constexpr int kRequestsPerConnection = 10'000;
constexpr int kCookieSeconds = 10 * 365 * 24 * 3600;
constexpr std::string_view kCookiePrefix = "mirrowen_device=";
// Keeps a lasting failure of accept, such as a lack of descriptors, from spinning the acceptor.
constexpr std::chrono::milliseconds kPauseAfterFailedAccept{10};

class ConnectionStream : public httplib::Stream {
public:
    explicit ConnectionStream(Connection& connection) : connection_(connection) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, size_t size) override { return connection_.read(data, size); }
    ssize_t write(const char* data, size_t size) override
    {
        // The full size is reported whatever becomes of the bytes; serve() asks flush() whether
        // sending worked.
        connection_.write({data, size});
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int&) const override { ip = connection_.address(); }
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return connection_.socket(); }

private:
    Connection& connection_;
};

Caller callerOf(const httplib::Request& request)
{
    Caller caller{.address = request.remote_addr};
    const std::string cookies = request.get_header_value("Cookie");
    if (std::size_t start = cookies.find(kCookiePrefix); start != std::string::npos) {
        start += kCookiePrefix.size();
        // In "a=1; mirrowen_device=XY; b=2" the value starts at 21 and the semicolon is at 23, so
        // two characters are taken. With no semicolon after it, the length is huge and substr()
        // stops at the end.
        caller.cookie = cookies.substr(start, cookies.find(';', start) - start);
    }
    return caller;
}

Upload uploadOf(const httplib::Request& request)
{
    Upload upload{.flag = request.get_file_value("flag").content,
                  .custno = request.get_file_value("t_custno").content,
                  .nick = request.get_file_value("t_nick").content};
    // Without an "img" part the photo keeps its default, so a change of name alone can be told
    // from an upload.
    if (request.has_file("img"))
        upload.photo = request.get_file_value("img").content;
    return upload;
}

void send(const Answer& answer, httplib::Response& response)
{
    response.status = static_cast<int>(answer.status);
    response.set_content(answer.body, answer.contentType);
    response.set_header("Cache-Control", "no-store");
    if (!answer.cookie.empty())
        response.set_header("Set-Cookie", fmt::format("{}{}; Path=/; Max-Age={}; HttpOnly; SameSite=Strict",
                                                      kCookiePrefix, answer.cookie, kCookieSeconds));
}

// The game uses neither ranges nor compression, and a compressed body would slip past the limit on its size.
void dropExtras(httplib::Request& request)
{
    // By now the library has parsed the Range header into this list, so the list has to be
    // emptied, not the header.
    request.ranges.clear();
    request.headers.erase("Content-Encoding");
    request.headers.erase("Accept-Encoding");
}

std::string addressText(const sockaddr_storage& address, socklen_t size)
{
    // NI_NUMERICHOST avoids a name lookup, which could stall the acceptor.
    std::array<char, NI_MAXHOST> text{};
    getnameinfo(reinterpret_cast<const sockaddr*>(&address), size, text.data(), text.size(), nullptr, 0,
                NI_NUMERICHOST);
    return text.data();
}

} // namespace

// The library speaks HTTP; the connections are ours, because its own loop waits out idle clients before it stops.
class HttpFront::Listener : private httplib::Server {
public:
    explicit Listener(Service& service)
    {
        set_payload_max_length(kMaxBodyBytes);
        set_keep_alive_max_count(kRequestsPerConnection);
        set_keep_alive_timeout(Connection::kIdleTime.count());
        // The library's default, SO_REUSEPORT, would let two servers share a port unnoticed.
        set_socket_options([](socket_t socket) {
            // Lets a restarted server bind while old connections on the port are still in
            // TIME_WAIT.
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            fcntl(socket, F_SETFD, FD_CLOEXEC); // or a browser that the game opens would hold the port
        });
        route(service);
    }

    ~Listener() override
    {
        // No acceptor means that start() was not called or threw, so there are no clients to end.
        if (!acceptor_.joinable())
            return;
        acceptor_.request_stop();
        // Wakes the acceptor out of a blocking accept4(). It must be joined before clients_ is
        // touched, because it adds to and removes from that list.
        shutdown(svr_sock_, SHUT_RDWR);
        acceptor_.join();
        // All are cut before any is joined, so they wind down together. clear() then joins each
        // thread through its jthread.
        for (Client& client : clients_)
            client.connection.cut();
        clients_.clear();
        ::close(svr_sock_);
    }

    int start(const std::string& host, int port)
    {
        // Cleared so that an old error is not reported: if the host does not resolve, errno can
        // stay 0, which the message shows as "unknown host".
        errno = 0;
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (bound < 0)
            throw std::runtime_error(fmt::format("cannot listen on {}, port {}: {}", host, port,
                                                 errno ? std::generic_category().message(errno) : "unknown host"));
        ::listen(svr_sock_, SOMAXCONN); // the library's queue of five overflows in a burst of level saves
        // Started last, when the socket is bound and listening.
        acceptor_ = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested())
                acceptClient(stop);
        });
        return bound;
    }

private:
    struct Client {
        Client(FileDescriptor socket, std::string address) : connection(std::move(socket), std::move(address)) {}

        Connection connection;
        std::atomic<bool> done = false;
        // Declared last, so it is destroyed and joined first, while the connection and the flag
        // that it uses still exist.
        std::jthread thread;
    };

    void route(Service& service)
    {
        Post(paths::kAction, [&service](const httplib::Request& request, httplib::Response& response) {
            send(service.act(request.get_param_value("myObject"), callerOf(request)), response);
        });
        Post(paths::kUpload, [&service](const httplib::Request& request, httplib::Response& response) {
            send(service.upload(uploadOf(request), callerOf(request)), response);
        });
        for (const char* path : {paths::kVersionAndroid, paths::kVersionIos}) {
            Post(path, [&service](const httplib::Request& request, httplib::Response& response) {
                // Taken from the client's own header, so that the settings name the server by the
                // address the client reached it at.
                const std::string origin = "http://" + request.get_header_value("Host");
                send(service.checkVersion(request.get_param_value("myObject"), origin), response);
            });
        }
        // GET requests are all settled here, before the library looks at its routes; the others go
        // on to the Post() handlers above.
        set_pre_routing_handler([&service](const httplib::Request& request, httplib::Response& response) {
            if (request.method != "GET")
                return HandlerResponse::Unhandled;
            const bool isClick = request.path == paths::kClickLog;
            send(isClick ? service.logClick(request.get_param_value("gid")) : service.picture(request.path), response);
            return HandlerResponse::Handled;
        });
    }

    void acceptClient(const std::stop_token& stop)
    {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        FileDescriptor socket(accept4(svr_sock_, reinterpret_cast<sockaddr*>(&address), &size, SOCK_CLOEXEC));
        // Done before the count below, so that finished clients give up their places. Removing one
        // joins a thread that has nothing left to do.
        clients_.remove_if([](const Client& client) { return client.done.load(); });
        if (!socket) {
            if (!stop.stop_requested())
                std::this_thread::sleep_for(kPauseAfterFailedAccept);
        } else if (clients_.size() < kMaxConnections) {
            Client& client = clients_.emplace_back(std::move(socket), addressText(address, size));
            // The thread keeps a reference to its client, which holds because list elements do not
            // move. It sets done last, since the acceptor may remove the client from then on.
            client.thread = std::jthread([this, &client] {
                serve(client.connection);
                client.connection.cut();
                client.done = true;
            });
        }
    }

    void serve(Connection& connection)
    {
        ConnectionStream stream(connection);
        bool closed = false;
        // Ends when the count runs out, the library sets closed, or no further request comes. On
        // the last round the library is told to close, so the client learns of it in the answer.
        for (int left = kRequestsPerConnection; left > 0 && !closed && connection.awaitRequest(); --left) {
            const bool answered = process_request(stream, left == 1, closed, dropExtras);
            if (!connection.flush() || !answered)
                return;
        }
    }

    std::list<Client> clients_; // the acceptor's alone while it runs
    std::jthread acceptor_;
};

// port_ comes from start(), so listener_ must stay declared before it in the class.
HttpFront::HttpFront(Service& service, const std::string& host, int port)
    : listener_(std::make_unique<Listener>(service)), host_(host), port_(listener_->start(host, port))
{
}

// Defined here, where Listener is a complete type that unique_ptr can delete.
HttpFront::~HttpFront() = default;

std::string HttpFront::url() const
{
    const bool isIpv6 = host_.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + host_ + "]" : host_, port_);
}

} // namespace mirrowen::server
