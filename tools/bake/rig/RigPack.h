// The skeletons of one pack as they were read from their <rig> sources, with the drawings that they show.
#pragma once

#include "bake/picture/Sprite.h"
#include "engine/skeleton/SkeletonData.h"

#include <deque>
#include <map>

namespace mirrowen::bake {

struct Rig {
    SkeletonData skeleton;
    FrameBox canvas; // all its drawings lie in it
    bool isChild = false;
};

class RigPack {
public:
    const std::deque<Rig>& rigs() const { return rigs_; }
    const Rig* find(std::string_view name) const;
    void add(Rig rig) { rigs_.push_back(std::move(rig)); }

    const std::vector<Frame>& pictures() const { return pictures_; }
    const Frame& picture(const std::string& name) const;

    // Gives the picture's frame name, which identical drawings share.
    std::string addPicture(std::string markup, const FrameBox& canvas, std::string location);

private:
    std::deque<Rig> rigs_;
    std::vector<Frame> pictures_;
    std::map<std::string, std::string> namesByContent_;
};

} // namespace mirrowen::bake
