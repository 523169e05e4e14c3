#pragma once

#include "platform/Clock.h"

#include <cstddef>
#include <string>

// The agent's own message files in the message folder, one per alarm or reminder, so
// that each appears in the message history. Named "tikora-agent-YYYYMMDD-HHMMSS-NN.tmg";
// no other file of the folder is ever touched.
namespace AgentHistory
{
// The most files of its own that the agent keeps; the oldest go first.
constexpr std::size_t KEPT_FILES = 30;

// Writes one plain-text message (GBK: from, text) dated at, atomically, then removes
// the oldest of the agent's own files beyond KEPT_FILES. The new file's full path;
// empty when it could not be written.
std::string Record(const std::string& from, const LocalTime& at, const std::string& text);
} // namespace AgentHistory
