// Saving and deleting contacts through the editor on a real contest log:
// what each contest's saver stores and refuses, the re-score of the bands an
// edit touched, the delete question, a missing key, quotes, and the network
// counter.
#include "contests/contest_table.h"
#include "edit/edit.h"

#include "edit/edit_texts.h"
#include "edit_fixture.h"

#include <random>

using namespace testing_support;

namespace {

// The tables below hold plain char literals, while forms, columns and recorded messages hold
// wxString, so both sides of a comparison go through this decoder. FromUTF8 gives an empty string
// for bytes that are not valid UTF-8.
wxString W(const char* text) { return wxString::FromUTF8(text); }

// Each TEST_F builds a fresh fixture object, so `minute_` and the asker start over for each test
// but not for each case of a table. Tests that loop over cases therefore empty the log and the
// recorded questions themselves. A typical case logs contacts, takes a form with FormOf(), changes
// it, saves it, and then compares the stored columns with what the asker recorded.
class EditSaveTest : public EditLogTest {
protected:
    // Logs `calls` on `band` in `mode`, a minute apart, from 2026-11-07 08:00.
    void LogCalls(int contest, std::initializer_list<const char*> calls, const char* band, const char* mode)
    {
        // The contest is switched before the first contact, and the same number goes to LogOne().
        // The ASSERT below needs a function returning void and ends only this helper, not the
        // calling test, so its text carries the call and the refusal message.
        UseContest(contest);
        for (const char* call : calls) {
            // The post-increment stamps the first call at 08:00 and the next at 08:01. No two
            // contacts of a test share a time, and the rows follow the order of the list, which
            // the tests rely on when they use Seqs()[1] for the second call.
            At(MinuteText(minute_++, 0));
            const LogResult r = LogOne(contest, W(call), W(band), W(mode));
            ASSERT_TRUE(r.stored) << call << ": " << r.msgLine1 << r.msgLine2;
        }
    }
    // `row` counts from 0 in log order, matching the index into Seqs(). at() throws for a row that
    // is not there, so an unexpectedly short log fails the test instead of reading past the end.
    wxString StoredColumn(const char* column, std::size_t row) { return Column(column).at(row); }

