#pragma once

#include "platform/Browser.h"

// The desktop's own browser. The offscreen platform has none: there every address fails.
class SystemBrowser : public Browser {
protected:
    bool OpenUrl(const QUrl& url) override;
};
