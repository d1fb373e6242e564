#pragma once

#include <QSet>
#include <QString>

#include <string>
#include <vector>

// The characters of `text` that the logical family (LVHeader, LVBody, LVLocalize) cannot draw
// from its own embedded faces of that weight: missing glyphs and system fallbacks alike.
std::vector<char32_t> MissingGlyphs(const QString& text, const QString& family, bool bold);
// The family names of the faces compiled into the binary.
QSet<QString> EmbeddedFamilies();
// "é U+00E9", for failure messages.
std::string Describe(char32_t c);
