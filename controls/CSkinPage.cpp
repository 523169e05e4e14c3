#include "controls/CSkinPage.h"

#include "controls/CSkinButton.h"
#include "controls/PageHost.h"
#include "controls/SkinFonts.h"
#include "platform/Folders.h"
#include "platform/Gbk.h"
#include "platform/Shell.h"
#include "platform/VendorSite.h"

#include <gtk/gtk.h>
#include <iterator>
#include <memory>
#include <optional>
#include <wx/dcclient.h>

namespace
{
struct CommonButton
{
    const char* file;
    PageRect rect;
    int command;
};

// The buttons both pages carry, in the order they are created.
constexpr CommonButton COMMON_BUTTONS[] = {
    {"buok.bmp", {356, 364, 401, 384}, CSkinPage::ID_CMD_OK},
    {"bucancel.bmp", {402, 364, 447, 384}, CSkinPage::ID_CMD_CLOSE},
    {"buhome.bmp", {448, 364, 491, 384}, CSkinPage::ID_CMD_HOME},
    {"buhelp.bmp", {493, 364, 541, 384}, CSkinPage::ID_HELP},
    {"buclose.bmp", {519, 7, 540, 28}, CSkinPage::ID_CMD_CLOSE},
};
static_assert(std::size(COMMON_BUTTONS) == 5, "one pointer of m_commonButtons per common button");

// The program's dialog look: the template's font, black text on light grey.
constexpr int DIALOG_FONT_PIXELS = 13; // 宋体 10 points
const wxColour DIALOG_BACKGROUND(225, 225, 225);

// Given its own font and colours, a window is painted without asking GTK's theme for
// them on every paint, which would cost each clock tick more than its drawing.
void UseDialogLook(wxWindow* window)
{
    window->SetOwnFont(SkinFonts::Font(SkinFonts::SONG, DIALOG_FONT_PIXELS));
    window->SetOwnForegroundColour(*wxBLACK);
    window->SetOwnBackgroundColour(DIALOG_BACKGROUND);
}
} // namespace

CSkinPage::CSkinPage(PageHost& host) : m_host(host) {}

int CSkinPage::TabAt(const wxPoint& point)
{
    for (size_t i = 0; i < TAB_RECTS.size(); ++i)
        if (TAB_RECTS[i].Contains(point))
            return static_cast<int>(i) + 1;
    return 0;
}

bool CSkinPage::CreatePage()
{
    if (!wxFrame::Create(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(PAGE_WIDTH, PAGE_HEIGHT),
                         wxBORDER_NONE))
        return false;
    CentreOnScreen();
    m_surface = new wxPanel(this, wxID_ANY, wxPoint(0, 0), wxSize(PAGE_WIDTH, PAGE_HEIGHT), wxBORDER_NONE);
    m_surface->SetBackgroundStyle(wxBG_STYLE_PAINT); // the skin covers every pixel
    UseDialogLook(this);
    UseDialogLook(m_surface);

    m_surface->Bind(wxEVT_PAINT, &CSkinPage::OnSurfacePaint, this);
    m_surface->Bind(wxEVT_LEFT_DOWN, &CSkinPage::OnLButtonDown, this);
    // GTK turns the second press of a quick pair into a double click only; it is a press
    // all the same (paging through months clicks the arrow quickly).
    m_surface->Bind(wxEVT_LEFT_DCLICK, &CSkinPage::OnLButtonDown, this);
    m_surface->Bind(wxEVT_MOTION, &CSkinPage::OnMouseMove, this);
    m_surface->Bind(wxEVT_LEFT_UP, &CSkinPage::OnLButtonUp, this);
    m_surface->Bind(wxEVT_MOUSE_CAPTURE_LOST, &CSkinPage::OnCaptureLost, this);
    Bind(wxEVT_BUTTON, &CSkinPage::OnHome, this, ID_CMD_HOME);
    Bind(wxEVT_BUTTON, &CSkinPage::OnCancel, this, ID_CMD_CLOSE);
    Bind(wxEVT_BUTTON, &CSkinPage::OnOk, this, ID_CMD_OK);
    Bind(wxEVT_BUTTON, &CSkinPage::OnHelp, this, ID_HELP);
    Bind(wxEVT_CLOSE_WINDOW, &CSkinPage::OnCloseWindow, this);

    return OnInitDialog();
}

