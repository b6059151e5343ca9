// The re-scoring pass ScanDups, without its progress dialog.
//
// The pass scores the stored log again by the rules of a contest: it clears
// the ten scoring columns of the band selection ("All" or one band label,
// compared exactly), lets the contest's case mark repeats ("D") and contacts
// that do not count ("I") and write points and keys, and stores the result.
// The whole pass is one write transaction: the rows are read, scored in
// memory and written back (only the rows whose values change) before one
// commit, so a failure leaves the log as it was, never half re-scored.
//
// Each case calls the same rule functions as the contest's live logging, so a
// log scored contact by contact and then re-scored keeps every status and
// point.  The contest's descriptor names its case (the DX rules or its own
// scan case); a contest without one leaves the log untouched.
#pragma once

#include "contests/contest_frame.h"

#include <wx/datetime.h>
#include <wx/string.h>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

class wxSQLite3Database;
struct sqlite3;

// The scoring columns the pass clears to a single blank, in this order.
enum ScanColumn {
    ScanStatus,
    ScanPoints,
    ScanMultpl,
    ScanALctr4,
    ScanNALctr,
    ScanWLctr4,
    ScanNWLctr,
    ScanNCtry,
    ScanNPref,
    ScanHeading,
    ScanColumnCount
};
// Column names of ScanColumn.
extern const char* const ScanColumnNames[ScanColumnCount];

// A text of the pass's rows: eight bytes in the row; its bytes are kept by
// the table (ScanTable::Keep) or are one of the fixed texts ("" and every
// single character).  Reads like a std::string_view, and stays valid as long
// as the table (or a copy of it) lives.
class ScanText {
public:
    ScanText() = default;  // the empty text
    // "" or one character: the fixed texts.  Longer texts are kept by the
    // table: row.value[ScanPoints] = table.Keep(text).
    template <std::size_t N>
    ScanText& operator=(const char (&text)[N])
    {
        static_assert(N <= 2, "a longer text is kept by the table: ScanTable::Keep");
        bytes_ = N == 2 && text[0] != '\0' ? OfByte(text[0]).bytes_ : Fixed[0].bytes;
        return *this;
    }
    // The fixed text of one byte.
    static ScanText OfByte(char byte) { return ScanText(Fixed[1 + static_cast<unsigned char>(byte)].bytes); }

    const char* data() const { return bytes_; }
    std::size_t size() const
    {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes_ - sizeof size, sizeof size);
        return size;
    }
    bool empty() const { return size() == 0; }
    char operator[](std::size_t i) const { return bytes_[i]; }
    const char* begin() const { return bytes_; }
    const char* end() const { return bytes_ + size(); }
    std::string_view view() const { return std::string_view(bytes_, size()); }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    std::string_view substr(std::size_t from, std::size_t count = std::string_view::npos) const
    {
        return view().substr(from, count);
    }
    int compare(std::string_view other) const { return view().compare(other); }
    std::size_t rfind(std::string_view text, std::size_t from = std::string_view::npos) const
    {
        return view().rfind(text, from);
    }
    void clear() { bytes_ = Fixed[0].bytes; }

private:
    friend class ScanTexts;
    // Its length (four bytes, as stored) and then its bytes.
    struct FixedText {
        std::uint32_t size;
        char bytes[4];
    };
    static const FixedText Fixed[257];  // "" and each byte
    explicit ScanText(const char* bytes) : bytes_(bytes) {}
    const char* bytes_ = Fixed[0].bytes;
};

