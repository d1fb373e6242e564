#pragma once

#include <QFont>
#include <QString>

// The three embedded font families. The application asks for them by these logical names and
// never for a system font; each resolves to faces compiled into the binary.
class Fonts {
public:
    static constexpr const char* HEADER = "LVHeader";
    static constexpr const char* BODY = "LVBody";
    // Latin with diacritics, Cyrillic and Hangul.
    static constexpr const char* LOCALIZE = "LVLocalize";

    // Registers the embedded faces once; later calls return the first result. On failure it
    // names the face that did not load on stderr and returns false. Needs a QGuiApplication.
    static bool Register();

    // `family` is one of the three logical names; any other name gets the body font and a
    // warning. The size is rounded to whole pixels. Registers the faces first if nobody has.
    static QFont Font(const QString& family, double pixelSize, bool bold);
};
