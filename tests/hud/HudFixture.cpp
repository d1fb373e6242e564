#include "HudFixture.h"

#include "events/LVControlEvent.h"
#include "platform/InputEvents.h"

#include <algorithm>

HudTest::HudTest(LumavoApp::Options options) : app(options) {
    app.H().Advance(5);
    if (root.CurrentView() == LumavoState::OVERVIEW_VIEW) app.H().Key(KeyboardEvent::BACK);
    app.H().Advance(5);
    EXPECT_EQ(root.CurrentView(), LumavoState::VIEWFINDER_VIEW);
}

void HudTest::Record(EventDispatcher& source, std::initializer_list<AnyEventType> types) {
    for (const AnyEventType& type : types)
        source.AddEventListener(type, &log, [this](Event& event) {
            const auto* control = dynamic_cast<const LVControlEvent*>(&event);
            log.push_back(control && control->controlName ? event.Type() + ": " + *control->controlName
                                                          : event.Type());
        });
}

int HudTest::Count(const QString& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
