// An element of a source together with the variables in force there: the template layer's one window on the XML.
// Attributes come back evaluated, and children() has already run <let>, <if>, <repeat>, <pick> and <slot>.
// Elements are immutable and cheap to copy, and may be used from any thread while their files live.
#pragma once

#include "bake/source/SourceFile.h"
#include "bake/source/Value.h"

#include <memory>

namespace mirrowen::bake {

enum class Language { Korean, English, Japanese };
inline constexpr std::string_view kLanguageCodes[] = {"ko", "en", "ja"};

struct Scope;

class Element {
public:
    using Bindings = std::vector<std::pair<std::string, Value>>;

    // A file's root.
    explicit Element(const SourceFile& file);
    // A file's root, seeing the variables and language of an element elsewhere.
    Element(const SourceFile& file, const Element& context);

    std::string_view tag() const { return node_.name(); }
    const SourceFile& file() const { return *file_; }
    std::string location() const;
    [[noreturn]] void fail(std::string_view message) const;

    bool has(const char* name) const { return node_.attribute(name); }
    Value value(const char* name) const;
    std::string text(const char* name) const { return value(name).text(); }
    std::string text(const char* name, std::string_view fallback) const;
    double number(const char* name) const;
    double number(const char* name, double fallback) const { return has(name) ? number(name) : fallback; }
    // Without `if` and, for the use of a shape, without its parameters.
    Bindings attributes() const;
    // Fails on any other attribute than these and `if`.
    void allowOnly(std::initializer_list<std::string_view> names) const;

    // Whether the tag names a shape. Its children are then the shape's body.
    bool isShape() const { return shape() != nullptr; }
    std::vector<Element> children() const;

    // The same element with more variables, or in a language.
    Element with(Bindings variables) const;
    Element in(Language language) const;
    // The same in a frame of this size, which shapes at any depth can read as W and H.
    Element framed(double width, double height) const;

    // The variables of each round that `count`, `from`/`to`/`step` or `each`, and `as`, ask for.
    std::vector<Bindings> rounds(std::string_view defaultName) const;

    // Ids are private to one frame, one use of a shape or one round of a repeat: a block. Innermost first.
    std::vector<std::shared_ptr<const Scope>> blocks() const;
    // The use of the shape in whose body this element stands, if any.
    const Element* caller() const;
    // A top-level definition that this element's file can see.
    const Definition* find(NameKind kind, std::string_view name) const;
    // The element of a definition, in this element's language.
    Element open(const Definition& definition) const;

private:
    Element(const SourceFile& file, pugi::xml_node node, std::shared_ptr<const Scope> scope);

    // Runs a step that may throw ValueError, and blames this element for it.
    template <typename Step>
    auto blamed(Step step) const;

    Value evaluate(std::string_view source) const;
    Value variable(std::string_view name) const;
    Scope innerScope() const;
    Element inside(Scope scope) const;
    const Definition* shape() const;
    bool isParameter(const Definition& shape, const char* name) const;
    std::optional<Value> argument(const char* name) const;
    Element body(const Definition& shape) const;
    std::vector<std::string> roundValues() const;
    Element afterLet() const;
    void appendChildren(std::vector<Element>& out) const;
    void appendSelf(std::vector<Element>& out) const;
    void appendSlot(std::vector<Element>& out) const;
    void appendPart(std::vector<Element>& out) const;
    void checkParts(const Definition& shape) const;
    void appendRounds(std::vector<Element>& out) const;
    void appendPicked(std::vector<Element>& out) const;

    const SourceFile* file_;
    pugi::xml_node node_;
    std::shared_ptr<const Scope> scope_;
};

} // namespace mirrowen::bake
