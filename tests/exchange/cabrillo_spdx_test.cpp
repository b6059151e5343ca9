// An SP DX log made through Log QSO, from each side, written as the 2.0
// file: every contact is a QSO line whatever its status, the file reads
// back, and the claimed score of each category equals the rules' score of
// that category's mode after its multiplier pass.
#include "../contests/sp_fixture.h"
#include "contests/contest_table.h"
#include "exchange/cabrillo.h"
#include "exchange/cabrillo_import.h"
#include "core/contact_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class CabrilloSpdxLog : public SpLogTest {
protected:
    void Log(const char* call, const char* band, const char* mode, const char* rcvd, bool saveAnyway = false)
    {
        if (saveAnyway)
            asker.Queue(Answer::Yes);
        EntryFields e = Entry(W(call), W(band), W(mode));
        e.nmbRcvd = W(rcvd);
        ASSERT_TRUE(LogSP(e, Looked(W(call))).log.stored) << call;
    }

    struct Written {
        std::vector<std::string> qsoLines;
        std::vector<CabrilloQso> qsos;
        std::string bytes;
        std::int64_t claimed = 0;
    };
    // The file as Create Log writes it for the category.
    Written Write(const char* category)
    {
        Written w;
        ContestDbUse use;
        w.claimed = ContestClaimedScore(DescriptorOf(SpContestNumber), use.db()).value_or(-1);
        CabrilloForm form;
        form.contest = &DescriptorOf(SpContestNumber);
        form.callSign = form.ownCall = GetField(Config().cf_OwnCall);
        form.spdxCategory = W(category);
        form.claimedScore = w.claimed;
        w.qsos = ReadCabrilloQsos(use.db());
        CabrilloQsoContext context;
        context.contest = &DescriptorOf(SpContestNumber);
        context.ownCall = form.ownCall;
        const std::vector<wxString> lines = CabrilloLines(form, w.qsos, context);
        for (const wxString& l : lines)
            if (l.StartsWith(wxT("QSO:")))
                w.qsoLines.emplace_back(l.utf8_str());
        w.bytes = CabrilloBytes(lines);
        return w;
    }
    // The claimed score of a category: its multiplier pass, then its tally.
    std::int64_t CategoryScore(const char* category)
    {
        EXPECT_EQ(ScanMults(DescriptorOf(SpContestNumber), wxT("All"), W(category).AfterFirst(' ')), ScanOutcome::Rescored);
        ContestDbUse use;
        return SpdxScore(ReadTallyRows(use.db()), wxT("All"), W(category)).Score();
    }
    std::int64_t RulesScore()
    {
        ContestDbUse use;
        return SpScore(use.db());
    }
    // Each category's score, then the all-modes pass gives back every mark.
    void ExpectCategoryScores(std::int64_t mixed, std::int64_t cw, std::int64_t phone)
    {
        const std::vector<std::string> marks = ScoredRows();
        EXPECT_EQ(CategoryScore("SOAB CW HP"), cw);
        EXPECT_EQ(CategoryScore("SOAB PHONE LP"), phone);
        EXPECT_EQ(CategoryScore("MOAB MIXED"), mixed);
        EXPECT_EQ(CategoryScore("SOAB CW LP"), cw);
        ASSERT_EQ(ScanMults(DescriptorOf(SpContestNumber), wxT("All"), wxT("Mix")), ScanOutcome::Rescored);
        EXPECT_EQ(ScoredRows(), marks);
        EXPECT_EQ(RulesScore(), mixed);
    }
    // Every contact is read back from the file.
    static void ExpectReadsBack(const Written& w)
    {
        const CabrilloReadResult r = ReadCabrillo(w.bytes, DescriptorOf(SpContestNumber));
        EXPECT_TRUE(r.bad.empty()) << BadLinesText(r.bad);
        EXPECT_EQ(r.contestNo, SpContestNumber);
        ASSERT_EQ(r.rows.size(), w.qsos.size());
        for (std::size_t i = 0; i < r.rows.size(); ++i) {
            EXPECT_EQ(r.rows[i].callSign, w.qsos[i].callSign) << i;
            EXPECT_EQ(r.rows[i].Band, w.qsos[i].band) << i;
            EXPECT_EQ(r.rows[i].nmbSent.Strip(wxString::both), w.qsos[i].nmbSent.Strip(wxString::both)) << i;
        }
    }

    // A row as an import stores it: no verdict yet, every scoring column a
    // blank.
    void Import(const char* time, const char* call, const char* band, const char* mode, const char* report,
                const char* number, const char* country, const char* continent)
    {
        ContestDbUse use;
        ContactRow row;
        row.zDTime = W(time);
        row.callSign = row.homeSign = W(call);
        row.Band = W(band);
        row.Mode = W(mode);
        row.rptRcvd = W(report);
        row.nmbRcvd = W(number);
        row.Country = W(country);
        row.Contnt = W(continent);
        row.Status = row.Points = row.nPref = row.nCtry = wxT(" ");
        InsertContact(use.db(), row, 1786000000);
    }
    // Status, points and key of every row, as stored.
    std::vector<std::string> Marks()
    {
        const auto s = Column("sql_Status"), p = Column("sql_Points"), k = Column("sql_nPref"),
                   c = Column("sql_nCtry");
        std::vector<std::string> out;
        for (std::size_t i = 0; i < s.size(); ++i)
            out.push_back(std::string((s[i] + wxT("|") + p[i] + wxT("|") + k[i] + wxT("|") + c[i]).utf8_str()));
        return out;
    }

    ScriptedAsker asker;
};

}  // namespace

