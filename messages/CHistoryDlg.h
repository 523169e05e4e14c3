#pragma once

#include <string>
#include <vector>

#include <wx/dialog.h>

class wxListCtrl;
class wxListEvent;

// The message history: one row per message file in the message folder (from, date, time
// and content of its first message), a double click opens the selected row's file in the
// message popup, and "删除全部" deletes every message file found when the dialog opened,
// also those without a first message that show no row, and empties the list. "关闭", the
// close box and the Escape key end it without deleting anything.
class CHistoryDlg : public wxDialog
{
public:
    // Control ids of the history's template.
    static constexpr int ID_CLOSE = 1;
    static constexpr int ID_DELETE_ALL = 2;
    static constexpr int ID_LIST = 1008;

    explicit CHistoryDlg(wxWindow* parent);

private:
    void OnDblclkList(wxListEvent& event);
    void OnDeleteAll(wxCommandEvent& event);
    void OnInitDialog(wxInitDialogEvent& event);

    void AddColumns();
    void FillList();

    // The files found when the dialog opened, in the order found; each row holds the
    // index of its file here.
    std::vector<std::string> m_paths;
    wxListCtrl* m_list = nullptr;
};
