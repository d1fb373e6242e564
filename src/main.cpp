#include "app/CommandLine.h"
#include "_dev/Stats.h"
#include "app/Placeholder.h"
#include "models/LumavoState.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/ScreenDensity.h"
#include "platform/Stage.h"
#include "platform/StageWindow.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("Lumavo");
    QGuiApplication::setOrganizationName("Lumavo");

    const CommandLine options = CommandLine::Parse(QGuiApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "lumavo: %s\n", qPrintable(options.error));
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(CommandLine::Usage()), stdout);
        return 0;
    }
    if (!Fonts::Register()) return 1;
    if (options.dpi) ScreenDensity::SetOverride(*options.dpi);

    Clock& clock = Clock::Current();
    Stage stage(options.width, options.height);
    stage.AddChild(std::make_unique<LumavoState>());
    stage.AddChild(std::make_unique<Placeholder>());
    if (options.stats) stage.AddChild(std::make_unique<Stats>());

    StageWindow window(stage, clock);
    window.setTitle("Lumavo");
    window.resize(options.width, options.height);
    if (options.fullscreen)
        window.showFullScreen();
    else
        window.show();
    return app.exec();
}
