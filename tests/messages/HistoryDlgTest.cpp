/*
 * Tests the history dialog against message files written into a sandboxed message folder. It lists
 * one row per file whose first message is present, and activating a row opens that file in a
 * message popup. Delete All removes the files it listed, while the Close button, Escape and the
 * close box leave every file in place. Each test writes its files before constructing the dialog,
 * because the rows are checked right after Show with no reload. The popup is answered through the
 * wxExpectModal specialisation below, which records the popup's from box so a test can tell which
 * file was opened.
 */
#include "messages/CHistoryDlg.h"

#include "messages/CMsgDlg.h"
#include "messages/MessageFolder.h"

#include "MessageWindowTest.h"
#include "tests/support/WaitFor.h"

#include <wx/listctrl.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <functional>
#include <set>

// The popup that the history opens, answered at once: it reads its file as it does when
// it opens, and the test keeps what its "from" box then shows.
template <>
class wxExpectModal<CMsgDlg> : public wxExpectModalBase<CMsgDlg>
{
public:
    // Keeps a pointer to the caller's string, so that string must outlive the expectation; it
    // stays untouched until a popup is actually invoked.
    explicit wxExpectModal(std::string& shownFrom) : m_shownFrom(&shownFrom) {}

protected:
    // Runs in place of the popup's modal loop. InitDialog makes the popup load its file as it
    // would on opening, the from box is copied out, and ID_CLOSE becomes the modal result.
    int OnInvoked(CMsgDlg* popup) const override
    {
        popup->InitDialog();
        *m_shownFrom = BoxText(*popup, CMsgDlg::ID_FROM);
        return CMsgDlg::ID_CLOSE;
    }

private:
    std::string* m_shownFrom;
};

namespace
{
using HistoryDlgTest = MessageWindowTest;

// Builds one message's lines: type "1", the sender, a fixed date and time, then the content lines.
// A second message is joined on by hand after a separator line.
std::vector<std::string> OneMessage(const std::string& from, const std::vector<std::string>& content)
{
    std::vector<std::string> lines = {"1", from, "2002-06-15", "08:30"};
    lines.insert(lines.end(), content.begin(), content.end());
    return lines;
}

wxListCtrl& ListOf(const CHistoryDlg& history)
{
    // The list must exist, because the result is dereferenced without a null check.
    return *wxStaticCast(history.FindWindow(CHistoryDlg::ID_LIST), wxListCtrl);
}

std::string CellText(const wxListCtrl& list, long row, int column)
{
    return list.GetItemText(row, column).utf8_string();
}

// Gives file names, not paths, in directory order, and the extension match is case-sensitive; the
// delete test uses it to see which .tmg files survived.
std::vector<std::string> TmgFilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".tmg")
            names.push_back(entry.path().filename().string());
    return names;
}

// A double click on a row with the pointer, as a user gives it.
void DoubleClickRow(wxListCtrl& list, long row)
{
    wxRect rect;
    ASSERT_TRUE(list.GetItemRect(row, rect));
    wxUIActionSimulator mouse;
    // Aims 20 pixels into the row at its vertical middle, so the pointer lands on the first cell
    // rather than on the header or a border; ClientToScreen turns the list's coordinates into the
    // screen position the simulator needs.
    mouse.MouseMove(list.ClientToScreen(wxPoint(rect.x + 20, rect.y + rect.height / 2)));
    mouse.MouseDblClick();
}

