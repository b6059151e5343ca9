/*
 * Builds the text log of the field-day contest, its section scores and the small operators file.
 * Contacts are read from the database in time order and passed one by one to ZqLogWriter, which
 * lays out pages per band and adds up the summary as it goes, or to ZqSectionTally, which scores
 * all twelve sections in one pass. Time order is essential: the first row fixes the year and the
 * start of the six-hour period, and the first row beyond that period closes it for good. Bytes
 * then puts the summary sheet in front of the band pages. ZqOutOfSection is the shared rule for
 * what counts in a section.
 */
#include "outputs/zqfd_log.h"

#include "contests/contest_frame.h"
#include "core/ctables.h"
#include "core/globls.h"
#include "core/text_field.h"
#include "outputs/output_texts.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Band class and mode class are separated by "/", and ZqOutOfSection compares both parts by their
// text, so a changed spelling here must be changed there as well. The trailing blanks bring all
// names to 17 characters.
const char* const ZqSections[12] = {
    "All Band/C W     ", "All Band/Phone   ", "All Band/Digital ", "All Band/All Mode",
    "H F/C W          ", "H F/Phone        ", "H F/Digital      ", "H F/All Mode     ",
    "VHF-UHF/C W      ", "VHF-UHF/Phone    ", "VHF-UHF/Digital  ", "VHF-UHF/All Mode ",
};

// Each label is six characters wide and stands at the index of its band in BandsAll. The import
// looks bands up by these same strings, so changing one stops listings already written from being
// read back.
const char* const ZqBandLabels[21] = {"  1.8 ", "  3.5 ", "    7 ", "   14 ", "   21 ", "   28 ", "   50 ",
                                      "  144 ", "  420 ", "  1.2G", "  2.4G", "  3.3G", "  5.6G", "  10.G",
                                      "  24.G", "  47.G", "  78.G", " 120.G", " 140.G", " 240.G", ">300.G"};

