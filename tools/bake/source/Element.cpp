/*
 * Evaluates source markup as it is walked. An element pairs an XML node with a chain of scopes,
 * and children() carries out conditions, variables, repeats, picks and slots, so that just the
 * elements to draw come out. Using a shape opens its definition in a scope of its own, whose
 * caller is the element that used it; slots, parts and error notes follow that link back. Deriving
 * an element adds a scope and leaves the old one alone, so many elements can share one.
 */
#include "bake/source/Element.h"

#include "bake/source/Expression.h"
#include "bake/source/Tags.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace mirrowen::bake {

// What reaches into the bodies of shapes, unlike variables.
struct Ambience {
    // Unset outside in(), and reading L or lang then fails.
    std::optional<Language> language;
    std::optional<std::pair<double, double>> frameSize;
};

// One link in the chain that variables are looked up through. It is filled before others share it,
// apart from the parameters of a shape, which body() adds one by one.
struct Scope {
    // Null at the top of a file, and in a shape's body unless its file inherits.
    std::shared_ptr<const Scope> outer;
    Element::Bindings variables;
    // False for the scopes of a <let>, which add a variable without starting a new home for ids.
    bool isBlock = true;
    // The element that used the shape we are in, or null outside any shape. Scopes further in copy
    // it.
    std::shared_ptr<const Element> caller;
    Ambience ambience;
    int depth = 0; // of shapes and definitions inside one another
};

namespace {

// Bounds recursion through shapes, definitions and global variables alike, since all of them go
// through open().
constexpr int kDeepest = 64;
constexpr double kMostRounds = 10000;
// As a parameter's default, this means that the user of the shape must give a value.
constexpr std::string_view kRequired = "?";

// Looked up by name when needed, so skipped when the root of a file is walked. Deeper down, a
// <let> takes effect where it stands.
bool isDeclaration(std::string_view tag)
{
    return tag == "shape" || tag == "let" || tag == "defs" || tag == "style" || tag == "import";
}

} // namespace

Element::Element(const SourceFile& file) : Element(file, file.root(), std::make_shared<Scope>()) {}

// Shares the scope of the context, so the file's elements see its variables, language and frame
// size.
Element::Element(const SourceFile& file, const Element& context) : Element(file, file.root(), context.scope_) {}

Element::Element(const SourceFile& file, pugi::xml_node node, std::shared_ptr<const Scope> scope)
    : file_(&file), node_(node), scope_(std::move(scope))
{
}

// A ValueError does not say where it arose, so it is turned into a failure at this element.
template <typename Step>
auto Element::blamed(Step step) const
{
    try {
        return step();
    } catch (const ValueError& error) {
        fail(error.what());
    }
}

std::string Element::location() const
{
    return fmt::format("{}:{}", file_->path().string(), file_->lineOf(node_));
}

void Element::fail(std::string_view message) const
{
    std::string full(message);
    // Adds a note for each enclosing use, the nearest first, so an error inside a shape also shows
    // how it was reached.
    for (const Element* use = caller(); use; use = use->caller())
        full += fmt::format("\n{}: note: in this <{}>", use->location(), use->tag());
    file_->fail(node_, full);
}

Value Element::value(const char* name) const
{
    if (!has(name))
        fail(fmt::format("<{}> needs '{}'", tag(), name));
    return evaluate(node_.attribute(name).value());
}

std::string Element::text(const char* name, std::string_view fallback) const
{
    return has(name) ? text(name) : std::string(fallback);
}

double Element::number(const char* name) const
{
    return blamed([&] { return value(name).number(); });
}

Element::Bindings Element::attributes() const
{
    // What the shape takes as parameters is left out here, because body() binds it. What remains
    // belongs to the group the shape is drawn as.
    const Definition* used = shape();
    Bindings all;
    for (const auto attribute : node_.attributes())
        if (attribute.name() != std::string_view("if") && !(used && isParameter(*used, attribute.name())))
            all.emplace_back(attribute.name(), evaluate(attribute.value()));
    return all;
}

void Element::allowOnly(std::initializer_list<std::string_view> names) const
{
    // A condition may stand on any element, so 'if' passes without being listed.
    for (const auto attribute : node_.attributes())
        if (const std::string_view name = attribute.name(); name != "if" && std::ranges::count(names, name) == 0)
            fail(fmt::format("<{}> takes no '{}'", tag(), name));
}