    // Kept as a count of minutes, so stepping over an hour needs no care: 60 contacts after 08:00
    // the text is simply 09:00. It keeps rising through the cases of one test, even when the log
    // is emptied in between.
    std::int64_t minute_ = *ContactMinute(wxT("2026-11-07 08:00:00"));
    // Stands in for the user: `asked` collects the text and caption of each message or question,
    // and Queue() supplies the answers to come. Entries pile up until a test clears them, so an
    // index into `asked` counts from the last clear.
    ScriptedAsker asker;
};

// The second of two contacts is edited, so that the first can show that the save reaches one row
// only. Most values are typed in short form on purpose: the stored columns must hold the completed
// form, such as "12" becoming "012", and an apostrophe in the name must survive.
TEST_F(EditSaveTest, RemembranceDaySavesTheEditedFieldsAndKeepsTheSentNumber)
{
    LogCalls(RdContestNumber, {"VK2ABC", "VK3DEF"}, " 40 m ", "CW ");
    EditForm f = FormOf(RdContestNumber, Seqs()[1]);
    f.call = W("VK4XYZ");
    // Band and frequency have to move together, because the saver checks one against the other:
    // "14.025M" fits 20 m, but with the logged 40 m it would be refused, as "14.2M" is in the
    // refusal table.
    f.band = W(" 20 m ");
    f.freq = W("14.025M");
    f.time = W("08:05");
    f.rptRcvd = W("59");  // corrected to 599 in CW
    f.nmbRcvd = W("12");
    f.name = W("O'Brien");
    const EditOutcome o = SaveEditedContact(DescriptorOf(RdContestNumber), f);
    ASSERT_TRUE(o.done);
    EXPECT_EQ(o.result, EditSaved);
    // Completing the report from "59" to "599" happens silently. A question here would mean that
    // the saver treats a short report as an error rather than as something it can fill in.
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_EQ(StoredColumn("sql_callSign", 1), W("VK4XYZ"));
    EXPECT_EQ(StoredColumn("sql_homeSign", 1), W("VK4XYZ"));
    EXPECT_EQ(StoredColumn("sql_Band", 1), W(" 20 m "));
    // The expected value comes from the same conversion the program offers, so the test ties the
    // numeric band column to the band text without fixing the number itself.
    EXPECT_EQ(StoredColumn("sql_iBand", 1), BandToMHz(W(" 20 m ")));
    EXPECT_EQ(StoredColumn("sql_Freq", 1), W("14025"));
    // Only the time was typed; the date is the one the form was loaded with. An edited time is
    // stored to the minute, without seconds.
    EXPECT_EQ(StoredColumn("sql_zDTime", 1), W("2026-11-07 08:05"));
    EXPECT_EQ(StoredColumn("sql_rptRcvd", 1), W("599"));
    EXPECT_EQ(StoredColumn("sql_nmbRcvd", 1), W("012"));
    EXPECT_EQ(StoredColumn("sql_nmbSent", 1), W("012"));  // the configured exchange, as logged
    EXPECT_EQ(StoredColumn("sql_Name", 1), W("O'Brien"));
    EXPECT_EQ(StoredColumn("sql_callSign", 0), W("VK2ABC"));  // the other row untouched
}

// One refused edit: log a contact on `band` in `mode`, put `value` into `field`, save, and expect
// `message`. The Station Log table further down leaves band and mode empty, because its loop does
// not read them.
struct Refusal {
    int contest;
    const char* band;
    const char* mode;
    const char* field;  // what is changed
    const char* value;
    const char* message;
    // Where the editor must put the cursor, which need not be the field that was changed. For the
    // Remembrance Day contest a bad "rptRcvd" sends the user to NmbRcvd, and for the QH contest a
    // bad "nmbRcvd" sends them to RptRcvd.
    EditField focus;
};

// Sets one form field by its name, so that a table row can say which field it changes. A name that
// is not in the list changes nothing and raises no error, so a new field has to be added to both
// arrays before a table can use it.
void Apply(EditForm& f, const char* field, const char* value)
{
    const wxString v = wxString::FromUTF8(value);
    // Made a std::string so that the == in the loop compares characters; two char pointers would
    // be compared by address.
    const std::string name = field;
    // Parallel to `names` below: entry i of one belongs to entry i of the other. "call" is found
    // at index 3, and fields[3] is &f.call. Inserting into one array only would shift the values
    // into the wrong fields without a compile error.
    wxString* fields[] = {&f.date,      &f.time,      &f.freq,      &f.call,   &f.rptSent,
                          &f.rptRcvd,   &f.nmbRcvd,   &f.name,      &f.mode,   &f.startDate,
                          &f.startTime, &f.activated, &f.txPower,   &f.band};
    const char* names[] = {"date",      "time",      "freq",      "call",    "rptSent",
                           "rptRcvd",   "nmbRcvd",   "name",      "mode",    "startDate",
                           "startTime", "activated", "txPower",   "band"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        if (name == names[i])
            *fields[i] = v;
}

// Each case logs one valid contact and spoils one field of its form, so the refusal can only come
// from that field. A refusal means four things together: not done, exactly one message, the
// expected focus, and a log equal to the one before the save.
TEST_F(EditSaveTest, RefusalsShowTheirMessageFocusTheFieldAndWriteNothing)
{
    // Many values sit just beside an accepted one: "8:05" lacks the leading zero that "08:05" has,
    // and "0045" has one digit more than the "045" the AL contest stores in the next table. The
    // mode matters too: in the WQ contest "599" is refused in SSB and "59" in CW.
    const Refusal cases[] = {
        {RdContestNumber, " 40 m ", "CW ", "date", "2026-02-30", texts::EditInvalidDate, EditField::Date},
        {RdContestNumber, " 40 m ", "CW ", "time", "8:05", texts::EditInvalidTime, EditField::Time},
        {RdContestNumber, " 40 m ", "CW ", "freq", "14.2M", texts::EditFreqNotInBand, EditField::Freq},
        {RdContestNumber, " 40 m ", "CW ", "freq", "seven", texts::EditFreqNotInBand, EditField::Freq},
        {RdContestNumber, " 40 m ", "CW ", "call", "", texts::EditInvalidCall, EditField::Call},
        {RdContestNumber, " 40 m ", "SSB", "rptRcvd", "65", texts::EditRdInvalidRcvd, EditField::NmbRcvd},
        {RdContestNumber, " 40 m ", "CW ", "rptSent", "5", texts::EditRdInvalidSent, EditField::RptSent},
        {QhContestNumber, " 80 m ", "CW ", "nmbRcvd", "x", texts::EditInvalidRcvdSerial, EditField::RptRcvd},
        {TtContestNumber, " 80 m ", "CW ", "nmbRcvd", "abc", texts::EditInvalidRcvdSerial, EditField::RptRcvd},
        {QxContestNumber, " 80 m ", "CW ", "nmbRcvd", "abc", texts::EditInvalidRcvdSerial, EditField::NmbRcvd},
        {WaContestNumber, " 80 m ", "CW ", "nmbRcvd", "x", texts::EditInvalidRcvdSerial, EditField::NmbRcvd},
        {WaContestNumber, " 80 m ", "CW ", "name", "m:Jane", texts::EditInvalidWorkedType, EditField::Name},
        {WaContestNumber, " 80 m ", "CW ", "name", "M:", texts::EditInvalidWorkedType, EditField::Name},
        {AlContestNumber, " 40 m ", "CW ", "name", "X: Jo", texts::EditInvalidWorkedType, EditField::Name},
        {AlContestNumber, " 40 m ", "CW ", "nmbRcvd", "0045", texts::EditAlInvalidSerial, EditField::NmbRcvd},
        {MeContestNumber, " 80 m ", "CW ", "rptSent", "5999", texts::EditInvalidSemt, EditField::RptSent},
        {MeContestNumber, " 80 m ", "CW ", "rptRcvd", "59", texts::EditInvalidRcvdReport, EditField::RptRcvd},
        {VsContestNumber, " 20 m ", "CW ", "rptRcvd", "000", texts::EditInvalidRcvdReport, EditField::RptRcvd},
        {VsContestNumber, " 20 m ", "SSB", "rptSent", "5", texts::EditInvalidSemt, EditField::RptSent},
        {VuContestNumber, "  2 m ", "CW ", "nmbRcvd", "", texts::EditInvalidRcvdSerial, EditField::NmbRcvd},
        {VuContestNumber, "  2 m ", "SSB", "rptRcvd", "69", texts::EditInvalidRcvdSerial, EditField::NmbRcvd},
        {VuContestNumber, "  2 m ", "CW ", "name", "hill QF22", texts::EditInvalidWorkedLctr, EditField::Name},
        {VuContestNumber, "  2 m ", "CW ", "activated", "", texts::EditInvalidActvLctr, EditField::ActvLctr},
        {VuContestNumber, "  2 m ", "CW ", "activated", "QF5", texts::EditInvalidActvLctr, EditField::ActvLctr},
        {XwContestNumber, "  2 m ", "CW ", "nmbRcvd", "x", texts::EditInvalidRcvdSerial, EditField::NmbRcvd},
        {XwContestNumber, "  2 m ", "CW ", "name", "QF22 Jim", texts::EditInvalidWorkedLctr, EditField::Name},
        {XwContestNumber, "  2 m ", "CW ", "activated", "ZZ99", texts::EditInvalidActvLctr, EditField::ActvLctr},
        {PoContestNumber, " 20 m ", "SSB", "nmbRcvd", "12", texts::EditPoRcvdEnd, EditField::NmbRcvd},
        {PoContestNumber, " 20 m ", "SSB", "nmbRcvd", "12X", texts::EditPoRcvdEnd, EditField::NmbRcvd},
        {PoContestNumber, " 20 m ", "SSB", "nmbRcvd", "", texts::EditPoRcvdEnd, EditField::NmbRcvd},
        {PoContestNumber, " 20 m ", "SSB", "nmbRcvd", "A2Q", texts::EditPoRcvdNumeric, EditField::NmbRcvd},
        {PoContestNumber, " 20 m ", "SSB", "name", "camp", texts::EditInvalidWorkedLctr, EditField::Name},
        {ZqContestNumber, " 20 m ", "SSB", "nmbRcvd", "12XYZ", texts::EditInvalidRcvdSerial, EditField::RptRcvd},
        {ZqContestNumber, " 20 m ", "SSB", "nmbRcvd", "", texts::EditInvalidRcvdSerial, EditField::RptRcvd},
        {WqContestNumber, " 80 m ", "SSB", "rptRcvd", "599", texts::EditInvalidRcvdReport, EditField::RptRcvd},
        {WqContestNumber, " 80 m ", "CW ", "rptRcvd", "59", texts::EditInvalidRcvdReport, EditField::RptRcvd},
        {WqContestNumber, " 80 m ", "CW ", "rptSent", "5", texts::EditInvalidSent, EditField::RptSent},
        {WwContestNumber, " 20 m ", "CW ", "nmbRcvd", "41", texts::EditInvalidRcvdZone, EditField::NmbRcvd},
        {WwContestNumber, " 20 m ", "CW ", "nmbRcvd", "", texts::EditInvalidRcvdZone, EditField::NmbRcvd},
        {WwContestNumber, " 20 m ", "CW ", "rptRcvd", "69", texts::EditInvalidRcvdZone, EditField::NmbRcvd},
        {WpContestNumber, " 20 m ", "CW ", "nmbRcvd", "12345", texts::EditInvalidRcvdSerial, EditField::NmbRcvd},
        {WpContestNumber, " 20 m ", "CW ", "nmbRcvd", "", texts::EditInvalidRcvdSerial, EditField::NmbRcvd},
        {OdContestNumber, " 20 m ", "CW ", "nmbRcvd", "12345", texts::EditInvalidRcvdSerial, EditField::NmbRcvd},
        {YbContestNumber, " 20 m ", "SSB", "nmbRcvd", "", texts::EditInvalidRcvdSerial, EditField::NmbRcvd},
        {A1ContestNumber, " 10 m ", "CW ", "nmbRcvd", "MA", texts::EditA1InvalidRcvd, EditField::NmbRcvd},
        {A1ContestNumber, " 10 m ", "CW ", "rptRcvd", "699", texts::EditA1InvalidRcvd, EditField::NmbRcvd},
        {JaContestNumber, " 20 m ", "CW ", "nmbRcvd", "51", texts::EditInvalidRcvdExch, EditField::NmbRcvd},
        {JaContestNumber, " 20 m ", "CW ", "nmbRcvd", "0", texts::EditInvalidRcvdExch, EditField::NmbRcvd},
        {IaContestNumber, " 20 m ", "CW ", "nmbRcvd", "76", texts::EditInvalidRcvdExch, EditField::NmbRcvd},
        {IaContestNumber, " 20 m ", "CW ", "nmbRcvd", "", texts::EditInvalidRcvdExch, EditField::NmbRcvd},
        {AaContestNumber, " 20 m ", "CW ", "nmbRcvd", "", texts::EditInvalidRcvdRpt, EditField::NmbRcvd},
        {AaContestNumber, " 20 m ", "CW ", "rptRcvd", "69", texts::EditInvalidRcvdRpt, EditField::NmbRcvd},
        {SaContestNumber, " 20 m ", "CW ", "nmbRcvd", "12345", texts::EditInvalidRcvdSerial, EditField::NmbRcvd},
        {SaContestNumber, " 20 m ", "CW ", "nmbRcvd", "", texts::EditInvalidRcvdSerial, EditField::NmbRcvd},
    };
    for (const Refusal& c : cases) {
        // Adds the case to each failure reported in this pass. Without it a failure would show
        // only the shared line in the loop, not which row of the table caused it.
        SCOPED_TRACE(std::string(c.field) + "=" + c.value + " in contest " + std::to_string(c.contest));
        // The reset alone does not empty the log, hence the DELETE. The inner block ends the use
        // of the database before the contact is logged, and the empty log makes Seqs()[0] the
        // contact of this case and not one left by the case before.
        ResetContestDb();
        {
            ContestDbUse use;
            use.db().ExecuteUpdate("DELETE FROM contLog;");
        }
        LogCalls(c.contest, {"VK2ABC"}, c.band, c.mode);
        // Taken after the contact is logged and before the form is touched. Comparing whole rows
        // catches a write to any column, not just to the one under test.
        const auto before = Rows();
        EditForm f = FormOf(c.contest, Seqs()[0]);
        Apply(f, c.field, c.value);
        // Logging can itself record messages, as the VK Shires contest does when its shire list is
        // missing. They are dropped here so that the count of one below covers the save alone.
        asker.asked.clear();
        const EditOutcome o = SaveEditedContact(DescriptorOf(c.contest), f);
        EXPECT_FALSE(o.done);
        EXPECT_EQ(o.focus, c.focus);
        // Fatal, unlike the checks around it, because the next lines read asked[0], which must
        // exist.
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, W(c.message));
        EXPECT_EQ(asker.asked[0].caption, W(texts::SaveVerification));
        EXPECT_EQ(Rows(), before);
    }
}

// Each row changes one field and then reads one column, which is often a different one. Changing
// "nmbRcvd" and reading "sql_nmbSent" shows that the sent number stays "001"; changing "name" and
// reading "sql_WLctr4" shows that the worked square is taken from the comment text, "QF22 hill
// top" giving "qf22".
TEST_F(EditSaveTest, SaversStoreTheirContestsFormats)
{
    struct Case {
        int contest;
        const char* band;
        const char* mode;
        const char* field;
        const char* value;
        const char* column;
        // Compared exactly, including case and blanks. An empty frequency shows why: the AL, ZQ,
        // OD, JA, IA, AA and SA contests store one space, while XW, PO, WW, WP, YB and A1 store an
        // empty text. Padding differs as well: "7" becomes "007" in QH, "07" in JA and "0007" in
        // YB.
        const char* stored;
    } cases[] = {
        {QhContestNumber, " 80 m ", "CW ", "nmbRcvd", "7", "sql_nmbRcvd", "007"},
        {QhContestNumber, " 80 m ", "CW ", "nmbRcvd", "7", "sql_nmbSent", "001"},
        {QxContestNumber, " 80 m ", "SSB", "nmbRcvd", "45", "sql_nmbRcvd", "045"},
        {WaContestNumber, " 80 m ", "CW ", "name", "M:Jane", "sql_Name", "M: Jane"},
        {WaContestNumber, " 80 m ", "CW ", "name", "N: Ann", "sql_Name", "N: Ann"},
        {AlContestNumber, " 40 m ", "CW ", "name", "m:Jane", "sql_Name", "M:Jane"},
        {AlContestNumber, " 40 m ", "SSB", "nmbRcvd", "045", "sql_rptRcvd", "59"},
        {AlContestNumber, " 40 m ", "CW ", "freq", "", "sql_Freq", " "},
        {MeContestNumber, " 80 m ", "CW ", "nmbRcvd", "7", "sql_nmbRcvd", "007"},
        {VsContestNumber, " 20 m ", "CW ", "call", "W1AW", "sql_homeSign", "W1AW"},
        {RdContestNumber, " 40 m ", "SSB", "rptSent", "599", "sql_rptSent", "59"},
        {VuContestNumber, "  2 m ", "CW ", "nmbRcvd", "7", "sql_nmbRcvd", "007"},
        {VuContestNumber, "  2 m ", "CW ", "nmbRcvd", "7", "sql_nmbSent", "001"},
        {VuContestNumber, "  2 m ", "CW ", "name", "QF22 hill top", "sql_WLctr4", "qf22"},
        {VuContestNumber, "  2 m ", "CW ", "name", "", "sql_Name", ""},
        {VuContestNumber, "  2 m ", "CW ", "activated", "QF56OE", "sql_ALctr4", "QF56"},
        {VuContestNumber, "  2 m ", "CW ", "freq", "144.2M", "sql_Freq", "144200"},
        {XwContestNumber, "  2 m ", "CW ", "nmbRcvd", "", "sql_rptRcvd", "599"},
        {XwContestNumber, "  2 m ", "CW ", "freq", "", "sql_Freq", ""},
        {XwContestNumber, "  2 m ", "CW ", "name", "123 km", "sql_Name", "123 km"},
        {XwContestNumber, "  2 m ", "CW ", "activated", "qf56oe", "sql_ALctr", "qf56oe"},
        {PoContestNumber, " 20 m ", "SSB", "nmbRcvd", "12Q", "sql_nmbRcvd", "0012Q"},
        {PoContestNumber, " 20 m ", "SSB", "nmbRcvd", "12p", "sql_nmbRcvd", "0012P"},
        {PoContestNumber, " 20 m ", "SSB", "nmbRcvd", "12m", "sql_nmbRcvd", "0012P"},  // a mobile
        {PoContestNumber, " 20 m ", "SSB", "nmbRcvd", "Q", "sql_nmbRcvd", "0000Q"},
        {PoContestNumber, " 20 m ", "SSB", "call", "VK3ABC/P", "sql_nmbRcvd", "0012P"},
        {PoContestNumber, " 20 m ", "SSB", "call", "VK3ABC/P", "sql_nmbSent", "0001Q"},
        {PoContestNumber, " 20 m ", "SSB", "txPower", "25", "sql_txPower", "25"},
        {PoContestNumber, " 20 m ", "SSB", "name", "", "sql_Heading", "71/?"},
        {PoContestNumber, " 20 m ", "SSB", "freq", "", "sql_Freq", ""},
        {ZqContestNumber, " 20 m ", "SSB", "nmbRcvd", "7p", "sql_nmbRcvd", "007P"},
        {ZqContestNumber, " 20 m ", "SSB", "nmbRcvd", "12", "sql_nmbRcvd", "012"},
        {ZqContestNumber, " 20 m ", "SSB", "call", "VK3ABC/P", "sql_nmbRcvd", "025P"},
        {ZqContestNumber, " 20 m ", "SSB", "freq", "", "sql_Freq", " "},
        {ZqContestNumber, " 20 m ", "SSB", "name", "QF22 hill", "sql_Heading", ""},
        {WqContestNumber, " 80 m ", "CW ", "nmbRcvd", "012/05", "sql_nmbRcvd", "012"},
        {WqContestNumber, " 80 m ", "CW ", "nmbRcvd", "7", "sql_nmbSent", "001"},
        {WwContestNumber, " 20 m ", "CW ", "nmbRcvd", "5", "sql_nmbRcvd", "05"},
        {WwContestNumber, " 20 m ", "CW ", "rptRcvd", "579", "sql_rptRcvd", "579"},
        {WwContestNumber, " 20 m ", "CW ", "freq", "", "sql_Freq", ""},
        {WwContestNumber, " 20 m ", "CW ", "freq", "14025", "sql_Freq", "14025"},
        {WwContestNumber, " 20 m ", "CW ", "name", "Jim", "sql_Country", "Australia"},
        {WwContestNumber, " 20 m ", "CW ", "name", "Jim", "sql_Contnt", "Oc"},
        {WpContestNumber, " 20 m ", "CW ", "nmbRcvd", "123", "sql_nmbRcvd", "0123"},
        {WpContestNumber, " 20 m ", "CW ", "nmbRcvd", "0123", "sql_nmbRcvd", "0123"},
        {WpContestNumber, " 20 m ", "CW ", "nmbRcvd", "1234", "sql_nmbRcvd", "1234"},
        {WpContestNumber, " 20 m ", "CW ", "freq", "", "sql_Freq", ""},
        {OdContestNumber, " 20 m ", "CW ", "nmbRcvd", "123", "sql_nmbRcvd", "0123"},
        {OdContestNumber, " 20 m ", "CW ", "freq", "", "sql_Freq", " "},
        {YbContestNumber, " 20 m ", "SSB", "nmbRcvd", "7", "sql_nmbRcvd", "0007"},
        {YbContestNumber, " 20 m ", "SSB", "freq", "", "sql_Freq", ""},
        {JaContestNumber, " 20 m ", "CW ", "nmbRcvd", "7", "sql_nmbRcvd", "07"},
        {JaContestNumber, " 20 m ", "CW ", "nmbRcvd", "48", "sql_nmbRcvd", "48"},
        {JaContestNumber, " 20 m ", "CW ", "nmbRcvd", "48", "sql_rptRcvd", "599"},
        {JaContestNumber, " 20 m ", "CW ", "freq", "", "sql_Freq", " "},
        {A1ContestNumber, " 10 m ", "CW ", "nmbRcvd", "7", "sql_nmbRcvd", "0007"},
        {A1ContestNumber, " 10 m ", "CW ", "nmbRcvd", "", "sql_nmbRcvd", "0000"},
        {A1ContestNumber, " 10 m ", "CW ", "nmbRcvd", "1234", "sql_nmbRcvd", "1234"},
        {A1ContestNumber, " 10 m ", "CW ", "freq", "", "sql_Freq", ""},
        {IaContestNumber, " 20 m ", "CW ", "nmbRcvd", "AB", "sql_nmbRcvd", "AB"},
        {IaContestNumber, " 20 m ", "CW ", "nmbRcvd", "5", "sql_nmbRcvd", "05"},
        {IaContestNumber, " 20 m ", "CW ", "freq", "", "sql_Freq", " "},
        {AaContestNumber, " 20 m ", "CW ", "nmbRcvd", "7", "sql_nmbRcvd", "07"},
        {AaContestNumber, " 20 m ", "CW ", "rptRcvd", "579", "sql_rptRcvd", "579"},
        {AaContestNumber, " 20 m ", "CW ", "freq", "", "sql_Freq", " "},
        {SaContestNumber, " 20 m ", "CW ", "nmbRcvd", "123", "sql_nmbRcvd", "0123"},
        {SaContestNumber, " 20 m ", "CW ", "freq", "", "sql_Freq", " "},
        {SaContestNumber, " 20 m ", "CW ", "freq", "14025", "sql_Freq", "14025"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.value + " in contest " + std::to_string(c.contest));
        ResetContestDb();
        {
            ContestDbUse use;
            use.db().ExecuteUpdate("DELETE FROM contLog;");
        }
        LogCalls(c.contest, {"VK2ABC"}, c.band, c.mode);
        EditForm f = FormOf(c.contest, Seqs()[0]);
        Apply(f, c.field, c.value);
        // The VS row turns the logged VK2ABC into W1AW, and the number loaded with the form
        // belongs to the old call. It is replaced after Apply(), because the row itself can change
        // only one field; the extra check at the end of the loop expects "5" to be stored as "05".
        if (c.contest == VsContestNumber)
            f.nmbRcvd = W("5");  // a zone for the DX call
        const EditOutcome o = SaveEditedContact(DescriptorOf(c.contest), f);
        // On an unexpected refusal the last message tells why. The test for an empty list comes
        // first because back() on an empty vector is undefined.
        ASSERT_TRUE(o.done) << (asker.asked.empty() ? wxString() : asker.asked.back().text);
        EXPECT_EQ(StoredColumn(c.column, 0), W(c.stored));
        if (c.contest == VsContestNumber) {
            EXPECT_EQ(StoredColumn("sql_nmbRcvd", 0), W("05"));
        }
    }
}

// SP DX checks the received exchange by the side of the station: a serial
// in Poland, a province letter outside, where a single character that is
// no province may be saved after the question.
TEST_F(EditSaveTest, SpDxChecksTheExchangeByTheSideOfTheStation)
{
    struct Case {
        bool inPoland;
        const char* mode;
        const char* rptRcvd;
        const char* nmbRcvd;
        // Whether the question about an unknown province must appear. It is separate from
        // `message`, since a question can still end in a save while a message always goes with a
        // refusal in this table.
        bool asked;
        // Queued for each case, even where no question is expected; it has an effect only in the
        // two rows with "Q".
        Answer answer;
        const char* message;  // empty: saved
        // The stored report and number expected after a save; they are left empty and not read
        // when the case is refused. A blank report is filled in from the mode, "59" in SSB and
        // "599" in CW, the province letter becomes a capital ("k" gives "K"), and a serial in
        // Poland is padded to four digits ("12" gives "0012").
        const char* rpt;
        const char* nmb;
    } const cases[] = {
        {false, "SSB", "59", "B", false, Answer::No, "", "59", "B"},
        {false, "SSB", "", "k", false, Answer::No, "", "59", "K"},
        {false, "CW ", "579", "Z", false, Answer::No, "", "579", "Z"},
        {false, "SSB", "59", "Q", true, Answer::Yes, "", "59", "Q"},
        {false, "SSB", "59", "Q", true, Answer::No, "", "", ""},
        {false, "SSB", "59", "12", false, Answer::No, texts::EditSpInvalidProvince, "", ""},
        {false, "SSB", "59", "BC", false, Answer::No, texts::EditSpInvalidProvince, "", ""},
        {false, "SSB", "5", "B", false, Answer::No, texts::EditInvalidRcvdExch, "", ""},
        {true, "CW ", "599", "0123", false, Answer::No, "", "599", "0123"},
        {true, "CW ", "", "12", false, Answer::No, "", "599", "0012"},
        {true, "SSB", "59", "12A", false, Answer::No, texts::EditInvalidRcvdExch, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rptRcvd) + "+" + c.nmbRcvd + (c.inPoland ? " in Poland" : " outside"));
        ResetContestDb();
        {
            ContestDbUse use;
            use.db().ExecuteUpdate("DELETE FROM contLog;");
        }
        LogCalls(SpContestNumber, {"SP5ABC"}, " 20 m ", "SSB");
        // Set after the contact is logged, so the side applies to the form and the save but not to
        // the logging. All cases start from the same kind of contact, logged in SSB, and the form
        // then brings in the mode of the case.
        Config().cf_SpStn = c.inPoland ? 1 : 0;
        EditForm f = FormOf(SpContestNumber, Seqs()[0]);
        f.mode = W(c.mode);
        f.rptSent = W(c.mode) == W("CW ") ? W("599") : W("59");  // a new mode asks for its report
        f.rptRcvd = W(c.rptRcvd);
        f.nmbRcvd = W(c.nmbRcvd);
        asker.asked.clear();
        // The answer has to be waiting before the save, because the question is put and answered
        // inside SaveEditedContact().
        asker.Queue(c.answer);
        const EditOutcome o = SaveEditedContact(DescriptorOf(SpContestNumber), f);
        // Drops an answer that no question used up. Left in the queue, the No of an unasked case
        // would be given to the next case that does ask, such as the "Q" row expecting Yes.
        asker.answers.clear();
        // An empty message is not enough to mean saved: the "Q" row answered No has no message
        // either, yet must not be stored. A row counts as saved when it has no message and its
        // question, if there is one, was answered Yes.
        const bool saved = *c.message == 0 && (!c.asked || c.answer == Answer::Yes);
        EXPECT_EQ(o.done, saved);
        if (c.asked) {
            ASSERT_EQ(asker.asked.size(), 1u);
            EXPECT_EQ(asker.asked[0].text, W(texts::EditSpAskProvince));
        } else if (*c.message) {
            ASSERT_EQ(asker.asked.size(), 1u);
            EXPECT_EQ(asker.asked[0].text, W(c.message));
            EXPECT_EQ(o.focus, EditField::NmbRcvd);
            // The saver works on the caller's form and completes the report before it judges the
            // exchange, so the completed text stays in the form even when the save is refused. In
            // the row with "5" in SSB the form shows "59" afterwards.
            if (!c.inPoland) {
                EXPECT_EQ(f.rptRcvd, W(c.mode) == W("CW ") ? W("599") : W("59"));
            }
        } else {
            EXPECT_TRUE(asker.asked.empty());
        }
        if (saved) {
            EXPECT_EQ(StoredColumn("sql_rptRcvd", 0), W(c.rpt));
            EXPECT_EQ(StoredColumn("sql_nmbRcvd", 0), W(c.nmb));
            EXPECT_EQ(StoredColumn("sql_Country", 0), W("Poland"));
        }
        Config().cf_SpStn = 0;
    }
}

