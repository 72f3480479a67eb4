// The model's records by name. They are shared, because a screen may still show one after it has left its list.
#pragma once

#include <memory>
#include <vector>

namespace mirrowen {

class AnimalData;
class ItemData;
class QuestData;
class TownData;

using AnimalPtr = std::shared_ptr<AnimalData>;
using ItemPtr = std::shared_ptr<ItemData>;
using QuestPtr = std::shared_ptr<QuestData>;
using TownPtr = std::shared_ptr<TownData>;

using AnimalList = std::vector<AnimalPtr>;
using ItemList = std::vector<ItemPtr>;
using TownList = std::vector<TownPtr>;

} // namespace mirrowen
