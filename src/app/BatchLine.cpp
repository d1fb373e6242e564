/*
 * Turns one line of JSON into command line options, starting from a copy of the base options. Each
 * key is looked up in the command line's own option table, its value is rewritten as the word a
 * shell would pass, and the option's own parser takes that word, so both routes share one set of
 * rules. The first problem ends the reading with a message in the error field.
 */
#include "app/BatchLine.h"

#include "app/CommandLineOptions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

namespace {

// The options of one photo: render's valued ones but the batch itself, for a sheet's lines too.
bool PerPhoto(const CommandLineOption& option) {
    return option.TakenBy(CommandLine::Command::Render) && !option.value.isEmpty() && option.name != "--batch";
}

QString KeyOf(const CommandLineOption& option) {
    // Uses whichever spelling is the long one, then cuts its two dashes: "--name" gives "name".
    const QString& spelling = option.name.startsWith("--") ? option.name : option.alias;
    return spelling.mid(2);
}

const CommandLineOption* OptionOf(const QString& key) {
    for (const auto& option : CommandLineOptions())
        if (PerPhoto(option) && KeyOf(option) == key) return &option;
    return nullptr;
}

// The value as the option's word on the command line would give it.
bool AsWord(const QJsonValue& value, QString& word) {
    if (value.isString()) {
        word = value.toString();
    } else if (value.isDouble()) {
        // The shortest digits that read back as the same double, so 0.1 stays "0.1" without a tail
        // of rounding digits.
        word = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    } else if (value.isBool()) {
        word = value.toBool() ? "on" : "off";
    } else {
        return false;
    }
    return true;
}

}  // namespace

QStringList BatchLine::Keys() {
    QStringList keys;
    for (const auto& option : CommandLineOptions())
        if (PerPhoto(option)) keys << KeyOf(option);
    return keys;
}

BatchLine BatchLine::Read(const QByteArray& line, const CommandLine& base) {
    BatchLine result{base, {}};
    // Each line says where its own photo goes.
    result.options.output.clear();
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parse);
    if (parse.error != QJsonParseError::NoError) {
        // Qt counts the offset from 0, the message from 1.
        result.error = QString("not JSON: %1 at character %2").arg(parse.errorString()).arg(parse.offset + 1);
        return result;
    }
    if (!document.isObject()) {
        result.error = "not a JSON object of settings";
        return result;
    }
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const CommandLineOption* option = OptionOf(it.key());
        if (!option) {
            result.error = QString("unknown key '%1'; valid keys are %2").arg(it.key(), Keys().join(", "));
            return result;
        }
        // Refusals name the key as the line spells it.
        CommandLineOption named = *option;
        named.name = it.key();
        QString word;
        if (!AsWord(it.value(), word)) {
            const char* kind = it.value().isArray() ? "a list" : it.value().isObject() ? "an object" : "null";
            result.error = QString("%1 takes a number or a text, not %2").arg(it.key(), kind);
            return result;
        }
        // Writes straight into the result, so after a refusal the options already hold the keys
        // taken before it; check the error before using them.
        result.error = option->take(named, word, result.options);
        if (!result.error.isEmpty()) return result;
    }
    // Checked after all keys are read, and only for render; other commands may leave the output
    // out.
    if (base.command == CommandLine::Command::Render && result.options.output.isEmpty())
        result.error = "needs an output, the PNG file to write";
    return result;
}
