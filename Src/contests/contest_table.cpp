#include "contests/contest_table.h"

#include "contests/aadxc.h"
#include "contests/alarac.h"
#include "contests/ar10c.h"
#include "contests/arrlc.h"
#include "contests/cqwpxc.h"
#include "contests/cqwwc.h"
#include "contests/dxlayer.h"
#include "contests/iaruc.h"
#include "contests/jidxc.h"
#include "contests/lctr_contests.h"
#include "contests/minute_refresh_texts.h"
#include "contests/memlc.h"
#include "contests/odxc.h"
#include "contests/pocc.h"
#include "contests/qrphc.h"
#include "contests/qxsc.h"
#include "contests/rdc.h"
#include "contests/sacc.h"
#include "contests/spdxc.h"
#include "contests/stnlog.h"
#include "contests/ttlbc.h"
#include "contests/vkshir.h"
#include "contests/vufdc.h"
#include "contests/waroc.h"
#include "contests/wqfdc.h"
#include "contests/xwmc.h"
#include "contests/ybdxc.h"
#include "contests/zqfdc.h"
#include "core/config_record.h"
#include "core/dates.h"
#include "core/globls.h"
#include "scoring/scans.h"

#include <initializer_list>

namespace {

// The columns the rules of the DX contests read: they see a contact as
// DxContact.
constexpr unsigned DxScanFields = FieldCallSign | FieldHomeSign | FieldBand | FieldMode | FieldZDTime |
                                  FieldCountry | FieldContnt | FieldNmbRcvd | FieldRptRcvd;
constexpr unsigned CallBandModeTime = FieldCallSign | FieldBand | FieldMode | FieldZDTime;

// The hour bins of a contest whose collector needs no contest number.
template <void (*Collect)(StatBins&, const wxString&)>
void StatHoursOf(StatBins& bins, const wxString& choice, int)
{
    Collect(bins, choice);
}

// Sets the entries of a column list, leaving the rest null.
void SetColumns(const char* (&list)[4], std::initializer_list<const char*> columns)
{
    std::size_t i = 0;
    for (const char* column : columns)
        list[i++] = column;
}

const char* const ModesFive[] = {"CW ", "SSB", "AM ", "FM ", "DIG"};
const char* const ModesCwSsbDig[] = {"CW ", "SSB", "DIG"};
const char* const ModesSsbCw[] = {"SSB", "CW "};
const char* const ModesCwSsb[] = {"CW ", "SSB"};
const char* const ModesSsb[] = {"SSB"};

template <int Bands, int Modes>
EntryBoxes Boxes(const char* const (&bands)[Bands], const char* defaultBand, const char* const (&modes)[Modes])
{
    return {bands, Bands, defaultBand, modes, Modes};
}

// The first 14 VHF-and-up bands: the last entry ("=>1mm") is never offered.
EntryBoxes OnVhfBands(EntryBoxes boxes)
{
    boxes.bands = BandsVHF;
    boxes.bandCount = 14;
    boxes.defaultBand = "  2 m ";
    boxes.vhfInRange = false;
    return boxes;
}

template <int Modes>
EntryBoxes VhfBoxes(const char* const (&modes)[Modes])
{
    return OnVhfBands({nullptr, 0, nullptr, modes, Modes});
}

// HF boxes that turn to the VHF ones while the station works the VHF range.
template <int Bands, int Modes>
EntryBoxes HfOrVhfBoxes(const char* const (&bands)[Bands], const char* defaultBand,
                        const char* const (&modes)[Modes])
{
    EntryBoxes boxes = Boxes(bands, defaultBand, modes);
    boxes.vhfInRange = true;
    return boxes;
}

// The review's output of a text log written after two re-score passes (the
// second behind the recalculating notice), with no stamped open time and no
// second opening of the dialog.
ReviewFacts TwoPassTextLog()
{
    ReviewFacts review;
    review.output = ReviewOutput::TextLog;
    review.outputRescorePasses = 2;
    review.outputRescoreNotice = true;
    review.outputStampsOpenTime = false;
    review.outputReopens = false;
    review.outputRefill = OutputRefill::NoCursor;
    return review;
}

// The shared DX re-score case and multiplier pass on `rules`.
void ScanByDxRules(ContestDescriptor& d, const DxRules& (*rules)())
{
    d.dxRules = rules;
    d.dxCase = ScanDxCase;
    d.dxMultsPass = ScanDxMults;
}

// A contest whose Log<XX>Qso member stores the contacts and whose own
// painter and builder draw the grid and the entry controls.
ContestDescriptor Logging(int number, const char* tag)
{
    ContestDescriptor d;
    d.number = number;
    d.tag = tag;
    d.logQso = LogQsoDispatch::Member;
    d.hasGrid = true;
    d.scanFields = DxScanFields;
    d.review.output = ReviewOutput::Cabrillo;
    return d;
}

// A DX contest: the country database, the shared DX re-score case on its
// rules and the DX multiplier pass.
ContestDescriptor DxContest(int number, const char* tag, const DxRules& (*rules)())
{
    ContestDescriptor d = Logging(number, tag);
    d.referenceDb = ReferenceDbRefresh::CountryDb;
    d.firstGridGroupings = DxFirstGridGroupings;
    ScanByDxRules(d, rules);
    d.dxMults = true;
    d.entryBoxes = Boxes(BandsHF, " 20 m ", ModesSsbCw);
    d.editExchange = EditExchange::DxExchange;
    d.editLookup = EditLookup::AddPrefix;
    d.entry.modeStep = ModeStepRule::NoRefresh;
    return d;
}

// --- The numbers without contest rules ----------------------------------------

ContestDescriptor NoContest()  // 0: "(Select Contest)"
{
    ContestDescriptor d;
    d.number = 0;
    d.sendsSerials = true;
    ScanByDxRules(d, DxNoRules);
    d.scanFields = DxScanFields;
    d.entry.modeStep = ModeStepRule::NoRefresh;
    return d;
}

ContestDescriptor RussianDx()  // 19: no rules of its own, scored mixed
{
    ContestDescriptor d;
    d.number = 19;
    d.sendsSerials = true;
    d.serialSide = StationSide::Russian;
    ScanByDxRules(d, DxMixedNoRules);
    d.scanFields = DxScanFields;
    SetColumns(d.logWindowColumns, {"sql_nPref", "sql_nCtry", "sql_Country"});
    d.logWindowTail = LogWindowTail::OblastCountry;
    d.configPage = ConfigPage::NoPage;
    d.startDateInYear = [](int year, bool) { return NthSaturday(year, 3, 3); };
    d.entry.received = ReceivedRule::ReportAndFour;
    d.entry.receivedRefresh = ReceivedRefresh::RussianSide;
    return d;
}

ContestDescriptor OceanicNights()  // 26: no rules; Log QSO only resets the entry
{
    ContestDescriptor d;
    d.number = 26;
    d.logQso = LogQsoDispatch::ResetOnly;
    d.prefixCheckLabel = "ZL";
    ScanByDxRules(d, DxNoRules);
    d.scanFields = DxScanFields;
    d.logBandChecks = BandsVHF;
    d.logBandCheckCount = 14;
    d.minuteRefresh = {[](int, int m) { return m <= 5; }, false, command_texts::RefreshMinute24};
    d.logWindowTail = LogWindowTail::NameAndTwoBlank;
    d.editReportCheck = EditReportCheck::RsBoth;
    d.workedListOffered = false;
    d.clearEmptiesInfoLine = true;
    d.exchangeIsReports = true;
    return d;
}

// --- The VK and ZL contests ---------------------------------------------------

ContestDescriptor RemembranceDay()
{
    ContestDescriptor d = Logging(RdContestNumber, "RD");
    d.entryBoxes = HfOrVhfBoxes(BandsHF, " 40 m ", ModesFive);
    d.statHours = StatHoursOf<StatRDHours>;
    d.cabrilloName = "WIA-REMEMBRANCE";
    d.claimedScore = RdScore;
    d.prefixCheckLabel = "VK";
    d.repeatWindowMinutes = 180;
    d.scanCase = ScanRdCase;
    d.scanFields = CallBandModeTime;
    d.logBandChecks = BandsAll;
    d.logBandCheckCount = 20;
    d.worked = {WorkedBuilder::AllBand, 8};
    d.statPanel = StatPanelKind::AllBands;
    d.logWindowTail = LogWindowTail::Name100;
    d.review.filterKeepsCursor = true;
    d.review.orderKeepsCursor = true;
    d.cabrilloPower = CabrilloPowerRule::QrpWhenSingleTicked;
    d.cabrilloMode = CabrilloModeRule::SingleModeItem;
    d.cabrilloTransmitter = CabrilloTransmitterRule::UnlimitedWhenMultiTicked;
    d.cabrilloStationBox = CabrilloStationBox::QrpOrUnlimited;
    d.cabrilloSingleScore = CabrilloSingleScore::ModeItem;
    d.cabrilloCwAndPhoneOnly = true;
    d.cabrilloQsoTail = CabrilloQsoTail::Points;
    d.editExchange = EditExchange::ReportAndEntry;
    d.editErrorLine = 2945;
    d.editNumbers = EditNumberRule::ThreeSentFourRcvd;
    d.editLookup = EditLookup::AddName;
    d.configPage = ConfigPage::CategoryNetAndYears;
    d.dbTypeRow = DbTypeRow::Offered;
    d.vhfStationSetup = true;
    d.entry.received = ReceivedRule::ReportAndFour;
    d.entry.receivedRefresh = ReceivedRefresh::FirstCharacter;
    d.entry.modeStep = ModeStepRule::ResetEntryColours;
    d.entry.bandChangeReadsSerial = false;
    d.recallAnyBand = true;
    d.xvtrSwitchesRange = true;
    d.logBandItems = LogBandItems::AllHfVhfOrSelected;
    d.multiOperator = MultiOperatorRule::MultiCategoryOrCheckBox;
    d.participation = ParticipationCheck::VkZlP2OrVkCall;
    d.cabrilloImportExchangeDigits = 3;
    return d;
}

ContestDescriptor QrpHours()
{
    ContestDescriptor d = Logging(QhContestNumber, "QH");
    d.entryBoxes = Boxes(Bands80To40, nullptr, ModesCwSsbDig);
    d.statHours = StatHoursOf<StatQHHours>;
    d.cabrilloName = "QRPHOURS";
    d.claimedScore = QhScore;
    d.prefixCheckLabel = "VK";
    d.sendsSerials = true;
    d.firstGridGroupings = QhFirstGridGroupings;
    d.scanCase = ScanQhCase;
    d.scanFields = CallBandModeTime;
    d.worked = {WorkedBuilder::OneBand, 2};
    d.periodClock = PeriodClock::Hour;
    d.minuteRefresh = {[](int, int m) { return m == 0; }, true, command_texts::RefreshMinute2};
    d.logWindowTail = LogWindowTail::Name100;
    d.review.filterKeepsCursor = true;
    d.review.orderKeepsCursor = true;
    d.cabrilloOperator = CabrilloOperatorRule::AlwaysSingle;
    d.cabrilloStation = CabrilloStationRule::ByCategory;
    d.cabrilloPower = CabrilloPowerRule::QrpWhenFlagged;
    d.cabrilloMode = CabrilloModeRule::AlwaysMixed;
    d.editExchange = EditExchange::ReportAndSerial;
    d.editNumbers = EditNumberRule::ThreeBoth;
    d.editRescoresAllBands = true;
    d.configPage = ConfigPage::LocationAndQrp;
    // A report and a serial of up to three digits typed together.
    d.entry.received = ReceivedRule::ReportAndThree;
    d.logBandItems = LogBandItems::LogOnly;
    d.chartCountsPoints = true;
    return d;
}

ContestDescriptor TransTasman()
{
    ContestDescriptor d = Logging(TtContestNumber, "TT");
    d.entryBoxes = Boxes(Bands160To40, nullptr, ModesCwSsbDig);
    d.statHours = StatHoursOf<StatTTHours>;
    d.cabrilloName = "WIA-TRANS-TASMAN";
    d.claimedScore = TtScore;
    d.prefixCheckLabel = "VK";
    d.sendsSerials = true;
    d.firstGridGroupings = TtFirstGridGroupings;
    d.scanCase = ScanTtCase;
    d.scanWait = texts::TtScanWait;
    d.scanFields = CallBandModeTime;
    SetColumns(d.logWindowColumns, {"sql_nPref"});
    SetColumns(d.reviewColumns, {"sql_nPref"});
    d.logBandChecks = BandsAll;
    d.logBandCheckCount = 3;
    d.worked = {WorkedBuilder::Hf, 3};
    d.periodClock = PeriodClock::TwoHourBlock;
    d.minuteRefresh = {[](int h, int m) { return m <= 5 && h % 2 == 0; }, true, command_texts::RefreshMinute3};
    d.logWindowTail = LogWindowTail::PrefixToUnderscore;
    d.review.orderKeepsCursor = true;
    d.cabrilloPower = CabrilloPowerRule::ChosenWhenSingle;
    d.cabrilloMode = CabrilloModeRule::AlwaysMixed;
    d.cabrilloTransmitter = CabrilloTransmitterRule::UnlimitedWhenMultiTicked;
    d.cabrilloStationBox = CabrilloStationBox::MultiTransmitter;
    d.cabrilloPowerList = CabrilloPowerList::Qrp100WhenSingle;
    d.editExchange = EditExchange::ReportAndSerial;
    d.editNumbers = EditNumberRule::ThreeBoth;
    d.editLookup = EditLookup::AddName;
    d.configPage = ConfigPage::CategoryAndNet;
    d.dbTypeRow = DbTypeRow::Offered;
    d.startDateInYear = [](int year, bool) { return NthSaturday(year, 7, 3); };
    d.entry.received = ReceivedRule::ReportAndFour;
    d.lowBandsOnly = true;
    d.workedCanWorkDisabled = true;
    d.multiOperator = MultiOperatorRule::MultiCategoryOnly;
    d.participation = ParticipationCheck::VkOrZl;
    return d;
}

ContestDescriptor Sprint()
{
    ContestDescriptor d = Logging(QxContestNumber, "QX");
    d.entryBoxes = Boxes(Band80, nullptr, ModesCwSsb);
    d.ownOutputDialog = true;
    d.statHours = StatHoursOf<StatQXHours>;
    d.prefixCheckLabel = "VK";
    d.sendsSerials = true;
    d.firstGridGroupings = QxFirstGridGroupings;
    d.scanCase = ScanQxCase;
    d.scanFields = FieldHomeSign | FieldMode | FieldZDTime;
    d.statPanel = StatPanelKind::OneBand;
    d.periodClock = PeriodClock::Sprint;
    d.logWindowTail = LogWindowTail::Name100;
    d.review.output = ReviewOutput::TextLog;
    d.review.outputReopens = false;
    d.editExchange = EditExchange::SerialAndLetters;
    d.editRescoresAllBands = true;
    d.configPage = ConfigPage::MixedOnly;
    d.periodFrom = [](const wxString& date) { return PeriodBetween(date, wxT("10:00"), date, wxT("11:46")); };
    d.entry.received = ReceivedRule::ReportAndThree;
    d.statFollowsFrameBand = true;
    return d;
}

ContestDescriptor FieldDay()
{
    ContestDescriptor d = Logging(ZqContestNumber, "ZQ");
    d.entryBoxes = HfOrVhfBoxes(BandsHF, " 40 m ", ModesFive);
    d.ownOutputDialog = true;
    d.statHours = StatHoursOf<StatZQHours>;
    d.referenceDb = ReferenceDbRefresh::NameDb;
    d.prefixCheckLabel = "VK";
    d.sendsSerials = true;
    d.scanCase = ScanZqCase;
    d.scanWait = texts::TtScanWait;
    d.scanFields = CallBandModeTime | FieldName | FieldNmbRcvd;
    SetColumns(d.logWindowColumns, {"sql_Heading"});
    SetColumns(d.reviewColumns, {"sql_Heading"});
    d.logBandChecks = BandsAll;
    d.logBandCheckCount = 20;
    d.worked = {WorkedBuilder::AllBand, 4};
    d.statPanel = StatPanelKind::AllBands;
    d.periodClock = PeriodClock::ThreeHourBlock;
    d.minuteRefresh = {[](int h, int m) { return m <= 5 && h % 3 == 1; }, true, command_texts::RefreshMinute5};
    d.logWindowTail = LogWindowTail::Distance;
    d.review.output = ReviewOutput::TextLog;
    d.review.outputRefill = OutputRefill::NoCursor;
    d.editExchange = EditExchange::SerialAndLocation;
    d.editNumbers = EditNumberRule::SerialOrPortable;
    d.editNameTip = EditNameTip::LocationName;
    d.editLookup = EditLookup::AddName;
    d.configPage = ConfigPage::HomeOrPortable;
    d.dbTypeRow = DbTypeRow::Offered;
    d.vhfStationSetup = true;
    // The 2009 running was one week earlier than usual.
    d.startDateInYear = [](int year, bool) { return NthSaturday(year, 3, year == 2009 ? 2 : 3); };
    d.entry.received = ReceivedRule::NumberOrPortable;
    d.entry.receivedRefresh = ReceivedRefresh::FirstCharacter;
    d.entry.name = NameRule::Locator;
    d.entry.serialShown = SerialShown::PortableSuffix;
    d.entry.callChangeEmptiesName = true;
    d.entry.vhfRangeLocksEntrySeq = true;
    d.otherContactComment = OtherCommentShown::LocatorAndBearing;
    d.titleCategory = TitleCategory::StationKind;
    d.activation = ActivationDisplay::Label;
    d.recallsLastCallSign = true;
    d.canWorkAgain = CanWorkAgain::Blocks;
    d.readyLogLook = ReadyLogLook::VhfRange;
    d.antennaRelays = true;
    d.xvtrSwitchesRange = true;
    d.logBandItems = LogBandItems::AllHfVhfOrSelected;
    d.workedBearingsNumbered = true;
    d.workedExport = true;
    d.chartCountsPoints = true;
    d.vkStationByCall = true;
    d.contestRadarSwitch = true;
    d.adifLocators = true;
    return d;
}

ContestDescriptor MemorialVhf()
{
    ContestDescriptor d = Logging(XwContestNumber, "XW");
    d.entryBoxes = VhfBoxes(ModesFive);
    d.ownOutputDialog = true;
    d.statHours = StatHoursOf<StatXWHours>;
    d.prefixCheckLabel = "VK";
    d.sendsSerials = true;
    d.firstGridGroupings = [] { return LocatorFirstGridGroupings(XwContestNumber); };
    d.scanCase = ScanXwCase;
    d.scanWait = texts::TtScanWait;
    d.scanFields = CallBandModeTime | FieldHomeSign | FieldName | FieldALctr;
    SetColumns(d.logWindowColumns, {"sql_nWLctr", "sql_Heading", "sql_ALctr", "sql_nALctr"});
    SetColumns(d.reviewColumns, {"sql_ALctr", "sql_Heading"});
    d.logBandChecks = BandsVHF;
    d.logBandCheckCount = 14;
    d.worked = {WorkedBuilder::Vhf, 9};
    d.statPanel = StatPanelKind::Vhf;
    d.minuteRefresh = {[](int h, int m) { return h == 0 && m == 0; }, true, command_texts::RefreshMinute6};
    d.logWindowTail = LogWindowTail::Locators;
    d.review.filter = ReviewFilterKind::DigitalAnalogue;
    d.review.output = ReviewOutput::TextLog;
    d.review.outputRefill = OutputRefill::NoCursor;
    d.editExchange = EditExchange::LocatorsOrDistance;
    d.configPage = ConfigPage::LocatorsAdded;
    d.vhfStationSetup = true;
    // 1 January of the coming running; the contest lasts all January.
    d.startDateFromToday = [](const CalendarDate& today) {
        return FormatDate(today.month <= 2 ? today.year : today.year + 1, 1, 1);
    };
    d.periodFrom = [](const wxString& date) {
        const int year = YearOfText(date);
        return PeriodBetween(FormatDate(year, 1, 1), wxT("00:00"), FormatDate(year, 1, 31), wxT("24:00"));
    };
    d.entry.received = ReceivedRule::ReportAndFour;
    d.entry.receivedRefresh = ReceivedRefresh::FirstCharacter;
    d.entry.name = NameRule::Locator;
    d.entry.callChangeEmptiesName = true;
    d.entry.emptyReceivedBacksToSent = false;
    d.entry.rangeChoosesScore = true;
    d.otherContactComment = OtherCommentShown::LocatorAndBearing;
    d.activation = ActivationDisplay::LocatorChoice;
    d.logDayFilter = true;
    d.chartUnderline = ChartUnderline::Days;
    d.chartCountsPoints = true;
    d.adifLocators = true;
    d.adifAlsoImports = 7;
    d.adifImportAddsActivatedLocators = true;
    return d;
}

ContestDescriptor VhfFieldDay()
{
    ContestDescriptor d = Logging(VuContestNumber, "VU");
    d.entryBoxes = VhfBoxes(ModesFive);
    d.ownOutputDialog = true;
    d.statHours = StatHoursOf<StatVUHours>;
    d.referenceDb = ReferenceDbRefresh::NameDb;
    d.prefixCheckLabel = "VK";
    d.sendsSerials = true;
    d.firstGridGroupings = [] { return LocatorFirstGridGroupings(VuContestNumber); };
    d.repeatWindowMinutes = 180;
    d.scanCase = ScanVuCase;
    d.scanWait = texts::LcScanWait;
    d.scanPeriodMessage = texts::VuScanPeriod;
    d.scanFields = CallBandModeTime | FieldHomeSign | FieldName | FieldALctr;
    SetColumns(d.logWindowColumns, {"sql_nWLctr", "sql_Heading", "sql_ALctr", "sql_nALctr"});
    SetColumns(d.reviewColumns, {"sql_ALctr", "sql_nALctr", "sql_nWLctr", "sql_Heading"});
    d.logBandChecks = BandsVHF;
    d.logBandCheckCount = 14;
    d.worked = {WorkedBuilder::Vhf, 7};
    d.statPanel = StatPanelKind::Vhf;
    d.logWindowTail = LogWindowTail::Locators;
    d.review.filterKeepsCursor = true;
    d.review.orderKeepsCursor = true;
    d.review.outputRescorePasses = 0;
    d.review.outputRefill = OutputRefill::NoCursor;
    d.editExchange = EditExchange::LocatorsAndSerial;
    d.editNumbers = EditNumberRule::ThreeSent;
    d.editNameTip = EditNameTip::WorkedLocatorName;
    d.editLookup = EditLookup::AddName;
    d.configPage = ConfigPage::HomePortableOrRover;
    d.dbTypeRow = DbTypeRow::Offered;
    d.vhfStationSetup = true;
    // The seasonal field days: the operator gives the date.
    d.startDateFromToday = [](const CalendarDate&) { return wxString(); };
    // Summer time in south-eastern Australia moves the start to 01:00 UTC
    // from September to February, else it is 02:00; the contest lasts 24 h.
    d.periodFrom = [](const wxString& date) {
        const int month = MonthOfText(date);
        const wxString start = (month <= 2 || month >= 9) ? wxT("01:00") : wxT("02:00");
        return PeriodBetween(date, start, NextDate(date), start);
    };
    d.entry.received = ReceivedRule::ReportAndThree;
    d.entry.receivedRefresh = ReceivedRefresh::FirstCharacter;
    d.entry.name = NameRule::Locator;
    d.entry.callChangeEmptiesName = true;
    d.otherContactComment = OtherCommentShown::LocatorAndBearing;
    d.titleCategory = TitleCategory::StationKind;
    d.activation = ActivationDisplay::LocatorChoice;
    d.recallsLastCallSign = true;
    d.canWorkAgain = CanWorkAgain::Timed;
    d.readyLogLook = ReadyLogLook::Always;
    d.antennaRelays = true;
    d.workedExport = true;
    d.workedMarkChecksLocator = true;
    d.chartCountsPoints = true;
    d.statScaleRecollects = true;
    d.contestRadarSwitch = true;
    d.adifLocators = true;
    return d;
}

ContestDescriptor Shires()
{
    ContestDescriptor d = Logging(VsContestNumber, "VS");
    d.entryBoxes = Boxes(BandsHF, nullptr, ModesCwSsb);
    d.statHours = StatHoursOf<StatVSHours>;
    d.cabrilloName = "VK-SHIRES";
    d.claimedScore = [](wxSQLite3Database& db) { return VsCountContacts(db).Score(); };
    d.prefixCheckLabel = "VK";
    d.firstGridGroupings = VsFirstGridGroupings;
    d.scanCase = ScanVsCase;
    d.prepareScan = PrepareVsScan;
    d.scanWait = texts::TtScanWait;
    d.scanFields = CallBandModeTime | FieldNmbSent | FieldNmbRcvd;
    SetColumns(d.logWindowColumns, {"sql_nCtry", "sql_Multpl"});
    SetColumns(d.reviewColumns, {"sql_nCtry", "sql_Multpl"});
    d.periodClock = PeriodClock::FourHourBlock;
    d.minuteRefresh = {[](int h, int m) { return m == 0 && h % 4 == 0; }, true, command_texts::RefreshMinute8};
    d.logWindowTail = LogWindowTail::ShireZone;
    d.review.filter = ReviewFilterKind::CwSsb;
    d.review.outputRefill = OutputRefill::FirstColumn;
    d.cabrilloOperator = CabrilloOperatorRule::AlwaysSingle;
    d.cabrilloPower = CabrilloPowerRule::AlwaysHigh;
    d.cabrilloMode = CabrilloModeRule::AlwaysMixed;
    d.cabrilloNominatedBlocks = true;
    d.editExchange = EditExchange::ShireOrCountry;
    d.editLookup = EditLookup::AddName;
    d.configPage = ConfigPage::ShireOrDx;
    d.dbTypeRow = DbTypeRow::TwoTransmitters;
    // The Saturday two days before the second Monday of June.
    d.startDateFromToday = [](const CalendarDate& today) {
        const int year = today.month >= 8 ? today.year + 1 : today.year;
        long day = DaysFromCivil(year, 6, 1);
        while (WeekdayOfDays(day) != 1)
            ++day;
        return FormatDays(day + 7 - 2);
    };
    d.entry.received = ReceivedRule::ShireOrZone;
    d.otherContactSent = OtherSentShown::Text;
    d.titleCategory = TitleCategory::VkOrDx;
    d.entry.bandChangeReadsSerial = false;
    d.activation = ActivationDisplay::ShireChoice;
    d.clearWhitensEntry = true;
    d.marksNewShireOrZone = true;
    d.multiOperator = MultiOperatorRule::MultiTxCategoryOrCheckBox;
    return d;
}

ContestDescriptor PortableChallenge()
{
    ContestDescriptor d = Logging(PoContestNumber, "PO");
    d.entryBoxes = Boxes(BandsHF5, nullptr, ModesCwSsbDig);
    d.ownOutputDialog = true;
    d.statHours = StatHoursOf<StatPOHours>;
    d.referenceDb = ReferenceDbRefresh::CountryDb;
    d.sendsSerials = true;
    d.firstGridGroupings = [] { return LocatorFirstGridGroupings(PoContestNumber); };
    d.scanCase = ScanPoCase;
    d.scanWait = texts::LcScanWait;
    d.scanFields = CallBandModeTime | FieldHomeSign | FieldName | FieldALctr | FieldTxPower | FieldNmbSent |
                   FieldNmbRcvd;
    SetColumns(d.logWindowColumns, {"sql_nWLctr", "sql_Heading", "sql_txPower"});
    SetColumns(d.reviewColumns, {"sql_txPower", "sql_nWLctr", "sql_Heading"});
    d.logWindowTail = LogWindowTail::LocatorPower;
    d.review.orderKeepsCursor = true;
    d.review.outputRescorePasses = 0;
    d.review.outputRefill = OutputRefill::NoCursor;
    d.editExchange = EditExchange::PortableSerial;
    d.editReportCheck = EditReportCheck::None;
    d.editNumbers = EditNumberRule::DigitFirst;
    d.configPage = ConfigPage::LocatorAndPower;
    d.dbTypeRow = DbTypeRow::Offered;
    d.startDateInYear = [](int year, bool) { return NthSaturday(year, 10, 1); };
    d.entry.received = ReceivedRule::Points;
    d.entry.name = NameRule::Locator;
    d.entry.serialShown = SerialShown::PortableOrHome;
    d.entry.logQsoResetsReport = false;
    d.entry.emptyReceivedBacksToSent = false;
    d.entry.bandStepMode = BandStepMode::Stays;
    d.entry.txPowerPerBandMode = true;
    d.otherContactSent = OtherSentShown::TextClose;
    d.titleCategory = TitleCategory::PortableTransmitters;
    d.entry.transmitterBandSerials = true;
    d.entryPowerField = true;
    d.activation = ActivationDisplay::LocatorChoice;
    d.periodFromFirstContact = true;
    d.pointsInHundredths = true;
    d.statHeading = StatHeading::OperatingPoints;
    d.chartUnderline = ChartUnderline::ActiveHours;
    d.chartCountsPoints = true;
    d.fourCharacterLocator = true;
    d.adifLocators = true;
    d.adifTxPower = true;
    return d;
}

ContestDescriptor Alara()
{
    ContestDescriptor d = Logging(AlContestNumber, "AL");
    d.entryBoxes = Boxes(BandsHF, nullptr, ModesFive);
    d.ownOutputDialog = true;
    d.statHours = StatHoursOf<StatALHours>;
    d.prefixCheckLabel = "VK";
    d.sendsSerials = true;
    d.firstGridGroupings = AlFirstGridGroupings;
    d.repeatWindowMinutes = 60;
    d.scanCase = ScanAlCase;
    d.scanFields = CallBandModeTime | FieldName | FieldRptRcvd | FieldNmbRcvd;
    d.worked = {WorkedBuilder::Hf, 6};
    d.logWindowTail = LogWindowTail::Name150;
    d.review.output = ReviewOutput::TextLog;
    d.review.orderKeepsCursor = true;
    d.review.outputRefill = OutputRefill::NoCursor;
    d.editExchange = EditExchange::MemberName;
    d.editCountryRefresh = EditCountryRefresh::RebuildKeeping;
    d.editNameTip = EditNameTip::MemberName;
    d.editLookup = EditLookup::AddPrefix;
    d.configPage = ConfigPage::CategoryOnly;
    d.startDateInYear = [](int year, bool) { return SaturdayBefore(year, 8, 31); };
    d.startDateKeptDays = 30;
    d.entry.received = ReceivedRule::ReportAndThree;
    d.entry.name = NameRule::CategoryLetter;
    d.entry.callChangeEmptiesName = true;
    d.entry.receivedEnterGoesToName = true;
    d.entry.bandStepMode = BandStepMode::EchoLink;
    d.titleCategory = TitleCategory::Membership;
    d.clearPicksWorkedType = true;
    d.statHeading = StatHeading::Points;
    d.chartCountsPoints = true;
    return d;
}

ContestDescriptor NzartMemorial()
{
    ContestDescriptor d = Logging(MeContestNumber, "ME");
    d.entryBoxes = Boxes(Band80, nullptr, ModesCwSsb);
    d.statHours = StatHoursOf<StatMEHours>;
    d.cabrilloName = "MEMORIAL";
    d.claimedScore = [](wxSQLite3Database& db) { return MeScore(db).Score(); };
    d.prefixCheckLabel = "ZL";
    d.sendsSerials = true;
    d.firstGridGroupings = MeFirstGridGroupings;
    d.scanCase = ScanMeCase;
    d.scanFields = FieldCallSign | FieldMode | FieldZDTime;
    SetColumns(d.logWindowColumns, {"sql_nPref"});
    SetColumns(d.reviewColumns, {"sql_nPref"});
    d.worked = {WorkedBuilder::OneBand, 2};
    d.periodClock = PeriodClock::Hour;
    d.minuteRefresh = {[](int, int m) { return m == 0; }, false, command_texts::RefreshMinute23};
    d.logWindowTail = LogWindowTail::PrefixToBlank;
    d.cabrilloOperator = CabrilloOperatorRule::AlwaysSingle;
    d.cabrilloMode = CabrilloModeRule::CategoryMode;
    d.cabrilloFixedBand = "80M";
    d.cabrilloTransmitter = CabrilloTransmitterRule::NoLine;
    d.cabrilloOmitsEmptyCategories = true;
    d.cabrilloPowerList = CabrilloPowerList::Qrp100;
    d.cabrilloNoSubmit = true;
    d.editExchange = EditExchange::ReportsAndSerial;
    d.configPage = ConfigPage::ZlSections;
    d.startDateInYear = [](int year, bool) { return NthSaturday(year, 7, 1); };
    d.periodFrom = [](const wxString& date) { return SameHoursOnTwoDays(date, wxT("08:00"), wxT("11:00")); };
    d.entry.received = ReceivedRule::ReportAndFour;
    d.twoParts = true;
    d.logBandItems = LogBandItems::LogOnly;
    return d;
}

ContestDescriptor MemorialFieldDay()
{
    ContestDescriptor d = Logging(WqContestNumber, "WQ");
    d.entryBoxes = Boxes(Band80, nullptr, ModesCwSsb);
    d.ownOutputDialog = true;
    d.statHours = StatWAHours;
    d.prefixCheckLabel = "ZL";
    d.sendsSerials = true;
    d.firstGridGroupings = WqFirstGridGroupings;
    d.scanCase = ScanWqCase;
    d.scanMults = ScanWqMults;
    d.scanFields = CallBandModeTime | FieldNmbRcvd;
    SetColumns(d.logWindowColumns, {"sql_nPref"});
    SetColumns(d.reviewColumns, {"sql_nPref", "sql_Multpl"});
    d.worked = {WorkedBuilder::Hf, 2};
    d.periodClock = PeriodClock::Hour;
    d.minuteRefresh = {[](int, int m) { return m <= 5; }, false, command_texts::RefreshMinute24};
    d.logWindowTail = LogWindowTail::Mult2;
    d.review = TwoPassTextLog();
    d.editExchange = EditExchange::BranchExchange;
    d.editCountryRefresh = EditCountryRefresh::RebuildZone;
    d.editPickCodeLength = 3;
    d.configPage = ConfigPage::ZlFieldStation;
    // The last Saturday of February.
    d.startDateInYear = [](int year, bool) { return SaturdayBefore(year, 2, -DaysInMonth(year, 2)); };
    d.startDateKeptDays = 30;
    d.periodFrom = [](const wxString& date) {
        return PeriodWithPause(PeriodBetween(date, wxT("02:00"), NextDate(date), wxT("02:00")), date, wxT("11:00"),
                               date, wxT("17:00"));
    };
    d.entry.received = ReceivedRule::Free;
    d.entry.stateAfterSlash = true;
    d.twoParts = true;
    d.slowFocusReturn = true;
    return d;
}

ContestDescriptor Waro()
{
    ContestDescriptor d = Logging(WaContestNumber, "WA");
    d.entryBoxes = Boxes(Band80, nullptr, ModesCwSsb);
    d.ownOutputDialog = true;
    d.statHours = StatWAHours;
    d.prefixCheckLabel = "ZL";
    d.sendsSerials = true;
    d.firstGridGroupings = WaFirstGridGroupings;
    d.gridShowsCountry = true;
    d.scanCase = ScanWaCase;
    d.scanFields = FieldCallSign | FieldHomeSign | FieldZDTime | FieldName;
    SetColumns(d.logWindowColumns, {"sql_nPref"});
    SetColumns(d.reviewColumns, {"sql_nPref"});
    d.worked = {WorkedBuilder::OneBand, 1};
    d.periodClock = PeriodClock::HalfHour;
    d.minuteRefresh = {[](int, int m) { return m == 0 || m == 30; }, false, command_texts::RefreshMinute25};
    d.logWindowTail = LogWindowTail::MultFlag;
    d.review = TwoPassTextLog();
    d.editExchange = EditExchange::MemberNameSerial;
    d.configPage = ConfigPage::ZlCategory;
    d.startDateInYear = [](int year, bool) { return NthSaturday(year, 4, 2); };
    d.periodFrom = [](const wxString& date) { return SameHoursOnTwoDays(date, wxT("08:00"), wxT("10:00")); };
    d.entry.received = ReceivedRule::ReportAndThree;
    d.entry.name = NameRule::CategoryLetter;
    d.entry.receivedEnterGoesToName = true;
    d.twoParts = true;
    d.logBandItems = LogBandItems::LogOnly;
    return d;
}

ContestDescriptor StationLog()  // no re-score case
{
    ContestDescriptor d = Logging(SlContestNumber, "SL");
    d.entryBoxes = HfOrVhfBoxes(BandsHFWarc, " 40 m ", ModesFive);
    d.prefixCheckLabel = "VK";
    d.firstGridGroupings = SlFirstGridGroupings;
    SetColumns(d.logWindowColumns, {"sql_bDTime"});
    SetColumns(d.reviewColumns, {"sql_bDTime"});
    d.review.output = ReviewOutput::None;
    d.logBandChecks = BandsAllWarc;
    d.logBandCheckCount = 25;
    d.worked = {WorkedBuilder::StationLog, 0};
    d.statPanel = StatPanelKind::NoDisplay;
    d.editExchange = EditExchange::StartAndEnd;
    d.editErrorLine = 4198;
    d.editReportCheck = EditReportCheck::RsBoth;
    d.configPage = ConfigPage::NoCategory;
    d.entry.received = ReceivedRule::Untouched;
    d.entry.nameLength = 255;
    d.entry.sentReportFree = true;
    d.entry.logQsoResetsReport = false;
    d.entry.enterVisitsSent = true;
    d.entry.rangeKeepsCategory = true;
    d.titleCategory = TitleCategory::None;
    d.marksContactStart = true;
    d.stationLog = true;
    d.logBandItems = LogBandItems::AllHfVhfOrSelected;
    return d;
}

// --- The DX contests ----------------------------------------------------------

// A DX contest run on a CW weekend and a phone weekend: the start date the
// configuration proposes and the CONTEST: line follow the mode, and the
// Cabrillo dialog offers the single-band choice.
ContestDescriptor TwoWeekendDx(int number, const char* tag, const DxRules& (*rules)(), const DxParams& (*params)(),
                               int (*multipliers)(const DxBandTotals&))
{
    ContestDescriptor d = DxContest(number, tag, rules);
    d.startDateByMode = true;
    d.cabrilloNameTakesMode = true;
    d.bandChoiceParams = params;
    d.bandChoiceMultipliers = multipliers;
    return d;
}

// The two CQ contests (World Wide and WPX): their hour bins, the power and
// rookie rules of their Cabrillo header and dialog, and their running kept
// for 30 days.
ContestDescriptor CqContest(int number, const char* tag, const DxRules& (*rules)(), const DxParams& (*params)(),
                            int (*multipliers)(const DxBandTotals&))
{
    ContestDescriptor d = TwoWeekendDx(number, tag, rules, params, multipliers);
    d.statHours = StatWWHours;
    d.cabrilloPower = CabrilloPowerRule::ChosenWhenSingleOrOneTx;
    d.cabrilloTransmitter = CabrilloTransmitterRule::ByCategory;
    d.cabrilloRookieOverlay = "ROOKIE";
    d.cabrilloFirstLicensed = true;
    d.cabrilloAssistedBox = true;
    d.dbTypeRow = DbTypeRow::Offered;
    d.startDateKeptDays = 30;
    d.titleCategory = TitleCategory::PowerAssisted;
    d.multiOperator = MultiOperatorRule::MultiTxCategoryOrCheckBox;
    return d;
}

ContestDescriptor OceaniaDx()
{
    ContestDescriptor d = TwoWeekendDx(OdContestNumber, "OD", OdRules, OdParams, OdMultipliers);
    d.statHours = StatHoursOf<StatODHours>;
    d.prefixCheckLabel = "VK";
    d.sendsSerials = true;
    d.cabrilloName = "OCEANIA-DX-";
    d.claimedScore = OdScore;
    SetColumns(d.logWindowColumns, {"sql_nPref"});
    SetColumns(d.reviewColumns, {"sql_nPref", "sql_nCtry"});
    d.logWindowTail = LogWindowTail::PrefixToUnderscore;
    d.review.orderKeepsCursor = true;
    d.cabrilloPower = CabrilloPowerRule::ChosenWhenSingle;
    d.cabrilloTransmitter = CabrilloTransmitterRule::ByCategory;
    d.cabrilloSingleScore = CabrilloSingleScore::BandItem;
    d.cabrilloQsoTail = CabrilloQsoTail::TwoTxFlag;
    d.cabrilloPowerList = CabrilloPowerList::Qrp100WhenSingle;
    d.editNumbers = EditNumberRule::FourBoth;
    d.editCountryRefresh = EditCountryRefresh::Rebuild;
    d.editSerialExchange = true;
    d.configPage = ConfigPage::DxTwoModes;
    d.dbTypeRow = DbTypeRow::Offered;
    d.startDateInYear = [](int year, bool cw) { return NthSaturday(year, 10, cw ? 2 : 1); };
    d.entry.received = ReceivedRule::ReportAndFour;
    d.otherContactSent = OtherSentShown::Text;
    d.titleCategory = TitleCategory::PowerAssisted;
    d.multiOperator = MultiOperatorRule::MultiTxCategoryOrCheckBox;
    return d;
}

ContestDescriptor CqWw()
{
    ContestDescriptor d = CqContest(WwContestNumber, "WW", WwRules, WwParams, WwMultipliers);
    d.cabrilloName = "CQ-WW-";
    d.claimedScore = WwScore;
    SetColumns(d.logWindowColumns, {"sql_nPref", "sql_nCtry", "sql_Country"});
    SetColumns(d.reviewColumns, {"sql_nPref", "sql_nCtry", "sql_Country"});
    d.logWindowTail = LogWindowTail::ZoneCountry;
    d.cabrilloOverlay = "CLASSIC";
    d.cabrilloOverlayBoxes = CabrilloOverlayBoxes::RookieAndClassic;
    d.cabrilloOverlayExcludesAssisted = true;
    d.cabrilloQsoTail = CabrilloQsoTail::TwoOrOneTxFlag;
    d.cabrilloPowerList = CabrilloPowerList::Qrp100WhenSingle;
    d.editNumbers = EditNumberRule::TwoBoth;
    d.editCountryRefresh = EditCountryRefresh::RebuildKeepingZone;
    d.editEmptyFrequency = true;
    d.configPage = ConfigPage::DxTwoModesCqZone;
    d.startDateInYear = [](int year, bool cw) { return cw ? SaturdayBefore(year, 11, 30) : SaturdayBefore(year, 10, 31); };
    d.entry.received = ReceivedRule::ReportAndTwo;
    d.cabrilloImportExchangeDigits = 2;
    return d;
}

ContestDescriptor CqWpx()
{
    ContestDescriptor d = CqContest(WpContestNumber, "WP", WpRules, WpParams, WpMultipliers);
    d.sendsSerials = true;
    d.cabrilloName = "CQ-WPX-";
    d.claimedScore = WpScore;
    SetColumns(d.logWindowColumns, {"sql_nPref"});
    SetColumns(d.reviewColumns, {"sql_nPref", "sql_nCtry"});
    d.logWindowTail = LogWindowTail::PrefixToUnderscore;
    d.cabrilloOverlay = "TB-WIRES";
    d.cabrilloOverlayBoxes = CabrilloOverlayBoxes::RookieAndTribander;
    d.cabrilloQsoTail = CabrilloQsoTail::TwoTxFlag;
    d.cabrilloPowerList = CabrilloPowerList::Qrp100OrLow100;
    d.editNumbers = EditNumberRule::FourBoth;
    d.editCountryRefresh = EditCountryRefresh::Rebuild;
    d.editSerialExchange = true;
    d.editEmptyFrequency = true;
    d.editRescoresAllBands = true;
    d.editLookupDropsMaritime = true;
    d.configPage = ConfigPage::DxTwoModes;
    d.startDateInYear = [](int year, bool cw) { return cw ? SaturdayBefore(year, 5, 31) : SaturdayBefore(year, 3, 31); };
    d.entry.received = ReceivedRule::ReportAndFour;
    d.cabrilloImportExchangeDigits = 4;
    return d;
}

ContestDescriptor ArrlDx()
{
    ContestDescriptor d = TwoWeekendDx(ArContestNumber, "AR", ArRules, ArParams, ArMultipliers);
    d.statHours = StatARHours;
    d.firstGridGroupings = ArFirstGridGroupings;
    d.cabrilloName = "ARRL-DX-";
    d.claimedScore = ArScore;
    SetColumns(d.logWindowColumns, {"sql_nPref", "sql_nCtry"});
    SetColumns(d.reviewColumns, {"sql_nPref", "sql_nCtry"});
    d.logWindowTail = LogWindowTail::StateProvince;
    d.cabrilloPower = CabrilloPowerRule::ChosenWhenSingleOrOneTx;
    d.cabrilloTransmitter = CabrilloTransmitterRule::ByCategory;
    d.cabrilloQsoTail = CabrilloQsoTail::TwoTxFlag;
    d.cabrilloPowerList = CabrilloPowerList::Qrp150OrLow150;
    d.cabrilloPowerFollowsBand = true;
    d.cabrilloAssistedBox = true;
    d.editNumbers = EditNumberRule::StateOrFour;
    d.editCountryRefresh = EditCountryRefresh::RebuildKeeping;
    d.editEmptyFrequency = true;
    d.configPage = ConfigPage::DxUsaCanadaSide;
    d.dbTypeRow = DbTypeRow::Offered;
    d.startDateInYear = [](int year, bool cw) { return cw ? NthSaturday(year, 2, 3) : NthSaturday(year, 3, 1); };
    d.entry.received = ReceivedRule::ReportAndThreeOrFour;
    d.entry.receivedRefresh = ReceivedRefresh::ArrlHomeSide;
    d.slowFocusReturn = true;
    return d;
}

ContestDescriptor Arrl10()
{
    ContestDescriptor d = DxContest(A1ContestNumber, "A1", A1Rules);
    d.statHours = StatARHours;
    d.sendsSerials = true;
    d.serialSide = StationSide::ArrlHome;
    d.cabrilloName = "ARRL-10";
    d.claimedScore = A1Score;
    SetColumns(d.logWindowColumns, {"sql_nPref", "sql_nCtry", "sql_Country"});
    SetColumns(d.reviewColumns, {"sql_nPref", "sql_nCtry"});
    d.logWindowTail = LogWindowTail::StateCountry;
    d.cabrilloOperator = CabrilloOperatorRule::MultiWhenNamed;
    d.cabrilloMode = CabrilloModeRule::FormMode;
    d.cabrilloFixedBand = "10M";
    d.cabrilloPowerList = CabrilloPowerList::Qrp150WhenSingle;
    d.cabrilloAssistedBox = true;
    d.editExchange = EditExchange::StateOrSerial;
    d.editCountryRefresh = EditCountryRefresh::RebuildKeeping;
    d.editPickListFollowsCall = true;
    d.configPage = ConfigPage::DxUsaCanadaMexicoSide;
    d.startDateInYear = [](int year, bool) { return NthSaturday(year, 12, 2); };
    // Either side may work a DX station, whose serial has up to four digits.
    d.entry.received = ReceivedRule::ReportAndFour;
    d.entry.receivedRefresh = ReceivedRefresh::Arrl10;
    d.slowFocusReturn = true;
    d.invalidMarksExchangeOnly = true;
    return d;
}

ContestDescriptor IaruHf()
{
    ContestDescriptor d = DxContest(IaContestNumber, "IA", IaRules);
    d.entry.modeStep = ModeStepRule::Refresh;
    d.statHours = StatARHours;
    d.cabrilloName = "IARU-HF";
    d.claimedScore = IaScore;
    SetColumns(d.logWindowColumns, {"sql_Contnt", "sql_nPref"});
    SetColumns(d.reviewColumns, {"sql_nPref", "sql_nCtry", "sql_Country", "sql_Contnt"});
    d.logWindowTail = LogWindowTail::ContinentZone;
    d.cabrilloOperator = CabrilloOperatorRule::MultiWhenNamed;
    d.cabrilloMode = CabrilloModeRule::FormMode;
    d.cabrilloPowerList = CabrilloPowerList::Qrp150WhenSingle;
    d.cabrilloAssistedBox = true;
    d.editNumbers = EditNumberRule::FourBoth;
    d.configPage = ConfigPage::DxThreeModesItuZone;
    d.startDateInYear = [](int year, bool) { return NthSaturday(year, 7, 2); };
    // A report and an ITU zone, or a headquarters station's society
    // abbreviation, as long as the own one may be.
    d.entry.received = ReceivedRule::ReportAndEight;
    return d;
}

ContestDescriptor JapanDx()
{
    ContestDescriptor d = TwoWeekendDx(JaContestNumber, "JA", JaRules, JaParams, JaMultipliers);
    d.statHours = StatHoursOf<StatJAHours>;
    d.bandChoiceFrom80 = true;
    d.cabrilloName = "JIDX-";
    d.claimedScore = JaScore;
    SetColumns(d.logWindowColumns, {"sql_nPref", "sql_nCtry", "sql_Country"});
    SetColumns(d.reviewColumns, {"sql_nPref", "sql_nCtry", "sql_Country"});
    d.logWindowTail = LogWindowTail::ZoneCountry;
    d.cabrilloOperator = CabrilloOperatorRule::AlwaysSingle;
    d.cabrilloPlainBandLabel = true;
    d.cabrilloPowerList = CabrilloPowerList::Low100WhenSingle;
    d.editCountryRefresh = EditCountryRefresh::RebuildKeeping;
    d.configPage = ConfigPage::DxJapanHost;
    d.startDateInYear = [](int year, bool cw) { return cw ? NthSaturday(year, 4, 2) : NthSaturday(year, 11, 2); };
    d.entry.received = ReceivedRule::ReportAndTwo;
    return d;
}

ContestDescriptor PolishDx()  // its Cabrillo log and score are the exchange's own
{
    ContestDescriptor d = DxContest(SpContestNumber, "SP", SpRules);
    d.editLookup = EditLookup::None;
    d.entry.modeStep = ModeStepRule::Refresh;
    d.statHours = StatHoursOf<StatSPHours>;
    d.sendsSerials = true;
    d.serialSide = StationSide::Polish;
    d.firstGridGroupings = SpFirstGridGroupings;
    d.dxMultsPerMode = true;  // the only one scored one mode at a time
    SetColumns(d.logWindowColumns, {"sql_nPref", "sql_nCtry", "sql_Country"});
    SetColumns(d.reviewColumns, {"sql_nPref", "sql_nCtry"});
    d.logWindowTail = LogWindowTail::ProvinceCountry;
    d.editExchange = EditExchange::ProvinceExchange;
    d.editPickCodeLength = 1;
    d.configPage = ConfigPage::DxPolishProvince;
    d.startDateInYear = [](int year, bool) { return NthSaturday(year, 4, 1); };
    // A report with a province letter, or a report and a serial of up to
    // four digits: a shorter field would drop the first digits of a long serial.
    d.entry.received = ReceivedRule::ReportAndFour;
    d.entry.receivedRefresh = ReceivedRefresh::PolishSide;
    d.slowFocusReturn = true;
    return d;
}

ContestDescriptor AllAsianDx()
{
    ContestDescriptor d = TwoWeekendDx(AaContestNumber, "AA", AaRules, AaParams, AaMultipliers);
    d.statHours = StatWWHours;
    d.bandChoiceFrom80 = true;
    d.cabrilloName = "AADX-";
    d.claimedScore = AaScore;
    SetColumns(d.logWindowColumns, {"sql_nPref", "sql_nCtry"});
    SetColumns(d.reviewColumns, {"sql_nPref", "sql_nCtry", "sql_Contnt"});
    d.logWindowTail = LogWindowTail::AsiaCountryOrPrefix;
    d.cabrilloTransmitter = CabrilloTransmitterRule::ByCategory;
    d.cabrilloRookieOverlay = "SOJR";
    d.cabrilloOverlay = "SOSV";
    d.cabrilloOverlayBoxes = CabrilloOverlayBoxes::JuniorAndSenior;
    d.cabrilloPowerList = CabrilloPowerList::Low100WhenAsiaSingle;
    d.editNumbers = EditNumberRule::ThreeBoth;
    d.editCountryRefresh = EditCountryRefresh::RebuildKeeping;
    d.configPage = ConfigPage::DxAsianSide;
    d.dbTypeRow = DbTypeRow::Offered;
    d.startDateInYear = [](int year, bool cw) { return cw ? NthSaturday(year, 6, 3) : NthSaturday(year, 9, 1); };
    d.entry.received = ReceivedRule::ReportAndTwo;
    d.entry.bandStepMode = BandStepMode::Stays;
    d.entry.modeStep = ModeStepRule::BandsFollowMode;
    d.multiOperator = MultiOperatorRule::MultiTxCategoryOrCheckBox;
    return d;
}

ContestDescriptor IndonesianDx()
{
    ContestDescriptor d = DxContest(YbContestNumber, "YB", YbRules);
    d.editLookup = EditLookup::None;
    d.entryBoxes = Boxes(BandsHF, " 20 m ", ModesSsb);
    d.statHours = StatWWHours;
    d.sendsSerials = true;
    d.cabrilloName = "YB-DX-CONTEST";
    d.claimedScore = YbScore;
    SetColumns(d.logWindowColumns, {"sql_nPref", "sql_nCtry"});
    SetColumns(d.reviewColumns, {"sql_nPref", "sql_nCtry"});
    d.logWindowTail = LogWindowTail::PrefixCountry;
    d.cabrilloOperator = CabrilloOperatorRule::MultiWhenNamed;
    d.cabrilloMultiListsOperators = true;
    d.cabrilloPowerList = CabrilloPowerList::Low100UnlessMulti;
    d.cabrilloAssistedBox = true;
    d.editCountryRefresh = EditCountryRefresh::Rebuild;
    d.editSerialExchange = true;
    d.editEmptyFrequency = true;
    d.editLookupDropsMaritime = true;
    d.configPage = ConfigPage::DxIndonesianHost;
    d.startDateInYear = [](int year, bool) { return NthSaturday(year, 1, 2); };
    // A report and a serial of up to four digits typed together.
    d.entry.received = ReceivedRule::ReportAndFour;
    return d;
}

ContestDescriptor Scandinavian()
{
    ContestDescriptor d = TwoWeekendDx(SaContestNumber, "SA", SaRules, SaParams, SaMultipliers);
    d.editLookup = EditLookup::None;
    d.editSerialExchange = true;
    d.statHours = StatHoursOf<StatSAHours>;
    d.sendsSerials = true;
    d.bandChoiceFrom80 = true;
    d.cabrilloName = "SAC-";
    d.claimedScore = SaScore;
    SetColumns(d.logWindowColumns, {"sql_nPref"});
    SetColumns(d.reviewColumns, {"sql_nPref", "sql_nCtry"});
    d.logWindowTail = LogWindowTail::Mult7;
    d.review.orderKeepsCursor = true;
    d.cabrilloMultiListsOperators = true;
    d.cabrilloSingleScore = CabrilloSingleScore::BandItem;
    d.cabrilloPowerList = CabrilloPowerList::Qrp100WhenSingle;
    d.configPage = ConfigPage::DxTwoModesHost;
    d.startDateInYear = [](int year, bool cw) { return cw ? NthSaturday(year, 9, 3) : NthSaturday(year, 10, 2); };
    d.entry.received = ReceivedRule::ReportAndFour;
    d.titleCategory = TitleCategory::PowerAssisted;
    return d;
}

const ContestDescriptor* BuildTable()
{
    static const ContestDescriptor table[] = {
        NoContest(),                               // 0
        RemembranceDay(),                          // 1
        QrpHours(),                                // 2
        TransTasman(),                             // 3
        Sprint(),                                  // 4
        FieldDay(),                                // 5
        MemorialVhf(),                             // 6
        VhfFieldDay(),                             // 7
        Shires(),                                  // 8
        PortableChallenge(),                       // 9
        OceaniaDx(),                               // 10
        Alara(),                                   // 11
        CqWw(),                                    // 12
        CqWpx(),                                   // 13
        ArrlDx(),                                  // 14
        Arrl10(),                                  // 15
        IaruHf(),                                  // 16
        JapanDx(),                                 // 17
        PolishDx(),                                // 18
        RussianDx(),                               // 19
        AllAsianDx(),                              // 20
        IndonesianDx(),                            // 21
        Scandinavian(),                            // 22
        NzartMemorial(),                           // 23
        MemorialFieldDay(),                        // 24
        Waro(),                                    // 25
        OceanicNights(),                           // 26
        StationLog(),                              // 27
    };
    static_assert(sizeof table / sizeof table[0] == ContestCount, "one descriptor per contest number");
    return table;
}

}  // namespace

const ContestDescriptor& DescriptorOf(int contestNumber)
{
    static const ContestDescriptor* const table = BuildTable();
    static const ContestDescriptor none = [] {
        ContestDescriptor d;
        d.scanFields = DxScanFields;
        return d;
    }();
    return contestNumber >= 0 && contestNumber < ContestCount ? table[contestNumber] : none;
}

EntryBoxes EntryBoxesOf(const ContestDescriptor& described, bool vhfRange)
{
    if (vhfRange && described.entryBoxes.vhfInRange)
        return OnVhfBands(described.entryBoxes);
    return described.entryBoxes;
}
