// One SQLite connection, with every statement prepared once and every value bound.
// A row is read into a number, a text, or a record whose columns() ties its members in the table's order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace mirrowen::server {

// The store is busy, full or broken. It says nothing about the request.
class StoreError : public std::runtime_error {
public:
    // What is wrong with the file itself, where the disk is not to blame.
    enum class Broken { No, NotAStore, OtherVersion };

    explicit StoreError(const std::string& what, std::error_code reason = {}, Broken broken = Broken::No)
        : runtime_error(what), reason_(reason), broken_(broken)
    {
    }

    // The system's reason, where the fault came from the disk; empty for one of SQLite's or the store's own.
    const std::error_code& reason() const { return reason_; }
    Broken broken() const { return broken_; }

private:
    std::error_code reason_;
    Broken broken_;
};

template <class T>
concept Record = requires(T record)
{
    record.columns();
};

// Bytes that are not text.
struct Blob {
    std::string_view bytes;
};

class Database {
public:
    // A commit has reached the operating system when it returns, so it outlives the process.
    explicit Database(const std::filesystem::path& file);

    // From now on a power cut may lose the last commits but cannot corrupt the file.
    // Until then nothing waits for the disk: a file that is only being laid out has nothing to lose.
    void guardAgainstPowerCuts();

    // Any number of statements, without parameters.
    void script(const char* sql);

    // In these three `sql` is a literal or a static text: the cache of statements keeps a view of it.
    template <class... Args>
    void run(std::string_view sql, const Args&... args)
    {
        Query query(statement(sql));
        (query.bind(args), ...);
        query.step();
    }

    template <class Row, class... Args>
    std::vector<Row> all(std::string_view sql, const Args&... args)
    {
        Query query(statement(sql));
        (query.bind(args), ...);
        std::vector<Row> rows;
        while (query.step())
            query.read(rows.emplace_back());
        return rows;
    }

    template <class Row, class... Args>
    std::optional<Row> one(std::string_view sql, const Args&... args)
    {
        std::vector<Row> rows = all<Row>(sql, args...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    int lastRowId() const;

private:
    // One use of a prepared statement.
    class Query {
    public:
        explicit Query(sqlite3_stmt* statement) : statement_(statement) {}
        Query(const Query&) = delete;
        ~Query();

        bool step();

        void bind(std::int64_t value);
        void bind(std::string_view text);
        void bind(Blob blob);
        template <Record R>
        void bind(R record)
        {
            std::apply([&](const auto&... column) { (bind(column), ...); }, record.columns());
        }

        void read(std::int64_t& value);
        void read(int& value);
        void read(bool& value);
        void read(std::string& bytes);
        template <Record R>
        void read(R& record)
        {
            std::apply([&](auto&... column) { (read(column), ...); }, record.columns());
        }

    private:
        void check(int status) const;

        sqlite3_stmt* statement_;
        int parameter_ = 0;
        int column_ = 0;
    };

    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* statement(std::string_view sql);

    std::unique_ptr<sqlite3, Closer> connection_;
    std::unordered_map<std::string_view, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

// Everything done while it lives is undone, unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& database_;
    bool committed_ = false;
};

} // namespace mirrowen::server
