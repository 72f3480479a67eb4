// The skeletons of one pack with the atlas that holds their pictures. Armatures share it, so they outlive a factory.
#pragma once

#include "engine/render/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace mirrowen {

struct SkeletonPack {
    std::vector<SkeletonData> skeletons;
    Atlas atlas;

    const SkeletonData* find(std::string_view name) const
    {
        const auto found = std::ranges::find(skeletons, name, &SkeletonData::name);
        return found == skeletons.end() ? nullptr : &*found;
    }
};

} // namespace mirrowen
