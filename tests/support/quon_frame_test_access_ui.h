// The main window's own controls and state, as the window tests press and
// read them.  The program reaches them only through the frame's methods and
// the roles it plays; the tests reach them here, by name:
//
//     FrameControls(frame).LoggingWindow()
#pragma once

#include "shell/quon_frame_ui.h"

class QuonFrameTestAccess {
public:
    explicit QuonFrameTestAccess(const QuonFrame& frame) : frame_(frame) {}

    // The logging window, the All Log button, and the boxes of the right
    // strip that the logging window fills.
    LgngChild* LoggingWindow() const { return frame_.lgngChild; }
    wxButton* AllLogButton() const { return frame_.allLogButton; }
    wxTextCtrl* NetStatusText() const { return frame_.netStatusText; }
    wxStaticText* NetStatusLabel() const { return frame_.netStatusLabel; }
    wxStaticText* CanWorkLabel() const { return frame_.canWorkLabel; }
    const wxSortedArrayString& CanWorkBands() const { return frame_.canWorkBands; }

    // The buttons of the strips.
    wxButton* LogQsoButton() const { return frame_.logQsoButton; }
    wxButton* HelpButton() const { return frame_.helpButton; }
    wxButton* WorkedListButton() const { return frame_.workedListButton; }
    wxButton* StatisticsButton() const { return frame_.statisticsButton; }
    wxButton* EditQsoButton() const { return frame_.editQsoButton; }
    wxButton* ConfigButton() const { return frame_.configButton; }
    wxButton* RecallButton() const { return frame_.recallButton; }
    wxButton* ViewLogButton() const { return frame_.viewLogButton; }
    wxButton* StartNetButton() const { return frame_.startNetButton; }
    wxButton* LogNetButton() const { return frame_.logNetButton; }

    // The strips, labels, key hints, the call-prefix check box and the
    // manual clock's spinners.
    wxPanel* TopPanel() const { return frame_.topPanel; }
    wxPanel* BottomLeftPanel() const { return frame_.bottomLeftPanel; }
    wxStaticBox* DateTimeBox() const { return frame_.dateTimeBox; }
    wxStaticText* CallSignLabel() const { return frame_.callSignLabel; }
    wxStaticText* AerialLabel() const { return frame_.aerialLabel; }
    wxStaticText* F2Hint() const { return frame_.f2Hint; }
    wxStaticText* F5Hint() const { return frame_.f5Hint; }
    wxStaticText* F7Hint() const { return frame_.f7Hint; }
    wxStaticText* F8Hint() const { return frame_.f8Hint; }
    wxCheckBox* PrefixCheck() const { return frame_.prefixCheck; }
    wxSpinButton* DateSpin() const { return frame_.dateSpin; }
    wxSpinButton* HourSpin() const { return frame_.hourSpin; }
    wxSpinButton* MinuteSpin() const { return frame_.minuteSpin; }
    wxStaticText* DateLabel() const { return frame_.dateLabel; }
    wxStaticText* TimeLabel() const { return frame_.timeLabel; }
    wxStaticText* EnterHint() const { return frame_.enterHint; }
    wxStaticText* MasterDbLabel() const { return frame_.masterDbLabel; }
    wxStaticText* TransverterLabel() const { return frame_.trvtrLabel; }

private:
    const QuonFrame& frame_;
};

inline QuonFrameTestAccess FrameControls(const QuonFrame* frame) { return QuonFrameTestAccess(*frame); }
inline QuonFrameTestAccess FrameControls(const QuonFrame& frame) { return QuonFrameTestAccess(frame); }
