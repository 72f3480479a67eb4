/*
 * Reads and writes what passes between players. like and unlike change the likes table and the
 * Likes board side by side, and the board moves only if a row really came or went; forgetLikes
 * works through unlike and so keeps the same balance. Queued hearts leave by ascending id.
 */
#include "server/store/SocialStore.h"

#include "server/store/Database.h"
#include "server/store/Leaderboards.h"

namespace mirrowen::server {

std::optional<Profile> SocialStore::profile(int custno)
{
    // The board is tested in ON rather than WHERE, so a player whom nobody likes still has a
    // profile.
    return database_.one<Profile>("SELECT id, nick, has_photo, town_exp, points FROM players"
                                  " LEFT JOIN scores ON board = ? AND owner = id WHERE id = ?",
                                  static_cast<int>(Board::Likes), custno);
}

int SocialStore::lastPlayerNumber()
{
    return *database_.one<int>("SELECT max(id) FROM players");
}

std::vector<int> SocialStore::settledPlayers(int first, int count)
{
    return database_.all<int>("SELECT id FROM players WHERE id >= ? AND NOT in_tutorial ORDER BY id LIMIT ?", first,
                              count);
}

std::optional<std::string> SocialStore::photo(int custno)
{
    return database_.one<std::string>("SELECT png FROM photos WHERE owner = ?", custno);
}

void SocialStore::savePhoto(int custno, std::string_view png)
{
    database_.run("REPLACE INTO photos VALUES (?, ?)", custno, Blob{png});
}

void SocialStore::like(int custno, int liked)
{
    // RETURNING yields a row only when one was inserted, so a repeated like finds no value here
    // and adds no point.
    if (database_.one<int>("INSERT OR IGNORE INTO likes VALUES (?, ?) RETURNING 1", custno, liked))
        Leaderboards(database_).add(Board::Likes, liked, 1);
}

void SocialStore::unlike(int custno, int liked)
{
    if (database_.one<int>("DELETE FROM likes WHERE owner = ? AND liked = ? RETURNING 1", custno, liked))
        Leaderboards(database_).add(Board::Likes, liked, -1);
}

void SocialStore::forgetLikes(int custno)
{
    // The list is complete before the first delete, so unlike may change the table meanwhile.
    for (const int liked : likedBy(custno))
        unlike(custno, liked);
    for (const int fan : database_.all<int>("SELECT owner FROM likes WHERE liked = ?", custno))
        unlike(fan, custno);
}

std::vector<int> SocialStore::likedBy(int custno)
{
    return database_.all<int>("SELECT liked FROM likes WHERE owner = ?", custno);
}

void SocialStore::queueHeart(int custno, int sender)
{
    database_.run("INSERT INTO hearts_due VALUES (NULL, ?, ?)", custno, sender);
}

std::optional<int> SocialStore::takeQueuedHeart(int custno)
{
    // Without a queued heart min(id) is NULL, which equals no id, so nothing is deleted and the
    // result is empty.
    return database_.one<int>(
        "DELETE FROM hearts_due WHERE id = (SELECT min(id) FROM hearts_due WHERE owner = ?) RETURNING sender", custno);
}

} // namespace mirrowen::server
