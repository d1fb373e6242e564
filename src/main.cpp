/*
 * Parses the arguments, answers help, version and option errors before Qt exists, then either runs
 * one windowless command or builds the stage, its root view and the window and enters the event
 * loop. The order matters: the Qt platform is chosen before the application object is built, and
 * the window, declared after the stage it is given, is destroyed before it. A bad option exits
 * with 2, a missing display or failed font registration with 1.
 */
#include "_dev/Stats.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Headless.h"
#include "app/RenderCommand.h"
#include "app/ScreenshotCommand.h"
#include "app/SheetCommand.h"
#include "app/WindowReport.h"
#include "app/WindowSystemStart.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/PixelMemory.h"
#include "platform/ScreenDensity.h"
#include "platform/Stage.h"
#include "platform/StageWindow.h"
#include "views/LumavoState.h"

#include "LumavoVersion.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    ReturnLargeBlocksOnFree();
    // Read before Qt starts, so --help and a bad option work where no display can be opened.
    QStringList arguments;
    // QCoreApplication::arguments() needs an application object, which does not exist yet, so argv
    // is converted here.
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine options = CommandLine::Parse(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "lumavo: %s\n", qPrintable(options.error));
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(CommandLine::Usage()), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("lumavo %s\n", LUMAVO_VERSION);
        return 0;
    }
    // The screenshot and render commands never open a window.
    if (options.command != CommandLine::Command::Run) {
        // Replaces any value already set, and must come before QGuiApplication, whose constructor
        // reads it to load the platform plugin.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
               qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // Qt would abort without a word of use; say what is missing instead.
        std::fprintf(stderr, "lumavo: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
                             "'lumavo screenshot' and 'lumavo render' work without one\n");
        return 1;
    }
    // Held by pointer so that reset() ends it right after the QGuiApplication constructor instead
    // of at the end of main.
    auto windowSystemStart = std::make_unique<WindowSystemStart>();
    QGuiApplication app(argc, argv);
    windowSystemStart.reset();
    QGuiApplication::setApplicationName("Lumavo");
    QGuiApplication::setOrganizationName("Lumavo");
    if (!Fonts::Register()) return 1;
    if (options.command == CommandLine::Command::Screenshot) return RunScreenshot(options);
    if (options.command == CommandLine::Command::Render) return RunRender(options);
    if (options.command == CommandLine::Command::Sheet) return RunSheet(options);
    if (options.dpi) ScreenDensity::SetOverride(*options.dpi);

    Clock& clock = Clock::Current();
    Stage stage(options.width, options.height);
    // The stage takes ownership of the view; root is a borrowed pointer, valid while the stage
    // lives.
    LumavoState* root = stage.AddChild(CreateLumavo());
    if (options.stats) stage.AddChild(std::make_unique<Stats>());

    StageWindow window(stage, clock);
    window.setTitle("Lumavo");
    window.resize(options.width, options.height);
    // Kept in a named local so that it lives until exec() returns.
    const auto report = WindowReport::FromEnvironment(stage, *root, window, sinceStart);
    if (options.fullscreen)
        window.showFullScreen();
    else
        window.show();
    return app.exec();
}
