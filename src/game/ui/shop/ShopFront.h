// The stall that the shop and the heart shop both stand in, and the rules that they share.
#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <string_view>

namespace mirrowen {

class Button;
class Node;
class ScrollSprite;

namespace shop {

// The awning with its sign and the counter, over a veil that keeps touches from what lies below.
void addStall(Node& popup);

// The list that holds the tiles. It is never dragged.
ScrollSprite& addShelves(Node& popup);
Point tilePlace(int index); // on the shelves: two across, three down

Button& addBackButton(Node& popup); // the owner plays its sound

enum class Drawn { Animals, Items };

// Whether that many more fit the player's slots. If not, it tells the player.
bool checkRoom(Drawn kind, std::int64_t count);

// How many coupons the player holds that would pay for this offer.
int couponsFor(std::string_view code);

} // namespace shop

} // namespace mirrowen
