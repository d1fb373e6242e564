#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

// A logical family is a list of face roles in fallback order: QFont::setFamilies takes each
// character from the first face that has it.
struct Family {
    const char* name;
    QStringList roles;
};

const Family& FamilyOf(const QString& name) {
    static const Family families[] = {
        {Fonts::HEADER, {"header"}},
        {Fonts::BODY, {"body"}},
        {Fonts::LOCALIZE, {"body", "hangul"}},
    };
    for (const Family& f : families)
        if (name == QLatin1String(f.name)) return f;
    qWarning("Fonts: unknown font family \"%s\", using %s", qUtf8Printable(name), Fonts::BODY);
    return families[1];
}

// Registered family name of each face, keyed by "<role>-regular" / "<role>-bold".
QHash<QString, QString>& RegisteredFamilies() {
    static QHash<QString, QString> families;
    return families;
}

QString FaceKey(const QString& role, bool bold) { return role + (bold ? "-bold" : "-regular"); }

bool RegisterAll() {
    for (const char* role : {"header", "body", "hangul"}) {
        for (bool bold : {false, true}) {
            const QString key = FaceKey(role, bold);
            const QString path = ":/fonts/" + key + ".ttf";
            const int id = QFontDatabase::addApplicationFont(path);
            const QStringList names = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
            if (names.isEmpty()) {
                std::fprintf(stderr, "lumavo: cannot load the embedded font %s\n", qPrintable(path));
                return false;
            }
            RegisteredFamilies().insert(key, names.first());
        }
    }
    return true;
}

}  // namespace

// The resource lives in a static library: naming its initialiser makes the linker keep it. The
// initialiser is a global symbol, so this cannot sit in the anonymous namespace.
static void InitFontResource() { Q_INIT_RESOURCE(lumavo_fonts); }

bool Fonts::Register() {
    static const bool registered = (InitFontResource(), RegisterAll());
    return registered;
}

QFont Fonts::Font(const QString& family, double pixelSize, bool bold) {
    Register();
    QStringList names;
    for (const QString& role : FamilyOf(family).roles) names << RegisteredFamilies().value(FaceKey(role, bold));
    QFont font;
    font.setFamilies(names);
    // Qt sizes fonts in whole pixels; a point size would depend on the device's dpi.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    // Unhinted outlines keep advances proportional to the size, so a field measures the same
    // whatever the scale it is drawn at.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(bold);
    return font;
}
