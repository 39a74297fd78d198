/*
 * Passes data-processing options on to a static Java method, through one helper so that both
 * overloads address the same class and method.
 */
#include "packages/android/AdSettings.h"

#include "engine/Application.h"
#include "platform/AndroidBridge.h"

namespace Fennrook::AudienceNetwork::AdSettings
{
namespace
{
void Forward(const Platform::AndroidBridge::Arguments& arguments)
{
    Services().android.CallStatic("com.facebook.ads.AdSettings", "setDataProcessingOptions", arguments);
}
} // namespace

void SetDataProcessingOptions(const std::vector<std::string>& dataProcessingOptions)
{
    Forward({dataProcessingOptions});
}

void SetDataProcessingOptions(const std::vector<std::string>& dataProcessingOptions, int country, int state)
{
    // The argument list selects the Java overload: three values here, the options alone above.
    Forward({dataProcessingOptions, country, state});
}
} // namespace Fennrook::AudienceNetwork::AdSettings
