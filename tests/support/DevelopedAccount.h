// A fixture account well past the tutorial, written straight into a server's store, before or while the server runs.
// The device finds it with "chk_user_db" and loads it with Continue, which also brings its gold and feed.
//
//   cage 0  house  lv 12  ACH01 11, ACH02 10 (at a gate), ABH01 25, AAH01 42, ACH03 4; one free place
//   cage 1  earth  lv 7   ASL01 74, AAL01 33, ABL01 20 (at a gate), ACL01 15, ACL02 1; full
//   cage 2  forest lv 3   ACW02 7, ABW01 36, AAW01 55
//   cage 3  sea    lv 1   ACS01 12, ABS01 3, ASS01 63; full
//   cage 4  an empty plot
//   cage 5  house  lv 20  ACH04 70 (at its top), ASH01 28
//   cage 6  forest lv 2   no animals
//   cage 7  earth  lv 4   ACL03 18; a neighbour's heart waits here
//   cage 8  sea    lv 8   AAS01 47
//   cage 9  forest lv 14  ASW01 9, ABW02 22
//   storage               ACH01 1, ACW01 10 and ABH02 20 (materials for the two gates), AAL02 5, ASS02 1, ACS01 14
//
// ABH01, AAH01 and ASL01 wear items, and twelve more, of every grade, are spare. Both kinds of slot have room.
// Quests are claimable, in progress and finished in both categories. The free draws and the ruby decoration are ready,
// there is one Premium coupon of each kind, no walk is running, and three neighbours are favourites.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace mirrowen::server {
class Store;
}

namespace mirrowen::test {

struct DevelopedAccount {
    std::string nick = "Tester";
    int townLevel = 20; // below 19 some plots stay closed and unbuilt, and their animals wait in storage
    std::int64_t gold = 500'000;
    std::int64_t feed = 400'000;
    std::int64_t rubies = 3000;
    int hearts = 30;
    int powerUps = 5;

    // Both return the player number. `now` is the server's time, in seconds since 1970.
    std::string write(const std::filesystem::path& serverFolder, const std::string& advertisingId,
                      std::int64_t now) const;
    std::string write(server::Store& store, const std::string& advertisingId, std::int64_t now) const;
};

} // namespace mirrowen::test
