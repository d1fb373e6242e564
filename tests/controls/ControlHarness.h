#pragma once

#include "harness/Harness.h"
#include "platform/Clip.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"
#include "views/ExpandedControlBase.h"
#include "views/LumavoState.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// One expanded control on a running application, in a holder clip that stands in for the
// strip's button: it can be detached and attached again as the strip does.
class ControlHarness {
public:
    using Factory = std::function<std::unique_ptr<ExpandedControlBase>(LumavoState*)>;

    explicit ControlHarness(const Factory& make, Harness::Options options = {}) {
        harness = std::make_unique<Harness>(options, [this, make] {
            return std::make_unique<LumavoState>([this, make](LumavoState& state) {
                holder = state.AddChild(std::make_unique<Clip>());
                holder->SetPosition(100, 100);
                control = holder->AddChild(make(&state));
            });
        });
        root = static_cast<LumavoState*>(harness->Root());
    }

    void Detach() { detached = holder->RemoveChild(control); }
    void Attach() { holder->AddChild(std::move(detached)); }

    QPointF Centre(const QString& name) const { return harness->CenterOf(name); }
    QPointF Centre(const DisplayObject* object) const { return object->GetBounds(&harness->GetStage()).center(); }
    void Press(QPointF point) { harness->TouchBegin(0, point); }
    void Move(QPointF point) { harness->TouchMove(0, point); }
    void Release(QPointF point) { harness->TouchEnd(0, point); }
    void Tap(const QString& name) { harness->Tap(Centre(name)); }
    // A point on the stage that no object covers.
    static QPointF Outside() { return {5, 700}; }

    // The width that a label's text takes in `font`, at the label's size: the localize face
    // alone has Hangul, so for a Korean text this tells which font the text was laid out in.
    static double WidthIn(const TextField& label, const char* font) {
        TextField reference;
        TextFormat format = label.DefaultTextFormat();
        format.font = font;
        reference.SetDefaultTextFormat(format);
        reference.SetText(label.Text());
        return reference.TextWidth();
    }

    // The announcements of `type` on `source`, each as "type at seconds".
    void Record(EventDispatcher& source, const AnyEventType& type) {
        source.AddEventListener(type, &log, [this](Event& event) {
            log.push_back(event.Type() + " at " + QString::number(harness->GetClock().Now(), 'g', 6));
        });
    }
    int Count(const AnyEventType& type) const {
        int n = 0;
        for (const QString& entry : log) n += entry.startsWith(type.Text() + QString(" at"));
        return n;
    }

    std::unique_ptr<Harness> harness;
    LumavoState* root = nullptr;
    Clip* holder = nullptr;
    ExpandedControlBase* control = nullptr;
    std::unique_ptr<DisplayObject> detached;
    std::vector<QString> log;
};
