/*
 * Turns the contacts into a paged text log and keeps the small operators file that goes with it.
 * WqLogBytes drives the log: it copies the form, flattens its texts to single lines, then has the
 * summary, the branch page and the pages of each band append to one OutputText. The rows should
 * come in time order, as ReadWqRows gives them, since the year is taken from the first row and the
 * blank lines follow changes of hour. WqOperatorsFileBytes and WqOperatorsFromFile are a pair:
 * they must agree on the columns of the count line and on the order of the groups.
 */
#include "outputs/wqfd_log.h"

#include "core/arcall.h"
#include "core/ctables.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "outputs/output_texts.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace {

wxString W(const char* text) { return wxString::FromUTF8(text); }

// A mode that begins with "C" is CW; every other mode is phone.
bool IsCw(const std::string& mode) { return Begins(mode, 'C'); }

// 0 for 80 m, 1 for every other band.
int WqBandIndex(const std::string& band) { return band == Bands80To40[0] ? 0 : 1; }

// A text of n-1 or more characters cut to n-1 and one blank appended; a
// shorter one padded to n.
wxString Fit(const wxString& text, std::size_t n)
{
    // With n = 40 a text of 45 characters keeps its first 39 and gets a blank, so a long entry
    // never touches the column after it.
    return text.length() >= n - 1 ? text.Left(n - 1) + wxT(" ") : PadRight(text, n);
}

wxString Cut(const wxString& text, std::size_t n) { return text.length() > n ? text.Left(n) : text; }

// Trim changes the string it is called on, so a copy is trimmed, first at the right end and then
// at the left.
wxString BranchName(const wxString& branch) { return NzartBranchName(wxString(branch).Trim(true).Trim(false)); }

// Whether each call is a New Zealand call, parsed once per call.
class ZlCalls {
public:
    bool operator()(const std::string& call)
    {
        // The key is the call's text exactly as the row holds it; a call worked on several bands
        // is parsed at its first contact and looked up after that.
        auto found = known_.find(call);
        if (found == known_.end())
            found = known_.emplace(call, arCall(FromLatin1(call)).IsZl()).first;
        return found->second;
    }

private:
    std::unordered_map<std::string, bool> known_;
};

