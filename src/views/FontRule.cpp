/*
 * Picks a typeface from the language code by exact, case-sensitive match, so "en" gets the default
 * faces while "EN" or "en-US" gets the localize face.
 */
#include "views/FontRule.h"

bool FontRule::UsesDefaultFonts(const QString& languageID) {
    return languageID == "en" || languageID == "es" || languageID == "fr";
}

QString FontRule::HeaderFont(const QString& languageID) {
    return UsesDefaultFonts(languageID) ? Fonts::HEADER : Fonts::LOCALIZE;
}

QString FontRule::BodyFont(const QString& languageID) {
    return UsesDefaultFonts(languageID) ? Fonts::BODY : Fonts::LOCALIZE;
}

// `format` is a copy, so the caller's own format keeps its font.
TextFormat FontRule::Header(TextFormat format, const QString& languageID) {
    format.font = HeaderFont(languageID);
    return format;
}

TextFormat FontRule::Body(TextFormat format, const QString& languageID) {
    format.font = BodyFont(languageID);
    return format;
}