// Without the country database an SP DX edit keeps the stored country and
// continent.
TEST_F(EditSaveTest, SpDxWithoutTheCountryDatabaseKeepsTheStoredCountry)
{
    // The order matters: the contact is logged while the country database exists, so that the row
    // holds Poland and Eu; only then is the database taken away. Otherwise there would be no
    // stored country to keep.
    LogCalls(SpContestNumber, {"SP5ABC"}, " 20 m ", "SSB");
    // std::remove returns 0 only if it deleted the file, so this also proves that the file was
    // there to begin with.
    ASSERT_EQ(std::remove(dir.file("DXCC.db3").c_str()), 0);
    // Names looked up earlier may still be held in memory, and answers from there would hide the
    // missing file. The assertion that follows confirms that the lookup really is unavailable.
    ResetCountryNameCaches();
    ASSERT_FALSE(DxccAvailable());
    EditForm f = FormOf(SpContestNumber, Seqs()[0]);
    // With no country shown, the form offers nothing to write, so a value found afterwards can
    // only be the one stored at logging time.
    f.countryShown.clear();
    ASSERT_TRUE(SaveEditedContact(DescriptorOf(SpContestNumber), f).done);
    EXPECT_EQ(StoredColumn("sql_Country", 0), W("Poland"));
    EXPECT_EQ(StoredColumn("sql_Contnt", 0), W("Eu"));
    EXPECT_EQ(StoredColumn("sql_Freq", 0), W(""));
}

