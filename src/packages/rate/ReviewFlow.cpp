/*
 * Runs the review request as a routine that waits for two answers, first the review info and then
 * the result of the launch. The callbacks write into Answers, which the routine polls. A failure
 * at either step opens the store page and ends the routine.
 */
#include "packages/rate/ReviewFlow.h"

#include "engine/Application.h"
#include "platform/AppConfig.h"
#include "platform/Device.h"
#include "platform/Review.h"

namespace Fennrook
{
namespace
{
constexpr float SECONDS_FOR_THE_SHEET_TO_APPEAR = 0.25f;

/// What the review service has answered so far. It lives in the routine, so that an answer to a stopped one is dropped.
struct Answers : Tracked
{
    void TakeInfo(std::optional<Platform::Review::Info> given)
    {
        requestDone = true;
        info = std::move(given);
    }
    void TakeLaunch(bool succeeded) { launched = succeeded; }

    // Kept apart from `info`, because an answer without info is an answer too and must end the
    // wait.
    bool requestDone = false;
    std::optional<Platform::Review::Info> info;
    std::optional<bool> launched;
};

void OpenStorePage(const std::string& prefix)
{
    if (const std::string address = prefix + Services().config.packageIdentifier; !address.empty())
        Services().device.OpenUrl(address);
}
} // namespace

Routine ReviewFlow::Run(std::string storePrefix, std::function<void()> onCompleted)
{
    // Set before the first request. FocusChanged can only clear it, so a focus lost and regained
    // still counts as a sheet.
    abrirUrl = true;
    Answers answers;

    Services().review.RequestReviewFlow(Bind(&answers, &Answers::TakeInfo));
    co_await Until([&answers] { return answers.requestDone; });
    if (!answers.info)
    {
        OpenStorePage(storePrefix);
        co_return;
    }

    co_await NextFrame();
    Services().review.LaunchReviewFlow(*answers.info, Bind(&answers, &Answers::TakeLaunch));
    co_await Until([&answers] { return answers.launched.has_value(); });
    if (!*answers.launched)
    {
        OpenStorePage(storePrefix);
        co_return;
    }

    // Gives the loss of focus time to arrive before the flag is read.
    co_await Seconds(SECONDS_FOR_THE_SHEET_TO_APPEAR);
    if (abrirUrl)
        OpenStorePage(storePrefix);
    if (onCompleted)
        onCompleted();
}
} // namespace Fennrook
