/*
 * Runs the HTTP, remote config and document services against an httplib server on a loopback port
 * in the same process. A test usually sets the next answer with Serve, launches services pointed
 * at `address`, and uses a helper that starts one request and polls until its continuation has
 * run. The server answers on threads of its own, so the page it gives is shared under a mutex. The
 * document requests read and write that same page, which lets Serve plant a broken document too.
 */
#include "Sandbox.h"

#include "platform/Documents.h"
#include "platform/Http.h"
#include "platform/RemoteConfig.h"

#include <httplib.h>

#include <future>

namespace Desktop
{
namespace
{
using httplib::Request;
using httplib::Response;
using Platform::Documents;
using Platform::HttpResponse;
using testing::HasSubstr;
using testing::Not;
using FetchInfo = Platform::RemoteConfig::FetchInfo;
using FetchStatus = Platform::RemoteConfig::FetchStatus;

/// A loopback server whose "/page" gives what Serve was last told, and whose "/documents" act like Firestore's.
class Network : public Sandbox
{
protected:
    Network()
    {
        _server.Get("/page", [this](const Request&, Response& response) {
            const std::scoped_lock lock(_mutex);
            std::tie(response.status, response.body) = _page;
        });
        // The handler must be copyable, so it holds a shared future, and several hanging requests
        // can wait on the one promise.
        _server.Get("/hang", [ended = _ended.get_future().share()](const Request&, Response&) { ended.wait(); });
        _server.Get("/redirect", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        _server.Get("/documents/.*", [this](auto& request, auto& response) { ServeDocument(request, response); });
        _server.Patch("/documents/.*", [this](auto& request, auto& response) { ServeDocument(request, response); });

        // Binding comes before listening, so that the port the system picked is known here and no
        // test needs a fixed one.
        address = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();
    }

    ~Network() override
    {
        // The hanging handlers have to be let go first: while one waits, the server's thread
        // cannot finish, and joining it would block for good.
        _ended.set_value();
        _server.stop();
    }

    void Serve(int status, std::string body)
    {
        const std::scoped_lock lock(_mutex);
        _page = {status, std::move(body)};
    }

    static HttpResponse Send(DesktopServices& services, const Platform::HttpRequest& request)
    {
        return Await<HttpResponse>(services, [&](auto done) { services.Get().http.Send(request, done); });
    }

    static FetchStatus Fetch(DesktopServices& services)
    {
        return Await<FetchInfo>(services, [&](auto done) { services.Get().remoteConfig.FetchAndActivate(done); })
            .status;
    }

    static Documents::Snapshot ReadDay(DesktopServices& services)
    {
        return Await<Documents::Snapshot>(services,
                                          [&](auto done) { services.Get().documents.Read("daily", Day, done); });
    }

    // Write takes no continuation, so this waits for the services to fall idle. Whether the write
    // took effect shows only in a later ReadDay.
    static void WriteDay(DesktopServices& services, const Documents::Fields& fields, Documents::WriteMode mode)
    {
        services.Get().documents.Write("daily", Day, fields, mode);
        Settle(services);
    }

    // Expects no day to exist yet. The first CreateOnly wins, the second must leave `animals` in
    // place, and only CreateOrReplace puts `fruit` there. Both parameters may be the same
    // services.
    static void ExpectToShareADay(DesktopServices& first, DesktopServices& second)
    {
        const Documents::Fields animals{{"CATEGORY", "Звери"}, {"WORDS", "КОТ#\"ЁЖ\"#"}};
        const Documents::Fields fruit{{"WORDS", "FIG#"}};

        EXPECT_EQ(ReadDay(first).outcome, Documents::Outcome::Missing);
        WriteDay(first, animals, Documents::WriteMode::CreateOnly);
        WriteDay(second, fruit, Documents::WriteMode::CreateOnly);
        EXPECT_EQ(ReadDay(second).outcome, Documents::Outcome::Found);
        EXPECT_EQ(ReadDay(second).fields, animals);
        WriteDay(second, fruit, Documents::WriteMode::CreateOrReplace);
        EXPECT_EQ(ReadDay(first).fields, fruit);
    }

    // The space, `?` and `#` here and the `&` in the key mean something in a URL. Sent unescaped,
    // they would cut the path or the key short, and ServeDocument would answer 403.
    static constexpr const char* Day = "18 12?#2026";
    static constexpr const char* ApiKey = "se&cret";
    std::string address;

private:
    // Holds one document, in `_page`. A GET returns it as it stands. A PATCH that demands a
    // missing document gets 409 while the page's status is 200; otherwise its body becomes the
    // page, so the next GET gives back just what the client sent.
    void ServeDocument(const Request& request, Response& response)
    {
        const std::scoped_lock lock(_mutex);
        if (request.get_param_value("key") != ApiKey || request.path != fmt::format("/documents/daily/{}", Day))
            response.status = 403;
        else if (request.method == "GET")
            std::tie(response.status, response.body) = _page;
        else if (_page.first == 200 && request.get_param_value("currentDocument.exists") == "false")
            response.status = 409;
        else
            _page = {200, request.body};
    }

    std::mutex _mutex;
    // Starting at 404 makes the first read of a day come out as Missing.
    std::pair<int, std::string> _page{404, ""};
    std::promise<void> _ended;
    httplib::Server _server;
    // Declared last, so it is joined first, while the server and the mutex its handlers use still
    // exist.
    std::jthread _thread;
};

TEST_F(Network, AnAnswerComesWithItsStatusAndBody)
{
    auto services = Launch();
    for (const int status : {200, 404, 500})
    {
        Serve(status, "12345");
        // The body is exactly as long as `maxBytes`, so the limit itself is still allowed. The
        // redirect has to be followed, and 404 and 500 count as answers, not errors.
        const auto response = Send(services, {.url = address + "/redirect?to=/page", .maxBytes = 5});
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "12345");
    }
}

TEST_F(Network, NoWholeAnswerIsAnErrorThatKeepsTheAddressToItself)
{
    auto services = Launch();
    Serve(200, std::string(100'001, 'x'));
    for (const std::string& url : {address + "/page", address + "/redirect?to=file:///etc/passwd",
                                   address + "/redirect?to=redirect%3Fto=ftp://x", "https" + address.substr(4),
                                   std::string("file:///etc/passwd"), std::string("http://127.0.0.1:1/")})
    {
        const auto response = Send(services, {.url = url, .timeoutSeconds = 0.3f, .maxBytes = 100'000});
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_EQ(response.body, "") << url;
        EXPECT_THAT(response.error, testing::AllOf(Not(""), Not(HasSubstr("127.")))) << url;
    }
}

TEST_F(Network, AHangHoldsUpNeitherFramesNorOtherRequestsNorTheExit)
{
    auto services = Launch();
    EXPECT_THAT(Send(services, {.url = address + "/hang", .timeoutSeconds = 0.05f}).error, HasSubstr("Timeout"));

    bool answered = false;
    // This continuation must not run even when the services are destroyed with the request still
    // open. They go before the fixture releases the handler, so their exit cannot wait for an
    // answer.
    services.Get().http.Send({.url = address + "/hang", .timeoutSeconds = 1000}, [](auto&) { ADD_FAILURE(); });
    services.Get().http.Send({.url = address + "/page"}, [&](auto&) { answered = true; });
    while (!answered)
        services.Poll();
    EXPECT_TRUE(services.IsBusy());
}

TEST_F(Network, TheLastGoodFetchOutlastsBadOnesAndTheRun)
{
    const Config config{.remoteConfig = address + "/page"};
    {
        auto services = Launch(config);
        Serve(200, R"({"text": "fetched", "record": {"a": 1}})");
        EXPECT_EQ(Fetch(services), FetchStatus::Success);
        // A value that is not a string comes back as compact JSON: `{"a": 1}` is read as
        // `{"a":1}`.
        EXPECT_EQ(services.Get().remoteConfig.GetValue("record"), R"({"a":1})");

        // Good JSON under a bad status, broken text, values that are not objects, a number too
        // large for a double, nesting 50,000 deep, and an object that is valid but padded to
        // 1,048,578 bytes.
        const std::pair<int, std::string> badAnswers[] = {
            {404, "{}"},
            {500, "{}"},
            {200, "<html>\xFF"},
            {200, "[]"},
            {200, R"("text")"},
            {200, R"({"a": 1e999})"},
            {200, "{\"a\":" + std::string(50'000, '[') + std::string(50'000, ']') + "}"},
            {200, "{}" + std::string(1 << 20, ' ')},
        };
        for (const auto& [status, body] : badAnswers)
        {
            Serve(status, body);
            EXPECT_EQ(Fetch(services), FetchStatus::Failure) << body.substr(0, 20);
            EXPECT_EQ(services.Get().remoteConfig.GetValue("text"), "fetched");
        }
    }
    EXPECT_EQ(Launch(config).Get().remoteConfig.GetValue("text"), "fetched");
    // The same data folder without the remote address: the kept fetch must not show through.
    EXPECT_EQ(Launch().Get().remoteConfig.GetValue("text"), "");
}

TEST_F(Network, ARemoteFileIsLaidOverTheShippedValues)
{
    auto services = Launch({.remoteConfig = folder / "remote.json"});
    EXPECT_EQ(Fetch(services), FetchStatus::Failure);

    Write(folder / "remote.json", R"({"PowerUps_config": ""})");
    EXPECT_EQ(Fetch(services), FetchStatus::Success);
    EXPECT_EQ(services.Get().remoteConfig.GetValue("PowerUps_config"), "");

    // A fetch replaces the one before it as a whole, so an empty object uncovers the shipped value
    // again.
    Write(folder / "remote.json", "{}");
    EXPECT_EQ(Fetch(services), FetchStatus::Success);
    EXPECT_THAT(services.Get().remoteConfig.GetValue("PowerUps_config"), HasSubstr("HintPrice"));
}

TEST_F(Network, ANullRemoteValueLeavesTheShippedOne)
{
    // Read from a data folder of its own with no remote source, so nothing fetched can colour it.
    const std::string shipped = Launch({}, "plain").Get().remoteConfig.GetValue("AdSettings");
    ASSERT_THAT(shipped, HasSubstr("TimeNoAds"));

    const std::string document = R"({"AdSettings": null, "popups": "fetched"})";
    Serve(200, document);
    Write(folder / "remote.json", document);
    for (const std::string& source : {address + "/page", (folder / "remote.json").string()})
    {
        const Config config{.remoteConfig = source};
        // Otherwise the second source could pass on what the first one left behind.
        std::filesystem::remove_all(folder / "data");
        for (const bool fetching : {true, false})
        {
            // The second launch goes on from the kept fetch.
            auto services = Launch(config);
            if (fetching)
            {
                EXPECT_EQ(Fetch(services), FetchStatus::Success) << source;
            }
            EXPECT_EQ(services.Get().remoteConfig.GetValue("popups"), "fetched") << source;
            EXPECT_EQ(services.Get().remoteConfig.GetValue("AdSettings"), shipped) << source;
        }
    }
}

TEST_F(Network, TwoDataFoldersShareADayThroughFirestore)
{
    // The trailing slash is deliberate: the outside input test leaves it off, and both must lead
    // to the same path.
    const Config config{.firestore = {address + "/documents/", ApiKey}};
    auto first = Launch(config, "first");
    auto second = Launch(config, "second");
    ExpectToShareADay(first, second);
}

TEST_F(Network, WithoutFirestoreTheDayIsKeptLocallyEvenOverADamagedFile)
{
    auto services = Launch();
    Write(folder / "data/daily.db", "not a database");
    // The same services play both sides. The first read must say Missing, not Failed, in spite of
    // the damage.
    ExpectToShareADay(services, services);
}

TEST_F(Network, AFirestoreAnswerIsOutsideInput)
{
    auto services = Launch({.firestore = {address + "/documents", ApiKey}});
    Serve(500, "{}");
    EXPECT_EQ(ReadDay(services).outcome, Documents::Outcome::Failed);
    Serve(200, "garbage");
    EXPECT_EQ(ReadDay(services).outcome, Documents::Outcome::Failed);
    // Only A holds a string under `stringValue`. The other three are dropped one by one without
    // failing the whole read.
    Serve(200,
          R"({"fields": {"A": {"stringValue": "a"}, "B": {"stringValue": 1}, "C": 2, "D": {"integerValue": "3"}}})");
    EXPECT_EQ(ReadDay(services).fields, (Documents::Fields{{"A", "a"}}));
}
} // namespace
} // namespace Desktop
