#pragma once

#include "platform/Folders.h"

#include <string>
#include <utility>

// A table read from one of the user's data files ("Feast.txt", "Holidays.txt"): the
// user's own copy in the settings folder, else the one in the current directory
// (Folders::UserDataFile). Loaded at the first Get that can open the file and never
// again, so edits count from the next start; while the file is missing every Get tries
// again. Table has bool LoadFile(const std::string& path).
template <class Table>
class UserDataTable
{
public:
    explicit UserDataTable(std::string fileName) : m_fileName(std::move(fileName)) {}

    const Table& Get()
    {
        if (!m_bLoaded)
            m_bLoaded = m_table.LoadFile(Folders::UserDataFile(m_fileName));
        return m_table;
    }

private:
    std::string m_fileName;
    Table m_table;
    bool m_bLoaded = false;
};
