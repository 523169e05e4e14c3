#include "controls/CSkinButton.h"

#include "tests/controls/ControlFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <sys/inotify.h>
#include <unistd.h>

namespace
{
constexpr int BUTTON_ID = 6026;
const wxRect BUTTON_RECT(100, 50, 40, 20);

// Red tags of the three state images.
constexpr unsigned char NORMAL_TAG = 10;
constexpr unsigned char HOVER_TAG = 20;
constexpr unsigned char PRESSED_TAG = 30;

class CSkinButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skin folder name that is not ASCII, as the default skin's is.
        m_normal = m_folder.PathOf("飘雪之冬/normal.bmp");
        m_hover = m_folder.PathOf("飘雪之冬/hover.bmp");
        m_pressed = m_folder.PathOf("飘雪之冬/pressed.bmp");
        WriteBmp(TaggedImage(BUTTON_RECT.width, BUTTON_RECT.height, NORMAL_TAG), m_normal);
        WriteBmp(TaggedImage(BUTTON_RECT.width, BUTTON_RECT.height, HOVER_TAG), m_hover);
        WriteBmp(TaggedImage(BUTTON_RECT.width, BUTTON_RECT.height, PRESSED_TAG), m_pressed);
    }

    CSkinButton* CreateShownButton()
    {
        auto* button = new CSkinButton;
        EXPECT_TRUE(button->CreateFromFiles(wxString(), 0, BUTTON_RECT, m_frame.panel(), BUTTON_ID, m_normal,
                                            m_hover, m_pressed));
        m_frame.Show();
        return button;
    }

    // Waits until the button shows the image with this tag, whole and in place.
    static bool WaitForImage(CSkinButton* button, unsigned char tag)
    {
        const wxImage expected = TaggedImage(BUTTON_RECT.width, BUTTON_RECT.height, tag);
        return WaitFor([&] { return AreaShows(GrabClient(button), wxRect(BUTTON_RECT.GetSize()), expected); });
    }

    TempFolder m_folder;
    PanelFrame m_frame;
    std::string m_normal;
    std::string m_hover;
    std::string m_pressed;
    wxUIActionSimulator m_mouse;
};

TEST_F(CSkinButtonTest, HoverImageOnlyFiveOrMorePixelsInside)
{
    CSkinButton* button = CreateShownButton();
    ASSERT_TRUE(WaitForImage(button, NORMAL_TAG));

    struct Row
    {
        wxPoint point; // in the button
        bool hover;
    };
    // Every row changes the state, so that waiting for the image proves the move arrived.
    const Row rows[] = {
        {{5, 5}, true},    // top-left corner of the inner rectangle: inside
        {{4, 4}, false},   // one pixel into the border
        {{34, 14}, true},  // bottom-right corner of the inner rectangle: inside
        {{35, 14}, false}, // right edge of the inner rectangle: outside
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "pointer at (" << row.point.x << ", " << row.point.y << ")");
        m_mouse.MouseMove(button->ClientToScreen(row.point));
        EXPECT_TRUE(WaitForImage(button, row.hover ? HOVER_TAG : NORMAL_TAG));
        EXPECT_EQ(button->GetCursor().IsOk(), row.hover) << "the hand shows in the hover state only";
        if (row.hover)
        {
            EXPECT_TRUE(WaitFor([] {
                const PointerShape pointer = CurrentPointer();
                return pointer.size == wxSize(32, 32) && pointer.hotSpot == wxPoint(5, 0);
            })) << "the hand points with its fingertip";
        }
    }
}

TEST_F(CSkinButtonTest, CommandOnceAtThePressThenHoverImage)
{
    CSkinButton* button = CreateShownButton();
    int commands = 0;
    m_frame.panel()->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        EXPECT_EQ(event.GetEventObject(), button);
        ++commands;
    }, BUTTON_ID);

    // Into the button from its border, so the move is a move even where an earlier run
    // left the pointer.
    m_mouse.MouseMove(button->ClientToScreen(wxPoint(1, 1)));
    ASSERT_TRUE(WaitForImage(button, NORMAL_TAG));
    m_mouse.MouseMove(button->ClientToScreen(wxPoint(20, 10)));
    ASSERT_TRUE(WaitForImage(button, HOVER_TAG));
    m_mouse.MouseDown();
    EXPECT_TRUE(WaitFor([&] { return commands == 1; })) << "the command comes at the press";
    EXPECT_TRUE(WaitForImage(button, PRESSED_TAG));

    m_mouse.MouseUp();
    EXPECT_TRUE(WaitForImage(button, HOVER_TAG)) << "after the release the pointer is still over the button";
    FlushEvents();
    EXPECT_EQ(commands, 1) << "the release sends nothing";
}

// Whether a file was opened since the watch began.
class OpenWatch
{
public:
    explicit OpenWatch(const std::string& path) : m_fd(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(m_fd, path.c_str(), IN_OPEN);
    }
    ~OpenWatch() { close(m_fd); }
    bool Opened() const
    {
        char buffer[4096];
        return read(m_fd, buffer, sizeof buffer) > 0;
    }

private:
    int m_fd;
};

TEST_F(CSkinButtonTest, CreationStopsAtTheFirstFileThatFails)
{
    const std::string missing = m_folder.PathOf("飘雪之冬/missing.bmp");
    const std::string text = m_folder.Write("飘雪之冬/notes.bmp", "not a picture");

    struct Row
    {
        const char* what;
        std::string normal, hover;
        bool created;
    };
    const Row rows[] = {
        {"hover file missing", m_normal, missing, false},
        {"hover file is no bitmap", m_normal, text, false},
        {"normal file missing", missing, m_hover, false},
        {"all three load", m_normal, m_hover, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        OpenWatch pressedWatch(m_pressed);
        auto* button = new CSkinButton;
        const size_t childrenBefore = m_frame.panel()->GetChildren().size();

        EXPECT_EQ(button->CreateFromFiles(wxString(), 0, BUTTON_RECT, m_frame.panel(), BUTTON_ID, row.normal,
                                          row.hover, m_pressed),
                  row.created);
        EXPECT_EQ(pressedWatch.Opened(), row.created) << "the pressed file is read only after the first two";
        EXPECT_EQ(m_frame.panel()->GetChildren().size(), childrenBefore + (row.created ? 1 : 0));
        if (row.created)
            button->Destroy();
        else
            delete button;
    }
}
} // namespace
