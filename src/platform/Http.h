// HTTP requests, several at once. A completion comes on the frame thread, inside poll() and never inside send().
// A request whose owner is gone, or whose handle was cancelled, is dropped and never completes.
#pragma once

#include "platform/Handle.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mirrowen {

struct HttpRequest {
    struct File {
        std::string field;
        std::string fileName;
        std::string contentType;
        std::string bytes;
    };

    enum class Method { Get, FormPost, MultipartPost };

    std::string url;
    Method method = Method::Get;
    std::vector<std::pair<std::string, std::string>> fields;
    std::optional<File> file; // of a multipart post
};

struct HttpReply {
    int status = 0;
    std::string body;
};

class Http {
public:
    // Given a reply whatever its status, or nothing after an I/O error or a time-out.
    using Completion = std::function<void(const std::optional<HttpReply>&)>;

    virtual ~Http() = default;

    virtual Handle send(const Owner& owner, HttpRequest request, Completion completion) = 0;
    virtual void poll() = 0;
    virtual std::size_t pendingCount() const = 0;
};

} // namespace mirrowen
