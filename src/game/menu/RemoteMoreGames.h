#pragma once

#include "ui/Image.h"

#include <vector>

namespace Platform
{
struct HttpResponse;
}

/// One promoted game. All of it is outside input.
struct AnuncioRemote
{
    std::string nombre;
    std::string link;
    std::string img;
    /// Its weight in the draw.
    int prob = 0;
};

/// The cross-promotion button. It has a default picture and link until it has drawn a game from the remote list, and
/// keeps them when that list is of no use.
class RemoteMoreGames : public Component
{
public:
    /// Reads the remote list and draws a game from it.
    void Iniciar();
    void ClickBoton() const;

    // Set by the scene.
    /// Optional.
    Ref<Image> imgJuego;
    std::string sJsonAndroid = "json_android";
    Sprite m_defaultCrossPromoImage_Android;
    std::string m_defaultCrossPromoLink_Android;

private:
    void Start() override { StartRoutine(Load()); }

    Routine Load();
    void CargarAnuncioRandom();
    void SetAnuncio(std::size_t iAnuncio);
    void ShowPicture(const std::string& address, const Platform::HttpResponse& response);

    std::vector<AnuncioRemote> lAnuncios;
    AnuncioRemote anuncioSelec;
    bool useDefault = true;
};
