/*
 * Tests the message popup on files written through MessageWindowTest. ShowFile points it at a
 * file, and Next and Previous step through the records without wrapping and stop at an absent one.
 * Type 1 shows text in the text box, type 2 writes its content to the temporary page and shows the
 * browser, and type 0 loads its content as an address. Any other type changes only the header
 * boxes. The last tests run the popup modally and check that Escape steps forward, while the close
 * box or the Close button ends the run with ID_CLOSE.
 */
#include "messages/CMsgDlg.h"

#include "MessageWindowTest.h"
#include "platform/Gbk.h"
#include "tests/support/WaitFor.h"

#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace
{
// Ten hyphens, the line ReadMessageFile treats as a separator.
const std::string SEPARATOR = "----------";

// The lines of one message: type, from, date, time, then its content lines.
std::vector<std::string> Message(const std::string& type, const std::string& from,
                                 const std::vector<std::string>& content)
{
    std::vector<std::string> lines = {type, from, "2002-06-15", "08:30"};
    lines.insert(lines.end(), content.begin(), content.end());
    return lines;
}

// The messages of a file, separated.
std::vector<std::string> MessageFile(const std::vector<std::vector<std::string>>& messages)
{
    // A separator goes only between messages, never before the first, so message n lands in record
    // n - 1.
    std::vector<std::string> lines;
    for (const auto& message : messages)
    {
        if (!lines.empty())
            lines.push_back(SEPARATOR);
        lines.insert(lines.end(), message.begin(), message.end());
    }
    return lines;
}

using MsgDlgTest = MessageWindowTest;

bool TextBoxShown(const CMsgDlg& popup)
{
    return popup.FindWindow(CMsgDlg::ID_CONTENT)->IsShown();
}

bool BrowserShown(const CMsgDlg& popup)
{
    return popup.FindWindow(CMsgDlg::ID_BROWSER)->IsShown();
}

TEST_F(MsgDlgTest, WalksThreeMessagesWithoutWrappingAround)
{
    const std::string path = WriteMessageFile(
        "three.tmg", MessageFile({Message("1", "甲", {"第一条"}), Message("1", "乙", {"第二条"}),
                                  Message("1", "丙", {"第三条"})}));
    CMsgDlg popup(nullptr);
    popup.ShowFile(path);
    popup.Show();

    struct Step
    {
        int button; // 0: none, the popup has just opened
        const char* from;
        const char* content;
    };
    // Each step is checked against all four boxes, which makes a no-op step visible as unchanged
    // text.
    const std::vector<Step> steps = {
        {0, "甲", "第一条"},
        {CMsgDlg::ID_NEXT, "乙", "第二条"},
        {CMsgDlg::ID_NEXT, "丙", "第三条"},
        {CMsgDlg::ID_NEXT, "丙", "第三条"}, // no eleventh message: nothing changes
        {CMsgDlg::ID_PREV, "乙", "第二条"},
        {CMsgDlg::ID_PREV, "甲", "第一条"},
        {CMsgDlg::ID_PREV, "甲", "第一条"}, // no wrap to the last message
    };
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        SCOPED_TRACE("step " + std::to_string(i));
        // Step 0 has no button and checks what the popup shows on opening.
        if (steps[i].button != 0)
            ClickButton(popup, steps[i].button);
        EXPECT_EQ(BoxText(popup, CMsgDlg::ID_FROM), steps[i].from);
        EXPECT_EQ(BoxText(popup, CMsgDlg::ID_DATE), "2002-06-15");
        EXPECT_EQ(BoxText(popup, CMsgDlg::ID_TIME), "08:30");
        EXPECT_EQ(BoxText(popup, CMsgDlg::ID_CONTENT), steps[i].content);
    }
}

TEST_F(MsgDlgTest, StopsAtAnAbsentMessage)
{
    // The second message's type line begins with a GBK character: it is absent, and the
    // third cannot be reached from the first.
    const std::string path = WriteMessageFile(
        "gap.tmg", MessageFile({Message("1", "甲", {"a"}), Message("类型", "乙", {"b"}),
                                Message("1", "丙", {"c"})}));
    CMsgDlg popup(nullptr);
    popup.ShowFile(path);
    popup.Show();

    ClickButton(popup, CMsgDlg::ID_NEXT);
    EXPECT_EQ(BoxText(popup, CMsgDlg::ID_FROM), "甲");
}

TEST_F(MsgDlgTest, FileBeginningWithSeparatorOpensEmptyAndNextShowsItsMessage)
{
    std::vector<std::string> lines = {SEPARATOR};
    const std::vector<std::string> message = Message("1", "甲", {"正文"});
    lines.insert(lines.end(), message.begin(), message.end());
    const std::string path = WriteMessageFile("separator.tmg", lines);
    CMsgDlg popup(nullptr);
    popup.ShowFile(path);
    popup.Show();

    // Record 0 is absent, so the popup opens with empty boxes and the text box shown.
    EXPECT_EQ(BoxText(popup, CMsgDlg::ID_FROM), "");
    EXPECT_EQ(BoxText(popup, CMsgDlg::ID_CONTENT), "");
    EXPECT_TRUE(TextBoxShown(popup));

    ClickButton(popup, CMsgDlg::ID_NEXT);
    EXPECT_EQ(BoxText(popup, CMsgDlg::ID_FROM), "甲");
    EXPECT_EQ(BoxText(popup, CMsgDlg::ID_CONTENT), "正文");
}

TEST_F(MsgDlgTest, MissingFileOpensEmpty)
{
    CMsgDlg popup(nullptr);
    // A file that was never written.
    popup.ShowFile(m_folders.MessageFolder() + "missing.tmg");
    popup.Show();

    // Next on a file with no records changes nothing and does not bring up the browser.
    ClickButton(popup, CMsgDlg::ID_NEXT);
    EXPECT_EQ(BoxText(popup, CMsgDlg::ID_FROM), "");
    EXPECT_TRUE(TextBoxShown(popup));
    EXPECT_FALSE(BrowserShown(popup));
}

