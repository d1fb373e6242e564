/*
 * Plays a long random session against the headless application and stops at the first broken rule.
 * In each round of RunStress the Stress object makes one random event, at intervals moves to a
 * neglected screen, then checks the state; at longer intervals it also tries Back and the shutter.
 * The random choices here come from one seeded generator, so the seed in a failure report repeats
 * them. Draw leaves its verdict in a member for the next Check, since an event returns just its
 * description.
 */
#include "harness/Stress.h"

#include "app/Application.h"
#include "controllers/PhotoProcessor.h"
#include "controllers/StringManager.h"
#include "harness/Harness.h"
#include "models/CameraSettings.h"
#include "models/ExposureCalculator.h"
#include "models/Round.h"
#include "platform/InputEvents.h"
#include "platform/LocalStore.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "views/ExpandedControlBase.h"
#include "views/LabelFormatter.h"
#include "views/LumavoState.h"
#include "views/photo/ShutterButton.h"

#include <QTemporaryDir>

#include <algorithm>
#include <deque>
#include <cmath>
#include <random>
#include <vector>

namespace {
// Check accepts these views and no others, so a view added to the application has to be added here
// or the run fails on it.
const QStringList VIEWS{LumavoState::VIEWFINDER_VIEW, LumavoState::SHUTTER_CURTAIN_VIEW, LumavoState::PHOTO_VIEW,
                        LumavoState::EXAMPLES_VIEW,   LumavoState::EXPLANATIONS_VIEW,    LumavoState::OVERVIEW_VIEW,
                        LumavoState::ABOUT_VIEW,      LumavoState::LANGUAGES_VIEW};
const QStringList MENU_STATES{LumavoState::MENU_CLOSED, LumavoState::MENU_OPENING, LumavoState::MENU_OPEN,
                              LumavoState::MENU_CLOSING};
// The screens a user can reach, each of which gets a fair share of the events.
const QStringList SCREENS{LumavoState::VIEWFINDER_VIEW, LumavoState::PHOTO_VIEW,    LumavoState::EXAMPLES_VIEW,
                          LumavoState::EXPLANATIONS_VIEW, LumavoState::OVERVIEW_VIEW, LumavoState::ABOUT_VIEW,
                          LumavoState::LANGUAGES_VIEW};
// How often the run moves on from a screen that has had more than its share, and how often it
// checks that the way back to the camera and one press of the shutter still work.
constexpr long SPREAD_EVERY = 10;
// A multiple of SPREAD_EVERY, so Spread may already have changed the screen when a probe starts. A
// run of fewer than 5000 events makes no probe.
constexpr long PROBE_EVERY = 5000;
// Far above what any screen holds, far below what work that piles up reaches in a long run.
constexpr std::size_t MAX_WAITING_CALLS = 400;
constexpr std::size_t MAX_TWEENS = 400;
constexpr std::size_t MAX_FRAME_LISTENERS = 400;
// With either side below this, Probe enlarges the window before it tries the shutter.
const QSize MIN_USABLE(320, 240);
// Each full screen with the one view it may be visible in; Check compares the two once no fade is
// running.
const std::pair<QString, QString> FULL_SCREENS[] = {{"snappedPhotoView_mc", LumavoState::PHOTO_VIEW},
                                                    {"examplesView_mc", LumavoState::EXAMPLES_VIEW},
                                                    {"aboutView_mc", LumavoState::ABOUT_VIEW},
                                                    {"languagesView_mc", LumavoState::LANGUAGES_VIEW}};
// ChooseLanguage picks from size() - 1 and so leaves out the last entry; new codes belong before
// it.
const QStringList LANGUAGES{"da", "de", "en", "es", "fr", "id", "it", "pl", "pt", "ro", "sv", "ru", "uk", "ko", ""};

// Collects the pressable areas that are on the stage and shown, so taps hit real buttons often.
void CollectHitAreas(DisplayObject* object, std::vector<DisplayObject*>& out) {
    // A hidden object hides its children with it, so the whole branch is passed over.
    if (!object->Visible()) return;
    // An area that takes no mouse is left out, but its children are still searched.
    if (dynamic_cast<HitArea*>(object) && object->MouseEnabled()) out.push_back(object);
    for (int i = 0; i < object->NumChildren(); ++i) CollectHitAreas(object->GetChildAt(i), out);
}

// Counts what is attached, visible or not, because a control left behind in the tree is a fault
// even when hidden.
int CountAttachedExpandedControls(const DisplayObject* object) {
    int count = dynamic_cast<const ExpandedControlBase*>(object) ? 1 : 0;
    for (int i = 0; i < object->NumChildren(); ++i) count += CountAttachedExpandedControls(object->GetChildAt(i));
    return count;
}

// Where two frames differ by more than rounding: the first such pixel and the extent of all.
// A picture kept of a group, or a turned part drawn into a part of the stage, rounds a few
// levels apart from the whole drawing here and there; anything left behind stands out more.
QString FirstDifference(const QImage& drawn, const QImage& expected) {
    // A pixel may be this far apart in its worst channel and still count as equal.
    constexpr int ROUNDING = 3;
    constexpr int SHADE = 24;
    // One pixel in a hundred may be further apart than ROUNDING: 10240 of them in a 1280x800
    // frame.
    const int scattered = drawn.width() * drawn.height() / 100;
    QRect extent;
    QPoint first(-1, -1);
    int count = 0;
    int worst = 0;
    // Both images must have the same size and 32-bit pixels: the loops use the bounds of `drawn`
    // for both and read the lines as QRgb.
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            if (a[x] == b[x]) continue;
            // The largest gap among red, green and blue; alpha is not compared. (10, 20, 30)
            // against (12, 20, 37) gives 7, which is above ROUNDING and counts.
            const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                    std::abs(qBlue(a[x]) - qBlue(b[x]))});
            if (d <= ROUNDING) continue;
            if (first.x() < 0) first = {x, y};
            extent |= QRect(x, y, 1, 1);
            ++count;
            worst = std::max(worst, d);
        }
    }
    // Both limits have to hold. At 1280x800, 10240 pixels up to 24 apart pass, while a single
    // pixel 25 apart fails.
    if (count <= scattered && worst <= SHADE) return {};
    return QString("%1 pixels up to %2 apart, the first at (%3, %4), all within %5x%6+%7+%8")
        .arg(count).arg(worst).arg(first.x()).arg(first.y())
        .arg(extent.width()).arg(extent.height()).arg(extent.x()).arg(extent.y());
}

