/*
 * Parses the whole art tree first and links its files second; the links are plain pointers into
 * the deque held here, so it must outlive their use.
 */
#include "bake/source/Sources.h"

#include "bake/common/Files.h"

#include <fmt/core.h>

namespace mirrowen::bake {

Sources::Sources(std::filesystem::path artFolder) : artFolder_(std::move(artFolder))
{
    for (const auto& path : listFiles(artFolder_, ".svg"))
        files_.emplace_back(path);
    // Linking waits for the full set, since filesIn can only offer files already loaded.
    for (auto& file : files_)
        connect(file);
}

std::vector<const SourceFile*> Sources::filesIn(const std::filesystem::path& folder) const
{
    // The empty last part ends the prefix in a separator, so "town" does not match
    // "townhall/a.svg".
    const std::string prefix = artFolder_ / folder / "";
    std::vector<const SourceFile*> files;
    for (const auto& file : files_)
        if (file.path().native().starts_with(prefix))
            files.push_back(&file);
    return files;
}

void Sources::connect(SourceFile& file) const
{
    file.see(filesIn(*file.path().lexically_relative(artFolder_).begin()));
    for (const auto request : file.root().children("import")) {
        const std::string_view folder = request.attribute("folder").value();
        auto files = filesIn(folder);
        // An empty folder name would turn the prefix into the art folder itself and match every
        // file.
        if (folder.empty() || files.empty())
            file.fail(request, fmt::format("there is nothing to import in the folder '{}'", folder));
        file.see(std::move(files));
    }
    file.see(filesIn("shared"));
}

} // namespace mirrowen::bake
