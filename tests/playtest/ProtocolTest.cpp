/*
 * Sends text commands to a Driver through Serve() and checks the JSON answers, the game clock and
 * the picture of a shot. Start() builds a small scene for the test, Send() passes lines on and
 * parses one answer from each line that comes back, and the tests compare these with what the
 * scene or the Witness recorded. The driver and its clock live on between calls of Send(), so time
 * adds up over a test.
 */
#include "playtest/Protocol.h"

#include "desktop/services/Sandbox.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "platform/Http.h"
#include "platform/Resources.h"
#include "playtest/Driver.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Label.h"

#include <SDL.h>
#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <future>

namespace Playtest
{
namespace
{
using Json = nlohmann::json;
using testing::ElementsAre;

// Writes down the keys and notices it receives, in order, to a list owned by the test, which
// therefore has to outlive the game.
class Witness : public Component
{
public:
    explicit Witness(std::vector<std::string>& heard) : _heard(heard) {}

private:
    void Update() override
    {
        for (const auto& [key, name] : {std::pair{Key::Escape, "Escape"}, {Key::Return, "Return"}, {Key::L, "L"}})
            if (Input::KeyDown(key))
                _heard.emplace_back(name);
    }
    void OnApplicationPause(bool paused) override { _heard.emplace_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { _heard.emplace_back(focused ? "focus" : "blur"); }
    void OnLowMemory() override { _heard.emplace_back("lowmemory"); }
    void OnApplicationQuit() override { _heard.emplace_back("quit"); }

    std::vector<std::string>& _heard;
};

/// Plays a scene of the test's own at half the reference size. An empty scene, "Second", follows it.
class ProtocolTest : public Desktop::Sandbox
{
protected:
    void Start(std::function<void(GameObject&)> build = [](GameObject&) {})
    {
        // The screen is half of 1080 by 1920, so lengths given in the scene come out halved in
        // pixels.
        driver.emplace(Driver::Options{.dataFolder = folder,
                                       .width = 540,
                                       .height = 960,
                                       .scenes = {{"First", std::move(build)}, {"Second", [](GameObject&) {}}}});
    }

    std::vector<Json> Send(const std::string& lines)
    {
        std::istringstream commands(lines);
        std::stringstream output;
        // Returns when the commands run out or the game quits, so there can be fewer answers than
        // lines.
        Serve(*driver, commands, output);

        std::vector<Json> answers;
        for (std::string line; std::getline(output, line);)
            answers.push_back(Json::parse(line));
        return answers;
    }

    static GameObject& AddSquare(GameObject& parent, const char* name, Vec2 position)
    {
        // The side of 200 units becomes 100 pixels on this screen. Positions count from the
        // parent's centre, with y upwards.
        return parent.AddChild(name).Place(Anchor::Centre, position, {200, 200});
    }

    static Button& AddButton(GameObject& parent, const char* name, Vec2 position)
    {
        GameObject& object = AddSquare(parent, name, position);
        // The button gets an image that takes raycasts, which gives a touch something to land on.
        object.Add<Image>().SetRaycastTarget(true);
        return object.Add<Button>();
    }

