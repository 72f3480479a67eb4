/*
 * Keeps what the game hands to the desktop in plain members that a test can read. A file chooser
 * runs in three steps: pickPicture() opens it, answerPick() stores the outcome, and poll()
 * delivers it.
 */
#include "support/fakes/FakeDesktop.h"

namespace mirrowen::test {

std::string FakeDesktop::replaceAdvertisingId()
{
    if (ids) {
        adId = ids->replaceAdvertisingId();
        unreadId = ids->unreadAdvertisingId();
    }
    return adId;
}

std::optional<std::filesystem::path> FakeDesktop::savePicture(std::string_view fileName, std::string_view bytes)
{
    if (!picturesWritable)
        return std::nullopt;
    // Only the map is written, nothing on disk; a second picture of the same name replaces the
    // first.
    pictures[std::string(fileName)] = bytes;
    return picturesFolder() / fileName;
}

void FakeDesktop::share(std::string_view text, const std::optional<std::filesystem::path>& picture)
{
    shares.push_back({std::string(text), picture});
}

Handle FakeDesktop::pickPicture(const Owner& owner, std::string_view title, Picked picked)
{
    pickTitle = title;
    // Only one chooser is held, so a new one takes the place of the last.
    pick_ = std::make_shared<Pick>(owner);
    pick_->picked = std::move(picked);
    return Handle(pick_);
}

void FakeDesktop::answerPick(std::optional<std::string> bytes)
{
    // Also throws for a second answer before the poll, or when the pick has been cancelled.
    if (!picking())
        throw std::logic_error("no file chooser is open");
    pick_->answered = true;
    pick_->bytes = std::move(bytes);
}

void FakeDesktop::poll()
{
    if (!pick_ || !pick_->answered)
        return;
    // Moved out first, so that the callback can open another chooser without its pick being lost.
    const auto pick = std::move(pick_);
    if (!pick->active())
        return;
    pick->ended = true;
    const auto pinned = pick->lease.pin();
    pick->picked(pick->bytes);
}

} // namespace mirrowen::test
