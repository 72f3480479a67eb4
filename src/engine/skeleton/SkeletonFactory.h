// Holds skeleton packs, from which armatures are built by name:
//     sign_ = place<Armature>({240, 400}, factory, "A_ready");
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace mirrowen {

class Armature;
struct SkeletonPack;

class SkeletonFactory {
public:
    // addPack(assets / "CommonAniS.xml", assets / "CommonAniX.xml"). Throws MissingAsset.
    void addPack(const std::filesystem::path& skeletonData, const std::filesystem::path& atlasLayout);

    bool has(std::string_view skeleton) const;

    // These throw MissingAsset if no pack holds the skeleton.
    std::shared_ptr<Armature> build(std::string_view skeleton) const;
    const std::shared_ptr<const SkeletonPack>& packOf(std::string_view skeleton) const;

private:
    std::vector<std::shared_ptr<const SkeletonPack>> packs_;
};

} // namespace mirrowen
