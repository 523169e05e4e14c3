/*
 * Each ScopedEnv points one TIKORA_*_DIR variable at a subfolder of the TempFolder. m_root is
 * declared first, so it is built before the members whose initialisers call PathOf.
 */
#include "FolderSandbox.h"

FolderSandbox::FolderSandbox()
    : m_windows("TIKORA_WINDOWS_DIR", m_root.PathOf("windows").c_str()),
      m_system("TIKORA_SYSTEM_DIR", m_root.PathOf("system").c_str()),
      m_temp("TIKORA_TEMP_DIR", m_root.PathOf("temp").c_str()),
      m_favorites("TIKORA_FAVORITES_DIR", m_root.PathOf("favorites").c_str()),
      m_state("TIKORA_STATE_DIR", m_root.PathOf("state").c_str())
{
}

std::string FolderSandbox::WindowsDirectory() const
{
    return m_root.PathOf("windows");
}

std::string FolderSandbox::MessageFolder() const
{
    return m_root.PathOf("system/TMsg/");
}
