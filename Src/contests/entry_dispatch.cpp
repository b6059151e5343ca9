#include "contests/entry_dispatch.h"

#include "contests/contest_table.h"

namespace {

const EntryRules& RulesOf(int contest) { return DescriptorOf(contest).entry; }

}  // namespace

bool LogQsoResetsReport(int contest) { return RulesOf(contest).logQsoResetsReport; }

bool CallChangeEmptiesName(int contest, bool hasBandRangeBox, int bandRangeSelection)
{
    return CallChangeEmptiesName(RulesOf(contest), hasBandRangeBox, bandRangeSelection);
}

FieldEdit CutSentReport(int contest, const wxString& typed, long insertion, int modeSel)
{
    return CutSentReport(RulesOf(contest), typed, insertion, modeSel);
}

ReceivedContext MakeReceivedContext(int contest, int modeSel, const ContestConfig& record, const wxString& callText)
{
    return MakeReceivedContext(contest, TakesShires(RulesOf(contest)), modeSel, record, callText);
}

int ReceivedLimit(int contest, int modeSel, std::int32_t arrlSide)
{
    return ReceivedLimit(RulesOf(contest).received, modeSel, arrlSide);
}

ReceivedEdit EditReceived(const ReceivedContext& context, const wxString& typed, long insertion)
{
    return EditReceived(RulesOf(context.contest), context, typed, insertion);
}

NameEdit EditNameComment(int contest, const wxString& typed, long insertion)
{
    return EditNameComment(RulesOf(contest), typed, insertion);
}

EnterStep EnterWalk(int contest, EntryField focused, bool hasExchSent, bool entrySeqTicked,
                    const wxString& receivedText)
{
    return EnterWalk(RulesOf(contest), focused, hasExchSent, entrySeqTicked, receivedText);
}

wxString SerialDisplayText(int contest, std::int32_t serial, std::int32_t portStn)
{
    return SerialDisplayText(RulesOf(contest).serialShown, serial, portStn);
}

wxString SetSerialDisplayText(int contest, std::int32_t serial, std::int32_t portStn)
{
    return SetSerialDisplayText(RulesOf(contest).serialShown, serial, portStn);
}

wxString AcceptSetSerial(int contest) { return AcceptSetSerial(RulesOf(contest).serialShown); }

bool BandChangeReadsSerial(int contest, const ContestConfig& record)
{
    return BandChangeReadsSerial(RulesOf(contest), record);
}

bool SerialSequencePerBand(int contest, const ContestConfig& record)
{
    return SerialSequencePerBand(RulesOf(contest), record);
}

std::int32_t EmptyBandSerial(int contest, const ContestConfig& record, int bandIndex)
{
    return EmptyBandSerial(RulesOf(contest), record, bandIndex);
}

std::optional<std::int32_t> NextSerialFromLog(int contest, const ContestConfig& record, const wxString& band,
                                              int bandIndex, bool perBand, const wxString& sourceName)
{
    return NextSerialFromLog(RulesOf(contest), record, band, bandIndex, perBand, sourceName);
}

int BandModeIndex(int contest, int bandSelection, bool hasRangeBox, int rangeSelection)
{
    return BandModeIndex(RulesOf(contest), bandSelection, hasRangeBox, rangeSelection);
}

BandRangeStep ApplyBandRange(const BandRangeContext& context, ContestConfig& record)
{
    return ApplyBandRange(RulesOf(context.contest), context, record);
}

BandStep ApplyBandSelection(const BandStepContext& context, ContestConfig& record, ShellState& shell)
{
    return ApplyBandSelection(RulesOf(context.contest), context, record, shell);
}

ModeStep ApplyModeSelection(const ModeStepContext& context, ContestConfig& record, ShellState& shell)
{
    return ApplyModeSelection(RulesOf(context.contest), context, record, shell);
}

EntryPick PickActivatedShire(int contest, const wxString& item, const wxString& callText, ContestConfig& record)
{
    return PickActivatedShire(RulesOf(contest), item, callText, record);
}

EntryPick PickStateCode(int contest, const wxString& item, const wxString& receivedText, const wxString& callText)
{
    return PickStateCode(RulesOf(contest), item, receivedText, callText);
}

wxString OtherContactLine(int contest, const OtherContact& contact, const TextWidth& width)
{
    return OtherContactLine(DescriptorOf(contest).otherContactSent, contact, width);
}

wxString OtherContactCommentLine(int contest, const OtherContact& contact)
{
    return OtherContactCommentLine(DescriptorOf(contest).otherContactComment, contact);
}

wxString ComposeFrameTitle(const ContestConfig& record, int contestNumber)
{
    return ComposeFrameTitle(record, DescriptorOf(contestNumber).titleCategory);
}
