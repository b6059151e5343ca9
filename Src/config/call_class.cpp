/*
 * Works out from a call sign or a chosen country on which side of a contest a station stands, and
 * changes the configuration page's model and the record to match. ApplyCallSign branches on the
 * page kind: DX pages get their country from AddHomeCountry and derive a side or host flag, while
 * the ZL pages go by the call itself. ApplyCountryChoice reuses the same side rules and setters
 * after the operator has picked a country. The setters compare with the side kept in the record,
 * so an unchanged side leaves the page alone.
 */
#include "config/call_class.h"

#include "config/config_lists.h"
#include "config/config_more_texts.h"
#include "config/config_texts.h"
#include "contests/contest_table.h"
#include "core/arcall.h"
#include "core/ctables.h"
#include "core/dxccdb.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/config_record.h"

#include <wx/arrstr.h>

namespace {

using namespace page_texts;

wxString Decimal(int value) { return wxString::Format(wxT("%d"), value); }

// A choice with `list`'s rows and `row` selected (-1: none).
CtrlModel& Choice(PageModel& page, CfgCtrl c, int id, const PickList& list, int row)
{
    CtrlModel& m = page.Add(c);
    m.id = id;
    m.rows = list.Rows();
    // The row is not checked here; the callers pass a row of the list or -1.
    m.selected = row;
    return m;
}

// The row whose text equals `text`, letter case ignored; -1 when none.
int RowIgnoringCase(const PickList& list, const wxString& text) { return list.Find(text, true); }

void Warn(PageModel& page) { page.Add(CfgCtrl::WarnLabel).label = T(config_texts::SouthPacificWarning); }

// The "Location" radio box of the DX rules without the country database.
void LocationRadio(PageModel& page, const PickList& list, int stored)
{
    // A stored value outside the list selects nothing: with two rows both 2 and -1 give -1.
    Choice(page, CfgCtrl::LocationRadio, 6065, list, stored >= 0 && stored < list.count ? stored : -1);
}

// The note and the state of "Save Config" of a station in the host country.
void HostCountryBlock(PageModel& page, const char* message, const ContestConfig& r, CallSignOutcome& out)
{
    // The old note goes first, so a station no longer in the host country is left without one. The
    // decision rests on cf_HostStn, so the caller must have settled that flag before.
    page.Remove(CfgCtrl::PageNote);
    if (r.cf_HostStn == 0) {
        out.saveEnabled = true;
        return;
    }
    page.Add(CfgCtrl::PageNote).label = T(message);
    out.saveEnabled = false;
}

// Which captions a field gets: Page after a call sign was applied, Choice after the operator
// picked a country.
enum class LabelSet { Page, Choice };

// ARRL International DX: the state, province or power field of a side.
bool SetArrlDxSide(PageModel& page, int side, ContestConfig& r, LabelSet labels)
{
    // The same side again touches nothing, so what was typed into the field survives. True means
    // that the side changed and the field was set up anew.
    if (side == r.cf_ArrlSide)
        return false;
    r.cf_ArrlSide = side;
    // Has must be asked before the access below, after which the slot is there in any case; only a
    // new field gets the id.
    const bool existed = page.Has(CfgCtrl::StateText);
    CtrlModel& field = page.controls[CfgCtrl::StateText];
    if (!existed)
        field.id = 6083;
    if (side == 0) {
        field.label = T(config_texts::TxOutputLabel);
        field.digitsOnly = true;
        field.tooltip = T(TxOutputTip);
        // A power of 0 counts as not entered and is not written into the field as "0".
        if (r.cf_TxOutput > 0)
            field.text = Decimal(r.cf_TxOutput);
        return true;
    }
    // The slot is reused between sides, so the digits-only rule of the power field has to be
    // lifted before a state or province can be typed.
    field.digitsOnly = false;
    field.text = GetField(r.cf_State);
    if (side == 1) {
        field.label = T(labels == LabelSet::Choice ? SateCodeLabel : config_texts::UsStateLabel);
        field.tooltip = T(StateDistrictTip);
    } else {
        field.label = T(config_texts::ProvinceLabel);
        field.tooltip = T(ProvinceTip);
    }
    return true;
}

// ARRL 10-Meter: the state, province or region field of a side (none for a
// DX station).
bool SetArrl10Side(PageModel& page, int side, ContestConfig& r, LabelSet labels)
{
    if (side == r.cf_ArrlSide)
        return false;
    r.cf_ArrlSide = side;
    // Unlike SetArrlDxSide, the old field is taken away at each change of side, because side 0 has
    // none; the others get a new one, filled from cf_State.
    page.Remove(CfgCtrl::StateText);
    if (side == 0)
        return true;
    CtrlModel& field = page.Add(CfgCtrl::StateText);
    field.id = 6084;
    field.text = GetField(r.cf_State);
    if (labels == LabelSet::Page) {
        if (side == -1) {
            field.label = T(config_texts::RegionLabel);
            field.tooltip = T(RegionTip);
        } else if (side == 2) {
            field.label = T(config_texts::ProvinceLabel);
            field.tooltip = T(ProvinceTip);
        } else {
            field.label = T(config_texts::StateLabel);
            field.tooltip = T(StateCodeTip);
        }
    } else {
        if (side == -1) {
            field.label = T(RegionCodeLabel);
            field.tooltip = T(RegionTip);
        } else if (side == 1) {
            field.label = T(SateCodeLabel);
            field.tooltip = T(StateDistrictTip);
        } else {
            field.label = T(config_texts::ProvinceLabel);
            field.tooltip = T(ProvinceTip);
        }
    }
    return true;
}

// Japan International DX: the zone field becomes the prefecture field of a
// Japanese station and back.
bool SetJapanHost(PageModel& page, int host, ContestConfig& r)
{
    if (host == r.cf_HostStn)
        return false;
    r.cf_HostStn = host;
    const bool existed = page.Has(CfgCtrl::Exchange);
    CtrlModel& field = page.controls[CfgCtrl::Exchange];
    // Zone and prefecture are both numbers, so the digits-only rule is set once and stays when the
    // station changes over.
    if (!existed) {
        field.id = 6081;
        field.digitsOnly = true;
    }
    field.label = T(host ? config_texts::PrefectureLabel : config_texts::CqZoneLabel);
    field.tooltip = T(host ? PrefectureTip : CqZoneTip);
    // The one record field cf_CqZone serves as zone and as prefecture number; 0 or less leaves the
    // text of the field as it is.
    if (r.cf_CqZone > 0)
        field.text = Decimal(r.cf_CqZone);
    return true;
}

}  // namespace