inline bool operator==(ScanText a, ScanText b) { return a.view() == b.view(); }
inline bool operator!=(ScanText a, ScanText b) { return a.view() != b.view(); }
inline bool operator<(ScanText a, ScanText b) { return a.view() < b.view(); }
inline bool operator==(ScanText a, std::string_view b) { return a.view() == b; }
inline bool operator!=(ScanText a, std::string_view b) { return a.view() != b; }
inline bool operator==(std::string_view a, ScanText b) { return a == b.view(); }
inline bool operator!=(std::string_view a, ScanText b) { return a != b.view(); }
inline bool operator==(ScanText a, const char* b) { return a.view() == b; }
inline bool operator!=(ScanText a, const char* b) { return a.view() != b; }
inline std::string operator+(ScanText a, char b)
{
    std::string text = a.str();
    text += b;
    return text;
}
inline std::string operator+(std::string a, ScanText b) { return a.append(b.data(), b.size()); }
// The text (UTF-8 bytes) as a wxString; plain ASCII, as most of a log is,
// is widened without decoding.
wxString TextOf(std::string_view bytes);

// A hash of a key made of texts (a std::pair or std::tuple of views or
// ScanTexts), for the unordered maps of the cases.
struct ScanKeyHash {
    template <typename... Texts>
    std::size_t operator()(const std::tuple<Texts...>& key) const
    {
        std::size_t h = 0;
        std::apply([&h](const auto&... part) { ((h = h * 1000003u ^ Hash(part)), ...); }, key);
        return h;
    }
    template <typename A, typename B>
    std::size_t operator()(const std::pair<A, B>& key) const
    {
        return Hash(key.first) * 1000003u ^ Hash(key.second);
    }

private:
    static std::size_t Hash(std::string_view text) { return std::hash<std::string_view>()(text); }
    template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number>>>
    static std::size_t Hash(Number n)
    {
        return std::hash<std::int64_t>()(static_cast<std::int64_t>(n));
    }
};

// The number of `key` among the keys met so far in `ids` (a map of keys to
// numbers), a new key taking the next number: stations, bands and modes as
// small numbers to group and sort by.
template <typename Ids, typename Key>
std::uint32_t ScanIdOf(Ids& ids, const Key& key)
{
    return ids.try_emplace(key, static_cast<std::uint32_t>(ids.size())).first->second;
}

// Whether one contact goes before another when the contacts of each station
// are together, each station's in time order: a time that cannot be read
// goes last, the order of the rows settles a tie.
template <typename Station>
bool StationTimeBefore(Station stationA, const std::optional<std::int64_t>& timeA, std::int64_t rowA,
                       Station stationB, const std::optional<std::int64_t>& timeB, std::int64_t rowB)
{
    if (stationA != stationB)
        return stationA < stationB;
    if (timeA.has_value() != timeB.has_value())
        return timeA.has_value();
    if (timeA && *timeA != *timeB)
        return *timeA < *timeB;
    return rowA < rowB;
}

// Where the texts of a table live: blocks that never move, so that every
// ScanText stays where it points while the store lives.  A monotonic pool:
// its first block is small (a small log), each next one larger, so that the
// texts of a large log take a few blocks.
class ScanTexts {
public:
    ScanTexts() = default;
    // A move keeps every text where it is.
    ScanTexts(ScanTexts&&) = default;
    ScanTexts& operator=(ScanTexts&&) = default;
    // A copy of `bytes` (the fixed text for "" and one character).
    ScanText Keep(std::string_view bytes);

private:
    std::unique_ptr<std::pmr::monotonic_buffer_resource> pool_;  // made with the first text kept
};

// One contact in the pass's memory.  Only the columns the contest's case
// reads are loaded (ScanFieldsOf); the others read as the empty text, as
// does a NULL.
struct ScanRow {
    std::int64_t rowId = 0;
    ScanText callSign, homeSign, band, mode, zDTime;
    // The worked operator's name and the exchanges, for the cases that
    // check them again.
    ScanText name, nmbSent, rptRcvd, nmbRcvd;
    // The activated locator and the transmitter power (the locator contests).
    ScanText aLctr, txPower;
    // The worked country and continent; a case that fills them in sets
    // countryFilled, and both are written back.
    ScanText country, contnt;
    std::array<ScanText, ScanColumnCount> value;  // as the pass leaves them
    std::uint32_t storedAt = 0;  // where its scoring columns as read lie in ScanTable::stored
    bool selected = true;        // in the band selection (cleared and written back)
    bool countryFilled = false;
    // Bit c: scoring column c was stored as NULL or as another type than
    // text, so that it reads as a text it does not hold.
    std::uint16_t storedNotText = 0;
};

