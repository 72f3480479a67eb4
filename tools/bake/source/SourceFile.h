// One parsed XML file of the art tree, with the shapes, variables, ids and classes that its top level defines.
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mirrowen::bake {

class SourceFile;

enum class NameKind { Shape, Variable, Id, Class };

struct Definition {
    const SourceFile* file = nullptr;
    pugi::xml_node node;
    std::string text; // a variable's value or a class's declarations, as written
};

class SourceFile {
public:
    explicit SourceFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    pugi::xml_node root() const { return document_.document_element(); }
    int lineOf(pugi::xml_node node) const { return lineAt(node.offset_debug()); }
    [[noreturn]] void fail(pugi::xml_node node, std::string_view message) const;

    // Adds files to look in for names that neither this file nor the files added earlier define.
    void see(std::vector<const SourceFile*> files) { neighbours_.push_back(std::move(files)); }

    // Null if there is none. Throws ValueError if two equally near files define it.
    const Definition* find(NameKind kind, std::string_view name) const;

private:
    using Key = std::pair<NameKind, std::string>;

    int lineAt(std::ptrdiff_t offset) const;
    void index(pugi::xml_node node);
    void indexClasses(pugi::xml_node style);
    void define(NameKind kind, std::string_view name, pugi::xml_node node, std::string_view text = {});

    std::filesystem::path path_;
    std::string text_;
    pugi::xml_document document_;
    std::map<Key, Definition> definitions_;
    std::vector<std::vector<const SourceFile*>> neighbours_;
};

} // namespace mirrowen::bake
