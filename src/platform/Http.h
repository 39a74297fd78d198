#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Platform
{
struct HttpRequest
{
    std::string url;
    std::string method = "GET";
    /// Sent as JSON when not empty.
    std::string body;
    float timeoutSeconds = 10;
    std::size_t maxBytes = 1 << 20;
};

struct HttpResponse
{
    /// 0 when no whole answer came.
    int status = 0;
    std::string body;
    /// Why no whole answer came. It never quotes the address, which may hold a key.
    std::string error;
};

/// Requests over http and https that run beside the frame loop.
class Http
{
public:
    virtual ~Http() = default;

    /// Calls `done` once, on the main thread, never from inside this call.
    virtual void Send(HttpRequest request, std::function<void(const HttpResponse&)> done) = 0;
};
} // namespace Platform
