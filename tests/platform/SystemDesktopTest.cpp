/*
 * Tests SystemDesktop in a temporary home, where small shell scripts take the place of the
 * desktop's programs and write down the arguments they were given. Links and the picture chooser
 * run as child processes, so these tests poll the desktop until the child is gone or its answer
 * has come. The advertising id is kept in a MemoryStorage, which outlives the desktops made on it
 * and is spoilt or made unreadable in between.
 */
#include "platform/SystemDesktop.h"

#include "platform/Eventually.h"
#include "platform/Files.h"
#include "support/TempFolder.h"
#include "support/fakes/MemoryStorage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

namespace mirrowen {
namespace {

using test::eventually;

// A home folder of its own, which is also the only place where programs are found.
class SystemDesktopTest : public testing::Test {
protected:
    SystemDesktopTest()
    {
        // With PATH set to the home, a script can use what is built into the shell, such as
        // printf, but needs a full path for other programs.
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "PATH"})
            setenv(variable, home.path().c_str(), 1);
    }

    void put(const char* name, const std::string& bytes)
    {
        // The permissions include execution, without which an installed script could not be
        // started.
        ASSERT_TRUE(replaceFile(home / name, bytes, std::filesystem::perms::owner_all));
    }

    void install(const char* program, const std::string& script) { put(program, "#!/bin/sh\n" + script); }

    static bool hasChildren()
    {
        // Fails when there is no child at all, and succeeds both for a running child and for one
        // that ended but was not collected. WNOWAIT leaves such a child for the desktop to
        // collect.
        siginfo_t child{};
        return waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) == 0;
    }

    test::TempFolder home;
    test::MemoryStorage storage;
};

TEST_F(SystemDesktopTest, TheLocaleIsTheSettingOrTheEnvironmentsLessItsCodeset)
{
    // It ranks between LC_ALL and LANG, so a value from the outside would hide LANG.
    unsetenv("LC_MESSAGES");
    setenv("LANG", "ja_JP.UTF-8", 1);
    // An empty LC_ALL counts as not set and LANG decides. "C" names no language, so en_US takes
    // its place.
    for (const auto& [all, name] : {std::pair{"", "ja_JP"}, {"ko_KR.eucKR", "ko_KR"}, {"C.UTF-8", "en_US"}}) {
        setenv("LC_ALL", all, 1);
        EXPECT_EQ(SystemDesktop(storage, {}).localeName(), name);
    }
    // LC_ALL still holds "C.UTF-8" from the loop, and the setting wins over it.
    EXPECT_EQ(SystemDesktop(storage, {.locale = "ko"}).localeName(), "ko");
}

TEST_F(SystemDesktopTest, TheAdvertisingIdIsMadeOnceForEachStorage)
{
    const std::string id = SystemDesktop(storage, {}).advertisingId();
    EXPECT_EQ(SystemDesktop(storage, {}).advertisingId(), id);
    EXPECT_EQ(id.size(), 36U);
    storage.files.begin()->second = id + "\n";
    EXPECT_EQ(SystemDesktop(storage, {}).advertisingId(), id) << "as an editor leaves it";
    EXPECT_FALSE(SystemDesktop(storage, {}).unreadAdvertisingId());
    EXPECT_EQ(SystemDesktop(storage, {}).replaceAdvertisingId(), id) << "a sound one stays";
}

// Only the game knows whether the device holds an account, beside which no other id may stand in: the file stays as it
// is until the game asks for a new one, and one that could not be read stays even then.
TEST_F(SystemDesktopTest, AnIdThatCannotBeUnderstoodIsReplacedOnlyWhenAsked)
{
    const std::string id = SystemDesktop(storage, {}).advertisingId();
    std::string upper = id;
    std::ranges::transform(upper, upper.begin(), [](unsigned char letter) { return std::toupper(letter); });
    // An id in capitals counts as spoilt too, although it holds the same digits.
    for (const std::string& spoilt : {std::string(), id.substr(1), std::string("\xff\xfe garbage"), upper}) {
        storage.files = {{"advertising-id", spoilt}};
        SystemDesktop desktop(storage, {});
        EXPECT_EQ(desktop.advertisingId(), "");
        ASSERT_TRUE(desktop.unreadAdvertisingId());
        EXPECT_EQ(desktop.unreadAdvertisingId()->name, "advertising-id");
        EXPECT_EQ(desktop.unreadAdvertisingId()->reason, notUnderstood());
        // Asked again, since having reported the spoilt id must not lead to a new one being made.
        EXPECT_EQ(desktop.advertisingId(), "");
        EXPECT_EQ(storage.files, (std::map<std::string, std::string, std::less<>>{{"advertising-id", spoilt}}));

        const std::string next = desktop.replaceAdvertisingId();
        EXPECT_EQ(next.size(), id.size());
        EXPECT_NE(next, id);
        EXPECT_FALSE(desktop.unreadAdvertisingId());
        EXPECT_EQ(storage.files.size(), 2U) << "the spoilt one is set aside";
        EXPECT_EQ(desktop.replaceAdvertisingId(), next) << "and the new one is kept, however often it is asked for";
        EXPECT_EQ(storage.files.size(), 2U);
        EXPECT_EQ(SystemDesktop(storage, {}).advertisingId(), next);
    }

    // A file that cannot be read may hold a sound id, which a later run reads: this one has none, and says why.
    const auto files = storage.files;
    // The bytes stay in the storage, and it is the reading that fails. Unlike a spoilt id, this
    // one is not replaced even when asked.
    storage.unreadable.insert("advertising-id");
    testing::internal::CaptureStderr();
    SystemDesktop unread(storage, {});
    EXPECT_EQ(unread.advertisingId(), "");
    EXPECT_EQ(unread.replaceAdvertisingId(), "");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("could not read advertising-id"));
    ASSERT_TRUE(unread.unreadAdvertisingId());
    EXPECT_EQ(unread.unreadAdvertisingId()->reason, std::errc::io_error);
    EXPECT_EQ(storage.files, files);
    storage.unreadable.clear();
    // Once the file can be read again, a new desktop finds the id that was there all along.
    EXPECT_EQ(SystemDesktop(storage, {}).advertisingId(), files.at("advertising-id"));
}

