#pragma once

#include "controls/OpeningAnimation.h"
#include "messages/MessageRecord.h"

#include <cstddef>
#include <string>

#include <wx/dialog.h>

class CWebBrowser;
class wxTextCtrl;

// The message popup: shows the messages of one message file one at a time, the header
// in three boxes and the content either as plain text in a text box or as a page in the
// web view that lies beneath it. "上一条" and "下一条" step through the file without
// wrapping around and stop at an absent message; the Escape key steps forward as
// "下一条" does and never closes the popup. The first popup of the run opens with
// a zoom from its centre.
class CMsgDlg : public wxDialog
{
public:
    // Control ids of the popup's template.
    static constexpr int ID_CLOSE = 1;
    static constexpr int ID_NEXT = 2;
    static constexpr int ID_PREV = 3;
    static constexpr int ID_FROM = 1003;
    static constexpr int ID_DATE = 1004;
    static constexpr int ID_TIME = 1005;
    static constexpr int ID_BROWSER = 1006;
    static constexpr int ID_CONTENT = 1037;

    // A popup without an owner is placed where the toolkit puts such a dialog.
    explicit CMsgDlg(wxWindow* owner);

    // Makes the popup read this message file (a full path) when it opens, and show its
    // first message.
    void ShowFile(const std::string& path);

    bool Show(bool show = true) override;

private:
    void OnCloseBox(wxCloseEvent& event);
    void OnNextMessage(wxCommandEvent& event);
    void OnPrevMessage(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnInitDialog(wxInitDialogEvent& event);

    bool TransferDataToWindow() override;
    void ShowCurrentRecord();
    void ShowHtmlPage(const std::string& html);
    // The text box lies over the browser: while it shows, the browser is hidden and keeps
    // its page.
    void ShowTextBox(bool show);
    void SetBoxText(int id, const std::string& gbk);
    void ShowZoomStep();
    void EndZoom();

    bool m_bShowFile = false;
    std::string m_strPath;
    MessageRecords m_records;
    std::size_t m_nCurrent = 0;
    wxTextCtrl* m_edit = nullptr;
    CWebBrowser* m_browser = nullptr;
    // GBK texts pushed to their boxes whenever a message is shown.
    std::string m_strContent;
    std::string m_strTime;
    std::string m_strFrom;
    std::string m_strDate;

    OpeningAnimation m_opening;
};
