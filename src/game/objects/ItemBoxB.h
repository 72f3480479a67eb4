// The big box, centred on the origin: the card of a new animal or item, a slot of an evolution, the item being
// upgraded, or a stage in the collection book. Its bounds are those of its background.
#pragma once

#include "game/objects/AnimalImg.h"
#include "game/objects/LevelMark.h"

namespace mirrowen {

class ItemBoxB : public Node {
public:
    enum Type { TYPE_NEW, TYPE_EVOL, TYPE_ITEM, TYPE_COLLECT }; // 225 x 225, twice 160 x 143, and 148 x 132
    enum class Stage { Reached, Locked, None };

    explicit ItemBoxB(Type type);

    void initAnimal(const AnimalPtr& animal); // null empties the box
    void initItem(const ItemPtr& item);       // null changes nothing
    void initCollAnimal(Stage state, std::string_view code = {}, int stage = 0, int gradeNum = 0);

    void chkMarkVisible(bool shown) { chkMark_->showIf(shown && type_ == TYPE_EVOL); }
    void setLv(int lv) { itemLevel_->setLv(lv); }

protected:
    std::optional<Rect> contentBounds() const override { return background_->bounds(); }
    bool boundsIncludeChildren() const override { return false; }

private:
    void addBackground();
    void addPictures();
    void addMarks();
    void clear();

    Type type_;
    Ref<Image> background_;
    Ref<Mark> placeholder_;
    Ref<AnimalImg> animal_;
    Ref<Mark> coin_;
    Ref<Mark> item_;
    Ref<Mark> grade_;
    Ref<LevelMark> itemLevel_;
    Ref<LevelMark> badge_;
    Ref<Mark> chkMark_;
};

} // namespace mirrowen
