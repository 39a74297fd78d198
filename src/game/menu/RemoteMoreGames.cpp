/*
 * Shows a default promotion, waits for Firebase, then reads a remote JSON list and draws one game
 * in proportion to its weight. Control runs from Load through Iniciar, CargarAnuncioRandom and
 * SetAnuncio to ShowPicture, which waits for the HTTP answer. If the list cannot be read or holds
 * no game that can be drawn, the default picture and link stay. After a draw the link is the
 * game's, even if its picture never arrives.
 */
#include "game/menu/RemoteMoreGames.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "packages/events/FirebaseManager.h"
#include "packages/foundation/RemoteJson.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Resources.h"
#include "platform/Url.h"

#include <algorithm>
#include <limits>
#include <numeric>

using Fennrook::FirebaseManager;
using Fennrook::RemoteJson;

namespace
{
constexpr std::size_t MAX_PICTURE_BYTES = 2 * 1024 * 1024;
constexpr int MAX_PICTURE_SIDE = 2048;

void ReadGames(RemoteJson json, std::vector<AnuncioRemote>& games)
{
    for (const RemoteJson& item : json.Items())
    {
        AnuncioRemote& game = games.emplace_back();
        item.Get("nombre", game.nombre);
        item.Get("link", game.link);
        item.Get("img", game.img);
        item.Get("prob", game.prob);
    }
}

/// The games' weights, none for a link that may not be opened, scaled down if that is needed for an int to hold their
/// sum.
std::vector<int> WeightsOf(const std::vector<AnuncioRemote>& games)
{
    // Holds one weight per game in the same order, zeros included, because the drawn position is
    // used as an index into the games.
    std::vector<int> weights;
    for (const AnuncioRemote& game : games)
        weights.push_back(Platform::IsOpenableUrl(game.link) ? std::max(game.prob, 0) : 0);

    const std::int64_t sum = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    // Rounds the division up. A sum of exactly the int maximum gives 1 and changes nothing, one
    // more gives 2, and a sum of 0 gives 1, so the loop below never divides by zero.
    const std::int64_t divisor = (sum - 1) / std::numeric_limits<int>::max() + 1;
    for (int& weight : weights)
        weight = static_cast<int>(weight / divisor);
    return weights;
}
} // namespace

Routine RemoteMoreGames::Load()
{
    if (imgJuego)
        imgJuego->SetSprite(m_defaultCrossPromoImage_Android);

    co_await Until([] {
        const auto firebase = FirebaseManager::Instance();
        return firebase && firebase->IsInitialized();
    });
    Iniciar();
}

void RemoteMoreGames::Iniciar()
{
    const std::string text = FirebaseManager::Instance()->GetValue(sJsonAndroid);
    Log::Info("JSON: {}", text);
    auto games = RemoteJson::Read<std::vector<AnuncioRemote>>(text, ReadGames);
    if (!games)
        return;

    lAnuncios = std::move(*games);
    Log::Info("-->Json parsed {}", lAnuncios.size());
    CargarAnuncioRandom();
}

void RemoteMoreGames::CargarAnuncioRandom()
{
    for (const AnuncioRemote& game : lAnuncios)
        Log::Info("url {} img:{} prob:{}", game.link, game.img, game.prob);

    std::vector<int> sums = WeightsOf(lAnuncios);
    // Weights 2, 0, 3 become the sums 2, 2, 5. A draw of 0 or 1 then finds game 0, and 2 to 4 find
    // game 2; upper_bound passes over equal sums, so a game of weight 0 is not chosen. The draw
    // must stay below the last sum, or the index would lie past the list.
    std::partial_sum(sums.begin(), sums.end(), sums.begin());
    if (sums.empty() || sums.back() == 0)
        return;

    const int drawn = Random().Range(0, sums.back());
    Log::Info("-->numR {}", drawn);
    SetAnuncio(static_cast<std::size_t>(std::upper_bound(sums.begin(), sums.end(), drawn) - sums.begin()));
}

void RemoteMoreGames::SetAnuncio(std::size_t iAnuncio)
{
    Log::Info(">>>Set ANUNCIO {}", iAnuncio);
    anuncioSelec = lAnuncios[iAnuncio];
    // From here ClickBoton opens the drawn link, whatever becomes of the picture.
    useDefault = false;
    if (!imgJuego || !Platform::IsWebUrl(anuncioSelec.img))
        return;

    Services().http.Send({.url = anuncioSelec.img, .maxBytes = MAX_PICTURE_BYTES},
                         Bind(this, [this, address = anuncioSelec.img](const Platform::HttpResponse& response) {
                             ShowPicture(address, response);
                         }));
}

void RemoteMoreGames::ShowPicture(const std::string& address, const Platform::HttpResponse& response)
{
    std::optional<Platform::Bitmap> picture;
    if (response.status == 200)
        picture = Services().resources.DecodeImage(response.body, MAX_PICTURE_SIDE);

    if (picture)
        imgJuego->SetSprite({address, std::move(*picture)});
    else
        Log::Warning("[RemoteMoreGames] No usable picture (status {}) {}", response.status, response.error);
}

void RemoteMoreGames::ClickBoton() const
{
    Services().device.OpenUrl(useDefault ? m_defaultCrossPromoLink_Android : anuncioSelec.link);
}
