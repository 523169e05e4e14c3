/*
 * The default skin's GBK text is made once, on first call.
 */
#include "settings/SettingsKeys.h"

#include "platform/Gbk.h"

namespace SettingsKeys
{
const std::string& DefaultSkin()
{
    static const std::string skin = Gbk::Literal("飘雪之冬");
    return skin;
}
} // namespace SettingsKeys