// The columns a case reads besides the row id and the scoring columns.
enum ScanField : unsigned {
    FieldCallSign = 1u << 0,
    FieldHomeSign = 1u << 1,
    FieldBand = 1u << 2,
    FieldMode = 1u << 3,
    FieldZDTime = 1u << 4,
    FieldName = 1u << 5,
    FieldNmbSent = 1u << 6,
    FieldRptRcvd = 1u << 7,
    FieldNmbRcvd = 1u << 8,
    FieldALctr = 1u << 9,
    FieldTxPower = 1u << 10,
    FieldCountry = 1u << 11,
    FieldContnt = 1u << 12,
    EveryScanField = (1u << 13) - 1,
};

struct ScanTable {
    std::vector<ScanRow> rows;
    // The scoring columns of every row as read, row after row, each as one
    // byte of length (NullMark for a NULL, LongMark when four bytes of
    // length follow) and its bytes: a few bytes a row.
    std::string stored;
    // The bytes of the rows' texts; a copy of the table shares them.
    std::shared_ptr<ScanTexts> texts = std::make_shared<ScanTexts>();

    static constexpr unsigned char NullMark = 0xFE;
    static constexpr unsigned char LongMark = 0xFF;

    // A text kept with the table, for a row's value or text.
    ScanText Keep(std::string_view bytes) { return texts->Keep(bytes); }
    // The scoring columns of a row as read; a NULL has no data (data() is
    // null), an empty text has.
    std::array<std::string_view, ScanColumnCount> Stored(const ScanRow& row) const;
    // One of them as a text.
    wxString StoredText(const ScanRow& row, int column) const;
    // Appends a row's scoring columns as read; returns where they lie.
    std::uint32_t AppendStored(const std::array<std::string_view, ScanColumnCount>& columns);
};

// What a case knows besides the rows.
struct ScanContext {
    wxString band;          // the selection as given
    bool allBands = true;   // the selection is exactly "All"
    wxString ownBaseCall;   // cf_BaseCall, trailing blanks removed
    LocalZone zone = LocalZone::Machine();
    // The VHF-UHF field day's best-hours period: only contacts from its start
    // minute (seconds dropped) for eight hours are scored.
    bool period = false;
    std::int64_t periodStart = 0;  // minutes since 1970
    std::function<void()> pulse;  // one step of progress per scored contact
    // The pass's connection, inside its transaction (what a one-band run
    // reads of the other bands).
    wxSQLite3Database* db = nullptr;

    void Pulse() const
    {
        if (pulse)
            pulse();
    }
};

// The dialog's side of the pass.  `begin` comes once before the first row is
// read, with the title and message of the dialog; `step` with the rows
// scored so far and the rows of the selection, at most every
// ScanProgressIntervalMs and once at the end.  Both run on the thread of the
// pass, inside its transaction: they must not touch the contest database.
struct ScanProgress {
    std::function<void(const wxString& title, const wxString& message)> begin;
    std::function<void(int done, int total)> step;
};
inline constexpr int ScanProgressIntervalMs = 50;

namespace texts {
inline constexpr const char* ScanTitle = "Recalculating...";
inline constexpr const char* ScanMessage = "PLEASE WAIT, recalculating score...";
// Trans-Tasman Low Bands names the bands it works on.
inline constexpr const char* TtScanTitle = "SCORE RECALCULATION...";
inline constexpr const char* TtScanAllBands = "Processing  ALL  bands . . .";
inline constexpr const char* TtScanOneBand = "Processing  %s  band . . .";
inline constexpr const char* TtScanWait = " Please wait. . .";
// The locator contests' tail, and the VHF-UHF field day's period.
inline constexpr const char* LcScanWait = "Please wait. . .";
inline constexpr const char* VuScanPeriod = "Processing  ALL  bands . . .Starting  %.02d:%.02d";
}  // namespace texts

