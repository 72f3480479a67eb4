// What the help says, in the device's language. Its numbers are read from the game's tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirrowen {

struct HelpTopic {
    std::string_view key; // empty for a topic that no help button opens
    std::optional<int> picture;
    std::string title;
    std::string body;
};

// In the order of the list.
std::vector<HelpTopic> helpTopics();

} // namespace mirrowen
