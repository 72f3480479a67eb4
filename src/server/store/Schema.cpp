/*
 * Brings a database to the one table layout that the store's queries expect. The file's
 * user_version decides: 0, as in a new file, gets the tables, the current version is left alone,
 * and another is refused. Tables, id counters and version are written in that order, and need one
 * transaction around them so that a failure leaves no half-made layout.
 */
#include "server/store/Schema.h"

#include "server/store/Database.h"
#include "server/store/Records.h"

#include <fmt/core.h>

namespace mirrowen::server {
namespace {

// Kept in the file itself. A file that bears this number does not run the script below again, so
// an edit to the tables reaches new files only.
constexpr int kSchemaVersion = 1;

// The tutorial's own animals take the ids 0 to 2.
constexpr int kLastReservedRowId = 100;

// Records are written by position and read with SELECT *, so their columns must stand in the order
// of columns(). The keys do work too: REPLACE and ON CONFLICT find the row to overwrite through
// them. AUTOINCREMENT never hands out a deleted row's id again, while walks, which goes without
// it, may.
constexpr char kTables[] = R"sql(
CREATE TABLE secret (value TEXT);
CREATE TABLE links (device TEXT PRIMARY KEY, owner INT UNIQUE) WITHOUT ROWID;
CREATE TABLE codes (digest TEXT PRIMARY KEY, owner INT UNIQUE, expires INT) WITHOUT ROWID;

CREATE TABLE players (
    id INTEGER PRIMARY KEY AUTOINCREMENT, nick TEXT, has_photo INT, in_tutorial INT, was_reset INT,
    gold INT, feed INT, gold_due INT, feed_due INT,
    rubies INT, hearts INT, power_ups INT, town_exp INT, animal_slot_lv INT, item_slot_lv INT,
    animal_normal INT, animal_premium INT, animal_platinum INT, last_free_animal INT,
    item_normal INT, item_premium INT, item_platinum INT, last_free_item INT,
    last_ruby_payout INT, last_request INT, days_attended INT, last_attendance_day INT, last_share_day INT,
    town_quests TEXT, collection_quests TEXT);
CREATE TABLE plots (
    id INTEGER PRIMARY KEY AUTOINCREMENT, owner INT, plot_order INT, kind TEXT, number INT, lv INT, x INT, y INT,
    area TEXT, heart_from INT, heart_time INT);
CREATE TABLE animals (
    id INTEGER PRIMARY KEY AUTOINCREMENT, owner INT, code TEXT, lv INT, cage INT, item INT, busy_until INT, born INT);
CREATE TABLE items (
    id INTEGER PRIMARY KEY AUTOINCREMENT, owner INT, kind INT, grade INT, lv INT, exp INT,
    power INT, energy INT, speed INT, made INT);
CREATE TABLE walks (id INTEGER PRIMARY KEY, owner INT, course INT, end_time INT, code TEXT, lv INT, item_kind INT);
CREATE INDEX plots_by_owner ON plots (owner);
CREATE INDEX animals_by_owner ON animals (owner);
CREATE INDEX items_by_owner ON items (owner);
CREATE INDEX walks_by_owner ON walks (owner);
CREATE TABLE collection (owner INT, code TEXT, max_lv INT, PRIMARY KEY (owner, code)) WITHOUT ROWID;
CREATE TABLE gifts (owner INT, name TEXT, PRIMARY KEY (owner, name)) WITHOUT ROWID;

CREATE TABLE matches (id INTEGER PRIMARY KEY, contest INT, price INT, stars INT, levels INT, report TEXT, answer TEXT);
CREATE TABLE line_ups (
    owner INT, contest INT, lv INT, a TEXT, b TEXT, c TEXT, neighbour INT, PRIMARY KEY (owner, contest)) WITHOUT ROWID;
CREATE INDEX line_ups_by_level ON line_ups (contest, neighbour, lv, owner);

CREATE TABLE week (id INTEGER PRIMARY KEY, number INT);
CREATE TABLE scores (board INT, owner INT, points INT, PRIMARY KEY (board, owner)) WITHOUT ROWID;
CREATE INDEX scores_best_first ON scores (board, points DESC, owner);
CREATE TABLE score_counts (board INT, shift INT, prefix INT, players INT, PRIMARY KEY (board, shift, prefix)) WITHOUT ROWID;

CREATE TABLE likes (owner INT, liked INT, PRIMARY KEY (owner, liked)) WITHOUT ROWID;
CREATE TABLE hearts_due (id INTEGER PRIMARY KEY, owner INT, sender INT);
CREATE INDEX hearts_due_by_owner ON hearts_due (owner);
CREATE TABLE photos (owner INTEGER PRIMARY KEY, png BLOB);
CREATE TABLE clicks (code TEXT PRIMARY KEY, count INT) WITHOUT ROWID;
)sql";

} // namespace

void prepareSchema(Database& database)
{
    const int version = database.one<int>("PRAGMA user_version").value_or(0);
    if (version == kSchemaVersion)
        return;
    if (version != 0)
        throw StoreError("it was written by another version of the server", {}, StoreError::Broken::OtherVersion);
    database.script(kTables);
    // SQLite makes sqlite_sequence along with the first AUTOINCREMENT table, so this has to follow
    // the script. Each number counts as the last id taken: the first new person gets 100,001, and
    // the first plot, animal or item 101.
    database.run("INSERT INTO sqlite_sequence VALUES ('players', ?1), ('plots', ?2), ('animals', ?2), ('items', ?2)",
                 kFirstPersonNumber - 1, kLastReservedRowId);
    database.script(fmt::format("PRAGMA user_version = {}", kSchemaVersion).c_str());
}

} // namespace mirrowen::server
