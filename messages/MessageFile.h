#pragma once

#include "messages/MessageRecord.h"

#include <string>

// Reads the messages of one message file (a full path) into records 0 to 9, in file
// order, after putting every record back to absent. A file that cannot be opened,
// or holds no message, leaves every record absent; nothing is reported.
//
// The file is GBK text in lines ending at LF (a CR before it is dropped). Empty lines
// count for nothing. A line containing "----------" anywhere ends the current message,
// also one whose type line has not come yet. A message is a type line (its first byte
// is the type), a from, a date and a time line, then content lines joined without
// line breaks; a content line that does not fit the content field is dropped whole.
void ReadMessageFile(const std::string& path, MessageRecords& records);
