#include "game/manager/AniMgr.h"

#include "game/main/AssetEmbeds_1x.h"

#include <algorithm>

namespace mirrowen {

namespace {

void addPack(SkeletonFactory& factory, std::string_view data, std::string_view layout)
{
    factory.addPack(AssetEmbeds_1x::xml(data), AssetEmbeds_1x::xml(layout));
}

} // namespace

void AniMgr::init()
{
    addPack(commonFactory_, "CommonAniS", "CommonAniX");
    getTownFactory();
}

const SkeletonFactory& AniMgr::getTownFactory()
{
    if (!townFactory_)
        addPack(townFactory_.emplace(), "TownAniS", "TownAniX");
    return *townFactory_;
}

void AniMgr::resetTempFactory()
{
    tempFactory_ = {};
    tempAnimalArr_.clear();
}

bool AniMgr::hasTempAnimalCode(std::string_view code) const
{
    return std::ranges::find(tempAnimalArr_, code) != tempAnimalArr_.end();
}

void AniMgr::addTempAnimal(std::string_view code)
{
    if (hasTempAnimalCode(code))
        return;
    const std::string kind(code);
    addPack(tempFactory_, "AnimalS_" + kind, "AnimalX_" + kind);
    tempAnimalArr_.push_back(kind);
}

void AniMgr::parseContest(const std::vector<std::string>& codes)
{
    resetTempFactory();
    for (const std::string& code : codes)
        addTempAnimal(code);
}

void AniMgr::parseContestCommon()
{
    addPack(tempFactory_, "ContestTextureS", "ContestTextureX");
}

} // namespace mirrowen
