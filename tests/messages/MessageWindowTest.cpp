/*
 * Implements the message window fixture and its helpers. The constructor resets the application
 * state and makes a temp folder for each test. The dialog resources are loaded only once per
 * process, however many suites use the fixture. The helper functions find controls by id and
 * deliver clicks and key presses through wxWidgets' event processing, without a real pointer.
 */
#include "MessageWindowTest.h"

#include "controls/AppState.h"
#include "controls/CWebBrowser.h"
#include "platform/Gbk.h"
#include "resources/TikoraResources.h"

#include <filesystem>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/webview.h>
#include <wx/xrc/xmlres.h>

MessageWindowTest::MessageWindowTest()
{
    AppState::Get().Reset();
    // The popup writes its temporary page under temp, so the folder has to exist before any popup
    // opens.
    std::filesystem::create_directories(m_folders.Root().PathOf("temp"));
}

void MessageWindowTest::SetUpTestSuite()
{
    // The static local runs the resource setup only on its first call, because SetUpTestSuite runs
    // again for every suite that aliases this fixture, such as HistoryDlgTest and MsgDlgTest.
    static const bool loaded = [] {
        wxXmlResource::Get()->InitAllHandlers();
        InitXmlResource();
        return true;
    }();
    (void)loaded;
}

std::string MessageWindowTest::WriteMessageFile(const std::string& name,
                                                const std::vector<std::string>& lines) const
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += Gbk::Literal(line) + "\n";
    m_folders.Root().Write("system/TMsg/" + name, bytes);
    // The concatenation expects MessageFolder() to end with a path separator.
    return m_folders.MessageFolder() + name;
}

std::string MessageWindowTest::TempPageUrl() const
{
    return "file://" + m_folders.Root().PathOf("temp/tikoratemp.html");
}

std::string BoxText(const wxWindow& window, int id)
{
    return wxStaticCast(window.FindWindow(id), wxTextCtrl)->GetValue().utf8_string();
}

std::string BrowserUrl(const wxWindow& window, int id)
{
    const auto* browser = wxStaticCast(window.FindWindow(id), CWebBrowser);
    // Gives an empty string rather than dereferencing a null view while the web view has not been
    // created.
    return browser->GetView() ? browser->GetView()->GetCurrentURL().utf8_string() : std::string();
}

void ClickButton(wxDialog& dialog, int id)
{
    auto* button = wxStaticCast(dialog.FindWindow(id), wxButton);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    // Processed by the button itself, so the event propagates up to the dialog as a real click
    // would.
    button->ProcessWindowEvent(click);
}

void PressEscape(wxDialog& dialog)
{
    // Sent to the dialog as a char hook event, the event through which wxWidgets dialogs see
    // Escape before any focused control does.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(key);
}
