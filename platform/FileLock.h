#pragma once

#include <string>

// An exclusive advisory lock on a lock file, held for the object's lifetime. Our own
// processes take it around a read-modify-write of a shared file, so two of them
// writing different keys never lose one; readers need no lock since files are
// replaced whole. The lock file is created when missing and stays.
class FileLock
{
public:
    explicit FileLock(const std::string& lockPath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when the lock file could not be opened or locked.
    bool IsHeld() const { return m_fd >= 0; }

private:
    int m_fd;
};
