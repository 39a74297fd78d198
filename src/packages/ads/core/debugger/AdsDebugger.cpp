/*
 * Writes the ads log into a label on screen. While the component is enabled it listens to the
 * manager's log event, and each entry passes through OnAdsLog, which adds time and colour, to
 * DebugPrint, which appends it to the label's text.
 */
#include "packages/ads/core/debugger/AdsDebugger.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "packages/ads/core/AdsManager.h"
#include "platform/AppConfig.h"

namespace Fennrook
{
namespace
{
std::string_view ColorTag(AdFormat context)
{
    constexpr std::string_view textColors[] = {"<color=white>",  "<color=#00FFFF>", "<color=#00FF00>",
                                               "<color=yellow>", "<color=#FF7F00>", "<color=#FF80FF>",
                                               "<color=pink>"};
    // The shift by one leaves white for a format whose value is -1; value 0 takes the second
    // colour.
    return textColors[static_cast<int>(context) + 1];
}

std::string TimeStamp()
{
    // Whole seconds, split by division and remainder: 3725 becomes ".01:02:05". Hours wrap to 00
    // after 23.
    const auto seconds = static_cast<std::int64_t>(Time::Real());
    return fmt::format(".{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}
} // namespace

void AdsDebugger::DebugPrint(const std::string& text, bool eraseFirst)
{
    if (eraseFirst)
        ClearDebug();
    m_debugTexts->SetText(m_debugTexts->GetText() + text + '\n');
}

void AdsDebugger::Start()
{
    Object().KeepAcrossScenes();
    // Erases whatever the label held before, so the product line comes first.
    DebugPrint(Services().config.productName + ' ' + Services().config.version, true);
}

void AdsDebugger::OnEnable()
{
    if (const auto ads = AdsManager::Instance())
        ads->OnLogSent.Add(this, &AdsDebugger::OnAdsLog);
}

void AdsDebugger::OnDisable()
{
    if (const auto ads = AdsManager::Instance())
        ads->OnLogSent.Remove(this, &AdsDebugger::OnAdsLog);
}

void AdsDebugger::OnAdsLog(const std::string& log, AdFormat context)
{
    DebugPrint(
        fmt::format("{}[{}] </color>{}{}</color>", ColorTag(AdFormat::NONE), TimeStamp(), ColorTag(context), log));
}
} // namespace Fennrook
