#pragma once

#include <string>

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/window.h>

// The push button of the skinned pages: a window that shows one of three bitmaps
// (normal, hover, pressed) loaded from skin files, shows a pointing hand while it is in
// the hover state, and sends its command (wxEVT_BUTTON with its id) to its parent the
// moment the left button goes down on it. It never captures the mouse and is not told
// when the pointer leaves it: its state changes only on its own mouse events. The second
// press of a double click comes as a double click, which the button does not take for a
// press: a double click sends one command.
class CSkinButton : public wxWindow
{
public:
    CSkinButton() = default;

    // Loads the three bitmap files (UTF-8 paths) and then creates the window at `rect`
    // in `parent`. Loading stops at the first file that fails; no window is created then.
    virtual bool CreateFromFiles(const wxString& text, long style, const wxRect& rect, wxWindow* parent,
                                 int id, const std::string& normal, const std::string& hover,
                                 const std::string& pressed);

    // Loads normal, hover and pressed in that order; false at the first that fails.
    bool LoadBitmaps(const std::string& normal, const std::string& hover, const std::string& pressed);

    // Shows the image of the current state (the hover state also sets the hand cursor).
    void UpdateImage();

    // The button's mouse handlers.
    void OnMouseMove(wxMouseEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event);

private:
    enum State
    {
        STATE_NORMAL = 0,
        STATE_HOVER = 1,
        STATE_PRESSED = 2,
    };

    void OnPaint(wxPaintEvent& event);

    wxBitmap m_bmpNormal;
    wxBitmap m_bmpHover;
    wxBitmap m_bmpPressed;
    int m_nState = STATE_NORMAL;
    const wxBitmap* m_pShown = nullptr; // the image on screen; kept when a state has none
    wxCursor m_cursorHand;
};
