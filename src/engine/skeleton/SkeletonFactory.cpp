/*
 * Packs are kept in the order they were added and searched from the front, so of two skeletons
 * with one name the earlier pack's is found.
 */
#include "engine/skeleton/SkeletonFactory.h"

#include "engine/MissingAsset.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonPack.h"

namespace mirrowen {

void SkeletonFactory::addPack(const std::filesystem::path& skeletonData, const std::filesystem::path& atlasLayout)
{
    // Both files are read before the list grows, so a throw leaves it unchanged.
    packs_.push_back(
        std::make_shared<const SkeletonPack>(SkeletonPack{SkeletonData::load(skeletonData), Atlas(atlasLayout)}));
}

bool SkeletonFactory::has(std::string_view skeleton) const
{
    return std::ranges::any_of(packs_, [&](const auto& pack) { return pack->find(skeleton) != nullptr; });
}

std::shared_ptr<Armature> SkeletonFactory::build(std::string_view skeleton) const
{
    return std::make_shared<Armature>(*this, skeleton);
}

// The reference points into packs_: copy the pointer to keep it past another addPack().
const std::shared_ptr<const SkeletonPack>& SkeletonFactory::packOf(std::string_view skeleton) const
{
    for (const auto& pack : packs_)
        if (pack->find(skeleton))
            return pack;
    throw MissingAsset("skeleton " + std::string(skeleton));
}

} // namespace mirrowen
