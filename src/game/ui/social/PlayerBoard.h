// What the ranking and like popups have in common: the player's own row above a scrolling list of players.
// Its origin is the top left corner of the own row.
#pragma once

#include "game/gameManager/RankData.h"
#include "game/ui/social/PlayerRow.h"
#include "game/util/ScrollSprite.h"

namespace mirrowen {

class PlayerBoard : public Node {
public:
    // The rows stand in the middle of the list's window.
    explicit PlayerBoard(Size window);

    template <class Row>
    void addRows(int count)
    {
        own_ = add<Row>(PlayerRow::Type::Own);
        own_->setName("ownRow");
        for (int index = 0; index < count; ++index)
            rows_.emplace_back(list_->addItem<Row>(PlayerRow::Type::List));
    }

    // Entries beyond the last row are left out. `points` says which of an entry's numbers is shown.
    void fill(const RankList& entries, int RankData::*points, int ownPlace, int ownPoints);
    void emptyRows();

    int ownScore() const { return own_->getScore(); }
    ScrollSprite& list() const { return *list_; }

private:
    Ref<PlayerRow> own_;
    Ref<ScrollSprite> list_;
    std::vector<Ref<PlayerRow>> rows_;
};

} // namespace mirrowen
