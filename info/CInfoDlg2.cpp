#include "info/CInfoDlg2.h"

CInfoDlg2::CInfoDlg2(PageHost& host) : CSkinPage(host) {}

CInfoDlg2::~CInfoDlg2() = default;

bool CInfoDlg2::OnInitDialog()
{
    if (!LoadBackground("page3.bmp") || !CreateCommonButtons() ||
        !CreateSkinButton(m_btnRefresh, "refresh.bmp", REFRESH_BUTTON, ID_CMD_REFRESH))
        return false;
    PublishTitle();
    return true;
}
