/*
 * Builds contest descriptors in layers: CqContest starts from TwoWeekendDx, which starts from
 * DxContest, and each adds its settings to the value it got back. Rules and parameters are passed
 * as functions and stored uncalled. A contest then changes the returned descriptor, so its own
 * settings win.
 */
#include "contests/dx_presets.h"

#include "contests/contest_presets.h"
#include "contests/dxlayer.h"

void ScanByDxRules(ContestDescriptor& d, const DxRules& (*rules)())
{
    // Leaves the dxMults flag alone; a descriptor that uses just this function has to set it
    // itself.
    d.scan.dxRules = rules;
    d.scan.dxCase = ScanDxCase;
    d.scan.dxMultsPass = ScanDxMults;
}

ContestDescriptor DxContest(int number, const char* tag, const DxRules& (*rules)())
{
    ContestDescriptor d = Logging(number, tag);
    d.referenceDb = ReferenceDbRefresh::CountryDb;
    d.firstGridGroupings = DxFirstGridGroupings;
    ScanByDxRules(d, rules);
    // DxEditRules takes the contest's own rules only when this flag and dxRules are both set, and
    // falls back to WpRules otherwise.
    d.scan.dxMults = true;
    d.entryBoxes = Boxes(BandsHF, " 20 m ", ModesSsbCw);
    d.edit.saver = &DxSaveEdit;
    d.edit.lookup = EditLookup::AddPrefix;
    d.entry.modeStep = ModeStepRule::NoRefresh;
    return d;
}

ContestDescriptor TwoWeekendDx(int number, const char* tag, const DxRules& (*rules)(), const DxParams& (*params)(),
                               int (*multipliers)(const DxBandTotals&))
{
    ContestDescriptor d = DxContest(number, tag, rules);
    // Separate from nameTakesMode: one concerns the start date, the other the contest name.
    d.calendar.startByMode = true;
    d.cabrillo.nameTakesMode = true;
    d.cabrillo.bandChoiceParams = params;
    d.cabrillo.bandChoiceMultipliers = multipliers;
    return d;
}

ContestDescriptor CqContest(int number, const char* tag, const DxRules& (*rules)(), const DxParams& (*params)(),
                            int (*multipliers)(const DxBandTotals&))
{
    ContestDescriptor d = TwoWeekendDx(number, tag, rules, params, multipliers);
    d.logWindows.statCollector = StatWWCollector;
    d.cabrillo.powerRule = CabrilloPowerRule::ChosenWhenSingleOrOneTx;
    d.cabrillo.transmitterRule = CabrilloTransmitterRule::ByCategory;
    d.cabrillo.rookieOverlay = "ROOKIE";
    d.cabrillo.firstLicensed = true;
    d.cabrillo.assistedBox = true;
    d.dbTypeRow = DbTypeRow::Offered;
    d.calendar.startKeptDays = 30;
    d.titleCategory = TitleCategory::PowerAssisted;
    d.multiOperator = MultiOperatorRule::MultiTxCategoryOrCheckBox;
    return d;
}