EntityText SplitCountryText(const wxString& text)
{
    EntityText out;
    // The search runs from the end, so a name with brackets of its own stays whole: "A (B) (Eu)"
    // gives the name "A (B)" and the continent "Eu". Without any bracket the whole text is the
    // name, and a missing ")" lets the continent run to the end.
    const int open = text.Find(wxT('('), true);
    if (open == wxNOT_FOUND) {
        out.name = text;
    } else {
        out.name = text.Left(static_cast<std::size_t>(open));
        wxString rest = text.Mid(static_cast<std::size_t>(open) + 1);
        const int close = rest.Find(wxT(')'), true);
        out.continent = close == wxNOT_FOUND ? rest : rest.Left(static_cast<std::size_t>(close));
    }
    out.name.Trim(true).Trim(false);
    out.continent.Trim(true).Trim(false);
    return out;
}

bool SameEntity(const wxString& a, const wxString& b)
{
    const EntityText x = SplitCountryText(a);
    const EntityText y = SplitCountryText(b);
    // Name and continent must both agree, letter case included. The test for an empty name keeps
    // an unset country in the record from matching an empty country text.
    return !x.name.empty() && x.name == y.name && x.continent == y.continent;
}

bool IsEntityNamed(const wxString& countryText, const wxString& name)
{
    // Only the name counts here; a continent in brackets is cut off before the comparison.
    const wxString own = SplitCountryText(countryText).name;
    return !own.empty() && own == name;
}

// Gives 2 for Canada, 1 for the USA and 0 for any other country. The names compared against come
// from the record, so they must be filled in before this is called.
int ArrlDxSide(const wxString& country, const ContestConfig& r)
{
    if (SameEntity(country, GetField(r.cf_CanadaName)))
        return 2;
    if (SameEntity(country, GetField(r.cf_UsaName)))
        return 1;
    return 0;
}

