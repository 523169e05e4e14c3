#pragma once

#include "clock/CDateAndTime2.h"
#include "controls/PageHost.h"
#include "info/CInfoDlg2.h"
#include "settings/SetupHost.h"

#include <string>

#include <wx/app.h>
#include <wx/weakref.h>

// The application: refuses to run twice, reads the current skin's name, creates the
// clock page and the info page and shows one of them at a time at one common place.
// Whichever page is shown is the program's main window; there is no other frame.
class CPopApp : public wxApp, public PageHost, public SetupHost
{
public:
    // The process's exit code after a skin failure (255 as the shell sees it).
    static constexpr int EXIT_SKIN_FAILED = -1;

    CPopApp();
    ~CPopApp() override;

    // Start-up; false ends the program at once, with exit code 0.
    bool InitInstance();
    // `tikora --message FILE`: the message popup for the file, modal, without pages.
    void ShowMessageFile(const std::string& path);
    // Deletes the pages that still exist; its result is the exit code of a normal end.
    int ExitInstance();

    // PageHost and SetupHost
    const std::string& SkinName() const override;
    void ClosePages(bool accepted) override;

    // PageHost
    void SwitchPage(int page) override;
    // Tells the user, resets SKIN to the default skin and ends the process at once with
    // EXIT_SKIN_FAILED: no window is destroyed and ExitInstance does not run.
    [[noreturn]] void SkinInitFailed() override;
    void ShowSettings() override;

    // SetupHost: a new current skin, which takes effect when the program starts anew.
    void SetSkinName(const std::string& skin) override;

    // The page shown, or nullptr before the first SwitchPage.
    CSkinPage* GetShownPage() const;
    CDateAndTime2* GetClockPage() const;
    CInfoDlg2* GetInfoPage() const;

protected:
    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

private:
    void DestroyPages();

    std::string m_strSkin;
    // The pages delete themselves when their windows are destroyed; the weak references
    // then read nullptr.
    wxWeakRef<CDateAndTime2> m_pClockPage;
    wxWeakRef<CInfoDlg2> m_pInfoPage;
    wxWeakRef<CSkinPage> m_pShownPage;
    bool m_bStarted = false;
};