// The category run of the multiplier pass on a log stored by an import:
// it marks the contacts of its mode that do not count ("I") and those with
// a refused exchange ("i"), scores and keys the others, and leaves the
// contacts of the other mode cleared.
TEST_F(CabrilloSpdxLog, CategoryRunMarksAnImportedLogOutsidePoland)
{
    Import("2027-04-03 15:00:00", "SP5ABC", " 20 m ", "CW ", "599", "K", "Poland", "Eu");
    Import("2027-04-03 15:01:00", "SP6XYZ", " 20 m ", "CW ", "599", "K", "Poland", "Eu");   // K held on 20 m
    Import("2027-04-03 15:02:00", "SP7AA", " 40 m ", "CW ", "599", "K", "Poland", "Eu");    // K new on 40 m
    Import("2027-04-03 15:03:00", "SP8AB", " 20 m ", "CW ", "599", "12", "Poland", "Eu");  // no province
    Import("2027-04-03 15:04:00", "SP9ZZ", " 20 m ", "CW ", "599", "", "Poland", "Eu");    // none at all
    Import("2027-04-03 15:05:00", "DL1AA", " 20 m ", "CW ", "599", "K", "Fed. Rep. of Germany", "Eu");
    Import("2027-04-03 15:06:00", "SP5ABC", " 20 m ", "SSB", "59", "B", "Poland", "Eu");   // the other mode
    EXPECT_EQ(CategoryScore("SOAB CW HP"), 9 * 2);
    EXPECT_EQ(Marks(), (std::vector<std::string>{" |3|K|", " |3||", " |3|K|", "i| | | ", "i| | | ", "I| | | ",
                                                  " | | | "}));
    // The phone run scores the phone contact alone; the marks stay.
    EXPECT_EQ(CategoryScore("SOAB PHONE LP"), 3 * 1);
    EXPECT_EQ(Marks()[6], " |3|B|");
    EXPECT_EQ(Marks()[3], "i| | | ");
}

TEST_F(CabrilloSpdxLog, CategoryRunMarksAnImportedLogInPoland)
{
    MoveToPoland();
    Import("2027-04-03 15:00:00", "DL1AA", " 20 m ", "CW ", "599", "0012", "Fed. Rep. of Germany", "Eu");
    Import("2027-04-03 15:01:00", "W1AW", " 20 m ", "CW ", "579", "1234", "United States", "NA");
    Import("2027-04-03 15:02:00", "DK2BB", " 20 m ", "CW ", "599", "0013", "Fed. Rep. of Germany", "Eu");
    Import("2027-04-03 15:03:00", "SP5ABC", " 20 m ", "CW ", "599", "0014", "Poland", "Eu");
    Import("2027-04-03 15:04:00", "JA1ABC", " 40 m ", "CW ", "599", "", "Japan", "As");
    EXPECT_EQ(CategoryScore("SOAB CW HP"), (1 + 3 + 1) * 2);
    EXPECT_EQ(Marks(), (std::vector<std::string>{" |1||Fed. Rep. of Germany", " |3||United States", " |1||",
                                                  "I| | | ", "i| | | "}));
}