Value Element::evaluate(std::string_view source) const
{
    return blamed([&] { return interpolate(source, [this](std::string_view name) { return variable(name); }); });
}

Value Element::variable(std::string_view name) const
{
    // The innermost binding wins, and any of them hides the built-in names and the globals below.
    for (const Scope* scope = scope_.get(); scope; scope = scope->outer.get())
        for (const auto& [known, value] : scope->variables)
            if (known == name)
                return value;
    const auto& [language, frameSize] = scope_->ambience;
    // Without a frame size these two names are looked up among the globals, like any other.
    if (frameSize && (name == "W" || name == "H"))
        return name == "W" ? frameSize->first : frameSize->second;
    if (name == "L" || name == "lang") {
        if (!language)
            fail("words need a language: give the frame lang=\"each\" or lang=\"letter\"");
        const int index = static_cast<int>(*language);
        return name == "L" ? Value(index) : Value(std::string(kLanguageCodes[index]));
    }
    // A global is evaluated at each reading, in a scope of its own but with the reader's language
    // and frame size. Two globals that need each other go one level deeper each time, until open()
    // stops them.
    if (const auto* global = find(NameKind::Variable, name))
        return open(*global).evaluate(global->text);
    fail(fmt::format("unknown variable '{}'", name));
}

// An empty block inside the current scope. Depth stays the same, because it counts opened
// definitions and not nesting in general.
Scope Element::innerScope() const
{
    return {.outer = scope_, .caller = scope_->caller, .ambience = scope_->ambience, .depth = scope_->depth};
}

Element Element::inside(Scope scope) const
{
    return {*file_, node_, std::make_shared<Scope>(std::move(scope))};
}

Element Element::with(Bindings variables) const
{
    Scope scope = innerScope();
    scope.variables = std::move(variables);
    return inside(std::move(scope));
}

Element Element::in(Language language) const
{
    Scope scope = innerScope();
    scope.ambience.language = language;
    return inside(std::move(scope));
}

Element Element::framed(double width, double height) const
{
    Scope scope = innerScope();
    scope.ambience.frameSize = {width, height};
    return inside(std::move(scope));
}

// Innermost first. The chain does not cross from a shape to its caller unless the shape's file
// inherits, so ids in a shape stay its own.
std::vector<std::shared_ptr<const Scope>> Element::blocks() const
{
    std::vector<std::shared_ptr<const Scope>> found;
    for (auto scope = scope_; scope; scope = scope->outer)
        if (scope->isBlock)
            found.push_back(scope);
    return found;
}

const Element* Element::caller() const
{
    return scope_->caller.get();
}

const Definition* Element::find(NameKind kind, std::string_view name) const
{
    return blamed([&] { return file_->find(kind, name); });
}

Element Element::open(const Definition& definition) const
{
    // Goes straight to the file, because fail() would add a note for every use on the way down.
    if (scope_->depth >= kDeepest)
        file_->fail(node_, "this is defined in terms of itself");
    // Neither outer nor caller is set, so the definition sees none of the variables around the
    // place that opened it.
    return {*definition.file, definition.node,
            std::make_shared<Scope>(Scope{.ambience = scope_->ambience, .depth = scope_->depth + 1})};
}

// Shapes

const Definition* Element::shape() const
{
    // The root of a file is a plain container, so its tag is not looked up as a shape.
    return isSvgTag(tag()) || node_ == file_->root() ? nullptr : find(NameKind::Shape, tag());
}

bool Element::isParameter(const Definition& shape, const char* name) const
{
    // A language code is another way to give 'text', so it is accepted where the shape has that
    // parameter.
    if (std::ranges::count(kLanguageCodes, name) > 0)
        return shape.node.attribute("text");
    // On the definition, 'name' is the shape's own name.
    return name != std::string_view("name") && shape.node.attribute(name);
}

// An attribute of that name goes first. Failing that, 'text' alone can also come from the words in
// the current language, or from the content of the element. Nothing found leaves the choice to the
// default.
std::optional<Value> Element::argument(const char* name) const
{
    if (has(name))
        return value(name);
    if (name != std::string_view("text"))
        return std::nullopt;
    if (has("ko") || has("en") || has("ja")) {
        // All three are required even though one is read, so a missing translation shows up
        // whichever language is being drawn.
        if (!has("ko") || !has("en") || !has("ja"))
            fail("words need all of 'ko', 'en' and 'ja'");
        return value(variable("lang").text().c_str());
    }
    if (const auto content = trimmed(node_.child_value()); !content.empty())
        return evaluate(content);
    return std::nullopt;
}