// Needs at least one row, because the year comes from rows.front(); WqLogBytes returns before this
// call when there are none.
void Summary(OutputText& out, const WqForm& form, const std::vector<WqRow>& rows)
{
    const OutputHeader& h = form.header;
    out.Raw(wxT("\t            NEW ZEALAND ASSOCIATION OF RADIO TRANSMITTERS (INC)\n\n"));
    const wxString year = FromLatin1(rows.front().zDTime.substr(0, 4));
    out.Raw(wxT("\t              FELSK MEMORIAL FIELD DAY CONTEST for ") + year + wxT("\n\n\n"));
    if (form.zlStation)
        out.Raw(wxT("\tCALLSIGN:\t") + form.ownCall + wxT("               BRANCH:  ") + BranchName(form.branch) +
                wxT("\n\n"));
    else
        out.Raw(wxT("\tCALLSIGN:\t") + form.ownCall + wxT("               (Overseas)\n\n"));
    out.Raw(wxT("\tNAME:\t\t") + h.name + wxT("\n\n"));
    out.Raw(wxT("\tADDRESS:\t") + h.address[0] + wxT("\n"));
    // These lines are written even when empty, so the address takes the same height on each sheet.
    for (int i = 1; i < 4; ++i)
        out.Raw(wxT("\t\t\t") + h.address[i] + wxT("\n"));
    const wxString email = TrimEnd(h.email);
    if (!email.empty())
        out.Raw(wxT("\n\te-MAIL:\t\t") + email + wxT("\n"));
    // The wxString around the first literal is needed: two plain literals cannot be joined with +.
    out.Raw(wxString(wxT("\n\tSECTION: ")) + (form.portStn != 0 ? wxT("Field Station") : wxT("Home Station")) +
            wxT(" - ") + form.category + wxT("\n"));
    out.Raw(wxT("\n\tNZART MEMBER OPERATORS:                 NON-MEMBER OPERATORS:"));
    if (form.zlStation) {
        const WqOperators& ops = form.ops;
        // The longer list sets the number of rows: three members and one non-member give three
        // rows, the last two with only the left column filled.
        const std::size_t n = std::max(ops.members.size(), ops.nonMembers.size());
        for (std::size_t i = 0; i < n; ++i) {
            wxString row = Fit(i < ops.members.size() ? ops.members[i] : wxString(), 40);
            if (i < ops.nonMembers.size())
                row += ops.nonMembers[i];
            out.Raw(wxT("\n\t") + Cut(row, 80));
        }
        out.Raw(wxT("\n\n\tSENIOR OPERATOR:   ") + ops.senior);
    }

    // The score leaves out rows with a status, so this total can be lower than the number of
    // contacts listed on the band pages.
    const WqScore s = WqCount(rows);
    out.Raw(wxString::Format(wxT("\n\n\tTotal Number.of Contacts:    %d\n"), s.contacts));
    out.Raw(wxT("\n\tBAND &      NUM of    UNIT    CONTACT         BAND &    BRANCH"));
    out.Raw(wxT("\n\t MODE     CONTACTS    VALUE   POINTS           MODE      MULTS"));
    // Index 1 is headed 40 but holds every band other than 80 m, as WqBandIndex sorts them. The
    // values 3, 5 and 10 are written out here and again in WqScore::Points; a change to one must
    // be made in both, or the lines no longer add up to the total.
    for (int b = 0; b < 2; ++b) {
        const int band = b == 0 ? 80 : 40;
        out.Raw(wxString::Format(wxT("\n\t%d Phone     %3d       x 3  =  %4d           %d PH       %3d"), band,
                                 s.phone[b], 3 * s.phone[b], band, s.phoneMults[b]));
        out.Raw(wxString::Format(wxT("\n\t%d C W       %3d       x 5  =  %4d           %d CW       %3d"), band, s.cw[b],
                                 5 * s.cw[b], band, s.cwMults[b]));
        out.Raw(wxString::Format(wxT("\n\t%d O'seas    %3d       x10  =  %4d"), band, s.overseas[b],
                                 10 * s.overseas[b]));
    }
    out.Raw(wxT("\n"));
    out.Raw(wxT("\n\t                      Total                     Total"));
    out.Raw(wxString::Format(wxT("\n\t             Contact Points:  %5d      Branch Mults:  %5d"), s.Points(),
                             s.Multipliers()));
    // The total is a product: 70 contact points and 4 multipliers give 280, and a log without
    // multipliers gives 0.
    out.Raw(wxString::Format(wxT("\n\n\t               TOTAL POINTS:  %5d"), s.Points() * s.Multipliers()));

    out.Raw(wxT("\n\n\tEQUIPMENT USED                          POWER OUTPUT"));
    const std::vector<wxString>& equipment = form.ops.equipment;
    // The flag, 0 or 1, serves as the number of lines the power text needs, so the power is
    // printed beside the first equipment line and also when there is no equipment.
    const std::size_t powerFlag = static_cast<std::size_t>(WqFlag(form.ops.power));
    const std::size_t n = std::max(equipment.size(), powerFlag);
    for (std::size_t i = 0; i < n; ++i) {
        wxString row = Fit(i < equipment.size() ? equipment[i] : wxString(), 40);
        if (i < powerFlag)
            row += form.ops.power;
        out.Raw(wxT("\n\t") + Cut(row, 80));
    }
    out.Raw(wxT("\n\n\tDeclaration:\tCERTIFIED THAT ALL FIELD DAY RULES WERE OBSERVED\n\n"));
    out.Raw(wxT("\n\tSigned1:\t\t___________________________\t") + form.today + wxT("\n\n"));
    out.Raw(wxT("\n\tSigned2:\t\t___________________________"));
    out.Raw(wxT("\n\n\n\tLog Created By:  VK0QZX ") + W(texts::OutCreatedBy) + wxT("\n\n"));
    out.Raw(wxT("\n\f\n"));
}

