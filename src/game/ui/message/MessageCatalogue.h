// Every message that the message box can show. Each topic's table has a file of its own.
#pragma once

#include "game/ui/message/Message.h"

#include <span>
#include <vector>

namespace mirrowen {

std::span<const Message> accountMessages();
std::span<const Message> animalMessages();
std::span<const Message> itemMessages();
std::span<const Message> rewardMessages();
std::span<const Message> shopMessages();
std::span<const Message> townMessages();

std::vector<const Message*> allMessages();

// Throws for an unknown key.
const Message& findMessage(std::string_view key);

} // namespace mirrowen
