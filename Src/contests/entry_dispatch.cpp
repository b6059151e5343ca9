/*
 * Joins a contest's descriptor to the contest-free rules in core. A caller passes the descriptor,
 * the function here takes from it the part that the core rule of the same name needs, and the
 * other arguments go on unchanged. Most calls hand over the whole `entry` rules through RulesOf; a
 * few pass a single member, and the other-contacts lines and the title read members outside
 * `entry`. Nothing is kept here, so any lasting change is made by core through the `record` and
 * `shell` references.
 */
#include "contests/entry_dispatch.h"

#include "contests/contest_descriptor.h"

namespace {

// Returns a reference into the descriptor, not a copy, so it must not outlive `described`.
const EntryRules& RulesOf(const ContestDescriptor& described) { return described.entry; }

}  // namespace

bool LogQsoResetsReport(const ContestDescriptor& described) { return RulesOf(described).logQsoResetsReport; }

bool CallChangeEmptiesName(const ContestDescriptor& described, bool hasBandRangeBox, int bandRangeSelection)
{
    // The first argument is now the rules, not the descriptor, and that alone selects core's
    // overload; passing `described` on would make the function call itself without end. The same
    // holds for the other functions here that share core's name.
    return CallChangeEmptiesName(RulesOf(described), hasBandRangeBox, bandRangeSelection);
}

FieldEdit CutSentReport(const ContestDescriptor& described, const wxString& typed, long insertion, int modeSel)
{
    return CutSentReport(RulesOf(described), typed, insertion, modeSel);
}

ReceivedContext MakeReceivedContext(const ContestDescriptor& described, int modeSel, const ContestConfig& record, const wxString& callText)
{
    // Core gets the contest number and the shire answer as plain values instead of the rules.
    return MakeReceivedContext(described.number, TakesShires(RulesOf(described)), modeSel, record, callText);
}

int ReceivedLimit(const ContestDescriptor& described, int modeSel, std::int32_t arrlSide)
{
    return ReceivedLimit(RulesOf(described).received, modeSel, arrlSide);
}

ReceivedEdit EditReceived(const ContestDescriptor& described, const ReceivedContext& context, const wxString& typed, long insertion)
{
    return EditReceived(RulesOf(described), context, typed, insertion);
}

NameEdit EditNameComment(const ContestDescriptor& described, const wxString& typed, long insertion)
{
    return EditNameComment(RulesOf(described), typed, insertion);
}

EnterStep EnterWalk(const ContestDescriptor& described, EntryField focused, bool hasExchSent, bool entrySeqTicked,
                    const wxString& receivedText)
{
    return EnterWalk(RulesOf(described), focused, hasExchSent, entrySeqTicked, receivedText);
}

wxString SerialDisplayText(const ContestDescriptor& described, std::int32_t serial, std::int32_t portStn)
{
    // `serialShown` also drives SetSerialDisplayText and AcceptSetSerial, so a new value in a
    // descriptor reaches all three.
    return SerialDisplayText(RulesOf(described).serialShown, serial, portStn);
}

wxString SetSerialDisplayText(const ContestDescriptor& described, std::int32_t serial, std::int32_t portStn)
{
    return SetSerialDisplayText(RulesOf(described).serialShown, serial, portStn);
}

wxString AcceptSetSerial(const ContestDescriptor& described) { return AcceptSetSerial(RulesOf(described).serialShown); }

bool BandChangeReadsSerial(const ContestDescriptor& described, const ContestConfig& record)
{
    return BandChangeReadsSerial(RulesOf(described), record);
}

bool SerialSequencePerBand(const ContestDescriptor& described, const ContestConfig& record)
{
    return SerialSequencePerBand(RulesOf(described), record);
}

std::int32_t EmptyBandSerial(const ContestDescriptor& described, const ContestConfig& record, int bandIndex)
{
    return EmptyBandSerial(RulesOf(described), record, bandIndex);
}

std::optional<std::int32_t> NextSerialFromLog(const ContestDescriptor& described, const ContestConfig& record, const wxString& band,
                                              int bandIndex, bool perBand, const wxString& sourceName)
{
    // `perBand` is passed on as the caller gave it; it is not checked here against
    // SerialSequencePerBand.
    return NextSerialFromLog(RulesOf(described), record, band, bandIndex, perBand, sourceName);
}

int BandModeIndex(const ContestDescriptor& described, int bandSelection, bool hasRangeBox, int rangeSelection)
{
    return BandModeIndex(RulesOf(described), bandSelection, hasRangeBox, rangeSelection);
}

BandRangeStep ApplyBandRange(const ContestDescriptor& described, const BandRangeContext& context, ContestConfig& record)
{
    return ApplyBandRange(RulesOf(described), context, record);
}

BandStep ApplyBandSelection(const ContestDescriptor& described, const BandStepContext& context, ContestConfig& record, ShellState& shell)
{
    return ApplyBandSelection(RulesOf(described), context, record, shell);
}

ModeStep ApplyModeSelection(const ContestDescriptor& described, const ModeStepContext& context, ContestConfig& record, ShellState& shell)
{
    return ApplyModeSelection(RulesOf(described), context, record, shell);
}

EntryPick PickActivatedShire(const ContestDescriptor& described, const wxString& item, const wxString& callText, ContestConfig& record)
{
    // `record` goes on as a writable reference, while PickStateCode below has no record to change.
    return PickActivatedShire(RulesOf(described), item, callText, record);
}

EntryPick PickStateCode(const ContestDescriptor& described, const wxString& item, const wxString& receivedText, const wxString& callText)
{
    return PickStateCode(RulesOf(described), item, receivedText, callText);
}

wxString OtherContactLine(const ContestDescriptor& described, const OtherContact& contact, const TextWidth& width)
{
    // Reads `otherContactSent`, while the comment line reads `otherContactComment`: a contest sets
    // the two separately.
    return OtherContactLine(described.otherContactSent, contact, width);
}

wxString OtherContactCommentLine(const ContestDescriptor& described, const OtherContact& contact)
{
    return OtherContactCommentLine(described.otherContactComment, contact);
}

wxString ComposeFrameTitle(const ContestConfig& record, const ContestDescriptor& described)
{
    return ComposeFrameTitle(record, described.titleCategory);
}
