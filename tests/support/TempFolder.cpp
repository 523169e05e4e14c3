/*
 * Creates a uniquely named folder under the system's temporary directory with mkdtemp and removes
 * it recursively on destruction. Every write and read goes through PathOf, so a name may include
 * subfolders.
 */
#include "TempFolder.h"

#include "platform/Gbk.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tikora-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    m_strPath = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_strPath, ignored);
}

std::string TempFolder::PathOf(const std::string& name) const
{
    return m_strPath + "/" + name;
}

std::string TempFolder::Write(const std::string& name, std::string_view bytes) const
{
    const std::string path = PathOf(name);
    // A name such as "a/b/c.txt" gets a and a/b made first; folders that already exist are left as
    // they are.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A write that did not reach the file throws, so no test goes on to read a short file.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
    return path;
}

std::string TempFolder::WriteGbk(const std::string& name, std::string_view utf8) const
{
    return Write(name, Gbk::Literal(utf8));
}

std::string TempFolder::Read(const std::string& name) const
{
    std::ifstream in(PathOf(name), std::ios::binary);
    // A missing file leaves the stream failed, and the result is empty.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
