/*
 * Declares the subcommands and options as data: each option entry carries its spellings, the
 * commands that take it, its help and a function that checks a value. Those functions share one
 * contract: they return an empty text after storing the value, or a one-line refusal with the
 * target left as it was. Most limits, ladders and mode names are read from one source by both the
 * checks and the help texts, so that the two agree. The lists are built on first use and then
 * shared for the rest of the run.
 */
#include "app/CommandLineOptions.h"

#include "controllers/StringManager.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"
#include "views/LumavoState.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace {
using Command = CommandLine::Command;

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
    // The typed word comes first, the model's name second; Mode reads a pair forwards and
    // CommandLineModeName backwards, so both sides must stay unique.
    static const std::vector<std::pair<QString, QString>> modes{{"program", CameraSettings::PROGRAM},
                                                                {"aperture", CameraSettings::APERTURE_PRIORITY},
                                                                {"shutter", CameraSettings::SHUTTER_PRIORITY},
                                                                {"manual", CameraSettings::MANUAL}};
    return modes;
}

// One default camera, kept only to read its ladders. Being static, it also serves the take
// functions, which can capture nothing.
const CameraSettings& Ladders() {
    static const CameraSettings ladders;
    return ladders;
}

std::vector<int> IsoLadder() {
    std::vector<int> ladder;
    for (int i = 0; i < Ladders().IsoCount(); ++i) ladder.push_back(Ladders().GetIsoValueFromIndex(i));
    return ladder;
}

// A double is written with at most six significant digits, so a ladder value needing more would be
// listed as a text that OnLadder does not accept.
template <class T>
QString Listed(const std::vector<T>& values) {
    QStringList texts;
    for (T value : values) texts << QString::number(value);
    return texts.join(", ");
}

QString Quoted(const QStringList& values) { return "'" + values.join("', '") + "'"; }

QString Size(const CommandLineOption& option, const QString& value, CommandLine& into) {
    static const QRegularExpression pattern("^(\\d{1,5})x(\\d{1,5})$");
    const auto match = pattern.match(value);
    // Text of the wrong shape becomes 0 by 0, which falls below MIN_SIDE, so one test refuses bad
    // shape and bad range alike. Five digits at most keep toInt from overflowing: "99999x800" is
    // read as 99999 and refused for being over MAX_SIDE.
    const int w = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int h = match.hasMatch() ? match.captured(2).toInt() : 0;
    // The typed value is filled in last, because each further arg call would scan it for place
    // markers such as %1.
    if (w < CommandLine::MIN_SIDE || h < CommandLine::MIN_SIDE || w > CommandLine::MAX_SIDE ||
        h > CommandLine::MAX_SIDE)
        return QString("%1 takes WIDTHxHEIGHT in pixels, each from %2 to %3 (for example %4x%5), not '%6'")
            .arg(option.name).arg(CommandLine::MIN_SIDE).arg(CommandLine::MAX_SIDE)
            .arg(CommandLine::DEFAULT_WIDTH).arg(CommandLine::DEFAULT_HEIGHT).arg(value);
    into.width = w;
    into.height = h;
    return {};
}

QString Dpi(const CommandLineOption& option, const QString& value, CommandLine& into) {
    bool ok = false;
    const double dpi = value.toDouble(&ok);
    if (!ok || !(dpi >= CommandLine::MIN_DPI && dpi <= CommandLine::MAX_DPI))
        return QString("%1 takes a screen density in dots per inch from %2 to %3, not '%4'")
            .arg(option.name).arg(CommandLine::MIN_DPI).arg(CommandLine::MAX_DPI).arg(value);
    into.dpi = dpi;
    return {};
}

// kind is the ending without its dot. Only the ending is looked at, in either case of letters, so
// shot.PNG passes; nothing is opened or created here.
QString OutputOf(const QString& kind, const CommandLineOption& option, const QString& value, CommandLine& into) {
    if (!value.endsWith("." + kind, Qt::CaseInsensitive))
        return QString("%1 takes the path of a .%2 file to write, not '%3'").arg(option.name, kind, value);
    into.output = value;
    return {};
}

