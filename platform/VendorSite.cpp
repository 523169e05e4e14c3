/*
 * Takes the vendor address from the environment or else from the build setting; the home page then
 * adds exactly one slash.
 */
#include "platform/VendorSite.h"

#include <cstdlib>

#ifndef TIKORA_VENDOR_URL
#error "the build defines TIKORA_VENDOR_URL"
#endif

namespace
{
constexpr const char* VENDOR_ENV = "TIKORA_VENDOR_URL";
} // namespace

namespace VendorSite
{
std::string Address()
{
    const char* fromEnvironment = std::getenv(VENDOR_ENV);
    std::string site = fromEnvironment && *fromEnvironment ? fromEnvironment : TIKORA_VENDOR_URL;
    while (!site.empty() && site.back() == '/')
        site.pop_back();
    return site;
}

std::string HomePage()
{
    return Address() + "/";
}
} // namespace VendorSite
