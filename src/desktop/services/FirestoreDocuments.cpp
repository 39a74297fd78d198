/*
 * Maps documents onto Firestore's REST requests: a read is a GET whose response becomes a
 * snapshot, a write is a PATCH. Both build their address with `UrlOf`, and only text fields are
 * carried. A read reports through `done` from the HTTP callback, while the outcome of a write is
 * dropped.
 */
#include "desktop/services/FirestoreDocuments.h"

#include "desktop/services/Json.h"
#include "platform/Url.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Desktop
{
namespace
{
using nlohmann::json;
using Platform::Documents;

constexpr float ReadTimeoutSeconds = 5;

// A 404 is an ordinary answer, not an error. Status 0 means that there is no HTTP status to
// report, so the request's own error is passed on; a 503 becomes "HTTP status 503".
Documents::Snapshot ToSnapshot(const Platform::HttpResponse& response)
{
    if (response.status == 404)
        return {.outcome = Documents::Outcome::Missing};
    if (response.status != 200)
        return {.error = response.status == 0 ? response.error : fmt::format("HTTP status {}", response.status)};

    const auto document = ParseJsonObject(response.body);
    if (!document)
        return {.error = document.GetError().what};

    Documents::Snapshot snapshot{.outcome = Documents::Outcome::Found};
    // A document without `fields` still counts as found, with an empty set.
    if (const auto fields = document->find("fields"); fields != document->end() && fields->is_object())
    {
        for (const auto& [name, field] : fields->items())
        {
            // A field of another type, such as `{"integerValue":"3"}`, is skipped, and so is one
            // that is no object, for which `find` gives `end()`.
            if (const auto text = field.find("stringValue"); text != field.end() && text->is_string())
                snapshot.fields.emplace(name, text->get<std::string>());
        }
    }
    return snapshot;
}

// A field `word` with the value `cat` becomes `{"fields":{"word":{"stringValue":"cat"}}}`.
std::string ToBody(const Documents::Fields& fields)
{
    json document = {{"fields", json::object()}};
    for (const auto& [name, value] : fields)
        document["fields"][name]["stringValue"] = value;
    return ToJsonText(document);
}
} // namespace

FirestoreDocuments::FirestoreDocuments(Config::Firestore config, Platform::Http& http)
    : _config(std::move(config)), _http(http)
{
    // `UrlOf` puts in its own slash, so one at the end would be doubled.
    if (_config.documentsUrl.ends_with('/'))
        _config.documentsUrl.pop_back();
}

void FirestoreDocuments::Read(const std::string& collection, const std::string& id,
                              std::function<void(const Snapshot&)> done)
{
    // The callback captures `done` but not `this`, so it does not depend on this object still
    // being there.
    _http.Send({.url = UrlOf(collection, id), .timeoutSeconds = ReadTimeoutSeconds},
               [done = std::move(done)](const Platform::HttpResponse& response) { done(ToSnapshot(response)); });
}

void FirestoreDocuments::Write(const std::string& collection, const std::string& id, const Fields& fields,
                               WriteMode mode)
{
    // The server itself checks this condition and refuses the write when the document exists. The
    // empty callback ignores that refusal.
    const char* condition = mode == WriteMode::CreateOnly ? "currentDocument.exists=false" : "";
    _http.Send({.url = UrlOf(collection, id, condition), .method = "PATCH", .body = ToBody(fields)},
               [](const Platform::HttpResponse&) {});
}

std::string FirestoreDocuments::UrlOf(const std::string& collection, const std::string& id, std::string query) const
{
    using Platform::PercentEncode;
    // The key joins an existing query with `&`, as in `?currentDocument.exists=false&key=K`, or
    // stands alone as `?key=K`. A given query must already be encoded.
    if (!_config.apiKey.empty())
        query += (query.empty() ? "key=" : "&key=") + PercentEncode(_config.apiKey);
    return fmt::format("{}/{}/{}{}{}", _config.documentsUrl, PercentEncode(collection), PercentEncode(id),
                       query.empty() ? "" : "?", query);
}
} // namespace Desktop
