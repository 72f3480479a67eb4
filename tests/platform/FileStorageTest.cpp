#include "platform/FileStorage.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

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
    ASSERT_TRUE(FileStorage(FileStorage::defaultFolder()).write("save", "a\0b"s));

    FileStorage storage(temp / "mirrowen");
    EXPECT_EQ(storage.read("save"), "a\0b"s);
    EXPECT_EQ(fs::status(temp / "mirrowen/save").permissions(), fs::perms(0600));

    storage.remove("save");
    EXPECT_FALSE(storage.exists("save"));
    EXPECT_EQ(storage.read("save"), std::nullopt);
}

TEST(FileStorage, AWriteThatFailsHalfWayLeavesTheOldContent)
{
    const test::TempFolder temp;
    FileStorage storage(temp.path());
    storage.write("save", "old");

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{4, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = storage.write("save", "new and longer");
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(storage.read("save"), "old");
}

TEST(FileStorage, NamesStayInsideAndFilesSetAsideAreAllKept)
{
    const test::TempFolder temp;
    FileStorage storage(temp / "data");
    for (const auto& name : {""s, "."s, ".."s, "../out"s, "a\0b"s, (temp / "out").string()}) {
        EXPECT_FALSE(storage.write(name, "x")) << name;
        EXPECT_FALSE(storage.exists(name)) << name;
    }

    for (const char* bytes : {"first", "second"}) {
        storage.write("save", bytes);
        storage.setAside("save");
    }
    EXPECT_FALSE(storage.exists("save"));
    EXPECT_EQ(storage.read("save.broken1"), "first");
    EXPECT_EQ(storage.read("save.broken2"), "second");
}

TEST(FileStorage, RefusesAFolderInUseOrNotWritable)
{
    const test::TempFolder temp;
    FileStorage first(temp.path());
    first.write("file", "");

    EXPECT_THAT([&] { FileStorage second(temp.path()); },
                ThrowsMessage<FileStorage::InUse>(HasSubstr("already running")));
    EXPECT_THAT([&] { FileStorage below(temp / "file/data"); },
                ThrowsMessage<std::exception>(HasSubstr("Cannot write")));
}

} // namespace
} // namespace mirrowen
