// Texts and figures of the logging window that need no window: the grid's
// row count, the window's stored geometry, the network status lines, the
// other-contacts box of the call being entered and the can-work lists of the
// field days.
#pragma once

#include <wx/string.h>
#include <functional>
#include <vector>

class wxSQLite3Table;

// Rows per grid column for a logging panel of this height: (height - 40) / 20,
// at least 1.
int GridRowCount(int panelHeight);

struct WindowGeometry {
    int x = 0, y = 0, w = 0, h = 0;
};
// Geometry of the logging window from the stored "X %d Y %d W %d H %d" text
// and the frame's usable size ("380 x 450"): a position below 0 or above 500
// becomes 0; a window too small or off the usable area gets 0, 0, 379 x 439.
WindowGeometry LoggingWindowGeometry(const wxString& stored, const wxString& activeSize);
// The text stored for a geometry.
wxString GeometryText(const WindowGeometry& g);

// The network status text: for each received status, in list order, a
// newline and the status without its parenthesised arrival stamp.
wxString NetStatusText(const std::vector<wxString>& statusList);

// One earlier contact of the call being entered, as read from contLog.
struct OtherContact {
    wxString band;     // sql_Band
    wxString mode;     // sql_Mode
    wxString zDTime;   // sql_zDTime, "yyyy-mm-dd HH:MM:SS"
    wxString nmbSent;  // sql_nmbSent
    wxString nmbRcvd;  // sql_nmbRcvd
    wxString name;     // sql_Name
    wxString heading;  // sql_Heading, "distance/bearing"
};
// Reads the contact from the row the table is positioned on.  A missing
// column throws wxSQLite3Exception, as every table read does.
OtherContact OtherContactFromRow(wxSQLite3Table& table);

// Width of a text in pixels, as drawn in the logging panel's font.
using TextWidth = std::function<int(const wxString&)>;

// How the other-contacts box shows a contact's sent exchange.
enum class OtherSentShown {
    Serial,      // the serial number in 3 digits, blanks around
    Text,        // the sent text as logged
    TextClose,   // the sent text as logged, closer to its neighbours
};
// How the other-contacts box shows a contact's comment.
enum class OtherCommentShown {
    Comment,            // "Cmnt: .."
    LocatorAndBearing,  // "Lctr:  ..  (Brng: ..)"
};

// "Other Contacts for:  " + call + "  (n)".
wxString OtherContactsTitle(const wxString& call, int matchNumber);
// The contact's line, newline included: the band right-aligned in 30 pixels,
// the mode, blanks to 60 pixels, "+" on a Sunday (else two blanks), hours and
// minutes, then the sent exchange as `sent` says and the received exchange.
wxString OtherContactLine(OtherSentShown sent, const OtherContact& contact, const TextWidth& width);
// The comment with trailing white space removed (what the grid copies into
// the name field).
wxString OtherContactComment(const OtherContact& contact);
// The comment line shown under the contact line as `shown` says, or empty
// when there is no comment.
wxString OtherContactCommentLine(OtherCommentShown shown, const OtherContact& contact);

// Key of a band label in the can-work lists: trimmed, its first inner blank
// removed (" 70 cm" gives "70cm").
wxString CanWorkBandKey(const wxString& band);

// The label the can-work list shows.
struct CanWorkLabel {
    bool shown = false;
    wxString text;
    int y = 0;  // top of the label on the right panel
};

// The bands on which the call shown in the other-contacts box may be worked
// again, one entry per band, kept in byte-wise ascending order.  The frame
// empties it whenever it builds the other-contacts box.
class CanWorkBands {
public:
    void Clear() { entries_.clear(); }
    const std::vector<wxString>& Entries() const { return entries_; }

    // VHF-UHF field days (contest 7): a band may be worked again 120 minutes
    // after the last contact on it.  `nowMinutes` is the current UTC minute of
    // the day (hour x 60 + minute); `y` the other-contacts box position.
    CanWorkLabel AddTimed(const wxString& band, const wxString& zDTime, int nowMinutes, int y);

    // Tarquell Field Day (contest 5): the day is cut into 3-hour blocks; a band
    // is listed when its last contact lies more than one block back, and not
    // in the first five minutes of a block.  `clockText` is the shown UTC
    // clock ("HH:MM..."), which holds the manual time in post-contest entry.
    CanWorkLabel AddBlocks(const wxString& band, const wxString& zDTime, const wxString& clockText,
                           int y);

private:
    void RemoveKey(const wxString& key);
    void Insert(const wxString& entry);
    std::vector<wxString> entries_;
};
