/*
 * Decides whether a configuration may be saved by walking the entered values through a fixed
 * sequence of tests and returning at the first failure. A small helper shows each message or
 * question after a beep and packs the outcome, with the control to focus, into the result the
 * caller gets. Tests on optional values run when the dialog had that control. Along the way the
 * private record takes the contest number, the contest period and the locator. A later failure
 * does not undo these, so the caller has to look at ok before using the record.
 */
#include "config/save_checks.h"

#include "config/calendar.h"
#include "config/call_class.h"
#include "config/config_pages.h"
#include "config/config_texts.h"
#include "contests/contest_table.h"
#include "core/arcall.h"
#include "core/asker.h"
#include "core/ctables.h"
#include "core/globls.h"
#include "core/loctrs.h"
#include "core/number_text.h"
#include "core/shiredb.h"
#include "core/text_field.h"
#include "core/config_record.h"

#include <climits>
#include <cstdlib>
#include <string>

namespace {

using namespace config_texts;

constexpr int Notice = AskOk | AskIconInformation;
constexpr int Error = AskOk | AskIconError;
constexpr int Question = AskYesNo | AskIconInformation;
constexpr int StopQuestion = AskSaveAnyway | AskIconError;


// Serves one run of the checks. It holds references to the asker and the beep function, so both
// must outlast it.
class Checker {
public:
    Checker(Asker& asker, const std::function<void()>& beep) : asker_(asker), beep_(beep) {}

    // A check failed: the message, then the focus; Save stops.
    SaveCheckResult Fail(CfgCtrl focus, const wxString& message, int style, const char* caption = SaveErrorCaption)
    {
        Show(message, style, caption);
        return Stop(focus, message, style, caption);
    }

    // A question: true when the operator goes on.
    bool Confirm(const wxString& message, int style)
    {
        // Both question styles end here: whatever the buttons are called, an answer other than Yes
        // counts as a refusal.
        return Show(message, style, SaveErrorCaption) == Answer::Yes;
    }

    // Builds the result without showing anything. It is used directly after a refused Confirm,
    // because the operator has already read the text and Fail would show it a second time.
    SaveCheckResult Stop(CfgCtrl focus, const wxString& message, int style, const char* caption = SaveErrorCaption)
    {
        SaveCheckResult r;
        r.ok = false;
        r.focus = focus;
        r.message = message;
        r.caption = message.empty() ? wxString() : T(caption);
        r.style = style;
        return r;
    }

    void Beep()
    {
        // The beep parameter is empty by default, and calling an empty std::function throws.
        if (beep_)
            beep_();
    }

private:
    Answer Show(const wxString& message, int style, const char* caption)
    {
        Beep();
        return asker_.Ask(message, T(caption), style);
    }

    Asker& asker_;
    const std::function<void()>& beep_;
};

}  // namespace

