#pragma once

#include "controls/CSkinPage.h"
#include "controls/PageRect.h"
#include "platform/GregorianDate.h"

class CSkinButton;
class CWebBrowser;

// The info page: the second page in the program's window. An embedded web view shows
// the daily information: at start the local page that another program keeps in the
// message folder, on the refresh button the vendor's page for the configured user. The
// page has the same buttons, tabs and dragging as the clock page, and stores nothing.
// Shown on a later day than its local page was picked for, it picks and loads the
// local page anew, unless the user reads the vendor's page they asked for.
class CInfoDlg2 : public CSkinPage
{
public:
    // Loads the daily information from the vendor's web site.
    static constexpr int ID_CMD_REFRESH = 6030;
    // The web view's window id.
    static constexpr int IDC_BROWSER = 225;

    static constexpr PageRect BROWSER{149, 30, 520, 278};
    static constexpr PageRect REFRESH_BUTTON{150, 290, 250, 320};

    explicit CInfoDlg2(PageHost& host);
    ~CInfoDlg2() override;

    bool Show(bool show = true) override;

protected:
    // The web view comes first. Without it the page stays a bare window, with no picture,
    // buttons or title; the program goes on, and the tabs still lead away from it.
    bool OnInitDialog() override;

private:
    bool CreateBrowser();
    void ShowLocalPage();
    void OnRefresh(wxCommandEvent& event);

    CWebBrowser* m_browser = nullptr;
    CSkinButton* m_btnRefresh = nullptr; // owned by the surface
    // The day the local page was picked for, and whether the user asked for the
    // vendor's page since.
    GregorianDate m_localPageDay;
    bool m_bVendorPageShown = false;
};