namespace {

wxString W(const char* text) { return wxString::FromUTF8(text); }

const char* const ColumnHead = "        Time   Band  Mode  Call Sign      Nmbr     Nmbr    Points  Dist   WLctr";
const char* const ColumnHead2 = "        (UTC)  (MHz)                      Sent     Rcvd";

constexpr std::int64_t SixHours = 6 * 3600;

// A time that cannot be read counts as second 0 rather than stopping the output.
std::int64_t Seconds(const ZqRow& row) { return ContactSeconds(row.zDTime.data(), row.zDTime.size()).value_or(0); }

// Within six hours (inclusive) of `first`.
bool Within(const ZqRow& row, std::int64_t first) { return Seconds(row) - first <= SixHours; }

// The last label is also the fallback, which is why the loop stops at 20: a band that matches none
// of the first twenty is printed as ">300.G".
const char* BandLabel(const std::string& band)
{
    for (int i = 0; i < 20; ++i)
        if (band == BandsAll[i])
            return ZqBandLabels[i];
    return ZqBandLabels[20];
}

const char* ModeLabel(const std::string& mode)
{
    if (mode == "CW ")
        return "   CW";
    if (mode == "SSB")
        return "  SSB";
    if (mode == "FM ")
        return "   FM";
    if (mode == "AM ")
        return "   AM";
    if (mode == "DIG")
        return "  DIG";
    return "  ???";
}

void PageHead(OutputText& out, const std::string& year, const std::string& call, const std::string& title)
{
    out.Append("\n\f\n\tTarquell Field Day Contest ");
    out.Append(year);
    out.Append("\t\tCallsign:   ");
    out.Append(call);
    out.Append("\n\tSection:   ");
    out.Append(title);
    out.Append("\n\n");
    out.Append(ColumnHead);
    out.Append("\n");
    out.Append(ColumnHead2);
    out.Append("\n\n");
}

std::string Printed(const char* format, long value)
{
    // The longest format used, the page foot, has 24 characters besides the number; with 20 for a
    // 64-bit value and the closing zero that makes 45 of the 48.
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// `rptX` with trailing blanks removed, `nmbX` after it, trailing blanks
// removed, padded to `width`.
void ExchangeColumn(OutputText& out, const std::string& rpt, const std::string& nmb, std::size_t width)
{
    // Trimming the report first closes the gap after a phone report: "59 " and "001" become
    // "59001". The import cuts after two characters for phone and three otherwise, and so depends
    // on this.
    std::string text = TrimEndBytes(rpt);
    text += nmb;
    out.AppendPadded(TrimEndBytes(text), width);
}

}  // namespace

// The ascending order by time is what the six-hour checks in this code rest on.
void ReadEachZqRow(wxSQLite3Database& db, const std::function<void(const ZqRow&)>& take)
{
    OutputRowReader rs(
        db,
        "SELECT sql_zDTime, sql_Band, sql_iBand, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, sql_rptRcvd, "
        "sql_nmbRcvd, sql_Points, sql_Status, sql_Heading, sql_Name FROM contLog ORDER BY sql_zDTime;");
    ZqRow row;
    // The order must be that of the columns in the SELECT, as the index alone joins the two; a
    // column added there needs its field here and a new loop bound.
    std::string* fields[] = {&row.zDTime,  &row.band,    &row.iBand,   &row.mode,    &row.callSign,
                             &row.rptSent, &row.nmbSent, &row.rptRcvd, &row.nmbRcvd, &row.points,
                             &row.status,  &row.heading, &row.name};
    while (rs.Next()) {
        for (int i = 0; i < 13; ++i)
            rs.Text(i, *fields[i]);
        // The same row object is filled again for the next contact, so a receiver has to copy what
        // it wants to keep, as ReadZqRows does.
        take(row);
    }
}

std::vector<ZqRow> ReadZqRows(wxSQLite3Database& db)
{
    std::vector<ZqRow> rows;
    ReadEachZqRow(db, [&rows](const ZqRow& row) { rows.push_back(row); });
    return rows;
}

// True when the contact does not count. For "VHF-UHF/Phone    " an "FM " contact on 144 counts,
// while one on 14, or a "CW " one on 144, does not.
bool ZqOutOfSection(std::string_view section, std::string_view iBand, std::string_view mode)
{
    const std::size_t slash = section.find('/');
    const std::string_view bandClass = section.substr(0, slash);
    std::string_view modeClass = slash == std::string_view::npos ? std::string_view() : section.substr(slash + 1);
    // The names are padded, so "C W     " has to become "C W" before it is compared.
    while (!modeClass.empty() && modeClass.back() == ' ')
        modeClass.remove_suffix(1);
    const long mhz = LeadingNumberIn(iBand);
    // Both comparisons are strict, so a value of exactly 30 is refused by neither band class.
    if (bandClass == "H F" && mhz > 30)
        return true;
    if (bandClass == "VHF-UHF" && mhz < 30)
        return true;
    if (modeClass == "C W")
        return mode != "CW ";
    if (modeClass == "Phone")
        return mode != "SSB" && mode != "AM " && mode != "FM ";
    if (modeClass == "Digital")
        return mode != "DIG";
    // "All Band" and "All Mode" have no test of their own: they exclude nothing and end here.
    return false;
}

bool ZqExceedsSixHours(const std::vector<ZqRow>& rows)
{
    // The empty check guards front and back, and makes a log without contacts count as exceeding.
    // Exactly 21600 seconds is still within the six hours.
    return rows.empty() || Seconds(rows.back()) - Seconds(rows.front()) > SixHours;
}

long ZqSectionScore(const wxString& section, bool sixHour, const std::vector<ZqRow>& rows)
{
    const std::string name = ToLatin1(section);
    long score = 0;
    for (const ZqRow& row : rows) {
        // Leaving the loop is enough because the rows are in time order, so no later one can fall
        // within the period again.
        if (sixHour && !Within(row, Seconds(rows.front())))
            break;
        if (!ZqOutOfSection(name, row.iBand, row.mode))
            score += LeadingNumberIn(row.points);
    }
    return score;
}

std::vector<wxString> ZqSectionLines(bool sixHour, const std::vector<ZqRow>& rows)
{
    ZqSectionTally tally;
    for (const ZqRow& row : rows)
        tally.Add(row);
    return tally.Lines(sixHour);
}

// Gives in one pass what ZqSectionScore gives for one section at a time, for both the full and the
// six-hour log, without keeping the rows.
void ZqSectionTally::Add(const ZqRow& row)
{
    last_ = Seconds(row);
    if (!any_) {
        any_ = true;
        first_ = last_;
    }
    // Once false it stays false, which matches the break in ZqSectionScore.
    within_ = within_ && last_ - first_ <= SixHours;
    const long points = LeadingNumberIn(row.points);
    // A contact adds to each section it fits: CW on 14 MHz goes to All Band/C W, All Band/All
    // Mode, H F/C W and H F/All Mode.
    for (int i = 0; i < 12; ++i)
        if (!ZqOutOfSection(ZqSections[i], row.iBand, row.mode)) {
            all_[i] += points;
            if (within_)
                sixHours_[i] += points;
        }
}

bool ZqSectionTally::ExceedsSixHours() const { return !any_ || last_ - first_ > SixHours; }

std::vector<wxString> ZqSectionTally::Lines(bool sixHour) const
{
    std::vector<wxString> lines;
    // Leading zeros make the text order follow the score for values up to 99999: 950 becomes
    // "00950" and sorts below "01200".
    for (int i = 0; i < 12; ++i)
        lines.push_back(wxString::Format(wxT("%.5ld  "), sixHour ? sixHours_[i] : all_[i]) + W(ZqSections[i]));
    // Highest score first; equal scores fall back to the section name, in descending order.
    std::sort(lines.begin(), lines.end(), [](const wxString& a, const wxString& b) { return a > b; });
    return lines;
}

std::vector<wxString> ZqBandList(const std::vector<ZqRow>& rows)
{
    // An empty form is enough, since the band order depends on the rows alone; this way the list
    // follows the same order as the written pages.
    ZqLogWriter writer{ZqForm()};
    for (const ZqRow& row : rows)
        writer.Add(row);
    std::vector<wxString> bands;
    for (const std::string& band : writer.Bands())
        bands.push_back(FromLatin1(band));
    return bands;
}

wxString ZqCategoryText(bool sixHour, int portStn, int multiOp)
{
    wxString text = sixHour ? wxT("Six Hour") : wxT("24 Hour");
    // The number of operators is named for a portable station only; a home station gets the same
    // text whatever multiOp says.
    if (portStn != 0)
        text += wxString(wxT(" Portable Operation - ")) + (multiOp ? wxT("Multiple Operator") : wxT("Single Operator"));
    else
        text += wxT(" - Home Station");
    return text;
}

ZqLogWriter::ZqLogWriter(const ZqForm& given) : form_(given)
{
    // Line breaks inside a field would upset the layout of the summary sheet, so the fields are
    // made single lines. That would also join the operators, so their text is put back as given.
    form_.header = OneLineHeader(given.header);
    form_.header.operators = given.header.operators;  // listed one a line
    for (wxString* value : {&form_.ownCall, &form_.actvLctr, &form_.section, &form_.today})
        *value = OneLineText(*value);
    // Converted once, as these are needed again for each page head or contact.
    call_ = ToLatin1(form_.ownCall);
    section_ = ToLatin1(form_.section);
    category_ = ToLatin1(ZqCategoryText(form_.sixHour, form_.portStn, form_.multiOp));
}

ZqLogWriter::BandPages& ZqLogWriter::BandOf(const ZqRow& row, long mhz)
{
    // Looks first at the band of the previous contact, which spares the search while contacts stay
    // on one band. The size check covers the first call, when there are no bands yet.
    if (lastBand_ < bands_.size() && bands_[lastBand_].band == row.band)
        return bands_[lastBand_];
    for (lastBand_ = 0; lastBand_ < bands_.size(); ++lastBand_)
        if (bands_[lastBand_].band == row.band)
            return bands_[lastBand_];
    // The search has left lastBand_ at the old size, which is the index the new entry gets, so the
    // next contact finds it at once.
    BandPages& band = bands_.emplace_back();
    band.band = row.band;
    band.lowestMhz = mhz;
    // added_ is raised only at the end of Add, so here it is still the index of the current row.
    band.lowestAt = added_;
    return band;
}

void ZqLogWriter::Add(const ZqRow& row)
{
    if (added_ == 0) {
        year_ = row.zDTime.substr(0, 4);
        first_ = Seconds(row);
    }
    const long mhz = LeadingNumberIn(row.iBand);
    // Closed by the first contact beyond six hours and not opened again; later contacts still get
    // their lines in the pages but no longer enter the summary.
    if (summaryOpen_ && form_.sixHour && !Within(row, first_))
        summaryOpen_ = false;
    if (summaryOpen_) {
        // Made and available take in each contact of the period, scoring and claimed only those of
        // the chosen section. A 2-point contact outside the section raises the available score by
        // 2 and the claimed one by nothing.
        const long p = LeadingNumberIn(row.points);
        ++made_;
        available_ += p;
        if (!ZqOutOfSection(section_, row.iBand, row.mode)) {
            ++scoring_;
            claimed_ += p;
        }
    }
    BandPages& band = BandOf(row, mhz);
    // Strictly lower, so among rows with the same lowest frequency the earliest keeps its place
    // for the ordering of the bands.
    if (mhz < band.lowestMhz) {
        band.lowestMhz = mhz;
        band.lowestAt = added_;
    }
    AddToBand(band, row, mhz);
    ++added_;
}

void ZqLogWriter::AddToBand(BandPages& band, const ZqRow& row, long iBand)
{
    const auto head = [&](OutputText& page) { PageHead(page, year_, call_, category_ + "  (" + band.band + ")"); };
    if (band.pages.empty())
        band.pages.emplace_back();
    // A blank line parts the contacts in groups of five: the row that follows it has group 0, the
    // next four bring it to 4, and the one after that reaches 5. When that row also starts a new
    // page, the blank line still goes to the old one.
    if (++band.group == 5) {
        band.pages.back().Append('\n');
        band.group = 0;
        ++band.lines;
    }
    ++band.lines;
    // The new head counts as six lines, and the grouping starts over so that a page begins with a
    // full group.
    if (band.lines >= 60) {
        head(band.pages.emplace_back());
        band.lines = 6;
        band.group = 0;
    } else if (band.lines < 0) {
        head(band.pages.back());
        band.lines = 6;
        band.group = 0;
    }
    // Taken only after a page may have been added; taken earlier, it would refer to the page just
    // finished.
    OutputText& out = band.pages.back();
    // Measured from the first contact of the whole log, not of this band, and printed once per
    // band. The text contains three line ends, hence the three lines added.
    if (form_.sixHour && band.within && !Within(row, first_)) {
        band.within = false;
        band.lines += 3;
        out.Append("\n        --------- End of SIX Hour Log ---------------\n\n");
    }
    // Eight blanks, five for the time, six for the band, five for the mode and three blanks put
    // the call at column 27, where the import looks for it.
    out.Append("        ");
    // Characters 11 to 15 of the stored time are the hour and minute. The minimum keeps a shorter
    // string from making substr throw; it gives an empty field instead.
    out.Append(std::string_view(row.zDTime).substr(std::min<std::size_t>(11, row.zDTime.size()), 5));
    out.Append(BandLabel(row.band));
    out.Append(ModeLabel(row.mode));
    out.Append("   ");
    out.AppendPadded(TrimEndBytes(row.callSign), 14);
    ExchangeColumn(out, row.rptSent, row.nmbSent, 10);
    ExchangeColumn(out, row.rptRcvd, row.nmbRcvd, 8);
    // The score area is twelve characters in each case: blanks after the cut, dashes outside the
    // section, otherwise six for the points and six for the mark or distance. The locator
    // therefore keeps its column.
    if (!band.within) {
        out.Append("            ");
    } else if (ZqOutOfSection(section_, row.iBand, row.mode)) {
        out.Append("------------");
    } else {
        const long p = LeadingNumberIn(row.points);
        out.AppendPadded(Printed("%4ld", p), 6);
        if (!row.status.empty() && row.status[0] == 'D')
            out.Append("*Dup* ");
        else if (!row.status.empty() && row.status[0] == 'I')
            out.Append("*Inv* ");
        else if (iBand > 30) {
            const long h = LeadingNumberIn(row.heading);
            // A negative heading prints its size behind ">": -452 gives ">  452". When the heading
            // is zero, the number at the start of Name is used instead.
            const long n = h != 0 ? std::labs(h) : LeadingNumberIn(row.name);
            out.Append(h < 0 ? '>' : ' ');
            out.Append(Printed("%5ld", n));
        } else {
            out.Append("      ");
        }
        // Only rows within the period and the section get here, the same ones the summary counts
        // as scoring, so the band totals add up to the claimed score.
        ++band.contacts;
        band.points += p;
    }
    // Above 30 MHz the locator is printed also for rows that do not score. It must stay the last
    // word on the line, because the import takes it from there.
    if (iBand > 30) {
        const std::string locator = row.name.substr(0, row.name.find(' '));
        if (IsLocator(FromLatin1(locator))) {
            out.Append("   ");
            out.Append(locator);
        }
    }
    out.Append('\n');
}

std::vector<const ZqLogWriter::BandPages*> ZqLogWriter::BandsInOrder() const
{
    std::vector<const BandPages*> order;
    for (const BandPages& band : bands_)
        order.push_back(&band);
    std::sort(order.begin(), order.end(), [](const BandPages* a, const BandPages* b) {
        // Bands of equal frequency are ordered by the row where it first appeared. No two bands
        // share a row, so the order is always settled.
        return a->lowestMhz != b->lowestMhz ? a->lowestMhz < b->lowestMhz : a->lowestAt < b->lowestAt;
    });
    return order;
}

std::vector<std::string> ZqLogWriter::Bands() const
{
    std::vector<std::string> names;
    for (const BandPages* band : BandsInOrder())
        names.push_back(band->band);
    return names;
}

std::string ZqLogWriter::Bytes() const
{
    OutputText out;
    // Without contacts the result is empty, with no summary sheet either.
    if (added_ == 0)
        return out.Bytes();
    const ZqForm& form = form_;
    const OutputHeader& h = form.header;
    const wxString year = FromLatin1(year_);
    out.Raw(wxT("\t\t\tTarquell Field Day Contest ") + year + wxT("\n\n"));
    out.Raw(wxT("\t\t\t\tContest   Log\n\n"));
    out.Raw(wxT("\tCallsign:\t") + form.ownCall + wxT("\n\n"));
    out.Raw(wxT("\tName:\t\t") + h.name + wxT("\n\n"));
    out.Raw(wxT("\tAddress:\t") + h.address[0] + wxT("\n"));
    for (int i = 1; i < 4; ++i)
        out.Raw(wxT("\t\t\t") + h.address[i] + wxT("\n"));
    if (!TrimEnd(h.email).empty())
        out.Raw(wxT("\n\te-Mail:\t\t") + TrimEnd(h.email) + wxT("\n"));
    out.Raw(wxT("\n\tPortable Loctn:\t") + TrimEnd(h.location) + wxT("\n"));
    out.Raw(wxT("\n\tActivtd Locatr:\t") + form.actvLctr + wxT("\n"));
    out.Raw(wxT("\n\tCategory:\t") + FromLatin1(category_) + wxT("\n"));
    // The operators box, one operator a line; blank lines at its end dropped.
    std::vector<wxString> operators = TextLines(h.operators);
    // Done before the test below, so a box with only blank lines gives no Operators heading.
    while (!operators.empty() && TrimEnd(operators.back()).empty())
        operators.pop_back();
    if (form.multiOp && !operators.empty()) {
        // Every non-empty line is listed, however short.
        operators.back() = TrimEnd(operators.back());
        out.Raw(wxT("\n\tOperators:\t") + operators.front() + wxT("\n"));
        for (std::size_t i = 1; i < operators.size(); ++i) {
            const wxString line = TrimEnd(operators[i]);
            if (!line.empty())
                out.Raw(wxT("\t\t\t") + line + wxT("\n"));
        }
    }
    out.Raw(wxT("\n\tSection:\t") + form.section + wxT("\n"));
    out.Raw(wxString::Format(wxT("\n\tNo.of Contacts:\tScoring: %ld\t(Made: %ld)"), scoring_, made_));
    out.Raw(wxString::Format(wxT("\n\n\tScore:\t\tClaimed: %ld\t(Avlb: %ld)"), claimed_, available_));
    out.Raw(wxT("\n\n\tDeclaration:\tI Hereby certify that this station was\n"
                "\t\t\toperated in accordance with the rules and\n"
                "\t\t\tspirit of the contest and that the contest\n"
                "\t\t\tmanager's decision will be accepted as final.\n\n"));
    out.Raw(wxT("\n\tSigned:\t\t_____ ") + h.name + wxT(" ____\t") + form.today + wxT("\n"));
    out.Raw(wxT("\n\n\n\tLog Created By:  VK0QZX ") + W(texts::OutCreatedBy) + wxT("\n\n"));
    // The summary sheet is page 1. For a first band of three pages the feet read 2 and 3 ahead of
    // its second and third page, and after adding 3 the totals line closes the last one as page 4.
    long page = 1;
    for (const BandPages* band : BandsInOrder()) {
        for (std::size_t k = 0; k < band->pages.size(); ++k) {
            if (k > 0)
                out.Append(Printed("\n          \t\t\t\t\t\t\tPage: %ld", page + static_cast<long>(k)));
            out.Append(band->pages[k]);
        }
        // Fills the band's last page so that the totals stand at its foot: a count of 40 adds 60 -
        // 41 = 19 line ends. The condition also keeps a negative number from being turned into a
        // huge size.
        if (band->lines + 1 < 60)
            out.Append(std::string(static_cast<std::size_t>(60 - (band->lines + 1)), '\n'));
        page += static_cast<long>(band->pages.size());
        out.Raw(wxString::Format(wxT("\n          Band Totals:\tContacts: %ld\t\tPoints: %ld\t\tPage: %ld\n"),
                                 band->contacts, band->points, page));
    }
    return out.Bytes();
}

std::string ZqLogBytes(const ZqForm& form, const std::vector<ZqRow>& rows)
{
    return WrittenFromRows<ZqLogWriter>(form, rows);
}

std::string ZqLogBytes(const ZqForm& form, wxSQLite3Database& db)
{
    // Reads the rows straight from the database into the writer, so the contacts need not be held
    // in a vector first.
    return WrittenFromLog<ZqLogWriter>(form, db, ReadEachZqRow);
}

wxString ZqFileName(const wxString& ownCall) { return OwnCallFileName(ownCall, wxT("_LogToSubmit.TXT")); }

std::string ZqOperatorsFileBytes(const wxString& operators)
{
    std::vector<wxString> lines = TextLines(operators);
    // Empty lines at the end are dropped and one line end is put back, so "A" followed by two
    // empty lines is written as "A" and a single line end. An empty box gives just the line end.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i)
        bytes += (i ? "\n" : "") + ToLatin1(lines[i]);
    return bytes + "\n";
}

wxString ZqOperatorsFromFile(const std::string& bytes)
{
    wxString text = FromLatin1(bytes);
    // With the carriage returns gone, CR LF and LF files give the same text.
    text.Replace(wxT("\r"), wxEmptyString);
    return text;
}