QString Output(const CommandLineOption& option, const QString& value, CommandLine& into) {
    return OutputOf("png", option, value, into);
}

QString Seed(const CommandLineOption& option, const QString& value, CommandLine& into) {
    bool ok = false;
    const std::uint64_t seed = value.toULongLong(&ok);
    // toULongLong clears ok for a negative number and for one past the 64-bit maximum, but it
    // reads "+5" as 5, so the plus sign is refused here.
    if (!ok || value.startsWith('+'))
        return QString("%1 takes a whole number from 0 to %2, not '%3'")
            .arg(option.name).arg(std::numeric_limits<std::uint64_t>::max()).arg(value);
    into.seed = seed;
    return {};
}

QString Batch(const CommandLineOption& option, const QString& value, CommandLine& into) {
    if (value != "-" && !value.endsWith(".jsonl", Qt::CaseInsensitive) && !value.endsWith(".json", Qt::CaseInsensitive))
        return QString("%1 takes a .jsonl file of settings, one JSON object a line, or - for standard input, not '%2'")
            .arg(option.name, value);
    into.batch = value;
    return {};
}

// The comparison is exact, letter case included. target is the field to fill, so --lang, --view
// and --paper share this check.
QString OneOf(const CommandLineOption& option, const QString& value, const QStringList& valid, QString& target) {
    if (!valid.contains(value)) return QString("%1 takes one of %2, not '%3'").arg(option.name, Quoted(valid), value);
    target = value;
    return {};
}

QString OnOff(const CommandLineOption& option, const QString& value, std::optional<bool>& target) {
    if (value != "on" && value != "off") return QString("%1 takes 'on' or 'off', not '%2'").arg(option.name, value);
    // Assigning gives the optional a value in both cases, so "off" remains distinct from an option
    // not given.
    target = value == "on";
    return {};
}

QString Fraction(const CommandLineOption& option, const QString& value, std::optional<double>& target) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !(number >= 0 && number <= 1)) return QString("%1 takes a number from 0 to 1, not '%2'").arg(option.name, value);
    target = number;
    return {};
}

QString OnLadder(const CommandLineOption& option, const QString& value, const std::vector<double>& ladder,
                 std::optional<double>& target) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    // The match is exact, with no rounding to the nearest step: "5.6" and "5.60" read as the same
    // double, while a number between two steps is refused.
    if (!ok || std::find(ladder.begin(), ladder.end(), number) == ladder.end())
        return QString("%1 takes one of %2, not '%3'").arg(option.name, Listed(ladder), value);
    target = number;
    return {};
}

QString Shutter(const CommandLineOption& option, const QString& value, CommandLine& into) {
    // "1/400" and "400" both become 400, the V of 1/V s. Only one prefix is removed, so "1/1/8"
    // leaves "1/8", which does not read as a number.
    const QString v = value.startsWith("1/") ? value.mid(2) : value;
    // OnLadder's own refusal is dropped, because it would not mention the 1/V form and would quote
    // the value without its prefix.
    if (!OnLadder(option, v, Ladders().ShutterSpeedValues(), into.shutter).isEmpty())
        return QString("%1 takes V or 1/V for 1/V s, with V one of %2, not '%3'")
            .arg(option.name, Listed(Ladders().ShutterSpeedValues()), value);
    return {};
}

QString Iso(const CommandLineOption& option, const QString& value, CommandLine& into) {
    const std::vector<int> ladder = IsoLadder();
    bool ok = false;
    // toInt takes whole numbers only, so "100.0" is refused even if 100 is on the ladder.
    const int number = value.toInt(&ok);
    if (!ok || std::find(ladder.begin(), ladder.end(), number) == ladder.end())
        return QString("%1 takes one of %2, not '%3'").arg(option.name, Listed(ladder), value);
    into.iso = number;
    return {};
}

