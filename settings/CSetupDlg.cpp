#include "settings/CSetupDlg.h"

#include "controls/WxGbk.h"
#include "messages/CHistoryDlg.h"
#include "platform/Folders.h"
#include "platform/Gbk.h"
#include "platform/Shell.h"
#include "settings/GameShortcut.h"
#include "settings/SettingsFile.h"
#include "settings/SetupHost.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>
#include <wx/xrc/xmlres.h>

namespace
{
constexpr const char* TEMPLATE = "CSetupDlg";

// The user's messages, UTF-8.
constexpr const char* INTEGER_PROMPT = "请输入一个整数。";
constexpr const char* CHANGE_SKIN_QUESTION = "要更换当前的外观吗?";
constexpr const char* BOOKMARK_ADDED = "Pobo游戏已加入书签:)!";
constexpr const char* CLOCK_NOT_SET = "时间设置失败";
constexpr const char* RESTART_FAILED = "无法重新启动Tikora，请再次启动它。";
// Their buttons, in Chinese like the rest of the program whatever the desktop's language.
constexpr const char* YES_LABEL = "是(&Y)";
constexpr const char* NO_LABEL = "否(&N)";
constexpr const char* OK_LABEL = "确定";

// Digits a number box takes: as many as its template width holds. A year box takes five,
// so a year above 65535 can be typed (and goes to the clock cut to 16 bits).
constexpr int CLOCK_BOX_DIGITS = 5;
constexpr int ALARM_BOX_DIGITS = 3;

// The clock takes each time field as a 16-bit unsigned value, as the machine's time
// structure holds it.
int As16Bits(int value)
{
    return static_cast<std::uint16_t>(value);
}

wxString Text(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

// A message box over a window (or none) with a title and, when given, details under the
// text; answers the button pressed (wxID_OK, wxID_YES, wxID_NO).
int ShowMessageBox(wxWindow* parent, const wxString& title, const char* text, long style,
                   const wxString& details = wxString())
{
    wxMessageDialog box(parent, Text(text), title, style);
    box.SetYesNoLabels(Text(YES_LABEL), Text(NO_LABEL));
    box.SetOKLabel(Text(OK_LABEL));
    if (!details.empty())
        box.SetExtendedMessage(details);
    return box.ShowModal();
}

// A message box over the dialog, with its title.
int ShowMessage(wxWindow* dialog, const char* text, long style)
{
    return ShowMessageBox(dialog, dialog->GetLabel(), text, style);
}

// The names of the folders in the skin folder that can be skin names (GBK), unsorted; none
// when there is no skin folder.
std::vector<std::string> SkinNames()
{
    std::vector<std::string> names;
    std::error_code error;
    const std::filesystem::directory_iterator end;
    for (std::filesystem::directory_iterator entry(Folders::SkinFolder(), error); !error && entry != end;
         entry.increment(error))
    {
        std::error_code notFolder;
        if (!entry->is_directory(notFolder))
            continue;
        // A name that is no GBK text cannot be stored as the skin's name.
        if (std::optional<std::string> name = Gbk::FromUtf8(entry->path().filename().string()))
            names.push_back(*name);
    }
    return names;
}
} // namespace

// Field order of the number boxes' exchange: reading stops at the first one that fails.
const CSetupDlg::NumberField CSetupDlg::NUMBER_FIELDS[] = {
    {&CSetupDlg::m_nClockSecond, ID_CLOCK_SECOND, CLOCK_BOX_DIGITS},
    {&CSetupDlg::m_nAlarmMinute, ID_ALARM_MINUTE, ALARM_BOX_DIGITS},
    {&CSetupDlg::m_nAlarmHour, ID_ALARM_HOUR, ALARM_BOX_DIGITS},
    {&CSetupDlg::m_nClockMonth, ID_CLOCK_MONTH, CLOCK_BOX_DIGITS},
    {&CSetupDlg::m_nClockMinute, ID_CLOCK_MINUTE, CLOCK_BOX_DIGITS},
    {&CSetupDlg::m_nClockHour, ID_CLOCK_HOUR, CLOCK_BOX_DIGITS},
    {&CSetupDlg::m_nClockDay, ID_CLOCK_DAY, CLOCK_BOX_DIGITS},
    {&CSetupDlg::m_nClockYear, ID_CLOCK_YEAR, CLOCK_BOX_DIGITS},
};

CSetupDlg::CSetupDlg(wxWindow* owner, SetupHost& host) : m_host(host)
{
    const bool loaded = wxXmlResource::Get()->LoadDialog(this, owner, TEMPLATE);
    wxASSERT_MSG(loaded, "the dialog templates are loaded at start-up (InitXmlResource)");
    m_skinList = Control<wxComboBox>(ID_SKIN_LIST);
    m_alarmOn = Control<wxCheckBox>(ID_ALARM_ON);
    m_statusBarReminder = Control<wxRadioButton>(ID_STATUS_BAR_REMINDER);
    m_popupReminder = Control<wxRadioButton>(ID_POPUP_REMINDER);
    m_alarmMessage = Control<wxTextCtrl>(ID_ALARM_MESSAGE);
    m_festivalScope = {{Control<wxRadioButton>(ID_SCOPE_ALL), Control<wxRadioButton>(ID_SCOPE_IMPORTANT),
                        Control<wxRadioButton>(ID_SCOPE_NONE)},
                       XRCCTRL(*this, "festival_scope_none", wxRadioButton)};
    m_festivalLead = {{Control<wxRadioButton>(ID_LEAD_ON_THE_DAY), Control<wxRadioButton>(ID_LEAD_ONE_DAY),
                       Control<wxRadioButton>(ID_LEAD_TWO_DAYS)},
                      XRCCTRL(*this, "festival_lead_none", wxRadioButton)};

    for (const NumberField& number : NUMBER_FIELDS)
    {
        wxTextCtrl* box = Control<wxTextCtrl>(number.id);
        box->SetValidator(wxTextValidator(wxFILTER_DIGITS));
        box->SetMaxLength(number.digits);
    }
    SetAffirmativeId(ID_OK);
    SetEscapeId(ID_CANCEL);

    Bind(wxEVT_INIT_DIALOG, &CSetupDlg::OnInitDialog, this);
    Bind(wxEVT_BUTTON, &CSetupDlg::OnHistory, this, ID_HISTORY);
    Bind(wxEVT_BUTTON, &CSetupDlg::OnChangeSkin, this, ID_CHANGE_SKIN);
    Bind(wxEVT_CHECKBOX, &CSetupDlg::OnAlarmCheck, this, ID_ALARM_ON);
    Bind(wxEVT_BUTTON, &CSetupDlg::OnBookmark, this, ID_BOOKMARK);
    Bind(wxEVT_BUTTON, &CSetupDlg::OnOK, this, ID_OK);
    Bind(wxEVT_BUTTON, &CSetupDlg::OnCancel, this, ID_CANCEL);
}

bool CSetupDlg::TransferDataToWindow()
{
    m_alarmOn->SetValue(m_bAlarmOn != 0);
    // Every value but 1 shows the popup-window reminder.
    (m_bStatusBarReminder == 1 ? m_statusBarReminder : m_popupReminder)->SetValue(true);
    m_alarmMessage->ChangeValue(WxGbk::Shown(m_strAlarmMessage));
    for (const NumberField& number : NUMBER_FIELDS)
        Control<wxTextCtrl>(number.id)->ChangeValue(wxString::Format("%d", this->*number.field));
    m_festivalScope.Choose(m_nFestivalScope);
    m_festivalLead.Choose(m_nFestivalLead);
    return true;
}

bool CSetupDlg::TransferDataFromWindow()
{
    m_bAlarmOn = m_alarmOn->GetValue() ? 1 : 0;
    m_bStatusBarReminder = m_statusBarReminder->GetValue() ? 1 : 0;
    // A message the user did not touch goes back byte for byte, even one that GBK
    // cannot show.
    if (m_alarmMessage->IsModified())
        m_strAlarmMessage = WxGbk::Taken(m_alarmMessage->GetValue());
    for (const NumberField& number : NUMBER_FIELDS)
    {
        if (!ReadNumber(number))
            return false;
    }
    m_nFestivalScope = m_festivalScope.Chosen();
    m_nFestivalLead = m_festivalLead.Chosen();
    return true;
}

bool CSetupDlg::ReadNumber(const NumberField& number)
{
    wxTextCtrl* box = Control<wxTextCtrl>(number.id);
    long value = 0;
    if (box->GetValue().Strip(wxString::both).ToLong(&value) && value >= INT_MIN && value <= INT_MAX)
    {
        this->*number.field = static_cast<int>(value);
        return true;
    }
    ShowMessage(this, INTEGER_PROMPT, wxOK | wxICON_WARNING);
    box->SetFocus();
    box->SelectAll();
    return false;
}

void CSetupDlg::OnInitDialog(wxInitDialogEvent&)
{
    const SettingsFile settings;
    m_bAlarmOn = settings.AlarmOn();
    m_bStatusBarReminder = settings.StatusBarReminder();
    m_nFestivalScope = settings.FestivalScope();
    m_nFestivalLead = settings.FestivalLead();
    const std::optional<TimeOfDay> alarmTime = settings.AlarmTime();
    m_strAlarmMessage = settings.AlarmMessage();
    // A PTIME that is no time of day leaves the alarm boxes at 0:0.
    if (alarmTime)
    {
        m_nAlarmHour = alarmTime->hour;
        m_nAlarmMinute = alarmTime->minute;
    }
    EnableAlarmBoxes();
    ShowClockTime(CurrentClock().Now());
    m_clockShown = ClockBoxes();
    TransferDataToWindow();
    FillSkinList();
    SelectCurrentSkin();
}

void CSetupDlg::OnHistory(wxCommandEvent&)
{
    CHistoryDlg history(nullptr);
    history.ShowModal();
}

void CSetupDlg::OnChangeSkin(wxCommandEvent&)
{
    // Without a chosen skin there is nothing to change to.
    const int chosen = m_skinList->GetSelection();
    if (chosen == wxNOT_FOUND)
        return;
    if (ShowMessage(this, CHANGE_SKIN_QUESTION, wxYES_NO | wxICON_QUESTION) != wxID_YES)
        return;
    const std::string skin = WxGbk::Taken(m_skinList->GetString(chosen));
    m_host.SetSkinName(skin);
    SettingsFile().SetSkin(skin);
    m_host.ClosePages(false);
    // The pages are gone: a program that cannot start anew says so rather than vanish.
    if (!CurrentShell().StartProgram(Folders::InstalledProgram(Folders::OwnExecutable())))
        ShowMessage(this, RESTART_FAILED, wxOK | wxICON_ERROR);
    EndDialog(wxID_CANCEL);
}

void CSetupDlg::OnAlarmCheck(wxCommandEvent&)
{
    // The check box is read before any number box, so a number that fails to read still
    // leaves the new check state to act on.
    TransferDataFromWindow();
    EnableAlarmBoxes();
}

void CSetupDlg::OnBookmark(wxCommandEvent&)
{
    if (GameShortcut::Write())
        ShowMessage(this, BOOKMARK_ADDED, wxOK | wxICON_INFORMATION);
}

void CSetupDlg::OnOK(wxCommandEvent&)
{
    if (!TransferDataFromWindow())
        return;
    SetClockIfChanged();
    WriteSettings();
    EndDialog(wxID_OK);
}

void CSetupDlg::OnCancel(wxCommandEvent&)
{
    EndDialog(wxID_CANCEL);
}

void CSetupDlg::EnableAlarmBoxes()
{
    for (wxTextCtrl* box : {m_alarmMessage, Control<wxTextCtrl>(ID_ALARM_HOUR), Control<wxTextCtrl>(ID_ALARM_MINUTE)})
        box->Enable(m_bAlarmOn != 0);
}

void CSetupDlg::ShowClockTime(const LocalTime& now)
{
    m_nClockYear = now.year;
    m_nClockMonth = now.month;
    m_nClockDay = now.day;
    m_nClockHour = now.hour;
    m_nClockMinute = now.minute;
    m_nClockSecond = now.second;
}

LocalTime CSetupDlg::ClockBoxes() const
{
    return MakeLocalTime(m_nClockYear, m_nClockMonth, m_nClockDay, m_nClockHour, m_nClockMinute, m_nClockSecond);
}

void CSetupDlg::SetClockIfChanged() const
{
    if (ClockBoxes() == m_clockShown)
        return;
    // The system may ask the user for a password before it answers, so the dialog does
    // not wait: it closes and the pages go on. A time the clock refuses (month 13, no
    // right to set it) changes nothing; the settings are written all the same, and the
    // refusal is told in one message box when it comes, after the dialog has gone.
    const LocalTime time = MakeLocalTime(As16Bits(m_nClockYear), As16Bits(m_nClockMonth), As16Bits(m_nClockDay),
                                         As16Bits(m_nClockHour), As16Bits(m_nClockMinute), As16Bits(m_nClockSecond));
    CurrentClock().SetLocalTime(time, [title = GetLabel()](const ClockSetting& outcome) {
        if (outcome.set)
            return;
        const wxString reason = wxString::FromUTF8(outcome.reason);
        wxTheApp->CallAfter([title, reason] {
            ShowMessageBox(nullptr, title, CLOCK_NOT_SET, wxOK | wxICON_ERROR, reason);
        });
    });
}

void CSetupDlg::WriteSettings() const
{
    const SettingsFile settings;
    settings.SetAlarmTime(m_nAlarmHour, m_nAlarmMinute);
    settings.SetAlarmMessage(m_strAlarmMessage);
    settings.SetAlarmOn(m_bAlarmOn);
    settings.SetStatusBarReminder(m_bStatusBarReminder);
    settings.SetFestivalScope(m_nFestivalScope);
    settings.SetFestivalLead(m_nFestivalLead);
}

void CSetupDlg::FillSkinList()
{
    for (const std::string& name : SkinNames())
        m_skinList->Append(WxGbk::Shown(name));
}

// The list's own prefix search, without regard to letter case, from the second entry on
// round to the first.
void CSetupDlg::SelectCurrentSkin()
{
    const wxString current = WxGbk::Shown(m_host.SkinName()).Lower();
    const unsigned count = m_skinList->GetCount();
    for (unsigned step = 1; step <= count; ++step)
    {
        const unsigned index = step % count;
        if (m_skinList->GetString(index).Lower().StartsWith(current))
        {
            m_skinList->SetSelection(static_cast<int>(index));
            return;
        }
    }
}

int CSetupDlg::RadioChoice::Chosen() const
{
    for (std::size_t index = 0; index < options.size(); ++index)
    {
        if (options[index]->GetValue())
            return static_cast<int>(index);
    }
    return -1;
}

void CSetupDlg::RadioChoice::Choose(int index) const
{
    const bool known = index >= 0 && static_cast<std::size_t>(index) < options.size();
    (known ? options[static_cast<std::size_t>(index)] : none)->SetValue(true);
}
