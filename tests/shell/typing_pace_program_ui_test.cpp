// The built program under openbox, typed into as an operator types: whole
// contacts as real X key events at 200 and 300 ms a key, Tab or Enter
// between the fields, many ticks of the 250 ms timer passing under them.
// Every key must land in the field it was typed for, and a text the program
// offers in a field (the locator or name of an earlier contact) must give
// way to the first key typed over it.
#include "contests/pocc.h"
#include "contests/vufdc.h"
#include "core/config_record.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/text_field.h"
#include "support/program_session_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

struct StoredContact {
    std::string call, rptSent, rptRcvd, nmbRcvd, name, status, points, workedSquare;
};

// The record of `contest` for the station `call`, with a local log.
ContestConfig StationRecord(int contest, const char* call, const char* category, const char* band, const char* mode)
{
    ContestConfig record = RemembranceDayRecord(call, "Locl");
    SetField(record.cf_Contest, W(PaddedContestName(contest)));
    record.cf_ContestNo = contest;
    SetField(record.cf_Category, W(category));
    SetField(record.cf_Band, W(band));
    SetField(record.cf_CurMode, W(mode));
    SetField(record.cf_Mode, W(mode));
    return record;
}

// One run of the program on a contest folder, under a window manager, with
// the main window active and the call field taking keys.
class ProgramSession {
public:
    ProgramSession(TempWorkDir& dir, const ContestConfig& record, const char* locators = nullptr)
        : contest_(dir.file("contest"))
    {
        const std::string work = dir.file("station");
        fs::create_directories(work);
        MakeContestFolder(contest_, record, "Locl");
        if (locators) {
            wxSQLite3Database db;
            db.Open(wxString::FromUTF8(contest_ + "/QuonLog.db3"));
            wxSQLite3Statement update = db.PrepareStatement("UPDATE Contest SET cont_Locators = ? WHERE cont_RowId = 1;");
            update.Bind(1, W(locators));
            update.ExecuteUpdate();
            db.Close();
        }
        // The country file of the build, as the program has it in its folder.
        std::error_code ignored;
        fs::copy_file(BuildPath("run/DXCC.db3"), work + "/DXCC.db3", ignored);
        WriteFile(work + "/Quon4.ini", "[Config]\ncfPath=" + contest_ + "\n");

        started_ = StartWindowManager(windowManager_, dir.path());
        if (!started_)
            return;
        program_ = std::make_unique<ChildProcess>(std::vector<std::string>{BuildPath("quon")}, work,
                                                  std::map<std::string, std::string>{{"QUON_TEST_AUTOCLOSE_MS", "600000"}});
        window_ = FindWindow("Contest:  ");
        if (window_.empty())
            return;
        SleepMs(1500);
        XdoTool({"windowactivate", "--sync", window_});
        SleepMs(1000);
    }

    bool Running() const { return started_ && program_ && program_->Started() && !window_.empty(); }

    // Closes the program; what it wrote to standard error.
    std::string Close()
    {
        const ChildResult end = CloseByAltF4(*program_, window_);
        EXPECT_TRUE(end.exited) << end.errors;
        return end.errors;
    }

    std::vector<StoredContact> Stored() const
    {
        std::vector<StoredContact> rows;
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(contest_ + "/QuonLog.db3"));
        wxSQLite3ResultSet rs =
            db.ExecuteQuery("SELECT sql_callSign, sql_rptSent, sql_rptRcvd, sql_nmbRcvd, sql_Name, sql_Status, "
                            "sql_Points, sql_WLctr4 FROM contLog ORDER BY sql_Seq;");
        auto text = [&rs](int column) { return std::string(wxString(rs.GetAsString(column)).Trim(true).utf8_str()); };
        while (rs.NextRow())
            rows.push_back({text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7)});
        rs.Finalize();
        db.Close();
        return rows;
    }

private:
    std::string contest_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::unique_ptr<ChildProcess> program_;
    std::string window_;
    bool started_ = false;
};


}  // namespace

