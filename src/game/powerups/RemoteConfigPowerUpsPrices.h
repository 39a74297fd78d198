#pragma once

#include <optional>

/// The prices in the remote value "PowerUps_config". One that it leaves out has its default here.
struct RemoteConfigPowerUpsPrices
{
    int HintPrice = 100;
    int FanPrice = 150;
    int BombsPrice = 200;

    /// From the value as it stands now, fetched or not. Nothing when that is empty or no such record.
    static std::optional<RemoteConfigPowerUpsPrices> Read();
};
