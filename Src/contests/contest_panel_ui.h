// A contest's part of the windows: its entry controls, its Log QSO and its
// grid painter, with what they keep between a paint and the next Log QSO.
// The main window holds the panel of the contest set up and hands it the
// roles of the window it works on (PanelRoles); the logging window hands it
// the grid.
#pragma once

#include "core/grid_cell_keys.h"

#include <wx/string.h>

#include <cstdint>

class GridHost;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxGrid;
class wxPanel;
class wxRadioBox;
class wxStaticText;
class wxTextCtrl;
class wxWindow;
class msTextCtrl;
class StatusBox;
class FrequencyBox;

// The entry fields: their texts, which of them has the focus, their labels
// and key hints, the time of the contact and the country picked for it.
// A null pointer: the field is not shown for the current contest.
class EntryFieldControls {
public:
    virtual ~EntryFieldControls() = default;

    // Gives `field` the focus and makes it focusField; a text the program
    // offered in it and the operator has not touched is selected.
    virtual void FocusEntryField(msTextCtrl* field) = 0;
    // A special key that `field` has just queued: one that moves the focus
    // or writes the entry fields is acted on at once.
    virtual void ServeEntryKey(const msTextCtrl* field) = 0;
    // A key is being typed in `field`: a special key queued before it and
    // left for the tick is acted on now, first.
    virtual void ServeKeyTypedBefore(const msTextCtrl* field) = 0;
    // The call field's text as Log QSO logs it: with the "VK"/"ZL" box
    // ticked, an area digit and a suffix get the box's prefix.
    virtual wxString CallToLog() const = 0;

    msTextCtrl* callSign = nullptr;
    msTextCtrl* exchSent = nullptr;
    msTextCtrl* nmbRcvd = nullptr;
    msTextCtrl* nameCmnt = nullptr;
    msTextCtrl* fifthField = nullptr;
    msTextCtrl* focusField = nullptr;
    wxStaticText* exchSentLabel = nullptr;
    wxStaticText* nmbRcvdLabel = nullptr;
    wxStaticText* nameCmntLabel = nullptr;
    wxStaticText* fifthLabel = nullptr;
    wxStaticText* startTimeLabel = nullptr;
    wxStaticText* f4Hint = nullptr;
    wxStaticText* f6Hint = nullptr;
    wxCheckBox* entrySeqCheck = nullptr;
    // The manual clock's date and time, and the start of the contact as
    // Start QSO marked it (empty: none).
    wxString manualDate, manualTime;
    wxString qsoStartDate, qsoStartTime;
    wxString qsoCountry; // the country picked for the call being entered
};

// The strips of the main window that a contest builds its controls on, and
// the contest's controls there (a null pointer: not shown for the current
// contest), with the logging grid and the rows it shows.
class ScreenStrips {
public:
    virtual ~ScreenStrips() = default;

    wxPanel* leftPanel = nullptr;
    wxPanel* entryPanel = nullptr;
    wxPanel* rightPanel = nullptr;
    wxPanel* bottomRightPanel = nullptr;
    std::int32_t layoutBottom = 0;
    wxRadioBox* tableOrderBox = nullptr;
    wxRadioBox* rigBox = nullptr;
    wxRadioBox* bandBox = nullptr;
    wxRadioBox* modeBox = nullptr;
    wxRadioBox* bandRangeBox = nullptr;
    wxRadioBox* workedTypeBox = nullptr;
    wxStaticText* workedTypeLabel = nullptr;
    wxStaticText* workedTypeKeys = nullptr;
    wxCheckBox* timeToGoCheck = nullptr;
    wxCheckBox* digCheck = nullptr;
    wxCheckBox* echoLinkCheck = nullptr;
    wxCheckBox* showAllCheck = nullptr;
    wxCheckBox* netStatCheck = nullptr;
    StatusBox* statusBox = nullptr;
    FrequencyBox* freqBox = nullptr;
    wxStaticText* infoLabel1 = nullptr;
    wxStaticText* infoLabel2 = nullptr;
    wxStaticText* noticeLabel = nullptr;
    wxButton* pocHelpButton = nullptr;
    wxButton* shireButton = nullptr;
    wxTextCtrl* summaryText = nullptr;
    wxTextCtrl* otherText = nullptr;
    wxStaticText* summaryTitle = nullptr;
    wxStaticText* summaryHeader = nullptr;
    wxStaticText* otherTitle = nullptr;
    wxStaticText* otherHeader = nullptr;
    wxChoice* spListChoice = nullptr;
    wxWindow* countryCtrls[4] = {nullptr, nullptr, nullptr, nullptr};
    wxStaticText* scoreLabel1 = nullptr;
    wxStaticText* scoreLabel2 = nullptr;
    wxStaticText* scoreLabel3 = nullptr;
    wxGrid* logGrid = nullptr;
    GridCellKeys logGridRows; // the contact of each cell of the logging grid
    std::int32_t gridRowCount = 0;
};

