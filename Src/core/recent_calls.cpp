/*
 * Parses a call once and hands back the kept result when the same bytes come again.
 */
#include "core/recent_calls.h"

#include "core/arcall.h"
#include "core/text_field.h"

#include <utility>

namespace {
constexpr std::size_t MostKept = 4096;
}

const RecentCalls::Parts& RecentCalls::Of(const std::string& typed)
{
    auto found = kept_.find(typed);
    if (found != kept_.end())
        return found->second;
    // Emptying the map ends the references returned earlier, so callers must not hold one across
    // calls.
    if (kept_.size() >= MostKept)
        kept_.clear();
    const arCall parsed(FromLatin1(typed));
    Parts parts{parsed.GetCallSign(), parsed.GetBaseCall()};
    parts.call.Trim(true);
    parts.base.Trim(true);
    return kept_.emplace(typed, std::move(parts)).first->second;
}
