// mirrowen-bake: turns art/ into build/assets/ and build/sheets/.
#include "bake/art/ArtBake.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

// Sets the default folders, lets the options overwrite those that were given, and runs the bake.
// Without names, the list goes on empty.
int main(int argc, char** argv)
{
    mirrowen::bake::BakeFolders folders{"art", "build/assets", "build/sheets", "build/bake-cache"};
    std::vector<std::string> names;

    CLI::App options("Bakes Mirrowen's art. The default folders are right when it is run from the project's root.");
    options.add_option("names", names, "Bake only these entries of assets.xml, or these animal kinds");
    options.add_option("--art", folders.art, "The sources");
    options.add_option("--assets", folders.assets, "Where the atlases go");
    options.add_option("--sheets", folders.sheets, "Where the contact sheets go");
    options.add_option("--cache", folders.cache, "Where earlier results are kept");
    // The macro returns from main by itself, on a bad option and also after printing the help.
    CLI11_PARSE(options, argc, argv);

    try {
        mirrowen::bake::ArtBake(folders).run(names);
    } catch (const std::exception& error) {
        // A BakeError's text already starts with file and line, so it is printed with nothing
        // before it.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
