/*
 * Checks what the desktop tells the game about its surroundings: locale, device model, date and
 * time, and the lack of a review sheet. Locale and time zone come from environment variables,
 * which are process-wide, so the tests change them through an Environment that restores them at
 * the end of its scope. The expected texts are built by Describe, or compared with the system
 * clock.
 */
#include "Sandbox.h"

#include "desktop/services/SystemClock.h"
#include "platform/Review.h"

#include <cstdlib>
#include <map>
#include <optional>

namespace Desktop
{
namespace
{
/// Sets environment variables while it lives, and puts back what they were.
class Environment
{
public:
    ~Environment()
    {
        for (const auto& [name, before] : _before)
        {
            if (before)
                setenv(name.c_str(), before->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        tzset();
    }

    void Set(const char* name, const char* value)
    {
        // Only the first Set of a name records the old value. A later one would otherwise record
        // the test's own value and restore that.
        if (!_before.contains(name))
        {
            const char* before = std::getenv(name);
            // Copied into a string, since the pointer from getenv may not survive the setenv
            // below. An empty optional means that the variable was unset, which differs from being
            // set to "".
            _before[name] = before ? std::optional<std::string>(before) : std::nullopt;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
        // The C library keeps the zone it last read from TZ, so it has to be told to read it
        // again.
        tzset();
    }

private:
    std::map<std::string, std::optional<std::string>> _before;
};

using Device = Sandbox;

std::string Describe(const Platform::Device& device)
{
    return fmt::format("{} {} {}", device.GetLanguageCode(), device.GetCountryCode().value_or("-"),
                       device.FormatDate(2026, 3, 7));
}

TEST(Locale, IsTakenFromTheFirstVariableThatIsSet)
{
    // LC_ALL, LC_MESSAGES and LANG.
    const std::tuple<const char*, const char*, const char*, const char*> rows[] = {
        {"de_DE.UTF-8", "fr_FR", "es_ES", "de DE"}, {nullptr, "fr_FR", "es_ES", "fr FR"}, {"", "", "es_ES", "es ES"},
        {nullptr, nullptr, "pt_BR", "pt BR"},       {nullptr, nullptr, nullptr, "en -"},
    };
    for (const auto& [all, messages, lang, expected] : rows)
    {
        Environment environment;
        environment.Set("LC_ALL", all);
        environment.Set("LC_MESSAGES", messages);
        environment.Set("LANG", lang);
        const Locale locale = Locale::FromEnvironment();
        EXPECT_EQ(locale.language + " " + locale.country.value_or("-"), expected);
    }
}

TEST_F(Device, SpeaksTheLocaleThatIsChosenOrElseTheSystems)
{
    Environment environment;
    environment.Set("LC_ALL", "uk_UA.UTF-8");
    {
        // LC_ALL says Ukrainian throughout, so "de AT" can come only from the locale passed in.
        const DesktopServices services({.dataFolder = folder, .locale = "de_AT", .headless = true, .clock = clock});
        EXPECT_EQ(Describe(services.Get().device), "de AT 07.03.2026");
    }
    const DesktopServices services({.dataFolder = folder, .headless = true, .clock = clock});
    EXPECT_EQ(Describe(services.Get().device), "uk UA 07.03.2026");
}

TEST_F(Device, AlwaysNamesAModel)
{
    EXPECT_FALSE(DesktopDevice({}, true, clock).GetModel().empty());
}

TEST(SystemClock, TodayIsTheDateOnTheLocalWall)
{
    using namespace std::chrono;
    // POSIX counts the offset westwards.
    const std::pair<const char*, hours> zones[] = {{"UTC0", hours(0)}, {"EAST-14", hours(14)}, {"WEST+12", hours(-12)}};
    for (const auto& [zone, offset] : zones)
    {
        Environment environment;
        environment.Set("TZ", zone);
        EXPECT_EQ(SystemClock().LocalToday(), year_month_day(floor<days>(system_clock::now() + offset))) << zone;
    }
}

TEST(SystemClock, CountsSecondsFromItsMakingAndTellsUniversalTime)
{
    using namespace std::chrono;
    const SystemClock clock;
    EXPECT_LT(clock.Seconds(), 1);
    EXPECT_GE(clock.Seconds(), 0);
    // Compared as a distance because the second reading is taken separately and need not equal the
    // first.
    EXPECT_LT(abs(clock.UtcNow() - system_clock::now()), seconds(1));
}

TEST_F(Device, HasNoReviewSheetSoTheStoreOpens)
{
    auto services = Launch();
    Platform::Review& review = services.Get().review;
    EXPECT_FALSE(
        (Await<std::optional<Platform::Review::Info>>(services, [&](auto done) { review.RequestReviewFlow(done); })));
    // The ticket is made up, since the request above yields none. Launching with it must still
    // answer, with false, so that the caller is not left waiting.
    EXPECT_FALSE(Await<bool>(services, [&](auto done) { review.LaunchReviewFlow({"ticket"}, done); }));
}
} // namespace
} // namespace Desktop