QString Mode(const CommandLineOption& option, const QString& value, CommandLine& into) {
    QStringList names;
    for (const auto& [name, mode] : Modes()) {
        if (name == value) {
            into.mode = mode;
            return {};
        }
        // names is complete exactly when no mode matched, which is when the refusal needs it.
        names << name;
    }
    return QString("%1 takes one of %2, not '%3'").arg(option.name, Quoted(names), value);
}

// Builds the entries in the order that --help lists them and the parser searches and checks them.
// Two options of the same command must not share a spelling, as the first match wins.
std::vector<CommandLineOption> Declare() {
    const QList<Command> all{Command::Run, Command::Screenshot, Command::Render, Command::Sheet};
    const QList<Command> headless{Command::Screenshot, Command::Render};
    const QList<Command> shot{Command::Screenshot};
    const QList<Command> render{Command::Render};
    const QList<Command> sheet{Command::Sheet};
    const QList<Command> photos{Command::Render, Command::Sheet};
    const LoadableSettings defaults;
    const auto& apertures = Ladders().ApertureValues();
    const auto& shutters = Ladders().ShutterSpeedValues();
    QStringList modes;
    for (const auto& mode : Modes()) modes << mode.first;

    std::vector<CommandLineOption> options;
    // The braces below fill CommandLineOption by position: name, alias, commands, value,
    // whenAlone, required, help, example, take, orInstead. Leaving out the last item leaves
    // orInstead empty; a {} in the middle stands for an empty text.
    const auto add = [&options](CommandLineOption option) { options.push_back(std::move(option)); };
    add({"-o", "--output", headless, "FILE.png", {}, true, "the PNG file to write (required, but render takes --batch instead)",
         "shot.png", Output, "--batch"});
    // The same spellings as the entry above are possible because no command is in both lists:
    // sheet finds this one, screenshot and render the other.
    add({"-o", "--output", sheet, "FILE.pdf", {}, true, "the PDF file to write (required)", "sheet.pdf",
         [](const CommandLineOption& o, const QString& v, CommandLine& into) { return OutputOf("pdf", o, v, into); }});
    add({"--size", {}, all, "WxH", {}, false,
         QString("size in pixels of the window, or of the screen drawn headless, each side %1 to %2 (default %3x%4)")
             .arg(CommandLine::MIN_SIDE).arg(CommandLine::MAX_SIDE)
             .arg(CommandLine::DEFAULT_WIDTH).arg(CommandLine::DEFAULT_HEIGHT),
         "1024x768", Size});
    add({"--dpi", {}, all, "N", {}, false,
         QString("screen density in dots per inch, %1 to %2 (default: the screen's own); the control strip is sized "
                 "from it").arg(CommandLine::MIN_DPI).arg(CommandLine::MAX_DPI),
         "160", Dpi});
    // A flag has no value to check, so its function ignores that argument, sets a field and
    // returns an empty text for success.
    add({"--fullscreen", {}, {Command::Run}, {}, {}, false, "fill the screen", {},
         [](const CommandLineOption&, const QString&, CommandLine& into) { into.fullscreen = true; return QString(); }});
    add({"--stats", {}, {Command::Run}, {}, {}, false, "show the developer overlay: screen density and frame rate",
         {}, [](const CommandLineOption&, const QString&, CommandLine& into) { into.stats = true; return QString(); }});
    // The "en" in the help is written by hand; the default itself is the initial value of
    // CommandLine::language, so a change has to be made in both.
    add({"--lang", {}, {Command::Screenshot, Command::Render, Command::Sheet}, "CODE", {}, false,
         QString("the language, one of %1 (default en): screenshot starts with it stored, render and sheet write "
                 "the critique in it").arg(Languages().join(", ")), "ko",
         [](const CommandLineOption& o, const QString& v, CommandLine& into) { return OneOf(o, v, Languages(), into.language); }});
    add({"--view", {}, shot, "NAME", {}, false,
         QString("the screen to show, one of %1 (default: the camera screen just after start-up, with the "
                 "Overview hint over it)")
             .arg(Quoted(Views())),
         LumavoState::ABOUT_VIEW,
         [](const CommandLineOption& o, const QString& v, CommandLine& into) { return OneOf(o, v, Views(), into.view); }});
    // whenAlone is empty, so unlike --tripod it needs its value: a bare --touch would take the
    // next word, option or not.
    add({"--touch", {}, shot, "on|off", {}, false,
         "as on a machine with or without a touch screen (default: as this one)", "off",
         [](const CommandLineOption& o, const QString& v, CommandLine& into) { return OnOff(o, v, into.touch); }});
    add({"--lighting", {}, render, "P", {}, false,
         QString("light from 0 (darkness) to 1 (full sun); default %1").arg(defaults.lightingPercent), "0.25",
         [](const CommandLineOption& o, const QString& v, CommandLine& into) { return Fraction(o, v, into.lighting); }});
    add({"--mode", {}, render, "M", {}, false,
         QString("the exposure mode, one of %1; default %2").arg(modes.join(", "), CommandLineModeName(defaults.modeValue)),
         "shutter", Mode});
    // front and back need a ladder that is not empty, and read as a range only when it is sorted
    // upwards.
    add({"--aperture", {}, render, "F", {}, false,
         QString("f-number on the camera's ladder, %1 to %2; default %3").arg(apertures.front()).arg(apertures.back())
             .arg(defaults.apertureValue),
         "5.6",
         [](const CommandLineOption& o, const QString& v, CommandLine& into) {
             // The ladder is fetched again, since a lambda that captured apertures could not
             // become the function pointer that take is.
             return OnLadder(o, v, Ladders().ApertureValues(), into.aperture);
         }});
    add({"--shutter", {}, render, "V", {}, false,
         QString("exposure of 1/V s, written V or 1/V, V on the camera's ladder from %1 to %2; default 1/%3")
             .arg(shutters.front()).arg(shutters.back()).arg(defaults.shutterSpeedValue),
         "1/8", Shutter});
    add({"--iso", {}, render, "N", {}, false,
         QString("one of %1; default %2").arg(Listed(IsoLadder())).arg(defaults.isoValue), "1600", Iso});
    // The "on" in fifth place is whenAlone: in "--tripod --iso 100" the tripod is on and --iso is
    // still read as an option, while "--tripod off" uses the next word.
    add({"--tripod", {}, render, "on|off", "on", false,
         QString("the camera on a tripod; --tripod alone means on; default %1").arg(defaults.tripodValue ? "on" : "off"),
         "off", [](const CommandLineOption& o, const QString& v, CommandLine& into) { return OnOff(o, v, into.tripod); }});
    add({"--distance", {}, render, "P", {}, false,
         QString("subject distance from 0 (near) to 1 (far); default %1").arg(defaults.distancePercent), "0",
         [](const CommandLineOption& o, const QString& v, CommandLine& into) { return Fraction(o, v, into.distance); }});
    add({"--focal", {}, render, "P", {}, false,
         QString("focal length from 0 (%1 mm) to 1 (%2 mm); default %3")
             .arg(CameraSettings::focalLengthMin).arg(CameraSettings::focalLengthMax).arg(defaults.focalLengthPercent),
         "1", [](const CommandLineOption& o, const QString& v, CommandLine& into) { return Fraction(o, v, into.focal); }});
    add({"--version", {}, {Command::Run}, {}, {}, false, "print the version of Lumavo", {},
         [](const CommandLineOption&, const QString&, CommandLine& into) { into.version = true; return QString(); }});
    // Nothing is stored for the default the help names: seed stays empty until the option is
    // given, and its reader has to supply the 1.
    add({"--seed", {}, photos, "N", {}, false,
         "a whole number that fixes every random choice of a photo, the critique's wording included, so that a run "
         "gives the same bytes each time (default 1)",
         "3", Seed});
    add({"--json", {}, render, {}, {}, false,
         "print the photo's settings, exposure, face and critique as one JSON object on standard output", {},
         [](const CommandLineOption&, const QString&, CommandLine& into) { into.json = true; return QString(); }});
    add({"--batch", {}, photos, "FILE", {}, false,
         "take one photo for each line of FILE, a .jsonl file (- for standard input): a JSON object of settings "
         "with the options' names and values, and for render an output (see For teachers)",
         "photos.jsonl", Batch});
    // Not required, so orInstead only forbids here: sheet may have neither of the two, but
    // --examples together with --batch is refused.
    add({"--examples", {}, sheet, {}, {}, false, "the nine examples with their settings (the default)", {},
         [](const CommandLineOption&, const QString&, CommandLine& into) { into.examples = true; return QString(); },
         "--batch"});
    add({"--paper", {}, sheet, "a4|letter", {}, false, "the paper size (default a4)", "letter",
         [](const CommandLineOption& o, const QString& v, CommandLine& into) {
             // This list has to agree with the "a4|letter" shown as the value, since neither is
             // made from the other.
             return OneOf(o, v, {"a4", "letter"}, into.paper);
         }});
    add({"--help", "-h", all, {}, {}, false, "list the commands and their options", {},
         [](const CommandLineOption&, const QString&, CommandLine& into) { into.help = true; return QString(); }});
    return options;
}
}  // namespace