// The calls claimed as branch multipliers, one row per branch.
void BranchPage(OutputText& out, const std::vector<WqRow>& rows)
{
    out.Raw(wxT("\n\t               LIST OF CALLSIGNS CLAIMED AS BRANCH POINTS\n"));
    out.Raw(wxT("\n\tBRANCH                   80 PHONE      80 CW       40 PHONE      40 CW"));
    out.Raw(wxT("\n\t  No.   BRANCH NAME      CALLSIGN     CALLSIGN     CALLSIGN     CALLSIGN\n"));
    int lines = 6;
    // Pointers into `rows`, so nothing is copied; `rows` must stay unchanged while they are in
    // use.
    std::vector<const WqRow*> marked;
    for (const WqRow& row : rows)
        if (IsBlank(row.status) && !IsBlank(row.nPref))
            marked.push_back(&row);
    // Rows of one branch must stand together, since a row is written at each change of number. The
    // stable sort keeps contacts with the same nPref in the order they came.
    std::stable_sort(marked.begin(), marked.end(), [](const WqRow* a, const WqRow* b) { return a->nPref < b->nPref; });
    wxString branch;
    wxString calls[4];  // 80 phone, 80 CW, 40 phone, 40 CW
    // Each column is cut two short of where the next one starts and then padded, which keeps two
    // blanks between them. The calls start at 26, 39, 52 and 65 and have room for 11 characters
    // each. The cells are cleared at the end so that a call does not carry over to the next
    // branch.
    auto writeRow = [&]() {
        wxString text = PadRight(Cut(wxT("  ") + branch + wxT("  ") + NzartBranchName(branch), 24), 26);
        text = PadRight(Cut(text + calls[0], 37), 39);
        text = PadRight(Cut(text + calls[1], 50), 52);
        text = PadRight(Cut(text + calls[2], 63), 65);
        out.Raw(wxT("\n\t") + Cut(text + calls[3], 76));
        ++lines;
        for (wxString& call : calls)
            call.clear();
    };
    for (std::size_t i = 0; i < marked.size(); ++i) {
        const WqRow& row = *marked[i];
        const wxString number = FromLatin1(row.nPref.substr(0, 2));
        // The test on i keeps the first contact from writing a row for a branch that has not been
        // set yet.
        if (i > 0 && number != branch)
            writeRow();
        branch = number;
        // Band and mode pick the cell: CW on 40 m gives 2 * 1 + 1 = 3, phone on 80 m gives 0. A
        // cell holds one call, so a later one for the same cell replaces it.
        calls[2 * WqBandIndex(row.band) + (IsCw(row.mode) ? 1 : 0)] = FromLatin1(TrimEndBytes(row.callSign));
    }
    // The loop writes a branch only when the next one begins, so the last is still pending here.
    // Without marked contacts there is nothing to write.
    if (!marked.empty())
        writeRow();
    // Fills the page: after ten branches `lines` is 16 and 43 line breaks follow. The test also
    // keeps 59 - lines from going negative before it is cast to an unsigned size.
    if (lines + 1 < 60)
        out.Raw(wxString('\n', static_cast<std::size_t>(59 - lines)));
    out.Raw(wxT("\n\f\n"));
}

