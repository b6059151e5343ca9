/*
 * Reads, deletes, exports and imports name entries, each operation opening a NameDB on its own
 * stack and closing it on return, so nothing stays open between two calls. Rows leave
 * ReadNamesList as records, NamesListLine turns one into a line of text, and NamesListRowId gets
 * the row id back out of that text for DeleteNameRow. Operations that write to the database call
 * ReadyForChange first. A wxSQLite3Exception from the SQL run here goes to GiveUp and ends the
 * operation.
 */
#include "core/names_list.h"

#include "core/asker.h"
#include "core/namedb.h"

#include <wx/filefn.h>
#include <wx/wxsqlite3.h>

namespace {

const wxString NameTextFile = wxT("Name.txt");

// The four queries return their columns in one order (row id, call, name, locator, QTH) because
// ReadNamesList picks them by index. A column moved in one query must move in all four and there.
const char* OrderSql(int order)
{
    // The row id breaks ties, so equal names keep one order from fill to fill.
    switch (order) {
    case NamesByName:
        return "SELECT name_rowId, name_CallSign, name_OpName, name_MdnLctr, name_QTH FROM nameTbl "
               "ORDER BY name_OpName, name_rowId;";
    case NamesByLocator:
        return "SELECT name_rowId, name_CallSign, name_OpName, name_MdnLctr, name_QTH FROM nameTbl "
               "ORDER BY name_MdnLctr, name_rowId;";
    case NamesByLocation:
        return "SELECT name_rowId, name_CallSign, name_OpName, name_MdnLctr, name_QTH FROM nameTbl "
               "ORDER BY name_QTH, name_rowId;";
    default:
        return "SELECT name_rowId, name_CallSign, name_OpName, name_MdnLctr, name_QTH FROM nameTbl "
               "ORDER BY name_CallSign, name_rowId;";
    }
}

// Appends one blank, then more until the line measures `mark` pixels.  A
// measure that does not grow stops after `mark` blanks.
void FillTo(wxString& line, int mark, const std::function<int(const wxString&)>& width)
{
    line += wxT(' ');
    // The blank above is unconditional, so a field wider than its column still stays apart from
    // the next one. With mark 90 and a width that stays at 0, added runs from 1 to 89, which makes
    // 90 blanks in all.
    for (int added = 1; added < mark && width(line) < mark; ++added)
        line += wxT(' ');
}

}  // namespace

bool EnsureNameDbFile()
{
    NameDB names(false);
    return names.ReadyForChange();
}

std::vector<NameListRow> ReadNamesList(int order)
{
    std::vector<NameListRow> list;
    if (!wxFileExists(NameDbPath()))
        return list;
    NameDB names(false);
    if (!names.isOpen)
        return list;
    try {
        wxSQLite3ResultSet rows = names.db->ExecuteQuery(wxString::FromUTF8(OrderSql(order)));
        while (rows.NextRow()) {
            NameListRow row;
            row.rowId = rows.GetInt64(0).GetValue();
            row.callSign = rows.GetAsString(1);
            row.opName = rows.GetAsString(2);
            row.locator = rows.GetAsString(3);
            row.qth = rows.GetAsString(4);
            list.push_back(row);
        }
        rows.Finalize();
    } catch (const wxSQLite3Exception& e) {
        names.GiveUp(e);
        list.clear();
    }
    return list;
}

wxString NamesListLine(const NameListRow& row, const std::function<int(const wxString&)>& width)
{
    wxString line = row.callSign;
    line.Trim(true);
    FillTo(line, 90, width);
    line += row.opName;
    FillTo(line, 190, width);
    line += row.locator;
    FillTo(line, 250, width);
    line += row.qth;
    FillTo(line, 400, width);
    line += wxString::Format(wxT(":%lld"), static_cast<long long>(row.rowId));
    return line;
}

std::int64_t NamesListRowId(const wxString& line)
{
    // Searching from the end passes over a ':' inside a name or QTH: a line ending in "Ulm: Mitte
    // :42" gives 42. With no number after the colon ToLongLong fails, hence -1.
    const int colon = line.Find(wxT(':'), true);
    if (colon == wxNOT_FOUND)
        return -1;
    long long value = 0;
    if (!line.Mid(colon + 1).ToLongLong(&value))
        return -1;
    return value;
}

void DeleteNameRow(std::int64_t rowId)
{
    if (!wxFileExists(NameDbPath()))
        return;
    NameDB names(false);
    // isOpen is tested first because ReadyForChange would create a missing name table, which a
    // delete does not need. An id that is no longer stored deletes no row and raises no error.
    if (!names.isOpen || !names.ReadyForChange())
        return;
    try {
        wxSQLite3Statement remove = names.db->PrepareStatement(wxT("DELETE FROM nameTbl WHERE name_rowId = ?;"));
        remove.Bind(1, wxLongLong(rowId));
        remove.ExecuteUpdate();
        remove.Finalize();
    } catch (const wxSQLite3Exception& e) {
        names.GiveUp(e);
    }
}

