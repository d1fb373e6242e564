#pragma once

#include "app/CommandLine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// One line of a batch: a JSON object whose keys are the names of render's options without
// their dashes ("aperture", "shutter", "output"), and whose values are what the options take,
// as numbers, texts ("1/400") or, for an on/off option, true and false. The line's settings
// go over those of `base`, the command line's own; a line of render needs its output, one of a
// sheet may have one.
struct BatchLine {
    CommandLine options;
    QString error;  // one line; empty when the line was read

    static BatchLine Read(const QByteArray& line, const CommandLine& base);
    static QStringList Keys();
};
