// The real Linux desktop: xdg-open shows links and pictures, and zenity is the file chooser, which opens on the user's
// pictures folder.
#pragma once

#include "platform/ChildProcess.h"
#include "platform/Desktop.h"

#include <list>
#include <memory>
#include <utility>
#include <vector>

namespace mirrowen {

class Storage;

class SystemDesktop : public Desktop {
public:
    struct Settings {
        std::string locale;                   // empty: the environment's
        std::filesystem::path picturesFolder; // empty: MIRROWEN in the user's pictures
    };

    // The advertising id is kept in `storage`, under a name that no save uses.
    SystemDesktop(Storage& storage, Settings settings);

    // The locale of LC_ALL, LC_MESSAGES or LANG, without its codeset: "ko_KR". It is the one unless the settings say.
    static std::string environmentLocale();

    std::string localeName() const override { return settings_.locale; }
    std::string advertisingId() override;
    std::optional<UnreadFile> unreadAdvertisingId() const override { return unreadId_; }
    std::string replaceAdvertisingId() override;
    // Shown in the poll() after the next, which waits until the player closes it.
    void tellPlayer(std::string_view title, std::string_view text) override;
    std::filesystem::path picturesFolder() const override { return settings_.picturesFolder; }
    std::optional<std::filesystem::path> savePicture(std::string_view fileName, std::string_view bytes) override;
    void share(std::string_view text, const std::optional<std::filesystem::path>& picture) override;

    // A chooser that is still open stays, and answers the latest caller only.
    Handle pickPicture(const Owner& owner, std::string_view title, Picked picked) override;

    void poll() override;

protected:
    void launch(const std::string& checkedUrl) override;

private:
    struct Pick : Pending {
        using Pending::Pending;

        Picked picked;
    };

    void open(const std::string& target);
    void keep(std::string_view id); // in the file, or else said on stderr
    void pollChooser();

    Storage& storage_;
    Settings settings_;
    std::string advertisingId_;
    std::optional<UnreadFile> unreadId_;
    std::vector<std::pair<std::string, std::string>> untold_;  // titles and texts for the desktop's box
    std::vector<std::pair<std::string, std::string>> telling_; // the same, for the next poll
    std::list<ChildProcess> openers_;                          // until they have exited, so that none is left a zombie
    std::optional<ChildProcess> chooser_;
    std::shared_ptr<Pick> pick_;
};

} // namespace mirrowen