bool ExportNamesList()
{
    NameDB names(false);
    if (names.ExportText(NameTextFile))
        return true;
    CurrentAsker().Ask(wxString::FromUTF8(texts::NamesExportFailed), wxString::FromUTF8(texts::NamesExportCaption),
                       AskOk | AskIconExclamation);
    return false;
}

wxString NameUpdateQuestion(const wxString& oldName, const wxString& oldQth, const wxString& oldLocator,
                            const wxString& newName, const wxString& newQth, const wxString& newLocator)
{
    return wxString::Format(wxT("Existing:\n\n  <%s>     <%s>      <%s>"), oldName, oldQth, oldLocator) +
           wxT("\n\n\n") +
           wxString::Format(wxT("New:\n\n  <%s>     <%s>      <%s>\n\n   Update?"), newName, newQth, newLocator);
}

bool ImportNamesAsking(const wxString& path)
{
    NameDB names(false);
    // This comes before names.db is dereferenced, since db is null when no database was opened.
    if (!names.ReadyForChange())
        return false;
    wxSQLite3Database& db = *names.db;
    bool opened = false;
    try {
        // The three statements are prepared once and run again for later lines, so each is reset
        // after use, before new values are bound.
        names.insertStatement = db.PrepareStatement(
            wxT("INSERT INTO nameTbl ( name_CallSign, name_OpName, name_QTH, name_MdnLctr ) VALUES ( ?, ?, ?, ? );"));
        // If a call is stored more than once, the entry with the lowest row id is the one compared
        // and updated.
        wxSQLite3Statement find = db.PrepareStatement(
            wxT("SELECT name_rowId, name_OpName, name_QTH, name_MdnLctr FROM nameTbl WHERE name_CallSign = ? "
                "ORDER BY name_rowId;"));
        wxSQLite3Statement update = db.PrepareStatement(
            wxT("UPDATE nameTbl SET name_OpName = ?, name_QTH = ?, name_MdnLctr = ? WHERE name_rowId = ?;"));

        // One transaction for the run of the file, closed while a question
        // waits for the operator.
        db.Begin();
        opened = ReadNameTextFile(path, [&](const NameEntry& entry) {
            names.callSign = entry.callSign;
            names.opName = entry.opName;
            names.qth = entry.qth;
            names.locator = entry.locator;

            // The look-up also sees rows this same import has inserted: a call on two lines of the
            // file is added from the first, and a second line with another locator leads to the
            // question.
            find.Bind(1, entry.callSign);
            bool stored = false;
            wxLongLong rowId;
            wxString oldName, oldQth, oldLocator;
            {
                wxSQLite3ResultSet rows = find.ExecuteQuery();
                stored = rows.NextRow();
                if (stored) {
                    rowId = rows.GetInt64(0);
                    oldName = rows.GetAsString(1);
                    oldQth = rows.GetAsString(2);
                    oldLocator = rows.GetAsString(3);
                }
            }
            find.Reset();

            if (!stored) {
                names.insertStatement.Bind(1, entry.callSign);
                names.insertStatement.Bind(2, entry.opName);
                names.insertStatement.Bind(3, entry.qth);
                names.insertStatement.Bind(4, entry.locator);
                names.insertStatement.ExecuteUpdate();
                names.insertStatement.Reset();
                return;
            }
            if (oldName == entry.opName && oldQth == entry.qth && oldLocator == entry.locator)
                return;

            // Committing here keeps the database from staying locked while the operator thinks,
            // and makes the entries so far permanent. A later error rolls back only what came
            // after the last question.
            db.Commit();
            const Answer answer = CurrentAsker().Ask(
                NameUpdateQuestion(oldName, oldQth, oldLocator, entry.opName, entry.qth, entry.locator),
                wxString::FromUTF8(texts::NameUpdateCaption), AskYesNo | AskIconQuestion);
            // Begun again before the answer is looked at, so that a No also leaves a transaction
            // open for the next line and for the final Commit.
            db.Begin();
            if (answer != Answer::Yes)
                return;
            update.Bind(1, entry.opName);
            update.Bind(2, entry.qth);
            update.Bind(3, entry.locator);
            update.Bind(4, rowId);
            update.ExecuteUpdate();
            update.Reset();
        });
        db.Commit();
        find.Finalize();
        update.Finalize();
        names.insertStatement.Finalize();
    } catch (const wxSQLite3Exception& e) {
        names.GiveUp(e);
        return false;
    }
    return opened;
}
