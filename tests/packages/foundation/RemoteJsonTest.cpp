/*
 * Feeds JSON text to RemoteJson::Read and compares the filled record, or the lack of one. The
 * reader callback copies the fields it knows, and any error in the text or in a field's type makes
 * the whole result nullopt, so no half-filled record gets out.
 */
#include "packages/foundation/RemoteJson.h"

#include <gtest/gtest.h>

namespace Fennrook
{
namespace
{
struct Record
{
    // The defaults differ from the values in the documents, so an untouched field can be
    // recognized.
    int count = -1;
    float share = 0.5f;
    std::vector<std::string> names;

    bool operator==(const Record&) const = default;
};

// Each item adds an empty name before it is read, so an item without a name leaves "" in the list.
std::optional<Record> Read(const std::string& text)
{
    return RemoteJson::Read<Record>(text, [](RemoteJson json, Record& record) {
        json.Get("count", record.count);
        json.Get("share", record.share);
        for (const RemoteJson& item : json.Items("items"))
            item.Get("name", record.names.emplace_back());
    });
}

TEST(RemoteJsonTest, ReadsWhatIsThereAndLeavesTheRest)
{
    // 3.0 fits an int because it is whole, and the integer 2 is accepted for a float. The unknown
    // member "other" is ignored. Below, null counts as absent.
    EXPECT_EQ(Read(R"({"count":3.0, "share":2, "items":[{"name":"ёж"}, {}], "other":{"a":[]}})"),
              (Record{3, 2, {"ёж", ""}}));
    EXPECT_EQ(Read(R"({"count":null, "items":null})"), Record{});
}

TEST(RemoteJsonTest, RefusesABadDocumentWhole)
{
    // Several entries sit just past a limit: 2147483648 is one above the largest 32-bit int, 1e39
    // exceeds float, 1e999 exceeds even double, and byte FF never occurs in UTF-8. The last two
    // are refused although nobody reads "other": one is longer than MAX_BYTES, the other nests
    // 100,000 arrays.
    const std::string refused[] = {
        "",
        "null",
        "[]",
        R"({"count":1)",
        R"({"count":1} x)",
        R"({"count":"1"})",
        R"({"count":true})",
        R"({"count":1.5})",
        R"({"count":2147483648})",
        R"({"share":1e39})",
        R"({"share":1e999})",
        R"({"items":{}})",
        R"({"items":[7]})",
        R"({"items":[{"name":7}]})",
        "{\"items\":[{\"name\":\"\xFF\"}]}",
        R"({"other":")" + std::string(RemoteJson::MAX_BYTES, 'x') + R"("})",
        R"({"other":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
    };
    for (const std::string& text : refused)
        EXPECT_EQ(Read(text), std::nullopt) << text.substr(0, 40);
}
} // namespace
} // namespace Fennrook
