// What the game asks of the system around it: who and where the player is, links, pictures, and quitting.
#pragma once

#include "platform/Files.h"
#include "platform/Handle.h"
#include "platform/Signal.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mirrowen {

class Desktop {
public:
    // Given the chosen file's bytes, or nothing if the player cancelled or the file could not be read.
    using Picked = std::function<void(const std::optional<std::string>&)>;

    virtual ~Desktop() = default;

    virtual std::string localeName() const = 0; // "ko_KR"
    // The id by which the server knows the device. Empty when the device holds one that could not be read or cannot be
    // understood, and then unreadAdvertisingId() says which file and why: no other may stand in for it while the device
    // holds an account, as the server would take the device for a new one and refuse it its account.
    virtual std::string advertisingId() = 0;
    virtual std::optional<UnreadFile> unreadAdvertisingId() const = 0;
    // For a device that holds no account: an id that cannot be understood is set aside, and a new one is made and
    // kept in its place. It answers the id, which stays empty for one that could not be read, as that one may be sound.
    virtual std::string replaceAdvertisingId() = 0;

    // A message in the desktop's own box, for what the player must hear even where the game's window says too little.
    virtual void tellPlayer(std::string_view title, std::string_view text) = 0;

    // The only way out to a browser or store. Anything but an http, https or market link is refused with false.
    bool openLink(std::string_view url);

    virtual std::filesystem::path picturesFolder() const = 0;

    // Writes into the shared pictures folder and answers the file, or nothing if it could not be written.
    virtual std::optional<std::filesystem::path> savePicture(std::string_view fileName, std::string_view bytes) = 0;

    // Puts the text on the clipboard and opens the picture, if there is one.
    virtual void share(std::string_view text, const std::optional<std::filesystem::path>& picture) = 0;

    // Shows the file chooser, with a title in the game's language, while the game goes on. The answer comes inside
    // poll().
    virtual Handle pickPicture(const Owner& owner, std::string_view title, Picked picked) = 0;

    virtual void poll() = 0;

    // Ends the game once the running tick is over. Listeners of `quitting` get one chance to save, inside this call.
    void quit();
    bool quitRequested() const { return quitRequested_; }

    Signal<> quitting;

protected:
    virtual void launch(const std::string& checkedUrl) = 0;

private:
    bool quitRequested_ = false;
};

} // namespace mirrowen
