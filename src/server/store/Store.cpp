/*
 * Opens the SQLite store, undoes the opening if it fails, and handles the records that belong to
 * no other topic. Members are built in order: trail_ notes what exists, database_ makes the folder
 * and opens the file, and then the constructor prepares the tables, runs fill and keeps the
 * result. After a failure they go in reverse, so the database is closed before Trail removes
 * anything.
 */
#include "server/store/Store.h"

#include "server/store/Schema.h"

#include <fmt/core.h>

#include <algorithm>

namespace mirrowen::server {
namespace {

std::filesystem::path fileIn(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw StoreUnopened(folder, StoreError(error.message(), error));
    return folder / Store::kFileName;
}

// SQLite's words, and the system's beside them where they say more.
std::string describe(const StoreError& cause)
{
    // fileIn's errors carry the system's message as their own words, so without the comparison
    // below it would appear twice.
    const std::string system = cause.reason() ? cause.reason().message() : "";
    return system.empty() || system == cause.what() ? cause.what() : fmt::format("{} ({})", cause.what(), system);
}

} // namespace

StoreUnopened::StoreUnopened(std::filesystem::path place, const StoreError& cause)
    : StoreError(fmt::format("cannot keep the server's data in {}: {}", place.string(), describe(cause)),
                 cause.reason(), cause.broken()),
      place_(std::move(place)), fault_(cause.what())
{
}

Store::Trail::Trail(const std::filesystem::path& folder) : file_(folder / kFileName)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // Ends at the first folder that exists: for a/b/c with only a present it lists a/b/c and a/b.
    for (fs::path missing = folder;
         !missing.empty() && fs::symlink_status(missing, error).type() == fs::file_type::not_found;
         missing = missing.parent_path()) {
        newFolders_.push_back(missing);
        // A root is its own parent, so the walk would not end there by itself.
        if (missing == missing.parent_path())
            break;
    }
    for (const char* ending : {"-journal", "-wal", "-shm"}) {
        const fs::path file = fs::path(file_).concat(ending);
        if (fs::symlink_status(file, error).type() == fs::file_type::not_found)
            newSideFiles_.push_back(file);
    }
    // A log that was there may hold every change of a store whose file is empty, or missing, and SQLite takes it in.
    if (std::ranges::find(newSideFiles_, fs::path(file_).concat("-wal")) == newSideFiles_.end())
        return;
    if (fs::symlink_status(file_, error).type() == fs::file_type::not_found)
        before_ = Before::Missing;
    else if (fs::is_regular_file(file_, error) && fs::file_size(file_, error) == 0)
        before_ = Before::Empty;
}

Store::Trail::~Trail()
{
    // This object lives as long as the store. Without the flag, closing a good store would clear
    // away the file that its opening made.
    if (kept_)
        return;
    namespace fs = std::filesystem;
    std::error_code error;
    for (const fs::path& file : newSideFiles_)
        if (before_ != Before::Something || !file.native().ends_with("-wal") || fs::file_size(file, error) == 0)
            fs::remove(file, error);
    if (before_ == Before::Missing)
        fs::remove(file_, error);
    else if (before_ == Before::Empty)
        fs::resize_file(file_, 0, error);
    // Deepest first, so a parent has already lost its child when its turn comes.
    for (const fs::path& folder : newFolders_)
        fs::remove(folder, error); // only while it is empty
}

Store::Store(const std::filesystem::path& folder, const std::function<void(Store&)>& fill)
try : trail_(folder), database_(fileIn(folder)) {
    Transaction change = transaction();
    prepareSchema(database_);
    change.commit();
    database_.guardAgainstPowerCuts();
    // Runs at every opening, not just the first, so fill must cope with a store that already has
    // its contents.
    if (fill)
        fill(*this);
    trail_.keep();
} catch (const StoreUnopened&) {
    // StoreUnopened is itself a StoreError. Wrapped again, it would name the file where fileIn
    // named the folder.
    throw;
} catch (const StoreError& error) {
    // The members are already destroyed here, so only the parameters may be used.
    throw StoreUnopened(folder / kFileName, error);
}

std::vector<CollectionEntry> Store::collection(int custno)
{
    return database_.all<CollectionEntry>("SELECT code, max_lv FROM collection WHERE owner = ?", custno);
}

void Store::collect(const Animal& animal)
{
    // A kind kept at 7 stays at 7 when an animal of level 5 is saved, and rises to 9 with one of
    // level 9.
    database_.run("INSERT INTO collection VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET max_lv = ?3 WHERE max_lv < ?3",
                  animal.owner, animal.code, animal.lv);
}

bool Store::hasTakenGift(int custno, std::string_view name)
{
    return database_.one<int>("SELECT 1 FROM gifts WHERE owner = ? AND name = ?", custno, name).has_value();
}

void Store::takeGift(int custno, std::string_view name)
{
    // A plain INSERT: a second one for the same player and name breaks the primary key, so
    // hasTakenGift has to be asked first.
    database_.run("INSERT INTO gifts VALUES (?, ?)", custno, name);
}

void Store::countClick(std::string_view code)
{
    database_.run("INSERT INTO clicks VALUES (?, 1) ON CONFLICT DO UPDATE SET count = count + 1", code);
}

void Store::forgetProgress(int custno)
{
    social().forgetLikes(custno);
    // Goes through add, so score_counts shrinks too. A bare DELETE from scores would leave the
    // player counted in others' places.
    boards().removePlayer(custno);
    for (const char* sql : {
             "DELETE FROM plots WHERE owner = ?",
             "DELETE FROM animals WHERE owner = ?",
             "DELETE FROM items WHERE owner = ?",
             "DELETE FROM walks WHERE owner = ?",
             "DELETE FROM collection WHERE owner = ?",
             "DELETE FROM gifts WHERE owner = ?",
             "DELETE FROM matches WHERE id = ?",
             "DELETE FROM line_ups WHERE owner = ?",
             "DELETE FROM hearts_due WHERE owner = ?",
             "DELETE FROM photos WHERE owner = ?",
             "DELETE FROM codes WHERE owner = ?",
         })
        database_.run(sql, custno);
}

std::string Store::sqlFor(std::string_view pattern, std::string_view table)
{
    return fmt::format(fmt::runtime(pattern), table);
}

// An id of 0 becomes NULL, for which SQLite picks a new id; another id overwrites its row. Three
// columns give (NULLIF(?, 0), ?, ?).
std::string Store::replaceSql(std::string_view table, std::size_t columns)
{
    std::string sql = sqlFor("REPLACE INTO {} VALUES (NULLIF(?, 0)", table);
    for (std::size_t column = 1; column < columns; ++column)
        sql += ", ?";
    return sql + ")";
}

} // namespace mirrowen::server
