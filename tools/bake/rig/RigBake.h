// The entries of art/assets.xml that are made of rigs: skeleton packs, the animals, and their still pictures.
#pragma once

#include "bake/art/BakeFolders.h"
#include "bake/picture/Sprite.h"
#include "bake/source/Element.h"
#include "bake/source/Sources.h"

namespace mirrowen::bake {

class Species;

class RigBake {
public:
    RigBake(const BakeFolders& folders, const Sources& sources, const Cache& cache)
        : folders_(folders), sources_(sources), cache_(cache)
    {
    }

    void bakePack(const Element& entry) const;

    // Every kind's pack, and the sheets on which the kinds stand side by side.
    void bakeAnimals(const Element& entry) const;

    // One kind's pack, and sheets of all its looks and animations.
    bool hasKind(const Element& entry, std::string_view code) const { return kindFile(entry, code) != nullptr; }
    void bakeKind(const Element& entry, std::string_view code) const;

    std::vector<Sprite> stills(const std::string& kindFolder) const;

    // An <animal> in an illustration.
    std::string drawAnimal(const Element& use) const;

private:
    const SourceFile* kindFile(const Element& entry, std::string_view code) const;
    std::vector<Species> readKinds(const std::string& folder) const;
    std::vector<Frame> readHeadwear(const Element& entry) const;
    void writeSpecies(const Species& species) const;
    void writeOwnSheets(const Species& species, const std::vector<Frame>& headwear) const;
    void writeSheetsOf(std::vector<Frame> frames, const std::string& name) const;

    const BakeFolders& folders_;
    const Sources& sources_;
    const Cache& cache_;
};

} // namespace mirrowen::bake
