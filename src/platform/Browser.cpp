#include "platform/Browser.h"

#include "platform/BrowserRecorder.h"
#include "platform/SystemBrowser.h"

#include <QGuiApplication>
#include <QUrl>

namespace {

std::unique_ptr<Browser>& Installed() {
    static std::unique_ptr<Browser> browser;
    return browser;
}

bool Offscreen() {
    return QGuiApplication::platformName() == QLatin1String("offscreen") ||
           qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen");
}

}  // namespace

bool Browser::Open(const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    // QUrl lower-cases the scheme.
    const bool web = parsed.scheme() == QLatin1String("http") || parsed.scheme() == QLatin1String("https");
    if (!parsed.isValid() || !web || parsed.host().isEmpty()) return false;
    return Current().OpenUrl(parsed);
}

Browser& Browser::Current() {
    auto& browser = Installed();
    if (!browser) {
        if (Offscreen()) {
            browser = std::make_unique<BrowserRecorder>();
        } else {
            browser = std::make_unique<SystemBrowser>();
        }
    }
    return *browser;
}

void Browser::Replace(std::unique_ptr<Browser> browser) { Installed() = std::move(browser); }
