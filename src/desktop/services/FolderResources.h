#pragma once

#include "desktop/services/AssetFolder.h"
#include "platform/Resources.h"

namespace Desktop
{
/// Resources from the asset folder: a text is a .txt, .csv or .json file, an image a .png file. Nothing is cached.
class FolderResources final : public Platform::Resources
{
public:
    explicit FolderResources(AssetFolder assets) : _assets(std::move(assets)) {}

    std::optional<std::string> LoadText(std::string_view path) override;
    std::optional<Platform::Bitmap> LoadImage(std::string_view path) override;
    std::optional<Platform::Bitmap> DecodeImage(std::string_view bytes, int maxSide) override;
    bool AppendLine(const std::string& file, std::string_view line) override;

private:
    AssetFolder _assets;
};
} // namespace Desktop