// The contact pages of one band; returns the number of the last page.
int BandPages(OutputText& out, const WqForm& form, const std::vector<WqRow>& rows, const std::string& band, int page)
{
    const wxString branchName = BranchName(form.branch);
    // The wording depends on whether the branch gives a name, not on zlStation or portStn.
    const std::string station =
        ToLatin1(TrimEnd(branchName).empty()
                     ? wxT("Callsign:  ") + form.ownCall + wxT("   Home Station")
                     : wxT("Callsign:  ") + form.ownCall + wxT("   ") + form.branch + wxT("  ") + branchName);
    const char* const bandColumn = band == Bands80To40[0] ? "  3.5   " : "   7    ";
    // The number is raised before it is printed, so a start from 0 heads the first page with 1 and
    // `page` is always the last number printed.
    auto pageHead = [&](std::string& text) {
        text += "\n\tNZART Felsk Field Day Contest                             Page:  " + std::to_string(++page);
        text += "\n\t" + station + "\n\n";
        text += "\tDate        Time   Call Sign    Mode  Band    Nmbr      Nmbr      Points\n";
        text += "\t(UTC)       (UTC)                     (MHz)   Sent      Rcvd\n\n";
    };
    // A negative start marks that no page is open: the first contact raises it to -4 and gets a
    // head without a form feed before it. After that `lines` is 6 or more.
    int lines = -5;
    long previousHour = -1;
    bool any = false;
    std::string text;  // the band's pages, handed to `out` in one piece
    for (const WqRow& row : rows) {
        if (row.band != band)
            continue;
        // One allocation sized for all the rows, made at the band's first contact, so that a band
        // without contacts reserves nothing.
        if (!any)
            text.reserve(rows.size() * 80);
        any = true;
        ++lines;
        if (lines >= 60) {
            text += '\f';
            pageHead(text);
            lines = 6;
        } else if (lines < 0) {
            pageHead(text);
            lines = 6;
        }
        const long hour = LeadingIntAt(row.zDTime, 11, 2);
        // A blank line parts the hours but is left out directly under a page head, where `lines`
        // is still 6. It counts as a line of the page.
        if (hour != previousHour && lines > 6) {
            text += '\n';
            ++lines;
        }
        previousHour = hour;
        text += '\t';
        text.append(row.zDTime, 0, 10);
        text += "   ";
        text.append(row.zDTime, 11, 5);
        // The fields are built in place: remember where one starts, append, trim blanks back no
        // further than that start, then pad to its width. Here the width of 12 takes in the
        // leading blanks and the stars, so "  *ZL1AB*" with 9 characters gets three blanks and
        // lines up with an unmarked call.
        const std::size_t call = text.length();
        if (IsBlank(row.nPref)) {
            text += "   ";
            text += row.callSign;
            TrimEndFrom(text, call);
        } else {
            text += "  *";
            text += row.callSign;
            TrimEndFrom(text, call);
            text += '*';
        }
        PadTo(text, call + 12);
        text += "  ";
        const std::size_t mode = text.length();
        text += row.mode;
        TrimEndFrom(text, mode);
        PadTo(text, mode + 3);
        text += ' ';
        text += bandColumn;
        // Report and number are joined as stored and trimmed only at the end, so blanks that end
        // the report stay between the two.
        const std::size_t sent = text.length();
        text += row.rptSent;
        text += row.nmbSent;
        TrimEndFrom(text, sent);
        PadTo(text, sent + 10);
        const std::size_t received = text.length();
        text += row.rptRcvd;
        text += row.nmbRcvd;
        TrimEndFrom(text, received);
        PadTo(text, received + 12);
        // Duplicates and invalid contacts are still listed, with a mark in place of their points;
        // WqCount passes over both.
        if (Begins(row.status, 'D'))
            text += "*Dup*";
        else if (Begins(row.status, 'I'))
            text += "*Inv*";
        else
            AppendNumber(text, LeadingNumberIn(row.points), 4, ' ');
        text += '\n';
    }
    out.Append(text);
    // A band without contacts prints no head and hands the page number back unchanged, so the next
    // band carries on from it.
    if (!any)
        return page;
    if (lines + 1 < 60)
        out.Raw(wxString('\n', static_cast<std::size_t>(59 - lines)));
    // Parts the 80 m pages from those that follow; the pages of the other band end without a form
    // feed.
    if (band == Bands80To40[0])
        out.Raw(wxT("\f"));
    return page;
}

}  // namespace