void CSkinPage::Paint(wxDC& dc)
{
    DrawBackground(dc);
}

void CSkinPage::OnPagePress(const wxPoint&) {}

bool CSkinPage::LoadBackground(const char* fileName)
{
    return m_bmpBackground.LoadFromFile(SkinFile(fileName)) || SkinFailed();
}

bool CSkinPage::CreateCommonButtons()
{
    for (size_t i = 0; i < m_commonButtons.size(); ++i)
    {
        const CommonButton& button = COMMON_BUTTONS[i];
        m_commonButtons[i] = CreateSkinButton(button.file, button.rect, button.command);
        if (!m_commonButtons[i])
            return false;
    }
    return true;
}

CSkinButton* CSkinPage::CreateSkinButton(const char* fileName, const PageRect& rect, int command)
{
    // One file serves as the normal, hover and pressed picture; no caption, and no style
    // beyond the default: a wx child window is visible from its creation.
    const std::string path = SkinFile(fileName);
    auto button = std::make_unique<CSkinButton>();
    if (!button->CreateFromFiles(wxString(), 0, rect.ToWx(), m_surface, command, path, path, path))
    {
        SkinFailed();
        return nullptr; // no window was made: the button goes with the pointer
    }
    return button.release(); // the surface owns it from its creation on
}

bool CSkinPage::SkinFailed()
{
    m_host.SkinInitFailed();
    return false;
}

std::string CSkinPage::SkinFile(const char* fileName) const
{
    // A skin name that has no UTF-8 form names no folder on disk: the file is not found.
    const std::optional<std::string> skin = Gbk::ToUtf8(m_host.SkinName());
    if (!skin)
        return std::string();
    return Folders::SkinFolder() + *skin + "/" + fileName;
}

void CSkinPage::PublishTitle()
{
    SetTitle(PAGE_TITLE);
    // A hidden GTK window has no X window until it is realised, and a title on no window
    // is invisible to other processes.
    gtk_widget_realize(GetHandle());
}

void CSkinPage::DestroyPage()
{
    SetTitle(wxString());
    gdk_display_sync(gtk_widget_get_display(GetHandle()));
    Destroy();
}

void CSkinPage::DrawBackground(wxDC& dc) const
{
    m_bmpBackground.Draw(dc, wxRect(m_surface->GetClientSize()));
}

void CSkinPage::OnSurfacePaint(wxPaintEvent&)
{
    wxPaintDC dc(m_surface);
    Paint(dc);
}

void CSkinPage::OnLButtonDown(wxMouseEvent& event)
{
    const wxPoint point = event.GetPosition();
    if (const int page = TabAt(point))
        m_host.SwitchPage(page);
    OnPagePress(point);
    m_ptDragStart = point;
    // A page hidden by its own tab cannot hold the grab; X takes it back at once and the
    // capture-lost handler ends the drag, as the release would.
    if (!m_surface->HasCapture())
        m_surface->CaptureMouse();
    event.Skip();
}

void CSkinPage::OnMouseMove(wxMouseEvent& event)
{
    if (m_ptDragStart.x > 0)
        Move(GetPosition() + (event.GetPosition() - m_ptDragStart));
    event.Skip();
}

void CSkinPage::OnLButtonUp(wxMouseEvent& event)
{
    if (m_surface->HasCapture())
        m_surface->ReleaseMouse();
    m_ptDragStart.x = 0;
    event.Skip();
}

void CSkinPage::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    m_ptDragStart.x = 0;
}

void CSkinPage::OnHome(wxCommandEvent&)
{
    CurrentShell().OpenAddress(VendorSite::HomePage()); // as the user expects of a link: no report
}

void CSkinPage::OnOk(wxCommandEvent&)
{
    m_host.ClosePages(true);
}

void CSkinPage::OnCancel(wxCommandEvent&)
{
    m_host.ClosePages(false);
}

void CSkinPage::OnHelp(wxCommandEvent&)
{
    m_host.ShowSettings();
}

void CSkinPage::OnCloseWindow(wxCloseEvent&)
{
    // Closed from outside (the desktop's window list, a keyboard shortcut): the program
    // ends as by the cancel button, instead of leaving the other, hidden page behind.
    m_host.ClosePages(false);
}
