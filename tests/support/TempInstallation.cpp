/*
 * Builds an installation in the sandbox: the constructor copies the source tree's data folder
 * recursively. The other methods build paths into that copy or edit its skins, so tests can break
 * skins without touching the sources.
 */
#include "TempInstallation.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#ifndef TIKORA_DATA_DIR
#error "the build defines TIKORA_DATA_DIR, the source tree's data/"
#endif

namespace fs = std::filesystem;

TempInstallation::TempInstallation()
{
    fs::copy(TIKORA_DATA_DIR, DataFolder(), fs::copy_options::recursive);
}

std::string TempInstallation::SkinFolder(const std::string& skin) const
{
    return DataFolder() + "/tskin/" + skin;
}

std::string TempInstallation::SettingsPath() const
{
    // The settings file lies in the sandbox's Windows directory, outside the data folder.
    return m_sandbox.WindowsDirectory() + "/TikoraPlan.ini";
}

std::string TempInstallation::ReadSettings() const
{
    std::ifstream in(SettingsPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TempInstallation::RemoveSkinFile(const std::string& skin, const std::string& file) const
{
    // A file that is already missing is no error here: fs::remove then answers false, and that
    // answer is ignored.
    fs::remove(SkinFolder(skin) + "/" + file);
}

void TempInstallation::CopySkin(const std::string& skin, const std::string& copy) const
{
    fs::copy(SkinFolder(skin), SkinFolder(copy), fs::copy_options::recursive);
}

void TempInstallation::RemoveSkins() const
{
    fs::remove_all(DataFolder() + "/tskin");
}
