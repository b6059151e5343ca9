#include "config/config_pages.h"

#include "config/call_class.h"
#include "config/config_more_texts.h"

#include "config/config_lists.h"
#include "config/config_texts.h"
#include "contests/contest_table.h"
#include "core/arcall.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/dxccdb.h"
#include "core/fatal_report.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/config_record.h"

#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <memory>

namespace {

const wxChar* const RemoteType = wxT("Rmte");

bool Contains(const wxString& text, const wxChar* part) { return text.Find(part) != wxNOT_FOUND; }

wxString Decimal(int value) { return wxString::Format(wxT("%d"), value); }

// A choice filled from a list, with the row matching `selectText` (case
// ignored) selected, else row `fallback`.
CtrlModel& AddChoice(PageModel& page, CfgCtrl c, int id, const PickList& list, const wxString& selectText,
                     int fallback = 0)
{
    CtrlModel& m = page.Add(c);
    m.id = id;
    m.rows = list.Rows();
    const int row = list.Find(selectText, true);
    m.selected = row >= 0 ? row : fallback;
    return m;
}

CtrlModel& AddChoiceAtRow(PageModel& page, CfgCtrl c, int id, const PickList& list, int row)
{
    CtrlModel& m = page.Add(c);
    m.id = id;
    m.rows = list.Rows();
    m.selected = row;
    return m;
}

// The station's call as the pages classify it.
struct CallClass {
    bool hasWpx = false;
    bool zl = false;
    bool southPacific = false;
};

CallClass Classify(const PageContext& ctx)
{
    arCall call(ctx.callText);
    CallClass c;
    c.hasWpx = !call.WpxPrefix().empty();
    c.zl = c.hasWpx && call.IsZl();
    c.southPacific = call.IsVkZlPacific(ctx.runningVkTerritories);
    return c;
}

void AddWarning(PageModel& page)
{
    page.Add(CfgCtrl::WarnLabel).label = T(config_texts::SouthPacificWarning);
}

// "MultiOp", "N/w Stat" and "Station N/w Id:" of the field-day pages.
void AddMultiOpGroup(PageModel& page, const ContestConfig& r)
{
    CtrlModel& multi = page.Add(CfgCtrl::MultiOp);
    multi.id = 6068;
    multi.label = T(config_texts::MultiOpLabel);
    multi.tooltip = T(config_texts::MultiOpTooltip);
    multi.ticked = r.cf_MultiOp != 0;

    CtrlModel& net = page.Add(CfgCtrl::NetStat);
    net.id = 6072;
    net.label = T(config_texts::NetStatLabel);
    net.tooltip = T(config_texts::NetStatTooltip);
    net.ticked = r.cf_NetStn != 0;
    net.enabled = multi.ticked;

    CtrlModel& id = page.Add(CfgCtrl::NetId);
    id.label = T(config_texts::NetIdLabel);
    id.tooltip = T(config_texts::NetIdTooltip);
    id.text = GetField(r.cf_NetId);
    id.enabled = multi.ticked && net.ticked;
}

CtrlModel& AddLocator(PageModel& page, const char* label, const wxString& text)
{
    CtrlModel& m = page.Add(CfgCtrl::Locator);
    m.id = 6087;
    m.label = T(label);
    m.text = text;
    return m;
}

void AddBlnkSave(PageModel& page, const PageContext& ctx, const ContestConfig& r)
{
    if (ctx.askSaveFieldShown)
        return;
    CtrlModel& m = page.Add(CfgCtrl::BlnkSave);
    m.label = T(config_texts::BlnkSaveLabel);
    m.ticked = r.cf_BlnkSave != 0;
}

CtrlModel& AddExchange(PageModel& page, int id, const char* label, int value)
{
    CtrlModel& m = page.Add(CfgCtrl::Exchange);
    m.id = id;
    m.label = T(label);
    m.digitsOnly = true;
    if (value > 0)
        m.text = Decimal(value);
    return m;
}

// The DX pages' category once contacts are logged: a category without
// "Single" can no longer be changed, a single-operator one only among the
// single-operator rows.
void AddLoggedCategory(PageModel& page, const ContestConfig& r, const PickList& all, const PickList& single)
{
    const wxString category = GetField(r.cf_Category);
    if (r.cf_LogCount == 0) {
        AddChoice(page, CfgCtrl::CategoryChoice, 6061, all, category);
    } else if (Contains(category, wxT("Single"))) {
        AddChoice(page, CfgCtrl::CategoryChoice, 6061, single, category);
    } else {
        AddChoice(page, CfgCtrl::CategoryChoice, 6061, all, category).enabled = false;
    }
}

CtrlModel& AddMode(PageModel& page, int id, const PickList& list, int row)
{
    return AddChoiceAtRow(page, CfgCtrl::ModeRadio, id, list, row);
}

int CwPhRow(const ContestConfig& r) { return r.cf_Mode[0] == 'C' ? 0 : 1; }

// Home-country controls with the country database (the country text is
// returned), else the "Location" row (nothing is returned).
wxString AddCountryOrLocation(PageModel& page, DXCCDB* db, const wxString& call, const wxString& current,
                              const PickList* location, int side)
{
    if (db)
        return AddHomeCountry(page, *db, call, current, 10);
    if (location)
        AddChoiceAtRow(page, CfgCtrl::LocationRadio, 6065, *location,
                       side >= 0 && side < location->count ? side : -1);
    return wxString();
}

CtrlModel& StateField(PageModel& page, int id, const char* label, const char* tooltip, const wxString& text,
                      bool digitsOnly)
{
    CtrlModel& m = page.Add(CfgCtrl::StateText);
    m.id = id;
    m.label = T(label);
    m.tooltip = T(tooltip);
    m.text = text;
    m.digitsOnly = digitsOnly;
    return m;
}

void Note(PageModel& page, CfgCtrl c, const char* text) { page.Add(c).label = T(text); }

// ---------------------------------------------------------------------------
// The pages.

void Page0(PageModel& page) { AddChoiceAtRow(page, CfgCtrl::CategoryChoice, 0, ContestFirstList, 0); }

void PageRdTt(PageModel& page, ContestConfig& r, bool yearsLicensed)
{
    page.Add(CfgCtrl::CategoryLabel).label = T(config_texts::CategoryLabel);
    CtrlModel& category = AddChoice(page, CfgCtrl::CategoryChoice, 6061, RdCategories, GetField(r.cf_Category));
    category.tooltip = T(config_texts::CategoryTooltip);
    SetField(r.cf_Mode, wxT("MIX"));
    r.cf_Qrp = 0;
    if (yearsLicensed) {
        CtrlModel& exchange = AddExchange(page, 6079, config_texts::YearsLicencedLabel, r.cf_Exchange);
        exchange.tooltip = T(config_texts::YearsLicencedTooltip);
    }
    if (Contains(category.SelectedRow(), wxT("Multi"))) {
        r.cf_MultiOp = 1;
        CtrlModel& net = page.Add(CfgCtrl::NetStat);
        net.id = 6072;
        net.label = T(config_texts::NetStatLabel);
        net.tooltip = T(config_texts::NetStatTooltip);
        net.ticked = r.cf_NetStn != 0;
        CtrlModel& id = page.Add(CfgCtrl::NetId);
        id.label = T(config_texts::NetIdLabel);
        id.tooltip = T(config_texts::NetIdTooltip);
        id.text = GetField(r.cf_NetId);
        id.enabled = net.ticked;
    } else {
        r.cf_MultiOp = 0;
    }
    page.Add(CfgCtrl::PageNote).label = T(config_texts::RdPageNote);
}

void Page2(PageModel& page, ContestConfig& r)
{
    CtrlModel& category = AddChoice(page, CfgCtrl::CategoryChoice, 0, QrpHoursLocationRows, GetField(r.cf_Category));
    SetField(r.cf_Category, category.SelectedRow());
    CtrlModel& qrp = page.Add(CfgCtrl::Qrp);
    qrp.label = wxT("QRP");
    qrp.ticked = r.cf_Qrp != 0;
    if (page.Has(CfgCtrl::StartDate))
        page.controls[CfgCtrl::StartDate].enabled = false;
}

void Page4(PageModel& page, ContestConfig& r)
{
    AddChoiceAtRow(page, CfgCtrl::CategoryChoice, 0, ModeListCwPhoneMixed, 2).enabled = false;
    SetField(r.cf_Category, wxT("Mixed"));
    page.Add(CfgCtrl::PageNote).label = T(config_texts::SprintPageNote);
}

void Page5(PageModel& page, const PageContext& ctx, ContestConfig& r)
{
    page.Add(CfgCtrl::CategoryLabel).label = T(config_texts::CategoryLabel);
    AddChoiceAtRow(page, CfgCtrl::CategoryChoice, 6061, SectionsAllBandMode, 1).enabled = false;
    SetField(r.cf_Category, wxT("All Band/All Mode"));
    if (r.cf_PortStn != 0)
        AddMultiOpGroup(page, r);
    AddLocator(page, config_texts::Locator5Label,
               ctx.runningDbType == RemoteType ? GetField(r.cf_ActvLctr) : ctx.activatedLocators);
    Note(page, CfgCtrl::SectionLabel, page_texts::SectionLabel);
    const int row = r.cf_PortStn >= 0 && r.cf_PortStn < LocationsHomePortable.count ? r.cf_PortStn : -1;
    AddChoiceAtRow(page, CfgCtrl::StationChoice, 6062, LocationsHomePortable, row);
    Note(page, CfgCtrl::PageNote, r.cf_PortStn != 0 ? page_texts::Page5PortableNote : page_texts::Page5HomeNote);
    AddBlnkSave(page, ctx, r);
}

void Page6(PageModel& page, const PageContext& ctx, ContestConfig& r)
{
    page.Add(CfgCtrl::CategoryLabel).label = T(config_texts::SectionLabel);
    AddChoiceAtRow(page, CfgCtrl::CategoryChoice, 0, SectionsAllBandsModes, 1);
    SetField(r.cf_Category, wxT("All Bands, All Modes"));
    AddLocator(page, config_texts::Locator6Label, ctx.activatedLocators);
    CtrlModel& add = page.Add(CfgCtrl::AddLctrs);
    add.id = 6096;
    add.label = T(config_texts::AddLctrsLabel);
    add.tooltip = T(config_texts::AddLctrsTooltip);
    Note(page, CfgCtrl::PageNote, page_texts::Page6Note);
}

void Page7(PageModel& page, const PageContext& ctx, ContestConfig& r)
{
    page.Add(CfgCtrl::CategoryLabel).label = T(config_texts::SectionLabel);
    page.Remove(CfgCtrl::StartDate);
    CtrlModel& category = AddChoiceAtRow(page, CfgCtrl::CategoryChoice, 6061, SectionsAllBands, 1);
    category.visible = false;
    SetField(r.cf_Category, wxT("All Bands"));
    // A station type the choice has no row for counts as home.
    if (r.cf_PortStn < 0 || r.cf_PortStn > 2)
        r.cf_PortStn = 0;
    if (r.cf_PortStn == 1) {
        AddMultiOpGroup(page, r);
        Note(page, CfgCtrl::GroupNote, page_texts::GroupNote);
    }
    if (r.cf_PortStn > 0) {
        CtrlModel& add = page.Add(CfgCtrl::AddLctrs);
        add.id = 6096;
        add.label = T(config_texts::AddLctrsLabel);
        add.tooltip = T(config_texts::AddLctrsTooltip);
        add.enabled = ctx.runningDbType != RemoteType;
    }
    AddLocator(page, r.cf_PortStn != 0 ? config_texts::Locator7PortableLabel : config_texts::Locator7HomeLabel,
               GetField(r.cf_DbType) == RemoteType ? GetField(r.cf_ActvLctr) : ctx.activatedLocators);
    AddChoiceAtRow(page, CfgCtrl::StationChoice, 6062, LocationsHomePortableRover, r.cf_PortStn);
    Note(page, CfgCtrl::PageNote, page_texts::Page7Note);
    Note(page, CfgCtrl::SubSectionHint, page_texts::SubSectionHint);
    CtrlModel& manual = page.Add(CfgCtrl::ManualFreq);
    manual.label = T(config_texts::ManualFreqLabel);
    manual.ticked = ctx.manualFreqSetting == T(config_texts::SettingTrue);
    page.manualFreqModeOn = manual.ticked;
    CtrlModel& radar = page.Add(CfgCtrl::ContestRadar);
    radar.label = T(config_texts::ContestRadarLabel);
    radar.ticked = ctx.contestRadarSetting == T(config_texts::SettingTrue);
    AddBlnkSave(page, ctx, r);
}

void Page8(PageModel& page, const PageContext& ctx, ContestConfig& r)
{
    arCall call(ctx.callText);
    const bool dx = !call.GetCall().empty() && !IsVkCall(call, false);
    if (dx) {
        r.cf_VkStn = 0;
        AddChoiceAtRow(page, CfgCtrl::CategoryChoice, 0, ShiresCategories, 1);
        CtrlModel& zone = AddExchange(page, 0, config_texts::ShireCqZoneLabel, r.cf_CqZone);
        zone.tooltip = wxT("Enter CQ Zone for your QTH.");
        page.Remove(CfgCtrl::DbTypeRadio);
        SetField(r.cf_DbType, wxString());
        return;
    }
    AddChoice(page, CfgCtrl::CategoryChoice, 6061, ShiresCategoriesFndtn, GetField(r.cf_Category));
    r.cf_VkStn = 1;
    r.cf_MultiOp = 0;
    r.cf_PortStn = 0;
    CtrlModel& shire = page.Add(CfgCtrl::Shire);
    shire.id = 6086;
    shire.label = T(config_texts::ShireLabel);
    shire.text = ctx.activatedShires.Left(3);
    CtrlModel& button = page.Add(CfgCtrl::ShireButton);
    button.id = 6097;
    button.label = T(page_texts::ShireButtonLabel);
    button.tooltip = T(page_texts::ShireButtonTip);
}

void Page9(PageModel& page, ContestConfig& r)
{
    AddChoiceAtRow(page, CfgCtrl::CategoryChoice, 6061, SectionsAllBands, 1).visible = false;
    SetField(r.cf_Category, wxT("All Bands"));
    if (r.cf_PortStn < 0 || r.cf_PortStn > 1)
        r.cf_PortStn = 0;
    AddLocator(page, config_texts::Locator9Label, GetField(r.cf_ActvLctr));
    const wxString type = GetField(r.cf_DbType);
    const bool networked = type == wxT("Mstr") || type == RemoteType;
    CtrlModel& tx = AddChoiceAtRow(page, CfgCtrl::NmbrTx, 0, NmbrTxList,
                                   networked ? 1 : (r.cf_NmbrTx == 0 || r.cf_NmbrTx == 1 ? r.cf_NmbrTx : 0));
    tx.label = T(config_texts::NmbrTxLabel);
    tx.enabled = !networked;
    CtrlModel& power = page.Add(CfgCtrl::DefaultTxPower);
    power.label = T(config_texts::DefaultTxPowerLabel);
    power.digitsOnly = true;
    power.text = Decimal(r.cf_DfltTxPwr > 0 ? r.cf_DfltTxPwr : 100);
    AddChoiceAtRow(page, CfgCtrl::StationChoice, 6062, LocationsQthPortable, r.cf_PortStn);
    CtrlModel& help = page.Add(CfgCtrl::PocHelp);
    help.id = 6090;
    help.label = T(config_texts::PocHelpLabel);
    help.tooltip = T(config_texts::PocHelpTooltip);
}

void Page11(PageModel& page) { AddChoiceAtRow(page, CfgCtrl::CategoryChoice, 0, AlaraCategories, 0); }

void Page23(PageModel& page, const PageContext& ctx, ContestConfig& r)
{
    page.Add(CfgCtrl::CategoryLabel).label = T(config_texts::CategoryLabel);
    const CallClass c = Classify(ctx);
    r.cf_ZlStn = c.zl ? 1 : 0;
    if (c.zl) {
        AddChoice(page, CfgCtrl::CategoryChoice, 0, MemorialSections, GetField(r.cf_Category));
        return;
    }
    AddChoiceAtRow(page, CfgCtrl::CategoryChoice, 0, NzartSectionRows, 1);
    if (c.hasWpx && !c.southPacific)
        AddWarning(page);
}

void Page24(PageModel& page, const PageContext& ctx, ContestConfig& r)
{
    page.Add(CfgCtrl::CategoryLabel).label = T(config_texts::FelskCategoryLabel);
    const CallClass c = Classify(ctx);
    r.cf_ZlStn = c.zl ? 1 : 0;
    if (c.zl) {
        AddChoiceAtRow(page, CfgCtrl::StationChoice, 6062, FelskStationRows, r.cf_PortStn != 0 ? 1 : 0);
    } else {
        AddChoiceAtRow(page, CfgCtrl::StationChoice, 6062, FelskHomeOnlyRows, 0);
        if (c.hasWpx && !c.southPacific)
            AddWarning(page);
    }
    Note(page, CfgCtrl::SectionLabel, page_texts::SectionLabel);
    BuildSectionBranch(page, r);
}

void Page25(PageModel& page, const PageContext& ctx, ContestConfig& r)
{
    r.cf_ZlStn = Classify(ctx).zl ? 1 : 0;
    AddChoiceAtRow(page, CfgCtrl::CategoryChoice, 0, WaroCategoryRows, 0);
}

void Page27(PageModel& page)
{
    page.Remove(CfgCtrl::CategoryLabel);
    page.Remove(CfgCtrl::StartDate);
}

// The pages of the international DX contests.  With the country database
// the page shows the home entity of the call and derives the station's side
// from it; without, a "Location" row lets the operator pick the side.
void PageDx(PageModel& page, const PageContext& ctx, ContestConfig& r, ConfigPage kind)
{
    const wxString category = GetField(r.cf_Category);
    std::unique_ptr<DXCCDB> db;
    if (ctx.dxccAvailable)
        db = std::make_unique<DXCCDB>(true, wxString());
    const wxString current = CountryTextOf(r);
    const wxString& call = ctx.callText;
    auto modeTip = [](CtrlModel& m) { m.tooltip = T(config_texts::ModeTooltip); };

    switch (kind) {
    case ConfigPage::DxTwoModes:
    case ConfigPage::DxTwoModesCqZone:
    case ConfigPage::DxTwoModesHost: {
        if (kind == ConfigPage::DxTwoModesHost && r.cf_LogCount == 0)
            AddChoice(page, CfgCtrl::CategoryChoice, 6061, DxSingleMultiOneRows, category);
        else
            AddLoggedCategory(page, r, DxCategories, DxSingleRows);
        CtrlModel& mode = AddMode(page, 6066, ModeListCwPh, CwPhRow(r));
        mode.enabled = r.cf_LogCount <= 0;
        modeTip(mode);
        if (kind == ConfigPage::DxTwoModesCqZone)
            AddExchange(page, 6081, config_texts::CqZoneLabel, r.cf_CqZone).tooltip = T(page_texts::CqZoneTip);
        if (db)
            AddHomeCountry(page, *db, call, current, 10);
        const bool single = Contains(page.Get(CfgCtrl::CategoryChoice).SelectedRow(), wxT("Single Op"));
        Note(page, CfgCtrl::PageNote, single ? page_texts::DxSingleNote : page_texts::DxPortableNote);
        break;
    }
    case ConfigPage::DxUsaCanadaSide: {
        AddLoggedCategory(page, r, DxCategories, DxSingleRows);
        if (db) {
            SetField(r.cf_UsaName, EntityNameOf(*db, "W"));
            SetField(r.cf_CanadaName, EntityNameOf(*db, "VE"));
        }
        const wxString country = AddCountryOrLocation(page, db.get(), call, current, &CountriesUsaCdn, r.cf_ArrlSide);
        if (!country.empty())
            r.cf_ArrlSide = ArrlDxSide(country, r);
        modeTip(AddMode(page, 6066, ModeListCwPh, CwPhRow(r)));
        if (r.cf_ArrlSide > 0)
            StateField(page, 6083, r.cf_ArrlSide == 1 ? config_texts::UsStateLabel : config_texts::ProvinceLabel,
                       r.cf_ArrlSide == 1 ? page_texts::StateDistrictTip : page_texts::ProvinceTip,
                       GetField(r.cf_State), false);
        else
            StateField(page, 6083, config_texts::TxOutputLabel, page_texts::TxOutputTip,
                       r.cf_TxOutput > 0 ? Decimal(r.cf_TxOutput) : wxString(), true);
        Note(page, CfgCtrl::PageNote, page_texts::ArrlDxNote);
        break;
    }
    case ConfigPage::DxUsaCanadaMexicoSide:
    case ConfigPage::DxThreeModesItuZone: {
        const bool usaCanadaMexico = kind == ConfigPage::DxUsaCanadaMexicoSide;
        CtrlModel& choice = AddChoice(page, CfgCtrl::CategoryChoice, 6061, DxCategoriesShort, category);
        if (choice.SelectedRow() == wxT("Single Op")) {
            const int row = ModeListCwSsbMix.Find(GetField(r.cf_Mode));
            AddMode(page, 0, ModeListCwSsbMix, row);
        } else {
            AddMode(page, 0, ModeListMix, 0);
        }
        if (db && usaCanadaMexico) {
            SetField(r.cf_UsaName, EntityNameOf(*db, "W"));
            SetField(r.cf_CanadaName, EntityNameOf(*db, "VE"));
            SetField(r.cf_MexicoName, EntityNameOf(*db, "XE"));
        }
        const wxString country =
            AddCountryOrLocation(page, db.get(), call, current, usaCanadaMexico ? &CountriesUsaCdn : nullptr,
                                 r.cf_ArrlSide);
        if (usaCanadaMexico && !country.empty())
            r.cf_ArrlSide = Arrl10Side(country, r);
        if (usaCanadaMexico && r.cf_ArrlSide != 0) {
            if (r.cf_ArrlSide == -1)
                StateField(page, 6084, config_texts::RegionLabel, page_texts::RegionTip, GetField(r.cf_State), false);
            else if (r.cf_ArrlSide == 2)
                StateField(page, 6084, config_texts::ProvinceLabel, page_texts::ProvinceTip, GetField(r.cf_State),
                           false);
            else
                StateField(page, 6084, config_texts::UsStateLabel, page_texts::StateDistrictTip, GetField(r.cf_State),
                           false);
        }
        if (kind == ConfigPage::DxThreeModesItuZone) {
            CtrlModel& itu = page.Add(CfgCtrl::ItuZone);
            itu.id = 6082;
            itu.label = T(config_texts::ItuZoneLabel);
            itu.tooltip = T(page_texts::ItuZoneTip);
            itu.text = GetField(r.cf_ItuZone);
        }
        break;
    }
    case ConfigPage::DxJapanHost: {
        AddChoice(page, CfgCtrl::CategoryChoice, 6061, JidxCategories, category);
        if (db)
            SetField(r.cf_HostName, EntityNameOf(*db, "JA"));
        const wxString country = AddCountryOrLocation(page, db.get(), call, current, &CountriesJapan, r.cf_HostStn);
        if (!country.empty())
            r.cf_HostStn = JapanHost(country, call, r);
        modeTip(AddMode(page, 6066, ModeListCwPh, CwPhRow(r)));
        CtrlModel& exchange = AddExchange(
            page, 6081, r.cf_HostStn > 0 ? config_texts::PrefectureLabel : config_texts::CqZoneLabel, r.cf_CqZone);
        exchange.tooltip = T(r.cf_HostStn > 0 ? page_texts::PrefectureTip : page_texts::CqZoneTip);
        Note(page, CfgCtrl::PageNote, page_texts::JidxNote);
        break;
    }
    case ConfigPage::DxPolishProvince:
        if (db) {
            SetField(r.cf_PolandName, EntityNameOf(*db, "SP"));
        } else {
            AddChoiceAtRow(page, CfgCtrl::LocationRadio, 6065, PolishLocationRows,
                           r.cf_SpStn == 0 || r.cf_SpStn == 1 ? r.cf_SpStn : -1);
            SetField(r.cf_PolandName, T(page_texts::PolandCountry));
        }
        AddChoiceAtRow(page, CfgCtrl::CategoryChoice, 0, AllBandsOnly, 0);
        AddMode(page, 0, ModeListMix, 0);
        Note(page, CfgCtrl::PageNote, page_texts::PolishNote);
        Note(page, CfgCtrl::SwlNote, page_texts::SwlNote);
        // The province choice of a station in Poland stays through a rebuild.
        BuildProvinceChoice(page, r);
        break;
    case ConfigPage::DxAsianSide: {
        if (db)
            SetField(r.cf_HostName, EntityNameOf(*db, "JA", true));
        const wxString country =
            AddCountryOrLocation(page, db.get(), call, current, &CountriesAsiaJapan, r.cf_AsiaSide);
        if (!country.empty())
            r.cf_AsiaSide = AsiaSide(country, call, r);
        modeTip(AddMode(page, 6066, ModeListCwPh, CwPhRow(r)));
        if (r.cf_LogCount == 0)
            AddChoice(page, CfgCtrl::CategoryChoice, 6061, AadxCategories, category);
        else
            AddLoggedCategory(page, r, AadxCategories, AadxSingleRows);
        AddExchange(page, 0, config_texts::OpAgeLabel, r.cf_OpAge).tooltip = T(page_texts::OpAgeTip);
        Note(page, CfgCtrl::PageNote, page_texts::AadxNote);
        break;
    }
    case ConfigPage::DxIndonesianHost: {
        AddChoice(page, CfgCtrl::CategoryChoice, 6061, DxCategoriesShort, category);
        modeTip(AddMode(page, 6066, IndonesianModeRows, 0));
        if (db)
            SetField(r.cf_HostName, EntityNameOf(*db, "YB", true));
        const wxString country =
            AddCountryOrLocation(page, db.get(), call, current, &CountriesIndonesia, r.cf_HostStn);
        if (!country.empty())
            r.cf_HostStn = SameEntity(country, GetField(r.cf_HostName)) ? 1 : 0;
        break;
    }
    default: break;
    }
}

}  // namespace

