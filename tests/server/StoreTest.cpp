// Opening the server's store, and what it says when it cannot.
#include "server/store/Store.h"

#include "platform/Files.h"
#include "platform/ManualClock.h"
#include "server/Service.h"
#include "support/SavedFiles.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <functional>

namespace mirrowen::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Every file and folder below the folder, with the bytes of each file.
std::map<std::string, std::string> everythingIn(const fs::path& folder)
{
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        found[fs::relative(entry.path(), folder).string()] =
            entry.is_regular_file() ? contentOf(entry.path()) : std::string("folder");
    return found;
}

// Whatever stands in its way, the store names its file (or its folder) and the system's reason where there is one, or
// else its own, and leaves every file as it was.
TEST(Store, OneThatCannotBeOpenedSaysWhereAndWhyAndChangesNothing)
{
    constexpr auto kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    const std::string longEnough(200, 'x');
    const struct {
        const char* what;
        std::function<void(const fs::path& folder)> spoil;
        const char* place; // below the folder, or the folder itself
        std::error_code reason;
        server::StoreError::Broken broken;
        const char* fault;
    } cases[] = {
        {"a folder in the file's place",
         [](const fs::path& folder) { fs::create_directories(folder / "server.sqlite"); }, "server.sqlite",
         std::make_error_code(std::errc::is_a_directory), server::StoreError::Broken::No,
         "unable to open database file"},
        {"a file in the folder's place", [](const fs::path& folder) { (void)replaceFile(folder, "", kPrivate); }, "",
         std::make_error_code(std::errc::not_a_directory), server::StoreError::Broken::No, "Not a directory"},
        {"a file that is no store",
         [&](const fs::path& folder) {
             fs::create_directory(folder);
             (void)replaceFile(folder / "server.sqlite", longEnough, kPrivate);
         },
         "server.sqlite",
         {},
         server::StoreError::Broken::NotAStore,
         "file is not a database"},
        {"a store of another version",
         [](const fs::path& folder) {
             {
                 const server::Store made(folder);
             }
             server::Database(folder / "server.sqlite").script("PRAGMA user_version = 9999");
         },
         "server.sqlite",
         {},
         server::StoreError::Broken::OtherVersion,
         "it was written by another version of the server"},
    };
    for (const auto& [what, spoil, place, reason, broken, fault] : cases) {
        const TempFolder temp;
        const fs::path folder = temp / "server";
        spoil(folder);
        const auto before = everythingIn(temp.path());

        try {
            const server::Store store(folder);
            ADD_FAILURE() << what << " was opened";
        } catch (const server::StoreUnopened& error) {
            EXPECT_EQ(error.place(), *place ? folder / place : folder) << what;
            EXPECT_EQ(error.reason(), reason) << what;
            EXPECT_EQ(error.broken(), broken) << what;
            EXPECT_EQ(error.fault(), fault) << what;
            EXPECT_THAT(error.what(), HasSubstr(error.place().string())) << what;
        }
        EXPECT_EQ(everythingIn(temp.path()), before) << what;
    }
}

// Lowers the largest size that this process may give a file, as a nearly full disk would, and has a write past it fail
// rather than end the process; both come back as they were when it goes, whatever the test has met.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uintmax_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit lowered{std::min<rlim_t>(bytes, usual_.rlim_max), usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    void (*signal_)(int);
    rlimit usual_{};
};

// A disk too full for the store: the server cannot start on it, says so as it would of a store that cannot be opened,
// and leaves the folder as it found it. An empty store that the disk took but whose neighbours it does not take stays
// as it was; a new one, however far its opening got, is taken away again with its folder and its side files, and an
// empty file in its place is left empty.
TEST(Store, OneThatCannotBeFilledIsNamedAsOneThatCannotBeOpenedAndLeavesNothingBehind)
{
    enum class There { Nothing, EmptyFile, EmptyStore };
    const auto emptySize = [] {
        const TempFolder temp;
        const server::Store empty(temp / "server"); // its tables, which the disk still takes
        return fs::file_size(temp / "server" / server::Store::kFileName);
    }();
    const struct {
        const char* what;
        There there;
        std::uintmax_t mostBytes;
    } cases[] = {
        {"an empty store", There::EmptyStore, emptySize + 4096},
        {"no room for a byte", There::Nothing, 0},
        {"room for the first page", There::Nothing, 8192},
        {"room for some tables", There::Nothing, emptySize / 2},
        {"room for the tables", There::Nothing, emptySize + 4096},
        {"an empty file, and room for the first page", There::EmptyFile, 8192},
        {"an empty file, and room for the tables", There::EmptyFile, emptySize + 4096},
    };
    for (const auto& [what, there, mostBytes] : cases) {
        const TempFolder temp;
        const fs::path folder = temp / "server";
        if (there == There::EmptyStore) {
            const server::Store empty(folder);
        } else if (there == There::EmptyFile) {
            fs::create_directory(folder);
            ASSERT_TRUE(
                replaceFile(folder / server::Store::kFileName, "", fs::perms::owner_read | fs::perms::owner_write));
        }
        const auto before = everythingIn(temp.path());
        {
            const FileSizeLimit limit(mostBytes);
            try {
                const ManualClock clock;
                const server::Service service(folder, {}, clock, 1);
                ADD_FAILURE() << what << ": the store was filled";
            } catch (const server::StoreUnopened& error) {
                EXPECT_EQ(error.place(), folder / server::Store::kFileName) << what;
                EXPECT_THAT(error.what(), HasSubstr(error.place().string())) << what;
            }
        }
        EXPECT_EQ(everythingIn(temp.path()), before) << what;
    }
}

} // namespace
} // namespace mirrowen::test
