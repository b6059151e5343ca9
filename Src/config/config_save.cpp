/*
 * Turns the entries of the configuration page into a contest record and puts that record into
 * force. SaveConfiguration checks the entries and hands them to CommitSave, which has
 * ComposeSavedRecord merge them into a copy of the dialog's record. CommitSave then writes the
 * record file, and only when that succeeds updates the shell state, the settings, the live record
 * and the contest database. The composed result also carries decisions for later steps: the two
 * folders, whether the rig link stops, the manual frequency mode and the status slot.
 */
#include "config/config_save.h"

#include "config/call_class.h"
#include "config/config_pages.h"
#include "config/config_texts.h"
#include "contests/contest_table.h"
#include "core/arcall.h"
#include "core/asker.h"
#include "core/contest_schema.h"
#include "core/ctables.h"
#include "core/loctrs.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/shell_state.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstring>

namespace {

using namespace config_texts;


// Case-sensitive, so the category tests below depend on the exact spelling of "Multi" and "One
// Tx".
bool Contains(const wxString& text, const wxChar* part) { return text.Find(part) != wxNOT_FOUND; }

const wxChar* const RemoteType = wxT("Rmte");
const wxChar* const LocalType = wxT("Locl");

// Creates the folder and any missing parents with the user's umask.  A
// folder that cannot be made shows up as a record file that cannot be
// written.
void MakeFolder(const wxString& folder)
{
    if (Trimmed(folder).empty() || wxFileName::DirExists(folder))
        return;
    // Silences wxWidgets' own error messages until the function returns; CommitSave reports the
    // failure once, when the record file cannot be written.
    wxLogNull quiet;
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}

}  // namespace

