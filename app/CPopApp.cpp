#include "app/CPopApp.h"

#include "app/CommandLine.h"
#include "app/TopLevelWindows.h"
#include "messages/CMsgDlg.h"
#include "resources/TikoraResources.h"
#include "settings/CSetupDlg.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"

#include <cstdlib>

#include <wx/msgdlg.h>
#include <wx/xrc/xmlres.h>

namespace
{
// The one message of a skin that cannot be used.
constexpr const char* SKIN_FAILED_MESSAGE = "界面初始化失败";
} // namespace

CPopApp::CPopApp() = default;

CPopApp::~CPopApp() = default;

bool CPopApp::OnInit()
{
    wxXmlResource::Get()->InitAllHandlers();
    InitXmlResource();
    if (const CommandLine command = ParseCommandLine(argc, argv); command.action == CommandLine::Action::ShowMessages)
    {
        ShowMessageFile(command.messageFile);
        return true; // ends with exit code 0 once the popup is closed
    }
    m_bStarted = InitInstance();
    return true; // a refused start still ends through OnRun and OnExit, with exit code 0
}

int CPopApp::OnRun()
{
    return m_bStarted ? wxApp::OnRun() : 0;
}

int CPopApp::OnExit()
{
    return ExitInstance();
}

bool CPopApp::InitInstance()
{
    if (TopLevelWindows::AnotherProcessHas(CSkinPage::PAGE_TITLE))
        return false; // the running instance is left as it is: not raised, not moved

    m_strSkin = SettingsFile().Skin();

    // No window of the program handles idle or update-UI events; sending them to every
    // window after every event would cost each clock tick more than its drawing.
    wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);

    m_pClockPage = new CDateAndTime2(*this);
    m_pInfoPage = new CInfoDlg2(*this);
    if (!m_pClockPage->CreatePage() || !m_pInfoPage->CreatePage())
        return false;

    SwitchPage(1);
    return true;
}

int CPopApp::ExitInstance()
{
    DestroyPages(); // those that still exist; the toolkit deletes them right after
    return wxApp::OnExit();
}

const std::string& CPopApp::SkinName() const
{
    return m_strSkin;
}

void CPopApp::SetSkinName(const std::string& skin)
{
    m_strSkin = skin;
}

void CPopApp::SwitchPage(int page)
{
    CSkinPage* const old = m_pShownPage;
    const wxRect place = old ? old->GetRect() : wxRect();

    CSkinPage* shown = old;
    if (page == 1)
        shown = m_pClockPage;
    else if (page == 2 || page == 3)
        shown = m_pInfoPage;
    if (!shown)
        return;

    m_pShownPage = shown;
    SetTopWindow(shown);
    shown->Show();
    if (!place.IsEmpty())
    {
        shown->SetSize(place.x, place.y, CSkinPage::PAGE_WIDTH, CSkinPage::PAGE_HEIGHT);
        shown->SetWindowStyleFlag(shown->GetWindowStyleFlag() | wxSTAY_ON_TOP);
    }
    if (old && old != shown)
        old->Hide();
}

void CPopApp::ClosePages(bool)
{
    // Neither page reacts to being accepted or cancelled: both end the same way. With the
    // last window gone the event loop ends, and the process with exit code 0.
    DestroyPages();
}

void CPopApp::DestroyPages()
{
    // The toolkit deletes a destroyed window once its events are done; the weak
    // references read nullptr from then on.
    if (m_pClockPage)
        m_pClockPage->DestroyPage();
    if (m_pInfoPage)
        m_pInfoPage->DestroyPage();
}

void CPopApp::SkinInitFailed()
{
    wxMessageBox(wxString::FromUTF8(SKIN_FAILED_MESSAGE), CSkinPage::PAGE_TITLE, wxOK);
    SettingsFile().SetSkin(SettingsKeys::DefaultSkin());
    std::_Exit(EXIT_SKIN_FAILED);
}

void CPopApp::ShowMessageFile(const std::string& path)
{
    // Not the "Tikora" window: no single-instance test, no page.
    CMsgDlg popup(nullptr);
    popup.ShowFile(path);
    popup.ShowModal();
}

void CPopApp::ShowSettings()
{
    CSetupDlg settings(nullptr, *this);
    settings.ShowModal();
}

CSkinPage* CPopApp::GetShownPage() const
{
    return m_pShownPage;
}

CDateAndTime2* CPopApp::GetClockPage() const
{
    return m_pClockPage;
}

CInfoDlg2* CPopApp::GetInfoPage() const
{
    return m_pInfoPage;
}
