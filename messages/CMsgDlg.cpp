#include "messages/CMsgDlg.h"

#include "controls/AppState.h"
#include "controls/CWebBrowser.h"
#include "controls/WxGbk.h"
#include "messages/MessageFile.h"
#include "messages/TempPage.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

namespace
{
constexpr const char* MSG_TEMPLATE = "150";
constexpr const char* MSG_PANEL = "MsgPanel"; // the panel that holds the controls

// The opening: the window grows from a tenth of its size to the whole in ten steps,
// 10 ms apart.
constexpr int ZOOM_STEPS = 10;
constexpr int ZOOM_STEP_MS = 10;
} // namespace

CMsgDlg::CMsgDlg(wxWindow* owner)
    : m_opening(*this, {ZOOM_STEPS, ZOOM_STEP_MS}, [this] { ShowZoomStep(); }, [this] { EndZoom(); })
{
    wxCHECK_RET(wxXmlResource::Get()->LoadDialog(this, owner, MSG_TEMPLATE),
                "the popup's template is not loaded");
    // The window takes the panel's size itself: a size fitted by the toolkit would stay
    // the window's least size, and the opening animation must go below it.
    SetClientSize(FindWindow(MSG_PANEL)->GetBestSize());
    Centre();
    m_edit = wxStaticCast(FindWindow(ID_CONTENT), wxTextCtrl);
    m_browser = wxStaticCast(FindWindow(ID_BROWSER), CWebBrowser);
    // Without a web engine the popup still shows headers and plain text.
    m_browser->CreateView();

    SetAffirmativeId(ID_CLOSE);
    SetEscapeId(ID_NEXT); // the Escape key reports "下一条"
    Bind(wxEVT_CLOSE_WINDOW, &CMsgDlg::OnCloseBox, this);
    Bind(wxEVT_BUTTON, &CMsgDlg::OnNextMessage, this, ID_NEXT);
    Bind(wxEVT_BUTTON, &CMsgDlg::OnPrevMessage, this, ID_PREV);
    Bind(wxEVT_SIZE, &CMsgDlg::OnSize, this);
    Bind(wxEVT_INIT_DIALOG, &CMsgDlg::OnInitDialog, this);
}

void CMsgDlg::ShowFile(const std::string& path)
{
    m_bShowFile = true;
    m_strPath = path;
}

void CMsgDlg::OnCloseBox(wxCloseEvent&)
{
    EmulateButtonClickIfPresent(ID_CLOSE);
}

void CMsgDlg::OnNextMessage(wxCommandEvent&)
{
    if (m_nCurrent + 1 < m_records.size() && m_records[m_nCurrent + 1].IsPresent())
    {
        ++m_nCurrent;
        ShowCurrentRecord();
    }
}

void CMsgDlg::OnPrevMessage(wxCommandEvent&)
{
    if (m_nCurrent > 0 && m_records[m_nCurrent - 1].IsPresent())
    {
        --m_nCurrent;
        ShowCurrentRecord();
    }
}

bool CMsgDlg::Show(bool show)
{
    // The first popup of the run zooms open. It starts as the popup is shown, so that the
    // window appears at the first step's size.
    if (show && AppState::Get().TakePopupOpening())
        m_opening.Start();
    return wxDialog::Show(show);
}

void CMsgDlg::OnSize(wxSizeEvent& event)
{
    // While the window zooms open, the panel keeps its full size, clipped by the window:
    // controls squeezed below their own size would be drawn broken.
    if (!m_opening.IsPlaying())
        event.Skip();
}

void CMsgDlg::OnInitDialog(wxInitDialogEvent&)
{
    TransferDataToWindow();
    if (!m_bShowFile)
        return;
    ReadMessageFile(m_strPath, m_records);
    ShowCurrentRecord();
}

bool CMsgDlg::TransferDataToWindow()
{
    SetBoxText(ID_CONTENT, m_strContent);
    SetBoxText(ID_TIME, m_strTime);
    SetBoxText(ID_FROM, m_strFrom);
    SetBoxText(ID_DATE, m_strDate);
    return true;
}

void CMsgDlg::ShowCurrentRecord()
{
    const MessageRecord& record = m_records[m_nCurrent];
    if (!record.IsPresent())
        return;
    m_strDate = record.Date();
    m_strTime = record.Time();
    m_strFrom = record.From();
    switch (record.Type())
    {
    case MESSAGE_TYPE_ADDRESS:
        ShowTextBox(false);
        m_browser->Navigate(record.Content());
        break;
    case MESSAGE_TYPE_TEXT:
        ShowTextBox(true);
        m_strContent = record.Content();
        break;
    case MESSAGE_TYPE_HTML:
        ShowHtmlPage(record.Content());
        break;
    default: // an unknown type leaves the content area as it was
        break;
    }
    TransferDataToWindow();
}

void CMsgDlg::ShowHtmlPage(const std::string& html)
{
    const std::string path = TempPagePath();
    if (!WriteTempPage(path, html))
        return;
    ShowTextBox(false);
    m_browser->Navigate(path);
}

void CMsgDlg::ShowTextBox(bool show)
{
    m_edit->Show(show);
    m_browser->Show(!show);
    m_edit->GetContainingSizer()->Layout();
}

void CMsgDlg::SetBoxText(int id, const std::string& gbk)
{
    wxStaticCast(FindWindow(id), wxTextCtrl)->ChangeValue(WxGbk::Shown(gbk));
}

void CMsgDlg::ShowZoomStep()
{
    // GTK holds a window of fixed size at the client size it was last given: give it the
    // step's.
    SetClientSize(GetClientSize());
    Update();
}

void CMsgDlg::EndZoom()
{
    Layout();
    Refresh(true);
}
