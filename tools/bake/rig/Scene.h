// Draws posed rigs as one piece of SVG, the way the engine would show them. Stills and film strips are made of it.
#pragma once

#include "bake/rig/RigPack.h"

#include <set>

namespace mirrowen::bake {

// A rig at one moment, with what the game would have done to it.
struct Shot {
    const Rig* rig = nullptr;
    std::string animation; // none for the rest pose
    double time = 0;
    std::map<std::string, std::string> childPoses; // these three go by the names of the rig's own bones
    std::map<std::string, std::string> attachments;
    std::set<std::string> hiddenBones;
    std::string onlyBone; // if given, only it and what it holds are drawn

    Pose pose() const;

    // Takes the bone's coordinates, whose origin is its joint, to the figure's. Nothing if there is no such bone.
    std::optional<Matrix> placeOf(std::string_view bone) const;
};

class Scene {
public:
    explicit Scene(const RigPack& pack) : pack_(pack) {}

    void add(const Shot& shot, const Matrix& placement = {});
    void add(std::string_view markup) { body_ += markup; }

    // Markup that shows a frame's drawing round its pivot. Frames are told apart by name.
    std::string use(const Frame& frame, const Matrix& placement = {});

    std::string markup() const;

private:
    struct Inherited {
        Matrix placement;
        double alpha = 1;
        bool additive = false;
        bool drawn = true;
    };

    void addRig(const Shot& shot, const Inherited& outer);
    void addBone(const Shot& shot, const BoneData& bone, int picture, const Inherited& state);
    Shot childShot(const Shot& parent, const BoneData& bone) const;

    const RigPack& pack_;
    std::set<std::string> defined_;
    std::string definitions_;
    std::string body_;
};

} // namespace mirrowen::bake
