#pragma once

#include "scenes/widgets/Widgets.h"
#include "ui/ParticleEmitter.h"

namespace Scenes
{
/// Rays of light that turn slowly for ever: keep them inactive while they cannot be seen.
Image& AddRays(GameObject& parent, Color color, const Spot& spot);

ParticleEmitter& AddParticles(GameObject& parent, std::string name, ParticleStyle style, const Spot& spot = {});
/// One burst that shoots up and flutters down.
ParticleStyle Confetti(int count);
/// A steady twinkle, from Play until Stop.
ParticleStyle Sparkles();
} // namespace Scenes