QString CommandLineModeName(const QString& mode) {
    for (const auto& [name, value] : Modes())
        if (value == mode) return name;
    return mode;
}

QString CommandLineOption::Synopsis() const {
    if (value.isEmpty()) return name;
    return name + (whenAlone.isEmpty() ? " " + value : " [" + value + "]");
}

QString CommandLineOption::Heading() const {
    if (alias.isEmpty()) return Synopsis();
    return value.isEmpty() ? name + ", " + alias : name + ", " + alias + " " + value;
}

// The entry with the empty name is the app without a subcommand. Usage prints the commands in this
// order, and the refusal of an unknown option joins the last name with "and", so at least one must
// be named.
const std::vector<CommandLineCommand>& CommandLineCommands() {
    static const std::vector<CommandLineCommand> commands{
        {Command::Run, {}, "A camera simulator that teaches how exposure settings shape a photograph."},
        {Command::Screenshot, "screenshot",
         "screenshot renders the app headless once its start-up has settled and writes a PNG. It starts as if --lang "
         "were the stored language, in a temporary store: your own settings are never read or written."},
        {Command::Render, "render",
         "render takes one photo headless, on a camera screen of --size, and writes the photo as a PNG. Settings not "
         "given keep the start-up defaults; in the automatic modes the camera chooses the aperture or the shutter "
         "speed as it would on screen. With --batch it takes one photo for each line and prints each one's JSON "
         "object on a line of its own; a bad line is named on standard error, the others are still taken, and the "
         "exit status is 1."},
        {Command::Sheet, "sheet",
         "sheet lays out a printable PDF worksheet: a title, then for each photo the picture, its settings line, "
         "the face and the critique, in the language of --lang. It takes the nine examples, or the photos of the "
         "lines of --batch."},
    };
    return commands;
}

const std::vector<CommandLineOption>& CommandLineOptions() {
    // Declare runs once, at the first call. The vector never changes afterwards, so an entry's
    // address stays valid and the parser can keep pointers to options.
    static const std::vector<CommandLineOption> options = Declare();
    return options;
}

const CommandLineCommand& CommandLineCommandOf(CommandLine::Command command) {
    const auto& commands = CommandLineCommands();
    // The result of the search is used unchecked, so each Command value must have an entry in
    // CommandLineCommands, as the present four do.
    return *std::find_if(commands.begin(), commands.end(), [command](const auto& c) { return c.command == command; });
}
