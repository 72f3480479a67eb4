// Owns the three skeleton factories: the common one (effects, kept for good), the town's (released with the town) and
// the temporary one (only the species on the present screen, and the contest's signs).
#pragma once

#include "engine/skeleton/SkeletonFactory.h"
#include "game/main/Singleton.h"

#include <optional>
#include <string>

namespace mirrowen {

class AniMgr : public Singleton<AniMgr> {
public:
    void init();

    const SkeletonFactory& getCommonFactory() const { return commonFactory_; }

    const SkeletonFactory& getTownFactory();
    void resetTownFactory() { townFactory_.reset(); }

    const SkeletonFactory& getTempFactory() const { return tempFactory_; }
    void resetTempFactory();
    bool hasTempAnimalCode(std::string_view code) const;
    void addTempAnimal(std::string_view code); // does nothing for a kind that is loaded

    void parseContest(const std::vector<std::string>& codes);
    void parseContestCommon();

private:
    friend Singleton;
    AniMgr() = default;

    SkeletonFactory commonFactory_;
    std::optional<SkeletonFactory> townFactory_;
    SkeletonFactory tempFactory_;
    std::vector<std::string> tempAnimalArr_;
};

} // namespace mirrowen
