/*
 * Turns the words of a command line into a CommandLine, and the same option lists into the help
 * text. Parse hands the words to a Parser, which settles the subcommand, then finds each option
 * and lets that option's own take function check and store the value. Only after the last word
 * does it look for options that are missing or exclude each other. The first problem ends the run
 * and is left in the result's error.
 */
#include "app/CommandLine.h"

#include "app/CommandLineOptions.h"

#include <algorithm>
#include <set>

namespace {
constexpr int USAGE_WIDTH = 100;

// Lays the pieces out in lines of at most USAGE_WIDTH, the first starting at column `from` and
// the others indented to `indent`; a piece is never broken.
QString Wrapped(const QStringList& pieces, int from, int indent) {
    QString wrapped;
    int column = from;
    bool lineStart = true;
    for (const QString& word : pieces) {
        // The 1 is the joining space: at column 95 a word of 4 letters ends at 100 and stays, one
        // of 5 starts a new line. The first piece is exempt, so an overlong one is not preceded by
        // an empty line.
        if (!lineStart && column + 1 + word.size() > USAGE_WIDTH) {
            wrapped += "\n" + QString(indent, ' ');
            column = indent;
        } else if (!lineStart) {
            wrapped += ' ';
            ++column;
        }
        wrapped += word;
        column += word.size();
        lineStart = false;
    }
    return wrapped;
}

QString Wrapped(const QString& text, int from, int indent) {
    return Wrapped(text.split(' ', Qt::SkipEmptyParts), from, indent);
}

QString Invocation(const CommandLineCommand& command) {
    return command.name.isEmpty() ? QString("lumavo") : "lumavo " + command.name;
}

// Good for one Run, as i is not wound back. It holds references, so the words and the result must
// outlive it.
class Parser {
public:
    Parser(const QStringList& args, CommandLine& result) : args(args), result(result) {}

    bool Run() {
        // args[0] is the program, so a subcommand counts only as args[1]. It has to be known
        // before options are looked up, since each lookup depends on it. For "lumavo render --iso
        // 100" i becomes 1 here and the loop below starts at 2; with no subcommand it starts at 1.
        for (const auto& command : CommandLineCommands()) {
            if (!command.name.isEmpty() && args.size() > 1 && args[1] == command.name) {
                result.command = command.command;
                ++i;
            }
        }
        // Kept by address, not by name, because two entries may share a spelling, as the two -o
        // do.
        std::set<const CommandLineOption*> given;
        for (++i; i < args.size(); ++i) {
            const CommandLineOption* option = Find();
            if (!option) return Fail(Unknown(args[i]));
            given.insert(option);
            const QString problem = option->take(*option, value, result);
            if (!problem.isEmpty()) return Fail(problem);
        }
        // Help is let through without the required options, but the words after it have been
        // checked by now, so a bad value still fails.
        if (result.help) return true;
        const QString& command = CommandLineCommandOf(result.command).name;
        for (const auto& option : CommandLineOptions()) {
            if (!option.TakenBy(result.command)) continue;
            const CommandLineOption* other = option.orInstead.isEmpty() ? nullptr : Taken(option.orInstead);
            const bool here = given.count(&option);
            if (other && here && given.count(other))
                return Fail(QString("%1 takes %2 or %3, not both").arg(command, option.Synopsis(), other->Synopsis()));
            if (option.required && !here && !(other && given.count(other)))
                return Fail(other ? QString("%1 needs %2 or %3").arg(command, option.Synopsis(), other->Synopsis())
                                  : QString("%1 needs %2").arg(command, option.Synopsis()));
        }
        return true;
    }

private:
    // The option args[i] names, with its value in `value`; steps over a value given as the next word.
    const CommandLineOption* Find() {
        const QString& arg = args[i];
        for (const auto& option : CommandLineOptions()) {
            if (!option.TakenBy(result.command)) continue;
            for (const QString& spelling : {option.name, option.alias}) {
                // An empty alias would otherwise match an empty word.
                if (spelling.isEmpty()) continue;
                if (arg == spelling) {
                    value = NextValue(option);
                    return &option;
                }
                if (!option.value.isEmpty() && arg.startsWith(spelling + "=")) {
                    value = arg.mid(spelling.size() + 1);
                    return &option;
                }
            }
        }
        return nullptr;
    }

    // The option of this command spelt `name`.
    const CommandLineOption* Taken(const QString& name) const {
        for (const auto& option : CommandLineOptions())
            if (option.TakenBy(result.command) && option.name == name) return &option;
        return nullptr;
    }

    // A value that must be given is the next word whatever it looks like, which lets "--batch -"
    // work. When the words run out, an empty text goes on to take.
    QString NextValue(const CommandLineOption& option) {
        const bool hasNext = i + 1 < args.size();
        if (option.value.isEmpty()) return {};
        if (option.whenAlone.isEmpty()) return hasNext ? args[++i] : QString();
        return hasNext && !args[i + 1].startsWith("-") ? args[++i] : option.whenAlone;
    }

    QString Unknown(const QString& arg) const {
        QStringList valid;
        for (const auto& option : CommandLineOptions())
            if (option.TakenBy(result.command)) valid << option.Synopsis();
        const QString& command = CommandLineCommandOf(result.command).name;
        if (!command.isEmpty())
            return QString("unknown option '%1' for %2; valid options are %3").arg(arg, command, valid.join(", "));
        QStringList subcommands;
        for (const auto& c : CommandLineCommands())
            if (!c.name.isEmpty()) subcommands << c.name;
        const QString last = subcommands.takeLast();
        return QString("unknown option '%1'; valid options are %2, and the subcommands %3 and %4")
            .arg(arg, valid.join(", "), subcommands.join(", "), last);
    }

    bool Fail(const QString& message) {
        result.error = message;
        return false;
    }

    const QStringList& args;
    CommandLine& result;
    int i = 0;
    QString value;
};
}  // namespace

CommandLine CommandLine::Parse(const QStringList& arguments) {
    CommandLine result;
    Parser(arguments, result).Run();
    return result;
}

QString CommandLine::Usage() {
    int column = 0;
    for (const auto& option : CommandLineOptions()) column = std::max<int>(column, option.Heading().size());
    // Two columns for the indent before a heading and two for the gap after the widest one.
    column += 4;

    QString usage;
    for (const auto& command : CommandLineCommands()) {
        QStringList line{Invocation(command)};
        for (const auto& option : CommandLineOptions()) {
            if (option.TakenBy(command.command))
                line << (option.required ? option.Synopsis() : "[" + option.Synopsis() + "]");
        }
        // Seven spaces are as wide as "Usage: ". For "lumavo render" the indent is 7 + 13 + 1 =
        // 21, which puts continued lines under the first option.
        const QString lead = usage.isEmpty() ? QString("Usage: ") : QString(7, ' ');
        const int indent = lead.size() + Invocation(command).size() + 1;
        usage += lead + Wrapped(line, lead.size(), indent) + "\n";
    }
    for (const auto& command : CommandLineCommands()) {
        usage += "\n" + Wrapped(command.about, 0, 0) + "\n";
        for (const auto& option : CommandLineOptions()) {
            if (!option.TakenBy(command.command)) continue;
            const QString heading = "  " + option.Heading();
            usage += heading.leftJustified(column) + Wrapped(option.help, column, column) + "\n";
        }
    }
    return usage;
}
