// Real HTTP through libcurl, without threads: transfers move on inside poll(). Its requests share one cookie jar,
// which is never written to disk.
#pragma once

#include "platform/Clock.h"
#include "platform/Http.h"

#include <memory>

namespace mirrowen {

class CurlHttp : public Http {
public:
    // Passing either is an I/O error.
    struct Limits {
        Duration silence = std::chrono::seconds(30); // of real time
        std::size_t bodyBytes = 16 << 20;
    };

    CurlHttp();
    explicit CurlHttp(const Limits& limits);
    ~CurlHttp() override;

    Handle send(const Owner& owner, HttpRequest request, Completion completion) override;
    void poll() override;
    std::size_t pendingCount() const override;

    // Sleeps until the network has something for poll(), for a caller with nothing else to wait on.
    void wait(Duration atMost);

private:
    struct Pool;
    class Transfer;

    Limits limits_;
    std::unique_ptr<Pool> pool_;
    std::vector<std::shared_ptr<Transfer>> transfers_;
};

} // namespace mirrowen
