// Saving and deleting contacts through the editor on a real contest log:
// what each contest's saver stores and refuses, the re-score of the bands an
// edit touched, the delete question, a missing key, quotes, and the network
// counter.
#include "edit/edit.h"

#include "edit/edit_texts.h"
#include "edit_fixture.h"

#include <random>

using namespace testing_support;

namespace {

wxString W(const char* text) { return wxString::FromUTF8(text); }

class EditSaveTest : public EditLogTest {
protected:
    // Logs `calls` on `band` in `mode`, a minute apart, from 2026-11-07 08:00.
    void LogCalls(int contest, std::initializer_list<const char*> calls, const char* band, const char* mode)
    {
        UseContest(contest);
        for (const char* call : calls) {
            At(MinuteText(minute_++, 0));
            const LogResult r = LogOne(contest, W(call), W(band), W(mode));
            ASSERT_TRUE(r.stored) << call << ": " << r.msgLine1 << r.msgLine2;
        }
    }
    wxString StoredColumn(const char* column, std::size_t row) { return Column(column).at(row); }

    std::int64_t minute_ = *ContactMinute(wxT("2026-11-07 08:00:00"));
    ScriptedAsker asker;
};

TEST_F(EditSaveTest, RemembranceDaySavesTheEditedFieldsAndKeepsTheSentNumber)
{
    LogCalls(RdContestNumber, {"VK2ABC", "VK3DEF"}, " 40 m ", "CW ");
    EditForm f = FormOf(RdContestNumber, Seqs()[1]);
    f.call = W("VK4XYZ");
    f.band = W(" 20 m ");
    f.freq = W("14.025M");
    f.time = W("08:05");
    f.rptRcvd = W("59");  // corrected to 599 in CW
    f.nmbRcvd = W("12");
    f.name = W("O'Brien");
    const EditOutcome o = SaveEditedContact(f);
    ASSERT_TRUE(o.done);
    EXPECT_EQ(o.result, EditSaved);
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_EQ(StoredColumn("sql_callSign", 1), W("VK4XYZ"));
    EXPECT_EQ(StoredColumn("sql_homeSign", 1), W("VK4XYZ"));
    EXPECT_EQ(StoredColumn("sql_Band", 1), W(" 20 m "));
    EXPECT_EQ(StoredColumn("sql_iBand", 1), BandToMHz(W(" 20 m ")));
    EXPECT_EQ(StoredColumn("sql_Freq", 1), W("14025"));
    EXPECT_EQ(StoredColumn("sql_zDTime", 1), W("2026-11-07 08:05"));
    EXPECT_EQ(StoredColumn("sql_rptRcvd", 1), W("599"));
    EXPECT_EQ(StoredColumn("sql_nmbRcvd", 1), W("012"));
    EXPECT_EQ(StoredColumn("sql_nmbSent", 1), W("012"));  // the configured exchange, as logged
    EXPECT_EQ(StoredColumn("sql_Name", 1), W("O'Brien"));
    EXPECT_EQ(StoredColumn("sql_callSign", 0), W("VK2ABC"));  // the other row untouched
}

struct Refusal {
    int contest;
    const char* band;
    const char* mode;
    const char* field;  // what is changed
    const char* value;
    const char* message;
    EditField focus;
};

void Apply(EditForm& f, const char* field, const char* value)
{
    const wxString v = wxString::FromUTF8(value);
    const std::string name = field;
    wxString* fields[] = {&f.date, &f.time, &f.freq, &f.call, &f.rptSent, &f.rptRcvd, &f.nmbRcvd, &f.name, &f.mode,
                          &f.startDate, &f.startTime};
    const char* names[] = {"date", "time", "freq", "call", "rptSent", "rptRcvd", "nmbRcvd", "name", "mode",
                           "startDate", "startTime"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        if (name == names[i])
            *fields[i] = v;
}

TEST_F(EditSaveTest, RefusalsShowTheirMessageFocusTheFieldAndWriteNothing)
{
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
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.value + " in contest " + std::to_string(c.contest));
        ResetContestDb();
        {
            ContestDbUse use;
            use.db().ExecuteUpdate("DELETE FROM contLog;");
        }
        LogCalls(c.contest, {"VK2ABC"}, c.band, c.mode);
        const auto before = Rows();
        EditForm f = FormOf(c.contest, Seqs()[0]);
        Apply(f, c.field, c.value);
        asker.asked.clear();
        const EditOutcome o = SaveEditedContact(f);
        EXPECT_FALSE(o.done);
        EXPECT_EQ(o.focus, c.focus);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, W(c.message));
        EXPECT_EQ(asker.asked[0].caption, W(texts::SaveVerification));
        EXPECT_EQ(Rows(), before);
    }
}

