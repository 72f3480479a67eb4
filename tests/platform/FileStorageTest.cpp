/*
 * Checks FileStorage on real files, with a temporary folder for each test. Failures are brought
 * about by the file system itself: a folder or a fifo where a file should be, a sparse file, a
 * size limit, a link to itself. The rule behind the cases is that stored bytes are not lost: a
 * write replaces the old content whole or leaves it, and a file that could not be read is neither
 * overwritten nor removed. The storage remembers a failed load for this, so the order of load,
 * write and remove matters.
 */
#include "platform/FileStorage.h"

#include "platform/Bitmap.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace mirrowen {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(FileStorage, KeepsPrivateFilesAcrossRuns)
{
    const test::TempFolder temp;
    setenv("XDG_DATA_HOME", temp.path().c_str(), 1);
    // The storage is a temporary, gone at the end of this statement. Otherwise the next one would
    // find the folder in use.
    ASSERT_TRUE(FileStorage(FileStorage::defaultFolder()).write("save", "a\0b"s));

    FileStorage storage(temp / "mirrowen");
    EXPECT_EQ(storage.read("save"), "a\0b"s);
    EXPECT_EQ(fs::status(temp / "mirrowen/save").permissions(), fs::perms(0600));

    EXPECT_TRUE(storage.remove("save"));
    EXPECT_FALSE(storage.exists("save"));
    // Absent and unreadable both give no bytes, and the error alone tells them apart. A caller may
    // start afresh on the first but not on the second.
    const FileRead absent = storage.load("save");
    EXPECT_EQ(absent.bytes, std::nullopt);
    EXPECT_FALSE(absent.error) << "a file that is not there is no error";
    EXPECT_TRUE(storage.remove("save"));
}

TEST(FileStorage, SaysWhyAFileCouldNotBeReadOrRemoved)
{
    const test::TempFolder temp;
    FileStorage storage(temp.path());
    // A folder that is not empty can neither be replaced by a file nor be removed as one.
    fs::create_directories(temp / "save/inside");

    EXPECT_TRUE(storage.exists("save"));
    EXPECT_EQ(storage.write("save", "x").error(), std::errc::is_a_directory);
    EXPECT_EQ(storage.remove("save").error(), std::errc::directory_not_empty);
    const FileRead unreadable = storage.load("save");
    EXPECT_EQ(unreadable.bytes, std::nullopt);
    EXPECT_EQ(unreadable.error, std::errc::is_a_directory);
    EXPECT_EQ(storage.readError("save"), std::errc::is_a_directory);
    EXPECT_TRUE(fs::exists(temp / "save/inside"));
    EXPECT_FALSE(fs::exists(temp / "save.writing")) << "nothing is left beside it";
}

TEST(FileStorage, WritesNothingOverAFileItCouldNotRead)
{
    const test::TempFolder temp;
    FileStorage storage(temp.path());
    ASSERT_EQ(::mkfifo((temp / "save").c_str(), 0600), 0); // a name that reads as no file would

    // A plain open of a fifo for reading waits for a writer, and none comes here. The load has to
    // return with an error instead of hanging.
    EXPECT_EQ(storage.load("save").error, std::errc::invalid_argument);
    // The system would let a rename replace the fifo. The refusal comes from the storage, which
    // remembers the failed load.
    const FileResult refused = storage.write("save", "new");
    EXPECT_EQ(refused.error().message(), "it is kept as it is, since it could not be read");
    EXPECT_TRUE(fs::is_fifo(temp / "save"));

    // Changed behind the storage's back, so the refusal still stands until a read succeeds.
    fs::remove(temp / "save");
    std::ofstream(temp / "save") << "old";
    EXPECT_EQ(storage.read("save"), "old");
    ASSERT_TRUE(storage.write("save", "new")) << "a read that works lets it be written again";
    EXPECT_EQ(storage.read("save"), "new");

    // The refusal can come back after a good read and a good write, and it covers remove as well
    // as write.
    fs::remove(temp / "save");
    ASSERT_EQ(::mkfifo((temp / "save").c_str(), 0600), 0);
    EXPECT_TRUE(storage.load("save").error);
    EXPECT_EQ(storage.remove("save").error().message(), "it is kept as it is, since it could not be read");
    EXPECT_TRUE(fs::is_fifo(temp / "save")) << "nor is it removed";
}

