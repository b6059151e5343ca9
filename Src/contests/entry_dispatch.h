// The entry fields, the band and mode steps, the other-contacts box and the
// main window's title for a contest number: each reads the contest's rules
// from the contest table and hands them to the contest-free rule in core.
#pragma once

#include "core/band_mode_rules.h"
#include "core/entry_rules.h"
#include "core/frame_layout.h"
#include "core/logging_rules.h"
#include "core/serial_rules.h"

// After every press of Log QSO the sent report, cf_CurMode and
// ContestModeSel are set from the mode box, unless the contest says not.
bool LogQsoResetsReport(int contest);
bool CallChangeEmptiesName(int contest, bool hasBandRangeBox, int bandRangeSelection);
FieldEdit CutSentReport(int contest, const wxString& typed, long insertion, int modeSel);
ReceivedContext MakeReceivedContext(int contest, int modeSel, const ContestConfig& record, const wxString& callText);
int ReceivedLimit(int contest, int modeSel, std::int32_t arrlSide);
ReceivedEdit EditReceived(const ReceivedContext& context, const wxString& typed, long insertion);
NameEdit EditNameComment(int contest, const wxString& typed, long insertion);
EnterStep EnterWalk(int contest, EntryField focused, bool hasExchSent, bool entrySeqTicked,
                    const wxString& receivedText);
wxString SerialDisplayText(int contest, std::int32_t serial, std::int32_t portStn);
wxString SetSerialDisplayText(int contest, std::int32_t serial, std::int32_t portStn);
wxString AcceptSetSerial(int contest);
bool BandChangeReadsSerial(int contest, const ContestConfig& record);
bool SerialSequencePerBand(int contest, const ContestConfig& record);
std::int32_t EmptyBandSerial(int contest, const ContestConfig& record, int bandIndex);
std::optional<std::int32_t> NextSerialFromLog(int contest, const ContestConfig& record, const wxString& band,
                                              int bandIndex, bool perBand, const wxString& sourceName);

int BandModeIndex(int contest, int bandSelection, bool hasRangeBox, int rangeSelection);
BandRangeStep ApplyBandRange(const BandRangeContext& context, ContestConfig& record);
BandStep ApplyBandSelection(const BandStepContext& context, ContestConfig& record, ShellState& shell);
ModeStep ApplyModeSelection(const ModeStepContext& context, ContestConfig& record, ShellState& shell);
EntryPick PickActivatedShire(int contest, const wxString& item, const wxString& callText, ContestConfig& record);
EntryPick PickStateCode(int contest, const wxString& item, const wxString& receivedText, const wxString& callText);

wxString OtherContactLine(int contest, const OtherContact& contact, const TextWidth& width);
wxString OtherContactCommentLine(int contest, const OtherContact& contact);

wxString ComposeFrameTitle(const ContestConfig& record, int contestNumber);