Element Element::body(const Definition& shape) const
{
    for (const auto attribute : node_.attributes())
        if (const char* name = attribute.name();
            !isParameter(shape, name) && !isGroupAttribute(name) && name != std::string_view("if"))
            fail(fmt::format("<{}> has no parameter '{}'", tag(), name));

    checkParts(shape);

    // The scope is filled in place, so that a default can use the parameters before it.
    Element result = open(shape);
    // A copy that can still be changed, since elements hold their scopes as const.
    const auto scope = std::make_shared<Scope>(*result.scope_);
    // The caller is copied to the heap, because this element may be a temporary that is gone
    // before the body is walked.
    scope->caller = std::make_shared<Element>(*this);
    // Lets the shapes of such a file see the variables at the place of use.
    if (shape.file->root().attribute("inherit").as_bool())
        scope->outer = scope_;
    result.scope_ = scope;
    // Runs in the order the definition lists its parameters. If w defaults to 10 and h to the
    // value of w, giving w as 4 makes h 4 as well. Given values are evaluated in the user's scope,
    // defaults in the shape's.
    for (const auto parameter : shape.node.attributes()) {
        if (parameter.name() == std::string_view("name"))
            continue;
        const auto given = argument(parameter.name());
        if (!given && parameter.value() == kRequired)
            fail(fmt::format("<{}> needs '{}'", tag(), parameter.name()));
        scope->variables.emplace_back(parameter.name(), given ? *given : result.evaluate(parameter.value()));
    }
    return result;
}

void Element::checkParts(const Definition& shape) const
{
    for (const auto part : node_.children("part")) {
        const std::string name = part.attribute("name").value();
        if (std::ranges::count(Value(std::string(shape.node.attribute("parts").value())).list(), name) == 0)
            file_->fail(part, fmt::format("<{}> has no part '{}'", tag(), name));
        // The search returns the first part of that name, so any other one is a repeat.
        if (node_.find_child_by_attribute("part", "name", name.c_str()) != part)
            file_->fail(part, fmt::format("the part '{}' is given twice", name));
    }
}

// Control flow

std::vector<Element> Element::children() const
{
    std::vector<Element> out;
    // For a shape, these are the children of its body. What was written inside the use comes in
    // through the body's slots.
    if (const auto* used = shape())
        body(*used).appendChildren(out);
    else
        appendChildren(out);
    return out;
}

void Element::appendChildren(std::vector<Element>& out) const
{
    // A <let> replaces this scope for the siblings after it, and the change ends with this call.
    auto scope = scope_;
    // The result of the condition just before, or empty if the last element had none.
    std::optional<bool> lastTest;
    for (const auto node : node_) {
        const Element child(*file_, node, scope);
        // Text and comments are skipped before lastTest is touched, so a comment may stand between
        // a condition and its <else>.
        if (node.type() != pugi::node_element || (node_ == file_->root() && isDeclaration(child.tag())))
            continue;
        if (child.tag() == "else") {
            // This still lets 'if' through, which makes chains possible. After a false test, an
            // <else if> that holds is drawn and sets lastTest to true, so a further <else> is
            // skipped. After a true test, lastTest stays true and the whole rest of the chain is
            // skipped.
            child.allowOnly({});
            if (!lastTest)
                child.fail("<else> must follow a condition");
            if (*lastTest)
                continue;
        }
        lastTest.reset();
        if (child.tag() == "if" || child.has("if"))
            lastTest = child.value(child.tag() == "if" ? "test" : "if").isTrue();
        if (!lastTest.value_or(true))
            continue;
        if (child.tag() == "let")
            scope = child.afterLet().scope_;
        else
            child.appendSelf(out);
    }
}

Element Element::afterLet() const
{
    Element result = *this;
    for (const auto attribute : node_.attributes()) {
        // One scope for each attribute, so that a later one can use those before it.
        Scope scope = result.innerScope();
        scope.isBlock = false;
        scope.variables.emplace_back(attribute.name(), result.evaluate(attribute.value()));
        result = inside(std::move(scope));
    }
    return result;
}

