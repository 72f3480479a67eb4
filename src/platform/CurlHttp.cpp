#include "platform/CurlHttp.h"

#include "platform/Url.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace mirrowen {

namespace {

using RealTime = std::chrono::steady_clock;

constexpr long kMaxRedirects = 5;

// Our list replaces the environment's, so it has to include it.
std::string hostsWithoutProxy()
{
    std::string loopback = "localhost,127.0.0.0/8,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"})
        if (const char* hosts = std::getenv(variable))
            return hosts == std::string_view("*") ? hosts : loopback + ',' + hosts;
    return loopback;
}

std::string formBody(const HttpRequest& request)
{
    std::string body;
    for (const auto& [name, value] : request.fields)
        body += (body.empty() ? "" : "&") + percentEncode(name) + '=' + percentEncode(value);
    return body;
}

// The query may hold what the game sends, which stays out of the output.
std::string withoutQuery(const std::string& url)
{
    return url.substr(0, url.find_first_of("?#"));
}

} // namespace

struct CurlHttp::Pool {
    Pool()
    {
        if (started != CURLE_OK)
            failure = fmt::format("libcurl could not start: {}", curl_easy_strerror(started));
        else if (!shared || !multi)
            failure = "libcurl could not make its shared handles";
        // The server knows the device by a cookie of the version check, which every later request must carry.
        else if (const CURLSHcode cookies = curl_share_setopt(shared.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
                 cookies != CURLSHE_OK)
            failure = fmt::format("libcurl refused to share the cookies: {}", curl_share_strerror(cookies));
        // Without it each connection only makes its own secure session.
        else if (const CURLSHcode sessions =
                     curl_share_setopt(shared.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
                 sessions != CURLSHE_OK)
            fmt::print(stderr, "mirrowen: libcurl refused to share secure sessions: {}\n",
                       curl_share_strerror(sessions));
    }

    const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT); // before any handle
    std::unique_ptr<CURLSH, decltype(&curl_share_cleanup)> shared{curl_share_init(), curl_share_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::string failure; // of every request, when the pool is not as it must be
};

class CurlHttp::Transfer : public Pending {
public:
    Transfer(const Owner& owner, Pool& pool, const Limits& limits, const HttpRequest& request, Completion completion)
        : Pending(owner), pool_(pool), limits_(limits), completion_(std::move(completion)),
          place_(withoutQuery(request.url))
    {
        failure_ = pool_.failure;
        if (!easy_ && failure_.empty())
            failure_ = "libcurl could not make a handle for the request";
        if (!failure_.empty()) {
            over_ = true;
            return;
        }
        setPolicy();
        setRequest(request);
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        // A request without all that was asked of it, such as its limits on the schemes, is not sent.
        if (!failure_.empty())
            over_ = true;
        else if (const CURLMcode added = curl_multi_add_handle(pool_.multi.get(), easy_.get()); added != CURLM_OK) {
            over_ = true;
            failure_ = curl_multi_strerror(added);
        }
    }

    ~Transfer() { curl_multi_remove_handle(pool_.multi.get(), easy_.get()); }

    bool over() const { return over_; }

    void finish(CURLcode result)
    {
        over_ = true;
        if (result != CURLE_OK)
            failure_ = curl_easy_strerror(result);
        else if (const auto status = info<long>(CURLINFO_RESPONSE_CODE))
            reply_ = HttpReply{static_cast<int>(*status), std::move(body_)};
    }

    void watchForSilence()
    {
        if (over_)
            return;
        const auto uploaded = info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
        const auto downloaded = info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T);
        const auto headers = info<long>(CURLINFO_HEADER_SIZE);
        const auto sent = info<long>(CURLINFO_REQUEST_SIZE);
        if (!uploaded || !downloaded || !headers || !sent) {
            over_ = true; // what it has moved cannot be told, nor whether it has gone silent
            return;
        }
        const curl_off_t moved = *uploaded + *downloaded + *headers + *sent;
        if (std::exchange(bytesMoved_, moved) != moved)
            lastHeard_ = RealTime::now();
        if (RealTime::now() - lastHeard_ > limits_.silence) {
            over_ = true;
            failure_ =
                fmt::format("nothing was heard for {:g} s", std::chrono::duration<double>(limits_.silence).count());
        }
    }

    // A request that was dropped never gets here, so it is never reported.
    void complete()
    {
        ended = true;
        if (!reply_)
            fmt::print(stderr, "mirrowen: the request to {} failed: {}\n", place_, failure_);
        const auto pinned = lease.pin();
        completion_(reply_);
    }

private:
    // The first refusal is the failure.
    template <class Value>
    void set(CURLoption option, Value value)
    {
        const CURLcode result = curl_easy_setopt(easy_.get(), option, value);
        if (result == CURLE_OK || !failure_.empty())
            return;
        const curl_easyoption* known = curl_easy_option_by_id(option);
        failure_ = fmt::format("libcurl refused the option {}: {}", known ? known->name : std::to_string(option),
                               curl_easy_strerror(result));
    }

    // Nothing if libcurl cannot tell, which is the failure unless there is one already.
    template <class Value>
    std::optional<Value> info(CURLINFO what)
    {
        Value value{};
        if (const CURLcode result = curl_easy_getinfo(easy_.get(), what, &value); result != CURLE_OK) {
            if (failure_.empty())
                failure_ = fmt::format("libcurl could not tell the transfer's {}: {}", infoName(what),
                                       curl_easy_strerror(result));
            return std::nullopt;
        }
        return value;
    }

    static std::string infoName(CURLINFO what)
    {
        switch (what) {
        case CURLINFO_RESPONSE_CODE: return "response code";
        case CURLINFO_SIZE_UPLOAD_T: return "bytes sent";
        case CURLINFO_SIZE_DOWNLOAD_T: return "bytes received";
        case CURLINFO_HEADER_SIZE: return "header size";
        case CURLINFO_REQUEST_SIZE: return "request size";
        default: return std::to_string(what);
        }
    }

    // The first failure of the form's parts is the failure.
    void check(CURLcode result, std::string_view doing)
    {
        if (result != CURLE_OK && failure_.empty())
            failure_ = fmt::format("libcurl could not {}: {}", doing, curl_easy_strerror(result));
    }

    void setPolicy()
    {
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_SHARE, pool_.shared.get());
        set(CURLOPT_COOKIEFILE, ""); // turns cookies on
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_USERAGENT, "Mirrowen");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L); // dropping a request does not wait for its name look-up
        // When a reused connection dies without a reply, libcurl sends the request again, and a purchase whose reply
        // was lost would be made twice.
        set(CURLOPT_FORBID_REUSE, 1L);
    }

    void setRequest(const HttpRequest& request)
    {
        set(CURLOPT_URL, request.url.c_str());
        switch (request.method) {
        case HttpRequest::Method::Get: break;
        case HttpRequest::Method::FormPost: set(CURLOPT_COPYPOSTFIELDS, formBody(request).c_str()); break;
        case HttpRequest::Method::MultipartPost: setParts(request); break;
        }
    }

    void setParts(const HttpRequest& request)
    {
        parts_.reset(curl_mime_init(easy_.get()));
        if (!parts_) {
            check(CURLE_OUT_OF_MEMORY, "make a form");
            return;
        }
        const auto addPart = [&](const std::string& name, const std::string& bytes) {
            curl_mimepart* part = curl_mime_addpart(parts_.get());
            if (!part) {
                check(CURLE_OUT_OF_MEMORY, fmt::format("add the form's part {}", name));
                return part;
            }
            check(curl_mime_name(part, name.c_str()), fmt::format("name the form's part {}", name));
            check(curl_mime_data(part, bytes.data(), bytes.size()), fmt::format("fill the form's part {}", name));
            return part;
        };
        for (const auto& [name, value] : request.fields)
            addPart(name, value);
        if (const auto& file = request.file) {
            if (curl_mimepart* part = addPart(file->field, file->bytes)) {
                check(curl_mime_filename(part, file->fileName.c_str()), "name the form's file");
                check(curl_mime_type(part, file->contentType.c_str()), "give the form's file its type");
            }
        }
        set(CURLOPT_MIMEPOST, parts_.get());
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer)
    {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self.body_.size() + count > self.limits_.bodyBytes)
            return CURL_WRITEFUNC_ERROR;
        self.body_.append(bytes, count);
        return count;
    }

    Pool& pool_;
    Limits limits_;
    Completion completion_;
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> parts_{nullptr, curl_mime_free};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::string body_;
    std::optional<HttpReply> reply_;
    std::string place_;   // the URL, for a failure's report
    std::string failure_; // why there is no reply
    curl_off_t bytesMoved_ = 0;
    RealTime::time_point lastHeard_ = RealTime::now();
    bool over_ = false;
};

