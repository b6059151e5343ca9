// A contest log for the contact editor's tests: contacts logged through the
// contests' own Log QSO, the editor's form filled from a stored contact as
// the dialog fills its fields, and the stored rows read back.
#pragma once

#include "contests/aadxc.h"
#include "contests/alarac.h"
#include "contests/arrlc.h"
#include "contests/ar10c.h"
#include "contests/contest_table.h"
#include "contests/cqwpxc.h"
#include "contests/cqwwc.h"
#include "contests/iaruc.h"
#include "contests/jidxc.h"
#include "contests/odxc.h"
#include "contests/ybdxc.h"
#include "contests/pocc.h"
#include "contests/vufdc.h"
#include "contests/wqfdc.h"
#include "contests/xwmc.h"
#include "contests/zqfdc.h"
#include "contests/memlc.h"
#include "contests/qrphc.h"
#include "contests/qxsc.h"
#include "contests/rdc.h"
#include "contests/spdxc.h"
#include "contests/sacc.h"
#include "contests/stnlog.h"
#include "contests/ttlbc.h"
#include "contests/vkshir.h"
#include "contests/waroc.h"
#include "core/arcall.h"
#include "core/ctables.h"
#include "core/cty_import.h"
#include "core/dxccdb.h"
#include "core/text_field.h"
#include "edit/edit.h"
#include "scoring/scans.h"

#include "../contests/aus_fixture.h"

#include <vector>

namespace testing_support {

// The DX contests the editor saves through the DX saver.
inline bool DxEditContest(int contest)
{
    // UseContest prepares a country database and a German station for the contests in this list. A
    // DX contest added here also needs its own case in LogOne, which otherwise returns an empty
    // result.
    return contest == WwContestNumber || contest == WpContestNumber || contest == OdContestNumber ||
           contest == ArContestNumber || contest == IaContestNumber || contest == JaContestNumber ||
           contest == YbContestNumber || contest == SpContestNumber || contest == A1ContestNumber ||
           contest == AaContestNumber || contest == SaContestNumber;
}

// A test calls UseContest first, logs with LogOne, then passes a value from Seqs to FormOf and
// saves the changed form. Rows and Scoring read the log, so that the states before and after a
// save can be compared.
class EditLogTest : public AusLogTest<RdContestNumber> {
protected:
    // This does not empty the log, and it does not put back the station fields set for an earlier
    // DX contest: cf_OwnCall stays DL1OWN. A test that goes through several contests must clear
    // the rows itself.
    void UseContest(int contest)
    {
        Config().cf_ContestNo = contest;
        Shell().ContestNumber = contest;
        Shell().NextSerial = 1;
        // The locator contests' activated locator, an Australian station
        // for the Tarquell field day, a New Zealand one for the Felsk.
        SetField(Config().cf_ActvLctr, wxT("QF56OD"));
        Config().cf_VkStn = 1;
        // Writing 0 for the other contests clears the flag that an earlier Wq case in the same
        // test left set.
        Config().cf_ZlStn = contest == WqContestNumber ? 1 : 0;
        SetField(Config().cf_Branch, wxT("07"));
        // The DX contests: the small country file, a German station in CW,
        // an all-band entry.
        if (DxEditContest(contest)) {
            std::string error;
            // ASSERT_TRUE returns only from the function it stands in, so after a failed build the
            // calling test goes on unless it checks for the failure.
            ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_dx.dat"), dir.file("DXCC.db3"), &error)) << error;
            ResetCountryNameCaches();
            SetField(Config().cf_OwnCall, wxT("DL1OWN"));
            SetField(Config().cf_BaseCall, wxT("DL1OWN"));
            SetField(Config().cf_Country, wxT("Fed. Rep. of Germany"));
            SetField(Config().cf_Contnt, wxT("Eu"));
            Config().cf_CqZone = 14;
            SetField(Config().cf_Mode, wxT("CW"));
            SetField(Config().cf_Category, wxT("Single Op All Bands"));
            // SP DX: a station outside Poland.
            SetField(Config().cf_PolandName, wxT("Poland (Eu)"));
            // A test for the Polish side must set this to 1 after UseContest, because each DX
            // set-up clears it again.
            Config().cf_SpStn = 0;
        }
    }

