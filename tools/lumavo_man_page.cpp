// Writes the manual page lumavo(1) from the command line's declaration, the one that makes
// --help, so the two cannot say different things:
//   lumavo_man_page OUTPUT VERSION DATE
#include "app/CommandLineOptions.h"

#include <QFile>
#include <QString>

#include <cstdio>

namespace {
// Text as roff prints it: a backslash is an escape, and '-' would be a hyphen, not a minus.
QString Roff(QString text) {
    text.replace('\\', "\\e").replace('-', "\\-");
    return text;
}

// A line of running text; one starting with '.' or '\'' would be read as a request.
QString Line(const QString& text) {
    const QString roff = Roff(text);
    return (roff.startsWith('.') || roff.startsWith('\'') ? "\\&" : "") + roff + "\n";
}

QString Bold(const QString& text) { return "\\fB" + Roff(text) + "\\fR"; }
QString Italic(const QString& text) { return "\\fI" + Roff(text) + "\\fR"; }

QString Invocation(const CommandLineCommand& command) {
    return Bold(command.name.isEmpty() ? QString("lumavo") : "lumavo " + command.name);
}

// " WxH", " [on|off]" or nothing, the value in italics.
QString Value(const CommandLineOption& option) {
    if (option.value.isEmpty()) return {};
    return " " + (option.whenAlone.isEmpty() ? Italic(option.value) : "[" + Italic(option.value) + "]");
}

// "-o, --output FILE.png" with the names in bold.
QString Heading(const CommandLineOption& option) {
    return Bold(option.name) + (option.alias.isEmpty() ? QString() : ", " + Bold(option.alias)) + Value(option);
}

QString Synopsis(const CommandLineCommand& command) {
    QString line = Invocation(command);
    for (const auto& option : CommandLineOptions()) {
        if (!option.TakenBy(command.command)) continue;
        const QString synopsis = Bold(option.name) + Value(option);
        line += " " + (option.required ? synopsis : "[" + synopsis + "]");
    }
    return line + "\n";
}

QString Page(const QString& version, const QString& date) {
    const auto& commands = CommandLineCommands();
    const CommandLineCommand& app = CommandLineCommandOf(CommandLine::Command::Run);
    QString summary = app.about;
    if (summary.endsWith('.')) summary.chop(1);
    summary[0] = summary[0].toLower();

    QString page = ".TH LUMAVO 1 " + date + " \"Lumavo " + version + "\" \"User Commands\"\n";
    page += ".SH NAME\nlumavo \\- " + Roff(summary) + "\n";
    page += ".SH SYNOPSIS\n";
    for (const auto& command : commands) page += (&command == &commands.front() ? "" : ".br\n") + Synopsis(command);
    for (const auto& command : commands) {
        page += command.command == CommandLine::Command::Run ? ".SH DESCRIPTION\n" : ".SS " + Invocation(command) + "\n";
        page += Line(command.about);
        for (const auto& option : CommandLineOptions()) {
            if (!option.TakenBy(command.command)) continue;
            page += ".TP\n" + Heading(option) + "\n" + Line(option.help);
        }
    }
    page += ".SH EXIT STATUS\n"
            "0 when done, 1 when no window can be opened, an output file cannot be written or a line of a batch "
            "fails, and 2 for a bad option or value, with one line on standard error naming the valid values.\n";
    return page;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: lumavo_man_page OUTPUT VERSION DATE\n");
        return 2;
    }
    const QByteArray page = Page(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])).toUtf8();
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(page) != page.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
