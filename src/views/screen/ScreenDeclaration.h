#pragma once

#include "platform/ArtFrames.h"
#include "platform/TextField.h"
#include "platform/TextFormat.h"
#include "strings/LVStrings.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

class DisplayObject;
class LumavoState;

// A screen's tree as the art editor would show it: each line one child, with its instance name,
// its parent and what it is made from. ScreenBuilder turns it into display objects and hands the
// ones the screen's class needs to the members they are bound to; the class gives them behaviour.
namespace Screen {

enum class Kind {
    Clip,      // an empty clip, to hold children or to play frames
    Art,       // one element of the screen's art
    Frames,    // a clip whose frames show art elements, each with its label
    Text,      // a text field in embedded fonts
    Hit,       // an invisible tap area: an art element's bounds, or `area`
    Bitmap,    // a picture the screen fills in itself
    Made,      // an object of a class of the screen's own, from `make`
    Backdrop,  // the full-screen background "bg_mc" and its two bokeh corners
    Close,     // the close button "closeXBtn_mc" with its tap area "closeX_btn"
};

// A class of the screen's own that takes the app's state, made with the state given to Build.
// Its type is kept, so that a built tree can be checked without making another one.
struct StateMaker {
    const std::type_info* type = nullptr;
    std::function<std::unique_ptr<DisplayObject>(LumavoState*)> make{};
};
template <class T, class... Args>
StateMaker WithState(Args... args) {
    return {&typeid(T), [args...](LumavoState* state) -> std::unique_ptr<DisplayObject> {
                return std::make_unique<T>(state, args...);
            }};
}

// A member of the screen's class that holds the child once built: `.bind = &Overview::okButton`.
// A child or a screen of another class than the member's stops the build with the child's path.
class Binding {
public:
    Binding() = default;
    template <class S, class T>
    Binding(T* S::*member)  // implicit, so that a line reads as the member it binds
        : Binding(Reach<S, T>([member](S& screen) -> T*& { return screen.*member; })) {}
    // One place of a member array: `.bind = {&Examples::example_mc, i}`.
    template <class S, class T, std::size_t N>
    Binding(std::array<T*, N> S::*member, std::size_t index)
        : Binding(Reach<S, T>([member, index](S& screen) -> T*& { return (screen.*member).at(index); })) {}
    // A member of one place of a member array: `.bind = {&MainMenu::items, i, &MenuItem::hit}`.
    template <class S, class M, std::size_t N, class T>
    Binding(std::array<M, N> S::*member, std::size_t index, T* M::*inner)
        : Binding(Reach<S, T>(
              [member, index, inner](S& screen) -> T*& { return (screen.*member).at(index).*inner; })) {}
    // A member of a member, or of a member's member: `.bind = {&About::thumbsUp, &PageButton::hit}`.
    template <class S, class M, class T>
    Binding(M S::*outer, T* M::*inner)
        : Binding(Reach<S, T>([outer, inner](S& screen) -> T*& { return (screen.*outer).*inner; })) {}
    template <class S, class M, class N, class T>
    Binding(M S::*outer, N M::*middle, T* N::*inner)
        : Binding(Reach<S, T>(
              [outer, middle, inner](S& screen) -> T*& { return ((screen.*outer).*middle).*inner; })) {}

    explicit operator bool() const { return static_cast<bool>(set); }
    // False when the screen or the child is not of the member's classes.
    bool Set(DisplayObject& screen, DisplayObject& child) const { return set(screen, child); }
    // What the member holds now, for checking a built screen; it only reads.
    const DisplayObject* Get(const DisplayObject& screen) const { return get(const_cast<DisplayObject&>(screen)); }

private:
    template <class S, class T>
    static Binding Reach(std::function<T*&(S&)> at) {
        Binding binding;
        binding.set = [at](DisplayObject& screen, DisplayObject& child) {
            auto* object = dynamic_cast<S*>(&screen);
            auto* typed = dynamic_cast<T*>(&child);
            if (!object || !typed) return false;
            at(*object) = typed;
            return true;
        };
        binding.get = [at](DisplayObject& screen) -> const DisplayObject* {
            auto* object = dynamic_cast<S*>(&screen);
            return object ? at(*object) : nullptr;
        };
        return binding;
    }

    std::function<bool(DisplayObject&, DisplayObject&)> set{};
    std::function<const DisplayObject*(DisplayObject&)> get{};
};

// The faces a text takes: the header or body face for English, Spanish and French, the localize
// face for every other language. Fixed keeps the format's own face in every language.
enum class Font { Body, Header, Fixed };

struct Node {
    Kind kind;
    QString name{};  // instance name; may be empty for art no behaviour needs
    Binding bind{};  // the member that holds it, if the screen's class needs it
    QString parent{};  // path of names below the screen ("content_mc/okButton_mc"); empty: the screen
    QString element{};                     // Art, and Hit that covers an element
    std::vector<ArtFrames::Frame> frames{};  // Frames
    int totalFrames = 1;                   // Clip
    std::vector<std::pair<int, QString>> labels{};  // Clip: frame labels
    TextFormat format{};                          // Text
    Font font = Font::Body;
    QString LVStrings::*text = nullptr;  // Text: the key it shows; none when the screen sets it
    QSizeF size{};                       // Text: its box where the code fixes it; a side of 0 is left
    bool wrap = false;                   // Text: breaks its lines at its box's width
    TextAutoSize autoSize = TextAutoSize::None;  // Text: its box follows its text
    QRectF area{};                       // Hit without an element
    std::optional<QPointF> at{};         // where the code fixes it, in the parent's units
    QString anchor{};                    // or: the centre of this art element
    bool inert = false;                  // takes no taps, nor do its children
    bool hidden = false;
    std::vector<std::pair<int, int>> onFrames{};  // the spans of the parent clip's frames it shows on; none: all
    std::function<std::unique_ptr<DisplayObject>()> make{};  // Made
    StateMaker withState{};  // Made, for a class that takes the app's state
};

// A button's two looks in the art, `stem_default` and `stem_press`, as the frames of those labels.
inline std::vector<ArtFrames::Frame> PressFrames(const QString& stem) {
    return {{stem + "_default", "default"}, {stem + "_press", "press"}};
}

struct Declaration {
    QString name;  // the screen's own instance name
    QString art;   // the art file its elements come from
    std::vector<Node> nodes;
};

}  // namespace Screen
