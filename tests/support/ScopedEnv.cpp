/*
 * Remembers a variable's previous value, or that it had none, then sets or removes it; the
 * destructor puts back exactly that previous state.
 */
#include "ScopedEnv.h"

#include <cstdlib>

namespace
{
void Put(const std::string& name, const char* value)
{
    if (value != nullptr)
        setenv(name.c_str(), value, 1);
    else
        unsetenv(name.c_str());
}
} // namespace

ScopedEnv::ScopedEnv(const char* name, const char* value) : m_strName(name)
{
    if (const char* old = std::getenv(name))
        m_oldValue = old;
    Put(m_strName, value);
}

ScopedEnv::~ScopedEnv()
{
    Put(m_strName, m_oldValue ? m_oldValue->c_str() : nullptr);
}
