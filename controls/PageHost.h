#pragma once

#include <string>

// What a page asks of the application that owns it. The pages know the application only
// through this interface: it keeps them below app/ and lets tests hand in a fake.
class PageHost
{
public:
    virtual ~PageHost() = default;

    // The current skin's name (GBK), the name of its folder below "tskin/".
    virtual const std::string& SkinName() const = 0;

    // 1 shows the clock page, 2 and 3 the info page; any other number keeps the page shown.
    virtual void SwitchPage(int page) = 0;

    // Ends the program: both pages are destroyed. accepted tells OK from cancel.
    virtual void ClosePages(bool accepted) = 0;

    // The help command: runs the settings dialog modally, without owner, and returns when
    // it ends.
    virtual void ShowSettings() = 0;

    // A skin file cannot be used. The application's answer tells the user and ends the
    // process without returning; when it does return (a test's fake), the page stops its
    // initialisation and reports failure.
    virtual void SkinInitFailed() = 0;
};
