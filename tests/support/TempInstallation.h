#pragma once

#include "FolderSandbox.h"

#include <string>

// A running copy's current directory in a temporary folder: a copy of the program's
// data/ (the skins in tskin/ and Feast.txt), with every folder override pointing into the
// sandbox beside it. The settings file is the sandbox's, so no test reads or writes the
// user's.
class TempInstallation
{
public:
    TempInstallation();

    // The folder to start the program in.
    std::string DataFolder() const { return m_sandbox.Root().PathOf("data"); }
    // A skin's folder (UTF-8 name).
    std::string SkinFolder(const std::string& skin) const;
    // The settings file "TikoraPlan.ini", and its bytes (empty when it is missing).
    std::string SettingsPath() const;
    std::string ReadSettings() const;

    void RemoveSkinFile(const std::string& skin, const std::string& file) const;
    // Copies a skin under another folder name.
    void CopySkin(const std::string& skin, const std::string& copy) const;
    void RemoveSkins() const;

private:
    FolderSandbox m_sandbox;
};
