// The general box of the lists: an animal, an item, the choice of paying rubies, or an empty or locked slot.
// Its owner listens for taps on it and sets the marks.
#pragma once

#include "game/objects/ListBox.h"

namespace mirrowen {

class ItemBoxS : public ListBox {
public:
    ItemBoxS();

    // Null empties the box. Both take the check box and check mark off.
    void initAnimal(AnimalPtr animal, bool highlight = false);
    void initItem(ItemPtr item);

    void showChkBox(bool shown, int frame = 0) { chkBox_->showIf(shown, frame); } // frame 0 for animals, 1 for items
    void selectItem(bool selected);
    void setNew(bool isNew) { new_->showIf(isNew); }
    void setFav(bool favourite) { favourite_->showIf(favourite); }

    // The equipped mark: on an item that is worn, highlighted if by this animal; on any other box while BG_IN_USE.
    void chkEqp(const AnimalPtr& animal);
    void setEqpAlpha(double alpha);

    void setLock(bool locked);
    void setLockLv(int lv); // the level at which a locked slot opens
    bool getLock() const { return locked_; }

    const ItemPtr& getItemData() const { return item_; }
    std::string_view getAreaStr() const; // the animal's habitat letter, or empty
    int getItemIdx() const;              // of the item, or of what the animal wears; -1 for an empty box

private:
    void clear();
    void showEquipped(bool shown);

    ItemPtr item_;
    bool locked_ = false;
    Ref<Mark> itemPicture_;
    Ref<Mark> coin_;
    Ref<LevelMark> level_;
    Ref<Mark> chkBox_;
    Ref<Mark> chkMark_;
    Ref<Mark> favourite_;
    Ref<Mark> new_;
    Ref<Mark> equipped_;
    Ref<Mark> caged_; // says why a slot that shows no animal is taken, also while the equipped mark blinks off
};

} // namespace mirrowen
