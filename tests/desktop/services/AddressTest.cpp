/*
 * Checks which addresses the program accepts, first in the plain functions, then in the loaded
 * config and last in the device that opens links. The same rule runs through all three: a blank or
 * control character anywhere spoils an address, and the case of the scheme does not matter. The
 * config tests write a small file to the sandbox folder and load it, so they cover the error a
 * user would read as well.
 */
#include "Sandbox.h"

#include "platform/Url.h"

#include <ranges>

namespace Desktop
{
namespace
{
using testing::HasSubstr;
using testing::Not;

TEST(Address, OnlyWebAndStoreAddressesWithNoBlankOrControlAnywhereAreOpenable)
{
    struct Case
    {
        std::string url;
        bool web;
        bool openable;
    };
    // The columns say whether the text is a web address and whether it may be opened; store
    // addresses are openable without being web ones. Bytes above 0x7F pass, while 0x7F itself is
    // refused. The case with a zero byte gives its length, 15 characters and the zero, because a
    // plain literal would end before it.
    const Case cases[] = {
        {"http://a.test", true, true},
        {"https://a.test/path?q=1#top", true, true},
        {"HTTPS://A.TEST", true, true},
        {"hTtP://a.test", true, true},
        {"https://a.test/caf\xC3\xA9", true, true},
        {"market://details?id=a", false, true},
        {"MARKET://details?id=a", false, true},
        {"http://", false, false},
        {"market://", false, false},
        {"https:/a.test", false, false},
        {"ftp://a.test", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:go", false, false},
        {"", false, false},
        {" https://a.test", false, false},
        {"https://a.test ", false, false},
        {"https://a test", false, false},
        {"\thttps://a.test", false, false},
        {"https://a.test/\t", false, false},
        {"https://a.test/\x7F", false, false},
        {"\x7Fhttps://a.test", false, false},
        {"https://a.test/\n", false, false},
        {"https://a.test/\x1F", false, false},
        {std::string("https://a.test/\0", 16), false, false},
        {"market://details?id=a b", false, false},
        {"market://details?id=\x7F", false, false},
    };
    for (const auto& [url, web, openable] : cases)
    {
        // PrintToString makes control characters visible in the message.
        EXPECT_EQ(Platform::IsWebUrl(url), web) << testing::PrintToString(url);
        EXPECT_EQ(Platform::IsOpenableUrl(url), openable) << testing::PrintToString(url);
    }
}

TEST(Address, PercentEncodingKeepsOnlyLettersDigitsAndFourMarks)
{
    // Encoding goes byte by byte, so a letter of two bytes in UTF-8 becomes two groups, in capital
    // hex digits. The four marks left alone are the hyphen, the full stop, the underscore and the
    // tilde.
    const std::pair<const char*, const char*> cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},         {"a b", "a%20b"}, {"/?#&=%+", "%2F%3F%23%26%3D%25%2B"},
        {"\xC3\xA9\x7F\x01", "%C3%A9%7F%01"}, {"", ""},
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(Platform::PercentEncode(text), encoded) << text;
}

/// Addresses with a blank or a control character somewhere, as JSON texts.
constexpr const char* BlankAddresses[] = {
    R"(" https://a.test")",       R"("https://a.test ")",  R"("https://a test")",          R"("https://a.test/\t")",
    R"("https://a.test/\u007f")", R"("\thttps://a.test")", R"("market://details?id=a b")",
};

class ConfigAddress : public Sandbox
{
protected:
    /// Loads a file that sets `key`, a dotted name such as "links.twitter", to `value`, a JSON text.
    Config LoadWith(const std::string& key, const std::string& value)
    {
        std::vector<std::string> names;
        for (const auto name : std::views::split(key, '.'))
            names.emplace_back(name.begin(), name.end());

        std::string text = value;
        // Wraps the value from the innermost name outwards: "links.twitter" first gives
        // {"twitter": value} and then {"links": {"twitter": value}}. The value must already be
        // JSON, with its own quotes. A doubled brace in the format stands for a single one.
        for (auto name = names.rbegin(); name != names.rend(); ++name)
            text = fmt::format(R"({{"{}": {}}})", *name, text);
        Write(folder / "config.json", text);
        return LoadConfig(folder / "config.json");
    }

    static constexpr const char* AddressKeys[] = {
        "links.storePrefix", "links.moreGames", "links.crossPromotion", "links.facebook", "links.twitter",
        "links.instagram",   "links.tiktok",    "links.privacyPolicy",  "remoteConfig",   "firestore.documentsUrl",
    };
};

TEST_F(ConfigAddress, AnAddressHoldingABlankOrAControlIsRefusedInOneLineThatNamesItsKey)
{
    for (const char* key : AddressKeys)
    {
        // The key takes a good address, so the refusals that follow are due to the blank or
        // control and not to the key.
        EXPECT_NO_THROW(LoadWith(key, R"("HTTPS://A.TEST/x")")) << key;
        for (const char* address : BlankAddresses)
        {
            // The line break in some of the addresses' neighbours aside, the message must name the
            // full dotted key and stay on one line.
            const auto named = testing::AllOf(HasSubstr(fmt::format("\"{}\" must be", key)), Not(HasSubstr("\n")));
            EXPECT_THAT([&] { LoadWith(key, address); }, testing::ThrowsMessage<StartupError>(named))
                << key << " " << address;
        }
    }
}

TEST_F(ConfigAddress, TheRemoteSourcesTakeNoStoreAddress)
{
    // Unlike links, these two are read by the program itself, and a store address is refused
    // although it is well formed.
    for (const char* key : {"remoteConfig", "firestore.documentsUrl"})
        EXPECT_THAT([&] { LoadWith(key, R"("market://details?id=a")"); },
                    testing::ThrowsMessage<StartupError>(HasSubstr(fmt::format("\"{}\" must be", key))))
            << key;
}

TEST_F(ConfigAddress, ARemoteConfigIsAFileBesideTheConfigUnlessItIsAWebAddressOfAnyCase)
{
    // A web address is kept as it was written, capitals included.
    EXPECT_EQ(LoadWith("remoteConfig", R"("HTTPS://R.TEST/values")").remoteConfig, "HTTPS://R.TEST/values");
    // Any blank is fine here, because the value is a file name and is resolved against the
    // config's folder.
    EXPECT_EQ(LoadWith("remoteConfig", R"("remote values.json")").remoteConfig, folder / "remote values.json");
}

using Device = Sandbox;

TEST_F(Device, RefusesAnAddressHoldingABlankOrAControl)
{
    DesktopDevice device({}, true, clock);
    for (const char* address :
         {"https://a test", "https://a.test ", "\thttps://a.test", "https://a.test/\x7F", "market://details?id=a b"})
        device.OpenUrl(address);
    // One refusal is logged for each of the five addresses, and none gets as far as the line that
    // reports an opening.
    EXPECT_EQ(CountLogged("Refused"), 5);
    EXPECT_EQ(CountLogged("Would open"), 0);
}
} // namespace
} // namespace Desktop