wxString CtrlModel::SelectedRow() const
{
    if (selected < 0 || selected >= static_cast<int>(rows.size()))
        return wxString();
    return rows[static_cast<std::size_t>(selected)];
}

const CtrlModel& PageModel::Get(CfgCtrl c) const
{
    static const CtrlModel none;
    const auto it = controls.find(c);
    return it == controls.end() ? none : it->second;
}

CtrlModel& PageModel::Add(CfgCtrl c)
{
    CtrlModel& m = controls[c];
    m = CtrlModel();
    return m;
}

bool IsVkCall(const arCall& call, bool anyCallArea)
{
    const wxString& s = call.GetPrefix().empty() ? call.baseCall : call.prefix;
    if (s.length() < 3 || !IsWholeCode(arCall::VkPrefixes, s.Left(2)))
        return false;
    return anyCallArea || (s[2] != '0' && s[2] != '9');
}

wxString CountryTextOf(const ContestConfig& record)
{
    wxString text = GetField(record.cf_Country);
    if (Trimmed(text).empty())
        return text;
    text += wxT(" (");
    text += GetField(record.cf_Contnt);
    text.Trim(true);
    text += wxT(")");
    return text;
}

int InitialContestRow(const ContestConfig& record)
{
    const int contest = ContestNumberOfStoredName(GetField(record.cf_Contest));
    for (int row = 0; row < ContestChoiceList().count; ++row)
        if (ContestChoiceNumber(row) == contest)
            return row;
    return 0;
}