// Gives 3 for Mexico, 2 for Canada, 1 for the USA, -1 for the two mobile entries and 0 for the
// rest. The mobile entries are compared as whole texts, so `country` must come without trailing
// blanks, as both callers pass it.
int Arrl10Side(const wxString& country, const ContestConfig& r)
{
    if (SameEntity(country, GetField(r.cf_MexicoName)))
        return 3;
    if (SameEntity(country, GetField(r.cf_CanadaName)))
        return 2;
    // Alaska and Hawaii are entities of their own in the DXCC list and would miss the comparison
    // with the USA, so they are tested by name. ArrlDxSide has no such test and counts them as
    // side 0.
    if (SameEntity(country, GetField(r.cf_UsaName)) || IsEntityNamed(country, wxT("Alaska")) ||
        IsEntityNamed(country, wxT("Hawaii")))
        return 1;
    // "Marine Mobile (Mb)" and "Aeronautical Mobile (Mb)".
    if (country == T(DXCCDB::MarineMobileText) || country == T(DXCCDB::AeronauticalMobileText))
        return -1;
    return 0;
}

int JapanHost(const wxString& country, const wxString& callText, const ContestConfig& r)
{
    // The condition operator binds weaker than ||, so either test alone gives 1. Calls that begin
    // with "JD" count as Japanese whatever the country text says, since their islands are listed
    // apart from Japan; only upper case at the very start matches.
    return SameEntity(country, GetField(r.cf_HostName)) || callText.Left(2) == wxT("JD") ? 1 : 0;
}

int AsiaSide(const wxString& country, const wxString& callText, const ContestConfig& r)
{
    // This test must come before the one for the continent: Japan lies in Asia itself and would
    // otherwise get 1 instead of 2.
    if (SameEntity(country, GetField(r.cf_HostName)) || callText.StartsWith(wxT("JD")))
        return 2;
    return SplitCountryText(country).continent == wxT("As") ? 1 : 0;
}

// Accepts a call with up to two additions parted by slashes. "F/ZL1ABC/P" splits into three parts,
// of which "ZL1ABC" is the longest of a call's shape, while "F" and "P" are short enough to stand
// beside it.
bool IsOwnCallSign(const wxString& callText)
{
    const wxString text = wxString(callText).Trim(true).Trim(false).Upper();
    // The escape character is switched off, so a backslash stays in its part and is refused by the
    // character test below.
    const wxArrayString parts = wxSplit(text, wxT('/'), wxT('\0'));
    if (text.empty() || parts.size() > 3)
        return false;
    // The longest part of a call's shape is the call; the others are a
    // prefix or designators.
    int call = -1;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const wxString& part = parts[i];
        // An empty part comes from a slash at either end or from two in a row, as in "ZL1ABC/".
        if (part.empty())
            return false;
        for (const wxUniChar c : part)
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
                return false;
        // Strictly longer, so of two valid parts with the same length the first is taken as the
        // call.
        if (arCall(part).IsValid() && (call < 0 || part.length() > parts[call].length()))
            call = static_cast<int>(i);
    }
    if (call < 0)
        return false;
    // Beside the call only parts of up to four characters pass, such as "MM" or "QRP". This
    // refuses two full calls joined by a slash when the second one is longer than that.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (static_cast<int>(i) != call && parts[i].length() > 4)
            return false;
    return true;
}

wxString EntityNameOf(DXCCDB& db, const char* prefix, bool trimmed)
{
    // The cut to 32 characters comes before the trim, so blanks that the cut leaves at the end can
    // still go.
    wxString name = db.LookupCountry(wxString::FromUTF8(prefix), 0).Left(32);
    if (trimmed)
        name.Trim(true);
    return name;
}

