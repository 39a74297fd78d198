#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Platform
{
/// The key-value store that outlives a run. Reads and writes touch memory only; Save makes the writes durable, all of
/// them or none. A value of another type than the one asked for reads as the default.
class Settings
{
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    /// Turns every Save made during its life into one Save at its end, so that related values are stored together.
    class Batch
    {
    public:
        explicit Batch(Settings& settings);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Settings& _settings;
    };

    virtual ~Settings() = default;

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Put(key, std::int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Put(key, double{value}); }
    void SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }
    virtual void DeleteKey(std::string_view key) = 0;

    void Save();

protected:
    virtual const Value* Find(std::string_view key) const = 0;
    virtual void Put(std::string_view key, Value value) = 0;
    /// Stores all that changed since the last commit that succeeded. Reports its own failures and never throws.
    virtual void Commit() = 0;

private:
    int _openBatches = 0;
    bool _saveWanted = false;
};
} // namespace Platform
