#pragma once

#include <string>
#include <string_view>

// A fresh folder below the system's temporary folder, removed with all it holds.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_strPath; }
    std::string PathOf(const std::string& name) const;

    // Writes a file below the folder, creating the folders on its way; answers its path.
    std::string Write(const std::string& name, std::string_view bytes) const;
    // The same for a text written here as UTF-8 and stored as GBK, as shared files are.
    std::string WriteGbk(const std::string& name, std::string_view utf8) const;
    // The bytes of a file below the folder; empty when it is missing.
    std::string Read(const std::string& name) const;

private:
    std::string m_strPath;
};
