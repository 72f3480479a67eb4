/*
 * Writes a tree of elements as SVG markup, keeping definitions apart from the body until both are
 * complete. On the way down, classes become attributes, placement shorthands become a transform,
 * and ids, references and gradient shorthands are rewritten to numbered ids. A referenced
 * definition is written when it is first needed, and a gradient once for each form and stop list,
 * so the definitions grow while the body is being written.
 */
#include "bake/source/Drawing.h"

#include "bake/source/Tags.h"

#include <fmt/core.h>

#include <algorithm>

namespace mirrowen::bake {

namespace {

using Attributes = std::map<std::string, std::string>;

// A gradient shorthand: how the value begins, the SVG element it becomes, and extra attributes for
// that element, with the space that parts them from the id.
struct GradientForm {
    std::string_view opening;
    std::string_view tag;
    std::string_view geometry;
};

// A linear gradient runs from left to right unless told otherwise, so only the downward one needs
// geometry. The addresses of these entries are part of the key under which gradients are kept.
constexpr GradientForm kGradientForms[] = {
    {"down(", "linearGradient", R"( x2="0" y2="1")"},
    {"across(", "linearGradient", ""},
    {"radial(", "radialGradient", ""},
};

std::string escaped(std::string_view text)
{
    std::string safe;
    for (const char letter : text) {
        // Numeric references need no table of names: '<' becomes &#60;. The values end up between
        // double quotes, so an apostrophe can stay.
        if (letter == '<' || letter == '&' || letter == '"')
            safe += fmt::format("&#{};", static_cast<int>(letter));
        else
            safe += letter;
    }
    return safe;
}

double numberOf(const Element& element, const std::string& text)
{
    const auto number = Value(text).asNumber();
    if (!number)
        element.fail(fmt::format("'{}' is not a number", text));
    return *number;
}

// Turns x, y, rotate, scale and flip into a transform. Rectangles and ellipses turn and scale about their middle.
void place(const Element& element, std::string_view tag, Attributes& attributes)
{
    const auto read = [&](const char* name) {
        return attributes.contains(name) ? numberOf(element, attributes[name]) : 0;
    };
    std::string turn;
    // Extracting takes the shorthand out of the map, so it is not written to the SVG as well. SVG
    // applies a transform list from the right, so an element is flipped first, then scaled, then
    // rotated.
    if (const auto rotate = attributes.extract("rotate"))
        turn += fmt::format(" rotate({})", numberOf(element, rotate.mapped()));
    // The text is passed on as it stands, so two factors, one for each axis, work too.
    if (const auto scale = attributes.extract("scale"))
        turn += fmt::format(" scale({})", scale.mapped());
    if (const auto flip = attributes.extract("flip"); flip && Value(flip.mapped()).isTrue())
        turn += flip.mapped() == "y" ? " scale(1 -1)" : " scale(-1 1)";

    if (tag == "rect" || tag == "circle" || tag == "ellipse") {
        if (tag != "rect" && (attributes.contains("x") || attributes.contains("y")))
            element.fail(fmt::format("<{}> is placed by 'cx' and 'cy'", tag));
        if (turn.empty())
            return;
        // One sum serves all three tags, because what a tag does not have reads as 0. A rect with
        // x 10 and width 20 has its middle at 20, and a circle with cx 5 has it at 5. The middle
        // is moved to the origin, turned there and moved back.
        const double x = read("cx") + read("x") + read("width") / 2;
        const double y = read("cy") + read("y") + read("height") / 2;
        attributes["transform"] += fmt::format(" translate({} {}){} translate({} {})", x, y, turn, -x, -y);
    } else if (tag == "g" || tag == "path" || tag == "use" || tag == "line" || tag.starts_with("poly")) {
        // The move goes in front, so the element turns about its own origin and is then put in
        // place.
        if (attributes.contains("x") || attributes.contains("y"))
            turn.insert(0, fmt::format(" translate({} {})", read("x"), read("y")));
        // Now part of the transform. A <use> that kept them would be moved twice.
        attributes.erase("x");
        attributes.erase("y");
        if (!turn.empty())
            attributes["transform"] += turn;
    }
}

// Classes become attributes here, so that an attribute written on the element wins over its class.
void applyClass(const Element& element, const std::string& name, Attributes& attributes)
{
    // Looks where the element was written first, then where each enclosing shape was used. The
    // nearest rule wins outright; rules of the same name are not merged.
    for (const Element* site = &element; site; site = site->caller()) {
        const auto* rule = site->find(NameKind::Class, name);
        if (!rule)
            continue;
        // A piece without exactly one colon is passed over, such as the empty one after a last
        // semicolon.
        for (const auto& declaration : split(rule->text, ';'))
            if (const auto parts = split(declaration, ':'); parts.size() == 2)
                attributes.try_emplace(parts[0], parts[1]);
        return;
    }
    element.fail(fmt::format("unknown class '{}'", name));
}

// The state of one drawing: the definitions written so far and the ids already given out. It is
// built up while elements are written, so an object serves for one call of draw().
class Drawing {
public:
    explicit Drawing(AnimalDrawer drawAnimal = {}) : drawAnimal_(std::move(drawAnimal)) {}