// Starts from the dialog's copy and overwrites what the page offers. An absent entry usually keeps
// the stored value, but some fields fall back to a fixed one: the branch to "00", the database
// type to "Locl", the save interval to 0. The live record is read only to see whether the contest
// number changes.
ComposedRecord ComposeSavedRecord(const SaveEntries& e, const ContestConfig& copy, const ContestConfig& live,
                                  const wxString& manualFreqSetting)
{
    ComposedRecord out;
    ContestConfig& r = out.record;
    // A byte copy, so ContestConfig must stay a plain struct of fixed-size fields; a member that
    // owns memory would break here and in CommitSave.
    std::memcpy(static_cast<void*>(&r), &copy, sizeof r);

    // Folders; a remote station's database lies in the host folder.
    out.configFolder = e.contestFolder;
    const bool remote = e.dbType && *e.dbType == RemoteType;
    if (remote) {
        out.contestFolder = GetField(copy.cf_HostFolder);
        r.cf_ReadOnly = e.readOnly.value_or(false) ? 1 : 0;
    } else {
        // Both folders are the same unless the station is remote; CommitSave creates the folder
        // only when they are equal.
        out.contestFolder = e.contestFolder;
        SetField(r.cf_HostFolder, wxString());
        r.cf_ReadOnly = 0;
    }

    // A new contest stops the rig link and its auto-start.
    out.stopRigLink = live.cf_ContestNo != copy.cf_ContestNo && e.rigLinkUp;
    out.manualFreq = e.manualFreq.value_or(false);
    // When the link stops, a stored manual frequency setting of true wins over an unticked box, so
    // the mode stays on.
    if (out.stopRigLink) {
        r.cf_AutoOmniRig = 0;
        if (e.manualFreq && manualFreqSetting == T(SettingTrue))
            out.manualFreq = true;
    }
    if (e.defaultTxPower)
        r.cf_DfltTxPwr = FieldNumber(*e.defaultTxPower);
    if (e.nmbrTx)
        r.cf_NmbrTx = *e.nmbrTx;

    // The record from here on is the running one, completed from the page.
    const ContestDescriptor& rules = DescriptorOf(r.cf_ContestNo);
    SetField(r.cf_Contest, e.contestName.Left(32));
    if (!rules.vhfStationSetup)
        SetField(r.cf_BearingPort, wxString());
    // Without the check box the flag starts at 0; the operator class step further down can still
    // set it from the category.
    if (!e.multiOp)
        r.cf_MultiOp = 0;

    // Both bands get fixed categories here, and a category chosen on the page is ignored.
    if (rules.stationLog) {
        SetField(r.cf_HfCtgry, wxT("H F/Open"));
        SetField(r.cf_VhfCtgry, wxT("VHF/Open"));
        SetField(r.cf_Category, wxT("H F/Open"));
        r.cf_SplitCtgry = 1;
    } else if (e.category) {
        // A page without a category choice keeps the stored category.
        SetField(r.cf_Category, e.category->Left(32));
    }
    if (e.mode)
        SetField(r.cf_Mode, *e.mode);

    arCall call(e.callSign);
    SetField(r.cf_CallSign, call.GetCallSign().Left(16));
    SetField(r.cf_OwnCall, call.GetCall().Left(16));
    SetField(r.cf_BaseCall, call.GetBaseCall().Left(9));

    r.cf_Vk6Qth = 0;
    if (e.qrp)
        r.cf_Qrp = *e.qrp ? 1 : 0;
    if (e.exchange) {
        const int value = FieldNumber(*e.exchange);
        // The exchange row: the operator's age, the years licensed or the CQ zone.
        if (rules.configPage == ConfigPage::DxAsianSide)
            r.cf_OpAge = value;
        else if (rules.configPage == ConfigPage::CategoryNetAndYears)
            r.cf_Exchange = value;
        else
            r.cf_CqZone = value;
    }
    // Only the first two characters of the branch row are stored.
    SetField(r.cf_Branch, e.branch ? e.branch->text.Left(2) : wxString(wxT("00")));
    if (e.ituZone)
        SetField(r.cf_ItuZone, Trimmed(e.ituZone->Left(8)));

    // Home country.
    wxString country = e.countryChoice ? e.countryChoice->text : e.countryLabel ? *e.countryLabel : e.countryText;
    if (rules.vkStationByCall)
        r.cf_VkStn = IsWholeCode(VkZlP2Prefixes, e.callSign.Left(2)) ? 1 : 0;
    country = Trimmed(country);
    // A blank country keeps the stored name, continent and side flags.
    if (!country.empty()) {
        // Whole entity names and continents are compared.
        if (rules.configPage == ConfigPage::DxUsaCanadaSide) {
            // Canada is side 2 and the USA side 1; any other country keeps the side already in the
            // record. This must run before the state entry is stored, because that step reads
            // cf_ArrlSide.
            if (SameEntity(country, GetField(r.cf_CanadaName)))
                r.cf_ArrlSide = 2;
            else if (SameEntity(country, GetField(r.cf_UsaName)))
                r.cf_ArrlSide = 1;
        } else if (rules.configPage == ConfigPage::DxJapanHost) {
            if (SameEntity(country, GetField(r.cf_HostName)) || e.callSign.StartsWith(wxT("JD")))
                r.cf_HostStn = 1;
        }
        // Searches for the last bracket, since a name may hold brackets itself: "Cocos (Keeling)
        // Is. (OC)" splits at position 20 into "Cocos (Keeling) Is." and "OC". Without a bracket
        // the whole text is the name and the continent is stored empty.
        const int open = country.Find(wxT('('), true);
        wxString name = open == wxNOT_FOUND ? country : country.Left(static_cast<std::size_t>(open));
        wxString continent;
        if (open != wxNOT_FOUND) {
            continent = country.Mid(static_cast<std::size_t>(open) + 1);
            const int close = continent.Find(wxT(')'), true);
            if (close != wxNOT_FOUND)
                continent = continent.Left(static_cast<std::size_t>(close));
        }
        SetField(r.cf_Country, Trimmed(name.Left(32)));
        SetField(r.cf_Contnt, Trimmed(continent.Left(6)));
    }

    // Operator class and the station network.
    const wxString category = GetField(r.cf_Category);
    bool multi = false;
    bool multiCategory = false;
    switch (rules.multiOperator) {
    case MultiOperatorRule::MultiTxCategoryOrCheckBox:
        // A category with both "Multi" and "One Tx" does not count as multi-operator by itself;
        // the check box then decides.
        multiCategory = Contains(category, wxT("Multi")) && !Contains(category, wxT("One Tx"));
        break;
    case MultiOperatorRule::MultiCategoryOrCheckBox:
    case MultiOperatorRule::MultiCategoryOnly:
        multiCategory = Contains(category, wxT("Multi"));
        break;
    case MultiOperatorRule::CheckBox:
        break;
    }
    // A multi category outranks an unticked box. The box is consulted only when the category does
    // not settle the matter and the rule allows it.
    const bool readsCheckBox = rules.multiOperator != MultiOperatorRule::MultiCategoryOnly;
    if (multiCategory)
        multi = true;
    else if (readsCheckBox && e.multiOp && *e.multiOp)
        multi = true;
    else if (readsCheckBox && e.multiOp)
        r.cf_MultiOp = 0;
    out.multiOperator = multi;
    // Only a multi-operator entry can be a network station; a single operator has the network
    // flags cleared and the status slot closed. The network id is stored only when the network box
    // is ticked.
    if (multi) {
        r.cf_MultiOp = 1;
        if (e.netStat && *e.netStat) {
            r.cf_NetStn = 1;
            SetField(r.cf_NetId, e.netId.Left(7));
            out.statusSlot = ComposedRecord::Slot::Open;
        } else if (e.netStat) {
            r.cf_NetStn = 0;
            out.statusSlot = ComposedRecord::Slot::Close;
        }
    } else {
        r.cf_NetStn = 0;
        r.cf_NetStatus = 0;
        out.statusSlot = ComposedRecord::Slot::Close;
    }

    // State, province, region or power (whole codes of at most 3 characters).
    if (e.state) {
        const wxString code = TrimBoth(*e.state);
        if (rules.configPage == ConfigPage::DxUsaCanadaSide) {
            // The same field holds a power for stations outside the two sides and a state or
            // province code for the others: with side 0, "100" is stored as the number 100 in
            // cf_TxOutput.
            if (r.cf_ArrlSide == 0)
                r.cf_TxOutput = FieldNumber(code);
            else
                SetField(r.cf_State, code.Left(3));
        } else if (rules.configPage == ConfigPage::DxUsaCanadaMexicoSide && r.cf_ArrlSide != 0) {
            SetField(r.cf_State, code.Left(3));
        }
    }
    if (e.province)
        SetField(r.cf_SpPrvnc, e.province->Left(1));

    if (e.askSaveInterval) {
        // Limits the interval to 5 to 50: "3" becomes 5, "20" stays 20 and "60" becomes 50.
        r.cf_AskSave = std::clamp(FieldNumber(*e.askSaveInterval), 5, 50);
    } else {
        r.cf_AskSave = 0;
        if (e.blnkSave)
            r.cf_BlnkSave = *e.blnkSave ? 1 : 0;
    }

    // A page without the database-type row offers no network: local.
    SetField(r.cf_DbType, e.dbType ? *e.dbType : wxString(LocalType));
    return out;
}

