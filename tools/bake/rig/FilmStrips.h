// Shows every animation of a rig as a row of moments, and every still pose as one picture, for the contact sheets.
#pragma once

#include "bake/rig/Scene.h"

namespace mirrowen::bake {

// `figure` names the rig and how it is dressed; `view` is the part of it that each moment shows.
std::vector<Frame> filmStrips(const RigPack& pack, const Shot& figure, const FrameBox& view);

// Of all the rigs of a pack, as they are built.
std::vector<Frame> filmStrips(const RigPack& pack);

} // namespace mirrowen::bake