// JIDX checks the received number by the side of the station: a CQ zone
// (1..40) in Japan, a prefecture (1..50) elsewhere; DX side and DX mode
// saves show the sent exchange from the record.
TEST_F(EditSaveTest, JidxChecksTheNumberByTheSideOfTheStation)
{
    // One contact serves all cases, since each save replaces the number and a refused one changes
    // nothing. `host` goes to cf_HostStn: with 1 the limit lies between 25 and 41, with 0 between
    // 48 and 51, so "48" is fine as a prefecture but could never be a zone.
    const struct {
        int host;
        const char* received;
        const char* stored;  // empty: refused
    } cases[] = {{1, "25", "25"}, {1, "41", ""}, {1, "0", ""}, {1, "3", "03"}, {0, "48", "48"}, {0, "51", ""}};
    LogCalls(JaContestNumber, {"JA1ABC"}, " 20 m ", "CW ");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.received) + " host " + std::to_string(c.host));
        Config().cf_HostStn = c.host;
        EditForm f = FormOf(JaContestNumber, Seqs()[0]);
        f.nmbRcvd = W(c.received);
        asker.asked.clear();
        const EditOutcome o = SaveEditedContact(DescriptorOf(JaContestNumber), f);
        EXPECT_EQ(o.done, *c.stored != '\0');
        if (o.done)
            EXPECT_EQ(StoredColumn("sql_nmbRcvd", 0), W(c.stored));
        else
            EXPECT_EQ(asker.asked.at(0).text, W(texts::EditInvalidRcvdExch));
    }
    Config().cf_HostStn = 0;
    // The sent texts for JA and IA come from the settings, not from the "014" passed in: JA shows
    // the zone 25, IA the ITU zone text with its outer blanks removed. OD does use its argument,
    // padding "42" to "042" and spacing the digits out.
    Config().cf_CqZone = 25;
    SetField(Config().cf_ItuZone, wxT(" DARC "));
    EXPECT_EQ(DxEditSentText(DescriptorOf(JaContestNumber), W("014")), W("25"));
    EXPECT_EQ(DxEditSentText(DescriptorOf(IaContestNumber), W("014")), W("DARC"));
    EXPECT_EQ(DxEditSentText(DescriptorOf(OdContestNumber), W("42")), W("0 4 2"));
    // Whether "/MM" is cut off before the country lookup depends on the contest: YB looks up the
    // bare call, OD the call as typed. Changing one must not change the other.
    EXPECT_EQ(DxEditLookupCall(DescriptorOf(YbContestNumber), W("JA1ABC/MM")), W("JA1ABC"));
    EXPECT_EQ(DxEditLookupCall(DescriptorOf(OdContestNumber), W("JA1ABC/MM")), W("JA1ABC/MM"));
}