// Sparse, a file may claim far more than the memory holds, and cost the disk nothing. It is refused by its size alone.
TEST(FileStorage, RefusesAFileLargerThanItsReaderAllowsAndKeepsIt)
{
    const test::TempFolder temp;
    FileStorage storage(temp.path());
    constexpr std::uintmax_t kSave = Storage::kMostSaveBytes;
    // The limit itself is still allowed and one byte more is not. The last case reads the size
    // that the second refuses, so the limit belongs to the call and not to the file.
    const struct {
        std::uintmax_t size;
        std::uintmax_t mostBytes;
        bool read;
    } cases[] = {
        {kSave, kSave, true},
        {kSave + 1, kSave, false},
        {std::uintmax_t{100} << 30, kSave, false},
        {kSave + 1, Bitmap::kMostFileBytes, true},
    };
    for (const auto& [size, mostBytes, read] : cases) {
        const std::string what = fmt::format("{} bytes, at most {}", size, mostBytes);
        // Written past the storage, which would refuse the name after a refused case. Opening cuts
        // the file to nothing, and resizing then extends the two bytes with a hole.
        std::ofstream(temp / "save") << "{}";
        fs::resize_file(temp / "save", size);

        const FileRead stored = storage.load("save", mostBytes);
        EXPECT_EQ(stored.bytes.has_value(), read) << what;
        if (read) {
            EXPECT_EQ(stored.bytes->size(), size) << what;
            continue;
        }
        EXPECT_EQ(stored.error, std::errc::file_too_large) << what;
        // The load above failed, so both have to be refused. The size shows that neither touched
        // the file.
        EXPECT_TRUE(storage.write("save", "{}").error()) << what;
        EXPECT_TRUE(storage.remove("save").error()) << what;
        EXPECT_EQ(fs::file_size(temp / "save"), size) << what;
    }
    // The last case left a file one byte over the default limit.
    EXPECT_EQ(storage.load("save").error, std::errc::file_too_large) << "a save is allowed no more by default";
}

TEST(FileStorage, ASubfolderIsMadeByItsFirstWriteAndKeepsItsNamesInside)
{
    const test::TempFolder temp;
    FileStorage storage(temp / "data");
    // Two levels deep, and neither exists until something is written. Asking whether a file exists
    // creates nothing.
    const auto cache = storage.subfolder("cache/.pictures");
    EXPECT_FALSE(cache->exists("a.png"));
    EXPECT_FALSE(fs::exists(temp / "data/cache"));

    ASSERT_TRUE(cache->write("a.png", "picture"));
    EXPECT_EQ(readFile(temp / "data/cache/.pictures/a.png"), "picture");
    for (const char* folder : {"data/cache", "data/cache/.pictures"})
        EXPECT_EQ(fs::status(temp / folder).permissions(), fs::perms::owner_all) << folder;
    EXPECT_EQ(cache->read("a.png"), "picture");
    EXPECT_FALSE(storage.exists("a.png"));
    // The name is there, but it is a folder and so reads as no file.
    EXPECT_EQ(storage.subfolder("cache")->read(".pictures"), std::nullopt);

    // A name is a single path component, so even "a/b", which would stay inside, is refused.
    for (const auto& name : {""s, ".."s, "../a.png"s, "../../out"s, "a/b"s, (temp / "out").string()}) {
        EXPECT_FALSE(cache->write(name, "x")) << name;
        EXPECT_FALSE(cache->exists(name)) << name;
    }
    // A bad folder path throws, whereas a bad file name gives a failed result.
    for (const auto& path : {""s, "/cache"s, "cache/"s, "cache//x"s, "../cache"s, "cache/../.."s, "a\\b"s})
        EXPECT_THROW((void)storage.subfolder(path), std::invalid_argument) << path;
    // Lists the whole temporary folder, including the places the refused names pointed to, so a
    // stray file or folder would show up.
    std::vector<std::string> everything;
    for (const auto& entry : fs::recursive_directory_iterator(temp.path()))
        everything.push_back(fs::relative(entry.path(), temp.path()).string());
    EXPECT_THAT(everything, testing::UnorderedElementsAre("data", "data/.lock", "data/cache", "data/cache/.pictures",
                                                          "data/cache/.pictures/a.png"));

    ASSERT_TRUE(storage.write("file", ""));
    EXPECT_EQ(storage.subfolder("file/below")->write("a.png", "x").error(), std::errc::not_a_directory);
}

