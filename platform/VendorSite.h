#pragma once

#include <string>

// The vendor's web site. The build fixes it (CMake setting TIKORA_VENDOR_URL, a reserved
// example host by default); the environment variable TIKORA_VENDOR_URL, when set and not
// empty, overrides it at run time for tests and other installations.
namespace VendorSite
{
// "http://host" without a closing "/".
std::string Address();

// The home page: the site with the path "/".
std::string HomePage();
} // namespace VendorSite
