/*
 * Checks which addresses the desktop browser passes to its launcher, what it logs when it refuses
 * one, and how starting a program fails. The launcher is a callback given to the constructor, so
 * these tests record or fake the launch and no real browser opens. A LogCapture collects the log
 * lines while stderr output is switched off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/desktop_browser.h"
#include "engine/platform/log.h"

namespace evo {
namespace {

TEST(BrowserTest, OnlyHttpAndHttpsAddressesReachTheLauncher) {
    struct Case {
        const char* url;
        bool opened;
    };
    // To be opened, an address needs http or https in any letter case, then "://" and a host. A
    // space or line break anywhere, or anything ahead of the scheme, gets it refused.
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG/A?b=c#d", true},
        {"hTtP://example.org:8080/", true},
        {"javascript:alert(1)", false},
        {"JavaScript://example.org/%0aalert(1)", false},
        {"file:///etc/passwd", false},
        {"data:text/html,<script>1</script>", false},
        {"ftp://example.org/file", false},
        {"intent://scan/#Intent;end", false},
        {"http", false},
        {"http:example.org", false},
        {"http:/example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"--new-window https://example.org", false},
        {" https://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::vector<std::string> launched;
        DesktopBrowser browser([&](const std::string& url) {
            launched.push_back(url);
            return true;
        });
        // Made anew for each case, so a refusal logged for an earlier address can't count for this
        // one.
        LogCapture log;
        Log::SetStderrEnabled(false);
        // EXPECT carries on after a failure, so stderr is switched back on either way.
        EXPECT_EQ(browser.OpenUrl(c.url), c.opened);
        Log::SetStderrEnabled(true);
        // Launched exactly once and letter for letter: the upper-case address isn't rewritten.
        EXPECT_EQ(launched, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        EXPECT_EQ(log.Contains("browser: refused"), !c.opened) << log.Text();
    }
}

TEST(BrowserTest, RefusalLogDoesNotRepeatTheAddress) {
    DesktopBrowser browser([](const std::string&) { return true; });
    LogCapture log;
    Log::SetStderrEnabled(false);
    browser.OpenUrl("javascript:steal('device_key=secret')");
    Log::SetStderrEnabled(true);
    // The log may name the scheme, but nothing that follows it.
    EXPECT_TRUE(log.Contains("'javascript'"));
    EXPECT_FALSE(log.Contains("secret"));
}

TEST(BrowserTest, LauncherFailureIsReported) {
    DesktopBrowser browser([](const std::string&) { return false; });
    EXPECT_FALSE(browser.OpenUrl("https://example.org"));
}

TEST(SpawnDetachedTest, MissingProgramFailsWithALogLine) {
    LogCapture log;
    Log::SetStderrEnabled(false);
    EXPECT_FALSE(SpawnDetached({"evo-no-such-program-xyz", "https://example.org"}));
    EXPECT_FALSE(SpawnDetached({"/nonexistent/dir/opener"}));
    EXPECT_FALSE(SpawnDetached({}));
    Log::SetStderrEnabled(true);
    // The empty list has no program to name, so it fails without this message and only the other
    // two calls count.
    EXPECT_EQ(log.Count("not found"), 2);
}

}  // namespace
}  // namespace evo
