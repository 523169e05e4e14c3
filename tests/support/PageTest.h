#pragma once

#include "controls/AppState.h"
#include "controls/BmpFile.h"
#include "controls/CSkinPage.h"
#include "tests/support/FakePageHost.h"
#include "tests/support/FakeShell.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/CurrentDirectory.h"
#include "tests/support/TempInstallation.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

// What a page test stands on: a copy of the program's data as the current directory
// (settings in a sandbox), a fake application and a fake shell, and the program's state
// as at the start of a run.
class PageTest : public ::testing::Test
{
protected:
    static constexpr const char* SKIN = "飘雪之冬";

    PageTest() { AppState::Get().Reset(); }

    // A file of the current skin as an image.
    wxImage SkinImage(const std::string& file) const
    {
        return LoadBmpFile(m_install.SkinFolder(SKIN) + "/" + file);
    }

    // Shows the page and waits until the screen shows it: a patch of its background that
    // no control covers is on screen where it belongs.
    bool ShowAndWait(CSkinPage* page, const std::string& backgroundFile) const
    {
        const wxImage background = SkinImage(backgroundFile);
        const wxRect patch(40, 60, 20, 20);
        page->Show();
        return WaitFor([&] {
            return DifferentPixels(GrabClientArea(page->GetSurface()), patch, background, patch.GetPosition()) == 0;
        });
    }

    // A copy of the skin in which one file is missing or, given a text, holds that text;
    // the host's skin from then on.
    void UseSkinWithout(const std::string& file, const char* text = nullptr)
    {
        const std::string broken = "broken-" + std::to_string(++m_nBrokenSkins);
        m_install.CopySkin(SKIN, broken);
        m_install.RemoveSkinFile(broken, file);
        if (text)
            std::ofstream(m_install.SkinFolder(broken) + "/" + file) << text;
        m_host.skin = broken;
    }

    // A page of the host's skin fails its creation through one skin failure, before it
    // gets its title.
    template <typename Page> void ExpectSkinFailsOnce()
    {
        m_host.skinFailures = 0;
        Page* page = new Page(m_host);
        EXPECT_FALSE(page->CreatePage());
        EXPECT_EQ(m_host.skinFailures, 1);
        EXPECT_EQ(page->GetTitle(), "");
        page->Destroy();
        FlushEvents();
    }

    TempInstallation m_install;
    CurrentDirectory m_currentDirectory{m_install.DataFolder()};
    FakePageHost m_host;
    FakeShell m_shell;
    int m_nBrokenSkins = 0;
};
