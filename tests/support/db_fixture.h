// A temporary contest folder made the shell's contest folder, with the
// shared connection given back and the shell state reset afterwards.
#pragma once

#include "core/dbmngr.h"
#include "core/shell_state.h"
#include "support/test_support.h"
#include "core/text_field.h"

#include <gtest/gtest.h>

namespace testing_support {

class ContestFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetShellState();
        Shell().ConfigFolder = dir.wxPath();
        Shell().ContestFolder = dir.wxPath();
        SetField(Config().cf_DbType, dbType());
    }
    void TearDown() override
    {
        ResetContestDb();
        ResetShellState();
    }
    virtual const char* dbType() const { return "Locl"; }

    TempWorkDir dir;
};

}  // namespace testing_support