TEST_F(EditSaveTest, SaversStoreTheirContestsFormats)
{
    struct Case {
        int contest;
        const char* band;
        const char* mode;
        const char* field;
        const char* value;
        const char* column;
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
        if (c.contest == VsContestNumber)
            f.nmbRcvd = W("5");  // a zone for the DX call
        const EditOutcome o = SaveEditedContact(f);
        ASSERT_TRUE(o.done) << (asker.asked.empty() ? wxString() : asker.asked.back().text);
        EXPECT_EQ(StoredColumn(c.column, 0), W(c.stored));
        if (c.contest == VsContestNumber) {
            EXPECT_EQ(StoredColumn("sql_nmbRcvd", 0), W("05"));
        }
    }
}

TEST_F(EditSaveTest, VkShiresAsksAboutAnUnknownShireAndAlaraAboutAMissingMode)
{
    LogCalls(VsContestNumber, {"VK2ABC"}, " 20 m ", "CW ");
    asker.asked.clear();  // the missing shire list told by Log QSO
    EditForm f = FormOf(VsContestNumber, Seqs()[0]);
    f.nmbRcvd = W("XY");  // two letters: no shire
    asker.Queue(Answer::No);
    EditOutcome o = SaveEditedContact(f);
    EXPECT_FALSE(o.done);
    EXPECT_EQ(o.focus, EditField::NmbRcvd);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W("Unknown shire:   XY !!\n\nContinue anyway?"));
    EXPECT_EQ(asker.asked[0].caption, W(texts::SaveVerificationQuestion));
    asker.Queue(Answer::Yes);
    o = SaveEditedContact(f);
    EXPECT_TRUE(o.done);
    EXPECT_EQ(StoredColumn("sql_nmbRcvd", 0), W("XY"));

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
    o = SaveEditedContact(f);
    EXPECT_FALSE(o.done);
    EXPECT_EQ(o.focus, EditField::Mode);
    EXPECT_EQ(asker.asked.at(0).text, W(texts::EditNoModeQuestion));
    asker.Queue(Answer::Yes);
    o = SaveEditedContact(f);
    EXPECT_TRUE(o.done);
    EXPECT_EQ(f.mode, W("SSB"));
    EXPECT_EQ(StoredColumn("sql_Mode", 0), W("SSB"));
}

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
    f.time = W("00:10");
    f.band = W("2000 m");
    f.rptRcvd = W("59+20");
    f.name = wxString(wxT('c'), 200);
    ASSERT_TRUE(SaveEditedContact(f).done);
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
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.value);
        f = FormOf(SlContestNumber, Seqs()[0]);
        Apply(f, c.field, c.value);
        asker.asked.clear();
        const EditOutcome o = SaveEditedContact(f);
        EXPECT_FALSE(o.done);
        EXPECT_EQ(o.focus, c.focus);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, W(c.message));
    }
    // A time without seconds is taken as typed.
    f = FormOf(SlContestNumber, Seqs()[0]);
    f.startTime = W("12:05");
    f.time = W("12:30");
    ASSERT_TRUE(SaveEditedContact(f).done);
    EXPECT_EQ(StoredColumn("sql_bDTime", 0), W("2026-11-07 12:05"));
}

