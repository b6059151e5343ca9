#include "core/settings.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cstring>

namespace {

int ReaderAssertions = 0;
wxAssertHandler_t OtherAssertions = nullptr;

// The file reader's own checks count as complaints about the file; any
// other goes where it went before.
void CountReaderAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                          const wxString& message)
{
    if (file.Contains(wxT("fileconf")))
        ++ReaderAssertions;
    else if (OtherAssertions)
        OtherAssertions(file, line, function, condition, message);
}

// Counts the complaints of the file reader (its messages, and the checks it
// trips over on lines such as "=x" that name no key) instead of letting the
// toolkit show them in windows of its own; the program says what is wrong
// in its own words.
class ComplaintCounter : public wxLog {
public:
    ComplaintCounter()
        : previous_(wxLog::SetActiveTarget(this)), previousAssert_(wxSetAssertHandler(CountReaderAssertion))
    {
        ReaderAssertions = 0;
        OtherAssertions = previousAssert_;
    }
    ~ComplaintCounter() override
    {
        wxSetAssertHandler(previousAssert_);
        OtherAssertions = nullptr;
        wxLog::SetActiveTarget(previous_);
    }
    ComplaintCounter(const ComplaintCounter&) = delete;
    ComplaintCounter& operator=(const ComplaintCounter&) = delete;
    int Count() const { return count_ + ReaderAssertions; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo& info) override
    {
        // What the lower layers say (a failed open) is said again by the
        // reader in its own complaint.
        if (level <= wxLOG_Warning && info.filename && std::strstr(info.filename, "fileconf"))
            ++count_;
    }

private:
    int count_ = 0;
    wxLog* previous_;
    wxAssertHandler_t previousAssert_;
};

}  // namespace

Settings::Settings(const wxString& path) : path_(path)
{
    ComplaintCounter complaints;
    // Read the local file only: no global file, no environment expansion.
    config_ = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, path, wxEmptyString,
                                             wxCONFIG_USE_LOCAL_FILE);
    config_->SetExpandEnvVars(false);
    // Written only through Flush and FlushIfSound, never by the reader's own
    // end.
    config_->DisableAutoSave();
    // A new file is its owner's alone: it may hold the version check's log-in.
    config_->SetUmask(077);
    damaged_ = complaints.Count() > 0;
}

Settings::~Settings()
{
    if (config_)
        FlushIfSound();
}

wxString Settings::Read(const SettingKey& key) const
{
    wxString value;
    if (!config_->Read(key.path, &value))
        return wxString::FromUTF8(key.defaultValue);
    return value;
}

long Settings::ReadLong(const SettingKey& key) const
{
    long value = 0;
    if (Read(key).ToLong(&value))
        return value;
    wxString(key.defaultValue).ToLong(&value);
    return value;
}

void Settings::Write(const SettingKey& key, const wxString& value) { config_->Write(key.path, value); }

void Settings::Write(const SettingKey& key, long value) { config_->Write(key.path, value); }

bool Settings::Exists(const SettingKey& key) const { return config_->Exists(key.path); }

void Settings::Delete(const SettingKey& key)
{
    if (config_->Exists(key.path))
        config_->DeleteEntry(key.path, false);
}

bool Settings::Flush()
{
    if (!config_->Flush())
        return false;
    damaged_ = false;
    return true;
}

bool Settings::FlushIfSound() { return !damaged_ && config_->Flush(); }
