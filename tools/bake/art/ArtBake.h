// The picture half of the bake: makes what art/assets.xml lists. docs/art.md describes the sources.
#pragma once

#include "bake/art/BakeFolders.h"
#include "bake/common/Cache.h"
#include "bake/picture/Sprite.h"
#include "bake/rig/RigBake.h"
#include "bake/source/Element.h"
#include "bake/source/Sources.h"

namespace mirrowen::bake {

class ArtBake {
public:
    explicit ArtBake(BakeFolders folders);

    // Bakes the manifest's entries and the animal kinds of these names, or everything if there are none.
    void run(const std::vector<std::string>& names) const;

private:
    void bakeNamed(const std::string& name, const std::vector<Element>& entries) const;
    void bakeEntry(const Element& entry) const;
    void bakeFrames(const Element& entry) const;
    std::vector<Frame> framesOf(const Element& entry) const;
    void writePictures(const std::vector<Sprite>& sprites) const;

    BakeFolders folders_;
    Sources sources_;
    SourceFile manifest_;
    Cache cache_;
    RigBake rigs_{folders_, sources_, cache_};
};

} // namespace mirrowen::bake
