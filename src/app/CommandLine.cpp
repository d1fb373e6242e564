#include "app/CommandLine.h"

#include <QRegularExpression>

namespace {
// Accepts "--name value" and "--name=value".
bool TakeValue(const QStringList& args, int& i, const QString& name, QString& value) {
    const QString& arg = args[i];
    if (arg == name) {
        if (i + 1 >= args.size()) return false;
        value = args[++i];
        return true;
    }
    value = arg.mid(name.size() + 1);
    return true;
}

bool Matches(const QString& arg, const QString& name) { return arg == name || arg.startsWith(name + "="); }
}  // namespace

CommandLine CommandLine::Parse(const QStringList& arguments) {
    CommandLine result;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        QString value;
        if (arg == "--help" || arg == "-h") {
            result.help = true;
        } else if (arg == "--fullscreen") {
            result.fullscreen = true;
        } else if (arg == "--stats") {
            result.stats = true;
        } else if (Matches(arg, "--size")) {
            static const QRegularExpression pattern("^(\\d{1,5})x(\\d{1,5})$");
            const auto match = TakeValue(arguments, i, "--size", value) ? pattern.match(value) : QRegularExpressionMatch();
            const int w = match.hasMatch() ? match.captured(1).toInt() : 0;
            const int h = match.hasMatch() ? match.captured(2).toInt() : 0;
            if (w < MIN_SIDE || h < MIN_SIDE || w > MAX_SIDE || h > MAX_SIDE) {
                result.error = QString("--size takes WIDTHxHEIGHT in pixels, each from %1 to %2 (for example 1280x800), not '%3'")
                                   .arg(MIN_SIDE).arg(MAX_SIDE).arg(value);
                return result;
            }
            result.width = w;
            result.height = h;
        } else if (Matches(arg, "--dpi")) {
            bool ok = false;
            const double dpi = TakeValue(arguments, i, "--dpi", value) ? value.toDouble(&ok) : 0;
            if (!ok || !(dpi >= MIN_DPI && dpi <= MAX_DPI)) {
                result.error = QString("--dpi takes a screen density in dots per inch from %1 to %2, not '%3'")
                                   .arg(MIN_DPI).arg(MAX_DPI).arg(value);
                return result;
            }
            result.dpi = dpi;
        } else {
            result.error = QString("unknown option '%1'; valid options are --size WxH, --fullscreen, --dpi N, --stats, --help").arg(arg);
            return result;
        }
    }
    return result;
}

QString CommandLine::Usage() {
    return QString(
               "Usage: lumavo [options]\n"
               "A camera simulator that teaches how exposure settings shape a photograph.\n"
               "\n"
               "Options:\n"
               "  --size WxH     window size in pixels, each side %1 to %2 (default %3x%4)\n"
               "  --fullscreen   fill the screen\n"
               "  --dpi N        screen density in dots per inch, %5 to %6 (default: the screen's own)\n"
               "  --stats        show the developer overlay (density and frame rate)\n"
               "  --help         show this text\n")
        .arg(MIN_SIDE).arg(MAX_SIDE).arg(DEFAULT_WIDTH).arg(DEFAULT_HEIGHT).arg(MIN_DPI).arg(MAX_DPI);
}
