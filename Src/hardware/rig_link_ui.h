// The rig servers' dialog: the two rigctld endpoints ("host:port") that
// "/OmniRig/Rig1" and "/OmniRig/Rig2" keep.
#pragma once

class wxWindow;

// Shows the dialog modally; true when the operator saved changed servers.
bool RigServersDialog(wxWindow* parent);
