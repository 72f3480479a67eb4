// Searching and sorting the model's lists of shared records. They are short, so every search is a plain walk.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace mirrowen {

// The first record that passes the test, or null.
template <class Record, class Test>
std::shared_ptr<Record> firstOf(const std::vector<std::shared_ptr<Record>>& list, Test test)
{
    for (const auto& record : list)
        if (test(*record))
            return record;
    return nullptr;
}

template <class Record>
std::shared_ptr<Record> withIdx(const std::vector<std::shared_ptr<Record>>& list, int idx)
{
    return firstOf(list, [idx](const Record& record) { return record.idx == idx; });
}

template <class Record, class Test>
std::vector<std::shared_ptr<Record>> allOf(const std::vector<std::shared_ptr<Record>>& list, Test test)
{
    std::vector<std::shared_ptr<Record>> found;
    for (const auto& record : list)
        if (test(*record))
            found.push_back(record);
    return found;
}

// By ascending key or by its exact reverse. Equal records keep their order, so sorting again moves nothing.
template <class Record, class Key>
void sortByKey(std::vector<std::shared_ptr<Record>>& list, Key key, bool reversed)
{
    std::stable_sort(list.begin(), list.end(),
                     [&](const auto& a, const auto& b) { return reversed ? key(*b) < key(*a) : key(*a) < key(*b); });
}

} // namespace mirrowen
