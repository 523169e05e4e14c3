#pragma once

#include <string>

// What the web engine is asked to load for a page the system names. A text that begins
// with '/' is a local file's full path, as the file system spells it: it becomes a
// file:// URL whose bytes outside the unreserved characters (and '/') are percent-
// encoded, so spaces, '#', '%' and non-ASCII names reach the file system unchanged.
// Any other text is an address in GBK, the system's text, and goes over as UTF-8; an
// address that is not valid GBK keeps its non-ASCII bytes as percent escapes.
std::string BrowserAddress(const std::string& target);