// ARRL International DX checks the report and number fields together by the
// worked country: a state or province from a W/VE station (DX side), a power
// from a DX station (W/VE side); the code is stored in capitals.
TEST_F(EditSaveTest, ArrlDxChecksTheExchangeByTheWorkedCountry)
{
    // These settings are in place before any contact is logged, as both the logging and the save
    // may need the country names. The own state "MA" is what the last check expects as the sent
    // text on side 1, although "100" is passed in.
    SetField(Config().cf_UsaName, wxT("United States (NA)"));
    SetField(Config().cf_CanadaName, wxT("Canada (NA)"));
    Config().cf_TxOutput = 100;
    SetField(Config().cf_State, wxT("MA"));
    // Side 0 receives a state or province that must fit the worked country: "PE" is refused from
    // W1AW, while "pei" from VE3XY is stored as "PEI". Side 1 receives a power from DL1AA, "200"
    // becoming "0200", but still a province from VE3XY. Blanks are trimmed as well: "ny " gives
    // "NY".
    const struct {
        int side;
        const char* call;
        const char* logged;  // the exchange Log QSO stored
        const char* report;
        const char* number;
        const char* stored;  // empty: refused
    } cases[] = {
        {0, "W1AW", "599MA", "599", "ny ", "NY"},  {0, "W1AW", "599MA", "599", "ZZ", ""},
        {0, "W1AW", "599MA", "599", "PE", ""},     {0, "VE3XY", "599ON", "599", "pei", "PEI"},
        {0, "W1AW", "599MA", "599", "", ""},       {1, "DL1AA", "599100", "599", "200", "0200"},
        {1, "DL1AA", "599100", "599", "KW", ""},   {1, "VE3XY", "599ON", "599", "ON", "ON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " [" + c.number + "] side " + std::to_string(c.side));
        ResetContestDb();
        {
            ContestDbUse use;
            use.db().ExecuteUpdate("DELETE FROM contLog;");
        }
        // The side is set before logging, because the exchange in `logged` is the one that this
        // side receives: a power such as "599100" makes sense only with side 1.
        Config().cf_ArrlSide = c.side;
        UseContest(ArContestNumber);
        At(MinuteText(minute_++, 0));
        // LogOne() is called directly since LogCalls() cannot pass an exchange, and this contest
        // needs one that fits the call. The steps are otherwise the same: choose the contest, set
        // the clock, log.
        ASSERT_TRUE(LogOne(ArContestNumber, W(c.call), W(" 20 m "), W("CW "), W(c.logged)).stored);
        EditForm f = FormOf(ArContestNumber, Seqs()[0]);
        f.rptRcvd = W(c.report);
        f.nmbRcvd = W(c.number);
        asker.asked.clear();
        const EditOutcome o = SaveEditedContact(DescriptorOf(ArContestNumber), f);
        EXPECT_EQ(o.done, *c.stored != '\0');
        if (o.done) {
            EXPECT_EQ(StoredColumn("sql_nmbRcvd", 0), W(c.stored));
            EXPECT_EQ(StoredColumn("sql_Freq", 0), W(""));
        } else {
            // The message depends on the side, not on the worked call: each refusal on side 0 uses
            // the state text, each on side 1 the general one.
            EXPECT_EQ(asker.asked.at(0).text,
                      W(c.side ? texts::EditArInvalidRcvd : texts::EditArInvalidRcvdState));
            EXPECT_EQ(o.focus, EditField::NmbRcvd);
        }
    }
    Config().cf_ArrlSide = 0;
    EXPECT_EQ(DxEditSentText(DescriptorOf(ArContestNumber), W("100")), W("100"));
    Config().cf_ArrlSide = 1;
    EXPECT_EQ(DxEditSentText(DescriptorOf(ArContestNumber), W("100")), W("MA"));
    Config().cf_ArrlSide = 0;
}

// ARRL 10-Meter reads the received exchange by the country the display
// shows: a state of the USA, a mobile's region (R1 to R3), a serial of
// anybody else.
TEST_F(EditSaveTest, Arrl10ChecksTheExchangeByTheWorkedCountry)
{
    LogCalls(A1ContestNumber, {"JA1ABC"}, " 10 m ", "CW ");
    SetField(Config().cf_UsaName, wxT("United States (NA)"));
    // A mobile's region is stored with the report in front: "R2" becomes "599R2", and "599R3"
    // stays as it is instead of getting a second 599. A state is stored in capitals, and a serial
    // is padded to four digits, "42" giving "0042". `message` may be null because it is read only
    // for refused rows.
    const struct {
        const char* call;
        const char* country;
        const char* received;
        const char* stored;  // empty: refused
        const char* message;
    } cases[] = {
        {"W1AW", "United States (NA)", "ma", "MA", nullptr},
        {"W1AW", "United States (NA)", "ZZ", "", texts::EditA1InvalidRcvd},
        {"W1AW", "United States (NA)", "12", "", texts::EditA1InvalidRcvd},
        {"DL1AA/MM", "Marine Mobile (Mb)", "R2", "599R2", nullptr},
        {"DL1AA/MM", "Marine Mobile (Mb)", "599R3", "599R3", nullptr},
        {"DL1AA/MM", "Marine Mobile (Mb)", "R4", "", texts::EditA1InvalidRegion},
        {"JA1ABC", "Japan (As)", "42", "0042", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + c.received);
        EditForm f = FormOf(A1ContestNumber, Seqs()[0]);
        f.call = W(c.call);
        // The test has no display that follows the typed call, so the country is set by hand. It
        // decides which rule applies: "12" is refused under the United States name, while "42" is
        // accepted as a serial under Japan.
        f.countryShown = W(c.country);
        f.nmbRcvd = W(c.received);
        asker.asked.clear();
        const EditOutcome o = SaveEditedContact(DescriptorOf(A1ContestNumber), f);
        EXPECT_EQ(o.done, *c.stored != '\0');
        if (o.done) {
            EXPECT_EQ(StoredColumn("sql_nmbRcvd", 0), W(c.stored));
            EXPECT_EQ(StoredColumn("sql_rptRcvd", 0), W("599"));
        } else {
            ASSERT_FALSE(asker.asked.empty());
            EXPECT_EQ(asker.asked.at(0).text, W(c.message));
            EXPECT_EQ(o.focus, EditField::NmbRcvd);
        }
    }
}

// The number has two parts around a slash. The serial is padded to three digits and the branch to
// two: "12/5" gives "012/05", and a missing branch becomes "00". Letters are kept, and a longer
// branch is cut to two characters, "7/123" giving "007/12". For VK2ABC the earlier table shows the
// branch dropped altogether.
TEST_F(EditSaveTest, FelskFieldDayWritesANewZealandBranchWithTheSerial)
{
    const struct {
        const char* received;
        const char* stored;
    } cases[] = {{"12/5", "012/05"}, {"12", "012/00"}, {"12/AB", "012/AB"}, {"7/123", "007/12"}};
    LogCalls(WqContestNumber, {"ZL2CD"}, " 80 m ", "CW ");
    EXPECT_EQ(StoredColumn("sql_nmbRcvd", 0), W("025/05"));
    for (const auto& c : cases) {
        EditForm f = FormOf(WqContestNumber, Seqs()[0]);
        f.nmbRcvd = W(c.received);
        ASSERT_TRUE(SaveEditedContact(DescriptorOf(WqContestNumber), f).done) << c.received;
        EXPECT_EQ(StoredColumn("sql_nmbRcvd", 0), W(c.stored)) << c.received;
    }
}

// Three saves in a row on one contact. A changed comment must leave the mark as it was, a changed
// frequency must set it, and a change of band with the frequency cleared must set it again.
TEST_F(EditSaveTest, VhfFieldDayMarksABandOrFrequencyChangeAsEdited)
{
    LogCalls(VuContestNumber, {"VK2ABC"}, "  2 m ", "CW ");
    const wxString stored = StoredColumn("sql_Edited", 0);
    EditForm f = FormOf(VuContestNumber, Seqs()[0]);
    f.name = W("QF22LB other comment");
    ASSERT_TRUE(SaveEditedContact(DescriptorOf(VuContestNumber), f).done);
    EXPECT_EQ(StoredColumn("sql_Edited", 0), stored);
    EXPECT_NE(StoredColumn("sql_Heading", 0), W("0/?"));  // a 6-character worked locator has a distance

    // The form is loaded again before each edit, because a change is judged against the values it
    // was loaded with. An old form would compare with the row as it was before the previous save.
    f = FormOf(VuContestNumber, Seqs()[0]);
    f.freq = W("144200");
    ASSERT_TRUE(SaveEditedContact(DescriptorOf(VuContestNumber), f).done);
    EXPECT_EQ(StoredColumn("sql_Edited", 0), W("1"));

    {
        ContestDbUse use;
        // The save before has left the mark at "1". Emptying it makes the next check prove that
        // the band edit sets it, not that it was still set.
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Edited = '';");
    }
    f = FormOf(VuContestNumber, Seqs()[0]);
    f.band = W(" 70 cm");
    // The frequency stored by the previous save, 144200, does not belong to 70 cm and would not
    // pass the band check, so it is cleared along with the change of band.
    f.freq = wxEmptyString;
    ASSERT_TRUE(SaveEditedContact(DescriptorOf(VuContestNumber), f).done);
    EXPECT_EQ(StoredColumn("sql_Edited", 0), W("1"));
    EXPECT_EQ(StoredColumn("sql_Freq", 0), W(""));
}

// With the sent number editable it is checked in two steps: first the ending, then the digits
// before it. "7" and "7M" fail on the ending, "XP" passes it and fails as a number, and "7P" is
// stored as "0007P". `asked` is not cleared between the saves, so the messages are found at 0, 1
// and 2.
TEST_F(EditSaveTest, PortableOperationsSentExchangeIsCheckedOnlyWhenEditable)
{
    LogCalls(PoContestNumber, {"VK2ABC"}, " 20 m ", "SSB");
    EditForm f = FormOf(PoContestNumber, Seqs()[0]);
    f.nmbSentEditable = true;
    f.nmbSent = W("7");
    EditOutcome o = SaveEditedContact(DescriptorOf(PoContestNumber), f);
    EXPECT_FALSE(o.done);
    EXPECT_EQ(o.focus, EditField::NmbSent);
    EXPECT_EQ(asker.asked.at(0).text, W(texts::EditPoSentEnd));
    f.nmbSent = W("XP");
    o = SaveEditedContact(DescriptorOf(PoContestNumber), f);
    EXPECT_EQ(asker.asked.at(1).text, W(texts::EditPoSentNumeric));
    // "M" marks a worked mobile, not the own station.
    f.nmbSent = W("7M");
    o = SaveEditedContact(DescriptorOf(PoContestNumber), f);
    EXPECT_EQ(asker.asked.at(2).text, W(texts::EditPoSentEnd));
    f.nmbSent = W("7P");
    ASSERT_TRUE(SaveEditedContact(DescriptorOf(PoContestNumber), f).done);
    EXPECT_EQ(StoredColumn("sql_nmbSent", 0), W("0007P"));
    EXPECT_EQ(StoredColumn("sql_rptSent", 0), W(""));
    EXPECT_EQ(StoredColumn("sql_rptRcvd", 0), W(""));

    // The heading starts at the contact's own activated locator.
    {
        ContestDbUse use;
        // The contact's own square and the configured one are made to differ on purpose. If both
        // were the same, the heading would come out equal whichever of them the saver used. The
        // form is loaded after this update so that it carries PF95.
        use.db().ExecuteUpdate("UPDATE contLog SET sql_ALctr = 'PF95';");
    }
    f = FormOf(PoContestNumber, Seqs()[0]);
    SetField(Config().cf_ActvLctr, wxT("QF56OD"));
    ASSERT_TRUE(SaveEditedContact(DescriptorOf(PoContestNumber), f).done);
    EXPECT_EQ(StoredColumn("sql_Heading", 0), PoHeading(W("pf95"), W("QF22 camp")));
}

// Both parts put a question that the user may override: No keeps the editor open at the field in
// doubt, Yes goes on with the save. The same form is saved twice, so only the answer differs
// between the two outcomes.
TEST_F(EditSaveTest, VkShiresAsksAboutAnUnknownShireAndAlaraAboutAMissingMode)
{
    LogCalls(VsContestNumber, {"VK2ABC"}, " 20 m ", "CW ");
    asker.asked.clear();  // the missing shire list told by Log QSO
    EditForm f = FormOf(VsContestNumber, Seqs()[0]);
    f.nmbRcvd = W("XY");  // two letters: no shire
    asker.Queue(Answer::No);
    EditOutcome o = SaveEditedContact(DescriptorOf(VsContestNumber), f);
    EXPECT_FALSE(o.done);
    EXPECT_EQ(o.focus, EditField::NmbRcvd);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W("Unknown shire:   XY !!\n\nContinue anyway?"));
    EXPECT_EQ(asker.asked[0].caption, W(texts::SaveVerificationQuestion));
    asker.Queue(Answer::Yes);
    o = SaveEditedContact(DescriptorOf(VsContestNumber), f);
    EXPECT_TRUE(o.done);
    EXPECT_EQ(StoredColumn("sql_nmbRcvd", 0), W("XY"));

    // The second part needs its own log: without emptying it, Seqs()[0] would still be the VK
    // Shires contact and not the one logged for the AL contest.
    ResetContestDb();
    {
        ContestDbUse use;
        use.db().ExecuteUpdate("DELETE FROM contLog;");
    }
    LogCalls(AlContestNumber, {"VK2ABC"}, " 20 m ", "CW ");
    f = FormOf(AlContestNumber, Seqs()[0]);
    f.mode = wxEmptyString;
    asker.asked.clear();
    asker.Queue(Answer::No);
    o = SaveEditedContact(DescriptorOf(AlContestNumber), f);
    EXPECT_FALSE(o.done);
    EXPECT_EQ(o.focus, EditField::Mode);
    EXPECT_EQ(asker.asked.at(0).text, W(texts::EditNoModeQuestion));
    asker.Queue(Answer::Yes);
    o = SaveEditedContact(DescriptorOf(AlContestNumber), f);
    EXPECT_TRUE(o.done);
    // Yes does more than let the save pass: the empty mode is replaced by SSB in the form as well
    // as in the row, so the editor and the log agree.
    EXPECT_EQ(f.mode, W("SSB"));
    EXPECT_EQ(StoredColumn("sql_Mode", 0), W("SSB"));
}

