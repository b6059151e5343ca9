// The shared pieces of the contests' output dialogs (the VHF-UHF field day,
// the field day, the POC log and the other text-log dialogs), so that every
// dialog runs Create the same way:
//
//   1. header checks (HeaderNameMissing, HeaderEmailInvalid, OutputCallPart);
//   2. WriteHeaderSettings under the station's group (HeaderGroup);
//   3. StoreContestHeader: one bound UPDATE of the Contest row, in one
//      transaction;
//   4. the log read, checked for rows before anything is written;
//   5. the writer (a pure function over the rows) fills an OutputText;
//   6. WriteOutputFile: the file replaced whole through a temporary file;
//      a failure names the file and the reason and keeps the old file;
//   7. ViewOutputMessage / AskViewOutput (output_kit_ui.h): "View Output File?".
//
// Output files are single-byte Latin-1 with LF line ends; paged files put a
// form feed between pages (OutputText counts lines and pages).
#pragma once

#include "core/number_text.h"
#include "core/raw_statement.h"

#include <wx/string.h>

#include <array>
#include <initializer_list>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Settings;
class wxSQLite3Database;
class wxSQLite3ResultSet;

// The entrant's data that the output dialogs keep.
struct OutputHeader {
    wxString name;
    std::array<wxString, 4> address;
    wxString email;
    wxString location;   // cont_Location
    wxString operators;  // cont_Operators
    wxString soapbox;    // cont_SoapBox (Latin-1 bytes in the row)
};

// ---------------------------------------------------------------------------
// Header checks.

// The name is empty once trailing blanks are removed.
bool HeaderNameMissing(const wxString& name);
// The e-mail text is empty once trailing blanks are removed, or has no "@".
bool HeaderEmailInvalid(const wxString& email);

// The own call up to its first "/", trailing blanks removed; empty when
// that is not letters and digits only (it names files and settings groups,
// so nothing else may pass).
wxString OutputCallPart(const wxString& ownCall);

// ---------------------------------------------------------------------------
// Settings: "Name", "Adrs1".."Adrs4", "eMail" under a group "/<call>/".

// "/" + call + "/"; empty when the call is not letters and digits.
wxString HeaderGroup(const wxString& call);
// Reads the keys of `group` (empty texts when absent).  Location,
// operators and soapbox are not kept in the settings.
OutputHeader ReadHeaderSettings(const Settings& settings, const wxString& group);
// Writes "Name", "Adrs1".."Adrs3", "eMail", and "Adrs4" unless
// `withAddress4` is false (a dialog that keeps line 4 elsewhere).
void WriteHeaderSettings(Settings& settings, const wxString& group, const OutputHeader& header,
                         bool withAddress4 = true);
// One settings text under "<group><name>".
wxString ReadGroupKey(const Settings& settings, const wxString& group, const char* name);
void WriteGroupKey(Settings& settings, const wxString& group, const char* name, const wxString& value);

// ---------------------------------------------------------------------------
// The Contest row (cont_RowId 1).

// The row's header columns; a missing row or table reads empty.
OutputHeader ReadContestHeader(wxSQLite3Database& db);
// The entrant's name, address and e-mail, and `location`, stored in the row
// by StoreContestHeader; the operators and soapbox columns keep what they
// hold.
void StoreContestEntrant(wxSQLite3Database& db, const OutputHeader& header);
// One bound UPDATE of cont_OpName, cont_Addrs1..4, cont_eMail,
// cont_Location, cont_Operators and cont_SoapBox (a BLOB of the soapbox's
// Latin-1 bytes) in one transaction; the row is made when it is missing.
void StoreContestHeader(wxSQLite3Database& db, const OutputHeader& header);
// The form's boxes take the row's values when the row holds a name; the
// soapbox always comes from the row.
OutputHeader MergeStoredHeader(const OutputHeader& settings, const OutputHeader& row);

// ---------------------------------------------------------------------------
// The file.

// `folder` joined with `fileName` (the platform's separator).
wxString OutputFilePath(const wxString& folder, const wxString& fileName);
// OutputCallPart of the own call with `extension` (".TXT"); empty when that
// part cannot name a file.
wxString OwnCallFileName(const wxString& ownCall, const wxString& extension);

// A text file under construction: lines in Latin-1 ended by LF, with the
// line count of the current page and the page number kept for paged files.
class OutputText {
public:
    // Appends `text` and LF; counts one line on the page.
    void Line(const wxString& text = wxString());
    // Appends `text` as it is (it may hold line feeds; none are counted).
    void Raw(const wxString& text);
    // The same for text that is Latin-1 already (the rows' texts).
    void LineBytes(std::string_view bytes);
    void Append(std::string_view bytes) { text_ += bytes; }
    void Append(char c) { text_ += c; }
    void Append(const OutputText& other) { text_ += other.text_; }
    // `bytes` padded with blanks on the right to `width` (a longer text whole).
    void AppendPadded(std::string_view bytes, std::size_t width);
    // Ends the page with a form feed and starts the next one (line count 0).
    void FormFeed();
    int LinesOnPage() const { return lines_; }
    int Page() const { return page_; }
    // The text in Latin-1.
    std::string Bytes() const { return text_; }

private:
    std::string text_;
    int lines_ = 0;
    int page_ = 1;
};

