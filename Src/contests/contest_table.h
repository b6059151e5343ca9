// One descriptor per contest number: the shell, the review, the windows and
// the outputs resolve the contest set up through DescriptorOf and hand the
// descriptor (or the one fact needed) down to the layers below the contests.
#pragma once

#include "contests/contest_descriptor.h"
#include "core/config_record.h"

// The descriptor of `contestNumber`; numbers outside 0..ContestCount-1 get
// one that offers nothing (number -1).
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