// Expects entries that SaveConfiguration has already checked. The order matters: the record is
// composed while Config() still holds the old contest, and the stored manual frequency setting is
// read before the last step overwrites it.
SaveResult CommitSave(const SaveEntries& e, const ContestConfig& copy, Settings& settings, Asker& asker,
                      const SaveHooks& hooks)
{
    ShellState& shell = Shell();
    ComposedRecord c = ComposeSavedRecord(e, copy, Config(), settings.Read(Key::ManualFrequency));
    if (DescriptorOf(c.record.cf_ContestNo).vhfStationSetup && hooks.setupBearingPort)
        hooks.setupBearingPort(c.record);

    // The record file first: a configuration that cannot be kept is not
    // installed.
    if (c.configFolder == c.contestFolder)
        MakeFolder(c.configFolder);
    // On failure the function returns before the shell state, the settings and the live record are
    // touched, so the running contest carries on unchanged.
    if (!WriteConfigFile(c.configFolder, c.record, true, true)) {
        SaveResult failed;
        failed.ok = false;
        failed.message = wxString::Format(T(RecordNotWritten), ConfigFilePath(c.configFolder));
        failed.caption = T(SaveErrorCaption);
        if (hooks.beep)
            hooks.beep();
        asker.Ask(failed.message, failed.caption, AskOk | AskIconError);
        return failed;
    }

    shell.ConfigFolder = c.configFolder;
    shell.ContestFolder = c.contestFolder;
    settings.Write(Key::ConfigPath, shell.ConfigFolder);
    settings.Write(Key::ConfigDbPath, shell.ContestFolder);
    settings.Flush();

    // May run twice in one save, once for a new contest and once for Post-Contest Entry Mode, so
    // the releaseRigLink hook has to tolerate a repeated call.
    auto dropRigLink = [&]() {
        shell.RigName.clear();
        shell.RigStatusLine1.clear();
        shell.RigFreq = -1;
        if (hooks.releaseRigLink)
            hooks.releaseRigLink();
    };
    if (c.stopRigLink)
        dropRigLink();

    ContestConfig& live = Config();
    // Overwrites the running record in place, so existing references to Config() see the new
    // contest at once.
    std::memcpy(static_cast<void*>(&live), &c.record, sizeof live);
    shell.ContestNumber = live.cf_ContestNo;
    settings.Write(Key::GlobalCallSign, GetField(live.cf_CallSign));

    // Keep means the composed record made no decision about the slot, and the hook is not called.
    if (c.statusSlot != ComposedRecord::Slot::Keep && hooks.statusSlot)
        hooks.statusSlot(c.statusSlot == ComposedRecord::Slot::Open);

    // Post-Contest Entry Mode is switched on here and never off.
    if (shell.PostContestMode || e.postContest.value_or(false)) {
        shell.PostContestMode = 1;
        dropRigLink();
    }

    if (hooks.updateSlot)
        hooks.updateSlot(GetField(live.cf_DbType) != LocalType);

    // A remote station writes neither the contest row nor the locators.
    if (GetField(live.cf_DbType) != RemoteType) {
        try {
            WriteContestRow(live, e.shire ? TrimBoth(*e.shire) : wxString());
            if (e.locator && !Trimmed(*e.locator).empty()) {
                // Where the contest uses four-character locators, "JO62QM" is cut to "JO62";
                // otherwise the whole trimmed entry is passed on.
                const wxString text = DescriptorOf(live.cf_ContestNo).fourCharacterLocator ? e.locator->Left(4) : Trimmed(*e.locator);
                // Built only for what its constructor does; the object is not read afterwards.
                LocatorSet store(text, true);
                (void)store;
            }
        } catch (const ContestLogGone&) {
            // The log of this run is gone (the operator has been told): the
            // record file holds the set-up, and the rest of the save goes on.
        }
    }

    if (e.contestRadarDisabled && DescriptorOf(shell.ContestNumber).contestRadarSwitch) {
        // The setting holds the disabled state, so a ticked box stores true. The update hook runs
        // only when the radar is left enabled.
        if (*e.contestRadarDisabled) {
            settings.Write(Key::ContestRadar, T(SettingTrue));
        } else {
            settings.Write(Key::ContestRadar, T(SettingFalse));
            if (hooks.updateContestRadar)
                hooks.updateContestRadar();
        }
    }

    settings.Write(Key::ManualFrequency, T(c.manualFreq ? SettingTrue : SettingFalse));
    shell.ManualFreqMode = c.manualFreq ? 1 : 0;
    settings.Flush();
    return SaveResult();
}

SaveResult SaveConfiguration(const SaveEntries& e, ContestConfig& copy, Settings& settings, Asker& asker,
                             const SaveHooks& hooks)
{
    // A failed check ends the save before CommitSave runs; the result carries the field to focus
    // and the message back to the dialog.
    const SaveCheckResult checked = CheckSaveEntries(e, copy, asker, hooks.beep);
    if (!checked.ok) {
        SaveResult r;
        r.ok = false;
        r.focus = checked.focus;
        r.message = checked.message;
        r.caption = checked.caption;
        return r;
    }
    return CommitSave(e, copy, settings, asker, hooks);
}
