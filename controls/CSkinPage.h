#pragma once

#include "controls/CSkinBitmap.h"
#include "controls/PageRect.h"

#include <array>
#include <string>

#include <wx/frame.h>
#include <wx/panel.h>

class CSkinButton;
class PageHost;

// What the two pages of the program share: a borderless top-level window of 546 x 392
// pixels whose whole surface is a skin picture, the row of five skinned buttons (OK,
// cancel, home page, help and the close mark) with their commands, the three page tabs
// of the picture, and dragging the window by any point of its own surface.
//
// Creation runs the page's OnInitDialog, which loads the skin through the steps below;
// the first file that cannot be used goes to the host's SkinInitFailed.
class CSkinPage : public wxFrame
{
public:
    static constexpr int PAGE_WIDTH = 546;
    static constexpr int PAGE_HEIGHT = 392;
    // Both pages carry it; a second start of the program looks for a window with it.
    static constexpr const char* PAGE_TITLE = "Tikora";

    // Commands of the buttons both pages carry.
    enum Command
    {
        ID_CMD_OK = 6026,    // "buok": ends the program, accepted
        ID_CMD_CLOSE = 6027, // "bucancel" and "buclose": ends the program
        ID_CMD_HOME = 6028,  // "buhome": the vendor's home page in the user's browser
        ID_HELP = wxID_HELP, // "buhelp": the settings dialog, the toolkit's own help command
                             // (a window id must stay below 32767)
    };

    // The page tabs of the picture, for pages 1, 2 and 3. Neighbours share an edge, which
    // belongs to the right-hand tab; the third reaches past the page's right edge.
    static constexpr std::array<PageRect, 3> TAB_RECTS = {{
        {354, 290, 419, 320},
        {419, 290, 484, 320},
        {484, 290, 549, 320},
    }};

    // The page (1 to 3) whose tab holds the client point, or 0.
    static int TabAt(const wxPoint& point);

    // Creates the window hidden and centred on the screen, then initialises it; false
    // when the window cannot be created or its initialisation fails.
    bool CreatePage();

    // The page's own surface: it is painted with the skin, holds the page's controls and
    // receives the presses that switch pages and drag the window.
    wxWindow* GetSurface() const { return m_surface; }

    // Destroys the window. The toolkit deletes it only after the current event, so the
    // title goes first, at once on the display: a program started in between (the restart
    // after a change of skin) must not take the closing page for a running instance.
    void DestroyPage();

protected:
    explicit CSkinPage(PageHost& host);

    // The page's initialisation, run once by CreatePage.
    virtual bool OnInitDialog() = 0;

    // Paints the surface; by default the background picture over the whole page.
    virtual void Paint(wxDC& dc);

    // A press on the surface, after the tab test and before the drag starts.
    virtual void OnPagePress(const wxPoint& point);

    // Skin loading steps; each answers false once SkinInitFailed has been called.
    bool LoadBackground(const char* fileName);
    bool CreateCommonButtons();
    // A skinned button on the surface, which owns it; nullptr once SkinInitFailed has been
    // called.
    CSkinButton* CreateSkinButton(const char* fileName, const PageRect& rect, int command);
    bool SkinFailed();

    // The path of a file of the current skin, relative to the current directory.
    std::string SkinFile(const char* fileName) const;

    // Last step of an initialisation: the title, on a window that exists on the display
    // while the page is hidden, so that another start of the program finds it.
    void PublishTitle();

    void DrawBackground(wxDC& dc) const;

    PageHost& m_host;

private:
    void OnSurfacePaint(wxPaintEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnHome(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    wxPanel* m_surface = nullptr;
    CSkinBitmap m_bmpBackground;
    std::array<CSkinButton*, 5> m_commonButtons{}; // owned by the surface
    // Client point of the press that started a drag; x = 0 means no drag, so a press on
    // the left-most column never starts one.
    wxPoint m_ptDragStart;
};