TEST_F(MsgDlgTest, ShowsHtmlThroughTheTempPageAndPlainTextOverIt)
{
    const std::string html = "<html><body>你好</body></html>";
    const std::string path = WriteMessageFile(
        "mixed.tmg", MessageFile({Message("2", "网页", {html}), Message("1", "文字", {"纯文本"}),
                                  Message("7", "未知", {"unknown type"})}));
    CMsgDlg popup(nullptr);
    popup.ShowFile(path);
    popup.Show();

    // The temp page holds the HTML as GBK bytes and is written before the browser is pointed at
    // it.
    EXPECT_EQ(m_folders.Root().Read("temp/tikoratemp.html"), Gbk::Literal(html));
    EXPECT_FALSE(TextBoxShown(popup));
    EXPECT_TRUE(BrowserShown(popup));
    EXPECT_EQ(BrowserUrl(popup, CMsgDlg::ID_BROWSER), TempPageUrl());

    // Plain text: the text box is shown again over the browser, which keeps its page.
    ClickButton(popup, CMsgDlg::ID_NEXT);
    EXPECT_EQ(BoxText(popup, CMsgDlg::ID_FROM), "文字");
    EXPECT_TRUE(TextBoxShown(popup));
    EXPECT_FALSE(BrowserShown(popup));
    EXPECT_EQ(BoxText(popup, CMsgDlg::ID_CONTENT), "纯文本");
    EXPECT_EQ(BrowserUrl(popup, CMsgDlg::ID_BROWSER), TempPageUrl());

    // A type the popup does not know: new headers, the content area as it was.
    ClickButton(popup, CMsgDlg::ID_NEXT);
    EXPECT_EQ(BoxText(popup, CMsgDlg::ID_FROM), "未知");
    EXPECT_TRUE(TextBoxShown(popup));
    EXPECT_EQ(BoxText(popup, CMsgDlg::ID_CONTENT), "纯文本");
}

TEST_F(MsgDlgTest, AddressMessageIsLoadedAsGivenAndHidesTheText)
{
    m_folders.Root().Write("page.html", "<p>page</p>");
    // The query string must survive, showing that the address reaches the browser unchanged.
    const std::string address = "file://" + m_folders.Root().PathOf("page.html") + "?q=1";
    const std::string path = WriteMessageFile(
        "address.tmg", MessageFile({Message("1", "文字", {"先看文字"}), Message("0", "网址", {address})}));
    CMsgDlg popup(nullptr);
    popup.ShowFile(path);
    popup.Show();

    // Next moves from the type 1 message to the type 0 address message.
    ClickButton(popup, CMsgDlg::ID_NEXT);
    EXPECT_EQ(BrowserUrl(popup, CMsgDlg::ID_BROWSER), address);
    EXPECT_FALSE(TextBoxShown(popup));
    EXPECT_TRUE(BrowserShown(popup));
    // The hidden text box still holds the last plain text.
    EXPECT_EQ(BoxText(popup, CMsgDlg::ID_CONTENT), "先看文字");
}

TEST_F(MsgDlgTest, ShowsGbkTextAndTheWholeContent)
{
    // Content lines are joined: 80 lines of 100 GBK bytes each.
    const std::vector<std::string> content(80, "汉字" + std::string(96, 'x'));
    const std::string path = WriteMessageFile("long.tmg", MessageFile({Message("1", "系统管理员", content)}));
    CMsgDlg popup(nullptr);
    popup.ShowFile(path);
    popup.Show();

    std::string whole;
    for (const std::string& part : content)
        whole += part;
    EXPECT_EQ(BoxText(popup, CMsgDlg::ID_FROM), "系统管理员");
    EXPECT_EQ(BoxText(popup, CMsgDlg::ID_CONTENT), whole);
}

TEST_F(MsgDlgTest, EscapeStepsForwardAndLeavesThePopupOpenUntilTheCloseBox)
{
    const std::string path = WriteMessageFile(
        "two.tmg", MessageFile({Message("1", "甲", {"a"}), Message("1", "乙", {"b"})}));
    CMsgDlg popup(nullptr);
    popup.ShowFile(path);

    std::string fromAfterEscape;
    bool openAfterEscape = false;
    // Queued to run inside ShowModal's loop. FlushEvents lets the Escape handling finish before
    // the boxes are read, and Close then ends the run.
    popup.CallAfter([&] {
        PressEscape(popup);
        FlushEvents();
        fromAfterEscape = BoxText(popup, CMsgDlg::ID_FROM);
        // Escape must have moved to the second message without ending the modal run.
        openAfterEscape = popup.IsModal() && popup.IsShown();
        popup.Close();
    });
    const int result = popup.ShowModal();

    EXPECT_EQ(fromAfterEscape, "乙");
    EXPECT_TRUE(openAfterEscape);
    // The close box gives the same result as the Close button.
    EXPECT_EQ(result, CMsgDlg::ID_CLOSE);
}

TEST_F(MsgDlgTest, CloseButtonEndsTheModalRun)
{
    const std::string path = WriteMessageFile("one.tmg", MessageFile({Message("1", "甲", {"a"})}));
    CMsgDlg popup(nullptr);
    popup.ShowFile(path);

    // The click is queued so that it arrives while ShowModal is running.
    popup.CallAfter([&] { ClickButton(popup, CMsgDlg::ID_CLOSE); });
    EXPECT_EQ(popup.ShowModal(), CMsgDlg::ID_CLOSE);
}
} // namespace