    std::string draw(const std::vector<Element>& elements)
    {
        std::string body;
        for (const auto& element : elements)
            write(element, body);
        return fmt::format("<defs>{}</defs>{}", definitions_, body);
    }

private:
    void write(const Element& element, std::string& out)
    {
        if (element.tag() == "animal" && drawAnimal_)
            return writeAnimal(element, out);
        // A use of a shape becomes a group, and children() then yields the shape's body instead of
        // what was written inside the use.
        const std::string_view tag = element.isShape() ? "g" : element.tag();
        if (!isSvgTag(tag))
            element.fail(tag == "text" ? "lettering is drawn with <label>" : fmt::format("unknown shape <{}>", tag));
        out += fmt::format("<{}", tag);
        // The attributes are settled before the children are written, so a child can refer to the
        // id of an element around it. They come sorted by name, whatever order the source had.
        for (const auto& [name, value] : attributesOf(element, tag))
            out += fmt::format(R"( {}="{}")", name, escaped(value));
        out += '>';
        for (const auto& child : element.children())
            write(child, out);
        out += fmt::format("</{}>", tag);
    }

    void writeAnimal(const Element& element, std::string& out)
    {
        // Only the transform is taken from the element. The animal's markup has ids numbered on
        // its own, so they get a fresh id as prefix: i0 becomes i3i0 if the next id is i3.
        out += fmt::format(R"(<g transform="{}">{}</g>)", attributesOf(element, "g")["transform"],
                           withIdPrefix(drawAnimal_(element), freshId()));
    }

    // The order matters. Classes come first, since they may bring placement shorthands; then
    // place() uses those up; references are resolved last, so that those from classes are covered
    // too.
    Attributes attributesOf(const Element& element, std::string_view tag)
    {
        Attributes attributes;
        for (const auto& [name, value] : element.attributes())
            attributes[name == "xlink:href" ? "href" : name] = value.text();
        if (const auto classes = attributes.extract("class")) {
            auto names = Value(classes.mapped()).list();
            // applyClass() never replaces a value, so the first class applied wins. Reversing the
            // names lets the last one listed win: in "a b", the fill of b beats that of a.
            std::ranges::reverse(names);
            for (const auto& name : names)
                applyClass(element, name, attributes);
        }
        place(element, tag, attributes);
        for (auto& [name, value] : attributes)
            value = resolved(element, name, value);
        return attributes;
    }

    std::string resolved(const Element& element, std::string_view name, const std::string& value)
    {
        constexpr std::string_view kUrl = "url(#";
        // Filed under the innermost block, so the same shape used twice gets two ids. A <let>
        // opens no block, so siblings before and after it still find each other's ids.
        if (name == "id")
            return localIds_[{element.blocks().front(), value}] = freshId();
        if (name == "href") {
            if (!value.starts_with('#'))
                element.fail("'href' must name an id");
            return "#" + idOf(element, value.substr(1));
        }
        // Replaces the first reference and leaves the rest, from the closing bracket on, to
        // another call, so a value may hold several. If the bracket is missing, the rest is empty
        // and the recursion ends.
        if (const auto url = value.find(kUrl); url != std::string::npos) {
            const auto start = url + kUrl.size();
            const auto end = std::min(value.find(')', start), value.size());
            return value.substr(0, start) + idOf(element, value.substr(start, end - start)) +
                   resolved(element, name, value.substr(end));
        }
        // The shorthand must be the whole value: "down(red, blue)" passes on "red, blue".
        for (const auto& form : kGradientForms)
            if (value.starts_with(form.opening) && value.ends_with(')'))
                return gradient(element, form,
                                value.substr(form.opening.size(), value.size() - form.opening.size() - 1));
        return value;
    }

