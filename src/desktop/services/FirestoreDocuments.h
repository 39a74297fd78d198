#pragma once

#include "desktop/services/Config.h"
#include "platform/Documents.h"
#include "platform/Http.h"

namespace Desktop
{
/// Documents through Cloud Firestore's REST interface. A read gives up after 5 s. The API key is never logged.
class FirestoreDocuments final : public Platform::Documents
{
public:
    FirestoreDocuments(Config::Firestore config, Platform::Http& http);

    void Read(const std::string& collection, const std::string& id, std::function<void(const Snapshot&)> done) override;
    void Write(const std::string& collection, const std::string& id, const Fields& fields, WriteMode mode) override;

private:
    std::string UrlOf(const std::string& collection, const std::string& id, std::string query = {}) const;

    Config::Firestore _config;
    Platform::Http& _http;
};
} // namespace Desktop
