// The cells a logging grid made, kept from redraw to redraw with the
// contacts they were made of: a redraw that reads a contact again as it was
// takes its cell back, so that the redraw after a store makes the cell of
// the new contact only.  A contact whose stored texts changed (an edit, a
// re-score, another station's) gets a new cell.
#pragma once

#include "contests/contest_frame.h"

#include <wx/string.h>

#include <cstdint>
#include <unordered_map>

// Whether two contacts read from the log hold the same row and texts.
inline bool SameContact(const LoggedContact& a, const LoggedContact& b)
{
    return a.rowId == b.rowId && a.zDTime == b.zDTime && a.band == b.band && a.mode == b.mode &&
           a.callSign == b.callSign && a.homeSign == b.homeSign && a.status == b.status && a.points == b.points &&
           a.rptSent == b.rptSent && a.nmbSent == b.nmbSent && a.rptRcvd == b.rptRcvd && a.nmbRcvd == b.nmbRcvd &&
           a.name == b.name && a.seq == b.seq && a.nPref == b.nPref && a.nCtry == b.nCtry && a.multpl == b.multpl &&
           a.country == b.country;
}

class KeptGridCells {
public:
    // Enough for the cells of the last few redraws (a call typed letter by
    // letter shows other contacts at every letter).
    static constexpr std::size_t Capacity = 4096;

    // Starts a redraw whose cells are made as `maker` names it (the face
    // they are measured in, and anything else they depend on): cells made
    // otherwise are let go.
    void StartRedraw(const wxString& maker)
    {
        if (maker != maker_) {
            kept_.clear();
            maker_ = maker;
        }
        ++redraw_;
        if (kept_.size() > Capacity)
            for (auto it = kept_.begin(); it != kept_.end();)
                it = it->second.redraw + 1 < redraw_ ? kept_.erase(it) : std::next(it);
    }

    // The cell of `contact`: the one kept when the contact is as it was,
    // else `make(contact)`, kept for the redraws after.
    template <typename Make>
    GridCell CellOf(const LoggedContact& contact, Make make)
    {
        Kept& kept = kept_[contact.rowId];
        if (kept.redraw == 0 || !SameContact(kept.contact, contact)) {
            kept.contact = contact;
            kept.cell = make(contact);
        }
        kept.redraw = redraw_;
        return kept.cell;
    }

    std::size_t Size() const { return kept_.size(); }

private:
    struct Kept {
        LoggedContact contact;
        GridCell cell;
        std::uint64_t redraw = 0;  // the last redraw that showed it; 0 none yet
    };
    wxString maker_;
    std::uint64_t redraw_ = 0;
    std::unordered_map<std::int64_t, Kept> kept_;
};