TEST_F(EditSaveTest, SaveOnlyChangesNoScoringColumnAndRecalcRescoresBothBands)
{
    LogCalls(RdContestNumber, {"VK2ABC", "VK2ABC", "VK3DEF"}, " 40 m ", "CW ");
    const auto scored = Scoring();
    ASSERT_EQ(scored[1][1], "D");  // the repeat
    EditForm f = FormOf(RdContestNumber, Seqs()[1]);
    f.band = W(" 20 m ");
    ASSERT_TRUE(SaveEditedContact(f).done);
    EXPECT_EQ(Scoring(), scored);

    // Moved back and then again with the re-score: the old band loses the
    // duplicate, the new band scores the contact.
    std::vector<wxString> seen;
    EditHooks hooks;
    hooks.rescore = [&seen](int contest, const wxString& band) {
        seen.push_back(band);
        RunScanDups(contest, band);
    };
    f = FormOf(RdContestNumber, Seqs()[1]);
    f.loaded.band = W(" 40 m ");  // as loaded before the save-only edit
    f.band = W(" 20 m ");
    f.recalc = true;
    const EditOutcome o = SaveEditedContact(f, hooks);
    ASSERT_TRUE(o.done);
    EXPECT_EQ(seen, std::vector<wxString>({W(" 40 m "), W(" 20 m ")}));
    EXPECT_EQ(Scoring(), Rescored(RdContestNumber));
    EXPECT_EQ(Scoring()[1][1], "");
}

TEST_F(EditSaveTest, DeleteAnsweredNoKeepsTheLogAndYesRescores)
{
    LogCalls(RdContestNumber, {"VK2ABC", "VK2ABC", "VK3DEF"}, " 40 m ", "CW ");
    EditForm f = FormOf(RdContestNumber, Seqs()[0]);
    asker.Queue(Answer::No);
    EditOutcome o = DeleteEditedContact(f);
    EXPECT_TRUE(o.done);
    EXPECT_EQ(o.result, EditDeleted);
    EXPECT_EQ(Seqs().size(), 3u);
    EXPECT_EQ(asker.asked.at(0).text, W(texts::EditDeleteQuestion));
    EXPECT_EQ(asker.asked.at(0).caption, W(texts::EditDeleteCaption));

    asker.Queue(Answer::Yes);
    o = DeleteEditedContact(f);
    EXPECT_EQ(o.result, EditDeleted);
    EXPECT_EQ(o.rescored, std::vector<wxString>({W(" 40 m ")}));
    ASSERT_EQ(Seqs().size(), 2u);
    EXPECT_EQ(Scoring()[0][1], "");  // the former repeat counts now
    EXPECT_EQ(ContestDbUseCount(), 0);
}

TEST_F(EditSaveTest, AMissingKeyLoadsNothingAndGivesTheDatabaseBack)
{
    LogCalls(RdContestNumber, {"VK2ABC"}, " 40 m ", "CW ");
    const auto before = Rows();
    EXPECT_FALSE(LoadEditedContact(W("1")).has_value());
    EXPECT_FALSE(LoadEditedContact(W("1' OR '1'='1")).has_value());
    EXPECT_EQ(ContestDbUseCount(), 0);
    EditForm f = FormOf(RdContestNumber, Seqs()[0]);
    f.seq = W("1' OR '1'='1");
    f.call = W("VK9ZZZ");
    SaveEditedContact(f);
    EXPECT_EQ(Rows(), before);
}