std::vector<WqRow> ReadWqRows(wxSQLite3Database& db)
{
    std::vector<WqRow> rows;
    OutputRowReader rs(db,
                       "SELECT sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, sql_rptRcvd, "
                       "sql_nmbRcvd, sql_Status, sql_Points, sql_nPref FROM contLog ORDER BY sql_zDTime;");
    while (rs.Next()) {
        WqRow& row = rows.emplace_back();
        // The order must match the columns of the SELECT one for one, as the index alone ties a
        // column to its field. The pointers go into the row just added and are used only within
        // this pass.
        std::string* fields[] = {&row.zDTime,  &row.band,    &row.mode,   &row.callSign, &row.rptSent, &row.nmbSent,
                                 &row.rptRcvd, &row.nmbRcvd, &row.status, &row.points,   &row.nPref};
        for (int i = 0; i < 11; ++i)
            rs.Text(i, *fields[i]);
    }
    return rows;
}

std::vector<wxString> WqBoxLines(const wxString& text)
{
    wxString value = text;
    // With the CRs gone, splitting at the line feed handles both kinds of line ending.
    value.Replace(wxT("\r"), wxEmptyString);
    // Trim also removes line breaks, so a box holding nothing but empty lines counts as blank.
    if (wxString(value).Trim(true).empty())
        return {};
    std::vector<wxString> lines;
    std::size_t start = 0;
    for (;;) {
        // Empty lines inside the text are kept: "a", an empty line and "b" give three entries. A
        // text that ends in a line feed gives an empty last entry.
        const std::size_t feed = value.find('\n', start);
        if (feed == wxString::npos) {
            lines.push_back(OneLineText(value.Mid(start)));
            return lines;
        }
        lines.push_back(OneLineText(value.Mid(start, feed - start)));
        start = feed + 1;
    }
}

int WqFlag(const wxString& text) { return wxString(text).Trim(true).empty() ? 0 : 1; }

namespace {

// The operators' lists as the files get them: every entry on one line.
WqOperators OneLineOperators(const WqOperators& given)
{
    // Works on a copy, so the caller's lists stay as they were. A line break left inside an entry
    // would shift every later line of the operators file, which is read back by counting lines.
    WqOperators ops = given;
    for (std::vector<wxString>* list : {&ops.members, &ops.nonMembers, &ops.equipment})
        for (wxString& line : *list)
            line = OneLineText(line);
    ops.senior = OneLineText(ops.senior);
    ops.power = OneLineText(ops.power);
    return ops;
}

}  // namespace

std::string WqOperatorsFileBytes(const WqOperators& given, bool zlStation)
{
    const WqOperators ops = OneLineOperators(given);
    // An empty list for the references below, so that a station outside New Zealand writes counts
    // of zero and no lines for these groups without changing `ops`.
    const std::vector<wxString> none;
    const std::vector<wxString>& members = zlStation ? ops.members : none;
    const std::vector<wxString>& nonMembers = zlStation ? ops.nonMembers : none;
    const int senior = zlStation ? WqFlag(ops.senior) : 0;
    const int power = WqFlag(ops.power);
    // Two digits and three blanks make the five-column step that the reader relies on. Three
    // members, a senior operator, one non-member, two equipment lines and a power text give "03
    // 01   01   02   01".
    wxString text = wxString::Format(wxT("%02d   %02d   %02d   %02d   %02d\n"), static_cast<int>(members.size()), senior,
                                     static_cast<int>(nonMembers.size()), static_cast<int>(ops.equipment.size()),
                                     power);
    for (const wxString& line : members)
        text += line + wxT("\n");
    // Written only when the flag in the count line is 1; the reader takes a line for it on that
    // flag alone.
    if (senior)
        text += ops.senior + wxT("\n");
    for (const wxString& line : nonMembers)
        text += line + wxT("\n");
    for (const wxString& line : ops.equipment)
        text += line + wxT("\n");
    if (power)
        text += ops.power + wxT("\n");
    return ToLatin1(text);
}

