/*
 * Poses the girl anew on each frame from a single sway angle. The parts form a chain: the legs
 * turn about the feet, the torso about the hip on top of that, head and arm about their own pivots
 * on the torso, and the pinwheel follows the hand. The timeline jumps to "startLoop" at once and
 * again from its last frame, while scripts on frames in between pass speeds to the callback. The
 * ponytails sit inside the head and swing on their own shorter loop, so their motion adds to its
 * tilt.
 */
#include "views/scene/SubjectFigure.h"

#include "views/scene/BlinkingEyes.h"
#include "views/scene/Pinwheel.h"
#include "views/screen/ScreenBuilder.h"

#include <QTransform>

#include <cmath>
#include <numbers>

namespace {
// Pivots in girl units, read off the art.
const QPointF FEET(0, 380);
const QPointF HIP(0, 116);
const QPointF NECK(0, -54);
const QPointF SHOULDER(48, -30);
const QPointF PONYTAIL_ROOT(69, -164);
const QPointF PONYTAIL2_ROOT(-69, -164);
// Where the fist grips the stick, in girl units, and that grip on the pinwheel's stick, in its own.
const QPointF HAND(166, -46);
const QPointF GRIP(-20, 140);
// The legs lean with the sway, the body above the hips leans further.
constexpr double LEG_SHARE = 0.6;

constexpr double SWAY_DEGREES = 2.6;
constexpr double HEAD_TILT_DEGREES = 2.2;
constexpr double ARM_DEGREES = 5;
// The sway's two turning points, where the timeline reports the slowest speed.
constexpr int FIRST_TURN = 27;
// 64 - 15 + 1 = 50 frames, which hold one full swing, so the step from frame 64 back to 15 is as
// smooth as the others.
constexpr int LOOP_FRAMES = SubjectFigure::TOTAL_FRAMES - SubjectFigure::START_LOOP + 1;
constexpr int PONYTAIL_FRAMES = 40;
constexpr double PONYTAIL_DEGREES = 7;

// QTransform products apply the left factor first: the pivot moves to the origin, the turn happens
// there, and the pivot moves back. So `About(...) * parent` turns a part in its parent's pose and
// then carries it along.
QTransform About(QPointF pivot, double degrees) {
    return QTransform::fromTranslate(-pivot.x(), -pivot.y()) * QTransform().rotate(degrees) *
           QTransform::fromTranslate(pivot.x(), pivot.y());
}

// Puts a part drawn in document units where `placement` carries its origin, turned with it.
void Place(DisplayObject* part, const QTransform& placement) {
    // Only position and angle are handed on, which is enough because placements are built from
    // turns and shifts alone. For a pure turn m11 is the cosine and m12 the sine, so atan2 gives
    // the angle back.
    const QPointF origin = placement.map(QPointF(0, 0));
    part->SetPosition(origin.x(), origin.y());
    part->SetRotation(std::atan2(placement.m12(), placement.m11()) * 180 / std::numbers::pi);
}

// A ponytail swinging about its root on a loop of its own.
class SwingingPonytail : public Clip {
public:
    SwingingPonytail(const QString& name, QPointF root) : Clip(PONYTAIL_FRAMES), root(root) {
        ScreenBuilder::Build(*this, Declaration(name));
        // Poses the hair for the first frame; it must follow Build, which sets `hair`.
        FrameChanged();
    }

    static Screen::Declaration Declaration(const QString& name) {
        return {name, SubjectFigure::ART,
                {{.kind = Screen::Kind::Art, .name = "hair", .bind = &SwingingPonytail::hair, .element = name}}};
    }

protected:
    void FrameChanged() override {
        // Frame 1 hangs at 0, frame 11 is a quarter through at 7 degrees, frame 31 at -7. Frame 41
        // would equal frame 1, so the loop closes.
        const double phase = 2 * std::numbers::pi * (CurrentFrame() - 1) / PONYTAIL_FRAMES;
        Place(hair, About(root, PONYTAIL_DEGREES * std::sin(phase)));
    }

private:
    QPointF root;
    DisplayObject* hair = nullptr;
};
}  // namespace

double SubjectFigure::SwayAt(int frame) {
    // Frame 27 gives the full 2.6 degrees and frame 52, half a loop of 25 frames later, -2.6.
    return SWAY_DEGREES * std::cos(2 * std::numbers::pi * (frame - FIRST_TURN) / LOOP_FRAMES);
}

Screen::Declaration SubjectFigure::PonytailDeclaration(const QString& name) { return SwingingPonytail::Declaration(name); }