// Sets up the caption and, where the plan offers several countries, the choice, then returns the
// country now shown without trailing blanks. An empty result means that no country is known;
// callers that derive a side from it must then leave the side alone.
wxString AddHomeCountry(PageModel& page, DXCCDB& db, const wxString& call, const wxString& current, int mode, int id,
                        bool russianAntarctic)
{
    const CountryControlsPlan plan = db.PlanCountryControls(call, current, russianAntarctic, mode);
    // The choice is asked before the caption, because the caption's own text carries the country
    // only when no choice is offered.
    if (plan.shown == CountryControlsPlan::Shown::Nothing) {
        // The slots keep what they show.
        wxString kept = page.Has(CfgCtrl::CountryChoice) ? page.Get(CfgCtrl::CountryChoice).SelectedRow()
                        : page.Has(CfgCtrl::CountryControls) ? page.Get(CfgCtrl::CountryControls).text
                                                             : wxString();
        return kept.Trim(true);
    }
    CtrlModel& caption = page.Add(CfgCtrl::CountryControls);
    caption.label = plan.label;
    // Taken away for every new plan, or the rows of an earlier call would stay beside a plain
    // country text.
    page.Remove(CfgCtrl::CountryChoice);
    wxString country;
    if (plan.shown == CountryControlsPlan::Shown::Choice || plan.shown == CountryControlsPlan::Shown::Radio) {
        CtrlModel& choice = page.Add(CfgCtrl::CountryChoice);
        choice.id = id;
        for (int i = 0; i < plan.itemCount; ++i)
            choice.rows.push_back(plan.items[i]);
        // Must be set before SelectedRow is read, since the returned country is the text of this
        // row.
        choice.selected = plan.selection;
        country = choice.SelectedRow();
    } else {
        caption.text = plan.text;
        country = plan.text;
    }
    return country.Trim(true);
}

// Reads cf_ZlStn and cf_PortStn, so both must be settled before the call. All three controls are
// removed first, because which of them comes back depends on these flags; the branch list is made
// only when both are set.
void BuildSectionBranch(PageModel& page, const ContestConfig& r)
{
    page.Remove(CfgCtrl::ShireButton);
    page.Remove(CfgCtrl::BranchChoice);
    page.Remove(CfgCtrl::CategoryChoice);
    if (r.cf_ZlStn > 0 && r.cf_PortStn != 0) {
        // An unknown category gives -1 and ends at row 0.
        const int row = RowIgnoringCase(FelskFieldSections, GetField(r.cf_Category));
        Choice(page, CfgCtrl::CategoryChoice, 6061, FelskFieldSections, row >= 1 ? row : 0);
        const wxString branch = GetField(r.cf_Branch);
        // The record keeps only the first two characters of a branch row, so the row is found
        // again by them and the first match wins. Row 0 stays when none fits. The fixed bound of
        // the loop must not exceed the length of NzartBranchList.
        int branchRow = 0;
        for (int i = 0; i < 91; ++i) {
            if (FromLatin1(NzartBranchList[i]).Left(2) == branch) {
                branchRow = i;
                break;
            }
        }
        CtrlModel& m = page.Add(CfgCtrl::BranchChoice);
        m.label = T(config_texts::BranchLabel);
        for (const char* row : NzartBranchList)
            m.rows.push_back(FromLatin1(row));
        m.selected = branchRow >= 1 ? branchRow : 0;
        m.tooltip = T(BranchChoiceTip);
    } else {
        // Any category in the record is passed over here; the first row is always selected.
        Choice(page, CfgCtrl::CategoryChoice, 6061, FelskOtherSections, 0);
    }
}

void BuildProvinceChoice(PageModel& page, const ContestConfig& r)
{
    page.Remove(CfgCtrl::ProvinceChoice);
    // The old choice is already gone at this point, so a station that lost its cf_SpStn flag ends
    // up without one.
    if (r.cf_SpStn <= 0)
        return;
    CtrlModel& m = page.Add(CfgCtrl::ProvinceChoice);
    m.label = T(config_texts::ProvinceCodeLabel);
    m.tooltip = T(ProvinceChoiceTip);
    for (const char* row : PolandProvList)
        m.rows.push_back(FromLatin1(row));
    m.selected = 0;
    // Only the first character of the stored text counts. The search begins at row 1, so row 0
    // remains selected when the code is empty or fits no row.
    const wxString code = GetField(r.cf_SpPrvnc).Left(1);
    for (std::size_t i = 1; i < m.rows.size() && !code.empty(); ++i)
        if (m.rows[i].Left(1) == code) {
            m.selected = static_cast<int>(i);
            break;
        }
}