    // A reference may have come into a shape as a parameter, so the places where it was used are searched too.
    std::string idOf(const Element& element, const std::string& id)
    {
        // At each place, ids already written in the surrounding blocks go before definitions.
        for (const Element* site = &element; site; site = site->caller()) {
            for (const auto& block : site->blocks())
                if (const auto local = localIds_.find({block, id}); local != localIds_.end())
                    return local->second;
            if (const auto* definition = site->find(NameKind::Id, id))
                return include(*site, *definition, id);
        }
        element.fail(fmt::format("unknown reference '#{}'", id));
    }

    std::string include(const Element& user, const Definition& definition, const std::string& id)
    {
        // The entry starts out empty and is filled when the definition has been written. A
        // reference that meets it empty comes from inside that same definition, which would never
        // end.
        auto [entry, isNew] = includedIds_.try_emplace(&definition);
        if (isNew) {
            const Element element = user.open(definition);
            // Written aside, because writing may include further definitions. Those are appended
            // first, instead of landing in the middle of this one.
            std::string markup;
            write(element, markup);
            definitions_ += markup;
            // Writing the element has just recorded its id under its own block.
            entry->second = localIds_.at({element.blocks().front(), id});
        } else if (entry->second.empty()) {
            user.fail(fmt::format("'#{}' is defined in terms of itself", id));
        }
        return entry->second;
    }

    std::string gradient(const Element& element, const GradientForm& form, const std::string& stopList)
    {
        // The same form with the same stops is written once and shared.
        auto [entry, isNew] = gradients_.try_emplace({&form, stopList});
        if (!isNew)
            return entry->second;
        const auto stops = split(stopList, ',');
        const std::string id = freshId();
        definitions_ += fmt::format(R"(<{} id="{}"{}>)", form.tag, id, form.geometry);
        for (int index = 0; index < std::ssize(stops); ++index) {
            const auto words = Value(stops[index]).list();
            if (stops.size() < 2 || words.empty() || words.size() > 2)
                element.fail("a gradient lists two or more colours, each with an optional offset");
            // Stops without an offset are spread by position: "red, white 0.2, blue" gives 0, 0.2
            // and 1. The check above has ruled out a single stop, which would divide by zero.
            const double evenly = index / static_cast<double>(stops.size() - 1);
            definitions_ += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)",
                                        words.size() == 2 ? numberOf(element, words[1]) : evenly, escaped(words[0]));
        }
        definitions_ += fmt::format("</{}>", form.tag);
        return entry->second = fmt::format("url(#{})", id);
    }

    std::string freshId() { return fmt::format("i{}", idCount_++); }

    AnimalDrawer drawAnimal_;
    std::string definitions_;
    // From a block and the id written in the source to the id in the output. Holding the scope
    // itself keeps it alive, so its address cannot come back as that of another block.
    std::map<std::pair<std::shared_ptr<const Scope>, std::string>, std::string> localIds_;
    // An empty id marks a definition that is still being written.
    std::map<const Definition*, std::string> includedIds_;
    std::map<std::pair<const GradientForm*, std::string>, std::string> gradients_;
    int idCount_ = 0;
};

} // namespace

std::string drawChildren(const Element& parent, const AnimalDrawer& drawAnimal)
{
    return Drawing(drawAnimal).draw(parent.children());
}

std::string draw(const std::vector<Element>& elements)
{
    return Drawing().draw(elements);
}

std::string withIdPrefix(std::string markup, const std::string& prefix)
{
    // The space before id keeps out attributes whose names merely end in "id". With prefix "a",
    // url(#i0) becomes url(#ai0), and definitions and references stay matched because all of them
    // change alike.
    for (const std::string_view opening : {" id=\"", "href=\"#", "url(#"})
        for (auto at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at + 1))
            markup.insert(at + opening.size(), prefix);
    return markup;
}

} // namespace mirrowen::bake
