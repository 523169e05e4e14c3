#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole-file operations on file-system (UTF-8) paths.
namespace Files
{
// The bytes of a file; a file that does not exist reads as empty. nullopt when the
// file exists but cannot be read, so that a writer never mistakes it for empty.
std::optional<std::string> ReadBytes(const std::string& path);

// Puts bytes in place of the file's content at once: a temporary file in the same
// folder is written, flushed to the disk and renamed over the old one, so a reader
// sees either the old or the new content and a failure (full disk, read-only folder)
// leaves the old file whole. The old file's permissions are kept; a link is followed
// and its target replaced. Temporary files that a replacement of the same file left
// when its process died are removed.
bool ReplaceBytes(const std::string& path, std::string_view bytes);

// Creates a new file holding exactly these bytes, readable and writable by this user
// alone. Nothing may stand at the path, not even a link, so the write cannot be
// redirected into another file. False when something is there or the bytes cannot be
// written whole.
bool CreatePrivateFile(const std::string& path, std::string_view bytes);

// Creates a folder and its missing parents; true when the folder exists afterwards.
bool MakeFolders(const std::string& path);

// The folder part of a path ("." for a bare name).
std::string FolderOf(const std::string& path);
} // namespace Files
