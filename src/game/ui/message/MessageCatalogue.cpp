/*
 * Joins the six topic tables into one list and searches it from the front, so the first entry with
 * a key wins.
 */
#include "game/ui/message/MessageCatalogue.h"

#include <stdexcept>

namespace mirrowen {

std::vector<const Message*> allMessages()
{
    std::vector<const Message*> all;
    for (const auto topic :
         {accountMessages(), animalMessages(), itemMessages(), rewardMessages(), shopMessages(), townMessages()})
        for (const Message& message : topic)
            all.push_back(&message);
    return all;
}

const Message& findMessage(std::string_view key)
{
    // The result points into a topic's table, not into this temporary list.
    for (const Message* message : allMessages())
        if (message->key == key)
            return *message;
    throw std::invalid_argument(fmt::format("no message has the key \"{}\"", key));
}

} // namespace mirrowen
