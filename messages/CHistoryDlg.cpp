#include "messages/CHistoryDlg.h"

#include "controls/WxGbk.h"
#include "messages/CMsgDlg.h"
#include "messages/MessageFile.h"
#include "messages/MessageFolder.h"

#include <cstdio>
#include <memory>

#include <wx/listctrl.h>
#include <wx/xrc/xmlres.h>

namespace
{
constexpr const char* HISTORY_TEMPLATE = "152";

// The list's columns, left to right, each filled from the first message of a file.
struct Column
{
    const char* heading;
    int width; // pixels
};
constexpr Column COLUMNS[] = {
    {"来自", 150}, // from
    {"日期", 150}, // date
    {"时间", 150}, // time
    {"内容", 200}, // content, its lines joined
};
} // namespace

CHistoryDlg::CHistoryDlg(wxWindow* parent)
{
    wxCHECK_RET(wxXmlResource::Get()->LoadDialog(this, parent, HISTORY_TEMPLATE),
                "the history's template is not loaded");
    m_list = wxStaticCast(FindWindow(ID_LIST), wxListCtrl);

    // "关闭", the Escape key and the close box all end the dialog as "关闭" does.
    SetAffirmativeId(ID_CLOSE);
    SetEscapeId(ID_CLOSE);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &CHistoryDlg::OnDblclkList, this, ID_LIST);
    Bind(wxEVT_BUTTON, &CHistoryDlg::OnDeleteAll, this, ID_DELETE_ALL);
    Bind(wxEVT_INIT_DIALOG, &CHistoryDlg::OnInitDialog, this);
}

void CHistoryDlg::OnInitDialog(wxInitDialogEvent&)
{
    TransferDataToWindow();
    AddColumns();
    m_paths = ListMessageFiles();
    FillList();
}

void CHistoryDlg::AddColumns()
{
    for (const Column& column : COLUMNS)
        m_list->AppendColumn(wxString::FromUTF8(column.heading), wxLIST_FORMAT_LEFT, column.width);
}

void CHistoryDlg::FillList()
{
    // Ten records of 10 KB each: on the heap, and one set for every file.
    auto records = std::make_unique<MessageRecords>();
    for (std::size_t index = 0; index < m_paths.size(); ++index)
    {
        ReadMessageFile(m_paths[index], *records);
        const MessageRecord& first = (*records)[0];
        if (!first.IsPresent())
            continue;
        const long row = m_list->InsertItem(m_list->GetItemCount(), WxGbk::Shown(first.From()));
        m_list->SetItem(row, 1, WxGbk::Shown(first.Date()));
        m_list->SetItem(row, 2, WxGbk::Shown(first.Time()));
        m_list->SetItem(row, 3, WxGbk::Shown(first.Content()));
        m_list->SetItemData(row, static_cast<long>(index));
    }
}

void CHistoryDlg::OnDblclkList(wxListEvent&)
{
    // The selected row, which need not be the one under the pointer.
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return;
    CMsgDlg popup(nullptr);
    popup.ShowFile(m_paths[static_cast<std::size_t>(m_list->GetItemData(row))]);
    popup.ShowModal();
}

void CHistoryDlg::OnDeleteAll(wxCommandEvent&)
{
    // A file that cannot be deleted stays, and is listed again next time.
    for (const std::string& path : m_paths)
        std::remove(path.c_str());
    m_list->DeleteAllItems();
}
