// The game's own HTTP client, cookies and kept connections included, for a caller that just wants the answer.
#pragma once

#include "platform/CurlHttp.h"
#include "platform/Owner.h"
#include "server/Paths.h"

namespace mirrowen::test {

class BlockingHttp {
public:
    // Status 0 after an I/O error.
    HttpReply fetch(HttpRequest request)
    {
        std::optional<HttpReply> reply;
        http_.send(owner_, std::move(request), [&](const auto& arrived) { reply = arrived.value_or(HttpReply{}); });
        for (http_.poll(); !reply; http_.poll())
            http_.wait(std::chrono::milliseconds(100));
        return *reply;
    }

    HttpReply post(const std::string& origin, const std::string& json, const char* path = server::paths::kAction)
    {
        return fetch({origin + path + "?ran=0.5", HttpRequest::Method::FormPost, {{"myObject", json}}});
    }

private:
    CurlHttp http_;
    Owner owner_;
};

} // namespace mirrowen::test