// The two message lines under the entry fields.
class MessageLines {
public:
    virtual ~MessageLines() = default;

    // Log QSO writes its verdict in the two message lines.  When it refused
    // the contact, the lines say why and stand until the operator types in
    // an entry field, logs again or clears the entry: the grid painters
    // leave them alone meanwhile.
    virtual void ShowLogMessages(const wxString& line1, const wxString& line2, bool refused) = 0;
    bool PainterMayWriteMessages() const { return !refusalStands; }
    void EndRefusalMessages() { refusalStands = false; }

    wxString msgText1, msgText2;
    wxStaticText* msgLine1 = nullptr;
    wxStaticText* msgLine2 = nullptr;

protected:
    bool refusalStands = false; // the message lines hold a refusal of Log QSO
};

// What the main window does for a contest's panel beyond its controls.
class ScreenServices {
public:
    virtual ~ScreenServices() = default;

    // The window itself: the parent of the contest's dialogs.
    virtual wxWindow* Window() = 0;
    // Asks for a redraw of the logging grid, or of all log windows; at most
    // one redraw happens per tick.  `debugName` names the caller.
    virtual void RequestRefresh(bool all, const wxString& debugName) = 0;
    // The layout for the current client size, also when it did not change.
    virtual void LayoutForSize() = 0;
    // The Worked List and the Statistics window are not offered for the
    // contest set up.
    virtual void DisableWorkedList() = 0;
    virtual void DisableStatistics() = 0;
    // Log QSO ended a recall: the buttons the recall held back (Recall Last,
    // View Log, Edit QSO, Config) work again.
    virtual void EndRecall() = 0;
    // Recall Last (the Station Log's Start QSO) loses the colour that marks
    // a started contact.
    virtual void UnmarkQsoStart() = 0;

    std::int32_t qsoCounter = 0; // contacts logged since the start
    // Whether the last Log QSO stored its contact: set by the contest's
    // panel as it shows the outcome.
    bool logQsoStored = false;
};

// The roles of the main window a contest's panel works on.
struct PanelRoles {
    EntryFieldControls& fields;
    ScreenStrips& strips;
    MessageLines& messages;
    ScreenServices& services;
};

class ContestPanel {
public:
    virtual ~ContestPanel() = default;

    // The contest's own entry controls, built on the screen's strips after
    // the common ones.
    virtual void CreateCtrls(const PanelRoles& screen) = 0;
    // Log QSO: checks and stores the typed contact and shows the verdict;
    // sets the services' logQsoStored.  `event` is the button's (the Station
    // Log tells Log QSO from Log NET by it).
    virtual void LogQso(const PanelRoles& screen, wxCommandEvent& event) = 0;
    // Redraws the logging grid and the contest's boxes of the right strip.
    virtual void PaintGrid(GridHost& grid, const PanelRoles& screen) = 0;
    // The contests that show the activated locator or shire as a choice:
    // makes the choice again at a new height.
    virtual bool HasActivationChoice() const { return false; }
    virtual void CreateActivationChoice(const PanelRoles& screen, int height)
    {
        (void)screen;
        (void)height;
    }
};
