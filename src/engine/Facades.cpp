// The free functions through which components reach the current Runtime.

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

// Gives components the clocks, input, scenes, random numbers and platform services without passing
// a Runtime around. Each function looks up Runtime::Current() afresh, directly or through another
// function here, and forwards to one of its members. Current() follows a plain pointer, so a
// Runtime must exist whenever one of these is called.
const Platform::Services& Services()
{
    return Runtime::Current().services;
}

Rules::Random& Random()
{
    return Runtime::Current().random;
}

void Application::Quit()
{
    // Only raises a flag, which the host can read through IsQuitRequested; the current Step still
    // runs to its end.
    Runtime::Current().RequestQuit();
}

bool Application::HasFocus()
{
    return Runtime::Current().HasFocus();
}

double Time::Now()
{
    return Runtime::Current().time.game;
}

float Time::Delta()
{
    return Runtime::Current().time.gameDelta;
}

double Time::Real()
{
    return Runtime::Current().time.real;
}

float Time::RealDelta()
{
    return Runtime::Current().time.realDelta;
}

float Time::GetScale()
{
    return Runtime::Current().time.scale;
}

void Time::SetScale(float scale)
{
    // Zero freezes the game clock, and -0.5 is stored as 0 so that it can't run backwards. Delta
    // keeps this frame's value until AdvanceClocks next runs.
    Runtime::Current().time.scale = std::max(scale, 0.0f);
}

std::uint64_t Time::Frame()
{
    return Runtime::Current().time.frame;
}

Platform::DateTime Time::UtcNow()
{
    return Services().clock.UtcNow();
}

bool Input::KeyDown(Key key)
{
    return Runtime::Current().input.IsKeyDown(key);
}

bool Input::PointerReleased()
{
    return Runtime::Current().input.WasReleased();
}

Vec2 Input::PointerPosition()
{
    return Runtime::Current().input.Position();
}

void Input::ClaimKeys(Component& owner, int order, std::function<bool(Key)> claim)
{
    Runtime::Current().input.AddClaim(owner, order, std::move(claim));
}

void SceneManager::Load(std::string_view name)
{
    // Runtime::Step calls LoadRequested ahead of input and Updates, so the frame that asks carries
    // on in the old scene.
    Runtime::Current().scenes.Request(name);
}

void SceneManager::Load(int index)
{
    Runtime::Current().scenes.Request(index);
}

int SceneManager::ActiveIndex()
{
    return Runtime::Current().scenes.ActiveIndex();
}

std::string SceneManager::ActiveName()
{
    return NameAt(ActiveIndex());
}

std::string SceneManager::NameAt(int index)
{
    return Runtime::Current().scenes.NameAt(index);
}

Event<const std::string&, const std::string&>& SceneManager::OnActiveSceneChanged()
{
    return Runtime::Current().scenes.onChanged;
}
