#pragma once

#include <filesystem>

// A new folder for the settings of the programs started with it, removed
// with everything in it when it goes.
class SettingsFolder
{
public:
    SettingsFolder();
    ~SettingsFolder();
    SettingsFolder(const SettingsFolder &) = delete;
    SettingsFolder &operator=(const SettingsFolder &) = delete;

    const std::filesystem::path &Path() const { return path; }

private:
    std::filesystem::path path;
};
