/*
 * Edits one line for the input that holds the focus, of which a single pointer keeps track.
 * focus() ties the engine's events to editing_, handle() sorts them, and edits pass through
 * insert(), erase() or moveCaret() to refresh(), which updates text_ and the field that shows it.
 * blur() releases the listeners and commits an unfinished composition.
 */
#include "engine/text/TextInput.h"

#include "engine/Engine.h"
#include "engine/text/TextField.h"
#include "engine/text/Utf8.h"
#include "platform/Device.h"
#include "platform/Window.h"

namespace mirrowen {

namespace {

constexpr Duration kBlink = toDuration(0.5);
constexpr double kStrokeWidth = 1.5; // of the caret, and of the line under a composition

TextInput* holderOfFocus = nullptr;

// What is typed shrinks rather than scrolls: the limits are a dozen characters or so.
TextStyle forTyping(TextStyle style)
{
    style.fit = TextStyle::Fit::Shrink;
    // A typed "<" shows as itself, which also keeps the field's caret indices in step with the
    // characters.
    style.markup = false;
    style.wrap = false;
    return style;
}

void fillRect(Painter& painter, const Rect& rect, Color color)
{
    const Point corners[] = {
        {rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}};
    painter.fill(corners, {color});
}

} // namespace

TextInput::TextInput(double width, double height, const TextStyle& style, int maxCharacters)
    : size_{width, height}, maxCharacters_(maxCharacters), field_(add<TextField>(width, height, "", forTyping(style)))
{
}

TextInput::~TextInput()
{
    if (!focused())
        return;
    // Otherwise the next focus() would call blur() on a destroyed input.
    holderOfFocus = nullptr;
    if (hasEngine())
        engine().window().stopTextInput();
}

void TextInput::setText(std::string_view text)
{
    // Emptied first, since admitted() grants only the room that characters_ leaves.
    characters_.clear();
    characters_ = admitted(text);
    composition_.clear();
    moveCaret(characters_.size());
}

void TextInput::restrictTo(std::string_view characters)
{
    allowed_ = decodeText(characters);
}

void TextInput::focus()
{
    if (focused())
        return;
    // Listeners called on the way may drop the last other reference to this input.
    const auto pinned = keepAlive();
    // The old holder finishes first, with its last `changed` and its focusLost, before this one
    // takes over.
    if (holderOfFocus)
        holderOfFocus->blur();
    holderOfFocus = this;

    engine().inputArrived.connect(editing_, [this](const InputEvent& event) { handle(event); });
    engine().resized.connect(editing_, [this] { startTyping(); });
    onFrame(editing_, [this] {
        if (!shown())
            blur();
    });
    startTyping();
    moveCaret(characters_.size());
    focusGained.emit();
}

void TextInput::blur()
{
    if (!focused())
        return;
    const auto pinned = keepAlive();
    // Cleared before anything is emitted, so listeners already find the input unfocused, and a
    // nested blur() returns at once.
    holderOfFocus = nullptr;
    editing_.releaseOwned();
    engine().window().stopTextInput();

    // The last syllable of a Korean word is still being composed when the player has finished it.
    insert(composition_);
    focusLost.emit();
}

bool TextInput::focused() const
{
    return holderOfFocus == this;
}

void TextInput::drawContent(Painter& painter) const
{
    if (!focused())
        return;
    const Color color = field_->style().color;
    const Rect start = field_->caret(caret_);
    // The field's text includes the composition at the caret: with the caret at 3 and two
    // characters composed, the line runs from 3 to 5 and the caret is drawn at 5.
    const Rect end = field_->caret(caret_ + composition_.size());
    if (!composition_.empty())
        fillRect(painter, {start.x, start.bottom(), end.x - start.x, kStrokeWidth}, color);
    // Counts whole intervals since the last refresh(): the caret shows in even ones and hides in
    // odd ones, so it is visible right after each edit.
    if ((device().scheduler.now() - blinkStart_) / kBlink % 2 == 0)
        fillRect(painter, {end.x, end.y, kStrokeWidth, end.height}, color);
}

void TextInput::touchArrived(const TouchEvent& event)
{
    const Touch* touch = event.began();
    if (!touch)
        return;
    const double x = touch->locationIn(*this).x;
    // The first touch only takes the focus, with the caret at the end; later ones place it. During
    // a composition it stays, because the composition is shown there.
    if (!focused()) {
        focus();
    } else if (composition_.empty()) {
        std::size_t index = 0;
        // Passes each character whose middle lies left of the touch: for one from 10 to 20, a
        // touch at 16 lands behind it and one at 14 in front.
        while (index < characters_.size() && x > (field_->caret(index).x + field_->caret(index + 1).x) / 2)
            ++index;
        moveCaret(index);
    }
}

void TextInput::handle(const InputEvent& event)
{
    const auto pinned = keepAlive();
    if (const auto* typed = std::get_if<input::Text>(&event)) {
        insert(admitted(typed->utf8));
    } else if (const auto* composition = std::get_if<input::Composition>(&event)) {
        composition_ = admitted(composition->utf8);
        refresh();
    } else if (const auto* key = std::get_if<input::Key>(&event)) {
        // Consumed even if press() then leaves the key to the input method.
        engine().consumeInput();
        press(key->code);
    } else if (const auto* pointer = std::get_if<input::Pointer>(&event);
               pointer && pointer->phase == TouchPhase::Began) {
        if (engine().hitTest(engine().plain().localToStage({pointer->x, pointer->y})) != this)
            blur();
    }
}

void TextInput::press(input::Key::Code key)
{
    using input::Key;
    // These two work during a composition as well, which blur() then inserts.
    const bool ends = key == Key::Enter || key == Key::Back;
    if (!ends && !composition_.empty())
        return; // the keys are the input method's

    switch (key) {
    case Key::Enter:
    case Key::Back: return blur();
    case Key::Backspace: return caret_ > 0 ? erase(caret_ - 1) : void();
    case Key::Delete: return caret_ < characters_.size() ? erase(caret_) : void();
    // The index is unsigned: 0 - 1 would wrap to a huge number, which moveCaret() would take for
    // the end. One too many on the right is simply cut back there.
    case Key::Left: return moveCaret(caret_ > 0 ? caret_ - 1 : 0);
    case Key::Right: return moveCaret(caret_ + 1);
    case Key::Home: return moveCaret(0);
    case Key::End: return moveCaret(characters_.size());
    }
}

// By value: the composition that it clears may be what it inserts.
void TextInput::insert(std::u32string characters) // NOLINT(performance-unnecessary-value-param)
{
    // Cleared before moveCaret() refreshes the field, or the composition would show beside the
    // text that replaces it. An empty insertion still clears it, but emits nothing.
    composition_.clear();
    characters_.insert(caret_, characters);
    moveCaret(caret_ + characters.size());
    if (!characters.empty())
        changed.emit();
}

void TextInput::erase(std::size_t index)
{
    // The index must be that of an existing character, which press() ensures. The caret ends up in
    // the gap, for Backspace and Delete alike.
    characters_.erase(index, 1);
    moveCaret(index);
    changed.emit();
}

void TextInput::moveCaret(std::size_t index)
{
    // The one place that sets caret_, so it stays within the text.
    caret_ = std::min(index, characters_.size());
    refresh();
}

// As much of a text as is allowed and has room.
std::u32string TextInput::admitted(std::string_view utf8) const
{
    std::u32string characters = decodeText(utf8);
    std::erase_if(characters, [this](char32_t character) {
        return character == '\n' || (!allowed_.empty() && allowed_.find(character) == std::u32string::npos);
    });
    // Refused characters are gone by now and use up no room. With 10 of 12 places taken, two more
    // get in.
    return characters.substr(0, maxCharacters_ - characters_.size());
}

void TextInput::refresh()
{
    text_ = encodeUtf8(characters_);
    // Only the field gets the composition; text_ holds what is committed.
    field_->setText(encodeUtf8(std::u32string(characters_).insert(caret_, composition_)));
    blinkStart_ = device().scheduler.now();
}

void TextInput::startTyping() const
{
    // The stage area is converted to the plain layer's outer coordinates, then rounded to whole
    // numbers for the window. A resize changes this, so focus() has it repeated then.
    const Rect area = engine().plain().transform().inverted().enclose(stageBounds());
    const auto whole = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
    engine().window().startTextInput({whole(area.x), whole(area.y), whole(area.width), whole(area.height)});
}

} // namespace mirrowen
