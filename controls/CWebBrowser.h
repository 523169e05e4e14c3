#pragma once

#include <string>

#include <wx/panel.h>

class wxWebView;

// The embedded web view of the info page and the message popup: a panel holding the
// engine's view, told which page to show and asked for nothing back. Pages that declare
// no character set are read as GBK, the code page of the pages other programs write.
//
// A dialog template may place the panel itself (class "CWebBrowser"); its owner then
// calls CreateView() to put the engine's view into it.
class CWebBrowser : public wxPanel
{
public:
    CWebBrowser() = default;

    // Creates the browser as a child of parent at rect (the parent's client pixels) with
    // the given id; false when the panel or the engine's view cannot be created.
    bool Create(const wxRect& rect, wxWindow* parent, int id);

    // Puts the engine's view into an already created panel; false when the web engine
    // cannot be had.
    bool CreateView();

    // Asks the engine to show a page: an address (GBK text) or a local file's full path
    // (see BrowserAddress). Returns once the engine has taken the request; what the page
    // does after that is the engine's to show.
    void Navigate(const std::string& url);

    // The engine's view, null before CreateView() or when it failed.
    wxWebView* GetView() const { return m_view; }

private:
    wxWebView* m_view = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CWebBrowser);
};
