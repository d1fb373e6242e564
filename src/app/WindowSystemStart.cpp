/*
 * Holds back Qt's messages while the window system starts, so that a failure can be told in one
 * line. While the object lives, Hold is the message handler and stores everything but a fatal
 * message. A fatal one ends the process with the line FailureLine builds from the stored warnings;
 * otherwise the destructor restores the earlier handler and passes the stored messages on in
 * order. The state is shared by the whole process, so only one object may live at a time.
 */
#include "app/WindowSystemStart.h"

#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The context's texts are Qt's own static strings, so pointers to them stay good.
struct Held {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString message;
};

// A message handler is a plain function without a context pointer, so what it needs lives at file
// scope.
QtMessageHandler previousHandler = nullptr;
std::vector<Held> held;

QString Quoted(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        held.push_back({type, context.file, context.line, context.function, context.category, message});
        return;
    }
    QStringList warnings;
    // The loop's variable hides the parameter only inside the loop; the call below passes the
    // fatal message.
    for (const Held& message : held) warnings << message.message;
    std::fprintf(stderr, "lumavo: %s\n", qPrintable(WindowSystemStart::FailureLine(warnings, message)));
    std::fflush(stderr);
    // Qt aborts the process once a handler returns from a fatal message. Leaving here gives exit
    // status 1 instead, without running static destructors or exit handlers, hence the flush
    // above.
    std::_Exit(1);
}

}  // namespace

WindowSystemStart::WindowSystemStart() { previousHandler = qInstallMessageHandler(Hold); }

WindowSystemStart::~WindowSystemStart() {
    // Restored before the replay, so that a message raised during it does not land in the list
    // being walked.
    qInstallMessageHandler(previousHandler);
    for (const Held& message : held) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        // With no earlier handler, only the text is printed, without its type or category.
        if (previousHandler)
            previousHandler(message.type, context, message.message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message.message));
    }
    held.clear();
}

QString WindowSystemStart::FailureLine(const QStringList& warnings, const QString& fatal) {
    static const QRegularExpression noDisplay(QStringLiteral("could not connect to display ?(.*)$"));
    static const QRegularExpression noPlugin(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression available(QStringLiteral("Available platform plugins are: ([^\\n]*)\\."));
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    QStringList missing;
    bool unknownPlugin = false;
    // Each warning adds at most one reason, from the first pattern that fits, and unknown warnings
    // add none. "could not connect to display :5" becomes "no X server answers on DISPLAY ':5'";
    // with nothing after "display" it becomes "DISPLAY is unset".
    for (const QString& warning : warnings) {
        if (const auto display = noDisplay.match(warning); display.hasMatch()) {
            const QString name = display.captured(1).trimmed();
            missing << (name.isEmpty() ? QStringLiteral("DISPLAY is unset")
                                       : QStringLiteral("no X server answers on DISPLAY ") + Quoted(name));
        } else if (const auto plugin = noPlugin.match(warning); plugin.hasMatch()) {
            const QString name = plugin.captured(1);
            // With WAYLAND_DISPLAY set, a missing wayland plugin is put down to this Qt and does
            // not count as an unknown name, so it does not bring in the list of plugins.
            if (name == QLatin1String("wayland") && !wayland.isEmpty()) {
                missing << QStringLiteral("this Qt has no Wayland support for WAYLAND_DISPLAY ") + Quoted(wayland);
            } else {
                missing << QStringLiteral("no window-system plugin ") + Quoted(name);
                unknownPlugin = true;
            }
        } else if (warning.contains(QLatin1String("wl_display"), Qt::CaseInsensitive)) {
            missing << QStringLiteral("no Wayland compositor answers on WAYLAND_DISPLAY ") + Quoted(wayland);
        }
    }
    QString line = QStringLiteral("cannot open a window: ");
    line += missing.isEmpty() ? QStringLiteral("no window system could be started") : missing.join(QLatin1String("; "));
    // The available plugins come from the fatal message, not the warnings, and are added only when
    // a plugin name was not found.
    if (const auto plugins = available.match(fatal); unknownPlugin && plugins.hasMatch())
        line += QStringLiteral(" (there are ") + plugins.captured(1).trimmed() + QLatin1Char(')');
    return line + QStringLiteral("; 'lumavo screenshot' and 'lumavo render' work without one");
}
