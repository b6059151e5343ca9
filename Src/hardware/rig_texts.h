// Texts of rig control: labels, messages and captions exactly as the
// operator sees them, and the status texts of a rig link.
#pragma once

namespace rigtexts {

// The main window's rig panel.
inline constexpr const char* RadioTitle = "Radio";
inline constexpr const char* Manual = "Manual";
inline constexpr const char* SecondRigSuffix = " (2)";
inline constexpr const char* XvtrLabel = "T'verters";

// The configuration dialog's rig block.
inline constexpr const char* SettingsLabel = "Settings";
inline constexpr const char* ClearEntryLabel = "ClrEntryFlds";
inline constexpr const char* StartLabel = "Start Omni-Rig";
inline constexpr const char* StopLabel = "Stop Omni-Rig";
inline constexpr const char* AutoStartLabel = "AutoStart Omni-Rig";
inline constexpr const char* RestartNote = "Please wait, restarting Omni-Rig...";

// The start of the link.
inline constexpr const char* StartFailed = "Failed to start OmniRig!!";
inline constexpr const char* StartFailedCaption = "Start Failure.";
inline constexpr const char* NoRigOnLine = "No rig on-line!!\nRig1:  %s\nRig2:  %s\n\nTry again?";
inline constexpr const char* NoRigOnLineCaption = "Rig Status Error!";

// The endpoints dialog.
inline constexpr const char* EndpointsTitle = "Rig Servers";
inline constexpr const char* Rig1Label = "Rig1:";
inline constexpr const char* Rig2Label = "Rig2:";
inline constexpr const char* EndpointsHint = "host:port of rigctld (empty: none)";

// Status texts of a rig served by rigctld.
inline constexpr const char* StatusNotConfigured = "Rig is not configured";
inline constexpr const char* StatusStarting = "Waiting for rigctld";
inline constexpr const char* StatusNoServer = "rigctld not reachable";
inline constexpr const char* StatusNotResponding = "Rig is not responding";
inline constexpr const char* StatusOnLine = "On-line";

}  // namespace rigtexts
