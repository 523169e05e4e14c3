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

// The module's entry, loading the module; null when it cannot be loaded. WebKit cannot
// be unloaded safely, so the module is never closed.
MakeViewEntry LoadModule()
{
    const std::string path = ModulePath();
    if (path.empty())
        return nullptr;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = module != nullptr ? dlsym(module, WEB_ENGINE_ENTRY) : nullptr;
    if (entry == nullptr)
        std::fprintf(stderr, "tikora: the web engine cannot be loaded: %s\n", dlerror());
    return reinterpret_cast<MakeViewEntry>(entry);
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
    static const MakeViewEntry makeView = LoadModule();
    return makeView != nullptr ? makeView(parent) : nullptr;
}
} // namespace WebEngine