    // One contact through the contest's Log QSO.
    LogResult LogOne(int contest, const wxString& call, const wxString& band, const wxString& mode,
                     const wxString& received = wxString())
    {
        // A received text that is given is logged as it stands. When it is empty, a case may
        // replace or extend what Entry supplied to suit its contest. Other fields a case sets,
        // such as nameCmnt, do not depend on it.
        EntryFields e = Entry(call, band, mode, received);
        switch (contest) {
        case RdContestNumber:
            return LogRD(e);
        case QhContestNumber:
            return LogQH(e);
        case TtContestNumber:
            return LogTT(e);
        case QxContestNumber:
            return LogQX(e);
        case VsContestNumber:
            // The default is e.exchSent followed by MEL for a VK call or 14 for another. With 59
            // in e.exchSent, VK2ABC gives 59MEL and W1AW gives 5914.
            if (received.empty())
                e.nmbRcvd = e.exchSent + (arCall(call).IsVk() ? wxT("MEL") : wxT("14"));
            return LogVS(e);
        case AlContestNumber:
            e.nameCmnt = wxT("Ann");
            return LogAL(e, wxT("M"), wxT("Australia (OC)")).log;
        case MeContestNumber:
            return LogME(e);
        case WaContestNumber:
            e.nameCmnt = wxT("M: Ann");
            return LogWA(e, wxT("M"));
        case VuContestNumber:
            e.nameCmnt = wxT("QF22LB Jim");
            return LogVU(e);
        case XwContestNumber:
            e.nameCmnt = wxT("QF22LB Jim");
            return LogXW(e);
        case PoContestNumber:
            e.exchSent = wxEmptyString;
            if (received.empty())
                e.nmbRcvd = wxT("12Q");
            e.nameCmnt = wxT("QF22 camp");
            e.fifth = wxT("10");
            return LogPO(e);
        case ZqContestNumber:
            e.nameCmnt = wxT("QF22LB Jim");
            return LogZQ(e);
        case WqContestNumber:
            // The branch is added to the number Entry supplied, so 59001 would become 59001/05. A
            // test that passes its own text for a ZL call must include the branch.
            if (received.empty() && arCall(call).IsZl())
                e.nmbRcvd += wxT("/05");
            return LogWQ(e);
        case WwContestNumber:
            if (received.empty())
                e.nmbRcvd = wxT("14");
            // The DX cases look the country up from the call here, so UseContest must have run
            // first to build the country database.
            return LogWW(e, {DxLookupCountry(call), false});
        case WpContestNumber:
            if (received.empty())
                e.nmbRcvd = wxT("599123");
            return LogWP(e, {DxLookupCountry(call), false});
        case OdContestNumber:
            if (received.empty())
                e.nmbRcvd = wxT("599123");
            return LogOD(e, {DxLookupCountry(call), false});
        case YbContestNumber:
            if (received.empty())
                e.nmbRcvd = wxT("59123");
            return LogYB(e, {DxLookupCountry(call), false});
        case ArContestNumber:
            if (received.empty())
                e.nmbRcvd = wxT("599100");
            return LogAR(e, {DxLookupCountry(call), false});
        case IaContestNumber:
            if (received.empty())
                e.nmbRcvd = wxT("28");
            return LogIA(e, {DxLookupCountry(call), false});
        case JaContestNumber:
            if (received.empty())
                e.nmbRcvd = wxT("14");
            return LogJA(e, {DxLookupCountry(call), false});
        case SpContestNumber:
            if (received.empty())
                e.nmbRcvd = Config().cf_SpStn ? wxT("123") : wxT("B");
            return LogSP(e, {DxLookupCountry(call), false}).log;
        case A1ContestNumber:
            return LogA1(e, {DxLookupCountry(call), false});
        case AaContestNumber:
            if (received.empty())
                e.nmbRcvd = wxT("59935");
            return LogAA(e, {DxLookupCountry(call), false});
        case SaContestNumber:
            if (received.empty())
                e.nmbRcvd = wxT("599123");
            return LogSA(e, {DxLookupCountry(call), false});
        default:
            // SlContestNumber has no case and ends here with nothing logged, so a test for it must
            // insert its row directly.
            return LogResult();
        }
    }

