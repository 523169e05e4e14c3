#pragma once

#include "platform/Clock.h"

#include <array>
#include <string>

#include <wx/dialog.h>

class SetupHost;
class wxCheckBox;
class wxComboBox;
class wxRadioButton;
class wxTextCtrl;

// The settings dialog, run modally from both pages' help command: it sets the
// computer's clock, changes the skin by starting the program anew, edits the alarm and
// reminder keys of the settings file, opens the message history and writes the game
// site's shortcut. Every value is read fresh when it opens.
class CSetupDlg : public wxDialog
{
public:
    // Control ids of the dialog's template (resources/CSetupDlg.xrc).
    enum : int
    {
        ID_OK = 1,
        ID_CANCEL = 2,
        ID_BOOKMARK = 3, // "生成书签"
        ID_ALARM_MESSAGE = 1037,
        ID_ALARM_ON = 1042, // "开启"
        ID_ALARM_HOUR = 1048,
        ID_ALARM_MINUTE = 1049,
        ID_CLOCK_YEAR = 1050,
        ID_CLOCK_MONTH = 1059,
        ID_CLOCK_DAY = 1060,
        ID_CLOCK_HOUR = 1061,
        ID_CLOCK_MINUTE = 1062,
        ID_CLOCK_SECOND = 1063,
        ID_CHANGE_SKIN = 1066, // "更改"
        ID_HISTORY = 1067,     // "历史消息"
        ID_STATUS_BAR_REMINDER = 1068,
        ID_SKIN_LIST = 1070,
        ID_POPUP_REMINDER = 1071,
        ID_SCOPE_ALL = 1072,
        ID_SCOPE_IMPORTANT = 1073,
        ID_SCOPE_NONE = 1074,
        ID_LEAD_ONE_DAY = 1075,
        ID_LEAD_TWO_DAYS = 1076,
        ID_LEAD_ON_THE_DAY = 1077,
    };

    // owner: the window the dialog belongs to, or nullptr.
    CSetupDlg(wxWindow* owner, SetupHost& host);

    // The fields to their controls, and back in field order; reading stops at the first
    // number box that holds no integer, after telling the user.
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    // Three radio buttons of which at most one is chosen, by index 0..2, -1 for none.
    struct RadioChoice
    {
        std::array<wxRadioButton*, 3> options;
        wxRadioButton* none; // hidden: GTK keeps one button of a group on

        int Chosen() const;
        void Choose(int index) const;
    };
    // A number box, the field it exchanges with and the digits it takes.
    struct NumberField
    {
        int CSetupDlg::*field;
        int id;
        int digits;
    };
    static const NumberField NUMBER_FIELDS[];

    void OnInitDialog(wxInitDialogEvent& event);
    void OnHistory(wxCommandEvent& event);
    void OnChangeSkin(wxCommandEvent& event);
    void OnAlarmCheck(wxCommandEvent& event);
    void OnBookmark(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    void EnableAlarmBoxes();
    void ShowClockTime(const LocalTime& now);
    LocalTime ClockBoxes() const;
    void SetClockIfChanged() const;
    void WriteSettings() const;
    void FillSkinList();
    void SelectCurrentSkin();
    bool ReadNumber(const NumberField& number);

    // The template's control of an id.
    template <typename T>
    T* Control(int id) const
    {
        return wxStaticCast(FindWindow(id), T);
    }

    SetupHost& m_host;

    wxComboBox* m_skinList;
    wxCheckBox* m_alarmOn;
    wxRadioButton* m_statusBarReminder;
    wxRadioButton* m_popupReminder;
    wxTextCtrl* m_alarmMessage;
    RadioChoice m_festivalScope;
    RadioChoice m_festivalLead;

    // The fields, in the order of their exchange with the controls.
    int m_bAlarmOn = 0;
    int m_bStatusBarReminder = 0;
    std::string m_strAlarmMessage; // GBK
    int m_nClockSecond = 0;
    int m_nAlarmMinute = 0;
    int m_nAlarmHour = 0;
    int m_nClockMonth = 0;
    int m_nClockMinute = 0;
    int m_nClockHour = 0;
    int m_nClockDay = 0;
    int m_nClockYear = 0;
    int m_nFestivalScope = -1;
    int m_nFestivalLead = -1;

    // What the six time boxes showed when the dialog opened: the clock is set only when
    // the user changed one of them, and then to what they show.
    LocalTime m_clockShown{};
};
