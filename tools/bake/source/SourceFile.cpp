/*
 * Reads one XML source, checks its form and indexes the definitions at its top level by kind and
 * name, all in the constructor. find() then searches this index and those of the neighbouring
 * files. Faults in the file itself throw BakeError with a line.
 */
#include "bake/source/SourceFile.h"

#include "bake/common/BakeError.h"
#include "bake/common/Files.h"
#include "bake/source/Tags.h"
#include "bake/source/Value.h"

#include <algorithm>

namespace mirrowen::bake {

// Reads through path_, as path has been moved from; path_ must therefore be declared before text_.
// The text is kept so that offsets can be turned into lines.
SourceFile::SourceFile(std::filesystem::path path) : path_(std::move(path)), text_(readFile(path_))
{
    if (const auto parsed = document_.load_buffer(text_.data(), text_.size()); !parsed)
        throw BakeError(path_, lineAt(parsed.offset), fmt::format("bad XML: {}", parsed.description()));
    for (const auto& match : document_.select_nodes("//*"))
        for (const auto attribute : match.node().attributes())
            if (match.node().attribute(attribute.name()) != attribute)
                fail(match.node(), fmt::format("'{}' is given twice", attribute.name()));
    if (const auto stray = root().next_sibling())
        fail(stray, "this lies outside the root element");
    // Only direct children of the root are indexed; a <let> deeper down is not found by find().
    for (const auto node : root())
        index(node);
}

void SourceFile::fail(pugi::xml_node node, std::string_view message) const
{
    throw BakeError(path_, lineOf(node), message);
}

// The file's own definition hides any other. Then the groups of neighbours are searched in order,
// and the first group with a match decides. Two matches within one group are ambiguous and throw
// ValueError, which names both files but not the place of use, unknown here.
const Definition* SourceFile::find(NameKind kind, std::string_view name) const
{
    const Key key(kind, name);
    if (const auto own = definitions_.find(key); own != definitions_.end())
        return &own->second;
    for (const auto& files : neighbours_) {
        const Definition* found = nullptr;
        for (const auto* file : files) {
            const auto theirs = file->definitions_.find(key);
            if (theirs == file->definitions_.end())
                continue;
            if (found)
                throw ValueError(fmt::format("'{}' is defined in both {} and {}", name, found->file->path_.string(),
                                             file->path_.string()));
            found = &theirs->second;
        }
        if (found)
            return found;
    }
    return nullptr;
}

// Counts the line breaks before the offset, so the first line is 1.
int SourceFile::lineAt(std::ptrdiff_t offset) const
{
    return 1 + static_cast<int>(std::ranges::count(std::string_view(text_).substr(0, offset), '\n'));
}

void SourceFile::index(pugi::xml_node node)
{
    const std::string_view tag = node.name();
    if (tag == "shape") {
        const std::string_view name = node.attribute("name").value();
        if (isSvgTag(name) || isTemplateTag(name))
            fail(node, fmt::format("<{}> is built in and cannot name a shape", name));
        define(NameKind::Shape, name, node);
    } else if (tag == "let") {
        // One <let> can define several variables; their texts are stored unevaluated.
        for (const auto attribute : node.attributes())
            define(NameKind::Variable, attribute.name(), node, attribute.value());
    } else if (tag == "defs") {
        for (const auto child : node)
            define(NameKind::Id, child.attribute("id").value(), child);
    } else if (tag == "style") {
        indexClasses(node);
    }
}

void SourceFile::indexClasses(pugi::xml_node style)
{
    for (const auto& rule : split(style.child_value(), '}')) {
        if (rule.empty())
            continue;
        const auto parts = split(rule, '{');
        // Accepts a single class as selector: ".big{fill:red}" is stored as "big" with "fill:red",
        // while ".a .b" and ".a,.b" fail.
        if (parts.size() != 2 || !parts[0].starts_with('.') || parts[0].find_first_of(" ,") != std::string::npos)
            fail(style, fmt::format("'{}' is not of the form .name{{property:value}}", rule));
        define(NameKind::Class, parts[0].substr(1), style, parts[1]);
    }
}

// The kind is part of the key, so a shape and a variable may share a name. Each definition points
// back to this file, which must therefore stay at its address.
void SourceFile::define(NameKind kind, std::string_view name, pugi::xml_node node, std::string_view text)
{
    if (name.empty())
        fail(node, fmt::format("<{}> needs {}", node.name(), kind == NameKind::Id ? "an id" : "a name"));
    if (!definitions_.emplace(Key(kind, name), Definition{this, node, std::string(text)}).second)
        fail(node, fmt::format("'{}' is defined twice", name));
}

} // namespace mirrowen::bake
