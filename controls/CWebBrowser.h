#pragma once

#include <optional>
#include <string>

#include <wx/panel.h>

class wxWebView;

// The embedded web view of the info page and the message popup: a panel holding the
// engine's view, told which page to show and asked for nothing back. Pages that declare
// no character set are read as GBK, the code page of the pages other programs write.
//
// The engine's view is made when the panel first appears on the screen, not when the
// panel is created: until then the program runs no web engine (no helper processes, no
// page load), and a user who never opens a page with a browser never pays for one. A
// page asked for before that is kept and loaded as the view appears.
//
// A dialog template may place the panel itself (class "CWebBrowser"); its owner then
// calls CreateView() to give it the engine's view.
class CWebBrowser : public wxPanel
{
public:
    CWebBrowser() = default;
    ~CWebBrowser() override;

    // Creates the browser as a child of parent at rect (the parent's client pixels) with
    // the given id; false when the panel cannot be created or the web engine cannot be had.
    bool Create(const wxRect& rect, wxWindow* parent, int id);

    // Gives an already created panel the engine's view, at once when the panel is on the
    // screen, else when it first appears there; false when the web engine cannot be had.
    bool CreateView();

    // Asks the engine to show a page: an address (GBK text) or a local file's full path
    // (see BrowserAddress). Returns once the engine has taken the request, or, before the
    // view exists, once the request is kept for it (a later request replaces it); what
    // the page does after that is the engine's to show.
    void Navigate(const std::string& url);

    // The engine's view, null until the panel has first appeared with CreateView() called,
    // or when the view could not be made.
    wxWebView* GetView() const { return m_view; }

private:
    static void OnFirstMap(void* widget, CWebBrowser* browser);
    void MakeView();

    wxWebView* m_view = nullptr;
    // The GTK handler that makes the view when the panel is first mapped; 0 when none waits.
    unsigned long m_nMapHandler = 0;
    // The address last asked for before the view existed.
    std::optional<wxString> m_strPendingUrl;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CWebBrowser);
};