TEST_F(EditSaveTest, NetworkCounterRisesOnASharedDatabaseInEveryContest)
{
    LogCalls(QxContestNumber, {"VK2ABC"}, " 80 m ", "CW ");
    EditForm f = FormOf(QxContestNumber, Seqs()[0]);
    EXPECT_FALSE(SaveEditedContact(f).countQso);
    SetField(Config().cf_DbType, wxT("Mstr"));
    ResetContestDb();
    f = FormOf(QxContestNumber, Seqs()[0]);
    EXPECT_TRUE(SaveEditedContact(f).countQso);
    asker.Queue(Answer::Yes);
    EXPECT_TRUE(DeleteEditedContact(f).countQso);
    SetField(Config().cf_DbType, wxT("Locl"));
}

// Random edits saved with "Save && Recalc" leave every contest's log as a
// full re-score leaves it; "Save ONLY" changes no scoring column.
class EditProperty : public EditLogTest, public ::testing::WithParamInterface<int> {};

TEST_P(EditProperty, RecalcEqualsAFullRescoreAndSaveOnlyScoresNothing)
{
    const int contest = GetParam();
    ScriptedAsker asker;
    UseContest(contest);
    std::vector<wxString> bands;
    switch (contest) {
    case RdContestNumber: bands = {W(" 40 m "), W(" 20 m "), W(" 80 m ")}; break;
    case QhContestNumber: bands = {W(" 80 m "), W(" 40 m ")}; break;
    case TtContestNumber: bands = {W("160 m "), W(" 80 m "), W(" 40 m ")}; break;
    case VsContestNumber: bands = {W(" 80 m "), W(" 40 m "), W(" 20 m ")}; break;
    case AlContestNumber: bands = {W(" 80 m "), W(" 40 m "), W(" 20 m ")}; break;
    default: bands = {W(" 80 m ")}; break;
    }
    const char* const calls[] = {"VK2ABC", "VK3DEF", "ZL1AB", "ZL2CD", "VK4XYZ", "W1AW", "VK2OWN", "VK7QRP/QRP"};
    const wxString modes[] = {W("CW "), W("SSB")};
    std::mt19937 random(1000u + static_cast<unsigned>(contest));
    auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::int64_t minute = *ContactMinute(wxT("2026-11-07 08:00:00"));
    for (int i = 0; i < 40; ++i) {
        minute += 1 + static_cast<std::int64_t>(pick(20));
        At(MinuteText(minute, 0));
        const LogResult r = LogOne(contest, W(calls[pick(std::size(calls))]), bands[pick(bands.size())],
                                   modes[pick(2)]);
        ASSERT_TRUE(r.stored) << r.msgLine1 << r.msgLine2;
    }
    const std::vector<wxString> seqs = Seqs();
    for (int i = 0; i < 12; ++i) {
        EditForm f = FormOf(contest, seqs[pick(seqs.size())]);
        const bool recalc = i % 3 != 2;
        f.call = W(calls[pick(std::size(calls))]);
        f.band = bands[pick(bands.size())];
        if (pick(3) == 0) {
            f.mode = modes[pick(2)];
            const bool cw = f.mode == W("CW ");
            f.rptSent = cw ? W("599") : W("59");
            f.rptRcvd = f.rptSent;
        }
        if (contest == VsContestNumber)
            f.nmbRcvd = arCall(f.call).IsVk() ? W("MEL") : W("14");
        f.recalc = recalc;
        const auto before = Scoring();
        const EditOutcome o = SaveEditedContact(f);
        ASSERT_TRUE(o.done) << f.call << (asker.asked.empty() ? wxString() : asker.asked.back().text);
        if (recalc) {
            const auto after = Scoring();
            EXPECT_EQ(after, Rescored(contest)) << "edit " << i;
        } else {
            EXPECT_EQ(Scoring(), before) << "edit " << i;
            RunScanDups(contest, wxT("All"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Contests, EditProperty,
                         ::testing::Values(RdContestNumber, QhContestNumber, TtContestNumber, QxContestNumber,
                                           VsContestNumber, AlContestNumber, MeContestNumber, WaContestNumber));

}  // namespace
