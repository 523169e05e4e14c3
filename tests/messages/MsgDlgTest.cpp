#include "messages/CMsgDlg.h"

#include "MessageWindowTest.h"
#include "platform/Gbk.h"
#include "tests/support/WaitFor.h"

#include <string>
#include <vector>

namespace
{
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
    std::vector<std::string> lines;
    for (const auto& message : messages)
    {
        if (!lines.empty())
            lines.push_back(SEPARATOR);
        lines.insert(lines.end(), message.begin(), message.end());
    }
    return lines;
}

// One popup per test, on a message file of the test's.
class MsgDlgTest : public MessageWindowTest
{
protected:
    // Writes the message file and points the popup at it.
    void SetFile(const std::vector<std::string>& lines)
    {
        m_popup.ShowFile(WriteMessageFile("messages.tmg", lines));
    }

    // Writes the message file and opens the popup on it, without a modal run.
    void Open(const std::vector<std::string>& lines)
    {
        SetFile(lines);
        m_popup.Show();
    }

    void Click(int id) { ClickButton(m_popup, id); }
    std::string Box(int id) const { return BoxText(m_popup, id); }
    std::string PageUrl() const { return BrowserUrl(m_popup, CMsgDlg::ID_BROWSER); }
    bool TextBoxShown() const { return m_popup.FindWindow(CMsgDlg::ID_CONTENT)->IsShown(); }
    bool BrowserShown() const { return m_popup.FindWindow(CMsgDlg::ID_BROWSER)->IsShown(); }

    CMsgDlg m_popup{nullptr};
};

TEST_F(MsgDlgTest, WalksThreeMessagesWithoutWrappingAround)
{
    Open(MessageFile({Message("1", "甲", {"第一条"}), Message("1", "乙", {"第二条"}),
                      Message("1", "丙", {"第三条"})}));

    struct Step
    {
        int button; // 0: none, the popup has just opened
        const char* from;
        const char* content;
    };
    const std::vector<Step> steps = {
        {0, "甲", "第一条"},
        {CMsgDlg::ID_NEXT, "乙", "第二条"},
        {CMsgDlg::ID_NEXT, "丙", "第三条"},
        {CMsgDlg::ID_NEXT, "丙", "第三条"}, // no fourth message: nothing changes
        {CMsgDlg::ID_PREV, "乙", "第二条"},
        {CMsgDlg::ID_PREV, "甲", "第一条"},
        {CMsgDlg::ID_PREV, "甲", "第一条"}, // no wrap to the last message
    };
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        SCOPED_TRACE("step " + std::to_string(i));
        if (steps[i].button != 0)
            Click(steps[i].button);
        EXPECT_EQ(Box(CMsgDlg::ID_FROM), steps[i].from);
        EXPECT_EQ(Box(CMsgDlg::ID_DATE), "2002-06-15");
        EXPECT_EQ(Box(CMsgDlg::ID_TIME), "08:30");
        EXPECT_EQ(Box(CMsgDlg::ID_CONTENT), steps[i].content);
    }
}

TEST_F(MsgDlgTest, StopsAtAnAbsentMessage)
{
    // The second message's type line begins with a GBK character: it is absent, and the
    // third cannot be reached from the first.
    Open(MessageFile({Message("1", "甲", {"a"}), Message("类型", "乙", {"b"}), Message("1", "丙", {"c"})}));

    Click(CMsgDlg::ID_NEXT);
    EXPECT_EQ(Box(CMsgDlg::ID_FROM), "甲");
}

TEST_F(MsgDlgTest, FileBeginningWithSeparatorOpensEmptyAndNextShowsItsMessage)
{
    std::vector<std::string> lines = {SEPARATOR};
    const std::vector<std::string> message = Message("1", "甲", {"正文"});
    lines.insert(lines.end(), message.begin(), message.end());
    Open(lines);

    EXPECT_EQ(Box(CMsgDlg::ID_FROM), "");
    EXPECT_EQ(Box(CMsgDlg::ID_CONTENT), "");
    EXPECT_TRUE(TextBoxShown());

    Click(CMsgDlg::ID_NEXT);
    EXPECT_EQ(Box(CMsgDlg::ID_FROM), "甲");
    EXPECT_EQ(Box(CMsgDlg::ID_CONTENT), "正文");
}

