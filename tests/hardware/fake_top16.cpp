// Stands in for the Top16 module's library in tests: one module "T16-0001",
// inputs read from the file named by FAKE_BOARD_INPUTS, every call written
// to the file named by FAKE_BOARD_LOG.  FAKE_OMIT leaves one operation out.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fake_board_log.h"

extern "C" {
#ifndef FAKE_OMIT_LIST
int ListTop16Boards(char* buffer)
{
    std::strcpy(buffer, "T16-0001");
    Log("ListTop16Boards");
    return 1;
}
#endif
int OpenBoard(const char* id)
{
    Log("OpenBoard");
    return std::strcmp(id, "T16-0001") == 0 ? 3 : -1;
}
void CloseBoard(int handle) { Log("CloseBoard %d", handle); }
int SetOutputs(int, int) { return 0; }
void SetOutputsB(int handle, int mask, int value) { Log("SetOutputsB %d %d %d", handle, mask, value); }
int GetInputs(int)
{
    int value = 0;
    if (const char* path = std::getenv("FAKE_BOARD_INPUTS"))
        if (FILE* f = std::fopen(path, "r")) {
            if (std::fscanf(f, "%d", &value) != 1)
                value = 0;
            std::fclose(f);
        }
    return value;
}
#ifndef FAKE_OMIT_PWM
int SetPWM(int, int) { return 0; }
#endif
int dllversion() { return 23; }
int readAnalogInput(int, int) { return 0; }
}
