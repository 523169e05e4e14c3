#pragma once

#include <string>

// What the settings dialog needs of the running application: the current skin name,
// which the application holds for the whole run, and closing both pages before the
// program starts anew with another skin. The application object implements it.
class SetupHost
{
public:
    virtual ~SetupHost() = default;

    // The current skin name, GBK text.
    virtual std::string CurrentSkin() const = 0;
    virtual void SetCurrentSkin(const std::string& skin) = 0;

    // Closes both pages as their own close commands do; accepted says whether as OK.
    virtual void ClosePages(bool accepted) = 0;
};
