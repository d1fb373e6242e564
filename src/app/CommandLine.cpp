#include "app/CommandLine.h"

#include "controllers/StringManager.h"
#include "models/CameraSettings.h"
#include "models/LumavoState.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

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

// The command line's names of the exposure modes, in the model's order.
const std::vector<std::pair<QString, QString>>& Modes() {
    static const std::vector<std::pair<QString, QString>> modes{{"program", CameraSettings::PROGRAM},
                                                                {"aperture", CameraSettings::APERTURE_PRIORITY},
                                                                {"shutter", CameraSettings::SHUTTER_PRIORITY},
                                                                {"manual", CameraSettings::MANUAL}};
    return modes;
}

const CameraSettings& Ladders() {
    static const CameraSettings ladders;
    return ladders;
}

std::vector<int> IsoLadder() {
    std::vector<int> ladder;
    for (int i = 0; i < Ladders().IsoCount(); ++i) ladder.push_back(Ladders().GetIsoValueFromIndex(i));
    return ladder;
}

template <class T>
QString Listed(const std::vector<T>& values) {
    QStringList texts;
    for (T value : values) texts << QString::number(value);
    return texts.join(", ");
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

    bool Fraction(const QString& option, const QString& value, std::optional<double>& target) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok || !(number >= 0 && number <= 1))
            return Fail(QString("%1 takes a number from 0 to 1, not '%2'").arg(option, value));
        target = number;
        return true;
    }

    bool OnLadder(const QString& option, const QString& value, const std::vector<double>& ladder,
                  std::optional<double>& target) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok || std::find(ladder.begin(), ladder.end(), number) == ladder.end())
            return Fail(QString("%1 takes one of %2, not '%3'").arg(option, Listed(ladder), value));
        target = number;
        return true;
    }

    bool Shutter(const QString& value) {
        const QString v = value.startsWith("1/") ? value.mid(2) : value;
        if (!OnLadder("--shutter", v, Ladders().ShutterSpeedValues(), result.shutter))
            return Fail(QString("--shutter takes V or 1/V for 1/V s, with V one of %1, not '%2'")
                            .arg(Listed(Ladders().ShutterSpeedValues()), value));
        return true;
    }

    bool Iso(const QString& value) {
        const std::vector<int> ladder = IsoLadder();
        bool ok = false;
        const int number = value.toInt(&ok);
        if (!ok || std::find(ladder.begin(), ladder.end(), number) == ladder.end())
            return Fail(QString("--iso takes one of %1, not '%2'").arg(Listed(ladder), value));
        result.iso = number;
        return true;
    }

    bool Mode(const QString& value) {
        QStringList names;
        for (const auto& [name, mode] : Modes()) {
            if (name == value) {
                result.mode = mode;
                return true;
            }
            names << name;
        }
        return Fail(QString("--mode takes one of '%1', not '%2'").arg(names.join("', '"), value));
    }

    // "--tripod" alone means on.
    bool Tripod() {
        QString value = "on";
        if (args[i].startsWith("--tripod="))
            value = args[i].mid(9);
        else if (i + 1 < args.size() && !args[i + 1].startsWith("-"))
            value = args[++i];
        if (value != "on" && value != "off") return Fail(QString("--tripod takes 'on' or 'off', not '%1'").arg(value));
        result.tripod = value == "on";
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
        } else if (args.size() > 1 && args[1] == "render") {
            result.command = CommandLine::Command::Render;
            ++i;
        }
        const bool shot = result.command == CommandLine::Command::Screenshot;
        const bool render = result.command == CommandLine::Command::Render;
        const bool run = !shot && !render;
        for (++i; i < args.size(); ++i) {
            const QString& arg = args[i];
            QString value;
            if (arg == "--help" || arg == "-h") {
                result.help = true;
            } else if (Take("--size", value)) {
                if (!Size(value)) return false;
            } else if (Take("--dpi", value)) {
                if (!Dpi(value)) return false;
            } else if (run && arg == "--fullscreen") {
                result.fullscreen = true;
            } else if (run && arg == "--stats") {
                result.stats = true;
            } else if ((shot || render) && (Take("-o", value) || Take("--output", value))) {
                if (!value.endsWith(".png", Qt::CaseInsensitive))
                    return Fail(QString("-o takes the path of a .png file to write, not '%1'").arg(value));
                result.output = value;
            } else if (shot && Take("--lang", value)) {
                if (!OneOf("--lang", value, Languages(), result.language)) return false;
            } else if (shot && Take("--view", value)) {
                if (!OneOf("--view", value, Views(), result.view)) return false;
            } else if (shot && Take("--touch", value)) {
                if (value != "on" && value != "off")
                    return Fail(QString("--touch takes 'on' or 'off', not '%1'").arg(value));
                result.touch = value == "on";
            } else if (render && Take("--lighting", value)) {
                if (!Fraction("--lighting", value, result.lighting)) return false;
            } else if (render && Take("--distance", value)) {
                if (!Fraction("--distance", value, result.distance)) return false;
            } else if (render && Take("--focal", value)) {
                if (!Fraction("--focal", value, result.focal)) return false;
            } else if (render && Take("--mode", value)) {
                if (!Mode(value)) return false;
            } else if (render && Take("--aperture", value)) {
                if (!OnLadder("--aperture", value, Ladders().ApertureValues(), result.aperture)) return false;
            } else if (render && Take("--shutter", value)) {
                if (!Shutter(value)) return false;
            } else if (render && Take("--iso", value)) {
                if (!Iso(value)) return false;
            } else if (render && (arg == "--tripod" || arg.startsWith("--tripod="))) {
                if (!Tripod()) return false;
            } else if (render) {
                return Fail(QString("unknown option '%1' for render; valid options are -o FILE.png, --lighting P, "
                                    "--mode M, --aperture F, --shutter V, --iso N, --tripod on|off, --distance P, "
                                    "--focal P, --size WxH, --dpi N, --help").arg(arg));
            } else {
                return Fail(shot ? QString("unknown option '%1' for screenshot; valid options are --size WxH, --dpi N, "
                                           "-o FILE.png, --lang CODE, --view NAME, --touch on|off, --help").arg(arg)
                                 : QString("unknown option '%1'; valid options are --size WxH, --fullscreen, --dpi N, "
                                           "--stats, --help, and the subcommand screenshot").arg(arg));
            }
        }
        if (shot && result.output.isEmpty() && !result.help) return Fail("screenshot needs -o FILE.png");
        if (render && result.output.isEmpty() && !result.help) return Fail("render needs -o FILE.png");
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
               "                         [--touch on|off]\n"
               "       lumavo render -o FILE.png [--lighting P] [--mode M] [--aperture F] [--shutter V]\n"
               "                     [--iso N] [--tripod on|off] [--distance P] [--focal P] [--size WxH]\n"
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
               "  --view NAME    one of '%8' (default: the camera screen)\n"
               "  --touch on|off  as on a machine with or without a touch screen (default: as this one)\n"
               "\n"
               "render takes one photo headless, on a camera screen of --size, and writes the photo as a\n"
               "PNG. Settings not given keep the start-up defaults; in the automatic modes the camera\n"
               "chooses the aperture or the shutter speed as it would on screen.\n"
               "  -o FILE.png    where to write the photo\n"
               "  --lighting P   light from 0 (darkness) to 1 (full sun); default 1\n"
               "  --mode M       program, aperture, shutter or manual; default program\n"
               "  --aperture F   f-number, one of %9\n"
               "  --shutter V    1/V s, written V or 1/V, V one of %10\n"
               "  --iso N        one of %11\n"
               "  --tripod on|off  default off\n"
               "  --distance P   subject distance from 0 (near) to 1 (far); default 0.5\n"
               "  --focal P      focal length from 0 (18 mm) to 1 (55 mm); default 0.5\n")
        .arg(MIN_SIDE).arg(MAX_SIDE).arg(DEFAULT_WIDTH).arg(DEFAULT_HEIGHT).arg(MIN_DPI).arg(MAX_DPI)
        .arg(Languages().join(", "), Views().join("', '"), Listed(Ladders().ApertureValues()),
             Listed(Ladders().ShutterSpeedValues()), Listed(IsoLadder()));
}
