/*
 * Turns an entrant's header and the rows of a log into the bytes of an output file and puts those
 * bytes on disk. Header data lives in two places, settings keys under a group made from the own
 * call and row 1 of the Contest table, and MergeStoredHeader joins the two for a form. Several
 * text helpers come in a wxString and a std::string form, because dialogs hold wide text while
 * writers work on Latin-1 bytes. OutputRowReader delivers columns in that byte form, OutputText
 * collects them, and WriteOutputFile replaces the target with the result.
 */
#include "outputs/output_kit.h"

#include "core/file_replace.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/dbmngr.h"
#include "core/raw_statement.h"
#include "outputs/output_texts.h"
#include "scoring/scans.h"

#include <wx/filename.h>
#include <wx/wxsqlite3.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

wxString W(const char* text) { return wxString::FromUTF8(text); }

// Accepts ASCII letters and digits only, so accented letters, blanks and separators fail, and so
// does an empty text. OutputCallPart and HeaderGroup both rest on this test.
bool LettersAndDigits(const wxString& text)
{
    if (text.empty())
        return false;
    for (const wxUniChar c : text) {
        const int v = static_cast<int>(c.GetValue());
        if (!((v >= 'A' && v <= 'Z') || (v >= 'a' && v <= 'z') || (v >= '0' && v <= '9')))
            return false;
    }
    return true;
}

const char* const AddressKeys[4] = {"Adrs1", "Adrs2", "Adrs3", "Adrs4"};

}  // namespace

bool HeaderNameMissing(const wxString& name) { return TrimEnd(name).empty(); }

bool HeaderEmailInvalid(const wxString& email)
{
    const wxString trimmed = TrimEnd(email);
    return trimmed.empty() || trimmed.Find('@') == wxNOT_FOUND;
}

wxString OutputCallPart(const wxString& ownCall)
{
    // Without a slash BeforeFirst returns the whole text. "AB1/P" gives "AB1" and "XY/AB1" gives
    // "XY". A leading blank is not trimmed and makes the result empty.
    wxString part = ownCall.BeforeFirst('/');
    part = TrimEnd(part);
    return LettersAndDigits(part) ? part : wxString();
}

wxString HeaderGroup(const wxString& call)
{
    return LettersAndDigits(call) ? wxT("/") + call + wxT("/") : wxString();
}

wxString ReadGroupKey(const Settings& settings, const wxString& group, const char* name)
{
    // An empty group is what HeaderGroup returns for a call it refuses. Going on would read the
    // bare name as a key, outside any station's group.
    if (group.empty())
        return wxString();
    const std::string key((group + W(name)).utf8_str());
    return settings.Read(SettingKey{key.c_str(), ""});
}

void WriteGroupKey(Settings& settings, const wxString& group, const char* name, const wxString& value)
{
    if (group.empty())
        return;
    // The key's text is held in a local because SettingKey is given only a pointer into it, which
    // has to stay valid until Write returns.
    const std::string key((group + W(name)).utf8_str());
    settings.Write(SettingKey{key.c_str(), ""}, value);
}

OutputHeader ReadHeaderSettings(const Settings& settings, const wxString& group)
{
    OutputHeader header;
    header.name = ReadGroupKey(settings, group, "Name");
    for (int i = 0; i < 4; ++i)
        header.address[i] = ReadGroupKey(settings, group, AddressKeys[i]);
    header.email = ReadGroupKey(settings, group, "eMail");
    return header;
}

void WriteHeaderSettings(Settings& settings, const wxString& group, const OutputHeader& header, bool withAddress4)
{
    WriteGroupKey(settings, group, "Name", header.name);
    // When only three lines are written, the stored "Adrs4" is left alone rather than cleared.
    for (int i = 0; i < (withAddress4 ? 4 : 3); ++i)
        WriteGroupKey(settings, group, AddressKeys[i], header.address[i]);
    WriteGroupKey(settings, group, "eMail", header.email);
}