void SetDialogDefaults(ContestConfig& record)
{
    record.Clear();
    SetField(record.cf_Contest, wxString::FromUTF8(PaddedContestName(0)));
    SetField(record.cf_Category, wxT("(Select Category)"));
    SetField(record.cf_Mode, wxT("SSB"));
    SetField(record.cf_CallSign, wxString());
    SetField(record.cf_Band, wxT(" 20 m "));
    SetField(record.cf_CurMode, wxT("SSB"));
    for (std::int32_t& m : record.cf_BandMode)
        m = -1;
    record.cf_PrefixChk = -1;
    record.cf_BlnkSave = 1;
}

namespace {

// The descriptor of the contest whose padded name `name` is, exactly (null
// for none).
const ContestDescriptor* DescriptorNamed(const wxString& name)
{
    for (int contest = 0; contest < ContestCount; ++contest)
        if (name == wxString::FromUTF8(PaddedContestName(contest)))
            return &DescriptorOf(contest);
    return nullptr;
}

}  // namespace


PageModel BuildPageModel(const PageContext& ctx, ContestConfig& r)
{
    PageModel page;
    page.contestNo = ContestNumberOf(ctx.contestName);

    // The contest choice: re-made narrower once a contest is chosen.
    CtrlModel& contest = page.Add(CfgCtrl::ContestChoice);
    contest.id = 6060;
    contest.rows = ContestChoiceList().Rows();
    contest.selected = ContestChoiceList().Find(ctx.contestName);
    contest.enabled = !ctx.contestFolder.empty();

    page.Add(CfgCtrl::StartDate).text = GetField(r.cf_StartDate);
    page.Add(CfgCtrl::CategoryLabel).label = T(config_texts::CategoryLabel);

    r.cf_LogCount = ctx.logCount;
    if (InContestTable(page.contestNo))
        r.cf_ContestNo = page.contestNo;

    // Database type row.
    const DbTypeRow typeRowRule = DescriptorOf(r.cf_ContestNo).dbTypeRow;
    const bool typeRow = typeRowRule == DbTypeRow::Offered ||
                         (typeRowRule == DbTypeRow::TwoTransmitters && Contains(GetField(r.cf_Category), wxT("Two Tx")));
    if (typeRow) {
        const int row = DbTypeList.Find(GetField(r.cf_DbType));
        // A radio box always has a row selected: the first one by default.
        AddChoiceAtRow(page, CfgCtrl::DbTypeRadio, 6067, DbTypeList, row >= 0 ? row : 0);
        if (GetField(r.cf_DbType) == RemoteType) {
            page.Add(CfgCtrl::HostFolderRow).label = T(config_texts::HostFolderLabel);
            const wxString host = GetField(r.cf_HostFolder);
            if (!Trimmed(host).empty()) {
                page.Add(CfgCtrl::HostFolderText).text = host;
                CtrlModel& readOnly = page.Add(CfgCtrl::ReadOnly);
                readOnly.label = wxT("Read Only");
                readOnly.ticked = r.cf_ReadOnly != 0;
            }
        }
    }

    // The page of the contest.
    const ConfigPage kind = DescriptorOf(r.cf_ContestNo).configPage;
    if (kind == ConfigPage::ChooseContest)
        r.cf_ContestNo = NoContestNumber;
    page.page = r.cf_ContestNo;
    switch (kind) {
    case ConfigPage::ChooseContest: Page0(page); break;
    case ConfigPage::CategoryAndNet: PageRdTt(page, r, false); break;
    case ConfigPage::CategoryNetAndYears: PageRdTt(page, r, true); break;
    case ConfigPage::LocationAndQrp: Page2(page, r); break;
    case ConfigPage::MixedOnly: Page4(page, r); break;
    case ConfigPage::HomeOrPortable: Page5(page, ctx, r); break;
    case ConfigPage::LocatorsAdded: Page6(page, ctx, r); break;
    case ConfigPage::HomePortableOrRover: Page7(page, ctx, r); break;
    case ConfigPage::ShireOrDx: Page8(page, ctx, r); break;
    case ConfigPage::LocatorAndPower: Page9(page, r); break;
    case ConfigPage::CategoryOnly: Page11(page); break;
    case ConfigPage::NoPage: page.page = -1; break;
    case ConfigPage::ZlSections: Page23(page, ctx, r); break;
    case ConfigPage::ZlFieldStation: Page24(page, ctx, r); break;
    case ConfigPage::ZlCategory: Page25(page, ctx, r); break;
    case ConfigPage::NoCategory: Page27(page); break;
    default: PageDx(page, ctx, r, kind); break;
    }

    // Tail: the proposed start date.
    const wxString name = ctx.contestName;
    const ContestDescriptor* named = DescriptorNamed(name);
    if (!(named && named->calendar.dialogKeepsStoredStart) && page.Has(CfgCtrl::StartDate)) {
        const wxString mode = page.Has(CfgCtrl::ModeRadio) ? page.Get(CfgCtrl::ModeRadio).SelectedRow() : wxString();
        const bool perMode = named && named->calendar.storedStartPerMode;
        const wxString stored = name == GetField(r.cf_Contest) && (!perMode || mode == GetField(r.cf_Mode))
                                    ? GetField(r.cf_StartDate)
                                    : wxString();
        page.controls[CfgCtrl::StartDate].text =
            DefaultStartDate(DescriptorOf(page.contestNo), mode, stored, ctx.today);
    }

    // Post-Contest Entry Mode.
    if (GetField(r.cf_DbType) != RemoteType) {
        CtrlModel& post = page.Add(CfgCtrl::PostContest);
        post.label = T(config_texts::PostContestLabel);
        if (ctx.postContestMode) {
            post.ticked = true;
            post.enabled = false;
            post.text = T(config_texts::PostContestOnHint);
            page.controls[CfgCtrl::ContestChoice].enabled = false;
        } else {
            post.text = T(config_texts::PostContestOffHint);
        }
    }

    // The stored category is selected again, except on the pages that
    // choose their own row.
    if (page.Has(CfgCtrl::CategoryChoice)) {
        CtrlModel& category = page.controls[CfgCtrl::CategoryChoice];
        if (!(named && named->pageChoosesCategory)) {
            int row = -1;
            for (std::size_t i = 0; i < category.rows.size(); ++i)
                if (category.rows[i].IsSameAs(GetField(r.cf_Category), false)) {
                    row = static_cast<int>(i);
                    break;
                }
            category.selected = row >= 0 ? row : 0;
            category.tooltip = T(config_texts::CategoryTooltip);
        }
        if (ctx.contestFolder.empty())
            category.enabled = false;
    }

    if (DescriptorOf(r.cf_ContestNo).vhfStationSetup)
        page.Add(CfgCtrl::TrnvtButton).id = 6101;
    return page;
}

