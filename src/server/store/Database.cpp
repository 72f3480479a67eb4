#include "server/store/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace mirrowen::server {
namespace {

constexpr int kBusyWaitMillis = 1000;

// The request that fills the log waits for the disk. At this length that is about one in a thousand.
constexpr int kCheckpointPages = 4000;

// SQLite would make the file readable to all, and its side files copy the mode.
void createPrivately(const std::filesystem::path& file)
{
    // Never opens a file that exists: closing it would drop the locks of this process's other connections.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0)
        ::close(descriptor);
    else if (const std::error_code refusal(errno, std::generic_category()); refusal != std::errc::file_exists)
        throw StoreError(refusal.message(), refusal);
}

// What the system answered SQLite, where the fault lies in the file or the disk. SQLite keeps the last failure of a
// system call, which may be one that it went past, so it is asked only about those faults.
std::error_code systemReason(sqlite3* connection, int status)
{
    const int number = connection ? sqlite3_system_errno(connection) : 0;
    switch (status & 0xff) {
    case SQLITE_READONLY: // a file that may be read but not written is opened to be read, and refuses the first write
        return {number == EROFS ? EROFS : EACCES, std::generic_category()};
    case SQLITE_FULL: // which SQLite may find itself, in a file that reached the disk's last page
        return {number != 0 ? number : ENOSPC, std::generic_category()};
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM:
        if (number != 0)
            return {number, std::generic_category()};
        break;
    default: break;
    }
    return {};
}

StoreError::Broken brokenBy(int status)
{
    const int primary = status & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? StoreError::Broken::NotAStore
                                                                 : StoreError::Broken::No;
}

StoreError failure(sqlite3* connection, int status, const char* what)
{
    return StoreError(what, systemReason(connection, status), brokenBy(status));
}

// SQLite takes a null pointer for NULL, and an empty view may hold one.
const char* dataOf(std::string_view text)
{
    return text.empty() ? "" : text.data();
}

} // namespace

Database::Database(const std::filesystem::path& file)
{
    createPrivately(file);
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection_.reset(connection);
    if (status != SQLITE_OK)
        throw failure(connection, status, sqlite3_errstr(status));
    if (sqlite3_db_readonly(connection, "main") == 1) {
        // SQLite opens a file that may not be written to be read, and every request that changes it would then fail.
        const int refusal = ::access(file.c_str(), W_OK) == 0 ? EACCES : errno;
        throw StoreError(sqlite3_errstr(SQLITE_READONLY), {refusal, std::generic_category()});
    }
    sqlite3_busy_timeout(connection, kBusyWaitMillis);
    script("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;");
    sqlite3_wal_autocheckpoint(connection, kCheckpointPages);
}

void Database::guardAgainstPowerCuts()
{
    script("PRAGMA synchronous = NORMAL");
}

void Database::script(const char* sql)
{
    if (const int status = sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr); status != SQLITE_OK)
        throw failure(connection_.get(), status, sqlite3_errmsg(connection_.get()));
}

int Database::lastRowId() const
{
    return static_cast<int>(sqlite3_last_insert_rowid(connection_.get()));
}

sqlite3_stmt* Database::statement(std::string_view sql)
{
    auto& cached = statements_[sql];
    if (!cached) {
        sqlite3_stmt* prepared = nullptr;
        if (const int status = sqlite3_prepare_v3(connection_.get(), sql.data(), static_cast<int>(sql.size()),
                                                  SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
            status != SQLITE_OK)
            throw failure(connection_.get(), status, sqlite3_errmsg(connection_.get()));
        cached.reset(prepared);
    }
    return cached.get();
}

void Database::Closer::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Database::Query::~Query()
{
    sqlite3_reset(statement_);
}

bool Database::Query::step()
{
    column_ = 0;
    const int status = sqlite3_step(statement_);
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        check(status);
    return status == SQLITE_ROW;
}

void Database::Query::bind(std::int64_t value)
{
    check(sqlite3_bind_int64(statement_, ++parameter_, value));
}

void Database::Query::bind(std::string_view text)
{
    check(sqlite3_bind_text64(statement_, ++parameter_, dataOf(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Database::Query::bind(Blob blob)
{
    check(sqlite3_bind_blob64(statement_, ++parameter_, dataOf(blob.bytes), blob.bytes.size(), SQLITE_TRANSIENT));
}

void Database::Query::read(std::int64_t& value)
{
    value = sqlite3_column_int64(statement_, column_++);
}

void Database::Query::read(int& value)
{
    value = sqlite3_column_int(statement_, column_++);
}

void Database::Query::read(bool& value)
{
    value = sqlite3_column_int(statement_, column_++) != 0;
}

void Database::Query::read(std::string& bytes)
{
    if (const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column_)))
        bytes.assign(data, sqlite3_column_bytes(statement_, column_));
    ++column_;
}

void Database::Query::check(int status) const
{
    if (status != SQLITE_OK)
        throw failure(sqlite3_db_handle(statement_), status, sqlite3_errmsg(sqlite3_db_handle(statement_)));
}

Transaction::Transaction(Database& database) : database_(database)
{
    database_.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (committed_)
        return;
    try {
        database_.run("ROLLBACK");
    } catch (const StoreError&) {
        // After a full disk or an I/O error SQLite has rolled back by itself.
    }
}

void Transaction::commit()
{
    database_.run("COMMIT");
    committed_ = true;
}

} // namespace mirrowen::server
