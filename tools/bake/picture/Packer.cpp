/*
 * Splits the items into runs, one for each page, and lays each run out against a skyline. The end
 * of a run is found by trial layouts at full page width, preferring to break between groups; the
 * chosen run is then laid out again at narrower widths to cut waste. Items are placed tallest
 * first, but places are reported in the items' own order.
 */
#include "bake/picture/Packer.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace mirrowen::bake {

namespace {

// The filled height of a page, as steps: each holds from its x to the next one's.
class Skyline {
public:
    explicit Skyline(int width) : width_(width) {}

    // Puts the item as high up as it will go.
    PackedPage::Place add(std::size_t index, const PackItem& item)
    {
        // The left edge is the first candidate, at the height of the tallest step beneath the
        // item. It is taken without a test of the width, so the item must not be wider than the
        // page.
        PackedPage::Place best{index, 0, heightOver(0, item.width)};
        for (const auto& [x, height] : steps_)
            if (height < best.y && x + item.width <= width_)
                if (const int y = heightOver(x, item.width); y < best.y)
                    best = {index, x, y};
        // An item without width covers no ground. It lands at (0, 0) and leaves the steps as they
        // are.
        if (item.width > 0)
            raise(best.x, best.x + item.width, best.y + item.height);
        return best;
    }

private:
    // `x` must be where a step starts, since the search begins with an exact lookup.
    int heightOver(int x, int width) const
    {
        int height = 0;
        for (auto step = steps_.find(x); step != steps_.end() && step->first < x + width; ++step)
            height = std::max(height, step->second);
        return height;
    }

    void raise(int left, int right, int height)
    {
        // Read before the steps are erased, as this height must go on to the right of the item.
        // From {0: 0}, raising 0 to 30 to height 20 gives {0: 20, 30: 0}; raising 30 to 50 to 10
        // then gives {0: 20, 30: 10, 50: 0}.
        const int beyond = std::prev(steps_.upper_bound(right))->second;
        steps_.erase(steps_.lower_bound(left), steps_.upper_bound(right));
        steps_[left] = height;
        steps_[right] = beyond;
    }

    int width_;
    std::map<int, int> steps_{{0, 0}};
};

// Items first to last - 1 on a page of that width, however tall it gets.
PackedPage layOut(std::span<const PackItem> items, std::size_t first, std::size_t last, int width)
{
    std::vector<std::size_t> order(last - first);
    std::iota(order.begin(), order.end(), first);
    // The stable sort keeps items of one height in their given order, so equal input gives an
    // equal layout.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return items[index].height; });

    PackedPage page{.places = std::vector<PackedPage::Place>(order.size())};
    Skyline skyline(width);
    for (const std::size_t index : order) {
        const auto place = page.places[index - first] = skyline.add(index, items[index]);
        page.width = std::max(page.width, place.x + items[index].width);
        page.height = std::max(page.height, place.y + items[index].height);
    }
    return page;
}

// Gives one past the last item of the page that starts at `first`, which must be a valid index.
std::size_t endOfPage(std::span<const PackItem> items, std::size_t first, int side)
{
    const auto fits = [&](std::size_t last) { return layOut(items, first, last, side).height <= side; };
    if (fits(items.size()))
        return items.size();
    std::size_t end = first;
    for (std::size_t last = first + 1; last < items.size(); ++last) {
        // Only the borders between groups are tried. `end` remembers the last that fitted, and the
        // first that does not ends the search.
        if (items[last].group == items[last - 1].group)
            continue;
        if (!fits(last))
            break;
        end = last;
    }
    if (end > first)
        return end;
    // Not even the first group fits whole, so it is split item by item. The run to the last item
    // is known not to fit, which stops the loop in time. At least one item is taken, so pack moves
    // on.
    for (end = first + 1; fits(end + 1);)
        ++end;
    return end;
}

// Of several widths, the one that wastes least.
PackedPage tightestPage(std::span<const PackItem> items, std::size_t first, std::size_t last, int side)
{
    constexpr int kWidthsTried = 16;
    const int widest = std::ranges::max(items.subspan(first, last - first), {}, &PackItem::width).width;
    // The full width is known to fit and stays if no narrower one beats it.
    PackedPage best = layOut(items, first, last, side);
    for (int share = kWidthsTried - 1; share > 0; --share) {
        // For a side of 4096 this tries 3840, 3584 and so on down to 256, but nothing narrower
        // than the widest item.
        PackedPage page = layOut(items, first, last, std::max(widest, side * share / kWidthsTried));
        if (page.height <= side && page.width * page.height < best.width * best.height)
            best = std::move(page);
    }
    return best;
}

} // namespace

std::vector<PackedPage> pack(std::span<const PackItem> items, int pageSide)
{
    std::vector<PackedPage> pages;
    for (std::size_t first = 0; first < items.size();) {
        const std::size_t last = endOfPage(items, first, pageSide);
        pages.push_back(tightestPage(items, first, last, pageSide));
        first = last;
    }
    return pages;
}

} // namespace mirrowen::bake
