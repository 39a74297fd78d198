/*
 * Fills the price record from the JSON in one remote value; a key that is absent leaves its
 * default, so a record with only a FanPrice of 120 keeps 100 for the hint and 200 for the bombs.
 */
#include "game/powerups/RemoteConfigPowerUpsPrices.h"

#include "engine/Application.h"
#include "packages/foundation/RemoteJson.h"
#include "platform/RemoteConfig.h"

using Fennrook::RemoteJson;

std::optional<RemoteConfigPowerUpsPrices> RemoteConfigPowerUpsPrices::Read()
{
    const std::string text = Services().remoteConfig.GetValue("PowerUps_config");
    return RemoteJson::Read<RemoteConfigPowerUpsPrices>(text, [](RemoteJson json, RemoteConfigPowerUpsPrices& prices) {
        json.Get("HintPrice", prices.HintPrice);
        json.Get("FanPrice", prices.FanPrice);
        json.Get("BombsPrice", prices.BombsPrice);
    });
}
