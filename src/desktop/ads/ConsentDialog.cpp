/*
 * Asks over the current scene whether ads may be personalised, and reports the answer once. Open
 * creates an object that outlives scene changes and builds its look from the earlier answer, if
 * there is one. The buttons and the Escape key all end in Answer, which destroys the dialog and
 * calls back.
 */
#include "desktop/ads/ConsentDialog.h"

#include "desktop/ads/HouseAdCover.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "packages/monetization/OutboundButtons.h"
#include "platform/AppConfig.h"
#include "scenes/widgets/PopupFrame.h"

namespace Desktop
{
using namespace Scenes;

namespace
{
void AddPolicyLink(GameObject& window, const Spot& spot)
{
    GameObject& object = AddObject(window, "PolicyButton", spot);
    auto& link = object.Add<Fennrook::LinkButton>();
    link.button = MakeButton(object);
    // The address comes from the config, so changing it needs no change here.
    link.url = Services().config.links.privacyPolicy;

    AddBox(object, "Field", Theme::Flat(Theme::INSET, Theme::ROUND), Inside());
    AddImage(object, "Icon", "Art/Icons/link", {{56, 0}, {44, 44}, Anchor::Left}, Theme::BLUE.lip);
    AddText(object, "consentPolicy", {.size = 38, .color = Theme::BLUE.lip}, {{26, 0}, {-130, -8}, Anchor::Fill});
}
} // namespace

void ConsentDialog::Open(std::optional<bool> earlierAnswer, Answered answered)
{
    Instantiate("ConsentDialog", SceneRoot(), [&](GameObject& object) {
        // The constructor must have stored the earlier answer before BuildLook runs, since that
        // decides on the tick and the close button.
        object.Add<ConsentDialog>(earlierAnswer, std::move(answered)).BuildLook();
    }).KeepAcrossScenes();
}

ConsentDialog::ConsentDialog(std::optional<bool> earlierAnswer, Answered answered)
    : _earlierAnswer(earlierAnswer), _answered(std::move(answered))
{
}

void ConsentDialog::BuildLook()
{
    GameObject& layer = AddLayer(Object().Fill(), "Layer", SortingOrder::FULL_SCREEN_AD);
    // The dimmer catches touches beside the window, which would otherwise reach the scene below.
    AddDimmer(layer, 0.75f).SetRaycastTarget(true);
    GameObject& window = AddPopupFrame(layer, 1320, Theme::BLUE, "consentTitle").window;

    GameObject& disc =
        AddBox(window, "Emblem", Theme::Flat(Theme::INSET, Theme::ROUND), {{0, -210}, {200, 200}, Anchor::Top})
            .Object();
    AddImage(disc, "Icon", "Art/Icons/shield", Inside(34, 34), Theme::BLUE.bottom);
    AddText(window, "consentQuestion", Theme::Ink(52), {{0, -372}, {820, 70}, Anchor::Top});
    AddText(window, "consentText", Theme::Paragraph(40), {{0, -596}, {800, 310}, Anchor::Top});
    AddPolicyLink(window, {{0, -838}, {760, 84}, Anchor::Top});

    // The two are alike in size, and a tick shows which was chosen before.
    const auto addChoice = [&](bool accepts, const char* name, const Theme::Palette& palette, float y,
                               const char* code) {
        // An empty optional equals neither true nor false, so a first asking shows no tick. After
        // an earlier false only the decline button has one.
        const Sprite tick = _earlierAnswer == accepts ? "Art/Icons/check" : Sprite{};
        AddButton(window, name, palette, {{0, y}, {640, 140}, Anchor::Bottom}, code, tick)
            .button.onClick.Add(this, [this, accepts] { Answer(accepts); });
    };
    // Each button is 140 high, so centres at 300 and 130 leave a gap of 30 between them.
    addChoice(true, "AcceptButton", Theme::GREEN, 300, "consentAccept");
    addChoice(false, "DeclineButton", Theme::BLUE, 130, "consentDecline");
    // Without an earlier answer there is nothing to fall back on, so the dialog has no close
    // button and Escape does nothing.
    if (_earlierAnswer.has_value())
        AddCloseButton(window).onClick.Add(this, [this] { Answer(*_earlierAnswer); });
}

void ConsentDialog::Awake()
{
    Input::ClaimKeys(*this, OVERLAY_KEY_ORDER, [this](Key key) {
        if (key == Key::Escape && _earlierAnswer.has_value())
            Answer(*_earlierAnswer);
        // Claims every key, also those that do nothing here, so that none reaches what lies under
        // the dialog.
        return true;
    });
}

void ConsentDialog::Answer(bool accepted)
{
    Object().Destroy();
    // Emptying the member first means that a second press finds no callback, so the answer is
    // given at most once. The local copy also keeps the function alive while it runs, whatever
    // becomes of this component.
    if (const Answered answered = std::exchange(_answered, nullptr))
        answered(accepted);
}
} // namespace Desktop
