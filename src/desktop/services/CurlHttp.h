#pragma once

#include "desktop/services/Continuations.h"
#include "platform/Http.h"

#include <list>
#include <memory>

namespace Desktop
{
/// HTTP on libcurl's multi interface, which is not started before the first request. Time-outs run on the machine's
/// own time. Requests still in flight at its end are dropped unanswered.
class CurlHttp final : public Platform::Http
{
public:
    explicit CurlHttp(Continuations& continuations);
    ~CurlHttp() override;

    void Send(Platform::HttpRequest request, std::function<void(const Platform::HttpResponse&)> done) override;

    /// Moves the requests along without waiting, and posts the answers of those that have ended.
    void Poll();
    bool IsBusy() const { return !_transfers.empty(); }

private:
    struct Library;
    class Transfer;

    void Answer(std::function<void(const Platform::HttpResponse&)> done, Platform::HttpResponse response);

    Continuations& _continuations;
    std::unique_ptr<Library> _library;
    std::list<Transfer> _transfers;
};
} // namespace Desktop
