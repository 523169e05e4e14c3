#include "controls/BmpFile.h"

#include <wx/log.h>

wxImage LoadBmpFile(const std::string& path)
{
    wxLogNull quiet; // wx would otherwise queue an error dialog for the failed load
    wxImage image;
    image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_BMP);
    return image;
}
