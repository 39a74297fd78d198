/*
 * Checks whom the desktop's consent service asks, what it keeps of the answer and how its dialog
 * closes. StatusIn moves the player to a country and returns the status after an update; Ask then
 * brings up the form, and the tests tap its buttons. Both run the frames in which the service's
 * answers arrive, and the answer itself goes through the fake settings store.
 */
#include "desktop/ads/HouseConsent.h"
#include "HouseScreen.h"
#include "engine/Runtime.h"

namespace Desktop
{
namespace
{
using Status = Platform::Consent::Status;

/// The desktop's consent service, for a player whose locale names a country.
class HouseConsentTest : public HouseScreen
{
protected:
    Status StatusIn(std::optional<std::string> country)
    {
        // The country is set before Update, and the status is read only after a Step has let the
        // waiting answer run.
        app.device.country = std::move(country);
        consent.Update(false, [](const auto&) {});
        Step();
        return consent.GetStatus();
    }

    /// Shows the form, and counts its dismissals.
    void Ask()
    {
        consent.LoadForm([this](std::shared_ptr<Platform::Consent::Form> form, const auto&) {
            form->Show([this](const auto&) { ++dismissals; });
        });
        // The form arrives through a continuation, so it needs frames before a test can tap its
        // buttons.
        Step();
        Step();
    }

    static bool Asking() { return Shows("ConsentDialog"); }

    HouseConsent consent{app.device, app.settings, continuations};
    int dismissals = 0;
};

TEST_F(HouseConsentTest, AsksInEveryCountryOfTheEuropeanEconomicAreaAndTheUnitedKingdomAlone)
{
    // The twenty-seven of the union, the three others of the area, and the United Kingdom.
    for (const char* country :
         {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GR", "HR", "HU", "IE", "IT",
          "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "IS", "LI", "NO", "GB"})
    {
        // One consent object goes through the whole list, so an update must replace the status
        // left by the country before.
        EXPECT_EQ(StatusIn(country), Status::Required) << country;
        EXPECT_FALSE(consent.CanRequestAds()) << country;
    }
    for (const std::optional<std::string> country : {"CH", "US", "TR", "UA", ""})
    {
        EXPECT_EQ(StatusIn(country), Status::NotRequired) << *country;
        EXPECT_TRUE(consent.CanRequestAds()) << *country;
    }
    EXPECT_EQ(StatusIn(std::nullopt), Status::NotRequired) << "a locale without a country";
}

TEST_F(HouseConsentTest, KeepsEitherAnswerInTheSettingsStore)
{
    const std::pair<const char*, std::int64_t> answers[] = {{"AcceptButton", 1}, {"DeclineButton", 0}};
    for (const auto& [button, kept] : answers)
    {
        // Forgets the answer of the round before; with it, the status would be Obtained at once
        // and there would be nothing to ask.
        app.settings.values.clear();
        ASSERT_EQ(StatusIn("FR"), Status::Required);
        Ask();
        app.Tap(button);
        Step();
        ASSERT_FALSE(app.settings.saves.empty()) << button;
        // A refusal is kept as 0 and not left out. It counts as an answer like the other: the
        // status is Obtained and ads may be requested.
        EXPECT_EQ(app.settings.saves.back().at("ConsentAccepted"), Platform::Settings::Value{kept}) << button;
        EXPECT_EQ(StatusIn("FR"), Status::Obtained) << button;
        EXPECT_TRUE(consent.CanRequestAds()) << button;
    }
    EXPECT_EQ(dismissals, 2);
    EXPECT_FALSE(Asking());
}

TEST_F(HouseConsentTest, ACloseAndTheBackKeyInOneFrameDismissOnce)
{
    // Written straight into the values, so it adds nothing to the saves counted at the end.
    app.settings.values["ConsentAccepted"] = std::int64_t{0};
    StatusIn("DE");
    Ask();
    app.Down(app.CentreOf(app.Find("CloseButton")));
    // The release and the Escape key wait in the queue together and are handled by the same Step.
    app.GetRuntime().input.Push({PointerEvent::Kind::Up, Input::PointerPosition()});
    app.GetRuntime().input.Push(Key::Escape);
    Step();
    Step();
    EXPECT_FALSE(Asking());
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(app.settings.saves.size(), 1);
}
} // namespace
} // namespace Desktop
