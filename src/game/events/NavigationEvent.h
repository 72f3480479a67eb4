// Asks the root for a change of screen. It is dispatched from anywhere inside the root's tree, and bubbles up.
#pragma once

#include "engine/display/Event.h"

#include <string>

namespace mirrowen {

class NavigationEvent : public Event {
public:
    static constexpr std::string_view CHANGE_SCREEN = "changeScreen";

    struct Params {
        std::string id;  // the old screen's key, a comma, the new screen's key
        bool ani = true; // the overlay and the release of the old screen are still to come
    };

    NavigationEvent(std::string_view from, std::string_view to)
        : Event(CHANGE_SCREEN, true), params{std::string(from).append(",").append(to)}
    {
    }

    std::string from() const { return params.id.substr(0, params.id.find(',')); }
    std::string to() const { return params.id.substr(params.id.find(',') + 1); }

    Params params;
};

} // namespace mirrowen
