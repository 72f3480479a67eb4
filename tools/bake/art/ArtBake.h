// The picture half of the bake: makes what art/assets.xml lists. docs/art.md describes the sources.
#pragma once

#include "bake/common/Cache.h"
#include "bake/picture/Sprite.h"
#include "bake/source/Element.h"
#include "bake/source/Sources.h"

namespace mirrowen::bake {

struct BakeFolders {
    std::filesystem::path art;
    std::filesystem::path assets;
    std::filesystem::path sheets;
    std::filesystem::path cache;
};

class ArtBake {
public:
    explicit ArtBake(BakeFolders folders);

    // Bakes the manifest's entries of these names, or everything if there are none.
    void run(const std::vector<std::string>& names) const;

private:
    void bakeEntry(const Element& entry) const;
    std::vector<Frame> framesOf(const Element& entry) const;
    void writePictures(const std::vector<Sprite>& sprites) const;

    BakeFolders folders_;
    Sources sources_;
    SourceFile manifest_;
    Cache cache_;
};

} // namespace mirrowen::bake
