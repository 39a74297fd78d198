/*
 * Carries out HTTP requests without blocking, on one curl multi handle that Poll drives. Send puts
 * a Transfer in the list and attaches it; Poll lets curl work, finds the Transfer of each request
 * that has ended and removes it. Both hand the outcome to Answer, which posts it to the
 * Continuations, so `done` is never called from inside Send or Poll. A request that fails is
 * answered the same way, with an error text.
 */
#include "desktop/services/CurlHttp.h"

#include "desktop/services/Files.h"
#include "desktop/services/Handle.h"
#include "platform/Url.h"

#include <curl/curl.h>

#include <algorithm>

namespace Desktop
{
using Platform::HttpRequest;
using Platform::HttpResponse;

struct CurlHttp::Library
{
    Library()
    {
        // If either step fails, `multi` stays null. Adding a transfer to it then fails, and Send
        // answers with an error.
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
            multi.reset(curl_multi_init());
    }

    ~Library()
    {
        // Done by hand because members are destroyed only after this body, which would be after
        // curl's global clean-up.
        multi.reset();
        curl_global_cleanup();
    }

    Handle<CURLM, curl_multi_cleanup> multi;
};

/// One request, attached to the multi handle for as long as it lives.
class CurlHttp::Transfer
{
public:
    Transfer(HttpRequest request, std::function<void(const HttpResponse&)> done)
        : _request(std::move(request)), _done(std::move(done))
    {
    }

    // The body runs before the members go, so the easy handle is detached before it is freed. The
    // multi handle must still exist then: CurlHttp declares its transfers after the library, so
    // they are destroyed first.
    ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }

    bool Start(CURLM* multi)
    {
        _multi = multi;
        PreferCertificateFolder();
        return Configure() && (_request.body.empty() || AttachBody()) &&
               curl_multi_add_handle(multi, _easy.get()) == CURLM_OK;
    }

    bool Owns(const CURL* easy) const { return _easy.get() == easy; }
    std::function<void(const HttpResponse&)> TakeContinuation() { return std::move(_done); }

    HttpResponse TakeResponse(CURLcode result)
    {
        // This is how a refusal by Receive comes back from curl.
        if (result == CURLE_WRITE_ERROR)
            return {.error = "The answer is too large"};
        // Unlike curl's detailed messages, this one never quotes the address.
        if (result != CURLE_OK)
            return {.error = curl_easy_strerror(result)};

        // A status such as 404 is no error to curl, so it arrives here and is passed on with its
        // body.
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(_received)};
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so the value must have exactly the type
    // that the option expects: 1L, not 1.
    bool Set(CURLoption option, auto value) { return curl_easy_setopt(_easy.get(), option, value) == CURLE_OK; }

    bool Configure()
    {
        // To curl a time-out of 0 means none.
        const long timeout = std::max(1L, static_cast<long>(_request.timeoutSeconds * 1000));
        // The time-out is in milliseconds: 2.5 seconds give 2500, and 0.0004 seconds, cut to 0,
        // are raised to 1.
        return Set(CURLOPT_URL, _request.url.c_str()) && Set(CURLOPT_CUSTOMREQUEST, _request.method.c_str()) &&
               Set(CURLOPT_PROTOCOLS_STR, "http,https") && Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https") &&
               Set(CURLOPT_FOLLOWLOCATION, 1L) && Set(CURLOPT_MAXREDIRS, 5L) && Set(CURLOPT_TIMEOUT_MS, timeout) &&
               Set(CURLOPT_WRITEFUNCTION, &Receive) && Set(CURLOPT_WRITEDATA, this) &&
               // Or a time-out during a name look-up would hold the frame until the resolver gives up.
               Set(CURLOPT_QUICK_EXIT, 1L);
    }

    // Parsing the bundle of all authorities takes two frames; the system's folder of them is read one at a time.
    void PreferCertificateFolder()
    {
        const char* folder = nullptr;
        // The bundle is given up only when the folder exists; otherwise curl would have no
        // authorities to check against.
        if (curl_easy_getinfo(_easy.get(), CURLINFO_CAPATH, &folder) == CURLE_OK && folder && Exists(folder))
            Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    }

    bool AttachBody()
    {
        _headers.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
        // curl copies neither the body nor the header list, so both are members that last as long
        // as the transfer. The size is given because the body may contain zero bytes.
        return Set(CURLOPT_HTTPHEADER, _headers.get()) && Set(CURLOPT_POSTFIELDS, _request.body.data()) &&
               Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self)
    {
        // curl calls this for each piece that arrives; its unnamed size parameter is always 1.
        auto& transfer = *static_cast<Transfer*>(self);
        // Compared by what is left, which cannot fall below zero since no more than maxBytes is
        // ever stored. With a limit of 100 and 90 received, 10 more bytes are taken and 11 are
        // refused.
        if (count > transfer._request.maxBytes - transfer._received.size())
            return CURL_WRITEFUNC_ERROR;
        transfer._received.append(bytes, count);
        return count;
    }

    HttpRequest _request;
    std::function<void(const HttpResponse&)> _done;
    std::string _received;
    Handle<curl_slist, curl_slist_free_all> _headers;
    // Declared after the headers and so freed before them, while the list it points to still
    // exists.
    Handle<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
    CURLM* _multi = nullptr;
};

CurlHttp::CurlHttp(Continuations& continuations) : _continuations(continuations) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::Send(HttpRequest request, std::function<void(const HttpResponse&)> done)
{
    if (!Platform::IsWebUrl(request.url))
        return Answer(std::move(done), {.error = "Not an http or https address"});
    if (!_library)
        _library = std::make_unique<Library>();

    // A list, because curl keeps the address of each Transfer for Receive, and a list never moves
    // its elements.
    Transfer& transfer = _transfers.emplace_back(std::move(request), std::move(done));
    if (!transfer.Start(_library->multi.get()))
    {
        // The continuation was moved into the Transfer, so it has to be taken back before the
        // Transfer is removed.
        Answer(transfer.TakeContinuation(), {.error = "The request could not be started"});
        _transfers.pop_back();
    }
}

void CurlHttp::Poll()
{
    // Before the first request there is no library to poll.
    if (!IsBusy())
        return;

    int remaining = 0;
    curl_multi_perform(_library->multi.get(), &remaining);
    while (const CURLMsg* ended = curl_multi_info_read(_library->multi.get(), &remaining))
    {
        const auto transfer =
            std::ranges::find_if(_transfers, [&](const Transfer& each) { return each.Owns(ended->easy_handle); });
        // The result is read before the erase: detaching the handle invalidates the message that
        // `ended` points to.
        Answer(transfer->TakeContinuation(), transfer->TakeResponse(ended->data.result));
        _transfers.erase(transfer);
    }
}

void CurlHttp::Answer(std::function<void(const HttpResponse&)> done, HttpResponse response)
{
    _continuations.Post([done = std::move(done), response = std::move(response)] { done(response); });
}
} // namespace Desktop
