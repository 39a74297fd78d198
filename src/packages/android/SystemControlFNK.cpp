/*
 * Keeps a saved count of ANRs and carries calls between the game and its Android class. Outgoing
 * calls name a Java method in CallAndroid; incoming ones arrive in Receive as a name and a text,
 * and are dispatched by that name. Awake must load the count and register the receiver before it
 * starts the Android side.
 */
#include "packages/android/SystemControlFNK.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/AndroidBridge.h"
#include "platform/Settings.h"
#include "rules/SaturatedSum.h"
#include "ui/Button.h"

namespace Fennrook
{
namespace
{
constexpr char ANDROID_CLASS[] = "SystemControlFNK";
constexpr std::string_view PP_ANR_AMOUNT = "bKqdyq7u5zITYibD";

void CallAndroid(const std::string& method)
{
    Services().android.CallStatic(ANDROID_CLASS, method, {});
}
} // namespace

void SystemControlFNK::Awake()
{
    Singleton::Awake();
    // Loaded before any report can arrive, so that new ones add to the saved total: with 4 stored,
    // the next makes 5.
    m_anrCount = Services().settings.GetInt(PP_ANR_AMOUNT);
    Services().android.SetReceiver(ANDROID_CLASS, Bind(this, &SystemControlFNK::Receive));
    CallAndroid("create");
    CallAndroid("start");
}

void SystemControlFNK::InitSystemControlFNK(Button& button)
{
    // Nothing in this class enables the button again, so one button sends one start.
    button.SetInteractable(false);
    CallAndroid("start");
}

void SystemControlFNK::CreateANR()
{
    CallAndroid("forceANR");
}

void SystemControlFNK::Receive(const std::string& method, const std::string& text)
{
    if (method == "ANRDetected")
        ANRDetected(text);
    else if (method == "DebugFromJava")
        DebugFromJava(text);
    else
        Log::Error("[{}] The Android side called {}, which does not exist", ClassName(), method);
}

void SystemControlFNK::ANRDetected(const std::string& info)
{
    Log::Warning("[ANR tracker]: {}", info);
    m_anrCount = Rules::SaturatedSum(m_anrCount, 1);
    Services().settings.SetInt(PP_ANR_AMOUNT, m_anrCount);
    // Written out at once, because an application that has stopped responding may be killed before
    // a later save.
    Services().settings.Save();
    OnANRDetected.Raise(m_anrCount);
}

void SystemControlFNK::DebugFromJava(const std::string& text) const
{
    Log::Warning("[FROM JAVA]: {}", text);
}
} // namespace Fennrook
