/*
 * Carries the transverter rows from the settings to the running mapping and back. Rows arrive as
 * text entries, have their offsets checked, are built into a table and go in force together with
 * the input mask and polarity. Starting is a separate step: EnableTransverters begins board
 * polling and marks the mapping enabled, so the table has to be in force before it. All steps
 * share the one state behind Transverters(), and a refused save or DisableTransverters marks it
 * stopped.
 */
#include "hardware/xvtr_control.h"

#include "core/asker.h"
#include "core/config_record.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "hardware/hw_texts.h"
#include "hardware/io_boards.h"
#include "hardware/rig_link.h"

#include <string>

namespace {

std::string RowKey(int row)
{
    return wxString::Format(hwtexts::TransverterKeyFormat, row).ToStdString();
}

// What is wrong with row `row`'s offset, typed (`stored` false) or read from
// the settings.
wxString BadOffsetMessage(const TransverterEntries& entries, int row, bool stored)
{
    // Rows are counted from 1 and entries from 0, so row 3 is entries[2].
    const bool comma = OffsetHasDecimalComma(entries[static_cast<size_t>(row - 1)].offset);
    const char* text = stored ? (comma ? hwtexts::BadStoredOffsetComma : hwtexts::BadStoredOffset)
                              : (comma ? hwtexts::BadOffsetComma : hwtexts::BadOffset);
    return wxString::Format(text, row);
}

// Replaces the whole table, lastCode and currentRow included; EnableTransverters resets both when
// it starts the mapping.
void ApplyTable(const TransverterTable& table, bool inverted)
{
    TransverterState& s = Transverters();
    s.table = table;
    SetInputMask(table.inputMask);
    SetInputPolarityInverted(inverted);
}

}  // namespace

TransverterState& Transverters()
{
    static TransverterState state;
    return state;
}

TransverterEntries LoadTransverterEntries(const Settings& settings)
{
    TransverterEntries entries;
    for (int i = 0; i < MaxTransverters; ++i) {
        // Held in a local because SettingKey is given a bare pointer into the string.
        const std::string key = RowKey(i + 1);
        const wxString text = settings.Read(SettingKey{key.c_str(), ""});
        if (!text.empty())
            entries[i] = ParseTransverterSetting(text);
    }
    return entries;
}

bool LoadPolarityInverted(const Settings& settings)
{
    return settings.Read(Key::TransverterPolarity) == hwtexts::PolarityInverted;
}

TransverterSave SaveTransverters(Settings& settings, TransverterEntries& entries, bool inverted, bool autoStart,
                                 ContestConfig& record)
{
    TransverterState& s = Transverters();
    TransverterSave save;
    // Both checks answer 0 when no row is at fault. They run before anything is written, so a
    // refusal here leaves the settings, the table and the caller's entries as they were.
    if (const int row = FirstRowWithoutOffset(entries)) {
        save.message = wxString::Format(hwtexts::NoOffset, row);
        s.enabled = false;
        return save;
    }
    if (const int row = FirstRowWithBadOffset(entries)) {
        save.message = BadOffsetMessage(entries, row, false);
        s.enabled = false;
        return save;
    }
    for (TransverterEntry& e : entries) {
        // Trim changes the string it is called on, so a copy is tested; an input of blanks alone
        // counts as empty.
        wxString input = e.input;
        if (input.Trim(true).empty())
            e = TransverterEntry{};
    }
    for (int i = 0; i < MaxTransverters; ++i) {
        const std::string key = RowKey(i + 1);
        wxString offset = entries[i].offset;
        // A row cleared above has no offset, so its old setting is deleted and does not come back
        // at the next load.
        if (offset.Trim(true).empty())
            settings.Delete(SettingKey{key.c_str(), ""});
        else
            settings.Write(SettingKey{key.c_str(), ""}, TransverterSettingText(entries[i]));
    }
    const TransverterTable table = BuildTransverterTable(entries);
    settings.Write(Key::TransverterPolarity, inverted ? hwtexts::PolarityInverted : hwtexts::PolarityNormal);
    ApplyTable(table, inverted);
    // An empty table is refused only while the mapping runs; clearing all rows with it stopped
    // still returns 5100. By this point the rows and polarity have been written, but the record's
    // auto start has not.
    if (s.enabled && table.count == 0) {
        save.message = hwtexts::NoTransverter;
        s.enabled = false;
        return save;
    }
    record.cf_AutoIoBoard = autoStart ? 1 : 0;
    settings.Flush();
    save.result = 5100;
    return save;
}

void EnableTransverters(const ContestConfig& record)
{
    Io().numatoPort = FieldText(record.cf_NumatoPort, sizeof record.cf_NumatoPort);
    StartBoardPolling(record.cf_IoBoard == 1 ? 1 : 0);
    TransverterState& s = Transverters();
    s.table.lastCode = 0;
    s.table.currentRow = -1;
    s.enabled = true;
}

// The table's rows stay in place, so EnableTransverters can start again without another load.
void DisableTransverters(ContestConfig& record)
{
    StopBoardPolling(record.cf_IoBoard == 1 ? 1 : 0);
    TransverterState& s = Transverters();
    s.enabled = false;
    s.mapping = XvtrMapping{};
    s.table.currentRow = -1;
    RigXvtrOffset = 0;
    record.cf_AutoIoBoard = 0;
}

bool InitTransverters(const Settings& settings, ContestConfig& record)
{
    if (record.cf_IoBoard == 1) {
        const wxString port = SetUpGPIO8Board(nullptr);
        // An answer that does not begin with COM, the empty one included, ends the start before
        // any row is read.
        if (!port.StartsWith(wxT("COM")))
            return false;
        SetFieldText(record.cf_NumatoPort, sizeof record.cf_NumatoPort, port);
        PrepareGPIO8Board(port);
    } else {
        if (!LoadTop16Dll())
            return false;
        const std::vector<std::string> boards = Io().top16DllPending->Boards();
        if (boards.empty()) {
            Io().top16DllPending.reset();
            return false;
        }
        Io().top16BoardId = boards.front();
    }
    const TransverterEntries entries = LoadTransverterEntries(settings);
    // A stored offset out of range (the file edited by hand) leaves its row
    // out, and the operator is told which.
    if (const int row = FirstRowWithBadOffset(entries))
        CurrentAsker().Ask(BadOffsetMessage(entries, row, true), hwtexts::ConfigErrorCaption,
                           AskOk | AskIconExclamation);
    ApplyTable(BuildTransverterTable(entries), LoadPolarityInverted(settings));
    if (Transverters().table.count < 1)
        return false;
    EnableTransverters(record);
    return true;
}
