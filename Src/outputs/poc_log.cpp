/*
 * Turns contacts and form data into the text of the POC log. ReadEachPocRow fetches the rows
 * sorted by their stored time, PocQsoWriter writes each as a line of columns and counts as it
 * goes, and the head and end are written around them. The end has to come last because its wording
 * depends on those counts. Of the two PocLogBytes, the one given a database returns an empty
 * string for an empty log, while the one given a vector still writes head and end.
 */
#include "outputs/poc_log.h"

#include "contests/contest_frame.h"
#include "core/ctables.h"
#include "core/globls.h"
#include "core/text_field.h"
#include "outputs/output_texts.h"

#include <wx/wxsqlite3.h>

#include <functional>

#include <algorithm>

namespace {

// Runs parallel to BandsHF5: entry i must belong to the band at index i there. Each label is six
// characters wide, trailing blank included, to match the computed columns.
const char* const PocBandFreqLabels[5] = {" 3500 ", " 7000 ", "14000 ", "21000 ", "28000 "};

wxString W(const char* text) { return wxString::FromUTF8(text); }

// `text` right-aligned in `width` characters.
void AppendRight(OutputText& out, std::string_view text, std::size_t width)
{
    // "100" in a width of 4 becomes " 100". Text that is already too wide is written whole, which
    // shifts the columns behind it but loses nothing.
    if (text.size() < width)
        out.Append(std::string(width - text.size(), ' '));
    out.Append(text);
}

// The frequency column of a band, six characters: the POC band's value, else
// the band's own frequency (its lower edge in kHz up to 10 m, its designator
// above), else "XXXXX" as the Cabrillo log writes it.
std::string BandFreqColumn(const std::string& band)
{
    for (int i = 0; i < 5; ++i)
        if (band == BandsHF5[i])
            return PocBandFreqLabels[i];
    const wxString value = BandFrequencyValue(FromLatin1(band));
    const std::string text = value.empty() ? std::string("XXXXX") : ToLatin1(value);
    // Pads to five characters and adds the separating blank, so "432" becomes "  432 ". The size
    // test keeps the unsigned subtraction from wrapping on longer text.
    return std::string(text.size() < 5 ? 5 - text.size() : 0, ' ') + text + ' ';
}

// The frequency column, six characters: the stored kHz value, else the
// band's column.
void FreqColumn(OutputText& out, const PocRow& row, TextMemo<std::string>& bandColumns)
{
    const long khz = LeadingNumberIn(row.freq);
    // A missing, unreadable or zero frequency falls through to the band's column; a stored 7030 is
    // written as " 7030 ".
    if (khz > 0) {
        AppendRight(out, std::to_string(khz), 5);
        out.Append(' ');
        return;
    }
    out.Append(bandColumns.Of(row.band, BandFreqColumn));
}

// "%c %s ": the mark (fifth character, blank when missing) and the serial.
void SerialColumn(OutputText& out, const std::string& value)
{
    // The mark is stored last but printed first: "0012R" becomes "R 0012 ", and "0012" without a
    // mark becomes "  0012 ".
    out.Append(value.size() >= 5 ? value[4] : ' ');
    out.Append(' ');
    out.Append(std::string_view(value).substr(0, 4));
    out.Append(' ');
}

// The first four characters upper-cased when they are a locator, else "----".
std::string Locator4Column(const std::string& text)
{
    std::string four = text.substr(0, 4);
    for (char& c : four)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return IsLocator4(FromLatin1(four)) ? four : std::string("----");
}

// "yyyy-mm-dd hhmm" of a stored time (seconds dropped).
void DateAndTime(OutputText& out, const std::string& zDTime)
{
    std::string when = zDTime;
    // Only the two separators are tested. A time such as "yyyy-mm-dd 07:45:30" passes and is cut
    // to "yyyy-mm-dd 0745"; other forms are parsed and rewritten first, and text that cannot be
    // parsed is sliced as it stands.
    if (!(when.size() >= 16 && when[10] == ' ' && when[13] == ':')) {
        const std::optional<std::int64_t> minute = ContactMinute(zDTime.data(), zDTime.size());
        if (minute)
            when = ToLatin1(MinuteText(*minute, 0));
    }
    const std::string_view w(when);
    out.Append(w.substr(0, 10));
    out.Append(' ');
    // substr throws if the start lies beyond the end, so the start is clamped and a short text
    // yields an empty piece.
    out.Append(w.substr(std::min<std::size_t>(11, w.size()), 2));
    out.Append(w.substr(std::min<std::size_t>(14, w.size()), 2));
}

// The header lines, up to the QSO lines.
void PocHead(OutputText& out, const PocForm& form)
{
    const OutputHeader h = OneLineHeader(form.header);
    out.Raw(wxT("START-OF-LOG: 3.0\n\n"));
    out.Raw(wxT("CONTEST: POC\n\n"));
    // nmbrTx is a setting and not a count: 1 is written as TWO, other values as ONE.
    out.Raw(wxString::Format(wxT("CATEGORY-TRANSMITTER: %s\n\n"), form.nmbrTx == 1 ? wxT("TWO") : wxT("ONE")));
    // Rounds hundredths to whole points, halves upwards: 1249 gives 12 and 1250 gives 13.
    out.Raw(wxString::Format(wxT("CLAIMED-SCORE: %d\n\n"), static_cast<int>((form.claimedScore + 50) / 100)));
    out.Raw(wxT("CALLSIGN: ") + OneLineText(form.callSign) + wxT("\n\n"));
    out.Raw(wxT("NAME: ") + h.name + wxT("\n\n"));
    for (int i = 0; i < 3; ++i)
        out.Raw(wxT("ADDRESS: ") + h.address[i] + wxT("\n"));
    // The fourth address line stands outside the loop because it also carries the empty line that
    // closes the block.
    out.Raw(wxT("ADDRESS: ") + h.address[3] + wxT("\n\n"));
    out.Raw(wxT("GRID-LOCATOR: ") + OneLineText(form.actvLctr) + wxT("\n\n"));
    out.Raw(wxT("EMAIL: ") + h.email + wxT("\n\n"));
    out.Raw(wxT("OPERATORS: ") + h.operators + wxT("\n\n"));
    for (const wxString& line : OutputSoapboxLines(h.soapbox, 71))
        out.Line(line);
    out.Raw(wxT("SOAPBOX:\n\n"));
    out.Raw(wxT("CREATED-BY: VK0QZX ") + W(texts::OutCreatedBy) + wxT("\n\n"));
}

void PocEnd(OutputText& out, bool postContest)
{
    out.Raw(postContest ? wxT("\nEND-OF-LOG::\n\n\n") : wxT("\nEND-OF-LOG:\n\n\n"));
}

}  // namespace

