/*
 * Answers the review's questions from the contest's descriptor and record: which filter and order
 * choices to offer, where the cursor goes after a change, which steps an output takes and which
 * category applies. These functions keep nothing between calls. The rest carries the contest notes
 * between row 1 of the Contest table and a file, as raw bytes with no conversion either way, so
 * notes written out and stored again unedited come back the same.
 */
#include "review/review_commands.h"

#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/file_replace.h"
#include "core/outside_file.h"
#include "core/text_field.h"
#include "review/review_texts.h"

#include <wx/filename.h>
#include <wx/wxsqlite3.h>

namespace {

namespace t = reviewtexts;

// The length is deduced from the array itself, so the text tables can differ in size without a
// count to keep in step.
template <std::size_t N>
std::vector<wxString> Items(const char* const (&items)[N])
{
    std::vector<wxString> out;
    for (const char* item : items)
        out.push_back(wxString::FromUTF8(item));
    return out;
}

// Gives the row and the column to go to. With cursorCol 4, a contest that keeps its cursor gets
// {0, 4}, the first row in the same column, and one that does not gets {ReviewNoRow, 4}. Without
// rows beforehand there is no column to hold on to, so both are -1.
ReviewKeep Keep(bool keeps, bool hadRows, int cursorCol)
{
    if (!hadRows)
        return {-1, -1};
    if (keeps)
        return {0, cursorCol};
    return {ReviewNoRow, cursorCol};
}

}  // namespace

std::vector<wxString> ReviewFilterItems(const ContestDescriptor& contest)
{
    switch (contest.review.filter) {
    case ReviewFilterKind::CwSsb:
        return Items(t::ShiresFilterItems);
    case ReviewFilterKind::DigitalAnalogue:
        return Items(t::FieldDayFilterItems);
    // Leaves the switch for the general list below, which also serves a kind without a case of its
    // own.
    case ReviewFilterKind::Modes:
        break;
    }
    return Items(t::FilterItems);
}

int ReviewFilterBoxX(const ContestDescriptor& contest)
{
    return contest.review.filter == ReviewFilterKind::Modes ? 10 : 25;
}

std::vector<wxString> ReviewOrderItems() { return Items(t::OrderItems); }

ReviewOutput ReviewOutputOf(const ContestDescriptor& contest) { return contest.review.output; }

wxString ReviewOutputLabel(ReviewOutput output)
{
    switch (output) {
    case ReviewOutput::Cabrillo:
        return wxString::FromUTF8(t::CabrilloOutput);
    case ReviewOutput::TextLog:
        return wxString::FromUTF8(t::TextLogOutput);
    case ReviewOutput::None:
        break;
    }
    return wxString();
}

ReviewKeep KeepAfterFilterChange(const ContestDescriptor& contest, bool hadRows, int cursorCol)
{
    return Keep(contest.review.filterKeepsCursor, hadRows, cursorCol);
}

ReviewKeep KeepAfterOrderChange(const ContestDescriptor& contest, bool hadRows, int cursorCol)
{
    return Keep(contest.review.orderKeepsCursor, hadRows, cursorCol);
}

ReviewOutputSteps OutputStepsOf(const ContestDescriptor& contest)
{
    const ReviewFacts& review = contest.review;
    ReviewOutputSteps steps;
    steps.rescorePasses = review.outputRescorePasses;
    steps.busyMessage = review.outputRescoreNotice;
    steps.stampOpenTime = review.outputStampsOpenTime;
    steps.reopen = review.outputReopens;
    steps.refill = review.outputRefill != OutputRefill::None;
    // Only these two kinds set the cursor: column 0, or none at all. For the others refillKeep
    // stays as ReviewOutputSteps initialises it.
    if (review.outputRefill == OutputRefill::FirstColumn)
        steps.refillKeep = {-1, 0};
    else if (review.outputRefill == OutputRefill::NoCursor)
        steps.refillKeep = {-1, -1};
    return steps;
}

wxString EditCategory(const ContestDescriptor& contest, const ContestConfig& record, int filterSelection)
{
    // Both the contest and the record must ask for split categories. Then selection 0 means
    // cf_HfCtgry and every other value, -1 included, means cf_VhfCtgry.
    if (contest.review.editCategoryFollowsFilter && record.cf_SplitCtgry != 0)
        return filterSelection == 0 ? GetField(record.cf_HfCtgry) : GetField(record.cf_VhfCtgry);
    return GetField(record.cf_Category);
}

bool IsRemoteStation(const ContestConfig& record)
{
    return GetField(record.cf_DbType) == wxString::FromUTF8(t::RemoteDbType);
}

// --- Contest notes ------------------------------------------------------------

wxString NotesPath(const wxString& contestFolder)
{
    return wxFileName(contestFolder, wxString::FromUTF8(t::NotesFile)).GetFullPath();
}

bool WriteNotesFile(const wxString& path)
{
    // Stays empty when the table, the row or the notes are missing, so the file is then written
    // empty and cannot go on showing earlier notes.
    std::string bytes;
    try {
        ContestDbUse use;
        if (!use.db().TableExists(wxT("Contest")))
            return ReplaceFileWhole(path, bytes);
        wxSQLite3ResultSet rows = use.db().ExecuteQuery("SELECT cont_Notes FROM Contest WHERE cont_RowId = 1;");
        if (rows.NextRow() && !rows.IsNull(0)) {
            int length = 0;
            const unsigned char* blob = rows.GetBlob(0, length);
            // Copied by length, so zero bytes inside the notes survive, and copied here because
            // the blob belongs to the result set, which ends with this block.
            if (blob && length > 0)
                bytes.assign(reinterpret_cast<const char*>(blob), static_cast<std::size_t>(length));
        }
    } catch (const ContestDbCancelled&) {
        // A cancelled database use leaves before the write, so an existing file keeps its content.
        return false;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("view"), __LINE__);
    }
    return ReplaceFileWhole(path, bytes);
}

bool StoreNotesFile(const wxString& path)
{
    std::string bytes;
    // Read in full before the database is opened, so a file that is missing or over the bound
    // leaves the stored notes untouched.
    if (!ReadOutsideFile(path, FileBound::ViewedText, bytes))
        return false;
    try {
        ContestDbUse use;
        if (!use.db().TableExists(wxT("Contest")))
            return false;
        wxSQLite3Statement st =
            use.db().PrepareStatement("UPDATE Contest SET cont_Notes = ? WHERE cont_RowId = 1;");
        // Bound as a blob with its length. An empty file stores a blob of no bytes, which
        // WriteNotesFile turns back into an empty file.
        st.Bind(1, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
        if (st.ExecuteUpdate() == 0)
            return false;  // no contest row yet: the notes stay in the file
    } catch (const ContestDbCancelled&) {
        return false;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("view"), __LINE__);
    }
    return true;
}