// One seeded session: it owns the application and its store, makes the events and judges the state
// after them. The harness is built in the constructor, so the other methods can rely on it and on
// `root`.
class Stress {
public:
    explicit Stress(std::uint64_t seed) : random(seed) {
        // An empty pick writes nothing to the store, so the application starts as it does for
        // someone who has not chosen a language yet.
        const QString language = LANGUAGES[Pick(LANGUAGES.size())];
        // The directory and the language have to be in place before the harness is made, since the
        // application starts inside its constructor.
        LocalStore::SetDirectory(store.path());
        if (!language.isEmpty())
            LocalStore(StringManager::STORE_NAME).SetValue(StringManager::LANGUAGE_KEY, language);
        Harness::Options options;
        options.width = 1280;
        options.height = 800;
        options.dpi = Uniform() < 0.5 ? 96 : 160;
        options.seed = seed;
        options.storeDirectory = store.path();
        harness = std::make_unique<Harness>(options, [] { return CreateLumavo(); });
        root = static_cast<LumavoState*>(harness->Root());
    }

    // One random event; says what it was, for the report of a failure.
    QString Event() {
        // One draw chooses the action by cumulative shares, so an action's chance is its limit
        // less the one before. A draw of 0.30 lies between 0.26 and 0.33 and gives a tap at a
        // random point; a drag has 0.43 - 0.33, one in ten. Whatever reaches 0.74 becomes a wait.
        const double r = Uniform();
        if (r < 0.26) return TapButton();
        // The comma runs the action first and then yields its description; the void actions below
        // are written the same way.
        if (r < 0.33) return Tap(RandomPoint()), "a tap";
        if (r < 0.43) return Drag(), "a drag";
        if (r < 0.49) return Pinch(Uniform() < 0.7 ? 2 : 3), "a pinch";
        if (r < 0.54) return Wheel();
        if (r < 0.59) return Hover(), "a hover";
        if (r < 0.63) return harness->Key(KeyboardEvent::BACK), "Back";
        if (r < 0.66) return harness->Key(Pick(2) ? Qt::Key_A : Qt::Key_Space), "a key";
        if (r < 0.69) return Resize();
        if (r < 0.71) return Activate(), "an activation";
        if (r < 0.74) return Draw(), "a drawn frame";
        // Seven waits in ten stay under 0.3 seconds, so the next event often lands in the middle
        // of a move; the others last up to 2.
        harness->Advance(Uniform() < 0.7 ? Uniform() * 0.3 : Uniform() * 2);
        return "a wait";
    }

