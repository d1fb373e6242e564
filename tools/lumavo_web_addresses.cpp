// Writes the header of the About screen's web addresses, after checking each with the same
// rule the app applies when it opens one:
//   lumavo_web_addresses OUTPUT NAME=ADDRESS...
#include "platform/WebAddress.h"

#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: lumavo_web_addresses OUTPUT NAME=ADDRESS...\n");
        return 2;
    }
    QByteArray header = "#pragma once\n\n// Generated from the build settings of the same names (cmake/WebAddresses.cmake);\n"
                        "// change them with cmake -D, not here.\n";
    for (int i = 2; i < argc; ++i) {
        const QString setting = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = setting.indexOf(u'=');
        const QString name = setting.left(equals), address = setting.mid(equals + 1);
        if (equals <= 0 || !WebAddress::IsPlain(address)) {
            std::fprintf(stderr,
                         "%s is not an http:// or https:// web address: \"%s\". Give a full address such as "
                         "https://lumavo.example/contact: a host name, a port up to 65535, and only characters "
                         "that need no quoting (no spaces, quotes, backslashes or semicolons; %% only before two "
                         "hex digits).\n",
                         qPrintable(name), qPrintable(address));
            return 1;
        }
        // The rule admits no quote or backslash, so the address stands in a C string as it is.
        header += "#define LUMAVO_" + name.toUtf8() + " \"" + address.toUtf8() + "\"\n";
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(header) != header.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