CurlHttp::CurlHttp() : CurlHttp(Limits{}) {}

CurlHttp::CurlHttp(const Limits& limits) : limits_(limits), pool_(std::make_unique<Pool>()) {}

CurlHttp::~CurlHttp() = default;

Handle CurlHttp::send(const Owner& owner, HttpRequest request, Completion completion)
{
    transfers_.push_back(std::make_shared<Transfer>(owner, *pool_, limits_, request, std::move(completion)));
    return Handle(transfers_.back());
}

void CurlHttp::poll()
{
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer->active(); });
    if (transfers_.empty())
        return;

    int count = 0;
    curl_multi_perform(pool_->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(pool_->multi.get(), &count)) {
        void* transfer = nullptr;
        if (const CURLcode found = curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            found != CURLE_OK || !transfer) {
            // It goes on as if unheard, until its silence ends it.
            fmt::print(stderr, "mirrowen: libcurl could not tell which request ended: {}\n", curl_easy_strerror(found));
            continue;
        }
        static_cast<Transfer*>(transfer)->finish(message->data.result);
    }

    // A completion may send more, or end the owner of a later one.
    for (std::size_t i = 0; i < transfers_.size(); ++i) {
        const auto transfer = transfers_[i];
        transfer->watchForSilence();
        if (transfer->over() && transfer->active())
            transfer->complete();
    }
}

std::size_t CurlHttp::pendingCount() const
{
    return std::ranges::count_if(transfers_, &Transfer::active);
}

void CurlHttp::wait(Duration atMost)
{
    const auto millis = std::chrono::ceil<std::chrono::milliseconds>(atMost).count();
    curl_multi_poll(pool_->multi.get(), nullptr, 0, static_cast<int>(millis), nullptr);
}

} // namespace mirrowen