OutputHeader ReadContestHeader(wxSQLite3Database& db)
{
    OutputHeader header;
    if (!db.TableExists(wxT("Contest")))
        return header;
    // The column order fixes the indexes used below: 0 name, 1 to 4 address, 5 e-mail, 6 location,
    // 7 operators, 8 soapbox.
    wxSQLite3ResultSet rs = db.ExecuteQuery(
        "SELECT cont_OpName, cont_Addrs1, cont_Addrs2, cont_Addrs3, cont_Addrs4, cont_eMail, cont_Location, "
        "cont_Operators, cont_SoapBox FROM Contest WHERE cont_RowId = 1;");
    if (!rs.NextRow())
        return header;
    header.name = rs.GetAsString(0);
    for (int i = 0; i < 4; ++i)
        header.address[i] = rs.GetAsString(1 + i);
    header.email = rs.GetAsString(5);
    header.location = rs.GetAsString(6);
    header.operators = rs.GetAsString(7);
    // The soapbox is read by length as Latin-1 bytes, the form StoreContestHeader writes, instead
    // of being decoded as UTF-8 text. A NULL or empty blob leaves it empty.
    if (!rs.IsNull(8)) {
        int length = 0;
        const unsigned char* blob = rs.GetBlob(8, length);
        if (blob && length > 0)
            header.soapbox = FromLatin1(std::string(reinterpret_cast<const char*>(blob), static_cast<std::size_t>(length)));
    }
    return header;
}

void StoreContestHeader(wxSQLite3Database& db, const OutputHeader& header)
{
    // Made outside the lambda so that the bytes bound below outlive both runs of the UPDATE.
    const std::string soapbox = ToLatin1(header.soapbox);
    RunInWriteTransaction(db, [&]() {
        wxSQLite3Statement st = db.PrepareStatement(
            "UPDATE Contest SET cont_OpName = ?, cont_Addrs1 = ?, cont_Addrs2 = ?, cont_Addrs3 = ?, cont_Addrs4 = ?, "
            "cont_eMail = ?, cont_Location = ?, cont_Operators = ?, cont_SoapBox = ? WHERE cont_RowId = 1;");
        st.Bind(1, header.name);
        for (int i = 0; i < 4; ++i)
            st.Bind(2 + i, header.address[i]);
        st.Bind(6, header.email);
        st.Bind(7, header.location);
        st.Bind(8, header.operators);
        st.Bind(9, reinterpret_cast<const unsigned char*>(soapbox.data()), static_cast<int>(soapbox.size()));
        // SQLite counts matched rows even when the new values equal the old ones, so 0 means that
        // row 1 does not exist. A bare row is then inserted and the same UPDATE runs again; Reset
        // readies the statement for that and keeps its bound values.
        if (st.ExecuteUpdate() == 0) {
            db.ExecuteUpdate("INSERT INTO Contest (cont_RowId) VALUES (1);");
            st.Reset();
            st.ExecuteUpdate();
        }
    });
}

void StoreContestEntrant(wxSQLite3Database& db, const OutputHeader& header)
{
    // StoreContestHeader overwrites all nine columns, so the current row is read first and only
    // the entrant's fields are replaced. Passing `header` straight on would put its operators and
    // soapbox over the stored ones, and a header from TypedHeader has both empty.
    OutputHeader row = ReadContestHeader(db);
    row.name = header.name;
    row.address = header.address;
    row.email = header.email;
    row.location = header.location;
    StoreContestHeader(db, row);
}

OutputHeader MergeStoredHeader(const OutputHeader& settings, const OutputHeader& row)
{
    OutputHeader merged = settings;
    // The row's name decides for the whole block: once it is there, an empty address line or
    // e-mail in the row also replaces the settings' value, so the two sources are not mixed line
    // by line. The name is not trimmed, so blanks alone count as a name.
    if (!row.name.empty()) {
        merged.name = row.name;
        for (int i = 0; i < 4; ++i)
            merged.address[i] = row.address[i];
        merged.email = row.email;
        merged.location = row.location;
        merged.operators = row.operators;
    }
    // Outside the condition because ReadHeaderSettings fills no soapbox; the row supplies it even
    // when it holds no name.
    merged.soapbox = row.soapbox;
    return merged;
}

wxString OutputFilePath(const wxString& folder, const wxString& fileName)
{
    return wxFileName(folder, fileName).GetFullPath();
}

void OutputText::Line(const wxString& text)
{
    // The count rises by one per call even if `text` holds line feeds itself, so a writer that
    // pages by LinesOnPage has to pass single lines.
    text_ += ToLatin1(text);
    text_ += '\n';
    ++lines_;
}