TEST_F(HistoryDlgTest, ListsFilesWithAFirstMessageAndOpensTheSelectedRowsFile)
{
    // The folder lists files in an order of its own: name three files, learn the order,
    // then give the middle one a file whose first message is absent.
    for (const char* name : {"a.tmg", "b.tmg", "c.tmg"})
        WriteMessageFile(name, {});
    const std::vector<std::string> listed = ListMessageFiles();
    ASSERT_EQ(listed.size(), 3u);
    auto nameOf = [](const std::string& path) { return std::filesystem::path(path).filename().string(); };
    // The first file holds two messages, and only the first should reach its row.
    std::vector<std::string> first = OneMessage("甲", {"第一行", "第二行"});
    first.push_back("----------");
    for (const std::string& line : OneMessage("不显示", {"second message"}))
        first.push_back(line);
    WriteMessageFile(nameOf(listed[0]), first);
    // Starts with a separator, so record 0 of this file is absent and the file gets no row, even
    // though a message follows at index 1.
    WriteMessageFile(nameOf(listed[1]), {"----------", "1", "乙", "d", "t", "c"});
    WriteMessageFile(nameOf(listed[2]), OneMessage("丙", {"第三个文件"}));

    CHistoryDlg history(nullptr);
    history.Show();
    wxListCtrl& list = ListOf(history);

    ASSERT_EQ(list.GetColumnCount(), 4);
    const std::vector<std::pair<std::string, int>> columns = {{"来自", 150}, {"日期", 150}, {"时间", 150}, {"内容", 200}};
    for (int column = 0; column < 4; ++column)
    {
        wxListItem heading;
        heading.SetMask(wxLIST_MASK_TEXT);
        list.GetColumn(column, heading);
        EXPECT_EQ(heading.GetText().utf8_string(), columns[column].first);
        EXPECT_EQ(list.GetColumnWidth(column), columns[column].second);
    }
    // Three files give two rows because the middle file is skipped, so row 1 belongs to the third
    // listed file.
    ASSERT_EQ(list.GetItemCount(), 2);
    const std::vector<std::vector<std::string>> rows = {
        {"甲", "2002-06-15", "08:30", "第一行第二行"}, // the first message only, its lines joined
        {"丙", "2002-06-15", "08:30", "第三个文件"},
    };
    for (long row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(CellText(list, row, column), rows[row][column]) << "row " << row << " column " << column;

    // The double click is a real pointer action, so the list has to be on screen before it is
    // sent.
    ASSERT_TRUE(WaitFor([&] { return list.IsShownOnScreen(); }));
    std::string shownFrom;
    // Clicks, then waits until the expectation has recorded the popup's from box; the test fails
    // if no CMsgDlg is shown modally.
    wxTEST_DIALOG(DoubleClickRow(list, 1); WaitFor([&] { return !shownFrom.empty(); }),
                  wxExpectModal<CMsgDlg>(shownFrom));
    // Row 1 opens the third listed file, so the skipped middle file does not shift which file a
    // row opens.
    EXPECT_EQ(shownFrom, "丙");
}

TEST_F(HistoryDlgTest, ActivationWithoutASelectedRowOpensNothing)
{
    WriteMessageFile("a.tmg", OneMessage("甲", {"a"}));
    CHistoryDlg history(nullptr);
    history.Show();
    wxListCtrl& list = ListOf(history);
    ASSERT_EQ(list.GetSelectedItemCount(), 0);

    std::string shownFrom;
    // The activation is sent straight to the list with nothing selected. Optional() lets the test
    // pass when no popup appears, and the still-empty string then proves that none was shown.
    wxTEST_DIALOG(
        {
            wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, CHistoryDlg::ID_LIST);
            activated.SetEventObject(&list);
            list.ProcessWindowEvent(activated);
        },
        wxExpectModal<CMsgDlg>(shownFrom).Optional());
    EXPECT_EQ(shownFrom, "");
}

TEST_F(HistoryDlgTest, DeleteAllRemovesTheHundredFilesFoundAndNothingElse)
{
    // 101 files for 100 rows: exactly one file is never listed and must survive the deletion.
    for (int i = 0; i < 101; ++i)
        WriteMessageFile(std::to_string(i) + ".tmg", OneMessage("来自" + std::to_string(i), {"c"}));
    // A non-.tmg file in the same folder that Delete All must leave alone.
    m_folders.Root().Write("system/TMsg/vvinfo.html", "<p>info</p>");
    CHistoryDlg history(nullptr);
    history.Show();
    wxListCtrl& list = ListOf(history);
    ASSERT_EQ(list.GetItemCount(), 100);
    std::set<std::string> listedFrom;
    for (long row = 0; row < 100; ++row)
        listedFrom.insert(CellText(list, row, 0));

    ClickButton(history, CHistoryDlg::ID_DELETE_ALL);

    EXPECT_EQ(list.GetItemCount(), 0);
    // Delete All empties the list but keeps the dialog open.
    EXPECT_TRUE(history.IsShown());
    const std::vector<std::string> left = TmgFilesIn(m_folders.MessageFolder());
    ASSERT_EQ(left.size(), 1u);
    // Strips the ".tmg" suffix; for example "57.tmg" gives "57", and no listed row should have
    // shown the sender built from 57.
    const std::string leftNumber = left[0].substr(0, left[0].size() - 4);
    EXPECT_EQ(listedFrom.count("来自" + leftNumber), 0u) << "the file left is the one not read";
    EXPECT_TRUE(std::filesystem::exists(m_folders.MessageFolder() + "vvinfo.html"));
}

TEST_F(HistoryDlgTest, CloseButtonEscapeAndCloseBoxEndItWithoutDeleting)
{
    struct Ending
    {
        const char* what;
        std::function<void(CHistoryDlg&)> act;
    };
    // Three ways to end the dialog; each is expected to give ID_CLOSE as the modal result.
    const std::vector<Ending> endings = {
        {"关闭", [](CHistoryDlg& history) { ClickButton(history, CHistoryDlg::ID_CLOSE); }},
        {"Escape", [](CHistoryDlg& history) { PressEscape(history); }},
        {"close box", [](CHistoryDlg& history) { history.Close(); }},
    };
    WriteMessageFile("a.tmg", OneMessage("甲", {"a"}));
    WriteMessageFile("b.tmg", OneMessage("乙", {"b"}));
    for (const Ending& ending : endings)
    {
        SCOPED_TRACE(ending.what);
        CHistoryDlg history(nullptr);
        // Queued so that the action runs inside the modal loop that ShowModal starts on the next
        // line.
        history.CallAfter([&] { ending.act(history); });
        EXPECT_EQ(history.ShowModal(), CHistoryDlg::ID_CLOSE);
        // Both files remain after every ending.
        EXPECT_EQ(TmgFilesIn(m_folders.MessageFolder()).size(), 2u);
    }
}
} // namespace