    // The first broken invariant, or empty.
    QString Check() const {
        // Found while drawing, during the event just made, and reported before the other rules.
        if (!drawFault.isEmpty()) return drawFault;
        if (!VIEWS.contains(root->CurrentView())) return "unknown view '" + root->CurrentView() + "'";
        if (!MENU_STATES.contains(root->CurrentMenuState())) return "unknown menu state '" + root->CurrentMenuState() + "'";
        const CameraSettings& s = *root->cameraSettings;
        if (s.ApertureIndex() < 0) return QString("aperture %1 off the ladder").arg(s.ApertureValue());
        if (s.ShutterSpeedIndex() < 0) return QString("shutter speed %1 off the ladder").arg(s.ShutterSpeedValue());
        if (s.IsoIndex() < 0) return QString("ISO %1 off the ladder").arg(s.IsoValue());
        // Tested as a negated range so that a NaN, for which both comparisons are false, is caught
        // too.
        for (double p : {s.LightingPercent(), s.DistancePercent(), s.FocalLengthPercent()})
            if (!(p >= 0 && p <= 1)) return QString("a percentage setting is %1").arg(p);
        const double ev = s.exposureCalculator->ExposureValue();
        // Three times a value in thirds is a whole number: -4/3 gives -4 and passes, 0.5 gives 1.5
        // and fails. The tolerance absorbs floating-point error.
        if (std::abs(ev * 3 - std::round(ev * 3)) > 1e-9) return QString("exposure value %1 is not in thirds").arg(ev);
        if (s.ModeValue() == CameraSettings::MANUAL) {
            // Manual exposure is worked out again here from the settings alone. Full lighting
            // gives 13 - 13 = 0; with aperture index 9, shutter index 26 and ISO index 0 the sum
            // stays 0. Aperture index 12 takes off (12 - 9) / 3 = 1, and each ISO step adds a
            // whole 1.
            const double lighting = Round::Third(s.LightingPercent() * 13 - 13);
            const double expected = Round::Third(lighting - (s.ApertureIndex() - 9) / 3.0 -
                                                 (s.ShutterSpeedIndex() - 26) / 3.0 + s.IsoIndex());
            if (std::abs(expected - ev) > 1e-9) return QString("Manual exposure %1, expected %2").arg(ev).arg(expected);
        }
        if (CountAttachedExpandedControls(root) > 1) return "more than one expanded control attached";
        // A photo has to be gone once the viewfinder is back, or the next one could be mistaken
        // for it.
        if (root->CurrentView() == LumavoState::VIEWFINDER_VIEW && root->photoProcessor &&
            root->photoProcessor->FinalPhoto())
            return "a photo exists in the viewfinder view";
        if (root->CurrentView() == LumavoState::PHOTO_VIEW && !PhotoOnShow()) return "the photo view shows no photo";
        // Once a fade is over, only the current view's screen covers the camera.
        if (!root->Child("fadeTransition_mc"))
            for (const auto& [screen, view] : FULL_SCREENS)
                if (root->Child(screen)->Visible() && root->CurrentView() != view)
                    return QString("%1 shows in the '%2'").arg(screen, root->CurrentView());
        if (QString shown = ShownValuesFault(); !shown.isEmpty()) return shown;
        const QString stored = root->strings->StoredLanguage();
        // While nothing is stored no language has been chosen, so there is nothing to compare.
        if (!stored.isEmpty() && stored != root->strings->currentLanguageID())
            return "the store holds language '" + stored + "' but '" + root->strings->currentLanguageID() + "' is shown";
        // Calls, tweens and listeners that are added but not released break nothing at once; these
        // ceilings make such growth visible in a long run.
        Clock& clock = harness->GetClock();
        if (clock.Waiting() > MAX_WAITING_CALLS) return QString("%1 delayed calls and timers wait").arg(clock.Waiting());
        if (clock.Tweens().Count() > MAX_TWEENS) return QString("%1 tweens are held").arg(clock.Tweens().Count());
        if (clock.FrameListeners() > MAX_FRAME_LISTENERS)
            return QString("%1 frame listeners are subscribed").arg(clock.FrameListeners());
        return {};
    }