    // Declared before the driver and so destroyed after it, because a Witness still adds "quit"
    // while the driver goes down.
    std::vector<std::string> heard;
    std::optional<Driver> driver;
};

TEST_F(ProtocolTest, LookShowsWhatAPlayerCanSeeAndTouch)
{
    Start([](GameObject& root) {
        AddSquare(AddButton(root, "Open", {0, 400}).Object(), "Caption", {}).Add<Label>("<color=#FF0000>Да</color>!");
        AddButton(root, "Covered", {});
        AddSquare(root, "Cover", {}).Add<Image>().SetRaycastTarget(true);
        AddSquare(root, "Faded", {}).Add<Label>("Unseen").SetAlpha(0);
        AddSquare(root, "Inactive", {}).SetActive(false);
    });

    // Scene positions count upwards and rectangles downwards: "Open" at y 400 has its top at 960 -
    // 400 - 100 = 460, which halves to 230. "Covered" can't be tapped because the cover drawn
    // after it takes the touch. The faded label is listed without its text, the inactive object
    // not at all, and colour tags are stripped.
    EXPECT_EQ(Send("look").at(0), Json::parse(R"({"scene": "First", "objects": [
        {"name": "Open", "components": ["Image", "Button"], "rect": [220, 230, 100, 100], "tappable": true,
         "children": [{"name": "Caption", "components": ["Label"], "rect": [220, 230, 100, 100], "text": "Да!",
                       "tappable": false, "children": []}]},
        {"name": "Covered", "components": ["Image", "Button"], "rect": [220, 430, 100, 100], "tappable": false,
         "children": []},
        {"name": "Cover", "components": ["Image"], "rect": [220, 430, 100, 100], "tappable": false, "children": []},
        {"name": "Faded", "components": ["Label"], "rect": [220, 430, 100, 100], "tappable": false, "children": []}
    ]})"));
    EXPECT_EQ(driver->Look().Find("Caption")->text, "Да!");
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO)) << "only a shot may start OpenGL";
}

TEST_F(ProtocolTest, TheFingerLiftsWhereItLastWas)
{
    Start([](GameObject& root) {
        Button& button = AddButton(root, "Next", {0, 400});
        button.onClick.Add(&button, [] { SceneManager::Load("Second"); });
    });

    // The button spans 220 to 320 by 230 to 330, so the finger goes down on it but lifts at y 600,
    // outside, and nothing is clicked. The second touch has no move and lifts on the button, which
    // loads the next scene. Extra blanks, tabs and carriage returns are accepted.
    EXPECT_EQ(Send("down 270 280\nmove 270 600\nup\nrun 0.1").back()["scene"], "First");
    EXPECT_EQ(Send("  down\t270.5  280 \r\nup\r\nrun 0.1").back()["scene"], "Second");
}

TEST_F(ProtocolTest, KeysAndNoticesArriveInOneFrameEach)
{
    Start([this](GameObject& root) { root.AddChild("Witness").Add<Witness>(heard); });
    // Drops whatever arrived during the start, so that the list holds the effects of the commands
    // alone.
    heard.clear();

    Send("key Escape\nkey Return\nkey L\napp pause\napp resume\napp blur\napp focus\napp lowmemory\nlook\nrun 2.5");
    // Three keys and five notices take a frame each, 8/60 of a second, and the run adds 2.5. The
    // look takes no time.
    EXPECT_NEAR(Services().clock.Seconds(), 8.0 / 60 + 2.5, 1e-6);
    // The driver ends here, before the comparison, so that "quit" is on the list.
    driver.reset();
    EXPECT_THAT(heard, ElementsAre("Escape", "Return", "L", "pause", "resume", "blur", "focus", "lowmemory", "quit"));
}

TEST_F(ProtocolTest, ABadCommandIsAnsweredWithAnErrorAndTakesNoTime)
{
    Start();
    for (const std::string line :
         {"", "jump", "\xFF\xFE", "run", "run -1", "run nan", "run inf", "run 1s", "run 1 2", "down 1", "down 1 2 3",
          "move x y", "up 1", "key Space", "app", "look around", "shot"})
    {
        const std::vector<Json> answers = Send(line + "\n");
        // Even an empty line must get one answer, and one with bytes that aren't UTF-8 must still
        // be answered in valid JSON.
        ASSERT_EQ(answers.size(), 1u) << line;
        EXPECT_TRUE(answers[0].contains("error") && !answers[0].contains("scene")) << line;
    }
    EXPECT_EQ(Services().clock.Seconds(), 0);
}

TEST_F(ProtocolTest, TheRunEndsWhenTheGameQuits)
{
    Start([](GameObject& root) { root.AddChild("Timer").Add<Component>().CallAfter(1, Application::Quit); });

    // The timer quits the game after one second, so the run stops far short of five and the look
    // gets no answer.
    EXPECT_THAT(Send("run 5\nlook"), ElementsAre(Json{{"scene", "First"}, {"quit", true}}));
    EXPECT_LT(Services().clock.Seconds(), 1.1);
}

