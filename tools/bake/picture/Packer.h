// Lays rectangles out on as few pages as it easily can. It knows sizes only, no pixels.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace mirrowen::bake {

struct PackItem {
    int width = 0;
    int height = 0;
    std::string_view group; // a run of items of one group is only split if it fills more than a page
};

struct PackedPage {
    struct Place {
        std::size_t item;
        int x;
        int y;
    };

    int width = 0;
    int height = 0;
    std::vector<Place> places; // in the items' order
};

// No item may be larger than a page.
std::vector<PackedPage> pack(std::span<const PackItem> items, int pageSide);

} // namespace mirrowen::bake
