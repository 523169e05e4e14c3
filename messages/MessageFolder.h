#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What a message file's name ends in.
constexpr std::string_view MESSAGE_FILE_SUFFIX = ".tmg";

// The most message files the history takes; the rest are ignored.
constexpr std::size_t MESSAGE_FILE_LIMIT = 100;

// The full paths of the message files in the message folder: plain files whose names
// end in ".tmg" (exactly, in that case), in the order the file system lists them, at
// most MESSAGE_FILE_LIMIT. Empty when the folder is missing.
std::vector<std::string> ListMessageFiles();