void OutputText::Raw(const wxString& text) { text_ += ToLatin1(text); }

void OutputText::LineBytes(std::string_view bytes)
{
    text_ += bytes;
    text_ += '\n';
    ++lines_;
}

void OutputText::AppendPadded(std::string_view bytes, std::size_t width)
{
    // The width counts bytes, which equals characters as long as the text is Latin-1; UTF-8 input
    // with accented letters would get too few blanks.
    text_ += bytes;
    if (bytes.size() < width)
        text_.append(width - bytes.size(), ' ');
}

void OutputText::FormFeed()
{
    // The writer decides when a page is full, as Line and LineBytes only count. Pages are numbered
    // from 1, so the first call moves to page 2.
    text_ += '\f';
    lines_ = 0;
    ++page_;
}

wxString OwnCallFileName(const wxString& ownCall, const wxString& extension)
{
    const wxString call = OutputCallPart(ownCall);
    return call.empty() ? wxString() : call + extension;
}

bool WriteOutputFile(const wxString& path, const std::string& bytes, wxString* error)
{
    // Cleared so that a code left by an earlier call is not reported as the reason for this
    // failure.
    errno = 0;
    if (ReplaceFileWhole(path, bytes))
        return true;
    // Saved at once, since building the message may itself change errno. A code of 0 falls back to
    // "write failed".
    const int code = errno;
    if (error)
        *error = W(texts::OutCannotCreate) + wxT("\n\n") + path + wxT("\n\n") +
                 wxString::FromUTF8(code ? std::strerror(code) : "write failed");
    return false;
}

wxString ViewOutputMessage(const wxString& path) { return ViewOutputMessage(path, texts::OutWrittenTail); }

wxString ViewOutputMessage(const wxString& path, const char* tail) { return W(texts::OutWrittenTo) + path + W(tail); }

std::vector<wxString> OutputSoapboxLines(const wxString& text, std::size_t width)
{
    std::vector<wxString> lines;
    for (wxString line : TextLines(text)) {
        // `width` must be at least 1, or the hard cut would not shorten the line, and it leaves
        // out the "SOAPBOX: " prefix. With width 10, "HELLO WORLD AGAIN" has the last blank of its
        // first ten characters at 5 and gives "HELLO"; "WORLD AGAIN" breaks the same way, and
        // "AGAIN" is added after the loop.
        while (line.length() > width) {
            const wxString head = line.Left(width);
            const int blank = head.Find(' ', true);
            // A blank at index 0 counts as none, since breaking there would write an empty soapbox
            // line.
            if (blank > 0) {
                lines.push_back(wxT("SOAPBOX: ") + head.Left(static_cast<std::size_t>(blank)));
                line = line.Mid(static_cast<std::size_t>(blank) + 1);
            } else {
                // No blank to break at: cut hard, so every character reaches the file.
                lines.push_back(wxT("SOAPBOX: ") + head);
                line = line.Mid(width);
            }
        }
        line = TrimEnd(line);
        if (!line.empty())
            lines.push_back(wxT("SOAPBOX: ") + line);
    }
    if (lines.empty())
        lines.push_back(wxT("SOAPBOX:"));
    return lines;
}

OutputHeader OneLineHeader(const OutputHeader& header)
{
    OutputHeader h = header;
    // The pointers go to the fields of the copy, so the caller's header stays as it was.
    for (wxString* value : {&h.name, &h.address[0], &h.address[1], &h.address[2], &h.address[3], &h.email,
                            &h.location, &h.operators})
        *value = OneLineText(*value);
    return h;
}

wxString PadRight(const wxString& text, std::size_t width)
{
    return text.length() >= width ? text : text + wxString(' ', width - text.length());
}

