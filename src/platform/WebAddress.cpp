/*
 * Accepts an address only if it passes the pattern, the port range and Qt's strict parser, in that
 * order.
 */
#include "platform/WebAddress.h"

#include <QRegularExpression>
#include <QUrl>

namespace WebAddress {

bool IsPlain(const QString& address) {
    static const QRegularExpression plain(QStringLiteral(
        "^[Hh][Tt][Tt][Pp][Ss]?://"
        "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*"
        "(:(?<port>[0-9]{1,5}))?"
        "([/?#]([A-Za-z0-9._~:/?#@!$&'()*+,=-]|%[0-9A-Fa-f]{2})*)?$"));
    const QRegularExpressionMatch match = plain.match(address);
    if (!match.hasMatch()) return false;
    // The pattern only counts digits, so 0 and 70000 are refused here; an absent port passes.
    if (const QString port = match.captured(QStringLiteral("port")); !port.isEmpty() && (port.toInt() < 1 || port.toInt() > 65535))
        return false;
    return QUrl(address, QUrl::StrictMode).isValid();
}

}  // namespace WebAddress