    // Moves on, as a user would, from a screen that has had more than its share of the events
    // to the one that has had least.
    void Spread(const std::map<QString, long>& views, long events) {
        const auto count = [&](const QString& view) {
            // Looked up with find because the map is const; a screen not visited yet counts as 0.
            const auto found = views.find(view);
            return found == views.end() ? 0L : found->second;
        };
        // The fair share is one part in seven, as SCREENS has seven entries. At event 70 a view
        // counted 10 times stays, since 70 is not above 70; at 11 times, 77 is, and the run moves
        // on.
        if (count(root->CurrentView()) * SCREENS.size() <= events) return;
        QString least = SCREENS.front();
        // The strict comparison keeps the earlier screen on a tie.
        for (const QString& screen : SCREENS)
            if (count(screen) < count(least)) least = screen;
        // Both the menu and the shutter are worked from the camera, so each move starts there. If
        // Back fails, Spread gives up quietly and leaves the report to Probe.
        if (!ReturnToCamera()) return;
        if (least == LumavoState::PHOTO_VIEW)
            PressShutter();
        else if (least != LumavoState::VIEWFINDER_VIEW)
            OpenThroughMenu(least);
    }

    // What a user must always be able to do: get back to the camera with Back, and take a
    // photo with one press of the shutter. Empty when both work.
    QString Probe() {
        // No one takes photos in a window a few pixels across; they make it usable first.
        const Stage& stage = harness->GetStage();
        if (stage.StageWidth() < MIN_USABLE.width() || stage.StageHeight() < MIN_USABLE.height())
            harness->Resize(1280, 800);
        if (!ReturnToCamera())
            return "Back does not lead to the camera screen; the view stays '" + root->CurrentView() + "', menu '" +
                   root->CurrentMenuState() + "'";
        // Read before the press, because afterwards another screen may lie at that point.
        const QString atShutter = WhatIsAt(ShutterCentre());
        if (!PressShutter()) {
            // Copied before the message is built, since the second press inside the message can
            // change the view.
            const QString view = root->CurrentView();
            return "one press of the shutter took no photo; the view is '" + view + "', the press landed on " +
                   atShutter + (PressShutter() ? ", and a second press took one" : ", and a second press took none");
        }
        return {};
    }