void ReadEachPocRow(wxSQLite3Database& db, const std::function<void(const PocRow&)>& take)
{
    OutputRowReader rs(db,
                       "SELECT sql_zDTime, sql_Band, sql_Mode, sql_Freq, sql_nmbSent, sql_nmbRcvd, sql_ALctr, "
                       "sql_callSign, sql_Name, sql_txPower, sql_pcMode FROM contLog ORDER BY sql_zDTime;");
    PocRow row;
    // The order must match the columns of the SELECT, and the loop bound their number. The
    // pointers refer to the single `row`, which is overwritten for each contact.
    std::string* fields[] = {&row.zDTime, &row.band, &row.mode, &row.freq, &row.nmbSent, &row.nmbRcvd,
                             &row.aLctr,  &row.callSign, &row.name, &row.txPower, &row.pcMode};
    while (rs.Next()) {
        for (int i = 0; i < 11; ++i)
            rs.Text(i, *fields[i]);
        take(row);
    }
}

std::vector<PocRow> ReadPocRows(wxSQLite3Database& db)
{
    std::vector<PocRow> rows;
    // push_back copies the record, which is needed because the reader reuses it for the next
    // contact.
    ReadEachPocRow(db, [&rows](const PocRow& row) { rows.push_back(row); });
    return rows;
}

// `out` is held by reference and must outlive the writer. The own call is padded once here because
// it is the same on every line.
PocQsoWriter::PocQsoWriter(OutputText& out, const wxString& callSign)
    : out_(out), own_(ToLatin1(PadRight(OneLineText(callSign), 11)))
{
}

void PocQsoWriter::Add(const PocRow& row)
{
    out_.Append("QSO: ");
    FreqColumn(out_, row, bandColumns_);
    out_.Append(CabrilloModeBytes(row.mode));
    DateAndTime(out_, row.zDTime);
    out_.Append(' ');
    out_.Append(own_);
    SerialColumn(out_, row.nmbSent);
    out_.Append(locators_.Of(row.aLctr, Locator4Column));
    out_.Append(' ');
    out_.AppendPadded(row.callSign, 11);
    SerialColumn(out_, row.nmbRcvd);
    // The other station's locator is taken from the name field, so an ordinary name there is
    // written as "----".
    out_.Append(locators_.Of(row.name, Locator4Column));
    out_.Append(' ');
    AppendRight(out_, row.txPower, 4);
    out_.LineBytes(" ");
    // Seven contacts give one empty line, after the fifth; the last two are followed only by the
    // line feed that PocEnd puts before its own text.
    if (++inGroup_ == 5) {
        out_.LineBytes({});
        inGroup_ = 0;
    }
    ++count_;
    if (!row.pcMode.empty())
        ++postContest_;
}

// The first test matters for small logs: with a single contact count_ / 2 is 0, and the second
// test alone would hold without any late entry.
bool PocQsoWriter::PostContest() const { return postContest_ > 0 && postContest_ >= count_ / 2; }

bool PocQsoLines(OutputText& out, const wxString& callSign, const std::vector<PocRow>& rows)
{
    if (rows.empty())
        return false;  // no QSO line at all
    PocQsoWriter lines(out, callSign);
    for (const PocRow& row : rows)
        lines.Add(row);
    return lines.PostContest();
}

std::string PocLogBytes(const PocForm& form, const std::vector<PocRow>& rows)
{
    OutputText out;
    PocHead(out, form);
    // The argument is evaluated before PocEnd is entered, so the contact lines are already in
    // `out` when the end is appended.
    PocEnd(out, PocQsoLines(out, form.callSign, rows));
    return out.Bytes();
}

std::string PocLogBytes(const PocForm& form, wxSQLite3Database& db)
{
    OutputText out;
    PocHead(out, form);
    PocQsoWriter lines(out, form.callSign);
    ReadEachPocRow(db, [&lines](const PocRow& row) { lines.Add(row); });
    // The head is already in `out` by now, so emptiness has to be judged by the count and not by
    // the text.
    if (lines.Count() == 0)
        return std::string();
    PocEnd(out, lines.PostContest());
    return out.Bytes();
}

wxString PocFileName(const wxString& ownCall)
{
    const wxString call = OutputCallPart(ownCall);
    return call.empty() ? wxString() : call + wxT(".CBR");
}