const Screen::Declaration& SubjectFigure::Declaration() {
    using Screen::Kind;
    // The ponytails and eyes have the head as parent and ride its tilt. The pinwheel is no child
    // of the arm, so FrameChanged has to bring it to the hand itself.
    static const Screen::Declaration declaration{"girl", ART, {
        {.kind = Kind::Art, .element = "groundShadow"},
        {.kind = Kind::Clip, .name = "shoes_mc"},
        {.kind = Kind::Art, .parent = "shoes_mc", .element = "shoes_mc"},
        {.kind = Kind::Clip, .name = "pants_mc", .bind = &SubjectFigure::pants},
        {.kind = Kind::Art, .parent = "pants_mc", .element = "pants_mc"},
        {.kind = Kind::Clip, .name = "torso_mc", .bind = &SubjectFigure::torso},
        {.kind = Kind::Art, .parent = "torso_mc", .element = "torso_mc"},
        {.kind = Kind::Clip, .name = "head", .bind = &SubjectFigure::head},
        {.kind = Kind::Made, .name = "ponytail2", .bind = &SubjectFigure::ponytail2, .parent = "head",
         .make = [] { return std::make_unique<SwingingPonytail>("ponytail2", PONYTAIL2_ROOT); }},
        {.kind = Kind::Made, .name = "ponytail", .bind = &SubjectFigure::ponytail, .parent = "head",
         .make = [] { return std::make_unique<SwingingPonytail>("ponytail", PONYTAIL_ROOT); }},
        {.kind = Kind::Art, .parent = "head", .element = "head"},
        {.kind = Kind::Made, .parent = "head",
         .make = [] { return std::make_unique<BlinkingEyes>(ART, "eyesOpen", "eyesHalf", "eyesClosed"); }},
        {.kind = Kind::Clip, .name = "arm_mc", .bind = &SubjectFigure::arm},
        {.kind = Kind::Art, .parent = "arm_mc", .element = "arm_mc"},
        {.kind = Kind::Made, .name = "pinwheel", .bind = &SubjectFigure::pinwheel,
         .make = [] { return std::make_unique<Pinwheel>(); }},
    }};
    return declaration;
}

SubjectFigure::SubjectFigure(std::function<void(double)> reportSpeed)
    : Clip(TOTAL_FRAMES), reportSpeed(std::move(reportSpeed)) {
    ScreenBuilder::Build(*this, Declaration());
    // The two ponytails swing out of step.
    ponytail->Play();
    ponytail2->GotoAndPlay(20);

    AddLabel(START_LOOP, "startLoop");
    AddFrameScript(1, [this] { GotoAndPlay("startLoop"); });
    AddFrameScript(TOTAL_FRAMES, [this] { GotoAndPlay("startLoop"); });
    const std::pair<int, double> speeds[] = {{15, 1},   {23, 0.8}, {24, 0.6}, {25, 0.4}, {26, 0.3}, {29, 0.4},
                                             {30, 0.6}, {31, 0.8}, {32, 1},   {48, 0.8}, {49, 0.6}, {50, 0.4},
                                             {51, 0.3}, {54, 0.4}, {55, 0.6}, {56, 0.8}, {57, 1}};
    // Each script reports on its own frame only, so a speed holds until the next entry: 0.3 covers
    // frames 26 to 28 and 51 to 53, around the turns at 27 and 52. The scripts read the member
    // when they run, so a callback set later by ReportSpeedTo takes over.
    for (const auto& [frame, speed] : speeds)
        AddFrameScript(frame, [this, speed = speed] { this->reportSpeed(speed); });
    // What the script of frame 1 does when the figure first appears.
    GotoAndPlay("startLoop");
}

void SubjectFigure::FrameChanged() {
    const double sway = SwayAt(CurrentFrame());
    const QTransform legs = About(FEET, LEG_SHARE * sway);
    Place(pants, legs);
    // Adds the other 0.4 of the sway to the legs' 0.6: at 2.6 degrees the legs lean 1.56 and the
    // hips add 1.04, so the torso leans the full 2.6.
    const QTransform body = About(HIP, (1 - LEG_SHARE) * sway) * legs;
    Place(torso, body);
    Place(head, About(NECK, HEAD_TILT_DEGREES * sway / SWAY_DEGREES) * body);
    // The arm turns against the sway: at 2.6 degrees it gets -5 on the torso's 2.6, -2.4 in all.
    const QTransform armPlacement = About(SHOULDER, -ARM_DEGREES * sway / SWAY_DEGREES) * body;
    Place(arm, armPlacement);
    const QPointF hand = armPlacement.map(HAND);
    // Moves the grip to the origin, turns by the sway and shifts it to the hand. The stick thus
    // stays in the fist but leans with the body, not with the arm.
    const QTransform pinwheelPlacement =
        QTransform::fromTranslate(-GRIP.x(), -GRIP.y()) * QTransform().rotate(sway) * QTransform::fromTranslate(hand.x(), hand.y());
    Place(pinwheel, pinwheelPlacement);
}