    const QString& View() const { return root->CurrentView(); }
    // True once per photo: when the photo view first shows a new picture.
    bool PhotoShown() {
        // lastPhoto is compared by address and not read through, so it may outlast its photo.
        // Going back to no photo resets it, and the next photo counts as new.
        const BitmapData* photo = root->photoProcessor ? root->photoProcessor->FinalPhoto() : nullptr;
        const bool fresh = photo && photo != lastPhoto;
        lastPhoto = photo;
        return fresh;
    }

private:
    // Back, a few times with time between, as someone who wants the camera would press it.
    bool ReturnToCamera() {
        // The test comes before each press, so at the camera with the menu closed no key is sent
        // at all.
        for (int attempt = 0; attempt < 4 && !AtCamera(); ++attempt) {
            // The first start leaves its Language screen only for a language.
            if (root->CurrentView() == LumavoState::LANGUAGES_VIEW && root->strings->StoredLanguage().isEmpty())
                ChooseLanguage();
            else
                harness->Key(KeyboardEvent::BACK);
            harness->Advance(1);
        }
        return AtCamera();
    }
    void ChooseLanguage() {
        // Looks for an object named by the language code and taps the button inside it; if either
        // is missing, the attempt passes without a tap.
        const DisplayObject* language = root->Find(LANGUAGES[Pick(LANGUAGES.size() - 1)]);
        const DisplayObject* button = language ? language->Find("button_btn") : nullptr;
        if (button) Tap(button->GetBounds(&harness->GetStage()).center());
    }
    void OpenThroughMenu(const QString& view) {
        static const std::pair<QString, QString> ITEMS[] = {{LumavoState::EXAMPLES_VIEW, "examples_btn"},
                                                            {LumavoState::EXPLANATIONS_VIEW, "explanations_btn"},
                                                            {LumavoState::OVERVIEW_VIEW, "overview_btn"},
                                                            {LumavoState::ABOUT_VIEW, "about_btn"},
                                                            {LumavoState::LANGUAGES_VIEW, "settings_btn"}};
        const Stage& stage = harness->GetStage();
        // Expects the camera screen with its menu closed, as ReturnToCamera leaves it.
        if (const DisplayObject* menu = root->Find("menuControlsBg_mc"))
            Tap(menu->Find("button_btn")->GetBounds(&stage).center());
        // The menu gets half a second to open before its item is located, so that the tap goes to
        // where the item then is.
        harness->Advance(0.5);
        for (const auto& [itemView, item] : ITEMS)
            if (itemView == view)
                if (const DisplayObject* hit = root->Find(item)) Tap(hit->GetBounds(&stage).center());
        harness->Advance(1.5);
    }
    bool AtCamera() const {
        return root->CurrentView() == LumavoState::VIEWFINDER_VIEW && root->CurrentMenuState() == LumavoState::MENU_CLOSED;
    }
    QPointF ShutterCentre() const {
        const DisplayObject* shutter = root->Find("shutterButtonWrapper_mc");
        return shutter ? shutter->GetBounds(&harness->GetStage()).center() : QPointF();
    }
    QString WhatIsAt(QPointF point) const {
        QString path;
        // Climbs from the hit object to the root and puts each name in front, so a button in a
        // menu reads "menu/button". An object without a name shows as "?".
        for (const DisplayObject* o = harness->GetStage().HitTest(point); o; o = o->Parent())
            path = (o->Name().isEmpty() ? QString("?") : o->Name()) + (path.isEmpty() ? "" : "/") + path;
        return path.isEmpty() ? QString("nothing") : path;
    }
    // One tap on the shutter, then the time a photo takes; true when it shows a new photo.
    bool PressShutter() {
        // Remembered so that a photo left from before the press does not pass for a new one.
        const BitmapData* before = root->photoProcessor ? root->photoProcessor->FinalPhoto() : nullptr;
        Tap(ShutterCentre());
        // Adds up the button's delay, the exposure for the current shutter speed and the
        // developing time, with one second to spare.
        harness->Advance(ShutterButton::PRESS_DELAY +
                         PhotoProcessor::ExposureTime(root->cameraSettings->ShutterSpeedValue()) +
                         PhotoProcessor::WAIT_TIME + 1);
        const BitmapData* after = root->photoProcessor ? root->photoProcessor->FinalPhoto() : nullptr;
        return root->CurrentView() == LumavoState::PHOTO_VIEW && after && after != before;
    }
    bool PhotoOnShow() const {
        // It is not enough that the processor holds a photo; the container on the screen must have
        // something in it as well.
        const DisplayObject* container = root->Find("snappedPhotoContainer_mc");
        return root->photoProcessor && root->photoProcessor->FinalPhoto() && container && container->NumChildren() > 0;
    }
    // What the strip and the read-outs show, against the settings they show.
    QString ShownValuesFault() const {
        const CameraSettings& s = *root->cameraSettings;
        // Pairs each text holder with the string its setting should give. The strip's buttons and
        // the read-outs can format one value differently, so each has its own entry.
        const struct {
            const char* holder;
            QString expected;
        } shown[] = {
            {"apertureButton_mc", LabelFormatter::Aperture(s.ApertureValue())},
            {"shutterSpeedButton_mc", LabelFormatter::ShutterSpeedFull(s.ShutterSpeedValue())},
            {"isoButton_mc", LabelFormatter::Iso(s.IsoValue())},
            {"apertureText_mc", QString::number(s.ApertureValue(), 'f', QLocale::FloatingPointShortest)},
            {"shutterSpeedText_mc", LabelFormatter::ShutterSpeedSimple(s.ShutterSpeedValue())},
            {"isoText_mc", QString::number(s.IsoValue())},
            {"zoomTxt_mc", LabelFormatter::FocalLength(s.FocalLengthValue())},
        };
        for (const auto& [holder, expected] : shown) {
            const DisplayObject* place = root->Find(holder);
            const auto* text = place ? place->Find<TextField>("text_txt") : nullptr;
            // A missing holder or text is a fault too, otherwise a renamed object would quietly
            // end its check.
            if (!text) return QString(holder) + " has no text";
            if (text->Text() != expected)
                return QString("%1 shows '%2' where the settings give '%3' (mode %4)").arg(holder, text->Text(), expected, s.ModeValue());
        }
        return {};
    }
    // One generator serves the whole session in call order, so a draw added or removed anywhere
    // changes all that follows for the same seed.
    double Uniform() { return std::uniform_real_distribution<double>(0, 1)(random); }
    // Gives 0 to n - 1, so n must be at least 1; Pick(7) - 3 therefore ranges from -3 to 3.
    int Pick(qsizetype n) { return std::uniform_int_distribution<int>(0, int(n) - 1)(random); }
    QPointF RandomPoint() {
        const Stage& stage = harness->GetStage();
        // Now and then just outside the stage, as a finger sliding off it would be.
        return {Uniform() * (stage.StageWidth() + 20) - 10, Uniform() * (stage.StageHeight() + 20) - 10};
    }
    void Tap(QPointF at) {
        harness->TouchBegin(0, at);
        // Three taps in ten are held for up to 0.2 seconds; the others go down and up with no time
        // between.
        if (Uniform() < 0.3) harness->Advance(Uniform() * 0.2);
        harness->TouchEnd(0, at);
    }
    QString TapButton() {
        std::vector<DisplayObject*> areas;
        // Gathered anew for each tap, because earlier events may have added, hidden or removed
        // areas.
        CollectHitAreas(&harness->GetStage(), areas);
        if (areas.empty()) return Tap(RandomPoint()), "a tap";
        DisplayObject* area = areas[size_t(Pick(qsizetype(areas.size())))];
        const QPointF centre = area->GetBounds(&harness->GetStage()).center();
        // Described before the tap changes the screen. It names what really lies at the centre,
        // which can be something covering the chosen area.
        const QString what = "a tap on " + WhatIsAt(centre);
        Tap(centre);
        return what;
    }
    QString Wheel() {
        const QPointF at = RandomPoint();
        // Four in five are whole steps from -3 to 3, 0 included; the rest are fractions between -6
        // and 6.
        const double steps = Uniform() < 0.8 ? Pick(7) - 3 : (Uniform() - 0.5) * 12;
        harness->Wheel(at, steps);
        return QString("a wheel of %1 at (%2, %3)").arg(steps).arg(at.x()).arg(at.y());
    }
    void Drag() {
        QPointF at = RandomPoint();
        // Drags use finger 1, taps finger 0 and pinches 10 and up, so the gestures do not share an
        // id.
        harness->TouchBegin(1, at);
        const int steps = 1 + Pick(12);
        for (int i = 0; i < steps; ++i) {
            // Each step moves up to 40 across and 80 up or down, with nothing to keep the finger
            // on the stage.
            at += QPointF((Uniform() - 0.5) * 80, (Uniform() - 0.5) * 160);
            harness->TouchMove(1, at);
            if (Uniform() < 0.4) harness->Advance(Uniform() * 0.15);
        }
        harness->TouchEnd(1, at);
    }
    void Pinch(int fingers) {
        std::vector<QPointF> at;
        for (int f = 0; f < fingers; ++f) {
            at.push_back(RandomPoint());
            harness->TouchBegin(10 + f, at.back());
            // Time may pass between the fingers, so a pinch can begin as a press of one finger.
            if (Uniform() < 0.3) harness->Advance(Uniform() * 0.12);
        }
        const int steps = 1 + Pick(10);
        for (int i = 0; i < steps; ++i) {
            for (int f = 0; f < fingers; ++f) {
                at[size_t(f)] += QPointF((Uniform() - 0.5) * 60, (Uniform() - 0.5) * 60);
                harness->TouchMove(10 + f, at[size_t(f)]);
            }
            if (Uniform() < 0.3) harness->Advance(Uniform() * 0.12);
        }
        // Lifts each finger where it last was, so no touch stays down into the next event.
        for (int f = 0; f < fingers; ++f) harness->TouchEnd(10 + f, at[size_t(f)]);
    }
    void Hover() {
        QPointF at = RandomPoint();
        for (int steps = 1 + Pick(8); steps > 0; --steps) {
            harness->Hover(at);
            // Moved after the hover, so the first position is the random point itself.
            at += QPointF((Uniform() - 0.5) * 120, (Uniform() - 0.5) * 120);
        }
    }
    QString Resize() {
        // Usual window shapes along with extreme ones: empty, one pixel, and very long strips.
        static const QSize shapes[] = {{1280, 800}, {1920, 1080}, {1024, 768}, {768, 1024}, {1440, 960}, {800, 1280},
                                       {0, 0},      {1, 1},       {1, 4000},  {4000, 1},  {320, 200},  {16384, 100}};
        const QSize size = Uniform() < 0.7 ? shapes[Pick(std::size(shapes))]
                                           : QSize(1 + Pick(3000), 1 + Pick(3000));
        harness->Resize(size.width(), size.height());
        return QString("a resize to %1x%2").arg(size.width()).arg(size.height());
    }
    // A frame as the window draws it, at whatever shape the stage has now: only what changed
    // is drawn again over the last frame, which must then show what a whole new drawing shows.
    void Draw() {
        Stage& stage = harness->GetStage();
        // Taken before drawing, so that it holds the changes since the last drawn frame.
        const QRegion changed = stage.TakeChangedRegion();
        // The stage may be 0x0, and a QImage without width or height is null, so each side is at
        // least 1.
        const QSize size(std::max(1, stage.StageWidth()), std::max(1, stage.StageHeight()));
        // The kept frame is no use at another size: it is drawn whole, and the comparison waits
        // for a later frame of the same size.
        if (frame.size() != size) {
            frame = QImage(size, QImage::Format_ARGB32_Premultiplied);
            stage.RenderTo(frame);
            return;
        }
        stage.RenderRegion(frame, changed);
        // Small frames are redrawn but not compared.
        if (size.width() < 200 || size.height() < 200) return;
        const QImage whole = stage.Snapshot();
        // Pictures that settled while either was drawn are drawn again, as the next frame would.
        stage.RenderRegion(frame, stage.TakeChangedRegion());
        // Kept in a member because Draw returns nothing; Check reports it right after this event.
        if (const QString fault = FirstDifference(frame, whole); !fault.isEmpty())
            drawFault = QString("the redrawn %1x%2 frame differs from a whole drawing: ").arg(size.width()).arg(size.height()) + fault;
    }
    void Activate() {
        // Both changes come with no time between them, so what deactivation started has not run on
        // when activation follows.
        harness->SetActive(false);
        harness->SetActive(true);
    }

