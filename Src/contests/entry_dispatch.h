// The entry fields, the band and mode steps, the other-contacts box and the
// main window's title of the contest described: each hands the contest's
// rules from its descriptor to the contest-free rule in core.
#pragma once

#include "core/band_mode_rules.h"
#include "core/entry_rules.h"
#include "core/frame_layout.h"
#include "core/logging_rules.h"
#include "core/serial_rules.h"

// A forward declaration is enough because the descriptor is only passed by reference; code that
// reads its members must include contests/contest_descriptor.h.
struct ContestDescriptor;

// After every press of Log QSO the sent report, cf_CurMode and
// ContestModeSel are set from the mode box, unless the contest says not.
bool LogQsoResetsReport(const ContestDescriptor& described);
bool CallChangeEmptiesName(const ContestDescriptor& described, bool hasBandRangeBox, int bandRangeSelection);
// `typed` is const, so the field's text stays as it is until the caller applies the returned
// FieldEdit.
FieldEdit CutSentReport(const ContestDescriptor& described, const wxString& typed, long insertion, int modeSel);
ReceivedContext MakeReceivedContext(const ContestDescriptor& described, int modeSel, const ContestConfig& record, const wxString& callText);
// `modeSel` and `arrlSide` are both integers, so swapping them compiles without a warning.
int ReceivedLimit(const ContestDescriptor& described, int modeSel, std::int32_t arrlSide);
// `context` should come from MakeReceivedContext with the same descriptor; otherwise the context
// and the rules belong to different contests.
ReceivedEdit EditReceived(const ContestDescriptor& described, const ReceivedContext& context, const wxString& typed, long insertion);
NameEdit EditNameComment(const ContestDescriptor& described, const wxString& typed, long insertion);
EnterStep EnterWalk(const ContestDescriptor& described, EntryField focused, bool hasExchSent, bool entrySeqTicked,
                    const wxString& receivedText);
wxString SerialDisplayText(const ContestDescriptor& described, std::int32_t serial, std::int32_t portStn);
// Has the same parameters as SerialDisplayText, so the compiler will not notice if one is called
// for the other.
wxString SetSerialDisplayText(const ContestDescriptor& described, std::int32_t serial, std::int32_t portStn);
wxString AcceptSetSerial(const ContestDescriptor& described);
bool BandChangeReadsSerial(const ContestDescriptor& described, const ContestConfig& record);
bool SerialSequencePerBand(const ContestDescriptor& described, const ContestConfig& record);
std::int32_t EmptyBandSerial(const ContestDescriptor& described, const ContestConfig& record, int bandIndex);
// The result may hold no value, which differs from a serial of 0; test it before reading it.
std::optional<std::int32_t> NextSerialFromLog(const ContestDescriptor& described, const ContestConfig& record, const wxString& band,
                                              int bandIndex, bool perBand, const wxString& sourceName);

int BandModeIndex(const ContestDescriptor& described, int bandSelection, bool hasRangeBox, int rangeSelection);
// `record` is writable here: pass the live record, since changes made to a copy would be lost.
BandRangeStep ApplyBandRange(const ContestDescriptor& described, const BandRangeContext& context, ContestConfig& record);
// Unlike ApplyBandRange, this step and ApplyModeSelection can also write the shell state, so both
// objects may differ after the call.
BandStep ApplyBandSelection(const ContestDescriptor& described, const BandStepContext& context, ContestConfig& record, ShellState& shell);
ModeStep ApplyModeSelection(const ContestDescriptor& described, const ModeStepContext& context, ContestConfig& record, ShellState& shell);
EntryPick PickActivatedShire(const ContestDescriptor& described, const wxString& item, const wxString& callText, ContestConfig& record);
EntryPick PickStateCode(const ContestDescriptor& described, const wxString& item, const wxString& receivedText, const wxString& callText);

wxString OtherContactLine(const ContestDescriptor& described, const OtherContact& contact, const TextWidth& width);
wxString OtherContactCommentLine(const ContestDescriptor& described, const OtherContact& contact);

// The record comes first and the descriptor second, the reverse of the other functions here that
// take both.
wxString ComposeFrameTitle(const ContestConfig& record, const ContestDescriptor& described);
