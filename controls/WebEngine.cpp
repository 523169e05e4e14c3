#include "controls/WebEngine.h"

#include "controls/WebEngineModule.h"
#include "platform/Folders.h"

#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace
{
using MakeViewEntry = decltype(&TikoraMakeWebView);
using ReleaseViewEntry = decltype(&TikoraReleaseWebView);

// The module's entries; null when it cannot be loaded.
struct Entries
{
    MakeViewEntry makeView = nullptr;
    ReleaseViewEntry releaseView = nullptr;
};

// The module's path in the first module folder that holds it; empty when none does.
std::string ModulePath()
{
    for (const std::string& folder : Folders::ModuleFolders())
    {
        const std::string path = folder + "/" + WEB_ENGINE_MODULE_FILE;
        if (access(path.c_str(), R_OK) == 0)
            return path;
    }
    return std::string();
}

// The module's entries, loading the module once. WebKit cannot be unloaded safely, so the
// module is never closed.
const Entries& Module()
{
    static const Entries entries = [] {
        const std::string path = ModulePath();
        if (path.empty())
            return Entries();
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        void* makeView = module != nullptr ? dlsym(module, WEB_ENGINE_ENTRY) : nullptr;
        void* releaseView = module != nullptr ? dlsym(module, WEB_ENGINE_RELEASE) : nullptr;
        if (makeView == nullptr || releaseView == nullptr)
        {
            std::fprintf(stderr, "tikora: the web engine cannot be loaded: %s\n", dlerror());
            return Entries();
        }
        return Entries{reinterpret_cast<MakeViewEntry>(makeView), reinterpret_cast<ReleaseViewEntry>(releaseView)};
    }();
    return entries;
}
} // namespace

namespace WebEngine
{
bool IsInstalled()
{
    return !ModulePath().empty();
}

wxWebView* MakeView(wxWindow* parent)
{
    const Entries& module = Module();
    return module.makeView != nullptr ? module.makeView(parent) : nullptr;
}

void ReleaseView(wxWebView* view)
{
    Module().releaseView(view);
}
} // namespace WebEngine
