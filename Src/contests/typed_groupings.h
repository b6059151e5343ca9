// The kept groupings the counts of a short typed call read: by band and the
// first KeptPrefixLength characters of the base call (KeptPrefixCount; of the
// contacts WholeLogRange takes when `timed`), and by band, day, the first
// KeptDayPrefixLength characters and mode (KeptDayPrefixCount).  Counted
// ahead at the start with the first grid's (FirstGridGroupings), so that the
// first key typed counts nothing.
#pragma once

#include "core/log_totals.h"

const KeptGrouping& TypedPrefixGrouping(bool timed);
const KeptGrouping& TypedDayPrefixGrouping();
