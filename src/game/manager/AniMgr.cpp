/*
 * Fills the skeleton factories from embedded packs: the common one at init(), the town's whenever
 * it is asked for and absent, and the temporary one species by species for the present screen.
 */
#include "game/manager/AniMgr.h"

#include "game/main/AssetEmbeds_1x.h"

#include <algorithm>

namespace mirrowen {

namespace {

void addPack(SkeletonFactory& factory, const AssetEmbeds_1x::PackFiles& files)
{
    factory.addPack(files.data, files.layout);
}

} // namespace

void AniMgr::init()
{
    addPack(commonFactory_, AssetEmbeds_1x::pack(Skeletons::Common));
    getTownFactory();
}

const SkeletonFactory& AniMgr::getTownFactory()
{
    // After resetTownFactory() the next call loads the pack again; references to the old factory
    // are then dead.
    if (!townFactory_)
        addPack(townFactory_.emplace(), AssetEmbeds_1x::pack(Skeletons::Town));
    return *townFactory_;
}

void AniMgr::resetTempFactory()
{
    // Factory and code list are emptied together, or addTempAnimal() would skip species whose
    // packs are gone.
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
    addPack(tempFactory_, AssetEmbeds_1x::speciesPack(code));
    tempAnimalArr_.emplace_back(code);
}

void AniMgr::parseContest(const std::vector<std::string>& codes)
{
    resetTempFactory();
    for (const std::string& code : codes)
        addTempAnimal(code);
}

void AniMgr::parseContestCommon()
{
    // Call it after parseContest(), whose reset would drop this pack.
    addPack(tempFactory_, AssetEmbeds_1x::pack(Skeletons::Contest));
}

} // namespace mirrowen
