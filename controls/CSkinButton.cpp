#include "controls/CSkinButton.h"

#include "controls/BmpFile.h"
#include "resources/hand_cursor.xpm"

#include <wx/dcclient.h>
#include <wx/image.h>

namespace
{
// The hover image shows only this far inside every edge of the button.
constexpr int HOVER_BORDER = 5;

// The fingertip of the hand cursor.
constexpr int HAND_HOTSPOT_X = 5;
constexpr int HAND_HOTSPOT_Y = 0;

// Made from its picture once for all the buttons of the program (the pages make eleven
// at start-up). Never destroyed: a static cursor would be, after the toolkit has closed
// the display it belongs to.
const wxCursor& HandCursor()
{
    static const wxCursor* const hand = [] {
        wxImage image(hand_cursor_xpm);
        image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, HAND_HOTSPOT_X);
        image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, HAND_HOTSPOT_Y);
        return new wxCursor(image);
    }();
    return *hand;
}

bool LoadInto(wxBitmap& bitmap, const std::string& path)
{
    const wxImage image = LoadBmpFile(path);
    if (!image.IsOk())
        return false;
    bitmap = wxBitmap(image);
    return true;
}
} // namespace

bool CSkinButton::CreateFromFiles(const wxString& text, long style, const wxRect& rect, wxWindow* parent,
                                  int id, const std::string& normal, const std::string& hover,
                                  const std::string& pressed)
{
    if (!LoadBitmaps(normal, hover, pressed))
        return false;
    if (!Create(parent, id, rect.GetPosition(), rect.GetSize(), style | wxBORDER_NONE))
        return false;
    SetLabel(text);
    m_cursorHand = HandCursor();

    Bind(wxEVT_LEFT_DOWN, &CSkinButton::OnLButtonDown, this);
    Bind(wxEVT_LEFT_UP, &CSkinButton::OnLButtonUp, this);
    Bind(wxEVT_MOTION, &CSkinButton::OnMouseMove, this);
    Bind(wxEVT_PAINT, &CSkinButton::OnPaint, this);

    m_nState = STATE_NORMAL;
    UpdateImage();
    return true;
}

bool CSkinButton::LoadBitmaps(const std::string& normal, const std::string& hover, const std::string& pressed)
{
    return LoadInto(m_bmpNormal, normal) && LoadInto(m_bmpHover, hover) && LoadInto(m_bmpPressed, pressed);
}

void CSkinButton::UpdateImage()
{
    const wxBitmap* chosen = &m_bmpNormal;
    if (m_nState == STATE_HOVER)
        chosen = &m_bmpHover;
    else if (m_nState == STATE_PRESSED)
        chosen = &m_bmpPressed;
    SetCursor(m_nState == STATE_HOVER ? m_cursorHand : wxNullCursor);

    if (chosen->IsOk())
        m_pShown = chosen;
    Refresh(false);
}

void CSkinButton::OnMouseMove(wxMouseEvent& event)
{
    wxRect inner(GetClientSize());
    inner.Deflate(HOVER_BORDER);
    m_nState = inner.Contains(event.GetPosition()) ? STATE_HOVER : STATE_NORMAL;
    UpdateImage();
}

void CSkinButton::OnLButtonDown(wxMouseEvent&)
{
    m_nState = STATE_PRESSED;
    UpdateImage();

    // Delivered at once, at the press: the handler may close the page that holds us.
    wxCommandEvent command(wxEVT_BUTTON, GetId());
    command.SetEventObject(this);
    GetParent()->ProcessWindowEvent(command);
}

void CSkinButton::OnLButtonUp(wxMouseEvent&)
{
    m_nState = STATE_HOVER;
    UpdateImage();
}

void CSkinButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (m_pShown)
        dc.DrawBitmap(*m_pShown, 0, 0);
}
