// Puts the dialogs that the log review opens (the contact editor, the
// Cabrillo log dialog, the contests' output dialogs with their submission,
// the ADIF dialog, and the viewer the output dialogs show their files in)
// behind the review's buttons.  Called once at start-up.
#pragma once

void InstallReviewDialogs();