// Remembrance Day: call, Tab, Tab (past the sent report), received, Tab,
// name, Enter.  Each Tab is followed 200 ms later by the next key, while the
// tick comes every 250 ms: a Tab left for the tick to act on lets the next
// key fall into the field before, and two Tabs within one tick leave one.
// Twelve contacts hold 36 Tabs: a walk that lost one Tab in five would pass
// them all less than once in a thousand runs.
TEST(TypingPace, TabBetweenFieldsAtTwoHundredMsEveryKeyInItsField)
{
    ASSERT_TRUE(DesktopToolsPresent()) << "xdotool and openbox are needed (tools/install-deps.sh installs them)";
    TempWorkDir dir;
    ContestConfig record = StationRecord(1, "VK2KEY", "Single Op", " 40 m ", "SSB");
    ProgramSession session(dir, record);
    ASSERT_TRUE(session.Running()) << "the program or the window manager did not start";

    struct Contact {
        const char *call, *received, *name;
    } const contacts[] = {
        {"VK2AAA", "59001", "ANN"},  {"VK3BBB", "58002", "BOB"},  {"VK4CCC", "57003", "CATH"},
        {"VK5DDD", "59004", "DON"},  {"VK6EEE", "56005", "EVE"},  {"VK7FFF", "59006", "FRED"},
        {"ZL2GGG", "55007", "GUS"},  {"VK2HHH", "59008", "HAL"},  {"VK3III", "58009", "IAN"},
        {"VK4JJJ", "57010", "JO"},   {"VK5KKK", "59011", "KIM"},  {"VK8LLL", "59012", "LEN"},
    };
    for (const Contact& c : contacts) {
        TypeAtPace(std::string(c.call) + "\t\t" + c.received + "\t" + c.name + "\n", 200);
        SleepMs(600);  // the operator looks at the logged contact
    }

    const std::string errors = session.Close();
    EXPECT_EQ(errors.find("Gtk-"), std::string::npos) << errors;
    const std::vector<StoredContact> rows = session.Stored();
    ASSERT_EQ(rows.size(), std::size(contacts)) << errors;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Contact& c = contacts[i];
        EXPECT_EQ(rows[i].call, c.call) << i;
        EXPECT_EQ(rows[i].rptSent, "59") << i;
        EXPECT_EQ(rows[i].rptRcvd + rows[i].nmbRcvd, c.received) << i;
        EXPECT_EQ(rows[i].name, c.name) << i;
    }
}

namespace {

// Two contacts with one station at 300 ms a key: the first whole; then the
// call again, a pause while the grid shows the earlier contact and offers
// its text, and the rest typed over the offer (Enter between the fields).
// `nextBand` presses Down first, so that the second contact is on another
// band.  The rows stored; a Gtk complaint or a missing row fails.
std::vector<StoredContact> TypeOverTheOffer(ProgramSession& session, const std::string& first,
                                            const std::string& call, const std::string& rest, bool nextBand)
{
    TypeAtPace(first, 300);
    SleepMs(1000);
    if (nextBand) {
        XdoTool({"key", "Down"});
        SleepMs(700);
    }
    TypeAtPace(call, 300);
    SleepMs(1500);
    TypeAtPace(rest, 300);
    SleepMs(1000);
    const std::string errors = session.Close();
    EXPECT_EQ(errors.find("Gtk-"), std::string::npos) << errors;
    std::vector<StoredContact> rows = session.Stored();
    EXPECT_EQ(rows.size(), 2u) << errors;
    rows.resize(2);
    return rows;
}

}  // namespace

// The VHF-UHF field day: a station worked before is typed again, its earlier
// locator comes into "WLctr Cmnt:", and the operator types the locator of
// the square it is in now over it.
TEST(TypingPace, RefilledLocatorIsReplacedByTheOneTyped)
{
    ASSERT_TRUE(DesktopToolsPresent()) << "xdotool and openbox are needed (tools/install-deps.sh installs them)";
    TempWorkDir dir;
    ContestConfig record = StationRecord(7, "VK2OWN", "Single Op", "  2 m ", "SSB");
    record.cf_PortStn = 0;
    record.cf_DfltTxPwr = 10;
    SetField(record.cf_ActvLctr, wxT("QF56OD"));
    ProgramSession session(dir, record, "QF56OD");
    ASSERT_TRUE(session.Running()) << "the program or the window manager did not start";

    const auto rows = TypeOverTheOffer(session, "VK3AB\n59001\nQF22LE\n", "VK3AB", "\n59002\nQF33AB\n", false);
    EXPECT_EQ(rows[0].name, "QF22LE");
    EXPECT_EQ(rows[1].name, "QF33AB");
    EXPECT_EQ(rows[1].workedSquare, "qf33");
    EXPECT_EQ(rows[1].status, "");  // another square counts
    EXPECT_EQ(rows[1].points, std::to_string(VuScoreOf(wxT("QF56OD"), wxT("QF33AB"), wxT("  2 m ")).points));
}

