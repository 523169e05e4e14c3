#pragma once

#include <string>

// What the settings dialog needs of the running application: the current skin name,
// which the application holds for the whole run, and closing both pages before the
// program starts anew with another skin. The application object implements it; tests
// hand in a fake.
class SetupHost
{
public:
    virtual ~SetupHost() = default;

    // The current skin's name (GBK), the name of its folder below "tskin/".
    virtual const std::string& SkinName() const = 0;
    virtual void SetSkinName(const std::string& skin) = 0;

    // Closes both pages as their own close commands do; accepted tells OK from cancel.
    virtual void ClosePages(bool accepted) = 0;
};