WqOperators WqOperatorsFromFile(const std::string& bytes)
{
    std::vector<wxString> lines;
    std::size_t start = 0;
    // A last line without a line feed is still taken, and a line feed at the very end adds no
    // empty line.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(TrimEnd(FromLatin1(line)));
        start = end + 1;
    }
    WqOperators ops;
    if (lines.empty())
        return ops;
    // The count line: five numbers at columns 0, 5, 10, 15 and 20.
    long counts[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        const std::size_t column = static_cast<std::size_t>(5 * i);
        // A short count line leaves the missing counts at 0, and a negative number becomes 0 as
        // well.
        if (column < lines[0].length())
            counts[i] = std::max(0L, LeadingInt(lines[0].Mid(column)));
    }
    std::size_t next = 1;
    // `next` is shared by all the groups and moves on over empty lines too, so a skipped line does
    // not shift the group after it. A count larger than the file holds stops at the last line.
    auto group = [&](long count) {
        std::vector<wxString> taken;
        for (long i = 0; i < count && next < lines.size(); ++i, ++next)
            if (!lines[next].empty())
                taken.push_back(lines[next]);
        return taken;
    };
    auto one = [&](long flag) {
        const std::vector<wxString> taken = group(flag > 0 ? 1 : 0);
        return taken.empty() ? wxString() : taken.front();
    };
    // Each call takes up where the one before stopped, so this order must be the one
    // WqOperatorsFileBytes writes.
    ops.members = group(counts[0]);
    ops.senior = one(counts[1]);
    ops.nonMembers = group(counts[2]);
    ops.equipment = group(counts[3]);
    ops.power = one(counts[4]);
    return ops;
}

wxString WqBoxText(const std::vector<wxString>& lines)
{
    wxString text;
    // The break goes between lines and not after the last, so a box filled from this text gives
    // the same number of lines back through WqBoxLines.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? wxT("\n") : wxT("")) + lines[i];
    return text;
}

int WqScore::Points() const
{
    // Ten phone, four CW and two overseas contacts give 30 + 20 + 20 = 70.
    return 3 * (phone[0] + phone[1]) + 5 * (cw[0] + cw[1]) + 10 * (overseas[0] + overseas[1]);
}

int WqScore::Multipliers() const { return phoneMults[0] + phoneMults[1] + cwMults[0] + cwMults[1]; }

WqScore WqCount(const std::vector<WqRow>& rows)
{
    WqScore s;
    ZlCalls zl;
    for (const WqRow& row : rows) {
        if (!IsBlank(row.status))
            continue;
        ++s.contacts;
        const int b = WqBandIndex(row.band);
        // An overseas contact is worth the same in either mode and never adds a multiplier, so it
        // is settled before mode and nPref are looked at.
        if (!zl(row.callSign)) {
            ++s.overseas[b];
            continue;
        }
        // The mark is taken as stored: each counting contact with a filled nPref adds one, with no
        // search here for a branch already claimed.
        const bool multiplier = !IsBlank(row.nPref);
        if (IsCw(row.mode)) {
            ++s.cw[b];
            s.cwMults[b] += multiplier ? 1 : 0;
        } else {
            ++s.phone[b];
            s.phoneMults[b] += multiplier ? 1 : 0;
        }
    }
    return s;
}

std::string WqLogBytes(const WqForm& given, const std::vector<WqRow>& rows)
{
    OutputText out;
    // Gives empty bytes for an empty log, before Summary reads the first row.
    if (rows.empty())
        return out.Bytes();
    WqForm form = given;
    // Line breaks inside the form's texts would break the layout and the line counts, so each text
    // is flattened in the copy first.
    form.header = OneLineHeader(given.header);
    for (wxString* value : {&form.ownCall, &form.branch, &form.category, &form.today})
        *value = OneLineText(*value);
    form.ops = OneLineOperators(given.ops);
    Summary(out, form, rows);
    BranchPage(out, rows);
    // The number passes from band to band, so the pages are numbered through: if 80 m ends on page
    // 3, 40 m starts with page 4.
    int page = 0;
    for (const char* band : Bands80To40)
        page = BandPages(out, form, rows, band, page);
    return out.Bytes();
}

wxString WqFileName(const wxString& ownCall) { return OwnCallFileName(ownCall, wxT(".TXT")); }
