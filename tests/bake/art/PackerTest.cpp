/*
 * Packs hundreds of random rectangles onto pages and checks their bounds, overlap, order and
 * grouping, and how full the pages are.
 */
#include "bake/picture/Packer.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace mirrowen::bake {
namespace {

TEST(Packer, PlacesEverythingOnceWithoutOverlapAndKeepsGroupsTogether)
{
    constexpr int kSide = 256;
    // The fixed seed and plain remainder give the same sizes on every run. Sides go from 0 to 49,
    // so an item may have no area and still needs a place.
    std::mt19937 random(7);
    const auto side = [&] { return static_cast<int>(random() % 50); };
    std::vector<PackItem> items;
    for (const auto& [group, count] : {std::pair{"a", 40}, {"b", 50}, {"c", 30}, {"huge", 300}, {"d", 45}})
        for (int index = 0; index < count; ++index)
            items.push_back({side(), side(), group});
    items.push_back({kSide, kSide, "whole page"});

    const auto pages = pack(items, kSide);

    std::size_t next = 0;
    int itemArea = 0, pageArea = 0;
    std::map<std::string_view, std::set<const PackedPage*>> pagesOf;
    for (const auto& page : pages) {
        ASSERT_LE(std::max(page.width, page.height), kSide);
        pageArea += page.width * page.height;
        std::set<std::pair<int, int>> taken;
        for (const auto& place : page.places) {
            // Places follow the order of the items from page to page, so one counter shows that
            // none is skipped or repeated.
            ASSERT_EQ(place.item, next++);
            const PackItem& item = items[place.item];
            ASSERT_LE(place.x + item.width, page.width);
            ASSERT_LE(place.y + item.height, page.height);
            for (int cell = 0; cell < item.width * item.height; ++cell)
                ASSERT_TRUE(taken.emplace(place.x + cell % item.width, place.y + cell / item.width).second);
            itemArea += item.width * item.height;
            pagesOf[item.group].insert(&page);
        }
    }
    EXPECT_EQ(next, items.size());
    // The 300 items of about 600 pixels each exceed a page's 65,536; every other group must stay
    // on one page.
    for (const auto& [group, used] : pagesOf)
        EXPECT_EQ(used.size() > 1, group == "huge") << group;
    EXPECT_GT(itemArea, 0.75 * pageArea);
}

} // namespace
} // namespace mirrowen::bake
