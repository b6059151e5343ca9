/*
 * Caches text widths and evicts by age: Find and Keep stamp entries from one rising clock, and a
 * new text arriving at full capacity first drops the older half.
 */
#include "core/kept_widths.h"

#include <algorithm>
#include <vector>

// At least 2, because a single entry is its own median and nothing would lie below it to drop.
KeptWidths::KeptWidths(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 2)) {}

std::optional<int> KeptWidths::Find(const wxString& text)
{
    const auto kept = widths_.find(text);
    if (kept == widths_.end())
        return std::nullopt;
    kept->second.used = ++clock_;
    return kept->second.width;
}

void KeptWidths::Keep(const wxString& text, int width)
{
    if (widths_.size() >= capacity_ && widths_.find(text) == widths_.end())
        DropLeastUsedHalf();
    widths_[text] = Kept{width, ++clock_};
}

void KeptWidths::DropLeastUsedHalf()
{
    std::vector<std::uint64_t> uses;
    uses.reserve(widths_.size());
    for (const auto& kept : widths_)
        uses.push_back(kept.second.used);
    // Every use has its own tick: the older half lies below the median.
    const auto middle = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2);
    std::nth_element(uses.begin(), middle, uses.end());
    // The median entry itself stays: uses 1, 2, 3, 4 give 3, so 1 and 2 go.
    const std::uint64_t newestDropped = *middle;
    for (auto it = widths_.begin(); it != widths_.end();)
        it = it->second.used < newestDropped ? widths_.erase(it) : std::next(it);
}
