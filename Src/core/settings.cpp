#include "core/settings.h"

#include <wx/fileconf.h>
#include <wx/filename.h>

Settings::Settings(const wxString& path) : path_(path)
{
    // Read the local file only: no global file, no environment expansion.
    config_ = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, path, wxEmptyString,
                                             wxCONFIG_USE_LOCAL_FILE);
    config_->SetExpandEnvVars(false);
    // A new file is its owner's alone: it may hold the version check's log-in.
    config_->SetUmask(077);
}

Settings::~Settings()
{
    if (config_)
        config_->Flush();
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

bool Settings::Flush() { return config_->Flush(); }
