/*
 * Stores keys sparsely: a count of places beside a map holding only non-empty keys, so a place
 * absent from the map reads as empty.
 */
#include "core/grid_cell_keys.h"

#include <algorithm>

void GridCellKeys::Set(std::size_t index, const wxString& key)
{
    count_ = std::max(count_, index + 1);
    if (key.empty())
        keys_.erase(index);
    else
        keys_[index] = key;
}

wxString GridCellKeys::operator[](std::size_t index) const
{
    const auto kept = keys_.find(index);
    return kept == keys_.end() ? wxString() : kept->second;
}

int GridCellKeys::Index(const wxString& key) const
{
    // count_ stands for "not found", being one past the last place.
    std::size_t first = count_;
    if (key.empty()) {
        // the first place without a key
        for (std::size_t i = 0; i < count_ && first == count_; ++i)
            if (!keys_.count(i))
                first = i;
    } else {
        // The map has no order, so all entries are compared for the lowest index.
        for (const auto& [index, kept] : keys_)
            if (kept == key)
                first = std::min(first, index);
    }
    return first < count_ ? static_cast<int>(first) : wxNOT_FOUND;
}