void ApplyLoggedContactsLock(PageModel& page, const wxString& contestName, const ContestConfig& record)
{
    if (GetField(record.cf_DbType) == RemoteType)
        return;
    auto disable = [&page](CfgCtrl c) {
        const auto it = page.controls.find(c);
        if (it != page.controls.end())
            it->second.enabled = false;
    };
    if (record.cf_LogCount < 1) {
        disable(CfgCtrl::AddLctrs);
        return;
    }
    disable(CfgCtrl::ContestChoice);
    disable(CfgCtrl::DbTypeRadio);
    disable(CfgCtrl::Exchange);
    const ContestDescriptor* named = DescriptorNamed(contestName);
    if (!(named && named->categoryOpenWithContacts))
        disable(CfgCtrl::CategoryChoice);
    disable(CfgCtrl::Shire);
    if (named && named->callSignLockedWithContacts)
        page.Add(CfgCtrl::CallSign).enabled = false;
    for (CfgCtrl c : {CfgCtrl::LocationRadio, CfgCtrl::MultiOp, CfgCtrl::ModeRadio, CfgCtrl::Locator, CfgCtrl::NmbrTx})
        disable(c);
    if (!Contains(page.Get(CfgCtrl::CategoryChoice).SelectedRow(), wxT("Rover")))
        disable(CfgCtrl::ShireButton);
    for (CfgCtrl c : {CfgCtrl::StationChoice, CfgCtrl::ProvinceChoice, CfgCtrl::BranchChoice})
        disable(c);
}

