#pragma once

#include "controls/PageHost.h"
#include "platform/Gbk.h"

#include <string>
#include <vector>

// The application as a page sees it, recording what the page asks for.
class FakePageHost : public PageHost
{
public:
    std::string skin = Gbk::Literal("飘雪之冬");
    std::vector<int> switches;   // every SwitchPage, in order
    std::vector<bool> closes;    // every ClosePages, in order
    int skinFailures = 0;
    int settingsShown = 0;       // every ShowSettings

    const std::string& SkinName() const override { return skin; }
    void SwitchPage(int page) override { switches.push_back(page); }
    void ClosePages(bool accepted) override { closes.push_back(accepted); }
    void SkinInitFailed() override { ++skinFailures; }
    void ShowSettings() override { ++settingsShown; }
};