// Replaces `path` whole with `bytes` (temporary file, then rename).  On
// failure the old file is kept and `error` names the file and the reason.
bool WriteOutputFile(const wxString& path, const std::string& bytes, wxString* error);

// The question after a written file: "Log output to file: ... View Output File?".
wxString ViewOutputMessage(const wxString& path);
// The same with a dialog's own text after the path.
wxString ViewOutputMessage(const wxString& path, const char* tail);

// The soapbox lines of the output logs: each line of the text (TextLines:
// every kind of line end starts one, other control characters are blanks)
// broken before the last blank within `width` characters (cut hard at
// `width` when there is none), trailing blanks removed, each with
// "SOAPBOX: " before it; empty lines write nothing, an empty text gives one
// "SOAPBOX:".  The closing "SOAPBOX:" and empty line are not included.
std::vector<wxString> OutputSoapboxLines(const wxString& text, std::size_t width);

// The header as a writer puts it into a file: name, address, e-mail,
// location and operators each on one line (OneLineText).  The soapbox is
// left for OutputSoapboxLines.
OutputHeader OneLineHeader(const OutputHeader& header);

// `text` padded with blanks on the right to `width` (a longer text whole).
wxString PadRight(const wxString& text, std::size_t width);
// Whether `text` is empty once trailing blanks are removed.
bool IsBlank(const wxString& text);
bool IsBlank(const std::string& text);
// Removes the trailing blanks of `text`, none before position `from`.
void TrimEndFrom(wxString& text, std::size_t from);
void TrimEndFrom(std::string& text, std::size_t from);
// LeadingInt of the `count` characters of `text` from `pos`.
long LeadingIntAt(const wxString& text, std::size_t pos, std::size_t count);
long LeadingIntAt(const std::string& text, std::size_t pos, std::size_t count);
// Appends blanks to `text` up to `width` characters (a longer text stays).
void PadTo(wxString& text, std::size_t width);
void PadTo(std::string& text, std::size_t width);
// Whether `text` begins with `c`.
inline bool Begins(const std::string& text, char c) { return !text.empty() && text[0] == c; }
// `text` with trailing blanks removed.
wxString TrimEnd(wxString text);
// The integer at the start of `text` (leading blanks skipped); 0 when none.
long LeadingInt(const wxString& text);

// ---------------------------------------------------------------------------
// The writers' rows: read straight from SQLite, every text column in Latin-1
// as the file gets it (the characters GetAsString would give, each outside
// Latin-1 made "?"), each on one line (control characters made blanks).

class OutputRowReader {
public:
    // Throws wxSQLite3Exception.
    OutputRowReader(wxSQLite3Database& db, const char* sql);

    // True while a row is there.
    bool Next() { return st_.Step(); }
    // A column's text in Latin-1 (NULL reads empty).
    void Text(int column, std::string& to);
    // A column's text as stored (UTF-8), up to its first NUL.
    void Utf8(int column, std::string& to);
    // A column's bytes whole (a number as its text, NULL empty) in Latin-1
    // and on one line.
    void Bytes(int column, std::string& to);
    std::int64_t Int(int column) { return st_.Int(column); }

private:
    RawStatement st_;
};

// The file a writer made as its rows come (constructed from the form, Add
// for each row in order, Bytes for the file) makes of `rows`, and of the rows
// `readEach(db, take)` reads from the log one at a time.
template <class Writer, class Form, class Row>
std::string WrittenFromRows(const Form& form, const std::vector<Row>& rows)
{
    Writer writer(form);
    for (const Row& row : rows)
        writer.Add(row);
    return writer.Bytes();
}

template <class Writer, class Form, class ReadEach>
std::string WrittenFromLog(const Form& form, wxSQLite3Database& db, ReadEach readEach)
{
    Writer writer(form);
    readEach(db, [&writer](const auto& row) { writer.Add(row); });
    return writer.Bytes();
}

// A value worked out once for each distinct text it depends on: a log names
// few bands and locators many times.
template <class Value>
class TextMemo {
public:
    // The value of `text`, made by `make(text)` the first time.
    template <class Make>
    const Value& Of(const std::string& text, Make make)
    {
        auto found = known_.find(text);
        if (found == known_.end())
            found = known_.emplace(text, make(text)).first;
        return found->second;
    }

private:
    std::unordered_map<std::string, Value> known_;
};

// UTF-8 text in Latin-1, as ToLatin1(wxString::FromUTF8(text)) gives it.
std::string Utf8ToLatin1(std::string_view text);

// The byte forms of TrimEnd and PadRight for the rows' texts (LeadingInt's
// is LeadingNumberIn of core/number_text.h).
std::string TrimEndBytes(std::string_view text);
std::string PadRightBytes(std::string_view text, std::size_t width);
// The Cabrillo mode of a stored mode: "PH " for "SSB", "AM " and "FM ",
// "DG " for "DIG", any other as stored.
std::string_view CabrilloModeBytes(std::string_view mode);
