// Every .svg file under art/, parsed once and told where else it may look for names:
// its own top-level folder first, then the folders it imports, then art/shared/.
#pragma once

#include "bake/source/SourceFile.h"

#include <deque>

namespace mirrowen::bake {

class Sources {
public:
    explicit Sources(std::filesystem::path artFolder);

    const std::filesystem::path& artFolder() const { return artFolder_; }

    // The files in a folder ("town", "cages/H") and below it, in name order.
    std::vector<const SourceFile*> filesIn(const std::filesystem::path& folder) const;

private:
    void connect(SourceFile& file) const;

    std::filesystem::path artFolder_;
    std::deque<SourceFile> files_;
};

} // namespace mirrowen::bake
