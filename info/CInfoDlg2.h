#pragma once

#include "controls/CSkinButton.h"
#include "controls/CSkinPage.h"
#include "controls/PageRect.h"

// The info page: the second page in the program's window, with the same buttons, tabs
// and dragging as the clock page and a refresh button of its own.
class CInfoDlg2 : public CSkinPage
{
public:
    // Loads the daily information from the vendor's web site.
    static constexpr int ID_CMD_REFRESH = 6030;

    static constexpr PageRect REFRESH_BUTTON{150, 290, 250, 320};

    explicit CInfoDlg2(PageHost& host);
    ~CInfoDlg2() override;

protected:
    bool OnInitDialog() override;

private:
    CSkinButton m_btnRefresh;
};
