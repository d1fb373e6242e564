#include "harness/Stress.h"

#include "app/Application.h"
#include "controllers/ExposureCalculator.h"
#include "controllers/PhotoProcessor.h"
#include "controllers/Round.h"
#include "controllers/StringManager.h"
#include "harness/Harness.h"
#include "models/CameraSettings.h"
#include "models/LumavoState.h"
#include "platform/InputEvents.h"
#include "platform/LocalStore.h"
#include "views/ExpandedControlBase.h"

#include <QTemporaryDir>

#include <cmath>
#include <random>
#include <vector>

namespace {
const QStringList VIEWS{LumavoState::VIEWFINDER_VIEW, LumavoState::SHUTTER_CURTAIN_VIEW, LumavoState::PHOTO_VIEW,
                        LumavoState::EXAMPLES_VIEW,   LumavoState::EXPLANATIONS_VIEW,    LumavoState::OVERVIEW_VIEW,
                        LumavoState::ABOUT_VIEW,      LumavoState::LANGUAGES_VIEW};
const QStringList MENU_STATES{LumavoState::MENU_CLOSED, LumavoState::MENU_OPENING, LumavoState::MENU_OPEN,
                              LumavoState::MENU_CLOSING};
const QStringList LANGUAGES{"da", "de", "en", "es", "fr", "id", "it", "pl", "pt", "ro", "sv", "ru", "uk", "ko", ""};

// Collects the pressable areas that are on the stage and shown, so taps hit real buttons often.
void CollectHitAreas(DisplayObject* object, std::vector<DisplayObject*>& out) {
    if (!object->Visible()) return;
    if (dynamic_cast<HitArea*>(object) && object->MouseEnabled()) out.push_back(object);
    for (int i = 0; i < object->NumChildren(); ++i) CollectHitAreas(object->GetChildAt(i), out);
}

int CountAttachedExpandedControls(const DisplayObject* object) {
    int count = dynamic_cast<const ExpandedControlBase*>(object) ? 1 : 0;
    for (int i = 0; i < object->NumChildren(); ++i) count += CountAttachedExpandedControls(object->GetChildAt(i));
    return count;
}

class Stress {
public:
    explicit Stress(std::uint64_t seed) : random(seed) {
        const QString language = LANGUAGES[Pick(LANGUAGES.size())];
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

    void Event() {
        const double r = Uniform();
        if (r < 0.30) TapButton();
        else if (r < 0.40) Tap(RandomPoint());
        else if (r < 0.52) Drag();
        else if (r < 0.60) Pinch(Uniform() < 0.7 ? 2 : 3);
        else if (r < 0.66) harness->Key(KeyboardEvent::BACK);
        else if (r < 0.69) harness->Key(Pick(2) ? Qt::Key_A : Qt::Key_Space);
        else if (r < 0.73) Resize();
        else if (r < 0.75) Activate();
        else if (r < 0.78) Draw();
        else harness->Advance(Uniform() < 0.7 ? Uniform() * 0.3 : Uniform() * 2);
    }

    // The first broken invariant, or empty.
    QString Check() const {
        if (!VIEWS.contains(root->CurrentView())) return "unknown view '" + root->CurrentView() + "'";
        if (!MENU_STATES.contains(root->CurrentMenuState())) return "unknown menu state '" + root->CurrentMenuState() + "'";
        const CameraSettings& s = *root->cameraSettings;
        if (s.ApertureIndex() < 0) return QString("aperture %1 off the ladder").arg(s.ApertureValue());
        if (s.ShutterSpeedIndex() < 0) return QString("shutter speed %1 off the ladder").arg(s.ShutterSpeedValue());
        if (s.IsoIndex() < 0) return QString("ISO %1 off the ladder").arg(s.IsoValue());
        for (double p : {s.LightingPercent(), s.DistancePercent(), s.FocalLengthPercent()})
            if (!(p >= 0 && p <= 1)) return QString("a percentage setting is %1").arg(p);
        const double ev = s.exposureCalculator->ExposureValue();
        if (std::abs(ev * 3 - std::round(ev * 3)) > 1e-9) return QString("exposure value %1 is not in thirds").arg(ev);
        if (s.ModeValue() == CameraSettings::MANUAL) {
            const double lighting = Round::Third(s.LightingPercent() * 13 - 13);
            const double expected = Round::Third(lighting - (s.ApertureIndex() - 9) / 3.0 -
                                                 (s.ShutterSpeedIndex() - 26) / 3.0 + s.IsoIndex());
            if (std::abs(expected - ev) > 1e-9) return QString("Manual exposure %1, expected %2").arg(ev).arg(expected);
        }
        if (CountAttachedExpandedControls(root) > 1) return "more than one expanded control attached";
        if (root->CurrentView() == LumavoState::VIEWFINDER_VIEW && root->photoProcessor &&
            root->photoProcessor->FinalPhoto())
            return "a photo exists in the viewfinder view";
        return {};
    }

    const QString& View() const { return root->CurrentView(); }
    // True once per photo: when the photo view first shows a new picture.
    bool PhotoShown() {
        const BitmapData* photo = root->photoProcessor ? root->photoProcessor->FinalPhoto() : nullptr;
        const bool fresh = photo && photo != lastPhoto;
        lastPhoto = photo;
        return fresh;
    }

private:
    double Uniform() { return std::uniform_real_distribution<double>(0, 1)(random); }
    int Pick(qsizetype n) { return std::uniform_int_distribution<int>(0, int(n) - 1)(random); }
    QPointF RandomPoint() {
        const Stage& stage = harness->GetStage();
        // Now and then just outside the stage, as a finger sliding off it would be.
        return {Uniform() * (stage.StageWidth() + 20) - 10, Uniform() * (stage.StageHeight() + 20) - 10};
    }
    void Tap(QPointF at) {
        harness->TouchBegin(0, at);
        if (Uniform() < 0.3) harness->Advance(Uniform() * 0.2);
        harness->TouchEnd(0, at);
    }
    void TapButton() {
        std::vector<DisplayObject*> areas;
        CollectHitAreas(&harness->GetStage(), areas);
        if (areas.empty()) return Tap(RandomPoint());
        DisplayObject* area = areas[size_t(Pick(qsizetype(areas.size())))];
        Tap(area->GetBounds(&harness->GetStage()).center());
    }
    void Drag() {
        QPointF at = RandomPoint();
        harness->TouchBegin(1, at);
        const int steps = 1 + Pick(12);
        for (int i = 0; i < steps; ++i) {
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
        for (int f = 0; f < fingers; ++f) harness->TouchEnd(10 + f, at[size_t(f)]);
    }
    void Resize() {
        static const QSize shapes[] = {{1280, 800}, {1920, 1080}, {1024, 768}, {768, 1024}, {1440, 960}, {800, 1280},
                                       {0, 0},      {1, 1},       {1, 4000},  {4000, 1},  {320, 200},  {16384, 100}};
        const QSize size = Uniform() < 0.7 ? shapes[Pick(std::size(shapes))]
                                           : QSize(1 + Pick(3000), 1 + Pick(3000));
        harness->Resize(size.width(), size.height());
    }
    // A frame as the window would draw it, at whatever shape the stage has now.
    void Draw() { harness->Screenshot(); }
    void Activate() {
        harness->SetActive(false);
        harness->SetActive(true);
    }

    std::mt19937_64 random;
    QTemporaryDir store;
    std::unique_ptr<Harness> harness;
    LumavoState* root = nullptr;
    const BitmapData* lastPhoto = nullptr;
};
}  // namespace

StressResult RunStress(std::uint64_t seed, long events, const std::function<void(long)>& progress) {
    Stress stress(seed);
    StressResult result;
    for (long i = 0; i < events; ++i) {
        stress.Event();
        result.events = i + 1;
        ++result.views[stress.View()];
        if (stress.PhotoShown()) ++result.photos;
        if (QString broken = stress.Check(); !broken.isEmpty()) {
            result.failure = QString("seed %1, event %2: %3").arg(seed).arg(i + 1).arg(broken);
            return result;
        }
        if (progress && (i + 1) % 10000 == 0) progress(i + 1);
    }
    return result;
}