// This contest keeps a start and an end time, so the row is inserted with both instead of being
// logged. It starts shortly before midnight so that a later end time has to cross into the next
// day.
TEST_F(EditSaveTest, StationLogSavesItsTimesAndChecksItsFields)
{
    UseContest(SlContestNumber);
    {
        ContestDbUse use;
        InsertContactColumns(use.db(),
                             {{"sql_Seq", wxEmptyString},
                              {"sql_zDTime", W("2026-11-07 23:55:00")},
                              {"sql_bDTime", W("2026-11-07 23:50:00")},
                              {"sql_Band", W(" 40 m ")},
                              {"sql_Mode", W("SSB")},
                              {"sql_callSign", W("VK2ABC")},
                              {"sql_rptSent", W("59")},
                              {"sql_rptRcvd", W("59")}},
                             1000);
    }
    EditForm f = FormOf(SlContestNumber, Seqs()[0]);
    // Earlier than the start of 23:50, so the saver must take it as the following day: the end is
    // stored as 2026-11-08 00:10. The untouched start keeps even its seconds.
    f.time = W("00:10");
    // The band is outside the short contest list, which is why the expected number comes from
    // BandToMHzAll(). The report "59+20" is also accepted here, though "599" is refused for SSB
    // below, and the long name must be stored uncut.
    f.band = W("2000 m");
    f.rptRcvd = W("59+20");
    f.name = wxString(wxT('c'), 200);
    ASSERT_TRUE(SaveEditedContact(DescriptorOf(SlContestNumber), f).done);
    EXPECT_EQ(StoredColumn("sql_zDTime", 0), W("2026-11-08 00:10"));
    EXPECT_EQ(StoredColumn("sql_bDTime", 0), W("2026-11-07 23:50:00"));
    EXPECT_EQ(StoredColumn("sql_iBand", 0), BandToMHzAll(W("2000 m")));
    EXPECT_EQ(StoredColumn("sql_Freq", 0), W(""));
    EXPECT_EQ(StoredColumn("sql_Name", 0).length(), 200u);

    // The three date and time fields and the reports, each refused with
    // its own message and focus.
    const Refusal refusals[] = {
        {SlContestNumber, "", "", "startDate", "2026-11-31", texts::EditInvalidStartDate, EditField::StartDate},
        {SlContestNumber, "", "", "startTime", "25:00", texts::EditInvalidStartTime, EditField::StartTime},
        {SlContestNumber, "", "", "time", "12.05", texts::EditInvalidEndTime, EditField::Time},
        {SlContestNumber, "", "", "rptSent", "599", texts::EditInvalidSentRs, EditField::RptSent},
        {SlContestNumber, "", "", "rptRcvd", "5", texts::EditInvalidRcvdRs, EditField::RptRcvd},
        {SlContestNumber, "", "", "mode", "CW ", texts::EditInvalidSentRst, EditField::RptSent},
    };
    // No reset is needed between the cases, since a refused save leaves the row alone and the form
    // is loaded afresh each time. The "mode" row changes only the mode: the loaded sent report of
    // two digits no longer fits CW, so the complaint and the focus go to the sent report.
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.value);
        f = FormOf(SlContestNumber, Seqs()[0]);
        Apply(f, c.field, c.value);
        asker.asked.clear();
        const EditOutcome o = SaveEditedContact(DescriptorOf(SlContestNumber), f);
        EXPECT_FALSE(o.done);
        EXPECT_EQ(o.focus, c.focus);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, W(c.message));
    }
    // A time without seconds is taken as typed.
    f = FormOf(SlContestNumber, Seqs()[0]);
    f.startTime = W("12:05");
    f.time = W("12:30");
    ASSERT_TRUE(SaveEditedContact(DescriptorOf(SlContestNumber), f).done);
    EXPECT_EQ(StoredColumn("sql_bDTime", 0), W("2026-11-07 12:05"));
}

