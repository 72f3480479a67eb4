#include "platform/SystemDesktop.h"

#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "platform/Storage.h"
#include "platform/SystemMessage.h"

#include <SDL_clipboard.h>
#include <fmt/core.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <utility>

namespace mirrowen {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAdvertisingIdFile = "advertising-id";
constexpr std::size_t kAdvertisingIdLength = 36;
constexpr auto kSharedFile = fs::perms(0666); // less the user's umask

// The folder's name depends on the user's language, and is noted as: XDG_PICTURES_DIR="$HOME/Bilder"
fs::path userPicturesFolder()
{
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    std::istringstream lines(readFile(xdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kKey)) {
            const std::string value = line.substr(kKey.size(), line.rfind('"') - kKey.size());
            return homeFolder() / (value.starts_with(kHome) ? value.substr(kHome.size()) : value);
        }
    }
    return homeFolder() / "Pictures";
}

// The pictures folder if it is there, or else the home folder; nothing if neither is a folder.
std::optional<fs::path> chooserFolder()
{
    for (const fs::path& folder : {userPicturesFolder(), homeFolder()}) {
        std::error_code ignored;
        if (fs::is_directory(folder, ignored))
            return folder;
    }
    return std::nullopt;
}

// Not from the game's own source of chance, or two players with one seed would share an account.
std::string makeAdvertisingId()
{
    std::random_device source;
    const auto half = [&] { return source() & 0xffff; };
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", source(), half(), half(), half(), half(), source());
}

} // namespace

std::string SystemDesktop::environmentLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string_view full = value;
            const auto name = full.substr(0, full.find_first_of(".@"));
            if (name == "C" || name == "POSIX")
                break;
            return std::string(name);
        }
    }
    return "en_US";
}

SystemDesktop::SystemDesktop(Storage& storage, Settings settings) : storage_(storage), settings_(std::move(settings))
{
    if (settings_.locale.empty())
        settings_.locale = environmentLocale();
    if (settings_.picturesFolder.empty())
        settings_.picturesFolder = userPicturesFolder() / "MIRROWEN";
}

// The id is the file's first 36 characters: what follows them, such as a line's end, is not read.
std::string SystemDesktop::advertisingId()
{
    if (advertisingId_.empty() && !unreadId_) {
        const FileRead stored = storage_.load(kAdvertisingIdFile);
        if (stored.error) {
            // It may hold a sound id, which a later run reads: the file stays, and this run has none.
            reportFileError("read", kAdvertisingIdFile, stored.error);
            unreadId_ = UnreadFile{std::string(kAdvertisingIdFile), stored.error};
        } else if (!stored.bytes) {
            advertisingId_ = makeAdvertisingId();
            keep(advertisingId_);
        } else if (const std::string id = stored.bytes->substr(0, kAdvertisingIdLength);
                   id.size() == kAdvertisingIdLength &&
                   id.find_first_not_of("0123456789abcdef-") == std::string::npos) {
            advertisingId_ = id;
        } else {
            // Whether another may stand in for it depends on whether the device holds an account, which the game
            // knows: until it asks for a new one, the file stays as it is.
            unreadId_ = UnreadFile{std::string(kAdvertisingIdFile), notUnderstood()};
        }
    }
    return advertisingId_;
}

std::string SystemDesktop::replaceAdvertisingId()
{
    advertisingId();
    if (unreadId_ && unreadId_->reason == notUnderstood()) {
        unreadId_.reset();
        advertisingId_ = makeAdvertisingId();
        // The new one is kept unless what the file holds cannot be set aside.
        if (const FileResult aside = storage_.setAside(kAdvertisingIdFile); !aside)
            reportFileError("set aside", kAdvertisingIdFile, aside.error());
        else
            keep(advertisingId_);
    }
    return advertisingId_;
}

void SystemDesktop::keep(std::string_view id)
{
    if (const FileResult written = storage_.write(kAdvertisingIdFile, id); !written)
        reportFileError("write", kAdvertisingIdFile, written.error());
}

void SystemDesktop::tellPlayer(std::string_view title, std::string_view text)
{
    untold_.emplace_back(title, text);
}

std::optional<fs::path> SystemDesktop::savePicture(std::string_view fileName, std::string_view bytes)
{
    if (!isPlainName(fileName))
        return std::nullopt;
    std::error_code error;
    fs::create_directories(settings_.picturesFolder, error);
    const fs::path file = settings_.picturesFolder / fileName;
    if (const FileResult saved = error ? FileResult(error) : replaceFile(file, bytes, kSharedFile); !saved) {
        reportFileError("write", file.string(), saved.error()); // the game tells the player it failed
        return std::nullopt;
    }
    return file;
}

void SystemDesktop::share(std::string_view text, const std::optional<fs::path>& picture)
{
    SDL_SetClipboardText(std::string(text).c_str());
    if (picture)
        open(fs::absolute(*picture)); // which cannot be taken for an option
}

Handle SystemDesktop::pickPicture(const Owner& owner, std::string_view title, Picked picked)
{
    if (!chooser_) {
        // Each value is joined to its option, so that neither can be taken for another option.
        std::vector<std::string> command{"zenity", "--file-selection", fmt::format("--title={}", title),
                                         "--file-filter=PNG, JPEG | *.png *.jpg *.jpeg *.PNG *.JPG *.JPEG"};
        if (const auto folder = chooserFolder())
            command.push_back(fmt::format("--filename={}/", folder->string())); // the slash opens the folder itself
        chooser_.emplace(std::move(command), ChildProcess::Role::Dialog);
    }
    pick_ = std::make_shared<Pick>(owner);
    pick_->picked = std::move(picked);
    return Handle(pick_);
}

void SystemDesktop::poll()
{
    // A poll later than asked, so that the game's window has drawn its own message behind the box, which holds the
    // game still until the player closes it. The game has said it on stderr too, for a start without a desktop.
    for (const auto& [title, text] : std::exchange(telling_, std::exchange(untold_, {})))
        showSystemMessage(title, text);
    openers_.remove_if([](ChildProcess& opener) { return opener.poll(); });
    if (chooser_)
        pollChooser();
}

void SystemDesktop::launch(const std::string& checkedUrl)
{
    open(checkedUrl);
}

void SystemDesktop::open(const std::string& target)
{
    openers_.emplace_back(std::vector<std::string>{"xdg-open", target}, ChildProcess::Role::Independent);
}

void SystemDesktop::pollChooser()
{
    if (pick_->active() && !chooser_->poll())
        return;

    std::optional<std::string> bytes;
    if (const std::string& line = chooser_->output(); chooser_->succeeded() && line.ends_with('\n'))
        bytes = readFile(line.substr(0, line.size() - 1), Bitmap::kMostFileBytes);
    chooser_.reset();

    if (const auto pick = std::move(pick_); pick->active()) {
        pick->ended = true;
        const auto pinned = pick->lease.pin();
        pick->picked(bytes);
    }
}

} // namespace mirrowen
