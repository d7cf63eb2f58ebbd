/*
 * Follows a text request from a script to the platform's screen keyboard and back. The fixture
 * installs a fake keyboard that records requests and hands out sessions; a test opens one through
 * the script, changes the session's status and text by hand, and ticks the scene so the script
 * notices. Text reaches the received list only when a session ends as Done while its script is
 * still active.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/qz_behaviour.h"
#include "engine/core/scene.h"
#include "engine/platform/test_platform.h"
#include "tests/core/case_name.h"

namespace evo {
namespace {

class FakeHandle : public ScreenKeyboardSession {
public:
    ScreenKeyboardStatus status = ScreenKeyboardStatus::Visible;
    std::string text;
    ScreenKeyboardStatus Status() const override { return status; }
    std::string Text() const override { return text; }
};

class FakeKeyboard : public ScreenKeyboard {
public:
    std::vector<ScreenKeyboardRequest> requests;
    std::vector<std::shared_ptr<FakeHandle>> opened;
    std::shared_ptr<ScreenKeyboardSession> Open(const ScreenKeyboardRequest& request) override {
        requests.push_back(request);
        // The session is shared between the caller and the opened list, so a later change made by
        // the test is seen by the script that waits on it.
        opened.push_back(std::make_shared<FakeHandle>());
        opened.back()->text = request.text;
        return opened.back();
    }
    // Closes the last keyboard with `status` and `text`.
    void Close(ScreenKeyboardStatus status, std::string text) {
        // Needs an earlier Open, since back() on an empty vector is undefined. The script learns
        // of the change only in a later Tick.
        opened.back()->status = status;
        opened.back()->text = std::move(text);
    }
};

class Asker : public QZBehaviour {
    EVO_TYPE(Asker)
};

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test platform's own services are passed on, with only the keyboard replaced by the
        // recording fake.
        SetPlatform({platform.device, platform.app, platform.network, platform.advertisingId, platform.browser, keyboard});
    }
    // The installed platform outlives the test while the fakes die with the fixture, so it must be
    // reset here.
    void TearDown() override { ResetPlatform(); }
    void Tick() { scene.Tick(1 / 60.f); }
    void Open(std::string text = "") {
        asker.OpenKeyboard([this](const std::string& typed) { received.push_back(typed); }, std::move(text));
    }

    TestPlatform platform;
    FakeKeyboard keyboard;
    Scene scene;
    Asker& asker = scene.CreateObject("Asker").AddComponent<Asker>();
    std::vector<std::string> received;
};

TEST_F(KeyboardTest, PassesTheRequestToThePlatform) {
    asker.OpenKeyboard([](const std::string&) {}, "Ana", ScreenKeyboardType::Email, false, true, true, true, "nickname", 12);
    ASSERT_EQ(keyboard.requests.size(), 1u);
    const ScreenKeyboardRequest& r = keyboard.requests[0];
    EXPECT_EQ(r.text, "Ana");
    EXPECT_EQ(r.type, ScreenKeyboardType::Email);
    EXPECT_FALSE(r.autocorrection);
    EXPECT_TRUE(r.multiline);
    EXPECT_TRUE(r.secure);
    EXPECT_TRUE(r.alert);
    EXPECT_EQ(r.placeholder, "nickname");
    EXPECT_EQ(r.characterLimit, 12);
}

struct CloseCase {
    const char* name;
    ScreenKeyboardStatus status;
    bool delivered;
};

class KeyboardClose : public KeyboardTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(KeyboardClose, OnlyDoneDeliversTheText) {
    Open();
    for (int frame = 0; frame < 5; ++frame) Tick();
    EXPECT_TRUE(received.empty()) << "nothing while the keyboard is open";
    keyboard.Close(GetParam().status, "Zed");
    Tick();
    Tick();
    // Comparing the whole list after two ticks also shows that Done delivers once and not again on
    // the following frame.
    EXPECT_EQ(received, GetParam().delivered ? std::vector<std::string>{"Zed"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Statuses, KeyboardClose,
                         ::testing::Values(CloseCase{"Done", ScreenKeyboardStatus::Done, true},
                                           CloseCase{"Cancelled", ScreenKeyboardStatus::Cancelled, false},
                                           CloseCase{"LostFocus", ScreenKeyboardStatus::LostFocus, false}),
                         test::CaseName{});

TEST_F(KeyboardTest, ReopeningDeliversOnceForTheNewKeyboard) {
    Open("first");
    Tick();
    Open("second");
    Tick();
    // Closes the second session only; the first one still reads Visible with its text "first". The
    // single "typed" shows that the callback is not run twice.
    keyboard.Close(ScreenKeyboardStatus::Done, "typed");
    for (int frame = 0; frame < 3; ++frame) Tick();
    EXPECT_EQ(received, std::vector<std::string>{"typed"});
}

TEST_F(KeyboardTest, ADeactivatedScriptStopsWaiting) {
    Open();
    Tick();
    // The script goes inactive before the keyboard reports Done, so the text arrives with nobody
    // waiting for it.
    asker.Owner().SetActive(false);
    keyboard.Close(ScreenKeyboardStatus::Done, "typed");
    for (int frame = 0; frame < 3; ++frame) Tick();
    EXPECT_TRUE(received.empty());
}

// Uses no fixture, so no fake is installed and the request goes to the default platform.
TEST(DefaultKeyboard, NeverOpensSoTheActionNeverRuns) {
    Scene scene;
    Asker& asker = scene.CreateObject("Asker").AddComponent<Asker>();
    bool called = false;
    asker.OpenKeyboard([&](const std::string&) { called = true; });
    for (int frame = 0; frame < 3; ++frame) scene.Tick(1 / 60.f);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace evo
