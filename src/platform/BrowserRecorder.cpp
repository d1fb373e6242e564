/*
 * Records each address as text and reports success, opening nothing.
 */
#include "platform/BrowserRecorder.h"

#include <QUrl>

bool BrowserRecorder::OpenUrl(const QUrl& url) {
    urls.push_back(url.toString());
    return true;
}
