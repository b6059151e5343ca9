#include "config/config_dialog.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

}  // namespace

TEST(ConfigDialogFields, TypedShortFieldsFollowTheirRules)
{
    struct Case {
        int id;
        int side;
        const char* typed;
        bool rewrite;
        const char* text;  // the field's text after the rule
        bool bell;
    };
    const Case cases[] = {
        // Zones and years: the newest two digits stand; short texts stay as typed.
        {FieldCqZone, 0, "123", true, "23", false},
        {FieldCqZone, 0, "12", false, "", false},
        {FieldYearsLicenced, 0, "ab", false, "", false},
        {FieldYearsLicenced, 0, "4x5 ", true, "X5", false},
        // ITU zone or abbreviation: capitals, eight characters, blanks kept.
        {FieldItuZone, 0, "r1 abcdefgh", true, "R1 ABCDE", false},
        // ARRL DX: power of a DX station keeps four digits.
        {FieldArrlState, 0, "15000", true, "5000", false},
        {FieldArrlState, 0, "1500", false, "", false},
        // US states: N, NY pass; a third key leaves YX, which begins no state.
        {FieldArrlState, 1, "n", true, "N", false},
        {FieldArrlState, 1, "ny", true, "NY", false},
        {FieldArrlState, 1, "nyx", true, "YX", true},
        // Canada: P, PE, PEI pass; PEIX leaves IX.
        {FieldArrlState, 2, "p", true, "P", false},
        {FieldArrlState, 2, "pe", true, "PE", false},
        {FieldArrlState, 2, "pei", true, "PEI", false},
        {FieldArrlState, 2, "peix", true, "IX", true},
        {FieldArrlState, 2, "onx", true, "NX", true},
        // 10-Meter: no field text for DX or mobile sides; Alaska and Hawaii count.
        {FieldStateCode, 0, "ny", false, "", false},
        {FieldStateCode, -1, "r1", false, "", false},
        {FieldStateCode, 1, "hi", true, "HI", false},
        {FieldStateCode, 3, "ags", true, "AGS", false},
        {FieldStateCode, 3, "agsxy", true, "SXY", true},
        // Shires and locators: capitals, trailing blanks gone.
        {FieldShire, 0, "abc ", true, "ABC", false},
        {FieldLocator, 0, "qf22pa, qf23 ", true, "QF22PA, QF23", false},
    };
    for (const Case& c : cases) {
        const FieldRewrite r = RewriteConfigField(c.id, W(c.typed), c.side);
        SCOPED_TRACE(std::string(c.typed) + " id " + std::to_string(c.id) + " side " + std::to_string(c.side));
        EXPECT_EQ(r.rewrite, c.rewrite);
        if (c.rewrite) {
            EXPECT_EQ(r.text, W(c.text));
        }
        EXPECT_EQ(r.bell, c.bell);
    }
}

TEST(ConfigDialogFields, TheCallFieldKeepsLettersDigitsAndSlashInCapitals)
{
    struct Case {
        const char* typed;
        long caret;
        const char* text;
        long newCaret;
        bool beep;
    };
    const Case cases[] = {
        {"vk3abc", 6, "VK3ABC", 6, false},
        {"vk3abc/p", 8, "VK3ABC/P", 8, false},
        {"vk3ab-", 6, "VK3AB", 5, true},
        {"vk3ab ", 6, "VK3AB", 5, false},
        {"o'b", 3, "O'B", 3, false},  // only the last key is judged
        {"", 0, "", 0, false},
    };
    for (const Case& c : cases) {
        const TypedCall t = CleanTypedCall(W(c.typed), c.caret);
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(t.text, W(c.text));
        EXPECT_EQ(t.caret, c.newCaret);
        EXPECT_EQ(t.beep, c.beep);
    }
}

TEST(ConfigDialogFolders, NetworkSharesAreToldFromLocalFolders)
{
    const std::string mounts =
        "/dev/sda1 / ext4 rw 0 0\n"
        "server:/export /mnt/club nfs4 rw 0 0\n"
        "//nas/logs /mnt/nas cifs rw 0 0\n"
        "tmpfs /tmp tmpfs rw 0 0\n";
    EXPECT_TRUE(IsNetworkFolder(wxT("//nas/logs/rd"), mounts));
    EXPECT_TRUE(IsNetworkFolder(wxT("\\\\nas\\logs"), mounts));
    EXPECT_TRUE(IsNetworkFolder(wxT("/mnt/club/rd2024"), mounts));
    EXPECT_TRUE(IsNetworkFolder(wxT("/mnt/nas"), mounts));
    EXPECT_FALSE(IsNetworkFolder(wxT("/home/op/contests/rd2024"), mounts));
    EXPECT_FALSE(IsNetworkFolder(wxT("/tmp/rd"), mounts));
    EXPECT_FALSE(IsNetworkFolder(wxT("/mnt/clubhouse"), mounts));
}

TEST(ConfigDialogRecord, ReadsWhatTheFileHoldsAndNoMore)
{
    TempWorkDir dir;
    ContestConfig record;
    record.Clear();
    EXPECT_FALSE(ReadDialogRecord(wxString(), record));
    EXPECT_FALSE(ReadDialogRecord(dir.wxPath(), record));  // no file

    // A short file fills the start of the record; the rest stays zero.
    ContestConfig written;
    written.Clear();
    SetField(written.cf_Contest, wxT("Remembrance Day          "));
    SetField(written.cf_CallSign, wxT("VK3ABC"));
    written.cf_NmbrTx = 1;  // the last field
    const std::string bytes(reinterpret_cast<const char*>(&written), sizeof written);
    WriteFile(dir.file("QuonLog.CF3"), bytes.substr(0, 100));
    ASSERT_TRUE(ReadDialogRecord(dir.wxPath(), record));
    EXPECT_EQ(std::memcmp(&record, &written, 100), 0);
    EXPECT_EQ(record.cf_NmbrTx, 0);

    // A longer file gives the record's 3240 bytes only.
    WriteFile(dir.file("QuonLog.CF3"), bytes + std::string(64, 'x'));
    ASSERT_TRUE(ReadDialogRecord(dir.wxPath(), record));
    EXPECT_EQ(std::memcmp(&record, &written, sizeof record), 0);
}

TEST(ConfigDialogRecord, TheCallComesFromTheRecordElseFromTheSettings)
{
    ContestConfig record;
    record.Clear();
    EXPECT_EQ(InitialCallSign(record, wxT("VK2GLB")), wxT("VK2GLB"));
    SetField(record.cf_CallSign, wxT("VK3ABC   "));
    EXPECT_EQ(InitialCallSign(record, wxT("VK2GLB")), wxT("VK3ABC"));
}
