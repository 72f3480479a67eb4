// The daily attendance board, as the server link calls it.
#pragma once

#include <cstdint>

namespace mirrowen {

class PopAttendView {
public:
    virtual ~PopAttendView() = default;

    // The count of days is as the server sent it, and may be 0 or less.
    virtual void init(int attendCount, std::int64_t ruby, bool event) = 0;
};

} // namespace mirrowen
