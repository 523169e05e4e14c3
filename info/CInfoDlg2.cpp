#include "info/CInfoDlg2.h"

#include "controls/CWebBrowser.h"
#include "info/DailyInfo.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/VendorSite.h"
#include "settings/SettingsFile.h"

CInfoDlg2::CInfoDlg2(PageHost& host) : CSkinPage(host) {}

CInfoDlg2::~CInfoDlg2() = default;

bool CInfoDlg2::OnInitDialog()
{
    // Without a web engine the page initialises no further. Its window exists all the
    // same, so the page is made and the program goes on without its content.
    if (!CreateBrowser())
        return true;
    ShowLocalPage();

    if (!LoadBackground("page3.bmp") || !CreateCommonButtons())
        return false;
    m_btnRefresh = CreateSkinButton("refresh.bmp", REFRESH_BUTTON, ID_CMD_REFRESH);
    if (!m_btnRefresh)
        return false;

    Bind(wxEVT_BUTTON, &CInfoDlg2::OnRefresh, this, ID_CMD_REFRESH);
    PublishTitle();
    return true;
}

bool CInfoDlg2::CreateBrowser()
{
    auto* browser = new CWebBrowser;
    if (!browser->Create(BROWSER.ToWx(), GetSurface(), IDC_BROWSER))
    {
        delete browser; // takes its panel, if one was made, off the page
        return false;
    }
    m_browser = browser;
    return true;
}

bool CInfoDlg2::Show(bool show)
{
    if (show && m_browser != nullptr && !m_bVendorPageShown)
    {
        if (CurrentClock().Now().Date() != m_localPageDay)
            ShowLocalPage();
    }
    return CSkinPage::Show(show);
}

void CInfoDlg2::ShowLocalPage()
{
    // A missing page (a fresh installation) is the web engine's to show, as any page
    // that cannot be loaded.
    const LocalTime now = CurrentClock().Now();
    m_localPageDay = now.Date();
    m_browser->Navigate(Folders::MessageFolder() + DailyInfo::LocalPage(SettingsFile().InfoDay(), now.day));
}

void CInfoDlg2::OnRefresh(wxCommandEvent&)
{
    // Neither the result nor the day is recorded: the program that keeps the local pages
    // owns GETINFO.
    m_bVendorPageShown = true;
    m_browser->Navigate(DailyInfo::RefreshAddress(VendorSite::Address(), SettingsFile().User()));
}
