// The widths of texts measured in one face, kept for the next redraw: a
// redraw measures the same texts again and again (bands, modes, times, the
// calls in view) and every keystroke redraws, so each text is measured once.
#pragma once

#include <wx/hashmap.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <iterator>
#include <unordered_map>

class KeptWidths {
public:
    // Enough for the texts of a contest's grid; past it the least recently
    // used half is let go.
    static constexpr std::size_t DefaultCapacity = 16384;

    explicit KeptWidths(std::size_t capacity = DefaultCapacity);

    // The width kept for `text`, which counts as used now.
    std::optional<int> Find(const wxString& text);
    // Keeps `width` for `text`.
    void Keep(const wxString& text, int width);
    std::size_t Size() const { return widths_.size(); }

private:
    struct Kept {
        int width = 0;
        std::uint64_t used = 0;
    };
    void DropLeastUsedHalf();

    std::size_t capacity_;
    std::uint64_t clock_ = 0;
    std::unordered_map<wxString, Kept, wxStringHash, wxStringEqual> widths_;
};
