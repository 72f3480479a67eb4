/*
 * Frames a scrolling list under the player's own row and refills one fixed set of rows from a
 * ranking. The constructor makes only the frame and the list, so addRows must run before fill,
 * which writes to the own row without a check. Each fill clears all rows before it shows as many
 * as there are entries.
 */
#include "game/ui/social/PlayerBoard.h"

#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/objects/Panel.h"

namespace mirrowen {

namespace {

constexpr double kListTop = 72;
constexpr Size kWellMargin{3, 6};

// A list is kept for the whole run, and the player may have changed nickname or photo since it was fetched.
FriData playerOf(const RankData& entry)
{
    const SaveMgr& save = SaveMgr::getInstance();
    const bool own = entry.custno == save.getCustno();
    return {
        .custno = entry.custno,
        .nick = own ? save.getNick() : entry.nick,
        .thumb = own ? DataMgr::getInstance().userThumb : entry.thumb,
        .exp = entry.town_exp,
        .likepoint = entry.likepoint,
    };
}

} // namespace

PlayerBoard::PlayerBoard(Size window)
{
    place<Panel>({-kWellMargin.width, kListTop - kWellMargin.height}, Panel::Look::Well,
                 PlayerRow::kWidth + 2 * kWellMargin.width, window.height + 2 * kWellMargin.height);
    // A window 450 wide against rows of 430 starts at -10, which leaves 10 units free on either
    // side.
    const Rect area{(PlayerRow::kWidth - window.width) / 2, 0, window.width, window.height};
    list_ = place<ScrollSprite>({0, kListTop}, ScrollSprite::Layout{.window = area, .direction = ScrollSprite::COL});
    list_->setName("playerList");
}

void PlayerBoard::fill(const RankList& entries, int RankData::*points, int ownPlace, int ownPoints)
{
    own_->init({.nick = SaveMgr::getInstance().getNick(), .thumb = DataMgr::getInstance().userThumb}, ownPlace,
               ownPoints);
    emptyRows();
    for (int index = 0; index < std::min(std::ssize(entries), std::ssize(rows_)); ++index) {
        // Places follow the order of the entries, so equal points still get different places,
        // counted from 1.
        rows_[index]->init(playerOf(entries[index]), index + 1, entries[index].*points);
        rows_[index]->setY(PlayerRow::kPitch * index);
    }
    list_->update();
}

void PlayerBoard::emptyRows()
{
    for (const auto& row : rows_) {
        row->destroy();
        row->setY(0); // where a spare row adds nothing to the list's length
    }
}

} // namespace mirrowen
