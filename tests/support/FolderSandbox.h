#pragma once

#include "ScopedEnv.h"
#include "TempFolder.h"

// Points every folder override into a fresh temporary folder for the object's
// lifetime, so that no test reaches the user's real folders: the Windows directory is
// <temp>/windows, the system directory <temp>/system, the temporary directory
// <temp>/temp, Favorites <temp>/favorites and the state folder <temp>/state (none of them
// created).
class FolderSandbox
{
public:
    FolderSandbox();

    const TempFolder& Root() const { return m_root; }
    std::string WindowsDirectory() const;
    std::string MessageFolder() const; // with its closing '/'

private:
    TempFolder m_root;
    ScopedEnv m_windows;
    ScopedEnv m_system;
    ScopedEnv m_temp;
    ScopedEnv m_favorites;
    ScopedEnv m_state;
};