void Element::appendSelf(std::vector<Element>& out) const
{
    // appendChildren() has already tested the condition, so what is left is to put the contents in
    // place.
    if (tag() == "if" || tag() == "else")
        appendChildren(out);
    else if (tag() == "repeat")
        appendRounds(out);
    else if (tag() == "pick")
        appendPicked(out);
    else if (tag() == "slot")
        appendSlot(out);
    else
        out.push_back(*this);
}

void Element::appendSlot(std::vector<Element>& out) const
{
    if (!caller())
        fail("<slot> belongs inside a shape");
    // Without a name, the slot draws the children of the use, in the scope of the use, with the
    // slot's own attributes added as variables. It calls appendChildren(), because children()
    // would open the shape again and never end.
    if (has("name"))
        appendPart(out);
    else
        caller()->with(attributes()).appendChildren(out);
}

// A part may have been given to any of the shapes that led here. It is drawn with the variables of its slot.
void Element::appendPart(std::vector<Element>& out) const
{
    allowOnly({"name"});
    const std::string name = text("name");
    // The nearest use that gives the part wins. If none does, the slot's own content is the
    // default.
    for (const Element* use = caller(); use; use = use->caller())
        if (const auto part = use->node_.find_child_by_attribute("part", "name", name.c_str()))
            return Element(*use->file_, part, scope_).with({}).appendChildren(out);
    appendChildren(out);
}

void Element::appendRounds(std::vector<Element>& out) const
{
    allowOnly({"count", "from", "to", "step", "each", "as", "index"});
    double index = 0;
    for (auto& variables : rounds("k")) {
        // The attribute holds the name of a variable that counts the rounds from 0.
        if (has("index"))
            variables.emplace_back(text("index"), index++);
        with(std::move(variables)).appendChildren(out);
    }
}

void Element::appendPicked(std::vector<Element>& out) const
{
    allowOnly({"index"});
    const int wanted = blamed([&] { return (has("index") ? value("index") : variable("i")).whole(); });
    int index = 0;
    for (const auto node : node_) {
        // The count moves on only for elements, so text and comments between the children have no
        // number.
        if (node.type() != pugi::node_element || index++ != wanted)
            continue;
        // If the chosen child has a condition that fails, nothing is drawn; the next child does
        // not step in.
        if (const Element chosen(*file_, node, scope_); !chosen.has("if") || chosen.value("if").isTrue())
            chosen.appendSelf(out);
        return;
    }
    fail(fmt::format("<pick> has no child number {}", wanted));
}

std::vector<std::string> Element::roundValues() const
{
    if (has("each"))
        return value("each").list();
    // Makes up for division that lands just below a whole number and would lose the last round.
    constexpr double kRoundingSlack = 1e-6;
    const double first = number("from", 0);
    const double step = number("step", 1);
    // The end is included: from 0 to 1 in steps of 0.25 gives 5 rounds. If the step leads away
    // from the end, the count is below 1 and there are none.
    const double count = has("to") ? (number("to") - first) / step + 1 + kRoundingSlack : number("count");
    // The step is tested by itself, because 0 divided by 0 would slip past the comparison with the
    // limit.
    if (step == 0 || count > kMostRounds)
        fail("this repeats too often");
    std::vector<std::string> values;
    // Each value is worked out from the first, so rounding errors do not add up from round to
    // round.
    for (int round = 0; round + 1 <= count; ++round)
        values.push_back(Value(first + round * step).text());
    return values;
}

std::vector<Element::Bindings> Element::rounds(std::string_view defaultName) const
{
    const auto names = split(text("as", defaultName), ',');
    std::vector<Bindings> all;
    for (const auto& item : roundValues()) {
        // With the names "x,y", the item "3,4" binds x to 3 and y to 4. A single name takes the
        // whole item, commas included.
        const auto fields = names.size() > 1 ? split(item, ',') : std::vector{item};
        if (fields.size() != names.size())
            fail(fmt::format("'{}' does not have {} fields", item, names.size()));
        auto& variables = all.emplace_back();
        for (std::size_t field = 0; field < names.size(); ++field)
            variables.emplace_back(names[field], fields[field]);
    }
    return all;
}

} // namespace mirrowen::bake
