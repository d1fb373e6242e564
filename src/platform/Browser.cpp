/*
 * Checks an address, then hands it to the process's one current browser, made on first use.
 */
#include "platform/Browser.h"

#include "platform/SystemBrowser.h"
#include "platform/WebAddress.h"

#include <QUrl>

namespace {

// Null until first needed, and again after Reset.
std::unique_ptr<Browser>& Installed() {
    static std::unique_ptr<Browser> browser;
    return browser;
}

}  // namespace

bool Browser::Open(const QString& url) {
    if (!WebAddress::IsPlain(url)) return false;
    return Current().OpenUrl(QUrl(url, QUrl::StrictMode));
}

Browser& Browser::Current() {
    auto& browser = Installed();
    // Whatever the platform: recording instead is for whoever installs a recorder.
    if (!browser) browser = std::make_unique<SystemBrowser>();
    return *browser;
}

// Destroys the previous browser, so references to it end here.
void Browser::Replace(std::unique_ptr<Browser> browser) { Installed() = std::move(browser); }