// Takes one branch for each page kind and settles the record's flag before building the controls
// that depend on it. What the page model does not hold, such as the state of the save button or
// the need to rebuild the page, goes back in the outcome. With the country database the country
// comes from the call; without it some kinds offer a radio box filled from the stored flag, and
// others do nothing.
CallSignOutcome ApplyCallSign(PageModel& page, const CallSignInput& in, wxString& countryText, ContestConfig& r)
{
    CallSignOutcome out;
    const wxString& call = in.callText;
    // The home country of the call, by the country database.
    auto homeCountry = [&](int mode, int id = 6063, bool russianAntarctic = false) {
        // The database object lives for a single lookup. Each branch tests in.dxccAvailable before
        // it calls this.
        DXCCDB db(true, wxString());
        return AddHomeCountry(page, db, call, countryText, mode, id, russianAntarctic);
    };

    const ContestDescriptor& contest = DescriptorOf(in.contestNo);
    const ConfigPage kind = contest.configPage;
    switch (kind) {
    case ConfigPage::HomeOrPortable:
    case ConfigPage::HomePortableOrRover: out.showHvButton = true; break;
    case ConfigPage::ShireOrDx: out.rebuildPage = true; break;
    // This kind and the next two only show the country and derive no side from it; they differ in
    // the mode number handed to PlanCountryControls.
    case ConfigPage::DxTwoModes:
        if (in.dxccAvailable)
            homeCountry(10);
        break;
    case ConfigPage::DxTwoModesCqZone:
        if (in.dxccAvailable)
            homeCountry(11);
        break;
    case ConfigPage::DxThreeModesItuZone:
        if (in.dxccAvailable)
            homeCountry(12);
        break;
    case ConfigPage::DxUsaCanadaSide:
        if (in.dxccAvailable) {
            const wxString country = homeCountry(10);
            // Without a country the side and its field stay as they are. ArrlDxSide would give 0
            // for an empty text and turn the field into the one for the power.
            if (!country.empty())
                SetArrlDxSide(page, ArrlDxSide(country, r), r, LabelSet::Page);
        }
        break;
    case ConfigPage::DxUsaCanadaMexicoSide:
        if (in.dxccAvailable) {
            const wxString country = homeCountry(10);
            if (!country.empty())
                SetArrl10Side(page, Arrl10Side(country, r), r, LabelSet::Page);
        }
        break;
    case ConfigPage::DxJapanHost:
        if (in.dxccAvailable) {
            const wxString country = homeCountry(10);
            if (!country.empty())
                SetJapanHost(page, JapanHost(country, call, r), r);
        }
        break;
    case ConfigPage::DxPolishProvince:
        if (!in.dxccAvailable) {
            // The row of the location box serves as the flag: 0 and "nothing selected" give 0, a
            // higher row is stored as it stands.
            r.cf_SpStn = in.locationRow > 0 ? in.locationRow : 0;
            countryText = T(r.cf_SpStn != 0 ? PolandCountry : NoCountryYet);
        } else {
            const wxString country = homeCountry(10, 0, contest.offersRussianAntarctic);
            if (!country.empty()) {
                r.cf_SpStn = SameEntity(country, GetField(r.cf_PolandName)) ? 1 : 0;
                // This is the only page kind that hands the country back through `countryText`;
                // the other branches leave the caller's text alone.
                countryText = country;
            }
        }
        // Comes after both cases, since cf_SpStn decides whether there is a choice at all.
        BuildProvinceChoice(page, r);
        break;
    case ConfigPage::DxAsianSide:
        if (!in.dxccAvailable) {
            // The stored side is used as the row number, so the rows of the list have to stand in
            // the order of the values AsiaSide returns.
            LocationRadio(page, CountriesAsiaJapan, r.cf_AsiaSide);
        } else {
            const wxString country = homeCountry(10);
            if (!country.empty())
                r.cf_AsiaSide = AsiaSide(country, call, r);
        }
        break;
    case ConfigPage::DxIndonesianHost:
        if (!in.dxccAvailable) {
            LocationRadio(page, CountriesIndonesia, r.cf_HostStn);
        } else {
            const wxString country = homeCountry(10);
            if (!country.empty())
                r.cf_HostStn = SameEntity(country, GetField(r.cf_HostName)) ? 1 : 0;
        }
        // Runs with and without the database, so the note and the save state follow the stored
        // flag even when no country was found.
        HostCountryBlock(page, IndonesiaHostNote, r, out);
        break;
    case ConfigPage::DxTwoModesHost:
        if (!in.dxccAvailable) {
            LocationRadio(page, CountriesScandinavian, r.cf_HostStn);
        } else {
            // The country is only shown here, its result is not used. The flag comes from the
            // call's WPX prefix, and a prefix of fewer than two characters leaves the stored flag
            // as it is.
            homeCountry(10);
            arCall parsed(call);
            const wxString prefix = parsed.WpxPrefix();
            if (prefix.length() >= 2)
                r.cf_HostStn = IsScandinavian(prefix, nullptr) ? 1 : 0;
        }
        HostCountryBlock(page, ScandinaviaHostNote, r, out);
        break;
    case ConfigPage::ZlSections:
    case ConfigPage::ZlFieldStation:
    case ConfigPage::ZlCategory: {
        // The warning belongs to the previous call; it is added again below only if the new call
        // still needs it.
        page.Remove(CfgCtrl::WarnLabel);
        if (kind == ConfigPage::ZlFieldStation)
            page.Remove(CfgCtrl::StationChoice);
        arCall parsed(call);
        const bool hasWpx = !parsed.WpxPrefix().empty();
        // A call without a WPX prefix counts as not ZL, whatever IsZl would say about it.
        const bool zl = hasWpx && parsed.IsZl();
        const bool pacific = parsed.IsVkZlPacific(in.runningVkTerritories);
        // Must be set before BuildSectionBranch, which reads it. For the kind ZlCategory this flag
        // and the removed warning are all that changes.
        r.cf_ZlStn = zl ? 1 : 0;
        // The sections when the name chosen is the contest's own.
        if (kind == ConfigPage::ZlSections && in.contestName == wxString::FromUTF8(PaddedContestName(in.contestNo))) {
            if (zl) {
                const int row = RowIgnoringCase(MemorialSections, GetField(r.cf_Category));
                Choice(page, CfgCtrl::CategoryChoice, 0, MemorialSections, row >= 1 ? row : 0);
            } else {
                // Stations outside ZL get row 1 whatever category is stored, while a ZL station
                // gets its stored category back, or row 0 when that is unknown.
                Choice(page, CfgCtrl::CategoryChoice, 0, NonZlSections, 1);
                if (!pacific)
                    Warn(page);
            }
        } else if (kind == ConfigPage::ZlFieldStation) {
            if (zl) {
                // The stored cf_PortStn picks the row. In the other case it keeps its value, but
                // BuildSectionBranch also asks for cf_ZlStn and so offers no branch list.
                Choice(page, CfgCtrl::StationChoice, 6062, FelskStationRows, r.cf_PortStn != 0 ? 1 : 0);
            } else {
                Choice(page, CfgCtrl::StationChoice, 6062, FelskHomeOnlyRows, 0);
                // The warning waits for a call with a prefix, so an empty call field does not
                // raise it on this page.
                if (hasWpx && !pacific)
                    Warn(page);
            }
            BuildSectionBranch(page, r);
        }
        break;
    }
    default: break;
    }
    return out;
}

// Follows the operator's pick in the country choice with the same side rules as ApplyCallSign, but
// with the Choice captions. True comes back only when the side or host value in the record changed
// and the field was set up for it.
bool ApplyCountryChoice(PageModel& page, const ContestDescriptor& contest, const wxString& countryChoice,
                        const wxString& callText, ContestConfig& r)
{
    wxString country = countryChoice;
    country.Trim(true);
    // A blank row is no decision, so the side stays; going on would treat it as some other
    // country.
    if (country.empty())
        return false;
    switch (contest.configPage) {
    case ConfigPage::DxUsaCanadaSide: return SetArrlDxSide(page, ArrlDxSide(country, r), r, LabelSet::Choice);
    case ConfigPage::DxUsaCanadaMexicoSide: return SetArrl10Side(page, Arrl10Side(country, r), r, LabelSet::Choice);
    case ConfigPage::DxJapanHost: return SetJapanHost(page, JapanHost(country, callText, r), r);
    // On the remaining page kinds a country choice changes neither the page nor the record here.
    default: return false;
    }
}
