// What the tiles of the shop and of the heart shop have in common: a picture, a title, a description, and a buy button
// with a price on it. Its origin is its top left corner.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class Button;
class Image;
class Mark;
class PriceTag;
class TextField;
struct ShopData;

class ShopTile : public Node {
public:
    static constexpr Rect kBuyButton{12, 118, 204, 50};

protected:
    // The first picture of each tab in the sequence of offers.
    enum Pictures { kAnimalPictures = 0, kItemPictures = 6, kFeedPictures = 12, kGoldPictures = 18 };
    enum ButtonArt { kGoldButton, kRubyButton, kHeartButton };

    explicit ShopTile(std::string buttonName);

    void describe(std::string_view key, int index, int picture);
    void setButtonArt(ButtonArt art);
    void showPrice(const ShopData& offer);

    Image& bg_;
    Mark& iconImg_;
    Button& buyBtn_;
    PriceTag& price_;
    TextField& titleTxt_;
    TextField& descTxt_;
};

} // namespace mirrowen
