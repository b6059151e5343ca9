#include "core/shell_state.h"

#include <cstring>

namespace {
ContestConfig theRecord{};
ShellState theState;
bool initialised = false;
}  // namespace

ShellState& Shell()
{
    if (!initialised) {
        initialised = true;
        theState.ConfigRecord = &theRecord;
    }
    return theState;
}

ContestConfig& Config() { return *Shell().ConfigRecord; }

void ResetShellState()
{
    Settings* settings = Shell().AppConfig;
    theState = ShellState();
    theState.AppConfig = settings;
    theRecord.Clear();
    theState.ConfigRecord = &theRecord;
}