bool IsBlank(const wxString& text)
{
    for (const wxUniChar c : text)
        if (c != ' ')
            return false;
    return true;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

namespace {

// One body serves both string types. `from` protects a fixed-width start: "AB" with three blanks
// after it and `from` 3 keeps "AB" and one blank. A text no longer than `from` is unchanged.
template <class Text>
void TrimTextEndFrom(Text& text, std::size_t from)
{
    std::size_t end = text.length();
    while (end > from && text[end - 1] == ' ')
        --end;
    text.erase(end);
}

}  // namespace

void TrimEndFrom(wxString& text, std::size_t from) { TrimTextEndFrom(text, from); }

void TrimEndFrom(std::string& text, std::size_t from) { TrimTextEndFrom(text, from); }

// Blanks, sign and digits all have to lie within the `count` characters. For "  -12X" from 0, a
// count of 5 gives -12 and a count of 4 gives -1. A `pos` past the end gives 0.
long LeadingIntAt(const wxString& text, std::size_t pos, std::size_t count)
{
    const std::size_t end = std::min(text.length(), pos + count);
    while (pos < end && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    bool negative = false;
    if (pos < end && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    long value = 0;
    for (; pos < end && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        value = value * 10 + static_cast<long>(text[pos].GetValue() - '0');
    return negative ? -value : value;
}

long LeadingIntAt(const std::string& text, std::size_t pos, std::size_t count)
{
    // The test comes first because substr throws when `pos` is beyond the end.
    return pos < text.size() ? static_cast<long>(LeadingNumberIn(std::string_view(text).substr(pos, count))) : 0;
}

namespace {

template <class Text>
void PadTextTo(Text& text, std::size_t width)
{
    if (text.length() < width)
        text.append(width - text.length(), ' ');
}

}  // namespace

void PadTo(wxString& text, std::size_t width) { PadTextTo(text, width); }

void PadTo(std::string& text, std::size_t width) { PadTextTo(text, width); }

wxString TrimEnd(wxString text)
{
    while (!text.empty() && text.Last() == ' ')
        text.RemoveLast();
    return text;
}

long LeadingInt(const wxString& text) { return LeadingNumberIn(ToLatin1(text)); }

OutputRowReader::OutputRowReader(wxSQLite3Database& db, const char* sql)
    : st_(HandleOf(db), sql)
{
}

void OutputRowReader::Utf8(int column, std::string& to)
{
    // SQLite returns null for a NULL column, and its pointer holds only until the next step or
    // conversion, so the bytes are copied at once.
    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st_.Handle(), column));
    if (p)
        to.assign(p, std::strlen(p));
    else
        to.clear();
    MakeOneLineUtf8(to);
}

void OutputRowReader::Text(int column, std::string& to)
{
    Utf8(column, to);
    // Bytes below 0x80 are the same in UTF-8 and Latin-1, so the conversion runs only once a
    // higher byte turns up.
    for (const char c : to)
        if (static_cast<unsigned char>(c) >= 0x80) {
            to = ToLatin1(wxString::FromUTF8(to.c_str()));
            return;
        }
}

void OutputRowReader::Bytes(int column, std::string& to)
{
    // The blob is fetched before its size, the order SQLite asks for, so that the length belongs
    // to the form just returned. Unlike Utf8, this does not stop at a NUL.
    const char* p = static_cast<const char*>(sqlite3_column_blob(st_.Handle(), column));
    const int length = sqlite3_column_bytes(st_.Handle(), column);
    if (!p || length <= 0) {
        to.clear();
        return;
    }
    to.assign(p, static_cast<std::size_t>(length));
    MakeOneLineUtf8(to);
    // Plain ASCII, nearly every field, is taken as it is.
    for (const char c : to)
        if (static_cast<unsigned char>(c) >= 0x80) {
            to = ToLatin1(wxString::FromUTF8(to.data(), to.size()));
            return;
        }
}

std::string Utf8ToLatin1(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return ToLatin1(wxString::FromUTF8(std::string(text).c_str()));
    return std::string(text);
}

std::string TrimEndBytes(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

std::string PadRightBytes(std::string_view text, std::size_t width)
{
    std::string out(text);
    if (out.size() < width)
        out.append(width - out.size(), ' ');
    return out;
}

// The match is exact, trailing blank included: "AM " becomes "PH ", while "AM" comes back
// unchanged. In that last case the view points into the caller's text and is valid only as long as
// that text.
std::string_view CabrilloModeBytes(std::string_view mode)
{
    if (mode == "SSB" || mode == "AM " || mode == "FM ")
        return "PH ";
    if (mode == "DIG")
        return "DG ";
    return mode;
}
