// The one rig link of the program (empty while rig control is stopped), its
// start from the settings, its stop, and the probe for the rig server
// program.
#pragma once

#include "hardware/rig_port.h"
#include "hardware/rigctld.h"

#include <wx/string.h>

#include <cstdint>
#include <memory>

class Settings;
struct ShellState;
struct ContestConfig;

// The link in force; null while stopped.
std::unique_ptr<RigEngine>& RigLink();
inline bool RigLinkUp() { return RigLink() != nullptr; }

// The transverter offset the rig poll applies, in 100 Hz units (0 while no
// transverter is selected); transverter mapping sets it.
extern std::int64_t RigXvtrOffset;

// Timing of the links made by StartRigLink (tests shorten it).
RigctldTiming& RigLinkTiming();

// Makes the link to the rig servers named by the settings.  With
// `needServer`, null when no server can be reached (the start fails);
// without it, also when none can (the rigs then report it).  Null when the
// settings name no server at all.
std::unique_ptr<RigEngine> StartRigLink(const Settings& settings, int connectTimeoutMs, bool needServer = true);

// Releases the link: no rig name, no status line 1, no frequency.
void ReleaseRigLink(ShellState& shell);
// The stop of the link: released, and no auto-start.
void StopRigLink(ShellState& shell, ContestConfig& record);

// Looks for "rigctld" on the PATH.  Found: its path is written to
// "/OmniRig/Path" and returned; not found: the setting keeps its value and
// the result is empty.
wxString ProbeRigServer(Settings& settings);
