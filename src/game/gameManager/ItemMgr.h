// The player's items, and the shop's rows as they stand today. The tables come from ItemRules and ShopCatalogue.
#pragma once

#include "game/gameManager/ItemData.h"
#include "game/gameManager/tables/ShopCatalogue.h"
#include "game/main/Singleton.h"

namespace mirrowen {

class ItemMgr : public Singleton<ItemMgr>, public ItemRules, public ShopCatalogue {
public:
    void init();

    // Rows of an unknown item kind are left out.
    void initItemData(const std::vector<ItemRow>& rows);
    ItemPtr inputItemData(const ItemRow& drawn); // null for an unknown kind
    void removeItemData(int idx);
    void removeAllItemData() { items_.clear(); }

    ItemPtr getItemDataAsIdx(int idx) const;
    ItemList& getItemDataAll() { return items_; } // the list itself, so that it keeps the order last chosen
    int getItemDataNum() const { return static_cast<int>(items_.size()); }
    std::vector<int> getLocalSaveArray() const; // the items marked new

    static ItemProgress calcLvPlusExp(const ItemData& item, int addedExp);
    static ItemList& setOrder(ItemList& list, std::string_view order);

    const ShopData* getShopData(std::string_view shopKey, int index) const; // null for an unknown tab or index

    // Lets a server notice set the wait of the two free draws.
    void chkFreeDrawT();

private:
    friend Singleton;
    ItemMgr() { init(); }

    ItemPtr append(const ItemRow& row);

    ItemList items_;
    std::vector<Tab> tabs_;
};

} // namespace mirrowen
