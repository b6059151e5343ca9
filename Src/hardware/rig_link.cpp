/*
 * Keeps the program's single rig link and its timing in function-local statics, builds a link from
 * the two endpoint settings, and tears it down together with the shell's rig state. The start only
 * returns the new engine; the caller has to put it into the slot.
 */
#include "hardware/rig_link.h"

#include "core/config_record.h"
#include "core/settings.h"
#include "core/shell_state.h"

std::int64_t RigXvtrOffset = 0;

std::unique_ptr<RigEngine>& RigLink()
{
    static std::unique_ptr<RigEngine> link;
    return link;
}

RigctldTiming& RigLinkTiming()
{
    static RigctldTiming timing;
    return timing;
}

std::unique_ptr<RigEngine> StartRigLink(const Settings& settings, int connectTimeoutMs, bool needServer)
{
    const std::optional<RigEndpoint> rig1 = ParseRigEndpoint(settings.Read(Key::RigServer1));
    const std::optional<RigEndpoint> rig2 = ParseRigEndpoint(settings.Read(Key::RigServer2));
    if (!rig1 && !rig2)
        return nullptr;
    // One reachable server is enough, and rig2 is probed only when rig1 gave no connection.
    const bool reachable = !needServer || (rig1 && RigctldReachable(*rig1, connectTimeoutMs)) ||
                           (rig2 && RigctldReachable(*rig2, connectTimeoutMs));
    if (!reachable)
        return nullptr;
    return std::make_unique<RigctldEngine>(rig1, rig2, RigLinkTiming());
}

void ReleaseRigLink(ShellState& shell)
{
    shell.RigName.clear();
    // Destroying the engine joins its workers.
    RigLink().reset();
    shell.RigStatusLine1.clear();
    shell.RigFreq = -1;
    shell.RigInBand = false;
}

void StopRigLink(ShellState& shell, ContestConfig& record)
{
    ReleaseRigLink(shell);
    record.cf_AutoOmniRig = 0;
}

wxString ProbeRigServer(Settings& settings)
{
    const wxString path = FindProgramOnPath(wxT("rigctld"));
    if (!path.empty())
        settings.Write(Key::RigServerPath, path);
    return path;
}
