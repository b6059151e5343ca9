// One contact of a report-and-serial log, for the ALARA and sprint log
// tests; `sent` and `rcvd` are "report/serial" as stored.
#pragma once

#include "outputs/serial_log_rows.h"

#include <string>

inline SerialLogRow Row(const char* time, const char* band, const char* mode, const char* call, const char* sent,
                        const char* rcvd, const char* status, const char* points, const char* name = "")
{
    const std::string s = sent, c = rcvd;
    SerialLogRow r;
    r.zDTime = time;
    r.band = band;
    r.mode = mode;
    r.callSign = call;
    r.rptSent = s.substr(0, s.find('/'));
    r.nmbSent = s.substr(s.find('/') + 1);
    r.rptRcvd = c.substr(0, c.find('/'));
    r.nmbRcvd = c.substr(c.find('/') + 1);
    r.status = status;
    r.points = points;
    r.name = name;
    return r;
}
