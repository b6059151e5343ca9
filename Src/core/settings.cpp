#include "core/settings.h"

#include "core/asker.h"
#include "core/core_texts.h"
#include "core/file_replace.h"
#include "core/outside_file.h"

#include <wx/convauto.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>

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

Settings::Settings(const wxString& path) : path_(path), conv_(std::make_unique<wxConvAuto>())
{
    // The file is checked and read by the program's own bounded reader
    // first: a pipe, a folder or an oversized file in its place is refused
    // at once.  A missing file is a fresh start.
    struct stat st {};
    const bool exists = ::stat(std::string(path.fn_str()).c_str(), &st) == 0;
    OutsideFile file;
    std::string bytes;
    const bool read = exists && file.Open(path, FileBound::Settings) &&
                      file.ReadPieces([&bytes](const char* data, std::size_t size) {
                          bytes.append(data, size);
                          return true;
                      });
    ComplaintCounter complaints;
    if (read) {
        // The encoding is found as the reader finds it, and kept for the
        // writes.
        conv_->cMB2WC(bytes.data(), bytes.size(), nullptr);
        // The reader parses the very bytes that were checked.
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        config_ = std::make_unique<wxFileConfig>(stream, *conv_);
    } else {
        // No file at all: nothing is read (in particular no file of the
        // user's home folder).
        config_ = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, wxEmptyString, wxEmptyString, 0);
    }
    config_->SetExpandEnvVars(false);
    // Written only through Flush and FlushIfSound, never by the reader's own
    // end.
    config_->DisableAutoSave();
    damaged_ = (exists && !read) || complaints.Count() > 0;
}

Settings::~Settings()
{
    if (config_)
        FlushAtEnd();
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

void Settings::Write(const SettingKey& key, const wxString& value)
{
    wxString old;
    if (config_->Read(key.path, &old) && old == value)
        return;
    config_->Write(key.path, value);
    dirty_ = true;
}

void Settings::Write(const SettingKey& key, long value) { Write(key, wxString::Format(wxT("%ld"), value)); }

bool Settings::Exists(const SettingKey& key) const { return config_->Exists(key.path); }

void Settings::Delete(const SettingKey& key)
{
    if (config_->Exists(key.path)) {
        config_->DeleteEntry(key.path, false);
        dirty_ = true;
    }
}

bool Settings::WriteFile(bool atEnd)
{
    if (!dirty_)
        return true;
    wxMemoryOutputStream out;
    int failure = EIO;
    bool written = false;
    {
        wxLogNull quiet;  // a failure is told below, in the program's words
        written = config_->Save(out, *conv_);
    }
    if (written) {
        std::string bytes(out.GetLength(), '\0');
        out.CopyTo(bytes.data(), bytes.size());
        written = ReplaceOwnerOnlyFile(path_, bytes);
        failure = errno;
    }
    if (!written) {
        // The notice during the session promised a write at the end: when
        // that one fails too, the end says so, whatever was told before.
        bool& told = atEnd ? endFailureTold_ : failureTold_;
        if (!told) {
            told = true;
            CurrentAsker().Ask(wxString::Format(wxString::FromUTF8(atEnd ? texts::SettingsNotWrittenAtEnd
                                                                         : texts::SettingsNotWritten),
                                                path_,
                                                wxString::FromUTF8(std::strerror(failure))),
                               wxString::FromUTF8(texts::SettingsNotWrittenCaption), AskOk | AskIconExclamation);
        }
        return false;
    }
    dirty_ = false;
    failureTold_ = false;
    return true;
}

bool Settings::Flush()
{
    if (!WriteFile(false))
        return false;
    damaged_ = false;
    return true;
}

bool Settings::FlushIfSound() { return !damaged_ && WriteFile(false); }

bool Settings::FlushAtEnd() { return !damaged_ && WriteFile(true); }
