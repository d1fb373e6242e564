#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// What the command line asks for. Parse never exits: a bad option or value comes back as a
// one-line error that names the valid values. The options are declared in CommandLineOptions.h.
struct CommandLine {
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 800;
    static constexpr int MIN_SIDE = 100;
    static constexpr int MAX_SIDE = 8192;
    static constexpr double MIN_DPI = 50;
    static constexpr double MAX_DPI = 1000;

    enum class Command { Run, Screenshot, Render, Sheet };

    Command command = Command::Run;
    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;
    bool fullscreen = false;
    bool stats = false;
    std::optional<double> dpi;
    // screenshot, render and sheet
    QString output;
    QString language = "en";
    // screenshot only
    QString view;
    // Whether the machine has a touch screen; nothing leaves it to the system.
    std::optional<bool> touch;
    // render only: the settings of the photo; those not given keep the start-up defaults. The
    // mode is one of the model's mode names; the shutter is the value V of 1/V s.
    std::optional<double> lighting, distance, focal, aperture, shutter;
    std::optional<QString> mode;
    std::optional<int> iso;
    std::optional<bool> tripod;
    // render and sheet: what fixes the random choices of each photo; the settings of many
    // photos, one JSON object a line ("-" is standard input).
    std::optional<std::uint64_t> seed;
    QString batch;
    // render only
    bool json = false;
    // sheet only
    bool examples = false;
    QString paper = "a4";
    bool help = false;
    bool version = false;
    QString error;

    static CommandLine Parse(const QStringList& arguments);
    // Derived from CommandLineOptions(), as the parser is.
    static QString Usage();

    bool operator==(const CommandLine&) const = default;
};
