/*
 * Switches the aerial relay through a vendor library and prepares the rotator's serial port.
 * RelayBoardInit puts the library into the one shared AerialState and keeps it there if the board
 * answers; SetRelay works through it and ReleaseRelayBoard drops it. AerialTickVertical judges a
 * tick from the settings and from the frequency list that RelayBoardInit left in the same state.
 * CnfgBrgPort stands apart and works on the record and the port.
 */
#include "hardware/aerial.h"

#include "core/config_record.h"
#include "core/fatal_report.h"
#include "core/outside_file.h"
#include "core/serial_port.h"
#include "core/settings.h"
#include "hardware/hw_rules.h"
#include "hardware/hw_texts.h"

#include <wx/convauto.h>

#include <cstring>
#include <string>

AerialState& Aerial()
{
    static AerialState state;
    return state;
}

wxString RelayBoardInit(Settings& settings, const wxString& libraryFolder)
{
    AerialState& a = Aerial();
    a.antennaDll.reset();
    auto r = std::make_unique<RelayLibrary>();
    const char* reason = nullptr;
    if (!r->lib.Load(libraryFolder, hwtexts::RelayLibraryName))
        reason = hwtexts::RelayLoadFailed;
    else if (!r->lib.Bind("ListRelays", r->ListRelays))
        reason = hwtexts::RelayLinkList;
    else if (!r->lib.Bind("SetRelays", r->SetRelays))
        reason = hwtexts::RelayLinkSet;
    else if (!r->lib.Bind("dllversion", r->dllversion))
        reason = hwtexts::RelayLinkVersion;
    if (reason) {
        settings.Write(Key::AntennaInterface, wxT("OFF"));
        return wxString(reason) + hwtexts::RelayAborted;
    }
    char buffer[256] = {};
    const int n = r->ListRelays(buffer);
    // The library moves into the shared state before its test, because SetRelay works through that
    // state and answers -1 while it is empty. The board is accepted when it lists at least one
    // relay board and takes the order to switch relay 1 off.
    a.antennaDll = std::move(r);
    if (n >= 1) {
        // The length search stops at 255, so an answer that fills the buffer without a closing
        // zero is not read past its end.
        a.relayBoardId.assign(buffer, strnlen(buffer, sizeof buffer - 1));
        if (SetRelay(1, 0) >= 0) {
            a.antennaFreqList = settings.Read(Key::AntennaFreq);
            return wxString();
        }
    }
    settings.Write(Key::AntennaInterface, wxT("OFF"));
    a.antennaDll.reset();
    return wxString(hwtexts::RelayNotFound) + hwtexts::RelayNotFoundAborted;
}

int SetRelay(int relay, int state)
{
    AerialState& a = Aerial();
    if (!a.antennaDll)
        return -1;
    return a.antennaDll->SetRelays(a.relayBoardId.c_str(), relay, state);
}

void ReleaseRelayBoard(bool switchOff)
{
    if (!Aerial().antennaDll)
        return;
    if (switchOff)
        SetRelay(1, 0);
    Aerial().antennaDll.reset();
}

bool AerialTickVertical(const Settings& settings, const wxString& modeLabel, long long rigFreqKhz)
{
    wxString mode = modeLabel;
    mode.Trim(true);
    const std::string key = std::string(hwtexts::AntennaGroup) + std::string(mode.utf8_str());
    // The settings file's keys are case-insensitive ("DIG" finds "Dig").
    wxString marked = settings.Read(SettingKey{key.c_str(), "No"});
    // DIG without an entry of its own falls back on Key::AntennaDig; an existing entry wins, even
    // when it says No.
    if (mode.CmpNoCase(wxT("DIG")) == 0 && !settings.Exists(SettingKey{key.c_str(), "No"}))
        marked = settings.Read(Key::AntennaDig);
    return AerialVertical(marked == wxT("Yes"), rigFreqKhz, Aerial().antennaFreqList);
}

wxString CnfgBrgPort(ContestConfig& record, const wxString& folder)
{
    // Cleared first, so a refused file or name leaves no old port behind. The copy below stops one
    // byte short of the field, and these zeros end the name.
    std::memset(record.cf_BearingPort, 0, sizeof record.cf_BearingPort);
    const wxString path = folder + wxT("/") + hwtexts::BearingFile;
    // One short line: a file of another kind or size is refused at once.
    std::string bytes;
    OutsideFileError error = OutsideFileError::None;
    if (!ReadOutsideFile(path, FileBound::SmallSetup, bytes, &error)) {
        TellRefusedOutsideFile(path, error, FileBound::SmallSetup, wxString());
        return wxString();
    }
    const BearingConfig cfg = ParseBearingConfig(wxString(bytes.data(), wxConvAuto(), bytes.size()));
    // Only a COM name that fits the record is taken; a longer one is
    // refused rather than cut to another port's name.
    const bool fits = BearingPortFits(cfg.port);
    if (fits)
        std::strncpy(record.cf_BearingPort, cfg.port.utf8_str(), sizeof record.cf_BearingPort - 1);
    // A name that does not fit is never opened; one that fits stays in the record even when
    // opening fails.
    SerialPort port;
    if (!fits || !port.Open(cfg.port)) {
        ReportSysError(hwtexts::BearingSource, hwtexts::UnableToOpenCom, port.Error());
        const wxString shown = port.Device().empty() ? cfg.port : port.Device();
        return wxString::Format(hwtexts::UnableToOpenComPath, shown);
    }
    port.Configure(cfg.speed, true, false);
    return wxString();
}