    std::mt19937_64 random;
    // Declared before the harness and so destroyed after it, which keeps the directory there while
    // the application shuts down.
    QTemporaryDir store;
    std::unique_ptr<Harness> harness;
    LumavoState* root = nullptr;
    const BitmapData* lastPhoto = nullptr;
    // Carried from one Draw to the next, since a partial redraw needs the previous picture beneath
    // it.
    QImage frame;
    QString drawFault;
};
}  // namespace

// Returns at the first failure with the seed, the event number and the last events; a full run
// leaves `failure` unset. `progress` may be empty.
StressResult RunStress(std::uint64_t seed, long events, const std::function<void(long)>& progress) {
    Stress stress(seed);
    StressResult result;
    // The last few events, for the report of a failure.
    constexpr int RECALLED = 8;
    std::deque<QString> recent;
    for (long i = 0; i < events; ++i) {
        const long event = i + 1;
        recent.push_back(QString("%1: %2 in '%3'").arg(event).arg(stress.Event(), stress.View()));
        if (recent.size() > RECALLED) recent.pop_front();
        if (event % SPREAD_EVERY == 0) stress.Spread(result.views, event);
        // Comes after Spread, so the state its moves lead to is judged as well.
        QString broken = stress.Check();
        // A probe moves the application on, so it runs only when Check found nothing; a known
        // fault is reported as it stands.
        if (broken.isEmpty() && event % PROBE_EVERY == 0) {
            broken = stress.Probe();
            ++result.probes;
        }
        // Counted before a failure returns, so the totals include the failing event.
        result.events = event;
        ++result.views[stress.View()];
        if (stress.PhotoShown()) ++result.photos;
        if (!broken.isEmpty()) {
            QStringList before(recent.begin(), recent.end());
            result.failure = QString("seed %1, event %2: %3\n  after %4")
                                 .arg(seed).arg(event).arg(broken, before.join("\n  after "));
            return result;
        }
        if (progress && (i + 1) % 10000 == 0) progress(i + 1);
    }
    return result;
}