// ALARA: the station's stored name comes back with its category letter; the
// operator types another operator's name and category over it, on another
// band, so that the contact counts by the new category.  WARO offers the
// name with the insertion point at its start: the name typed over it is
// stored alone.
TEST(TypingPace, RefilledNameIsReplacedInAlaraAndWaro)
{
    ASSERT_TRUE(DesktopToolsPresent()) << "xdotool and openbox are needed (tools/install-deps.sh installs them)";
    {
        TempWorkDir dir;
        ProgramSession session(dir, StationRecord(11, "VK3ABC", "OM", " 40 m ", "SSB"));
        ASSERT_TRUE(session.Running()) << "the program or the window manager did not start";
        const auto rows = TypeOverTheOffer(session, "VK3XYZ\n57012\nm Ann\n", "VK3XYZ", "\n58013\nn Bea\n", true);
        EXPECT_EQ(rows[0].name, "M: Ann");
        EXPECT_EQ(rows[1].name, "N: Bea");
        EXPECT_EQ(rows[1].status, "");
        EXPECT_EQ(rows[1].points, "4");  // a non-member
    }
    TempWorkDir dir;
    ContestConfig record = StationRecord(25, "ZL2OWN", "WARO Member", " 80 m ", "CW ");
    record.cf_ZlStn = 1;
    ProgramSession session(dir, record);
    ASSERT_TRUE(session.Running()) << "the program or the window manager did not start";
    const auto rows = TypeOverTheOffer(session, "ZL1AB\n599012\nm: ann\n", "ZL1AB", "\n599013\no: jim\n", false);
    EXPECT_EQ(rows[0].name, "M: Ann");
    EXPECT_EQ(rows[1].name, "O: Jim");
}

// The Portable Operations Challenge at 250 ms a key, a portable station: a
// worked mobile's "M" stays in the received field and the contact scores as
// with a portable station (twice the home points), not as with a home
// station ("Q").  The log stores the rule's "P".
TEST(TypingPace, PortableChallengeTakesAMobileAsPortable)
{
    ASSERT_TRUE(DesktopToolsPresent()) << "xdotool and openbox are needed (tools/install-deps.sh installs them)";
    TempWorkDir dir;
    ContestConfig record = StationRecord(PoContestNumber, "VK2OWN", "Single Op", " 20 m ", "SSB");
    record.cf_PortStn = 1;
    record.cf_NmbrTx = 0;
    record.cf_DfltTxPwr = 10;
    SetField(record.cf_ActvLctr, wxT("QF56OD"));
    ProgramSession session(dir, record, "QF56OD");
    ASSERT_TRUE(session.Running()) << "the program or the window manager did not start";

    TypeAtPace("VK3AB\n12M\nQF22\n", 250);
    SleepMs(1000);
    TypeAtPace("VK3AC\nm13\nQF22\n", 250);
    SleepMs(1000);
    TypeAtPace("VK3AD\n14Q\nQF22\n", 250);
    SleepMs(1000);
    const std::string errors = session.Close();
    EXPECT_EQ(errors.find("Gtk-"), std::string::npos) << errors;
    const std::vector<StoredContact> rows = session.Stored();
    ASSERT_EQ(rows.size(), 3u) << errors;
    EXPECT_EQ(rows[0].nmbRcvd, "0012P");
    EXPECT_EQ(rows[1].nmbRcvd, "0013P");
    EXPECT_EQ(rows[2].nmbRcvd, "0014Q");
    for (const StoredContact& row : rows)
        EXPECT_EQ(row.status, "") << row.call;
    // Both portable: a factor 2; a home station: 1.414213562.
    EXPECT_EQ(rows[0].points, rows[1].points);
    ASSERT_GT(std::stod(rows[2].points), 0.0);
    EXPECT_NEAR(std::stod(rows[0].points) / std::stod(rows[2].points), 2 / 1.414213562, 0.001);
}

// Remembrance Day with the "VK" box ticked, at 250 ms a key: an area digit
// and a suffix are logged with the prefix, a call sign of its own that
// begins with a digit is logged as typed.
TEST(TypingPace, PrefixBoxCompletesOnlyAnAreaDigitAndASuffix)
{
    ASSERT_TRUE(DesktopToolsPresent()) << "xdotool and openbox are needed (tools/install-deps.sh installs them)";
    TempWorkDir dir;
    ContestConfig record = StationRecord(1, "VK2KEY", "Single Op", " 40 m ", "SSB");
    record.cf_PrefixChk = 1;
    ProgramSession session(dir, record);
    ASSERT_TRUE(session.Running()) << "the program or the window manager did not start";

    TypeAtPace("3abc\t\t59001\tANN\n", 250);
    SleepMs(1000);
    TypeAtPace("9m2xx\t\t59002\tBOB\n", 250);
    SleepMs(1000);
    const std::string errors = session.Close();
    EXPECT_EQ(errors.find("Gtk-"), std::string::npos) << errors;
    const std::vector<StoredContact> rows = session.Stored();
    ASSERT_EQ(rows.size(), 2u) << errors;
    EXPECT_EQ(rows[0].call, "VK3ABC");
    EXPECT_EQ(rows[1].call, "9M2XX");
}