// The progress dialog's title and message for a contest and band selection.
struct ScanDialogText {
    wxString title, message;
};
ScanDialogText ScanDialogTexts(const ContestDescriptor& described, const wxString& band);

enum class ScanOutcome {
    Rescored,   // the case ran and its result is stored
    NoCase,     // the contest has no case (or is the station log): nothing read or written
    NoLog,      // there is no contact table
    Cancelled,  // the operator stopped waiting for another station's lock
};

// The pass.  A busy database offers a retry of the whole pass; any other
// database error rolls the pass back and goes to ReportException ("scans"),
// which reports it and ends the program.
// A period limits the VHF-UHF field day's case to the eight hours from its
// start (UTC, seconds dropped); the other contests ignore it.
struct ScanPeriod {
    bool on = false;
    wxDateTime start;
};
ScanOutcome RunScanDups(const ContestDescriptor& described, const wxString& band, const ScanProgress& progress = {},
                        const ScanPeriod& period = {});

// The multiplier pass: points and first-contact keys of the counted
// contacts, by the rules the descriptor names; a contest without a pass
// leaves the rows as they are.  Only the first character of the mode
// selection is used ("C" or "P" by the contests that score one mode at a
// time; "Mix" all).
void RunScanMults(const ContestDescriptor& described, ScanTable& table, const ScanContext& context,
                  const wxString& modeSelection);
// Whether the multiplier pass has a row for the contest.
bool HasScanMults(const ContestDescriptor& described);
// The multiplier pass on its own (the Cabrillo dialog): clears the points
// and keys of the band selection and writes them again, in one transaction.
ScanOutcome ScanMults(const ContestDescriptor& described, const wxString& band, const wxString& modeSelection);

// Whether the contest described has a case here.
bool HasScanCase(const ContestDescriptor& described);

// --- Parts of the pass, for the cases and the tests -----------------------

// Reads the columns `fields` (ScanField bits) of the contacts of the
// selection ("All": every row) in rowid order, with their scoring columns.
ScanTable LoadScanTable(wxSQLite3Database& db, const wxString& band, bool allBands,
                        unsigned fields = EveryScanField);
// The columns the case of a contest reads (ScanField bits).
unsigned ScanFieldsOf(const ContestDescriptor& described);
// The columns LoadScanTable reads for `fields`, as an SQL list: the row id,
// the scoring columns, then the fields in ScanField order.
std::string ScanColumnList(unsigned fields);
// The case of a contest on the rows in memory (nothing is read or written
// but what the case itself asks of context.db).
void RunScanCase(const ContestDescriptor& described, ScanTable& table, const ScanContext& context);
// Sets every scoring column of the selected rows to a single blank.
void ClearScanValues(ScanTable& table);
// Takes the selected rows whose stored call can be no call sign
// (IsPossibleCallSign) out of the table, marked "I" with the rest of their
// values as they are: a case scores the log as if they had never been
// logged, as Log QSO would have refused them.  RestoreRows puts them back
// to be written with the others.
std::vector<ScanRow> SetAsideNoCallRows(ScanTable& table);
void RestoreRows(ScanTable& table, std::vector<ScanRow>&& rows);
// Writes the selected rows whose values differ from what was read; returns
// the number of rows written.  The comparison is exact: a column stored
// empty, as NULL or as anything but text differs from a blank, so that
// after the write every column holds exactly the pass's text.  Runs inside
// the caller's transaction; `beforeWriting`, when given, runs once before
// the first write (never when nothing changes).
int WriteScanTable(wxSQLite3Database& db, const ScanTable& table,
                   const std::function<void()>& beforeWriting = {});
// The same, the table's memory given back once its rows are written, before
// the log's indexes set aside are built again: the pass's table and the
// sort of the whole log are not held at once.  The table is left empty.
int WriteScanTable(wxSQLite3Database& db, ScanTable&& table, const std::function<void()>& beforeWriting = {});
