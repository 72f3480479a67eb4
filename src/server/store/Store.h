// Everything the server remembers, in one SQLite file of its data folder. It keeps the players' own records itself
// and hands out the stores of the other topics. It knows no rule of the game, and it is for one thread at a time.
#pragma once

#include "server/store/Database.h"
#include "server/store/Identities.h"
#include "server/store/Leaderboards.h"
#include "server/store/LineUps.h"
#include "server/store/Records.h"
#include "server/store/SocialStore.h"

#include <functional>
#include <vector>

namespace mirrowen::server {

// The store could not be opened: its file, or the folder when that cannot be made, and why. What was there stays.
class StoreUnopened : public StoreError {
public:
    StoreUnopened(std::filesystem::path place, const StoreError& cause);

    const std::filesystem::path& place() const { return place_; }
    // Why, as SQLite or the store says it, where the system gave no reason().
    const std::string& fault() const { return fault_; }

private:
    std::filesystem::path place_;
    std::string fault_;
};

class Store {
public:
    static constexpr std::string_view kFileName = "server.sqlite"; // in the folder

    // Makes the folder and the file if they are missing, and then lets `fill` put in what a store must hold before it
    // is used. Throws StoreUnopened, and then takes away every folder and file that it made; a store that was there
    // before stays (see Trail).
    explicit Store(const std::filesystem::path& folder, const std::function<void(Store&)>& fill = {});

    Transaction transaction() { return Transaction(database_); }

    Identities identities() { return Identities(database_); }
    Leaderboards boards() { return Leaderboards(database_); }
    LineUps lineUps() { return LineUps(database_); }
    SocialStore social() { return SocialStore(database_); }

    template <Record R>
    std::optional<R> find(int id)
    {
        static const std::string sql = sqlFor("SELECT * FROM {} WHERE id = ?", R::kTable);
        return database_.one<R>(sql, id);
    }

    // Oldest first.
    template <Record R>
    std::vector<R> ownedBy(int custno)
    {
        static const std::string sql = sqlFor("SELECT * FROM {} WHERE owner = ? ORDER BY id", R::kTable);
        return database_.all<R>(sql, custno);
    }

    // Gives a new record its id. Saving an animal also enters its level in the owner's collection.
    template <Record R>
    void save(R& record)
    {
        static const std::string sql = replaceSql(R::kTable, std::tuple_size_v<decltype(record.columns())>);
        database_.run(sql, record);
        record.id = database_.lastRowId();
        if constexpr (std::is_same_v<R, Animal>)
            collect(record);
    }

    template <Record R>
    void remove(const R& record)
    {
        static const std::string sql = sqlFor("DELETE FROM {} WHERE id = ?", R::kTable);
        database_.run(sql, record.id);
    }

    std::vector<CollectionEntry> collection(int custno);

    bool hasTakenGift(int custno, std::string_view name);
    void takeGift(int custno, std::string_view name);

    void countClick(std::string_view code);

    // Deletes all that a player has built, owns and has scored. The player's row and device link stay.
    void forgetProgress(int custno);

private:
    // The folders and files that opening the store may make, as they were before. Once an opening has failed, what it
    // made is taken away again: the folders and files that were missing, and the pages written into a file that was
    // empty. A file that held something stays, and so does a new -wal beside it that holds something, as that may hold
    // what the file has not yet taken in; beside a -wal that was there, the file is left as the opening left it.
    class Trail {
    public:
        explicit Trail(const std::filesystem::path& folder);
        Trail(const Trail&) = delete;
        Trail& operator=(const Trail&) = delete;
        ~Trail();

        void keep() { kept_ = true; }

    private:
        enum class Before { Missing, Empty, Something };

        std::filesystem::path file_;
        Before before_ = Before::Something;
        std::vector<std::filesystem::path> newFolders_; // the deepest first
        std::vector<std::filesystem::path> newSideFiles_;
        bool kept_ = false;
    };

    static std::string sqlFor(std::string_view pattern, std::string_view table);
    static std::string replaceSql(std::string_view table, std::size_t columns);

    void collect(const Animal& animal);

    Trail trail_; // before the database, which is closed before it is cleared away
    Database database_;
};

} // namespace mirrowen::server