TEST_F(MsgDlgTest, MissingFileOpensEmpty)
{
    m_popup.ShowFile(m_folders.MessageFolder() + "missing.tmg");
    m_popup.Show();

    Click(CMsgDlg::ID_NEXT);
    EXPECT_EQ(Box(CMsgDlg::ID_FROM), "");
    EXPECT_TRUE(TextBoxShown());
    EXPECT_FALSE(BrowserShown());
}

TEST_F(MsgDlgTest, ShowsHtmlThroughTheTempPageAndPlainTextOverIt)
{
    const std::string html = "<html><body>你好</body></html>";
    Open(MessageFile({Message("2", "网页", {html}), Message("1", "文字", {"纯文本"}),
                      Message("7", "未知", {"unknown type"})}));

    EXPECT_EQ(m_folders.Root().Read("temp/tikoratemp.html"), Gbk::Literal(html));
    EXPECT_FALSE(TextBoxShown());
    EXPECT_TRUE(BrowserShown());
    EXPECT_EQ(PageUrl(), TempPageUrl());

    // Plain text: the text box is shown again over the browser, which keeps its page.
    Click(CMsgDlg::ID_NEXT);
    EXPECT_EQ(Box(CMsgDlg::ID_FROM), "文字");
    EXPECT_TRUE(TextBoxShown());
    EXPECT_FALSE(BrowserShown());
    EXPECT_EQ(Box(CMsgDlg::ID_CONTENT), "纯文本");
    EXPECT_EQ(PageUrl(), TempPageUrl());

    // A type the popup does not know: new headers, the content area as it was.
    Click(CMsgDlg::ID_NEXT);
    EXPECT_EQ(Box(CMsgDlg::ID_FROM), "未知");
    EXPECT_TRUE(TextBoxShown());
    EXPECT_EQ(Box(CMsgDlg::ID_CONTENT), "纯文本");
}

TEST_F(MsgDlgTest, AddressMessageIsLoadedAsGivenAndHidesTheText)
{
    m_folders.Root().Write("page.html", "<p>page</p>");
    const std::string address = "file://" + m_folders.Root().PathOf("page.html") + "?q=1";
    Open(MessageFile({Message("1", "文字", {"先看文字"}), Message("0", "网址", {address})}));

    Click(CMsgDlg::ID_NEXT);
    EXPECT_EQ(PageUrl(), address);
    EXPECT_FALSE(TextBoxShown());
    EXPECT_TRUE(BrowserShown());
    // The hidden text box still holds the last plain text.
    EXPECT_EQ(Box(CMsgDlg::ID_CONTENT), "先看文字");
}

TEST_F(MsgDlgTest, ShowsGbkTextAndTheWholeContent)
{
    // Content lines are joined: 80 lines of 100 GBK bytes each.
    const std::vector<std::string> content(80, "汉字" + std::string(96, 'x'));
    Open(MessageFile({Message("1", "系统管理员", content)}));

    std::string whole;
    for (const std::string& part : content)
        whole += part;
    EXPECT_EQ(Box(CMsgDlg::ID_FROM), "系统管理员");
    EXPECT_EQ(Box(CMsgDlg::ID_CONTENT), whole);
}

TEST_F(MsgDlgTest, EscapeStepsForwardAndLeavesThePopupOpenUntilTheCloseBox)
{
    SetFile(MessageFile({Message("1", "甲", {"a"}), Message("1", "乙", {"b"})}));

    std::string fromAfterEscape;
    bool openAfterEscape = false;
    m_popup.CallAfter([&] {
        PressEscape(m_popup);
        FlushEvents();
        fromAfterEscape = Box(CMsgDlg::ID_FROM);
        openAfterEscape = m_popup.IsModal() && m_popup.IsShown();
        m_popup.Close();
    });
    const int result = m_popup.ShowModal();

    EXPECT_EQ(fromAfterEscape, "乙");
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(result, CMsgDlg::ID_CLOSE);
}

TEST_F(MsgDlgTest, CloseButtonEndsTheModalRun)
{
    SetFile(MessageFile({Message("1", "甲", {"a"})}));

    m_popup.CallAfter([&] { Click(CMsgDlg::ID_CLOSE); });
    EXPECT_EQ(m_popup.ShowModal(), CMsgDlg::ID_CLOSE);
}
} // namespace