// The second VK2ABC on 40 m is a duplicate, marked "D" in Scoring()[1][1]. Moved to 20 m without a
// re-score it must keep that outdated mark; with the re-score it must lose it, since each band
// then has the call once.
TEST_F(EditSaveTest, SaveOnlyChangesNoScoringColumnAndRecalcRescoresBothBands)
{
    LogCalls(RdContestNumber, {"VK2ABC", "VK2ABC", "VK3DEF"}, " 40 m ", "CW ");
    const auto scored = Scoring();
    ASSERT_EQ(scored[1][1], "D");  // the repeat
    EditForm f = FormOf(RdContestNumber, Seqs()[1]);
    f.band = W(" 20 m ");
    ASSERT_TRUE(SaveEditedContact(DescriptorOf(RdContestNumber), f).done);
    EXPECT_EQ(Scoring(), scored);

    // Moved back and then again with the re-score: the old band loses the
    // duplicate, the new band scores the contact.
    std::vector<wxString> seen;
    EditHooks hooks;
    // Replaces the re-score that a save would run, noting each band and then doing the real work
    // through RunScanDups(). Without that call the band order could be checked, but the scoring
    // columns would stay as they were.
    hooks.rescore = [&seen](const ContestDescriptor& contest, const wxString& band) {
        seen.push_back(band);
        RunScanDups(contest, band);
    };
    f = FormOf(RdContestNumber, Seqs()[1]);
    // The row already holds 20 m after the first save, so a freshly loaded form would show no
    // change of band. Setting the loaded band back makes 40 m the band the contact leaves, and
    // both bands are then re-scored, the old one first.
    f.loaded.band = W(" 40 m ");  // as loaded before the save-only edit
    f.band = W(" 20 m ");
    f.recalc = true;
    const EditOutcome o = SaveEditedContact(DescriptorOf(RdContestNumber), f, hooks);
    ASSERT_TRUE(o.done);
    EXPECT_EQ(seen, std::vector<wxString>({W(" 40 m "), W(" 20 m ")}));
    EXPECT_EQ(Scoring(), Rescored(RdContestNumber));
    EXPECT_EQ(Scoring()[1][1], "");
}

// A No also reports done and EditDeleted, so the outcome alone does not tell whether the contact
// is gone. The number of keys does: three after No, two after Yes.
TEST_F(EditSaveTest, DeleteAnsweredNoKeepsTheLogAndYesRescores)
{
    LogCalls(RdContestNumber, {"VK2ABC", "VK2ABC", "VK3DEF"}, " 40 m ", "CW ");
    EditForm f = FormOf(RdContestNumber, Seqs()[0]);
    asker.Queue(Answer::No);
    EditOutcome o = DeleteEditedContact(DescriptorOf(RdContestNumber), f);
    EXPECT_TRUE(o.done);
    EXPECT_EQ(o.result, EditDeleted);
    EXPECT_EQ(Seqs().size(), 3u);
    EXPECT_EQ(asker.asked.at(0).text, W(texts::EditDeleteQuestion));
    EXPECT_EQ(asker.asked.at(0).caption, W(texts::EditDeleteCaption));

    asker.Queue(Answer::Yes);
    o = DeleteEditedContact(DescriptorOf(RdContestNumber), f);
    EXPECT_EQ(o.result, EditDeleted);
    // Only the band of the deleted contact is re-scored. That is enough for the former duplicate,
    // now row 0, to lose its mark, because both contacts were on 40 m.
    EXPECT_EQ(o.rescored, std::vector<wxString>({W(" 40 m ")}));
    ASSERT_EQ(Seqs().size(), 2u);
    EXPECT_EQ(Scoring()[0][1], "");  // the former repeat counts now
    EXPECT_EQ(ContestDbUseCount(), 0);
}

// The second key carries quotes that must stay part of the value. If it were read as SQL, its OR
// '1'='1' would hold for every row and the load would find the contact. The use count of 0 shows
// that a failed load also gives up the database.
TEST_F(EditSaveTest, AMissingKeyLoadsNothingAndGivesTheDatabaseBack)
{
    LogCalls(RdContestNumber, {"VK2ABC"}, " 40 m ", "CW ");
    const auto before = Rows();
    EXPECT_FALSE(LoadEditedContact(W("1")).has_value());
    EXPECT_FALSE(LoadEditedContact(W("1' OR '1'='1")).has_value());
    EXPECT_EQ(ContestDbUseCount(), 0);
    EditForm f = FormOf(RdContestNumber, Seqs()[0]);
    // The form comes from a real contact and only its key is replaced. A save under a key that
    // matches no row must leave the whole log as it was, although the form itself is valid.
    f.seq = W("1' OR '1'='1");
    f.call = W("VK9ZZZ");
    SaveEditedContact(DescriptorOf(RdContestNumber), f);
    EXPECT_EQ(Rows(), before);
}

TEST_F(EditSaveTest, NetworkCounterRisesOnASharedDatabaseInEveryContest)
{
    LogCalls(QxContestNumber, {"VK2ABC"}, " 80 m ", "CW ");
    EditForm f = FormOf(QxContestNumber, Seqs()[0]);
    EXPECT_FALSE(SaveEditedContact(DescriptorOf(QxContestNumber), f).countQso);
    SetField(Config().cf_DbType, wxT("Mstr"));
    // Resetting after the change of cf_DbType makes the next use open the database under the new
    // setting. The contact is still there afterwards, as FormOf() loads it again on the next line.
    ResetContestDb();
    f = FormOf(QxContestNumber, Seqs()[0]);
    EXPECT_TRUE(SaveEditedContact(DescriptorOf(QxContestNumber), f).countQso);
    // Without a queued Yes the deletion would not be confirmed, and the counter is to be checked
    // for a real deletion.
    asker.Queue(Answer::Yes);
    EXPECT_TRUE(DeleteEditedContact(DescriptorOf(QxContestNumber), f).countQso);
    SetField(Config().cf_DbType, wxT("Locl"));
}

// Random edits saved with "Save && Recalc" leave every contest's log as a
// full re-score leaves it; "Save ONLY" changes no scoring column.
class EditRandomEdits : public EditLogTest {
protected:
    // The shared body of the random tests. It belongs to the plain base class so that the All
    // Asian test, which has no parameter, can run it too.
    void Run(int contest);
};
// Adds the contest number as the test parameter. Run() is inherited, so both ways of starting the
// random test follow the same steps.
class EditProperty : public EditRandomEdits, public ::testing::WithParamInterface<int> {};

TEST_P(EditProperty, RecalcEqualsAFullRescoreAndSaveOnlyScoresNothing) { Run(GetParam()); }

// All Asian DX from a station in Asia: countries instead of prefixes.
TEST_F(EditRandomEdits, AllAsianInAsiaRecalcEqualsAFullRescore)
{
    // Set before Run(), as logging and re-scoring inside it both depend on the side, and put back
    // afterwards because the settings outlive the call.
    Config().cf_AsiaSide = 1;
    Run(AaContestNumber);
    Config().cf_AsiaSide = 0;
}

