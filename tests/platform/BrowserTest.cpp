/*
 * Checks which addresses Browser::Open accepts and what the installed browser then receives. The
 * tests reach the browser through static calls, so the current one is state that they share. The
 * fixture puts the default back after each test. One table of addresses drives a test that
 * compares the answer of Open with what a recorder kept, and the tests around it cover the
 * default, the order of the record and a failing system browser.
 */
#include "platform/Browser.h"
#include "platform/BrowserRecorder.h"
#include "platform/SystemBrowser.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <vector>

namespace {

class Browsers : public ::testing::Test {
protected:
    // Without this, a recorder installed by one test would still be current when the next one
    // starts.
    void TearDown() override { Browser::Reset(); }
};

// The platform never decides: only an installed recorder records.
TEST_F(Browsers, TheDefaultOpensOnEveryPlatform) {
    // Resetting first makes the result independent of what was installed before. The cast is on a
    // pointer, so another type gives null and a failed expectation, not an exception.
    Browser::Reset();
    EXPECT_NE(dynamic_cast<SystemBrowser*>(&Browser::Current()), nullptr);
}

// The name becomes the end of the test's name, so it must be unique in the table and hold only
// characters that GoogleTest accepts there.
struct AddressCase {
    const char* name;
    const char* url;
    bool opens;
};

class BrowserAddresses : public Browsers, public ::testing::WithParamInterface<AddressCase> {};

// A refused address must fail twice over: Open returns false and the recorder stays empty.
// Checking only the return value would miss an address that is reported as refused but still
// passed on.
TEST_P(BrowserAddresses, OnlyWebAddressesReachTheBrowser) {
    auto& recorder = Browser::Install(std::make_unique<BrowserRecorder>());
    EXPECT_EQ(Browser::Open(GetParam().url), GetParam().opens);
    EXPECT_EQ(recorder.Urls().size(), GetParam().opens ? 1u : 0u);
}

// The one table of the rule that the build applies to its addresses and the app to every one.
INSTANTIATE_TEST_SUITE_P(Kinds, BrowserAddresses, ::testing::Values(
    AddressCase{"Https", "https://example.com/contact?topic=help", true},
    AddressCase{"Http", "http://example.com", true},
    AddressCase{"UpperCaseScheme", "HTTPS://example.com/", true},
    AddressCase{"PortQueryFragment", "http://localhost:8080/form?id=1&lang=en#top", true},
    AddressCase{"PercentEscape", "https://a.example/caf%C3%A9", true},
    AddressCase{"HighestPort", "https://a.example:65535/", true},
    AddressCase{"HyphenInLabel", "https://a-b.example/", true},
    AddressCase{"LocalFile", "file:///etc/passwd", false},
    AddressCase{"Script", "javascript:alert(1)", false},
    AddressCase{"Mail", "mailto:someone@example.com", false},
    AddressCase{"OtherScheme", "ftp://example.com/file", false},
    AddressCase{"NoScheme", "example.com", false},
    AddressCase{"NoHost", "https://", false},
    AddressCase{"EmptyHostWithPath", "http:///etc/passwd", false},
    AddressCase{"Empty", "", false},
    AddressCase{"SpaceInHost", "https://exa mple.com", false},
    AddressCase{"SpaceInPath", "https://a.example/contact form", false},
    AddressCase{"Quote", "https://a.example/\"x", false},
    AddressCase{"Backslash", "https://a.example/\\x", false},
    AddressCase{"Semicolon", "https://a.example/;x", false},
    AddressCase{"BadEscape", "https://a.example/%zz", false},
    AddressCase{"LonePercent", "https://a.example/%", false},
    AddressCase{"ShortEscape", "https://a.example/%4", false},
    AddressCase{"PortTooHigh", "https://a.example:65536/", false},
    AddressCase{"PortZero", "https://a.example:0/", false},
    AddressCase{"EmptyLabel", "https://a..example/", false},
    AddressCase{"LabelEndsInHyphen", "https://a-.example/", false},
    AddressCase{"LabelStartsWithHyphen", "https://-a.example/", false},
    AddressCase{"UserInfo", "https://user@a.example/", false},
    AddressCase{"NonAscii", "https://a.example/café", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The refused file address in the middle leaves no gap, and "b" before "a" shows that the record
// follows the calls and is not sorted.
TEST_F(Browsers, RecorderKeepsAddressesInOrder) {
    auto& recorder = Browser::Install(std::make_unique<BrowserRecorder>());
    Browser::Open("https://example.com/b");
    Browser::Open("file:///tmp/x");
    Browser::Open("http://example.com/a");
    EXPECT_EQ(recorder.Urls(), (std::vector<QString>{"https://example.com/b", "http://example.com/a"}));
}

TEST_F(Browsers, SystemBrowserReportsTheOffscreenFailure) {
    // Only the offscreen platform is sure to have no browser to start, so elsewhere the test is
    // skipped before anything is installed.
    if (QGuiApplication::platformName() != "offscreen") GTEST_SKIP() << "would open a real browser";
    Browser::Install(std::make_unique<SystemBrowser>());
    EXPECT_FALSE(Browser::Open("https://example.com"));
}

}  // namespace