    // The editor's form of a stored contact, as the dialog fills it.
    EditForm FormOf(int contest, const wxString& seq)
    {
        EditForm f;
        f.seq = seq;
        const std::optional<LoadedQso> q = LoadEditedContact(seq);
        // ASSERT_TRUE cannot be used in a function that returns a value. The failure is recorded,
        // and the caller gets a form that holds only the seq.
        EXPECT_TRUE(q.has_value()) << seq;
        if (!q)
            return f;
        f.loaded = *q;
        // Trim changes the string it is called on, so the lambda takes a copy and leaves the
        // loaded record as it was.
        auto trimmed = [](wxString t) { return t.Trim(true); };
        std::tie(f.date, f.time) = SplitDateTime(q->zDTime);
        if (contest == SlContestNumber)
            std::tie(f.startDate, f.startTime) = SplitDateTime(q->bDTime);
        f.freq = wxString(q->freq).Trim(true).Trim(false);
        // Band and mode keep their padding, because the labels are compared as whole texts, such
        // as " 40 m " and "CW ".
        f.band = q->band;
        f.mode = q->mode;
        f.call = trimmed(q->callSign);
        f.rptSent = trimmed(q->rptSent);
        f.rptRcvd = trimmed(q->rptRcvd);
        f.nmbSent = q->nmbSent;
        f.nmbRcvd = trimmed(q->nmbRcvd);
        f.name = trimmed(q->name);
        f.sentShown = q->nmbSent;
        // Australia and OC give "Australia (OC)". Without the test, a contact with no country
        // would show an empty pair of brackets.
        if (!trimmed(q->country).empty())
            f.countryShown = trimmed(q->country) + wxT(" (") + trimmed(q->contnt) + wxT(")");
        f.category = GetField(Config().cf_Category);
        f.activated = trimmed(q->aLctr);
        f.txPower = trimmed(q->txPower);
        return f;
    }

    std::vector<wxString> Seqs() { return Column("sql_Seq"); }

    // Every column of every row, as stored.
    std::vector<std::vector<wxString>> Rows()
    {
        // The result set is declared after this object and so is destroyed before it, which ends
        // the query while the database is still in use.
        ContestDbUse use;
        std::vector<std::vector<wxString>> rows;
        // The fixed row order lets two results be compared directly, and the columns come in table
        // order, so index i matches the i-th column name of the same SELECT.
        wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT * FROM contLog ORDER BY sql_rowId;");
        while (rs.NextRow()) {
            std::vector<wxString> row;
            for (int i = 0; i < rs.GetColumnCount(); ++i)
                row.push_back(rs.GetAsString(i));
            rows.push_back(row);
        }
        return rows;
    }
    // Every scoring column of every row, trailing blanks removed.
    std::vector<std::vector<std::string>> Scoring()
    {
        wxString sql = wxT("SELECT sql_rowId");
        for (const char* name : ScanColumnNames)
            sql += wxT(", ") + wxString::FromUTF8(name);
        sql += wxT(" FROM contLog ORDER BY sql_rowId;");
        ContestDbUse use;
        std::vector<std::vector<std::string>> rows;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(sql);
        while (rs.NextRow()) {
            std::vector<std::string> row;
            // The row id comes before the scan columns in the query, so the last index is
            // ScanColumnCount itself. With 5 scan columns the loop reads indexes 0 to 5.
            for (int i = 0; i <= ScanColumnCount; ++i)
                row.push_back(Trim(rs.GetAsString(i)));
            rows.push_back(row);
        }
        return rows;
    }
    // The same after a full re-score.
    std::vector<std::vector<std::string>> Rescored(int contest)
    {
        // The full scan writes to the log, so a test must call Scoring before this method to see
        // what a save alone left behind. Equal results mean that the save's own re-score was
        // complete.
        RunScanDups(DescriptorOf(contest), wxT("All"));
        return Scoring();
    }
};

}  // namespace testing_support
