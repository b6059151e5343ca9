// The main window as the contest panels see it: the strips that hold the
// entry fields and the buttons, the controls on them (a null pointer: the
// control is not shown for the current contest) and the few services of the
// window a contest's panel asks for.  The main window implements it; the
// contest panels build their controls on it, log from it and paint on it.
#pragma once

#include "core/grid_cell_keys.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <cstdint>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxGrid;
class wxPanel;
class wxRadioBox;
class wxStaticText;
class wxTextCtrl;
class wxWindow;
class msTextCtrl;
class StatusBox;
class FrequencyBox;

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

class EntryScreen {
public:
    virtual ~EntryScreen() = default;

    // --- Services of the window ----------------------------------------------
    // The window itself: the parent of the contest's dialogs.
    virtual wxWindow* Window() = 0;
    // Asks for a redraw of the logging grid, or of all log windows; at most
    // one redraw happens per tick.  `debugName` names the caller.
    virtual void RequestRefresh(bool all, const wxString& debugName) = 0;
    // The layout for the current client size, also when it did not change.
    virtual void LayoutForSize() = 0;
    // The call field's text as Log QSO logs it: with the "VK"/"ZL" box
    // ticked, an area digit and a suffix get the box's prefix.
    virtual wxString CallToLog() const = 0;
    // Gives `field` the focus and makes it focusField; a text the program
    // offered in it and the operator has not touched is selected.
    virtual void FocusEntryField(msTextCtrl* field) = 0;
    // A special key that `field` has just queued: one that moves the focus
    // or writes the entry fields is acted on at once.
    virtual void ServeEntryKey(const msTextCtrl* field) = 0;
    // A key is being typed in `field`: a special key queued before it and
    // left for the tick is acted on now, first.
    virtual void ServeKeyTypedBefore(const msTextCtrl* field) = 0;

    // --- The strips and their controls ----------------------------------------
    wxPanel* leftPanel = nullptr;
    wxPanel* entryPanel = nullptr;
    wxPanel* rightPanel = nullptr;
    wxPanel* bottomRightPanel = nullptr;
    wxString manualDate, manualTime;
    wxString qsoStartDate, qsoStartTime;
    wxButton* workedListButton = nullptr;
    wxButton* statisticsButton = nullptr;
    wxString msgText1, msgText2;
    // Log QSO writes its verdict in the two message lines.  When it refused
    // the contact, the lines say why and stand until the operator types in
    // an entry field, logs again or clears the entry: the grid painters
    // leave them alone meanwhile.
    virtual void ShowLogMessages(const wxString& line1, const wxString& line2, bool refused) = 0;
    bool PainterMayWriteMessages() const { return !refusalStands; }
    void EndRefusalMessages() { refusalStands = false; }
    wxRadioBox* tableOrderBox = nullptr;
    wxRadioBox* rigBox = nullptr;
    wxRadioBox* bandBox = nullptr;
    wxRadioBox* modeBox = nullptr;
    wxRadioBox* bandRangeBox = nullptr;
    wxRadioBox* workedTypeBox = nullptr;
    wxStaticText* workedTypeLabel = nullptr;
    wxStaticText* workedTypeKeys = nullptr;
    wxStaticText* exchSentLabel = nullptr;
    wxStaticText* nmbRcvdLabel = nullptr;
    wxStaticText* nameCmntLabel = nullptr;
    wxStaticText* startTimeLabel = nullptr;
    wxStaticText* fifthLabel = nullptr;
    wxStaticText* f4Hint = nullptr;
    wxStaticText* f6Hint = nullptr;
    msTextCtrl* callSign = nullptr;
    msTextCtrl* exchSent = nullptr;
    msTextCtrl* nmbRcvd = nullptr;
    msTextCtrl* nameCmnt = nullptr;
    msTextCtrl* fifthField = nullptr;
    msTextCtrl* focusField = nullptr;
    wxCheckBox* entrySeqCheck = nullptr;
    wxCheckBox* timeToGoCheck = nullptr;
    wxCheckBox* digCheck = nullptr;
    wxCheckBox* echoLinkCheck = nullptr;
    wxCheckBox* showAllCheck = nullptr;
    StatusBox* statusBox = nullptr;
    FrequencyBox* freqBox = nullptr;
    wxStaticText* infoLabel1 = nullptr;
    wxStaticText* infoLabel2 = nullptr;
    wxStaticText* msgLine1 = nullptr;
    wxStaticText* msgLine2 = nullptr;
    std::int32_t layoutBottom = 0;
    std::int32_t qsoCounter = 0;
    // Whether the last Log QSO stored its contact: set by the contest's
    // panel as it shows the outcome.
    bool logQsoStored = false;
    wxButton* clearButton = nullptr;
    wxButton* editQsoButton = nullptr;
    wxButton* pocHelpButton = nullptr;
    wxButton* configButton = nullptr;
    wxButton* recallButton = nullptr;
    wxButton* viewLogButton = nullptr;
    wxButton* shireButton = nullptr;
    wxGrid* logGrid = nullptr;
    GridCellKeys logGridRows;
    std::int32_t gridRowCount = 0;
    wxTextCtrl* summaryText = nullptr;
    wxTextCtrl* otherText = nullptr;
    wxStaticText* summaryTitle = nullptr;
    wxStaticText* summaryHeader = nullptr;
    wxStaticText* otherTitle = nullptr;
    wxStaticText* otherHeader = nullptr;
    wxChoice* spListChoice = nullptr;
    wxWindow* countryCtrls[4] = {nullptr, nullptr, nullptr, nullptr};
    wxStaticText* noticeLabel = nullptr;
    wxString qsoCountry;
    // The W/VE entities of the ARRL International DX contest, cf_UsaName
    // followed by cf_CanadaName (set up with contest 14).
    wxString sideCountryText;
    wxCheckBox* netStatCheck = nullptr;
    wxStaticText* scoreLabel1 = nullptr;
    wxStaticText* scoreLabel2 = nullptr;
    wxStaticText* scoreLabel3 = nullptr;

protected:
    bool refusalStands = false;  // the message lines hold a refusal of Log QSO
};

// The main window's entry screen while it exists.
extern EntryScreen* MainScreen;

// Labels and the pick list of the right strip that outlive a contest's
// redraw: the contest clock, the period clock, the activated locator or
// shire (a label, or a choice of them).
extern wxStaticText* ContestClockLabel;
extern wxStaticText* PeriodClockLabel;
extern wxStaticText* ActivationLabel;
extern wxChoice* ActivationChoice;
extern std::uint8_t WideEntryLayout;  // Recall Last sits on bottomLeftPanel
