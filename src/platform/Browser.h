#pragma once

#include <QString>

#include <memory>
#include <type_traits>

class QUrl;

// Hands web addresses to the system's browser. One browser is current for the process: the
// system's, unless another (the harness's BrowserRecorder) is installed.
class Browser {
public:
    virtual ~Browser() = default;

    // Only plain http and https addresses (WebAddress::IsPlain) are handed on; anything else is
    // refused with false, so an address can never start a local program or open a local file.
    static bool Open(const QString& url);

    static Browser& Current();
    template <class B>
    static B& Install(std::unique_ptr<B> browser) {
        static_assert(std::is_base_of_v<Browser, B>);
        B& installed = *browser;
        Replace(std::move(browser));
        return installed;
    }
    // Drops the installed one: the next Current() makes the default again.
    static void Reset() { Replace(nullptr); }

protected:
    // Gets only valid http and https addresses.
    virtual bool OpenUrl(const QUrl& url) = 0;

private:
    static void Replace(std::unique_ptr<Browser> browser);
};
