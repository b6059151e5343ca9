#pragma once

#include <wx/string.h>

#include <cstddef>
#include <unordered_map>

// The keys ("<sql_Seq>:<call>") of the logging grid's cells, by their place
// in the listing.  A long listing has a place for every contact but a key
// only for the cells written so far (those that came into view), so its
// places cost nothing until then.
class GridCellKeys {
public:
    // No places.
    void Clear()
    {
        count_ = 0;
        keys_.clear();
    }
    // `count` places, none with its key yet.
    void Reset(std::size_t count)
    {
        Clear();
        count_ = count;
    }
    // The key of place `index`; the places grow to hold it.
    void Set(std::size_t index, const wxString& key);
    void Add(const wxString& key) { Set(count_, key); }
    std::size_t GetCount() const { return count_; }
    std::size_t size() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    // Empty for a place without its key (and past the end).
    wxString operator[](std::size_t index) const;
    // The first place with `key`, or wxNOT_FOUND.
    int Index(const wxString& key) const;

private:
    std::size_t count_ = 0;
    std::unordered_map<std::size_t, wxString> keys_;
};