TEST_F(SystemDesktopTest, PicturesGoToTheUsersFolder)
{
    // XDG_CONFIG_HOME is the home itself, so the file lies directly in it. The line for music must
    // not be taken for the one for pictures, and $HOME has to be filled in.
    put("user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/음악\"\nXDG_PICTURES_DIR=\"$HOME/사진\"\n");
    SystemDesktop desktop(storage, {});

    EXPECT_EQ(desktop.savePicture("1.png", "bytes"), home / "사진/MIRROWEN/1.png");
    EXPECT_EQ(readFile(home / "사진/MIRROWEN/1.png"), "bytes");
    EXPECT_EQ(desktop.savePicture("../1.png", "bytes"), std::nullopt);
    // This folder would lie below a plain file and cannot be made, so no path comes back.
    EXPECT_EQ(SystemDesktop(storage, {.picturesFolder = home / "user-dirs.dirs/x"}).savePicture("1.png", ""),
              std::nullopt);
}

TEST_F(SystemDesktopTest, ALinkIsOneArgumentAndLeavesNoZombie)
{
    // Writes down the number of arguments and the first one. A link that went through a shell
    // would have $(c) run, be cut at the semicolon and lose its quotes.
    install("xdg-open", "printf '%s' \"$#:$1\" > \"$HOME/opened\"");
    SystemDesktop desktop(storage, {});

    desktop.openLink("http://a/?b=$(c) d;'e'");

    // The poll collects the ended child, and once that has happened the script has finished its
    // file.
    ASSERT_TRUE(eventually([&] { return desktop.poll(), !hasChildren(); }));
    EXPECT_EQ(readFile(home / "opened"), "1:http://a/?b=$(c) d;'e'");
}

TEST_F(SystemDesktopTest, TheChooserAnswersLaterAndClosesWithItsOwner)
{
    SystemDesktop desktop(storage, {});
    Owner owner;
    const auto pick = [&] {
        // Empty means that no answer has come. No picture is turned into "nothing", so that it
        // ends the wait as well.
        std::string answer;
        desktop.pickPicture(owner, "Photo", [&](const auto& bytes) { answer = bytes.value_or("nothing"); });
        EXPECT_TRUE(eventually([&] { return desktop.poll(), !answer.empty(); }));
        return answer;
    };
    EXPECT_EQ(pick(), "nothing"); // not installed

    put("my photo.jpg", "photo");
    // The path has a blank in it, and echo adds a line break that does not belong to it.
    install("zenity", "echo \"$HOME/my photo.jpg\"");
    EXPECT_EQ(pick(), "photo");
    install("zenity", "exit 1");
    EXPECT_EQ(pick(), "nothing");

    // exec turns the shell into the sleep, so ending the one child leaves nothing running behind
    // it.
    install("zenity", "exec /bin/sleep 60");
    const Handle open = desktop.pickPicture(owner, "Photo", [](const auto&) { FAIL(); });
    desktop.poll();
    EXPECT_TRUE(open.active());
    // Closes the chooser. One poll later the child has to be gone, long before its 60 seconds are
    // over.
    owner.releaseOwned();
    desktop.poll();
    EXPECT_FALSE(hasChildren());
}

TEST_F(SystemDesktopTest, TheChooserHasTheGamesTitleAndOpensOnThePicturesFolderOrElseHome)
{
    // Puts each argument on a line of its own, so an argument that was split would show up as an
    // extra line.
    install("zenity", "printf '%s\\n' \"$@\" > \"$HOME/arguments\"");
    put("user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/사진\"\n");
    const auto arguments = [&] {
        SystemDesktop desktop(storage, {});
        Owner owner;
        bool answered = false;
        // The script prints no path, so what counts is that an answer came, not what it holds.
        desktop.pickPicture(owner, "사진 $(x) --y", [&](const auto&) { answered = true; });
        EXPECT_TRUE(eventually([&] { return desktop.poll(), answered; }));
        return readFile(home / "arguments").value_or("");
    };
    const auto expected = [](const std::filesystem::path& folder) {
        // The title stays one argument, with its blanks, $(x) and dashes as they were. The slash
        // after the folder makes the chooser open in it and not select it.
        return fmt::format("--file-selection\n--title=사진 $(x) --y\n"
                           "--file-filter=PNG, JPEG | *.png *.jpg *.jpeg *.PNG *.JPG *.JPEG\n--filename={}/\n",
                           folder.string());
    };

    // The folder is named in user-dirs.dirs but does not exist, so the chooser opens on the home
    // until it is created.
    EXPECT_EQ(arguments(), expected(home.path())) << "no pictures folder yet";
    std::filesystem::create_directory(home / "사진");
    EXPECT_EQ(arguments(), expected(home / "사진"));
}

} // namespace
} // namespace mirrowen
