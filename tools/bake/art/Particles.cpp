/*
 * Hands particle settings on to the asset folder byte for byte, after checking them. Each XML file
 * found below the source folder is parsed for the check alone, then read again as plain bytes for
 * the copy, so its layout and comments survive.
 */
#include "bake/art/Particles.h"

#include "bake/common/Files.h"
#include "bake/source/SourceFile.h"
#include "bake/source/Value.h"

#include <fmt/core.h>

namespace mirrowen::bake {

namespace {

constexpr const char* kRequiredSettings[] = {"maxParticles", "particleLifeSpan", "startParticleSize", "startColor"};

void check(const SourceFile& file)
{
    const auto root = file.root();
    if (root.name() != std::string_view("particleEmitterConfig"))
        file.fail(root, "particle settings start with <particleEmitterConfig>");
    for (const char* name : kRequiredSettings)
        if (!root.child(name))
            file.fail(root, fmt::format("<{}> is missing", name));
    for (const auto setting : root) {
        // The lookup by name gives one element, so a second one of that name does not equal it.
        if (root.child(setting.name()) != setting)
            file.fail(setting, fmt::format("<{}> is given twice", setting.name()));
        // A texture's attributes may hold text. It still had to pass the test for duplicates
        // above.
        if (setting.name() == std::string_view("texture"))
            continue;
        for (const auto attribute : setting.attributes())
            if (!Value(std::string(attribute.value())).asNumber())
                file.fail(setting, fmt::format("'{}' is not a number", attribute.value()));
    }
}

} // namespace

void copyParticleSettings(const std::filesystem::path& sourceFolder, const std::filesystem::path& assetFolder)
{
    for (const auto& path : listFiles(sourceFolder, ".xml")) {
        check(SourceFile(path));
        // Subfolders are dropped: smoke/a.xml is written as a.xml.
        writeFile(assetFolder / path.filename(), readFile(path));
    }
}

} // namespace mirrowen::bake
