#pragma once

#include "platform/Browser.h"

#include <QString>

#include <vector>

// Keeps the addresses it is given, in order, instead of opening them.
class BrowserRecorder : public Browser {
public:
    const std::vector<QString>& Urls() const { return urls; }
    void Clear() { urls.clear(); }

protected:
    bool OpenUrl(const QUrl& url) override;

private:
    std::vector<QString> urls;
};
