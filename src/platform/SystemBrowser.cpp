/*
 * Hands the address to Qt's desktop services and returns their verdict.
 */
#include "platform/SystemBrowser.h"

#include <QDesktopServices>
#include <QUrl>

bool SystemBrowser::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }
