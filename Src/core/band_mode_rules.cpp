#include "core/band_mode_rules.h"

#include "core/globls.h"

#include "core/ctables.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/command_rule_texts.h"
#include "core/entry_rules.h"
#include "core/serial_rules.h"
#include "core/shell_state.h"


namespace {

template <std::size_t N>
std::vector<wxString> Labels(const char* const (&list)[N], std::size_t count = N)
{
    std::vector<wxString> out;
    for (std::size_t i = 0; i < count && i < N; ++i)
        out.push_back(T(list[i]));
    return out;
}

int IndexOf(const std::vector<wxString>& items, const wxString& label)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == label)
            return static_cast<int>(i);
    return -1;
}

// The VHF band box offers the first 14 entries; the last ("=>1mm") is not.
constexpr std::size_t OfferedVhfBands = 14;
constexpr int ManualFreqBands = 14;
constexpr int ManualFreqModes = 5;

// Leading digits of a text.
wxString LeadingDigits(const wxString& text)
{
    wxString out;
    for (wxUniChar c : text) {
        if (c < '0' || c > '9')
            break;
        out += c;
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------

int BandModeIndex(const EntryRules& rules, int bandSelection, bool hasRangeBox, int rangeSelection)
{
    if (bandSelection < 0)
        return -1;
    const bool secondBank = !rules.rangeChoosesScore && hasRangeBox && rangeSelection != 0;
    const int index = secondBank ? 6 + bandSelection : bandSelection;
    constexpr int entries = sizeof(ContestConfig::cf_BandMode) / sizeof(ContestConfig::cf_BandMode[0]);
    return index < entries ? index : -1;
}

wxString ManualFreqCell(const ContestConfig& record, int bandSelection, int modeSelection)
{
    if (bandSelection < 0 || bandSelection >= ManualFreqBands || modeSelection < 0 || modeSelection >= ManualFreqModes)
        return wxString();
    return GetField(record.cf_ManFreq[bandSelection * ManualFreqModes + modeSelection]);
}

wxString TxPowerText(const ContestConfig& record, int bandSelection, int modeSelection)
{
    const int index = BandTxPowerIndex(bandSelection, modeSelection);
    const std::int32_t power = index >= 0 ? record.cf_BandTxPwr[index] : 0;
    return wxString::Format(wxT("%d"), static_cast<int>(power != 0 ? power : record.cf_DfltTxPwr));
}

wxString AdjustSentReport(const wxString& report, bool threeDigits, int& modeSel)
{
    if (threeDigits) {
        modeSel = 1;
        return report.length() < 3 ? report + wxT("9") : report;
    }
    modeSel = 0;
    return report.Left(2);
}

// ---------------------------------------------------------------------------

BandRangeStep ApplyBandRange(const EntryRules& rules, const BandRangeContext& c, ContestConfig& record)
{
    BandRangeStep step;
    record.cf_BandRange = c.rangeSelection;
    if (rules.rangeChoosesScore) {
        step.scoreOnly = true;
        step.refresh = T(command_texts::RefreshRadioRange);
        return step;
    }

    const bool stationLog = rules.rangeKeepsCategory;
    if (c.rangeSelection == 0) {
        record.cf_VhfBandSel = c.leavingBandSelection;
        SetField(record.cf_VhfMode, c.leavingModeLabel);
        step.bands = stationLog ? Labels(BandsHFWarc) : Labels(BandsHF);
        const int sel = record.cf_HfBandSel;
        step.bandSelection = sel >= 0 && sel < static_cast<int>(step.bands.size()) ? sel
                                                                                    : IndexOf(step.bands, wxT(" 40 m "));
        if (stationLog) {
            SetField(record.cf_Category, GetField(record.cf_HfCtgry).Left(12));
            SetField(record.cf_CurMode, GetField(record.cf_HfMode).Left(3));
        }
    } else {
        record.cf_HfBandSel = c.leavingBandSelection;
        SetField(record.cf_HfMode, c.leavingModeLabel);
        step.bands = Labels(BandsVHF, OfferedVhfBands);
        const int sel = record.cf_VhfBandSel;
        step.bandSelection = sel >= 0 && sel < static_cast<int>(step.bands.size()) ? sel
                                                                                    : IndexOf(step.bands, wxT("  2 m "));
        if (stationLog) {
            SetField(record.cf_Category, GetField(record.cf_VhfCtgry).Left(12));
            SetField(record.cf_CurMode, GetField(record.cf_VhfMode).Left(3));
        }
    }
    if (step.bandSelection < 0)
        step.bandSelection = 0;
    step.disableBandBox = c.rigSetsBand;
    SetField(record.cf_Band, step.bands[step.bandSelection]);

    if (rules.vhfRangeLocksEntrySeq) {
        step.setEntrySeq = true;
        if (c.rangeSelection != 0) {
            step.entrySeqTicked = true;
            step.entrySeqEnabled = false;
        } else {
            step.entrySeqTicked = record.cf_EntrySeq != 0;
            step.entrySeqEnabled = true;
        }
    }
    step.runBandStep = true;
    return step;
}

// ---------------------------------------------------------------------------

BandStep ApplyBandSelection(const EntryRules& rules, const BandStepContext& c, ContestConfig& record,
                            ShellState& shell)
{
    BandStep step;
    record.cf_DigMode = 0;
    step.untickDig = true;

    const bool hasModeBox = !c.modes.empty();
    int mode = c.modeSelection;
    auto selectMode = [&](int index) {
        if (index < 0 || index >= static_cast<int>(c.modes.size()))
            return;  // the box has no such item: the selection stays
        mode = index;
        step.selectMode = true;
        step.modeSelection = index;
    };
    auto modeLabel = [&]() {
        return mode >= 0 && mode < static_cast<int>(c.modes.size()) ? c.modes[mode] : wxString();
    };
    auto adjustSent = [&](bool threeDigits) {
        int modeSel = 0;
        const wxString sent = AdjustSentReport(c.sentReport, threeDigits, modeSel);
        shell.ContestModeSel = modeSel;
        if (c.hasExchSent) {
            step.writeSent = true;
            step.sentText = sent;
        }
    };

    if (rules.txPowerPerBandMode && c.hasPowerField) {
        step.writePower = true;
        step.powerText = TxPowerText(record, c.bandSelection, mode);
    }
    switch (rules.bandStepMode) {
    case BandStepMode::EchoLink:
        if (c.rigDrivesAlara)
            break;
        if (!hasModeBox)
            break;
        step.setModeBoxEnabled = true;
        if (c.bandLabel == T(command_texts::EchoLinkBand)) {
            selectMode(IndexOf(c.modes, T(command_texts::VoipMode)));
            step.modeBoxEnabled = false;
        } else {
            step.modeBoxEnabled = true;
            step.enableVoipItem = false;
            const int index = BandModeIndex(rules, c.bandSelection, false, 0);
            const int remembered = index >= 0 ? record.cf_BandMode[index] : -1;
            if (remembered >= 0 && remembered < static_cast<int>(c.modes.size()) - 1)
                selectMode(remembered);
            else
                selectMode(IndexOf(c.modes, wxT("SSB")));
        }
        adjustSent(modeLabel() == wxT("CW "));
        break;
    case BandStepMode::Stays:
        break;
    case BandStepMode::Remembered: {
        if (hasModeBox) {
            const int index = BandModeIndex(rules, c.bandSelection, c.hasRangeBox, c.rangeSelection);
            const int remembered = index >= 0 ? record.cf_BandMode[index] : -1;
            if (remembered >= 0 && remembered < static_cast<int>(c.modes.size()))
                selectMode(remembered);
            else
                selectMode(IndexOf(c.modes, wxT("SSB")));
        }
        if (!rules.sentReportFree) {
            const wxString label = modeLabel();
            adjustSent(label.Contains(wxT("CW")) || label == T(command_texts::DigMode));
        }
        break;
    }
    }

    if (hasModeBox && mode >= 0)
        SetField(record.cf_CurMode, modeLabel().Left(3));
    SetField(record.cf_Band, c.bandLabel);
    step.resetEntryColours = true;

    if (BandChangeReadsSerial(rules, record)) {
        if (const auto next = NextSerialFromLog(rules, record, c.bandLabel, c.bandSelection, true,
                                                wxT("quon"))) {
            shell.NextSerial = *next;
            step.showSerial = true;
            step.serialText = SerialDisplayText(rules.serialShown, shell.NextSerial, record.cf_PortStn);
        }
    }

    if (c.hasFreqBox) {
        step.setFreq = true;
        step.freqText = ManualFreqCell(record, c.bandSelection, mode);
        shell.ManualFreqText = step.freqText;
    }
    step.refresh = T(command_texts::RefreshRadioBand);
    return step;
}

// ---------------------------------------------------------------------------

ModeStep ApplyModeSelection(const EntryRules& rules, const ModeStepContext& c, ContestConfig& record,
                            ShellState& shell)
{
    ModeStep step;
    const bool threeDigits = IsThreeDigitMode(c.modeLabel);
    shell.ContestModeSel = threeDigits ? 1 : 0;
    if (c.hasExchSent) {
        step.writeSent = true;
        step.sentText = rules.sentReportFree ? wxString() : DefaultReport(shell.ContestModeSel);
    }

    const int index = BandModeIndex(rules, c.bandSelection, c.hasRangeBox, c.rangeSelection);
    if (index >= 0)
        record.cf_BandMode[index] = c.modeSelection;
    SetField(record.cf_CurMode, c.modeLabel.Left(3));

    if (c.hasFreqBox) {
        step.setFreq = true;
        step.freqText = ManualFreqCell(record, c.bandSelection, c.modeSelection);
        shell.ManualFreqText = step.freqText;
    }
    step.updateAerial = true;

    if (rules.txPowerPerBandMode && c.hasPowerField) {
        step.writePower = true;
        step.powerText = TxPowerText(record, c.bandSelection, c.modeSelection);
    }
    switch (rules.modeStep) {
    case ModeStepRule::ResetEntryColours:
        step.resetEntryColours = true;
        step.refresh = T(command_texts::RefreshRadioModeRdc);
        break;
    case ModeStepRule::BandsFollowMode: {
        const bool cw = c.modeLabel == wxT("CW ");
        shell.ContestModeSel = cw ? 1 : 0;
        if (c.hasExchSent)
            step.sentText = DefaultReport(shell.ContestModeSel);
        step.rebuildBandBox = true;
        step.bands = cw ? Labels(BandsHF) : Labels(BandsHF5);
        const int kept = IndexOf(step.bands, GetField(record.cf_Band));
        step.bandSelection = kept >= 0 ? kept : 0;
        SetField(record.cf_Band, step.bands[step.bandSelection]);
        step.disableBandBox = c.rigSelected;
        step.refresh = T(command_texts::RefreshRadioModeAadx);
        step.refreshAll = false;
        break;
    }
    case ModeStepRule::NoRefresh:
        break;
    case ModeStepRule::Refresh:
        step.refresh = T(command_texts::RefreshRadioModeOther);
        break;
    }
    return step;
}

// ---------------------------------------------------------------------------

NameRewrite WorkedTypeName(const wxString& nameText, const wxString& typeLabel)
{
    NameRewrite r;
    const wxString name = Trimmed(nameText);
    if (name.length() < 2 || name[1] != ':' || typeLabel.empty())
        return r;
    r.write = true;
    r.text = typeLabel.Left(1) + name.Mid(1);
    return r;
}

void StoreTableOrder(Settings& settings, int selection) { settings.Write(Key::TableOrder, static_cast<long>(selection)); }

// ---------------------------------------------------------------------------

CheckBoxStep ApplyCheckBox(int id, bool ticked, const wxString& sentReport, ContestConfig& record,
                           ShellState& shell)
{
    CheckBoxStep step;
    const std::int32_t flag = ticked ? 1 : 0;
    switch (id) {
    case 6399:
        step.refresh = T(command_texts::RefreshCheckBox1);
        break;
    case 6400:
        record.cf_TimeToGo = flag;
        step.refresh = T(command_texts::RefreshCheckBox1);
        break;
    case 6401:
        record.cf_NetStatus = flag;
        step.refresh = T(command_texts::RefreshCheckBox2);
        break;
    case 6402:
        record.cf_PrefixChk = flag;
        step.focusBack = true;
        break;
    case 6403:
        record.cf_EntrySeq = flag;
        step.focusBack = true;
        break;
    case 6405:
        record.cf_DigMode = flag;
        step.selectDig = ticked;
        step.runModeStep = true;
        break;
    case 6406:
        if (ticked) {
            step.echoLinkOn = true;
            shell.ContestModeSel = 0;
            step.writeSent = true;
            step.sentText = sentReport.Left(2);
        } else {
            step.enableRigBox = true;
            step.runModeStep = true;
        }
        step.updateRigPanel = true;
        step.refresh = T(command_texts::RefreshCheckBoxEchoLink);
        break;
    default:
        break;
    }
    return step;
}

// ---------------------------------------------------------------------------

LocatorPick PickActivatedLocator(const wxString& item, ContestConfig& record)
{
    LocatorPick pick;
    // Only a locator is taken, as the list spells it (the record's field is
    // bounded).
    wxString trimmed = Trimmed(item);
    trimmed.Trim(false);
    const wxString token = GetLocator(trimmed, 0);
    const wxString locator = token.empty() ? wxString() : trimmed.Left(token.length());
    if (locator.empty()) {
        pick.bell = true;
        pick.reselect = GetField(record.cf_ActvLctr);
        return pick;
    }
    SetField(record.cf_ActvLctr, locator);
    pick.stored = true;
    return pick;
}

namespace {

void FocusAfterPick(EntryPick& pick, const wxString& callText)
{
    pick.focusReceived = !Trimmed(callText).empty();
}

}  // namespace

EntryPick PickActivatedShire(const EntryRules& rules, const wxString& item, const wxString& callText,
                             ContestConfig& record)
{
    EntryPick pick;
    const wxString shire = Trimmed(item);
    if (shire.empty()) {
        pick.bell = true;
    } else {
        // The items are 3-character codes: the code and its terminator fit.
        SetField(record.cf_ActvShire, shire);
        if (TakesShires(rules)) {
            pick.showInfo = true;
            pick.infoText = shire;
        }
    }
    FocusAfterPick(pick, callText);
    pick.refresh = T(command_texts::RefreshShireChoice);
    return pick;
}

EntryPick PickStateCode(const EntryRules& rules, const wxString& item, const wxString& receivedText, const wxString& callText)
{
    EntryPick pick;
    const wxString code = Trimmed(item.Left(3));
    if (code.empty())
        return pick;
    const wxString received = Trimmed(receivedText);
    if (rules.stateAfterSlash)
        pick.receivedText = received.BeforeFirst('/') + wxT("/") + code;
    else
        pick.receivedText = LeadingDigits(received) + code;
    pick.writeReceived = true;
    FocusAfterPick(pick, callText);
    pick.refresh = T(command_texts::RefreshSpListChoice);
    return pick;
}