TEST_F(ProtocolTest, AShotIsThePictureBlendedAndClipped)
{
    Start([](GameObject& root) {
        const auto solid = [](Color color) { return Box{.radius = 40, .fill = {color, color}}; };
        AddSquare(root, "Red", {0, 400}).Add<Image>(solid(Color::Hex(0xFF0000)));
        AddSquare(root, "Veil", {100, 400}).Add<Image>(solid(Color::Hex(0x0000FF, 0.2f)));
        // The frame covers rows 630 to 729 and the green square would reach from 680 to 779, so
        // the clip has to cut it after row 729.
        GameObject& frame = AddSquare(root, "Frame", {0, -400});
        frame.Add<Clip>();
        AddSquare(frame, "Green", {0, -100}).Add<Image>(solid(Color::Hex(0x00FF00)));
        AddSquare(root, "Stem", {}).Add<Label>("I", TextStyle{.size = 150});
    });

    const auto file = folder / "a shot.png";
    // The first path lies in a folder that doesn't exist and gives an error, after which the
    // second shot still works. The space in its name shows that the rest of the line is taken as
    // the path.
    const std::vector<Json> answers = Send("shot " + (folder / "no/such.png").string() + "\nshot " + file.string());
    EXPECT_TRUE(answers.at(0).contains("error"));
    EXPECT_EQ(answers.at(1), (Json{{"scene", "First"}}));

    const Platform::Bitmap shot = Services().resources.DecodeImage(Read(file), 960).value();
    ASSERT_EQ(std::pair(shot.width, shot.height), std::pair(540, 960));
    const auto at = [&](int x, int y) {
        // A pixel is four bytes, red, green, blue and alpha, found at (y * width + x) * 4 and
        // printed as eight hex digits.
        return fmt::format("{:02X}", fmt::join(std::span(shot.pixels).subspan((y * shot.width + x) * 4, 4), ""));
    };
    EXPECT_EQ(at(220, 280), "FF0000FF") << "the box's first column";
    EXPECT_EQ(at(218, 280), "22305AFF") << "ink beside it";
    // The radius of 40 units is 20 pixels, and a point two pixels in from both edges still lies
    // outside the arc.
    EXPECT_EQ(at(222, 232), "22305AFF") << "its round corner";
    // Four fifths of 255 in red is 204, or CC, and one fifth in blue is 51, or 33.
    EXPECT_EQ(at(300, 280), "CC0033FF") << "a fifth of blue over red";
    EXPECT_EQ(at(270, 729), "00FF00FF") << "the last row within the clip";
    EXPECT_EQ(at(270, 730), "22305AFF") << "the first row beyond it";
    EXPECT_EQ(at(270, 480), "FFFFFFFF") << "the letter";
}

TEST_F(ProtocolTest, TheClockDoesNotOutrunARequest)
{
    httplib::Server server;
    server.Get("/", [](const httplib::Request&, httplib::Response&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    // listen_after_bind() blocks until the server is stopped, so it runs on a thread of its own.
    const auto serving = std::async(std::launch::async, [&] { server.listen_after_bind(); });

    Start();
    // Stays empty if no response arrives, and the check at the end then fails as well.
    std::optional<double> lead;
    const auto sent = std::chrono::steady_clock::now();
    Services().http.Send({.url = fmt::format("http://127.0.0.1:{}/", port)}, [&](const Platform::HttpResponse&) {
        // Game time less the real time since the request was sent. A positive value would mean
        // that the game had run ahead while the 400 millisecond answer was under way.
        lead =
            Services().clock.Seconds() - std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
    });
    Send("run 30");
    driver.reset();
    // Must come before the end of the test, since the future's destructor waits for the listening
    // thread.
    server.stop();

    EXPECT_THAT(lead, testing::Optional(testing::Le(0.0)));
}
} // namespace
} // namespace Playtest
