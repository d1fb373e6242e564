#pragma once

#include "app/CommandLine.h"

#include <QList>
#include <QString>

#include <vector>

// The one declaration of the command line. The parser, its refusals, --help and the README's
// option tables are all derived from these lists, so they cannot say different things.
struct CommandLineCommand {
    CommandLine::Command command;
    QString name;  // the word after "lumavo"; empty for the app itself
    QString about;
};

struct CommandLineOption {
    QString name;
    QString alias;  // a second spelling, or empty
    QList<CommandLine::Command> commands;
    // What --help shows after the name: "WxH"; empty for a flag, which takes no value.
    QString value;
    // What the option alone means when its value may be left out ("--tripod" is "--tripod on");
    // then only a next word that is not an option is its value.
    QString whenAlone;
    bool required = false;  // by every command that takes it
    QString help;
    QString example;  // a value it takes; empty for a flag
    // Stores a value or returns the one-line reason it is refused.
    QString (*take)(const CommandLineOption& option, const QString& value, CommandLine& into) = nullptr;
    // Another option that may stand in for this one, and never comes with it: "--batch" for a
    // required "-o".
    QString orInstead = {};

    bool TakenBy(CommandLine::Command command) const { return commands.contains(command); }
    // "--size WxH", "--tripod [on|off]", "--fullscreen".
    QString Synopsis() const;
    // The synopsis with the second spelling, as --help and the README head the option's line.
    QString Heading() const;
};

const std::vector<CommandLineCommand>& CommandLineCommands();
const std::vector<CommandLineOption>& CommandLineOptions();
const CommandLineCommand& CommandLineCommandOf(CommandLine::Command command);
// The command line's name of one of the model's exposure modes: "program" for "Program".
QString CommandLineModeName(const QString& mode);
