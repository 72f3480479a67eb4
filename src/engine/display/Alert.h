// The system's question with two answers, in the plain layer. It takes every touch until it is answered.
#pragma once

#include "engine/display/ScreenFit.h"

namespace mirrowen {

class Alert : public ScreenFit {
public:
    struct Answer {
        std::string label;
        std::function<void()> chosen; // may be empty
    };

    // The answers' actions belong to `owner`.
    static void show(const Owner& owner, std::string_view title, std::string_view message, Answer first, Answer second);
};

} // namespace mirrowen
