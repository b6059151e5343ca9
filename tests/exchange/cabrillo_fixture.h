// A contact of the Cabrillo tests.
#pragma once

#include "exchange/cabrillo.h"

namespace testing_support {

inline CabrilloQso MakeQso(const char* time, const char* band, const char* freq, const char* mode, const char* call,
                           const char* sent = "001", const char* rcvd = "123")
{
    CabrilloQso q;
    q.zDTime = time;
    q.band = band;
    q.freq = freq;
    q.mode = mode;
    q.callSign = call;
    q.rptSent = wxT("59");
    q.nmbSent = sent;
    q.rptRcvd = wxT("59");
    q.nmbRcvd = rcvd;
    return q;
}

}  // namespace testing_support
