// One descriptor per contest number: the shell, the review, the windows and
// the outputs resolve the contest set up through DescriptorOf and hand the
// descriptor (or the one fact needed) down to the layers below the contests.
#pragma once

#include "contests/contest_descriptor.h"

// The descriptor of `contestNumber`; numbers outside 0..ContestCount-1 get
// one that offers nothing (number -1).
const ContestDescriptor& DescriptorOf(int contestNumber);

// The entry strip's band and mode boxes of the contest, the VHF ones when
// `vhfRange` and the contest has them.
EntryBoxes EntryBoxesOf(const ContestDescriptor& described, bool vhfRange);