TEST(FileStorage, AWriteThatFailsHalfWayLeavesTheOldContent)
{
    const test::TempFolder temp;
    FileStorage storage(temp.path());
    ASSERT_TRUE(storage.write("save", "old"));

    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it leaves
    // the write to fail with file_too_large.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Four bytes fit and the new content has fourteen, so the write breaks off in the middle.
    // Lowering the soft limit alone allows it to be raised again.
    const rlimit tiny{4, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    const FileResult written = storage.write("save", "new and longer");
    // Restored before anything is checked, since the limit holds for every file this process
    // writes.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(written.error(), std::errc::file_too_large);
    EXPECT_EQ(storage.read("save"), "old");
    EXPECT_FALSE(fs::exists(temp / "save.writing"));
}

// A folder that may be written in but not opened: the new entry cannot be flushed, yet the save is in place.
TEST(FileStorage, AFolderThatCannotBeFlushedAfterTheRenameLeavesTheSaveWritten)
{
    const test::TempFolder temp;
    const fs::path folder = temp / "data";
    fs::create_directory(folder);
    // Runs in a child process, so the ids given up there and the exit do not touch the other
    // tests. Write and execute permission let entries be made and renamed in the folder, but
    // flushing it needs it opened for reading.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0) { // which opens any folder
                constexpr uid_t kNobody = 65534;
                // The order matters: the folders are handed over while still root, and the group
                // is changed before the user, after which there would be no right to change it.
                const bool dropped = ::chown(temp.path().c_str(), kNobody, kNobody) == 0 &&
                                     ::chown(folder.c_str(), kNobody, kNobody) == 0 &&
                                     ::setresgid(kNobody, kNobody, kNobody) == 0 &&
                                     ::setresuid(kNobody, kNobody, kNobody) == 0;
                // A code of its own tells a setup that failed from a save that failed, which exits
                // with 1.
                if (!dropped)
                    std::exit(2);
            }
            fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
            FileStorage storage(folder);
            const bool written = static_cast<bool>(storage.write("save", "new"));
            std::exit(written && storage.read("save") == "new" ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        "^mirrowen: wrote .*/data/save, but could not flush its folder to the disk: Permission denied\n$");
    // The folder has to be readable again before it can be listed and cleared away.
    fs::permissions(folder, fs::perms::owner_all);
}

TEST(FileStorage, NamesStayInsideAndFilesSetAsideAreAllKept)
{
    const test::TempFolder temp;
    FileStorage storage(temp / "data");
    // The system ends a name at a zero byte, so "a\0b" would otherwise become the file "a".
    for (const auto& name : {""s, "."s, ".."s, "../out"s, "a\0b"s, (temp / "out").string()}) {
        EXPECT_FALSE(storage.write(name, "x")) << name;
        EXPECT_FALSE(storage.exists(name)) << name;
    }

    testing::internal::CaptureStderr();
    // The second round finds save.broken1 taken and moves on to the next number, so the first file
    // survives.
    for (const char* bytes : {"first", "second"}) {
        ASSERT_TRUE(storage.write("save", bytes));
        ASSERT_TRUE(storage.setAside("save"));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "mirrowen: set save aside as save.broken1, as it could not be understood\n"
              "mirrowen: set save aside as save.broken2, as it could not be understood\n");
    EXPECT_FALSE(storage.exists("save"));
    EXPECT_EQ(storage.read("save.broken1"), "first");
    EXPECT_EQ(storage.read("save.broken2"), "second");
}

TEST(FileStorage, ANameThatCannotBeLookedAtIsNoPlaceToSetAFileAside)
{
    const test::TempFolder temp;
    FileStorage storage(temp.path());
    // Looking at the link fails, which does not mean that the name is free, so the file goes to
    // save.broken2.
    fs::create_symlink("save.broken1", temp / "save.broken1"); // a loop, which cannot be looked through
    ASSERT_TRUE(storage.write("save", "broken"));
    ASSERT_TRUE(storage.setAside("save"));
    EXPECT_TRUE(fs::is_symlink(temp / "save.broken1"));
    EXPECT_EQ(storage.read("save.broken2"), "broken");
    EXPECT_EQ(storage.setAside("save.broken1").error(), std::errc::too_many_symbolic_link_levels);
    EXPECT_TRUE(fs::is_symlink(temp / "save.broken1")) << "nor is one moved that cannot be looked at";

    // 255 bytes is the usual limit for a name on Linux, and ".broken1" would make it 263.
    const std::string longest(255, 's'); // no name with ".brokenN" after it fits
    std::ofstream(temp / longest) << "broken";
    EXPECT_EQ(storage.setAside(longest).error(), std::errc::filename_too_long);
    EXPECT_EQ(storage.read(longest), "broken");
    // A file that was to be set aside but could not be is protected like one that could not be
    // read, though with a message of its own.
    EXPECT_EQ(storage.write(longest, "new").error().message(), "it is kept as it is, since it could not be set aside");
    EXPECT_FALSE(storage.remove(longest));
    EXPECT_EQ(storage.read(longest), "broken") << "nor is a broken file written over that could not be moved";
}

TEST(FileStorage, RefusesAFolderInUseOrNotWritable)
{
    const test::TempFolder temp;
    // Stays alive to the end of the test and keeps hold of the folder. The second storage is
    // turned away even though it is in the same process.
    FileStorage first(temp.path());
    ASSERT_TRUE(first.write("file", ""));

    EXPECT_THAT([&] { FileStorage second(temp.path()); },
                ThrowsMessage<FileStorage::InUse>(HasSubstr("already running")));
    EXPECT_THAT([&] { FileStorage below(temp / "file/data"); },
                ThrowsMessage<std::exception>(HasSubstr("Cannot write")));
}

} // namespace
} // namespace mirrowen
