// Records links, shares and saved pictures, and lets a test play the player in the file chooser.
#pragma once

#include "platform/Desktop.h"

#include <map>
#include <vector>

namespace mirrowen::test {

class FakeDesktop : public Desktop {
public:
    struct Share {
        std::string text;
        std::optional<std::filesystem::path> picture;
    };

    std::string localeName() const override { return locale; }
    std::string advertisingId() override { return adId; }
    std::optional<UnreadFile> unreadAdvertisingId() const override { return unreadId; }
    std::string replaceAdvertisingId() override;
    void tellPlayer(std::string_view title, std::string_view text) override
    {
        told.push_back({std::string(title), std::string(text)});
    }
    std::filesystem::path picturesFolder() const override { return "Pictures"; }
    std::optional<std::filesystem::path> savePicture(std::string_view fileName, std::string_view bytes) override;
    void share(std::string_view text, const std::optional<std::filesystem::path>& picture) override;
    Handle pickPicture(const Owner& owner, std::string_view title, Picked picked) override;
    void poll() override;

    bool picking() const { return pick_ && pick_->active() && !pick_->answered; }

    // A file's bytes, or nothing to cancel; it arrives in the next poll(). Throws if no chooser is open.
    void answerPick(std::optional<std::string> bytes);

    std::string locale = "en_US";
    std::string adId = "01234567-89ab-4def-8123-456789abcdef";
    std::optional<UnreadFile> unreadId; // with an empty adId
    // The desktop that keeps the id in files, whose replacement then stands in adId and unreadId. Without one, the id
    // stays as it is.
    Desktop* ids = nullptr;
    bool picturesWritable = true;

    std::vector<std::string> links;
    std::vector<Share> shares;
    struct Told {
        std::string title;
        std::string text;
    };
    std::vector<Told> told;                      // in the desktop's own box
    std::map<std::string, std::string> pictures; // bytes by file name
    std::string pickTitle;                       // of the last file chooser

protected:
    void launch(const std::string& checkedUrl) override { links.push_back(checkedUrl); }

private:
    struct Pick : Pending {
        using Pending::Pending;

        Picked picked;
        bool answered = false;
        std::optional<std::string> bytes;
    };

    std::shared_ptr<Pick> pick_;
};

} // namespace mirrowen::test
