/*
 * Holds the parser, the help text and the README to one declaration, the tables of commands and
 * options. The helpers build from it the shortest valid command line and the expected README
 * table, and the tests loop over every pair of command and option. An option added to the
 * declaration is therefore tested without a new case here, as long as its example is valid and
 * differs from the default.
 */
#include "app/CommandLine.h"
#include "app/CommandLineOptions.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// The shortest command line the command takes, left without the required option that `instead`
// stands in for, if any.
QStringList Start(const CommandLineCommand& command, const CommandLineOption* instead = nullptr) {
    // The first argument is the program name. A command with an empty name adds no word, so its
    // options follow directly.
    QStringList args{"lumavo"};
    if (!command.name.isEmpty()) args << command.name;
    // Required options come with their example values, since a line without them would be refused
    // before the option under test could be judged.
    for (const auto& option : CommandLineOptions())
        if (option.required && option.TakenBy(command.command) && !(instead && option.orInstead == instead->name))
            args << option.name << option.example;
    return args;
}

// Compares names only, not aliases.
bool SpeltFor(const QString& name, const CommandLineCommand& command) {
    return std::any_of(CommandLineOptions().begin(), CommandLineOptions().end(), [&](const CommandLineOption& option) {
        return option.name == name && option.TakenBy(command.command);
    });
}

// A bare pipe would end the table cell, so "a|b" becomes "a\|b". The text is copied first because
// replace changes the string it is called on.
QString Markdown(const QString& text) { return QString(text).replace('|', "\\|"); }

// The README's table of a command's options, as the declaration has it.
QString Table(const CommandLineCommand& command) {
    // The README is searched for this exact text, so the order of rows, the spacing and the header
    // must agree with it to the character.
    QString table = "| Option | Meaning |\n|---|---|\n";
    for (const auto& option : CommandLineOptions())
        if (option.TakenBy(command.command))
            table += "| `" + Markdown(option.Heading()) + "` | " + Markdown(option.help) + " |\n";
    return table;
}
}  // namespace

// The two spaces after the heading keep an option whose heading begins another one's from being
// counted for both. An option taken by two commands must head two lines.
TEST(CommandLineDeclaration, HelpShowsEveryOptionUnderEachCommandThatTakesIt) {
    const QStringList lines = CommandLine::Usage().split('\n');
    for (const auto& option : CommandLineOptions()) {
        const auto headed = std::count_if(lines.begin(), lines.end(), [&option](const QString& line) {
            return line.startsWith("  " + option.Heading() + "  ");
        });
        EXPECT_EQ(headed, option.commands.size()) << option.name.toStdString();
    }
}

// Every option, in every command, with each spelling and both value forms: its example is taken
// and changes the result, nonsense is refused in one line naming it, and the commands that do
// not take it call it unknown.
TEST(CommandLineDeclaration, EachOptionTakesItsExampleAndRefusesNonsense) {
    for (const auto& command : CommandLineCommands()) {
        const QStringList start = Start(command);
        const CommandLine plain = CommandLine::Parse(start);
        // Later checks compare against this line, so a broken start ends the test here and does
        // not fail every option in turn.
        ASSERT_TRUE(plain.error.isEmpty()) << plain.error.toStdString();
        for (const auto& option : CommandLineOptions()) {
            const std::string where = (command.name + " " + option.name).toStdString();
            if (!option.TakenBy(command.command)) {
                // The command may take the spelling for an option of its own ("-o FILE.pdf").
                if (SpeltFor(option.name, command)) continue;
                const CommandLine line = CommandLine::Parse(start + QStringList{option.name});
                EXPECT_TRUE(line.error.startsWith("unknown option '" + option.name + "'")) << where;
                continue;
            }
            // If the option stands in for a required one, that one is left out here, so the option
            // is tried in its place.
            const QStringList withIt = Start(command, &option);
            for (const QString& spelling : {option.name, option.alias}) {
                if (spelling.isEmpty()) continue;
                // An option without a value description is a flag. It has one form, while the
                // others are tried as two arguments and as one joined by "=".
                const bool flag = option.value.isEmpty();
                const QList<QStringList> forms = flag ? QList<QStringList>{{spelling}}
                                                      : QList<QStringList>{{spelling, option.example},
                                                                           {spelling + "=" + option.example}};
                for (const QStringList& form : forms) {
                    const CommandLine line = CommandLine::Parse(withIt + form);
                    EXPECT_TRUE(line.error.isEmpty()) << where << ": " << line.error.toStdString();
                    // The start already holds a required option with its example, so giving it
                    // again may rightly change nothing.
                    if (!option.required) {
                        EXPECT_FALSE(line == plain) << where << " stored nothing";
                    }
                }
                // A flag is refused by giving it a value, and the error repeats the spelling as
                // typed. For an option with a value the error uses the main name, even when the
                // alias was typed.
                const QStringList nonsense = flag ? QStringList{spelling + "=nonsense"} : QStringList{spelling, "nonsense"};
                const CommandLine refused = CommandLine::Parse(withIt + nonsense);
                const QString reason = flag ? "unknown option '" + spelling + "=nonsense'" : option.name + " takes ";
                EXPECT_TRUE(refused.error.startsWith(reason)) << where << ": " << refused.error.toStdString();
                EXPECT_TRUE(flag || refused.error.endsWith("not 'nonsense'")) << where;
                EXPECT_FALSE(refused.error.contains('\n')) << where;
            }
        }
    }
}

// The check runs both ways: the answer must show the options the command takes and none of the
// others.
TEST(CommandLineDeclaration, AnUnknownOptionIsAnsweredWithTheOptionsOfItsCommand) {
    for (const auto& command : CommandLineCommands()) {
        QStringList args{"lumavo"};
        if (!command.name.isEmpty()) args << command.name;
        const QString error = CommandLine::Parse(args + QStringList{"--bogus"}).error;
        for (const auto& option : CommandLineOptions())
            EXPECT_EQ(error.contains(option.Synopsis()), option.TakenBy(command.command))
                << command.name.toStdString() << " " << option.name.toStdString() << ": " << error.toStdString();
        // Only the command without a name must also list the commands. Its own empty name is found
        // in any text, so that round of the loop proves nothing.
        if (!command.name.isEmpty()) continue;
        for (const auto& subcommand : CommandLineCommands())
            EXPECT_TRUE(error.contains(subcommand.name)) << error.toStdString();
    }
}

// Each table must appear as one unbroken block, so a row missing, added or moved in the README
// fails, and the message prints the text to paste.
TEST(CommandLineDeclaration, TheReadmeTablesSayWhatTheDeclarationSays) {
    QFile readme(LUMAVO_README);
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly)) << LUMAVO_README;
    const QString text = QString::fromUtf8(readme.readAll());
    for (const auto& command : CommandLineCommands())
        EXPECT_TRUE(text.contains(Table(command))) << "README.md lacks, for '" << command.name.toStdString()
                                                   << "':\n" << Table(command).toStdString();
}
