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
class wxSpinButton;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;
class wxWindow;
class msTextCtrl;
class StatusBox;
class FrequencyBox;
class LgngChild;
class VLogChild;
class WrkdChild;
class StatChild;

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
    // Whether `field` is one of the window's entry fields (not a field of a
    // dialog).
    virtual bool IsEntryField(const msTextCtrl* field) const = 0;

    // --- The strips and their controls ----------------------------------------
    wxPanel* topPanel = nullptr;
    wxPanel* leftPanel = nullptr;
    wxPanel* entryPanel = nullptr;
    wxPanel* rightPanel = nullptr;
    wxPanel* bottomLeftPanel = nullptr;
    wxPanel* bottomRightPanel = nullptr;
    wxPanel* clientArea = nullptr;  // the area between the strips
    wxStaticBox* dateTimeBox = nullptr;
    std::int32_t shownDay = -1;
    std::int32_t shownSecond = -1;
    wxString manualDate, manualTime;
    wxString qsoStartDate, qsoStartTime;
    std::int64_t tickTime = 0;  // clock reading (ms since 1970) of the last tick
    wxColour buttonColour;
    wxButton* allLogButton = nullptr;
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
    wxStaticText* callSignLabel = nullptr;
    wxStaticText* exchSentLabel = nullptr;
    wxStaticText* nmbRcvdLabel = nullptr;
    wxStaticText* nameCmntLabel = nullptr;
    wxStaticText* startTimeLabel = nullptr;
    wxStaticText* fifthLabel = nullptr;
    wxStaticText* aerialLabel = nullptr;
    wxStaticText* f2Hint = nullptr;
    wxStaticText* f4Hint = nullptr;
    wxStaticText* f5Hint = nullptr;
    wxStaticText* f6Hint = nullptr;
    wxStaticText* f7Hint = nullptr;
    wxStaticText* f8Hint = nullptr;
    msTextCtrl* callSign = nullptr;
    msTextCtrl* exchSent = nullptr;
    msTextCtrl* nmbRcvd = nullptr;
    msTextCtrl* nameCmnt = nullptr;
    msTextCtrl* fifthField = nullptr;
    msTextCtrl* focusField = nullptr;
    wxCheckBox* entrySeqCheck = nullptr;
    wxCheckBox* timeToGoCheck = nullptr;
    wxCheckBox* prefixCheck = nullptr;
    wxCheckBox* digCheck = nullptr;
    wxCheckBox* echoLinkCheck = nullptr;
    wxCheckBox* showAllCheck = nullptr;
    wxSpinButton* dateSpin = nullptr;
    wxSpinButton* hourSpin = nullptr;
    wxSpinButton* minuteSpin = nullptr;
    StatusBox* statusBox = nullptr;
    FrequencyBox* freqBox = nullptr;
    wxStaticText* dateLabel = nullptr;
    wxStaticText* timeLabel = nullptr;
    wxStaticText* infoLabel1 = nullptr;
    wxStaticText* infoLabel2 = nullptr;
    wxStaticText* msgLine1 = nullptr;
    wxStaticText* msgLine2 = nullptr;
    // The "< Enter >" key hint under Log QSO; hidden while a message in line
    // 2 runs under it.
    wxStaticText* enterHint = nullptr;
    wxStaticText* bannerLabel = nullptr;
    wxStaticText* masterDbLabel = nullptr;
    wxStaticText* setSerialLabel = nullptr;
    wxStaticText* trvtrLabel = nullptr;
    std::int32_t layoutBottom = 0;
    std::int32_t qsoCounter = 0;
    // Whether the last Log QSO stored its contact: set by the contest's
    // panel as it shows the outcome.
    bool logQsoStored = false;
    wxButton* clearButton = nullptr;
    wxButton* logQsoButton = nullptr;
    wxButton* editQsoButton = nullptr;
    wxButton* helpButton = nullptr;
    wxButton* pocHelpButton = nullptr;
    wxButton* configButton = nullptr;
    wxButton* recallButton = nullptr;
    wxButton* viewLogButton = nullptr;
    wxButton* aboutButton = nullptr;
    wxButton* backupButton = nullptr;
    wxButton* shireButton = nullptr;
    wxButton* setSerialButton = nullptr;
    wxButton* startNetButton = nullptr;
    wxButton* logNetButton = nullptr;
    wxGrid* logGrid = nullptr;
    wxGrid* vlogGrid = nullptr;
    GridCellKeys logGridRows;
    std::int32_t gridRowCount = 0;
    wxTextCtrl* summaryText = nullptr;
    wxTextCtrl* otherText = nullptr;
    wxTextCtrl* netStatusText = nullptr;
    wxStaticText* summaryTitle = nullptr;
    wxStaticText* summaryHeader = nullptr;
    wxStaticText* otherTitle = nullptr;
    wxStaticText* otherHeader = nullptr;
    wxStaticText* netStatusLabel = nullptr;
    wxStaticText* canWorkLabel = nullptr;
    wxChoice* spListChoice = nullptr;
    wxWindow* countryCtrls[4] = {nullptr, nullptr, nullptr, nullptr};
    wxStaticText* noticeLabel = nullptr;
    wxString qsoCountry;
    // The W/VE entities of the ARRL International DX contest, cf_UsaName
    // followed by cf_CanadaName (set up with contest 14).
    wxString sideCountryText;
    wxCheckBox* netStatCheck = nullptr;
    wxSortedArrayString canWorkBands;
    wxStaticText* scoreLabel1 = nullptr;
    wxStaticText* scoreLabel2 = nullptr;
    wxStaticText* scoreLabel3 = nullptr;
    LgngChild* lgngChild = nullptr;
    VLogChild* vlogChild = nullptr;
    WrkdChild* wrkdChild = nullptr;
    StatChild* statChild = nullptr;
    std::int32_t skipLogFocus = 0;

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
