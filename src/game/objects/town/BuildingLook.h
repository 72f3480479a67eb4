// Which armature of the town's skeleton pack stands on a plot, and what it shows at the plot's level.
#pragma once

#include <string>
#include <string_view>

namespace mirrowen {

class TownData;

struct BuildingLook {
    static constexpr std::string_view kStillArmature = "townAni";
    static constexpr std::string_view kClosedPose = "E"; // also that of the fillers round the town
    static constexpr std::string_view kWorking = "a1";

    // Of an open plot. The armature depends on the kind of building alone, so it lasts through upgrades.
    static BuildingLook of(const TownData& plot);
    static int decoStage(const TownData& deco); // 0 to 2

    std::string_view armature = kStillArmature;
    std::string animation; // empty where there is no building

    bool plays() const { return armature != kStillArmature; }
};

} // namespace mirrowen
