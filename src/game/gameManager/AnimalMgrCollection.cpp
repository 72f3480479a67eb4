// AnimalMgr: the catalogue and the collection book, which holds the highest level that each kind has reached.
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/views/GameView.h"
#include "game/views/Views.h"

#include <algorithm>

namespace mirrowen {
namespace {

int stagesOf(const AnimalKind& kind)
{
    return AnimalRules::collectionStages(AnimalRules::maxLevel(kind.gradeNum));
}

} // namespace

std::vector<std::string_view> AnimalMgr::getAnimalCodeList()
{
    std::vector<std::string_view> codes;
    for (const auto& kind : animalKinds())
        codes.push_back(kind.code);
    return codes;
}

const AnimalResource* AnimalMgr::getAnimalResource(std::string_view code) const
{
    const auto found = std::ranges::find(catalogue_, code, &AnimalResource::code);
    return found == catalogue_.end() ? nullptr : &*found;
}

void AnimalMgr::resetResource()
{
    // In place, because screens keep pointers to the rows.
    for (auto& kind : catalogue_)
        kind.maxLv = 0;
    collectLoaded_ = false;
}

bool AnimalMgr::raiseCollected(std::string_view code, int lv)
{
    const auto kind = std::ranges::find(catalogue_, code, &AnimalResource::code);
    if (kind == catalogue_.end() || lv <= kind->maxLv)
        return false;
    kind->maxLv = std::min(lv, maxLevel(kind->gradeNum));
    return true;
}

void AnimalMgr::chkCollectData()
{
    collectAsked_ = true;
    const auto& saves = SaveMgr::getInstance();
    const auto saved = saves.loadCollectdataLocal();
    // A book that is there but cannot be read is not asked of the server: its answer could not be saved over the
    // file, and the next run would read the file's levels again. It stays unloaded until a later entry of the town.
    if (!saved && saves.isCollectUnread())
        return;
    if (!saved) {
        ConnectMgr::getInstance().updateCollectData();
        return;
    }

    // A load only raises, so that what was drawn or evolved before it stays in the book.
    for (const auto& [code, lv] : *saved)
        raiseCollected(code, lv);
    collectLoaded_ = true;
    if (getCollectDataObj() != *saved)
        saves.saveCollectdataLocal();
    if (auto* game = views().game.get())
        game->updateTopQuestNewMark();
}

void AnimalMgr::rechkCollectData()
{
    if (collectAsked_ && !collectLoaded_ && !DataMgr::getInstance().tutoFlag)
        chkCollectData();
}

void AnimalMgr::setCollectData(const std::vector<CollectRow>& rows)
{
    for (const auto& row : rows)
        raiseCollected(row.code, row.maxLv);
    collectLoaded_ = true;
    SaveMgr::getInstance().saveCollectdataLocal();
}

LevelsByKey AnimalMgr::getCollectDataObj() const
{
    LevelsByKey levels;
    for (const auto& kind : catalogue_)
        levels.emplace(kind.code, kind.maxLv);
    return levels;
}

int AnimalMgr::getCollAnimalKind() const
{
    int stages = 0;
    for (const auto& kind : catalogue_)
        stages += collectionStages(kind.maxLv);
    return stages;
}

int AnimalMgr::getCollAnimalCompNum() const
{
    const auto isComplete = [](const AnimalResource& kind) { return collectionStages(kind.maxLv) == stagesOf(kind); };
    return static_cast<int>(std::ranges::count_if(catalogue_, isComplete));
}

int AnimalMgr::animalMaxKind()
{
    int stages = 0;
    for (const auto& kind : animalKinds())
        stages += stagesOf(kind);
    return stages;
}

} // namespace mirrowen
