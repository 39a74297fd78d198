/*
 * Checks the two kinds of text file that the services write: the record of calls to analytics,
 * attribution and engagement, and the log. The event tests make calls through launched services
 * and compare events.jsonl as a whole, so the order of lines and of fields counts too. The log
 * tests drive RotatingFile directly for its size limit and for a disk that refuses, and then check
 * the stamped lines that Log writes while services are running.
 */
#include "Sandbox.h"

#include "desktop/services/RotatingFile.h"
#include "platform/Attribution.h"

#include <cstdlib>

namespace Desktop
{
namespace
{
using Events = Sandbox;
using LogFiles = Sandbox;
using ConsentType = Platform::Analytics::ConsentType;

TEST_F(Events, EachConsentIsRecordedWithItsAnswer)
{
    const std::tuple<ConsentType, bool, const char*> rows[] = {
        {ConsentType::AnalyticsStorage, true, R"("analytics_storage":"granted")"},
        {ConsentType::AnalyticsStorage, false, R"("analytics_storage":"denied")"},
        {ConsentType::AdStorage, true, R"("ad_storage":"granted")"},
        {ConsentType::AdStorage, false, R"("ad_storage":"denied")"},
        {ConsentType::AdUserData, true, R"("ad_user_data":"granted")"},
        {ConsentType::AdUserData, false, R"("ad_user_data":"denied")"},
        {ConsentType::AdPersonalization, true, R"("ad_personalization":"granted")"},
        {ConsentType::AdPersonalization, false, R"("ad_personalization":"denied")"},
    };
    const auto services = Launch();
    std::string expected;
    for (const auto& [type, granted, param] : rows)
    {
        services.Get().analytics.SetConsent(type, granted);
        // Doubled braces stand for single ones in fmt, so `{{{}}}` puts the parameter between
        // literal braces, as in "params":{"ad_storage":"denied"}.
        expected += fmt::format(R"({{"to":"analytics","name":"set_consent","params":{{{}}}}})", param) + '\n';
    }
    // Read while the services are still running, so each line must have reached the file without
    // waiting for shutdown.
    EXPECT_EQ(Read(folder / "data/events.jsonl"), expected);
}

TEST_F(Events, EveryAttributionCallIsALine)
{
    using Call = std::function<void(Platform::Attribution&)>;
    // The rows run in order on one Attribution, and the lines add up in one file. The two revenue
    // rows show that empty texts are left out, while platform, currency and revenue are written,
    // even a revenue of 0.0.
    const std::pair<Call, const char*> rows[] = {
        {[](auto& sdk) { sdk.SetGlobalProperty("cohort", "b"); },
         R"({"to":"attribution","name":"set_global_property","params":{"cohort":"b"}})"},
        {[](auto& sdk) { sdk.Start(); }, R"({"to":"attribution","name":"start","params":{}})"},
        {[](auto& sdk) { sdk.LimitDataSharing(true); },
         R"({"to":"attribution","name":"limit_data_sharing","params":{"limited":"true"}})"},
        {[](auto& sdk) { sdk.LimitDataSharing(false); },
         R"({"to":"attribution","name":"limit_data_sharing","params":{"limited":"false"}})"},
        {[](auto& sdk) { sdk.TrackingOptIn(); }, R"({"to":"attribution","name":"tracking_opt_in","params":{}})"},
        {[](auto& sdk) { sdk.ReportAdRevenue({.platform = "house", .currency = "USD", .revenue = 0.25}); },
         R"({"to":"attribution","name":"ad_revenue","params":{"platform":"house","currency":"USD","revenue":0.25}})"},
        {[](auto& sdk) {
             // Every text has its own value, so two swapped fields would show in the line.
             sdk.ReportAdRevenue({.platform = "p",
                                  .currency = "EUR",
                                  .network = "n",
                                  .unit = "u",
                                  .unitName = "un",
                                  .impression = "i",
                                  .placement = "pl",
                                  .type = "t",
                                  .precision = "pr"});
         },
         R"({"to":"attribution","name":"ad_revenue","params":{"platform":"p","currency":"EUR","revenue":0.0,)"
         R"("network":"n","unit":"u","unit_name":"un","impression":"i","placement":"pl","type":"t","precision":"pr"}})"},
    };
    const auto services = Launch();
    Platform::Attribution& attribution = services.Get().attribution;
    // Becomes true by the end of the table, which contains the call to Start.
    EXPECT_FALSE(attribution.IsReady());
    std::string expected;
    for (const auto& [call, line] : rows)
    {
        call(attribution);
        expected += std::string(line) + '\n';
    }
    EXPECT_TRUE(attribution.IsReady());
    services.Get().engagement.EnablePushNotifications();
    // The newline stands in an ordinary literal because a raw one would keep the backslash and the
    // n. Engagement shares its file with attribution.
    expected += R"({"to":"engagement","name":"enable_push_notifications","params":{}})"
                "\n";
    EXPECT_EQ(Read(folder / "data/events.jsonl"), expected);
}

TEST_F(Events, AnalyticsIsAvailableOnceAsked)
{
    auto services = Launch();
    const auto status = Await<Platform::Analytics::DependencyStatus>(
        services, [&](auto done) { services.Get().analytics.CheckAndFixDependencies(done); });
    EXPECT_TRUE(status.available);
    EXPECT_EQ(status.name, "Available");
}

TEST_F(LogFiles, AFullFileMovesOnWithoutLosingALineAndTwoOlderAreKept)
{
    // Three files' worth and some, so that the oldest has been dropped at least once.
    constexpr int Lines = 13'500;
    const std::string padding(1000, '.');
    {
        // The block closes the file before it is read back.
        RotatingFile file(folder / "x.log");
        for (int line = 0; line < Lines; ++line)
            file.Append(fmt::format("{:05} {}", line, padding));
    }
    EXPECT_FALSE(exists(folder / "x.3.log"));
    std::string kept;
    // From oldest to newest, so that the joined content has its lines in the order they were
    // appended.
    for (const char* name : {"x.2.log", "x.1.log", "x.log"})
    {
        const std::string content = Read(folder / name);
        EXPECT_LE(content.size(), 4u << 20) << name;
        kept += content;
    }
    // Five digits, a space and the newline come on top of the padding.
    const std::size_t lineBytes = padding.size() + 7;
    // A remainder would mean that a line was torn or partly lost at a move between files.
    ASSERT_EQ(kept.size() % lineBytes, 0u);
    // Worked out from how much was kept: 9335 lines remain of 13500, so the first should be number
    // 4165. If a line were missing in between, the numbers below would no longer match.
    const int first = Lines - static_cast<int>(kept.size() / lineBytes);
    // Each older file was full to within a line.
    EXPECT_GT(Read(folder / "x.1.log").size(), (4u << 20) - lineBytes);
    EXPECT_GT(Read(folder / "x.2.log").size(), (4u << 20) - lineBytes);
    for (int line = first; line < Lines; ++line)
    {
        const std::string expected = fmt::format("{:05} {}\n", line, padding);
        if (kept.compare((line - first) * lineBytes, lineBytes, expected) != 0)
        {
            ADD_FAILURE() << "line " << line << " is not in its place";
            // After one lost line all later ones are out of place, so a single failure is enough.
            break;
        }
    }
}

TEST_F(LogFiles, WhileTheDiskRefusesALineCostsTheFrameNoWait)
{
    // A folder in the file's place makes it impossible to open the file for writing.
    create_directories(folder / "x.log");
    RotatingFile file(folder / "x.log");
    const auto start = std::chrono::steady_clock::now();
    for (int line = 0; line < 50; ++line)
        file.Append("lost");
    // 50 lines in half a second allow 10 ms for each, so a retry that slept on every line would
    // soon exceed it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

/// Sets the zone of local time while it lives.
class TimeZone
{
public:
    explicit TimeZone(const char* zone)
    {
        if (const char* before = std::getenv("TZ"))
            _before = before;
        // The old value has been copied by now, because setenv may invalidate the pointer that
        // getenv returned.
        setenv("TZ", zone, 1);
        tzset();
    }

    ~TimeZone()
    {
        if (_before)
            setenv("TZ", _before->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _before;
};

TEST_F(LogFiles, TheLogIsStampedWithTheClocksUniversalTimeAndItsLevel)
{
    // Three hours east of Greenwich, which the stamps must not follow.
    const TimeZone zone("EAST-3");
    // Adds up to 23:04:05.089. A stamp in local time would read 02:04:05.089 on the next day, so
    // both the date and the hour would give it away.
    clock.SetUtcNow(std::chrono::sys_days(std::chrono::year(2026) / 3 / 7) + std::chrono::hours(23) +
                    std::chrono::minutes(4) + std::chrono::milliseconds(5'089));
    // Capturing starts before the launch, so anything the services themselves logged would also
    // break the comparison.
    testing::internal::CaptureStderr();
    {
        const auto services = Launch();
        Log::Info("one");
        Log::Warning("two");
        Log::Error("three");
    }
    const std::string lines = "2026-03-07 23:04:05.089 [info] one\n"
                              "2026-03-07 23:04:05.089 [warning] two\n"
                              "2026-03-07 23:04:05.089 [error] three\n";
    // Once the services are gone, the log is back on standard error alone.
    Log::Info("after");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), lines + "after\n");
    // The line "after" must not appear here: it was logged when the services no longer held the
    // log.
    EXPECT_EQ(Read(folder / "data/lettergrid.log"), lines);
}
} // namespace
} // namespace Desktop