// Logs 40 contacts and then makes 12 edits, each checked against one of two rules: after a save
// with re-score the log equals a full re-score, and after a plain save the scoring columns are
// unchanged. Each random edit must be valid for its contest, because a refusal fails the test.
void EditRandomEdits::Run(int contest)
{
    ScriptedAsker asker;
    UseContest(contest);
    std::vector<wxString> bands;
    switch (contest) {
    case RdContestNumber: bands = {W(" 40 m "), W(" 20 m "), W(" 80 m ")}; break;
    case QhContestNumber: bands = {W(" 80 m "), W(" 40 m ")}; break;
    case TtContestNumber: bands = {W("160 m "), W(" 80 m "), W(" 40 m ")}; break;
    case VsContestNumber: bands = {W(" 80 m "), W(" 40 m "), W(" 20 m ")}; break;
    case AlContestNumber: bands = {W(" 80 m "), W(" 40 m "), W(" 20 m ")}; break;
    case VuContestNumber:
    case XwContestNumber: bands = {W("  2 m "), W(" 70 cm"), W("  6 m ")}; break;
    case PoContestNumber: bands = {W(" 40 m "), W(" 20 m ")}; break;
    case ZqContestNumber: bands = {W(" 40 m "), W(" 20 m "), W("  2 m ")}; break;
    case WqContestNumber: bands = {W(" 80 m "), W(" 40 m ")}; break;
    case WwContestNumber:
    case WpContestNumber:
    case OdContestNumber:
    case IaContestNumber:
    case JaContestNumber:
    case YbContestNumber:
    case SpContestNumber:
    case AaContestNumber:
    case SaContestNumber: bands = {W(" 40 m "), W(" 20 m "), W(" 15 m ")}; break;
    case A1ContestNumber: bands = {W(" 10 m ")}; break;
    // One band is enough for the contests not named above, but their edits then never move a
    // contact from one band to another. A contest with several bands should have its own case.
    default: bands = {W(" 80 m ")}; break;
    }
    const bool dx = DxEditContest(contest);
    // All Asian DX and the Scandinavian Activity contest score only Asian
    // or Scandinavian stations.
    const bool asianOrScandinavian = contest == AaContestNumber || contest == SaContestNumber;
    // Must have as many entries as `otherCalls`, because the index is picked from the size of this
    // array and used for both. With nine calls and at most three bands there are 27 pairs of call
    // and band, so 40 contacts are bound to repeat some of them.
    const char* const calls[] = {"VK2ABC", "VK3DEF", "ZL1AB", "ZL2CD", "VK4XYZ", "W1AW", "VK2OWN", "VK7QRP/QRP", "SP5ABC"};
    const char* const otherCalls[] = {"JA1ABC", "JA2XYZ", "SM5ABC", "SM0XYZ", "SA3AA", "W1AW", "DL1AA", "VK2ABC",
                                      "SM6AAA"};
    const auto callAt = [&](std::size_t i) { return W(asianOrScandinavian ? otherCalls[i] : calls[i]); };
    const wxString modes[] = {W("CW "), W("SSB")};
    // The seed depends only on the contest, so each run repeats the same log and the same edits,
    // and a failure can be reproduced. Adding or removing a pick() shifts all later choices.
    std::mt19937 random(1000u + static_cast<unsigned>(contest));
    // A plain remainder is used because mt19937 gives the same numbers everywhere, while the
    // standard distributions may differ between libraries. `n` must not be 0.
    auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::int64_t minute = *ContactMinute(wxT("2026-11-07 08:00:00"));
    for (int i = 0; i < 40; ++i) {
        // Steps of 1 to 20 minutes keep the times strictly rising. Forty of them come to at most
        // 800 minutes, so from 08:00 the log ends by 21:20 on the same day.
        minute += 1 + static_cast<std::int64_t>(pick(20));
        At(MinuteText(minute, 0));
        const wxString call = callAt(pick(std::size(calls))), band = bands[pick(bands.size())];
        const wxString mode = modes[pick(2)];
        // YB DX is a phone event, All Asian DX and the Scandinavian Activity
        // contest are held in the configured CW.
        const LogResult r = LogOne(contest, call, band,
                                   contest == YbContestNumber ? W("SSB") : asianOrScandinavian ? W("CW ") : mode);
        ASSERT_TRUE(r.stored) << r.msgLine1 << r.msgLine2;
    }
    // The DX contests' Log QSO leaves a duplicate's points "0" where their
    // re-score leaves them empty: start from a re-scored log.
    if (dx)
        RunScanDups(DescriptorOf(contest), wxT("All"));
    // Read once, since the edits below neither add nor delete contacts. The same contact may be
    // picked several times, so later edits also work on rows that were already changed.
    const std::vector<wxString> seqs = Seqs();
    for (int i = 0; i < 12; ++i) {
        EditForm f = FormOf(contest, seqs[pick(seqs.size())]);
        // Two of three edits re-score: with i from 0 to 11, edits 2, 5, 8 and 11 are plain saves
        // and the other eight recalculate.
        const bool recalc = i % 3 != 2;
        f.call = callAt(pick(std::size(calls)));
        f.band = bands[pick(bands.size())];
        // The DX contests keep the stored mode: the editor offers no other.
        if (pick(3) == 0 && !dx) {
            // A new mode needs reports of the right length, three digits for CW and two for SSB,
            // so both are replaced with it. Keeping the old ones could get the edit refused.
            f.mode = modes[pick(2)];
            const bool cw = f.mode == W("CW ");
            f.rptSent = cw ? W("599") : W("59");
            f.rptRcvd = f.rptSent;
        }
        if (contest == VsContestNumber)
            f.nmbRcvd = arCall(f.call).IsVk() ? W("MEL") : W("14");
        // This contest has no signal reports, so both are emptied. The name carries the worked
        // locator, once followed by a comment and once alone.
        if (contest == PoContestNumber) {
            f.rptSent = f.rptRcvd = wxEmptyString;
            f.name = pick(2) ? W("QF33 camp") : W("PF95");
        }
        // These two contests need a full locator of six characters at the start of the name; "QF22
        // Jim" is refused in the table above.
        if (contest == VuContestNumber || contest == XwContestNumber)
            f.name = pick(2) ? W("QF22LB Jim") : W("QF33AA");
        // A New Zealand call takes the serial with a branch, any other call the serial alone,
        // following the call just picked and not the one that was logged.
        if (contest == WqContestNumber)
            f.nmbRcvd = arCall(f.call).IsZl() ? W("12/5") : W("12");
        if (dx) {
            // The country display of the new call, and a received zone or serial.
            const wxString country = DxLookupCountry(f.call);
            f.countryShown = country;
            // Each pair stays within what its contest accepts, for example zones up to 40 for WW
            // and province letters for SP. Most pairs mix a full value with a short one, so the
            // padding on save is exercised too.
            switch (contest) {
            case WwContestNumber: f.nmbRcvd = W(pick(2) ? "25" : "5"); break;
            case IaContestNumber: f.nmbRcvd = W(pick(2) ? "28" : "DARC"); break;
            case JaContestNumber: f.nmbRcvd = W(pick(2) ? "14" : "7"); break;
            case SpContestNumber: f.nmbRcvd = W(pick(2) ? "B" : "K"); break;
            case AaContestNumber: f.nmbRcvd = W(pick(2) ? "35" : "7"); break;
            default: f.nmbRcvd = W(pick(2) ? "12" : "1234"); break;
            }
        }
        f.recalc = recalc;
        // The savers of the distance contests write the heading and the
        // squares again; nothing else a re-score derives.
        const bool distance = contest == VuContestNumber || contest == XwContestNumber ||
                              contest == PoContestNumber || contest == ZqContestNumber;
        // Takes the rows by value, so the clearing touches a copy and not the snapshot. For the
        // distance contests columns 4, 6 and 10 are emptied on both sides of the comparison; for
        // the others the rows are compared in full.
        auto judged = [distance](std::vector<std::vector<std::string>> rows) {
            for (auto& row : rows)
                for (std::size_t column : {4u, 6u, 10u})
                    if (distance)
                        row.at(column).clear();
            return rows;
        };
        const auto before = Scoring();
        // No hooks are passed, so a save with re-score uses the program's own one, unlike the test
        // above that watches the bands.
        const EditOutcome o = SaveEditedContact(DescriptorOf(contest), f);
        ASSERT_TRUE(o.done) << f.call << (asker.asked.empty() ? wxString() : asker.asked.back().text);
        if (recalc) {
            // Read before Rescored() is called, so that what is compared is the log exactly as the
            // save left it.
            const auto after = Scoring();
            EXPECT_EQ(after, Rescored(contest)) << "edit " << i;
        } else {
            EXPECT_EQ(judged(Scoring()), judged(before)) << "edit " << i;
            // A plain save leaves the scoring out of date. It is brought up to date here because
            // the next edit re-scores only the bands it touches, and old marks on another band
            // would then make it differ from a full re-score.
            RunScanDups(DescriptorOf(contest), wxT("All"));
        }
    }
}

// Runs the property once for each number listed. A contest added here also needs a suitable band
// list in Run(), unless 80 m alone will do, and a branch for its exchange if the one loaded with
// the form does not fit every call in the list.
INSTANTIATE_TEST_SUITE_P(Contests, EditProperty,
                         ::testing::Values(RdContestNumber, QhContestNumber, TtContestNumber, QxContestNumber,
                                           VsContestNumber, AlContestNumber, MeContestNumber, WaContestNumber,
                                           VuContestNumber, XwContestNumber, PoContestNumber, ZqContestNumber,
                                           WqContestNumber, WwContestNumber, WpContestNumber, OdContestNumber,
                                           IaContestNumber, JaContestNumber, YbContestNumber, SpContestNumber,
                                           A1ContestNumber, AaContestNumber, SaContestNumber));

}  // namespace
