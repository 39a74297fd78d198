#pragma once

#include "desktop/services/RotatingFile.h"
#include "platform/Analytics.h"

namespace Desktop
{
/// What would have been sent to the SDKs, one JSON line each: {"to":"analytics","name":…,"params":{…}}.
class EventFile
{
public:
    explicit EventFile(std::filesystem::path file) : _file(std::move(file)) {}

    /// Of two parameters with one name, the later counts. Broken UTF-8 is replaced.
    void Record(std::string_view to, std::string_view name, const Platform::EventParameters& parameters = {});

private:
    RotatingFile _file;
};
} // namespace Desktop
