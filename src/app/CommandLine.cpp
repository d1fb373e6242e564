#include "app/CommandLine.h"

#include "controllers/StringManager.h"
#include "models/LumavoState.h"

#include <QRegularExpression>

namespace {
const QStringList& Languages() {
    static const QStringList codes{StringManager::DANISH,     StringManager::GERMAN,  StringManager::ENGLISH,
                                   StringManager::SPANISH,    StringManager::FRENCH,  StringManager::INDONESIAN,
                                   StringManager::ITALIAN,    StringManager::POLISH,  StringManager::PORTUGUESE_BRAZIL,
                                   StringManager::ROMANIAN,   StringManager::SWEDISH, StringManager::RUSSIAN,
                                   StringManager::UKRAINIAN,  StringManager::KOREAN};
    return codes;
}

const QStringList& Views() {
    static const QStringList views{LumavoState::VIEWFINDER_VIEW, LumavoState::EXAMPLES_VIEW,
                                   LumavoState::EXPLANATIONS_VIEW, LumavoState::OVERVIEW_VIEW,
                                   LumavoState::ABOUT_VIEW, LumavoState::LANGUAGES_VIEW};
    return views;
}

class Parser {
public:
    Parser(const QStringList& args, CommandLine& result) : args(args), result(result) {}

    // Accepts "--name value" and "--name=value"; false when the option is not `name`.
    bool Take(const QString& name, QString& value) {
        const QString& arg = args[i];
        if (arg == name) {
            value = i + 1 < args.size() ? args[++i] : QString();
            return true;
        }
        if (!arg.startsWith(name + "=")) return false;
        value = arg.mid(name.size() + 1);
        return true;
    }

    bool Size(const QString& value) {
        static const QRegularExpression pattern("^(\\d{1,5})x(\\d{1,5})$");
        const auto match = pattern.match(value);
        const int w = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int h = match.hasMatch() ? match.captured(2).toInt() : 0;
        if (w < CommandLine::MIN_SIDE || h < CommandLine::MIN_SIDE || w > CommandLine::MAX_SIDE ||
            h > CommandLine::MAX_SIDE)
            return Fail(QString("--size takes WIDTHxHEIGHT in pixels, each from %1 to %2 (for example 1280x800), not '%3'")
                            .arg(CommandLine::MIN_SIDE).arg(CommandLine::MAX_SIDE).arg(value));
        result.width = w;
        result.height = h;
        return true;
    }

    bool Dpi(const QString& value) {
        bool ok = false;
        const double dpi = value.toDouble(&ok);
        if (!ok || !(dpi >= CommandLine::MIN_DPI && dpi <= CommandLine::MAX_DPI))
            return Fail(QString("--dpi takes a screen density in dots per inch from %1 to %2, not '%3'")
                            .arg(CommandLine::MIN_DPI).arg(CommandLine::MAX_DPI).arg(value));
        result.dpi = dpi;
        return true;
    }

    bool OneOf(const QString& option, const QString& value, const QStringList& valid, QString& target) {
        if (!valid.contains(value))
            return Fail(QString("%1 takes one of %2, not '%3'").arg(option, "'" + valid.join("', '") + "'", value));
        target = value;
        return true;
    }

    bool Fail(const QString& message) {
        result.error = message;
        return false;
    }

    bool Run() {
        if (args.size() > 1 && args[1] == "screenshot") {
            result.command = CommandLine::Command::Screenshot;
            ++i;
        }
        const bool shot = result.command == CommandLine::Command::Screenshot;
        for (++i; i < args.size(); ++i) {
            const QString& arg = args[i];
            QString value;
            if (arg == "--help" || arg == "-h") {
                result.help = true;
            } else if (Take("--size", value)) {
                if (!Size(value)) return false;
            } else if (Take("--dpi", value)) {
                if (!Dpi(value)) return false;
            } else if (!shot && arg == "--fullscreen") {
                result.fullscreen = true;
            } else if (!shot && arg == "--stats") {
                result.stats = true;
            } else if (shot && (Take("-o", value) || Take("--output", value))) {
                if (!value.endsWith(".png", Qt::CaseInsensitive))
                    return Fail(QString("-o takes the path of a .png file to write, not '%1'").arg(value));
                result.output = value;
            } else if (shot && Take("--lang", value)) {
                if (!OneOf("--lang", value, Languages(), result.language)) return false;
            } else if (shot && Take("--view", value)) {
                if (!OneOf("--view", value, Views(), result.view)) return false;
            } else {
                return Fail(shot ? QString("unknown option '%1' for screenshot; valid options are --size WxH, --dpi N, "
                                           "-o FILE.png, --lang CODE, --view NAME, --help").arg(arg)
                                 : QString("unknown option '%1'; valid options are --size WxH, --fullscreen, --dpi N, "
                                           "--stats, --help, and the subcommand screenshot").arg(arg));
            }
        }
        if (shot && result.output.isEmpty() && !result.help) return Fail("screenshot needs -o FILE.png");
        return true;
    }

private:
    const QStringList& args;
    CommandLine& result;
    int i = 0;
};
}  // namespace

CommandLine CommandLine::Parse(const QStringList& arguments) {
    CommandLine result;
    Parser(arguments, result).Run();
    return result;
}

QString CommandLine::Usage() {
    return QString(
               "Usage: lumavo [options]\n"
               "       lumavo screenshot -o FILE.png [--size WxH] [--dpi N] [--lang CODE] [--view NAME]\n"
               "A camera simulator that teaches how exposure settings shape a photograph.\n"
               "\n"
               "Options:\n"
               "  --size WxH     window size in pixels, each side %1 to %2 (default %3x%4)\n"
               "  --fullscreen   fill the screen\n"
               "  --dpi N        screen density in dots per inch, %5 to %6 (default: the screen's own)\n"
               "  --stats        show the developer overlay (density and frame rate)\n"
               "  --help         show this text\n"
               "\n"
               "screenshot renders the app headless once its start-up has settled and writes a PNG.\n"
               "It starts as if --lang (default en) were the stored language, in a temporary store:\n"
               "your own settings are never read or written.\n"
               "  -o FILE.png    where to write the picture\n"
               "  --lang CODE    one of %7\n"
               "  --view NAME    one of '%8' (default: the camera screen)\n")
        .arg(MIN_SIDE).arg(MAX_SIDE).arg(DEFAULT_WIDTH).arg(DEFAULT_HEIGHT).arg(MIN_DPI).arg(MAX_DPI)
        .arg(Languages().join(", "), Views().join("', '"));
}
