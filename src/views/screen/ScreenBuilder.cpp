/*
 * Turns a screen's declared table into display objects and later sets its texts in whichever
 * language is current. Build walks the nodes once, in order: it makes each object, puts it below
 * its parent, places it, hands it to its bound member and remembers each text field with its
 * declared format. SetTexts goes back over those fields, and FollowLanguage runs it again on each
 * language change. The fields are kept as plain pointers, so the display tree must live as long as
 * the texts are being set.
 */
#include "views/screen/ScreenBuilder.h"

#include "controllers/StringManager.h"
#include "events/LVEvent.h"
#include "platform/Art.h"
#include "platform/Bitmap.h"
#include "platform/Clip.h"
#include "platform/TextField.h"
#include "views/FontRule.h"
#include "views/LumavoState.h"

namespace {
TextFormat InLanguage(const TextFormat& format, Screen::Font font, const QString& languageID) {
    switch (font) {
    case Screen::Font::Header: return FontRule::Header(format, languageID);
    case Screen::Font::Body: return FontRule::Body(format, languageID);
    case Screen::Font::Fixed: break;
    }
    return format;
}

std::unique_ptr<DisplayObject> Make(const Screen::Node& node, const QString& art, LumavoState* state) {
    using Screen::Kind;
    switch (node.kind) {
    case Kind::Clip: {
        auto clip = std::make_unique<Clip>(node.totalFrames);
        for (const auto& [frame, label] : node.labels) clip->AddLabel(frame, label);
        return clip;
    }
    case Kind::Art: return std::make_unique<ArtShape>(art, node.element);
    case Kind::Frames: return std::make_unique<ArtFrames>(art, node.frames);
    case Kind::Text: return std::make_unique<TextField>();
    case Kind::Hit:
        return std::make_unique<HitArea>(node.element.isEmpty() ? node.area : Art::ElementBounds(art, node.element));
    case Kind::Bitmap: return std::make_unique<Bitmap>();
    // A maker that takes the state wins over the plain one; a node of this kind must have one of
    // the two, as calling an empty std::function throws.
    case Kind::Made: return node.withState.make ? node.withState.make(state) : node.make();
    case Kind::Backdrop:
    case Kind::Close: break;
    }
    // Backdrop and Close end here, but Build adds those itself and moves on before it calls Make.
    return nullptr;
}
}  // namespace

void BuiltScreen::SetTexts(const LVStrings* strings, const QString& languageID) const {
    for (const DeclaredText& text : texts) {
        text.field->SetDefaultTextFormat(InLanguage(text.format, text.font, languageID));
        if (strings && text.key) text.field->SetText(strings->*text.key);
    }
}

bool BuiltScreen::SetTexts(const StringManager& strings) const {
    if (!strings.currentLanguage()) return false;
    SetTexts(strings.currentLanguage(), strings.currentLanguageID());
    return true;
}

void BuiltScreen::FollowLanguage(LumavoState& root, const void* owner, std::function<void()> then) const {
    root.AddEventListener(LVEvent::LANGUAGE_CHANGED, owner, [this, &root, then = std::move(then)](Event&) {
        // `then` runs only once SetTexts has found a language, so it already sees the new texts
        // and fonts.
        if (SetTexts(*root.strings) && then) then();
    });
}

BuiltScreen ScreenBuilder::Build(DisplayObject& screen, const Screen::Declaration& declaration, LumavoState* state,
                                 DisplayObject* owner) {
    BuiltScreen built;
    screen.SetName(declaration.name);
    for (const Screen::Node& node : declaration.nodes) {
        // The parent is looked up among what is already built, so its node must come earlier in
        // the table.
        DisplayObject* parent = node.parent.isEmpty() ? &screen : screen.At(node.parent);
        if (node.kind == Screen::Kind::Backdrop) {
            built.backdrop.AddTo(*parent, declaration.art);
            continue;
        }
        if (node.kind == Screen::Kind::Close) {
            built.close.AddTo(*parent, declaration.art);
            continue;
        }
        DisplayObject* object = parent->AddChild(Make(node, declaration.art, state));
        object->SetName(node.name);
        if (node.at) object->SetPosition(node.at->x(), node.at->y());
        // An anchor is applied after `at`, so it wins when a node gives both. An element spanning
        // 100 to 140 across and 20 to 60 down puts the object at (120, 40).
        if (!node.anchor.isEmpty()) {
            const QPointF centre = Art::ElementBounds(declaration.art, node.anchor).center();
            object->SetPosition(centre.x(), centre.y());
        }
        if (node.inert) {
            object->SetMouseEnabled(false);
            object->SetMouseChildren(false);
        }
        if (node.hidden) object->SetVisible(false);
        if (node.bind && !node.bind.Set(owner ? *owner : screen, *object))
            qFatal("\"%s\" below \"%s\" is not of the class its member holds",
                   qPrintable(node.parent.isEmpty() ? node.name : node.parent + "/" + node.name),
                   qPrintable(declaration.name));
        // Frame spans need a Clip as parent; under any other class the reference cast throws
        // std::bad_cast.
        for (const auto& [first, last] : node.onFrames) dynamic_cast<Clip&>(*parent).PlaceOnFrames(object, first, last);
        if (node.kind == Screen::Kind::Text) {
            auto* field = static_cast<TextField*>(object);
            field->SetDefaultTextFormat(InLanguage(node.format, node.font, StringManager::ENGLISH));
            if (node.size.width() > 0) field->SetFieldWidth(node.size.width());
            if (node.size.height() > 0) field->SetFieldHeight(node.size.height());
            field->SetWordWrap(node.wrap);
            field->SetAutoSize(node.autoSize);
            // The declared format is kept, not the English one just applied, so each language
            // starts from the same base and no face carries over from the last.
            built.texts.push_back({field, node.format, node.font, node.text});
        }
    }
    return built;
}
