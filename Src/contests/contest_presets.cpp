/*
 * Holds the makers of shared descriptor presets; each returns its descriptor part by value, so a
 * contest's builder can go on changing its own copy.
 */
#include "contests/contest_presets.h"

void SetColumns(const char* (&list)[4], std::initializer_list<const char*> columns)
{
    // The caller passes at most four names; with two, entries 2 and 3 stay as they were, null in a
    // new descriptor.
    std::size_t i = 0;
    for (const char* column : columns)
        list[i++] = column;
}

EntryBoxes OnVhfBands(EntryBoxes boxes)
{
    boxes.bands = BandsVHF;
    boxes.bandCount = 14;
    boxes.defaultBand = "  2 m ";
    boxes.vhfInRange = false;
    return boxes;
}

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

ContestDescriptor Logging(int number, const char* tag)
{
    ContestDescriptor d;
    d.number = number;
    d.tag = tag;
    d.logQso = LogQsoDispatch::Member;
    d.hasGrid = true;
    d.scan.fields = DxScanFields;
    d.review.output = ReviewOutput::Cabrillo;
    return d;
}
