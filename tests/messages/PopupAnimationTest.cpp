#include "messages/CMsgDlg.h"

#include "MessageWindowTest.h"
#include "tests/support/WaitFor.h"

#include <algorithm>
#include <vector>

#include <wx/dialog.h>

namespace
{
using PopupAnimationTest = MessageWindowTest;

// Keeps the window's rectangle at every size change and notes its paints, for as long as
// the spy lives.
class WindowSpy
{
public:
    explicit WindowSpy(wxWindow& window) : m_window(window)
    {
        m_window.Bind(wxEVT_SIZE, &WindowSpy::OnSize, this);
        m_window.Bind(wxEVT_PAINT, &WindowSpy::OnPaint, this);
    }
    ~WindowSpy()
    {
        m_window.Unbind(wxEVT_SIZE, &WindowSpy::OnSize, this);
        m_window.Unbind(wxEVT_PAINT, &WindowSpy::OnPaint, this);
    }

    std::vector<wxRect> rects;
    bool painted = false;

private:
    void OnSize(wxSizeEvent& event)
    {
        rects.push_back(m_window.GetRect());
        event.Skip();
    }
    void OnPaint(wxPaintEvent& event)
    {
        painted = true;
        event.Skip();
    }

    wxWindow& m_window;
};

wxPoint Centre(const wxRect& rect)
{
    return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

TEST_F(PopupAnimationTest, OnlyTheFirstPopupOfTheProcessGrowsFromItsCentre)
{
    const std::string path = WriteMessageFile("one.tmg", {"1", "甲", "d", "t", "正文"});

    CMsgDlg first(nullptr);
    first.ShowFile(path);
    WindowSpy firstSpy(first);
    const wxRect full = first.GetRect(); // the opening starts from its first step as it shows
    first.Show();
    // Ten steps from a tenth of the size, 10 ms apart, centred where the window is. The
    // toolkit reports sizes as the X server confirms them, so a size may come late, after
    // the next step's move: the first step and the last are checked whole.
    auto smallest = [&] {
        return std::min_element(firstSpy.rects.begin(), firstSpy.rects.end(),
                                [](const wxRect& a, const wxRect& b) { return a.width < b.width; });
    };
    ASSERT_TRUE(WaitFor([&] {
        return !firstSpy.rects.empty() && smallest()->width <= full.width / 10 &&
               firstSpy.rects.back().width >= full.width - 1;
    }));
    for (const wxRect& step : {*smallest(), firstSpy.rects.back()})
    {
        EXPECT_NEAR(Centre(step).x, Centre(full).x, 1);
        EXPECT_NEAR(Centre(step).y, Centre(full).y, 1);
    }
    EXPECT_EQ(smallest()->GetSize(), wxSize(full.width / 20 * 2, full.height / 20 * 2));
    EXPECT_EQ(firstSpy.rects.back().GetSize(), wxSize(full.width / 2 * 2, full.height / 2 * 2));
    first.Hide();

    CMsgDlg second(nullptr);
    second.ShowFile(path);
    WindowSpy secondSpy(second);
    const wxRect secondFull = second.GetRect();
    second.Show();
    ASSERT_TRUE(WaitFor([&] { return secondSpy.painted; }));
    // An animation would have shrunk the window within a few steps' time.
    EXPECT_FALSE(WaitFor(
        [&] {
            return std::any_of(secondSpy.rects.begin(), secondSpy.rects.end(),
                               [&](const wxRect& rect) { return rect.width < secondFull.width; });
        },
        500));
}
} // namespace
