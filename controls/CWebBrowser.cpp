#include "controls/CWebBrowser.h"

#include "controls/BrowserAddress.h"
#include "controls/WebEngine.h"

#include <wx/sizer.h>
#include <wx/webview.h>

#include <gtk/gtk.h>

wxIMPLEMENT_DYNAMIC_CLASS(CWebBrowser, wxPanel);

CWebBrowser::~CWebBrowser()
{
    if (m_nMapHandler != 0)
        g_signal_handler_disconnect(GetHandle(), m_nMapHandler);
    // The view goes its own way, before the panel destroys its children: its engine may
    // still be connecting to it.
    if (m_view != nullptr)
    {
        SetSizer(nullptr);
        WebEngine::ReleaseView(m_view);
    }
}

bool CWebBrowser::Create(const wxRect& rect, wxWindow* parent, int id)
{
    return wxPanel::Create(parent, id, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE) &&
           CreateView();
}

bool CWebBrowser::CreateView()
{
    wxASSERT_MSG(m_view == nullptr && m_nMapHandler == 0, "the browser already has its view");
    if (!WebEngine::IsInstalled())
        return false;
    // Creating a web view starts the engine's helper processes and a first load, so it
    // waits for the panel to be mapped: GTK maps a widget when it and every window above
    // it are shown, within the Show() that shows the last of them.
    if (gtk_widget_get_mapped(GetHandle()))
        MakeView();
    else
        m_nMapHandler = g_signal_connect(GetHandle(), "map", G_CALLBACK(OnFirstMap), this);
    return true;
}

void CWebBrowser::OnFirstMap(void* widget, CWebBrowser* browser)
{
    g_signal_handler_disconnect(widget, browser->m_nMapHandler);
    browser->m_nMapHandler = 0;
    browser->MakeView();
}

void CWebBrowser::MakeView()
{
    m_view = WebEngine::MakeView(this);
    if (m_view == nullptr)
        return; // the panel stays empty, and a page asked for stays kept

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_view, wxSizerFlags(1).Expand());
    SetSizer(sizer);
    if (m_strPendingUrl)
        m_view->LoadURL(*m_strPendingUrl);
    m_strPendingUrl.reset();
}

void CWebBrowser::Navigate(const std::string& url)
{
    const wxString address = wxString::FromUTF8(BrowserAddress(url));
    if (m_view != nullptr)
        m_view->LoadURL(address);
    else
        m_strPendingUrl = address;
}