// Outside Poland: serials sent, provinces received; a repeat ("D"), a
// station outside Poland ("I") and a refused province saved anyway ("i")
// are written like the counted contacts.
TEST_F(CabrilloSpdxLog, OutsidePolandFileAndCategoryScores)
{
    Log("SP5ABC", " 20 m ", "SSB", "59B");
    Log("SP6XYZ", " 20 m ", "CW ", "599K");
    Log("SP7AA", " 20 m ", "CW ", "599B");   // B is held on the band in SSB
    Log("DL1AA", " 20 m ", "SSB", "59B");    // not Polish: "I"
    Log("SP5ABC", " 20 m ", "SSB", "59C");   // a repeat: "D"
    Log("SP9ZZ", " 40 m ", "SSB", "59b", true);  // saved anyway: "i"
    Log("SP8AB", " 40 m ", "CW ", "599L");
    EXPECT_EQ(Trimmed("sql_Status"), (std::vector<std::string>{"", "", "", "I", "D", "i", ""}));

    // Mixed: 4 counted contacts, 12 points, B K on 20 m and L on 40 m.
    const Written w = Write("SOAB MIXED HP");
    EXPECT_EQ(w.claimed, 12 * 3);
    EXPECT_EQ(w.claimed, RulesScore());
    // The fixture's clock stands at the epoch.
    const std::vector<std::string> expected = {
        "QSO: 14000 PH 1970-01-01 0000 DL1OWN        59  0001   SP5ABC        59  B    ",
        "QSO: 14000 CW 1970-01-01 0000 DL1OWN        599 0002   SP6XYZ        599 K    ",
        "QSO: 14000 CW 1970-01-01 0000 DL1OWN        599 0003   SP7AA         599 B    ",
        "QSO: 14000 PH 1970-01-01 0000 DL1OWN        59  0004   DL1AA         59  B    ",
        "QSO: 14000 PH 1970-01-01 0000 DL1OWN        59  0005   SP5ABC        59  C    ",
        "QSO:  7000 PH 1970-01-01 0000 DL1OWN        59  0006   SP9ZZ         59  b    ",
        "QSO:  7000 CW 1970-01-01 0000 DL1OWN        599 0007   SP8AB         599 L    ",
    };
    EXPECT_EQ(w.qsoLines, expected);
    EXPECT_NE(w.bytes.find("\r\nCATEGORY: SOAB MIXED HP\r\nCLAIMED-SCORE: 36\r\n"), std::string::npos);
    EXPECT_TRUE(ContactsWithEmptyFields(w.qsos).empty());
    ExpectReadsBack(w);

    // CW: 3 contacts, 9 points, K B on 20 m, L on 40 m; phone: one
    // contact, 3 points, B.
    ExpectCategoryScores(12 * 3, 9 * 3, 3 * 1);
}

// In Poland: the province sent, serials received; points by continent,
// countries per band; a contact saved with no exchange is listed as empty.
TEST_F(CabrilloSpdxLog, InPolandFileAndCategoryScores)
{
    MoveToPoland();
    Log("DL1AA", " 20 m ", "CW ", "12");        // own continent: 1 point, Germany
    Log("W1AW", " 20 m ", "CW ", "5791234");    // 3 points, United States
    Log("DK2BB", " 20 m ", "SSB", "13");        // 1 point, Germany held on the band
    Log("SP5ABC", " 20 m ", "CW ", "14");       // Polish: "I"
    Log("DL1AA", " 20 m ", "CW ", "15");        // a repeat: "D"
    Log("JA1ABC", " 40 m ", "CW ", "", true);   // saved anyway: "i"
    EXPECT_EQ(Trimmed("sql_Status"), (std::vector<std::string>{"", "", "", "I", "D", "i"}));

    const Written w = Write("MOAB MIXED");
    EXPECT_EQ(w.claimed, 5 * 2);
    EXPECT_EQ(w.claimed, RulesScore());
    const std::vector<std::string> expected = {
        "QSO: 14000 CW 1970-01-01 0000 SP1OWN        599 B      DL1AA         599 0012 ",
        "QSO: 14000 CW 1970-01-01 0000 SP1OWN        599 B      W1AW          579 1234 ",
        "QSO: 14000 PH 1970-01-01 0000 SP1OWN        59  B      DK2BB         59  0013 ",
        "QSO: 14000 CW 1970-01-01 0000 SP1OWN        599 B      SP5ABC        599 0014 ",
        "QSO: 14000 CW 1970-01-01 0000 SP1OWN        599 B      DL1AA         599 0015 ",
        "QSO:  7000 CW 1970-01-01 0000 SP1OWN        599 B      JA1ABC        599      ",
    };
    EXPECT_EQ(w.qsoLines, expected);
    EXPECT_NE(w.bytes.find("\r\nCATEGORY: MOAB MIXED\r\nCLAIMED-SCORE: 10\r\n"), std::string::npos);
    ASSERT_EQ(ContactsWithEmptyFields(w.qsos).size(), 1u);
    EXPECT_NE(ContactsWithEmptyFields(w.qsos)[0].Find(wxT("JA1ABC")), wxNOT_FOUND);

    // CW: 2 contacts, 4 points, two countries; phone: DK2BB alone, which
    // holds Germany on 20 m in its mode.
    ExpectCategoryScores(5 * 2, 4 * 2, 1 * 1);
}