int CountLoggedContacts(const wxString& dbFolder)
{
    if (dbFolder.empty())
        return 0;
    const wxString path = wxFileName(dbFolder, wxT("QuonLog.db3")).GetFullPath();
    if (!wxFileName::FileExists(path))
        return 0;
    int count = 0;
    try {
        wxSQLite3Database db;
        db.Open(path, wxEmptyString, WXSQLITE_OPEN_READONLY);
        db.SetBusyTimeout(ContestDbBusyTimeoutMs);
        if (db.TableExists(wxT("contLog")))
            count = db.ExecuteScalar("SELECT COUNT(*) FROM contLog ;");
        db.Close();
    } catch (wxSQLite3Exception& e) {
        ReportException(e, wxT("confg"), __LINE__);
    }
    return count;
}

void KeepPageChoices(const PageChoices& page, ContestConfig& r)
{
    if (page.category && !page.category->empty())
        SetField(r.cf_Category, *page.category);
    if (page.mode && !page.mode->empty())
        SetField(r.cf_Mode, *page.mode);
    if (page.startDate && page.contestName == GetField(r.cf_Contest))
        SetField(r.cf_StartDate, *page.startDate);
    if (page.qrp)
        r.cf_Qrp = *page.qrp ? 1 : 0;
    if (page.multiOp)
        r.cf_MultiOp = *page.multiOp ? 1 : 0;
    if (page.netStat)
        r.cf_NetStn = *page.netStat ? 1 : 0;
    if (page.nmbrTx && *page.nmbrTx >= 0)
        r.cf_NmbrTx = *page.nmbrTx;
}

