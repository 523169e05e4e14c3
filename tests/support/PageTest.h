#pragma once

#include "controls/BmpFile.h"
#include "controls/CSkinPage.h"
#include "tests/support/FakePageHost.h"
#include "tests/support/FakeShell.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/CurrentDirectory.h"
#include "tests/support/TempInstallation.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

#include <string>

// What a page test stands on: a copy of the program's data as the current directory
// (settings in a sandbox), a fake application and a fake shell.
class PageTest : public ::testing::Test
{
protected:
    static constexpr const char* SKIN = "飘雪之冬";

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

    TempInstallation m_install;
    CurrentDirectory m_currentDirectory{m_install.DataFolder()};
    FakePageHost m_host;
    FakeShell m_shell;
};
