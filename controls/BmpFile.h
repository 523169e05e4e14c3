#pragma once

#include <string>

#include <wx/image.h>

// Loads a BMP file at its own size from a UTF-8 file-system path: its colours, without
// alpha (the pictures are drawn by block copies). A file that is missing or is no BMP
// gives an image that is not Ok; nothing is logged or shown, the caller decides what the
// failure means.
wxImage LoadBmpFile(const std::string& path);
