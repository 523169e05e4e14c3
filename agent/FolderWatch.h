#pragma once

#include "platform/Descriptor.h"

#include <string>
#include <vector>

// Watches folders for changes of files with given names (inotify). Folders, not the
// files: a file that is replaced by rename, or made later, is seen all the same.
class FolderWatch
{
public:
    explicit FolderWatch(std::vector<std::string> names);
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // False when the folder cannot be watched (it does not exist).
    bool Watch(const std::string& folder);
    // For poll: readable when something changed in a watched folder.
    int Fd() const { return m_fd.Get(); }
    // Reads what is pending; true when a file of one of the names was written, replaced,
    // made or removed.
    bool TakeChanges();

private:
    Descriptor m_fd;
    std::vector<std::string> m_names;
};
