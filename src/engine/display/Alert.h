// The system's question with one or two answers, in the plain layer. It takes every touch until it is answered;
// the back key closes it with no answer.
#pragma once

#include "engine/display/ScreenFit.h"

#include <optional>

namespace mirrowen {

class Alert : public ScreenFit {
public:
    struct Answer {
        std::string label;
        std::function<void()> chosen; // empty for the answer that declines, whose button is then orange
    };

    // The answers' actions belong to `owner`.
    static void show(const Owner& owner, std::string_view title, std::string_view message, Answer first,
                     std::optional<Answer> second = {});

    Alert(const Owner& owner, std::string_view title, std::string_view message, Answer first,
          std::optional<Answer> second);

private:
    void addButton(Node& box, Point centre, Answer answer);

    Lease asker_;
};

} // namespace mirrowen
