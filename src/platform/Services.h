#pragma once

namespace Platform
{
class AdMob;
class Analytics;
class AndroidBridge;
class Attribution;
class Audio;
class Clock;
class Device;
class Documents;
class Engagement;
class Font;
class Http;
class LevelPlay;
class RemoteConfig;
class Resources;
class Review;
class Settings;
struct AppConfig;

/// All that is outside the game. A port implements each of these and keeps them alive for the whole run.
struct Services
{
    const AppConfig& config;
    Clock& clock;
    Device& device;
    AndroidBridge& android;
    Settings& settings;
    Resources& resources;
    Font& font;
    Audio& audio;
    Http& http;
    Documents& documents;
    Analytics& analytics;
    Attribution& attribution;
    Engagement& engagement;
    RemoteConfig& remoteConfig;
    Review& review;
    AdMob& adMob;
    LevelPlay& levelPlay;
};
} // namespace Platform
