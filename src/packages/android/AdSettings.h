#pragma once

#include <string>
#include <vector>

/// The privacy settings of the Audience Network SDK.
namespace Fennrook::AudienceNetwork::AdSettings
{
void SetDataProcessingOptions(const std::vector<std::string>& dataProcessingOptions);
void SetDataProcessingOptions(const std::vector<std::string>& dataProcessingOptions, int country, int state);
} // namespace Fennrook::AudienceNetwork::AdSettings
