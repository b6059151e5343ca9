// One descriptor per contest number: the shell, the review, the windows and
// the outputs resolve the contest set up through DescriptorOf and hand the
// descriptor (or the one fact needed) down to the layers below the contests.
#pragma once

#include "contests/contest_descriptor.h"
#include "core/config_record.h"

// The number of "(Select Contest)", which has no contest rules: the
// configuration dialog's choice before a contest is chosen, and the record
// of a folder where none is set up.
inline constexpr int NoContestNumber = 0;

// Whether the table has a descriptor for `contestNumber` (0..ContestCount-1,
// NoContestNumber included).
bool InContestTable(int contestNumber);

// The descriptor of `contestNumber`; numbers outside the table get one that
// offers nothing (number -1).
const ContestDescriptor& DescriptorOf(int contestNumber);

// The entry strip's band and mode boxes of the contest, the VHF ones when
// `vhfRange` and the contest has them.
EntryBoxes EntryBoxesOf(const ContestDescriptor& described, bool vhfRange);

// The contest's name padded with blanks to 25 characters, as the program
// shows it and the record stores it ("" for a number outside the table).
const char* PaddedContestName(int contestNumber);

// The number of the contest a record's stored name (cf_Contest) names: found
// by its first ten characters, or by a contest's stored alias whole; -1 when
// no contest has that name.
int ContestNumberOfStoredName(const wxString& stored);

// Both, as the loader of the configuration record asks for them.
ContestNaming RecordNaming();
