// Writes an atlas as the bake would, for tests and benchmarks that must not depend on the game's art.
#pragma once

#include "platform/Bitmap.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace mirrowen::test {

// One page, beside the layout, and the given <Frame/> elements. Answers the layout's path.
inline std::filesystem::path writeAtlas(const std::filesystem::path& layout, const Bitmap& page,
                                        std::string_view frames)
{
    const auto image = std::filesystem::path(layout).replace_extension(".png");
    std::ofstream(image, std::ios::binary) << page.encodePng();
    std::ofstream(layout) << fmt::format(
        R"(<TextureAtlas><Page image="{}" width="{}" height="{}">{}</Page></TextureAtlas>)", image.filename().string(),
        page.width(), page.height(), frames);
    return layout;
}

} // namespace mirrowen::test