bool StationChoiceChanged(PageModel& page, const ContestDescriptor& contest, int row, const wxString& rowText,
                          ContestConfig& r)
{
    const ConfigPage kind = contest.configPage;
    if (kind == ConfigPage::ZlFieldStation) {
        r.cf_PortStn = Contains(rowText, wxT("Field")) ? 1 : 0;
        BuildSectionBranch(page, r);
        return false;
    }
    const bool stationType = kind == ConfigPage::HomeOrPortable || kind == ConfigPage::HomePortableOrRover ||
                             kind == ConfigPage::LocatorAndPower;
    if (!stationType || row == r.cf_PortStn)
        return false;
    r.cf_PortStn = row;
    SetField(r.cf_Category, wxString());
    return true;
}

void LocationChanged(PageModel& page, const wxString& contestName, int row, ContestConfig& r)
{
    const ContestDescriptor* named = DescriptorNamed(contestName);
    switch (named ? named->locationRow : LocationRow::Nothing) {
    case LocationRow::ArrlSide:
        r.cf_ArrlSide = row;
        break;
    case LocationRow::HostStation:
        r.cf_HostStn = row;
        break;
    case LocationRow::PolishStation:
        r.cf_SpStn = row;
        BuildProvinceChoice(page, r);
        break;
    case LocationRow::Nothing:
        break;
    }
}

wxString MergeAddedLocators(const wxString& fieldText, const wxString& added)
{
    wxString text = Trimmed(fieldText);
    if (!text.empty())
        text += wxT(",");
    text += added;
    if (text.EndsWith(wxT(",")))
        text.RemoveLast();
    return text;
}

wxString ChosenShireText(const wxString& chosen)
{
    wxString text = chosen;
    if (text.EndsWith(wxT(",")))
        text.RemoveLast();
    return text;
}
