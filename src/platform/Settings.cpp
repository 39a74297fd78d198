/*
 * Answers typed reads from the stored variants and folds saves made inside batches into one
 * commit. Save commits at once or only leaves a mark, which the last batch to close turns into the
 * Commit.
 */
#include "platform/Settings.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Platform
{
Settings::Batch::Batch(Settings& settings) : _settings(settings)
{
    ++_settings._openBatches;
}

Settings::Batch::~Batch()
{
    // An inner batch stops at the count and leaves the mark for the outermost one; with no Save
    // made, nothing is committed.
    if (--_settings._openBatches == 0 && std::exchange(_settings._saveWanted, false))
        _settings.Commit();
}

int Settings::GetInt(std::string_view key, int fallback) const
{
    const auto* value = std::get_if<std::int64_t>(Find(key));
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const
{
    // NaN and infinity fail the range check and read as the fallback.
    const auto* value = std::get_if<double>(Find(key));
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const
{
    const auto* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

void Settings::Save()
{
    if (_openBatches > 0)
        _saveWanted = true;
    else
        Commit();
}
} // namespace Platform
