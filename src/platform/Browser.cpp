#include "platform/Browser.h"

#include "platform/BrowserRecorder.h"
#include "platform/SystemBrowser.h"
#include "platform/WebAddress.h"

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
    if (!WebAddress::IsPlain(url)) return false;
    return Current().OpenUrl(QUrl(url, QUrl::StrictMode));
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
