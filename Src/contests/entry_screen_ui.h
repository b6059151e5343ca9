// The main window as the contest panels see it: the roles it plays for
// them (contests/contest_panel_ui.h), its control identifiers, and the labels
// of the right strip that outlive a contest's redraw.
#pragma once

#include "contests/contest_panel_ui.h"

#include <cstdint>

class wxChoice;
class wxStaticText;

// Control, command and timer identifiers of the main window.
enum QuonFrameId : int {
    IdAboutButton = 5014,
    IdExit = 5100,
    IdAllLogButton = 6369,
    IdWorkedListButton = 6370,
    IdStatisticsButton = 6371,
    IdConfigButton = 6372,
    IdLogQsoButton = 6374,
    IdClearButton = 6375,
    IdBackupButton = 6376,
    IdBackupSetup = 6378,  // never a control: the contest set-up's backup call
    IdHelpButton = 6379,
    IdPocHelpButton = 6380,
    IdRecallButton = 6381,
    IdViewLogButton = 6382,
    IdEditQsoButton = 6383,
    IdShireButton = 6384,
    IdSetSerialButton = 6385,
    IdBandRangeBox = 6386,
    IdBandBox = 6387,
    IdModeBox = 6388,
    IdTableOrderBox = 6389,
    IdWorkedTypeBox = 6390,
    IdCountryBox = 6391,
    IdRigBox = 6392,
    IdCallSign = 6394,
    IdExchSent = 6395,
    IdNmbRcvd = 6396,
    IdNameCmnt = 6397,
    IdFifthField = 6398,
    IdShowAllCheck = 6399,
    IdTimeToGoCheck = 6400,
    IdNetStatCheck = 6401,
    IdPrefixCheck = 6402,
    IdEntrySeqCheck = 6403,
    IdDigCheck = 6405,
    IdEchoLinkCheck = 6406,
    IdMdnhdChoice = 6407,
    IdSpListChoice = 6408,
    IdShireChoice = 6409,
    IdLogGrid = 6410,
    IdVlogGrid = 6411,
    IdDateSpin = 6412,
    IdHourSpin = 6413,
    IdMinuteSpin = 6414,
    IdStartQsoButton = 6417,
    IdLogNetButton = 6418,
    IdTickTimer = 6419,
    IdSetupTimer = 6420,
    IdTotalsWaitTimer = 6421,
};

// Labels and the pick list of the right strip that outlive a contest's
// redraw: the contest clock, the period clock, the activated locator or
// shire (a label, or a choice of them).
extern wxStaticText* ContestClockLabel;
extern wxStaticText* PeriodClockLabel;
extern wxStaticText* ActivationLabel;
extern wxChoice* ActivationChoice;
extern std::uint8_t WideEntryLayout;  // Recall Last sits on bottomLeftPanel
