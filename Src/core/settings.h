// The settings file (INI syntax) with every key the program knows and its
// default in one table, so no caller spells a key or a default of its own.
#pragma once

#include <wx/string.h>
#include <memory>

class wxFileConfig;

struct SettingKey {
    const char* path;          // "/Group/name"
    const char* defaultValue;  // text form of the default
};

namespace Key {
// Folders and start-up.
inline constexpr SettingKey ConfigPath{"/Config/cfPath", ""};
inline constexpr SettingKey SelectConfigPath{"/Select/cfPath", ""};
inline constexpr SettingKey GlobalCallSign{"/Global/CallSign", ""};
inline constexpr SettingKey VersionCheck{"/Frame/verchk", "No"};
inline constexpr SettingKey FrameWindow{"/Frame/window", ""};
}  // namespace Key

class Settings {
public:
    // Opens (or starts) the settings file at `path`.
    explicit Settings(const wxString& path);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    wxString Read(const SettingKey& key) const;
    long ReadLong(const SettingKey& key) const;  // a text that is no number reads as the default
    void Write(const SettingKey& key, const wxString& value);
    void Write(const SettingKey& key, long value);
    bool Exists(const SettingKey& key) const;

    // Writes the file now.  False when it could not be written.
    bool Flush();
    const wxString& Path() const { return path_; }

private:
    wxString path_;
    std::unique_ptr<wxFileConfig> config_;
};
