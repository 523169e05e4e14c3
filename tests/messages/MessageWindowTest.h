#pragma once

#include "FolderSandbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class wxDialog;
class wxWindow;

// Window tests of the message subsystem: the dialog templates loaded, every folder in a
// sandbox (the temporary directory created), the program's state as at the start of a
// run, and message files written as GBK.
class MessageWindowTest : public ::testing::Test
{
protected:
    MessageWindowTest();
    static void SetUpTestSuite();

    // Writes a message file into the message folder: the lines (UTF-8 here) as GBK,
    // each ended by LF. Answers its full path.
    std::string WriteMessageFile(const std::string& name, const std::vector<std::string>& lines) const;

    // The file:// address of the popup's temporary page.
    std::string TempPageUrl() const;

    FolderSandbox m_folders;
};

// What a text box of a window shows, as UTF-8.
std::string BoxText(const wxWindow& window, int id);

// The address the web view of a window was last asked to load; empty while the web view
// has not been made.
std::string BrowserUrl(const wxWindow& window, int id);

// A click on a button of a dialog, delivered as the button sends it.
void ClickButton(wxDialog& dialog, int id);

// The Escape key pressed in a dialog.
void PressEscape(wxDialog& dialog);
