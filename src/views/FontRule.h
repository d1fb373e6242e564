#pragma once

#include "platform/TextFormat.h"

#include <QString>

// The font every view gives its texts: the header and body faces for English, Spanish and
// French, and the localize face for every other code, known or not.
namespace FontRule {
bool UsesDefaultFonts(const QString& languageID);
QString HeaderFont(const QString& languageID);
QString BodyFont(const QString& languageID);
// The format with its font set for the language; size, colour and alignment stay.
TextFormat Header(TextFormat format, const QString& languageID);
TextFormat Body(TextFormat format, const QString& languageID);
}  // namespace FontRule
