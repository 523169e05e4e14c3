#pragma once

#include <string>
#include <string_view>

// The page the message popup writes an HTML message to before it shows it:
// "tikoratemp.html" in the temporary directory. It outlives the popup; the next HTML
// message of any popup replaces it.
std::string TempPagePath();

// Writes the page afresh with exactly these bytes (no terminator, header or
// conversion). Whatever stood at the path is removed first, and the new file is created
// only if nothing is there by then, without following a link and readable by this
// user alone, so that another local user cannot redirect or read the write. False when
// the file cannot be created or written whole.
bool WriteTempPage(const std::string& path, std::string_view html);