// strtol stops at the first character that is not part of the number, so "12W" gives 12 and "W12"
// gives 0.
int FieldNumber(const wxString& text)
{
    const std::string s = ToLatin1(text);
    const long v = std::strtol(s.c_str(), nullptr, 10);
    // Where long is wider than int, the cast below would change an oversized value. "99999999999"
    // therefore gives INT_MAX instead of some smaller or negative number.
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

SaveCheckResult CheckSaveEntries(const SaveEntries& e, ContestConfig& copy, Asker& asker,
                                 const std::function<void()>& beep)
{
    Checker check(asker, beep);
    copy.cf_ContestNo = e.contestNo;
    // The descriptor's configPage, participation and fourCharacterLocator choose which of the
    // contest-specific tests below apply.
    const ContestDescriptor& rules = DescriptorOf(e.contestNo);

    // 1. A contest folder.
    if (TrimBoth(e.contestFolder).empty())
        return check.Fail(CfgCtrl::None, T(config_texts::NoContestFolder), Notice);
    // 2. A contest.
    if (e.contestName == wxString::FromUTF8(PaddedContestName(NoContestNumber)))
        return check.Fail(CfgCtrl::ContestChoice, T(NoContest), Notice);
    // 3. A home entity among several candidates.
    if (e.countryChoice && e.countryChoice->selection < 0)
        return check.Fail(CfgCtrl::CountryChoice, T(NoCountry), Notice);
    // 4. An NZART branch (row 0 is the heading).
    if (e.branch && e.branch->selection <= 0)
        return check.Fail(CfgCtrl::BranchChoice, T(NoBranch), Notice);
    // 5. A category or section.
    if (e.category && (*e.category == wxT("(Select Category)") || *e.category == wxT("(Select Section)") ||
                       *e.category == wxT("(Select Activity Night)")))
        return check.Fail(CfgCtrl::CategoryChoice, T(NoCategory), Notice);
    // 6. A default transmitter power.
    if (e.defaultTxPower && FieldNumber(*e.defaultTxPower) <= 0)
        return check.Fail(CfgCtrl::DefaultTxPower, T(NoDefaultTxPower), Notice);

    // 7, 8. A call, and a call sign: it goes into the title, the logs and
    // every file sent to the organisers.
    arCall call(e.callSign);
    // Tested before the form of the call, so that an empty field gets its own notice and not the
    // error for an invalid call sign.
    if (call.GetCall().empty())
        return check.Fail(CfgCtrl::CallSign, T(NoCallSign), Notice);
    if (!IsOwnCallSign(e.callSign))
        return check.Fail(CfgCtrl::CallSign, T(InvalidCallSign), Error);

    // 9. An exchange.
    if (e.exchange && TrimBoth(*e.exchange).empty())
        return check.Fail(CfgCtrl::Exchange, T(NoExchange), Notice);

    // 10. ARRL International DX: state, province or power.
    if (rules.configPage == ConfigPage::DxUsaCanadaSide && e.state) {
        const wxString code = TrimBoth(*e.state);
        const int side = copy.cf_ArrlSide;
        // An empty code is invalid on every side. Side 1 also needs a US state code. Side 2 needs
        // a Canadian code, and one listed in PeNwCodes is refused even if CanadaProvCodes has it.
        // Other sides get no test beyond the empty one.
        bool invalid = code.empty();
        if (side == 1)
            invalid = invalid || !IsWholeCode(UsStateCodes, code);
        else if (side == 2)
            invalid = invalid || IsWholeCode(PeNwCodes, code) || !IsWholeCode(CanadaProvCodes, code);
        if (invalid) {
            // The same control holds a state or province for sides 1 and 2 but a power for side 0,
            // so the message follows the side.
            if (side != 0)
                return check.Fail(CfgCtrl::StateText, T(InvalidUsaCanada), Error);
            return check.Fail(CfgCtrl::StateText, T(NoTxPower), Error, ConfigErrorCaption);
        }
    }

    // 11. ARRL 10-Meter: state, province or ITU region.
    if (rules.configPage == ConfigPage::DxUsaCanadaMexicoSide && e.state) {
        const wxString code = TrimBoth(*e.state);
        const int side = copy.cf_ArrlSide;
        if (code.empty())
            return check.Fail(CfgCtrl::StateText, T(NoCode), Error);
        bool invalid = false;
        if (side == 1)
            invalid = !IsWholeCode(UsStateCodesAkHi, code);
        else if (side == 2)
            invalid = IsWholeCode(PeNwCodes, code) || !IsWholeCode(CanadaProvCodes, code);
        else if (side == 3)
            invalid = !IsWholeCode(MexicoStateCodes, code);
        if (invalid)
            return check.Fail(CfgCtrl::StateText, T(InvalidUsaMexicoCanada), Error);
        // Only side -1 enters a region, and it must be exactly one of the three listed codes.
        if (side == -1 && !IsWholeCode("R1 R2 R3", code))
            return check.Fail(CfgCtrl::StateText, T(InvalidRegion), Error);
    }

    // 12. Polish DX: a province letter.
    if (rules.configPage == ConfigPage::DxPolishProvince && e.province) {
        // The choice's first character is the province letter. A blank first character trims to
        // nothing and is refused like an unknown letter.
        const wxString letter = Trimmed(e.province->Left(1));
        if (letter.empty() || !IsWholeCode(PolandProvCodes, letter))
            return check.Fail(CfgCtrl::ProvinceChoice, T(InvalidSpProvince), Error);
    }

    // 13. Remembrance Day: stations in VK, ZL or P2, and VK calls anywhere.
    if (rules.participation == ParticipationCheck::VkZlP2OrVkCall) {
        const arCall base(call.GetBaseCall());
        // Two characters of the WPX prefix are enough to tell the area: ZL1ABC has the prefix ZL1,
        // which gives "ZL", and P29AB gives "P2".
        const bool accepted = IsVkCall(base, false) || IsWholeCode(VkZlP2Prefixes, call.WpxPrefix().Left(2));
        // Confirm is reached only for a station that was not accepted, and a Yes lets the
        // remaining checks run.
        if (!accepted && !check.Confirm(T(RdParticipationQuestion), Question))
            return check.Stop(CfgCtrl::CallSign, T(RdParticipationQuestion), Question);
    }

    // 14. Trans-Tasman Low Bands: VK and ZL stations.
    if (rules.participation == ParticipationCheck::VkOrZl) {
        const arCall base(call.GetBaseCall());
        const bool accepted = IsVkCall(base, true) || base.IsZl();
        if (!accepted && !check.Confirm(T(TtParticipationQuestion), Question))
            return check.Stop(CfgCtrl::CallSign, T(TtParticipationQuestion), Question);
    }

    // 15. The start date gives the contest period.
    const wxString date = e.startDate ? Trimmed(*e.startDate) : wxString();
    if (!date.empty()) {
        if (!IsValidDate(date))
            return check.Fail(CfgCtrl::StartDate, T(BadDate), Error);
        // The date must have passed IsValidDate first, since the period is worked out from it.
        SetContestPeriod(copy, DescriptorOf(copy.cf_ContestNo), date);
    } else {
        // Without a date the record must not keep the period of an earlier configuration.
        ClearContestPeriod(copy);
    }

    // 16. The activated locator.
    if (e.locator) {
        const wxString text = Trimmed(*e.locator);
        if (text.empty())
            return check.Fail(CfgCtrl::Locator, T(NoLocator), Notice);
        // A four-character contest judges just the first four characters, while the others have
        // the whole list judged by LocatorSet.
        const bool valid = rules.fourCharacterLocator ? IsLocator4(text.Left(4)) : LocatorSet(text, false).ok;
        if (!valid)
            return check.Fail(CfgCtrl::Locator, T(InvalidLocator), Notice);
        // The first locator of the list is the station's own.
        wxString first = TrimBoth(text.BeforeFirst(wxT(',')));
        // BeforeFirst returns the whole text when the separator is missing, so the calls can be
        // chained: "QF22 QF23;QF24" is cut to "QF22".
        first = first.BeforeFirst(wxT(' ')).BeforeFirst(wxT(';'));
        if (rules.fourCharacterLocator)
            first = first.Left(4);
        SetField(copy.cf_ActvLctr, first);
    }

    // 17. Every activated shire is known (a shire field without a locator).
    if (!e.locator && e.shire) {
        const wxString text = TrimBoth(*e.shire);
        if (text.empty())
            return check.Fail(CfgCtrl::Shire, T(NoHomeShire), Notice);
        // The first code ends at a blank, comma or semicolon; later ones also at a colon.
        wxString rest = text;
        bool first = true;
        for (;;) {
            // A colon belongs to the first code but separates later ones: "AB1:2 CD3:EF4" is read
            // as "AB1:2", "CD3" and "EF4".
            const wxString separators = first ? wxT(" ,;") : wxT(" ,;:");
            std::size_t start = 0;
            while (start < rest.length() && separators.Find(rest[start]) != wxNOT_FOUND)
                ++start;
            if (start >= rest.length())
                break;
            std::size_t end = start;
            while (end < rest.length() && separators.Find(rest[end]) == wxNOT_FOUND)
                ++end;
            const wxString code = rest.Mid(start, end - start);
            rest = rest.Mid(end);
            first = false;
            // Each unknown code gets its own question. A Yes goes on to the next code, and the
            // first refusal stops Save.
            if (LookupShireName(code) != 1) {
                const wxString question = wxString::Format(T(UnknownShireQuestion), code);
                if (!check.Confirm(question, StopQuestion))
                    return check.Stop(CfgCtrl::Shire, question, StopQuestion);
            }
        }
    }

    // 18. A remote station names its host database.
    if (e.dbType && *e.dbType == wxT("Rmte") && Trimmed(GetField(copy.cf_HostFolder)).empty())
        return check.Fail(CfgCtrl::None, T(NoHostFolder), Error);

    return SaveCheckResult();
}
