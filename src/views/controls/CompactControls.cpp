/*
 * Runs the camera screen's strip of six setting buttons and the panels that open beside five of
 * them; the tripod button switches its setting directly. Presses go through PressHandler to
 * Toggle, which moves a panel between its parked owner and the button's clip. Icons and value
 * texts follow events from the camera settings, so displays are not written at the press itself.
 * currentExpandedControl names the open panel and is what the closing and background code compares
 * against. The settings listeners are attached in Start, once the state signals it is ready, while
 * view and menu events decide when the buttons listen for presses.
 */
#include "views/controls/CompactControls.h"

#include "controllers/DeviceInfo.h"
#include "events/CameraSettingEvent.h"
#include "events/LVControlEvent.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "models/Constants.h"
#include "models/ExposureCalculator.h"
#include "models/Round.h"
#include "platform/Art.h"
#include "platform/ArtFrames.h"
#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "views/ApertureControl.h"
#include "views/AutoValueBlink.h"
#include "views/Blinker.h"
#include "views/ControlNames.h"
#include "views/ExpandedControlBase.h"
#include "views/IsoControl.h"
#include "views/LabelFormatter.h"
#include "views/LightingControl.h"
#include "views/LightingIcons.h"
#include "views/LumavoState.h"
#include "views/menu/FittedText.h"
#include "views/ModeControl.h"
#include "views/ShutterSpeedControl.h"
#include "views/screen/ScreenBuilder.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* ART = "camera";
// Every button's art: its size, and the middle its value display is centred on.
constexpr const char* BUTTON_ART = "stripButtonBg_default";
// Indexed by Button, as is CONTROL_NAMES below, so both lists must keep the enum's order.
// LumavoView also matches its tour markers to the buttons by this order.
constexpr const char* BUTTON_NAMES[] = {"lightingButton_mc", "modeButton_mc", "apertureButton_mc",
                                        "shutterSpeedButton_mc", "isoButton_mc", "tripodButton_mc"};
const char* const CONTROL_NAMES[] = {ControlNames::LIGHTING, ControlNames::MODE, ControlNames::APERTURE,
                                     ControlNames::SHUTTER_SPEED, ControlNames::ISO, ControlNames::TRIPOD};
constexpr double VALUE_TEXT_SIZE = 21;
// The ring of a pressed button is 74 units across inside.
constexpr double VALUE_TEXT_ROOM = 74 - 2 * FittedText::MARGIN;
constexpr unsigned VALUE_TEXT_COLOR = 0xF4F1E8;

// The tripod icon's timeline: a still off, the legs spreading, a still on, the legs folding.
constexpr int TRIPOD_ON_FROM = 2, TRIPOD_ON_TO = 6, TRIPOD_ALREADY_ON = 7, TRIPOD_OFF_FROM = 8, TRIPOD_OFF_TO = 12;

// Builds the twelve frames the TRIPOD_ constants count from 1: frame 1 is the still off, 2 to 6
// the spreading legs, 7 the still on, 8 to 12 the folding legs. Adding or dropping an image shifts
// the later numbers, so the constants must change with it.
std::vector<ArtFrames::Frame> TripodFrames() {
    std::vector<ArtFrames::Frame> frames{{"tripodIcon_stillOff", ""}};
    for (int i = 1; i <= 5; ++i) frames.push_back({QString("tripodIcon_toOn%1").arg(i), i == 1 ? "tripodOn" : ""});
    frames.push_back({"tripodIcon_stillOn", "tripodAlreadyOn"});
    for (int i = 1; i <= 5; ++i) frames.push_back({QString("tripodIcon_toOff%1").arg(i), i == 1 ? "tripodOff" : ""});
    return frames;
}

// Gives a nested parent by its path, for example "isoButton_mc/text_mc". Three buttons have a
// child named text_mc, so the bare name would not tell them apart.
QString Path(CompactControls::Button button, const char* below) { return BUTTON_NAMES[button] + QString('/') + below; }
}  // namespace

// The buttons that show their setting's value, and how each writes it.
struct CompactControls::ValueText {
    Button button;
    EventType<CameraSettingEvent> change;
    // A plain function pointer: the lambdas in the table can capture nothing and must take all
    // they need from the settings passed in.
    QString (*text)(const CameraSettings& settings);
};
const CompactControls::ValueText CompactControls::VALUE_TEXTS[] = {
    {APERTURE, CameraSettingEvent::APERTURE_CHANGE,
     [](const CameraSettings& s) { return LabelFormatter::Aperture(s.ApertureValue()); }},
    {SHUTTER_SPEED, CameraSettingEvent::SHUTTER_SPEED_CHANGE,
     [](const CameraSettings& s) { return LabelFormatter::ShutterSpeedFull(s.ShutterSpeedValue()); }},
    {ISO, CameraSettingEvent::ISO_CHANGE, [](const CameraSettings& s) { return LabelFormatter::Iso(s.IsoValue()); }},
};

// Six buttons, each a background, its value display in the middle and a tap area over it all.
const Screen::Declaration& CompactControls::Declaration() {
    using Screen::Kind;
    // Built once and shared by all instances, which is why the bindings are member pointers and
    // not addresses inside one object.
    static const Screen::Declaration declaration = [] {
        Screen::Declaration d{"compactControls_mc", ART, {}};
        const auto add = [&d](Button b, Screen::Node display) {
            const QString button = BUTTON_NAMES[b];
            // Binds a node to one field of one array element: the array, the index b, then the
            // part of that StripButton to fill.
            const auto bind = [b](auto StripButton::*part) -> Screen::Binding {
                return {&CompactControls::buttons, size_t(b), part};
            };
            // The display hangs in its button and is centred on the background art, whatever kind
            // of node the caller passed.
            display.parent = button;
            display.anchor = BUTTON_ART;
            d.nodes.push_back({.kind = Kind::Clip, .name = button, .bind = bind(&StripButton::clip)});
            d.nodes.push_back({.kind = Kind::Frames, .name = "buttonBg_mc", .bind = bind(&StripButton::background),
                               .parent = button, .frames = Screen::PressFrames("stripButtonBg")});
            d.nodes.push_back(std::move(display));
            d.nodes.push_back({.kind = Kind::Hit, .name = "button_btn", .bind = bind(&StripButton::hit),
                               .parent = button, .element = BUTTON_ART});
        };
        add(LIGHTING,
            {.kind = Kind::Made, .name = "lightingIcons_mc", .bind = &CompactControls::lightingIcons,
             .make = [] { return std::make_unique<LightingIcons>(); }});
        add(MODE, {.kind = Kind::Frames, .name = "modeIcons_mc", .bind = &CompactControls::modeIcons,
                   .frames = {{"modeIcon_P", "P"}, {"modeIcon_Av", "Av"}, {"modeIcon_Tv", "Tv"}, {"modeIcon_M", "M"}}});
        for (Button b : {APERTURE, SHUTTER_SPEED, ISO}) {
            add(b, {.kind = Kind::Clip, .name = "text_mc"});
            // This node is pushed after the button's hit area, but its parent is text_mc, which
            // was added before that area, so the text still lies under it.
            d.nodes.push_back({.kind = Kind::Text, .name = "text_txt",
                               .bind = {&CompactControls::buttons, size_t(b), &StripButton::text},
                               .parent = Path(b, "text_mc"),
                               .format = {.font = Fonts::HEADER, .size = VALUE_TEXT_SIZE, .color = VALUE_TEXT_COLOR,
                                          .bold = true, .align = TextAlign::Center},
                               .font = Screen::Font::Fixed});
        }
        add(TRIPOD, {.kind = Kind::Frames, .name = "tripodIcon_mc", .bind = &CompactControls::tripodIcon,
                     .frames = TripodFrames()});
        return d;
    }();
    return declaration;
}

// Builds the strip, then the five panels, which start out parked. Settings are not listened to
// yet; that waits for Start.
CompactControls::CompactControls(LumavoState* lumavoState) : lumavoState(lumavoState) {
    ScreenBuilder::Build(*this, Declaration());
    SetCacheAsBitmap(true);
    for (int i = 0; i < BUTTON_COUNT; ++i) buttons[i].controlName = CONTROL_NAMES[i];
    // Each run of the icon ends with a stop. Without it the spreading legs would play on from
    // frame 6 through the still into the folding run.
    tripodIcon->AddFrameScript(TRIPOD_ON_TO, [this] { tripodIcon->Stop(); });
    tripodIcon->AddFrameScript(TRIPOD_OFF_TO, [this] { tripodIcon->Stop(); });

    lumavoState->ReadySignal().Add([this] { Start(); });
    lumavoState->WhenOnStage([this](Stage& stage) {
        stage.AddEventListener(Stage::RESIZE, this, [this](Event&) { Layout(); });
        stage.AddEventListener(Stage::ORIENTATION_CHANGE, this, [this](Event&) { Layout(); });
        stage.AddEventListener(Stage::ACTIVATE, this, [this](Event&) {
            Clock::Current().DelayedCall(1, this, "layout", [this] { Layout(); });
        });
        Layout();
    });
    EnableButtons();
    // The parked pointer owns the panel while it is off the display; expanded is a plain pointer
    // that stays valid in both places. A finished fade closes everything, while an immediate reset
    // clears the open name and the backgrounds but leaves the panel attached until the next
    // Detach.
    const auto create = [&](Button b, std::unique_ptr<ExpandedControlBase> control) {
        buttons[b].expanded = control.get();
        control->AddEventListener(LVControlEvent::CONTROL_FADEOUT_COMPLETE, this, [this](Event&) { CloseAll(); });
        control->AddEventListener(LVControlEvent::RESET_CONTROL_IMMEDIATELY, this, [this](Event&) {
            currentExpandedControl.clear();
            for (Button e : {LIGHTING, MODE, APERTURE, SHUTTER_SPEED, ISO}) buttons[e].background->GotoAndStop("default");
        });
        buttons[b].parked = std::move(control);
    };
    // There is no panel for TRIPOD, so its expanded and parked pointers stay empty and it must not
    // be passed to Attach or Detach.
    create(LIGHTING, std::make_unique<LightingControl>(lumavoState));
    create(MODE, std::make_unique<ModeControl>(lumavoState));
    create(APERTURE, std::make_unique<ApertureControl>(lumavoState));
    create(SHUTTER_SPEED, std::make_unique<ShutterSpeedControl>(lumavoState));
    create(ISO, std::make_unique<IsoControl>(lumavoState));
}

// Defaulted here, where ExpandedControlBase is a complete type, as deleting a parked panel
// requires.
CompactControls::~CompactControls() = default;

// Measured from the strip's own origin, so sliding the strip aside for the menu does not change
// the result. An open panel does not count either, since the background alone is measured.
double CompactControls::StripWidth() const {
    // The six buttons share one scale; their backgrounds span the button's whole art width.
    return buttons[LIGHTING].background->GetBounds(this).right() * ScaleX();
}

// The clips come in Button order and remain owned by the strip.
std::array<Clip*, CompactControls::BUTTON_COUNT> CompactControls::Buttons() const {
    std::array<Clip*, BUTTON_COUNT> clips{};
    for (int i = 0; i < BUTTON_COUNT; ++i) clips[i] = buttons[i].clip;
    return clips;
}

// Needs cameraSettings and its exposureCalculator to exist, as both are used without a check.
void CompactControls::Start() {
    CameraSettings* settings = lumavoState->cameraSettings.get();
    settings->AddEventListener(CameraSettingEvent::SETTINGS_LOADED, this, &CompactControls::SettingsLoadedHandler);
    settings->AddEventListener(CameraSettingEvent::LIGHTING_CHANGE, this, &CompactControls::LightingChangeHandler);
    settings->AddEventListener(CameraSettingEvent::MODE_CHANGE, this, &CompactControls::ModeChangeHandler);
    // Capturing value by reference is sound because it refers to an element of the static table,
    // which outlives the listeners.
    for (const ValueText& value : VALUE_TEXTS)
        settings->AddEventListener(value.change, this, [this, &value](Event&) { ShowValue(value); });
    settings->AddEventListener(CameraSettingEvent::TRIPOD_CHANGE, this, &CompactControls::TripodChangeHandler);
    settings->exposureCalculator->AddEventListener(CameraSettingEvent::EXPOSURE_CALCULATION, this,
                                                   &CompactControls::ExposureCalculationHandler);
    lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &CompactControls::ViewChangeHandler);
    lumavoState->AddEventListener(CameraSettingEvent::KILL_TOUCH, this, &CompactControls::KillTouchHandler);
    lumavoState->AddEventListener(LVEvent::MAIN_MENU_ACTION, this, &CompactControls::MainMenuActionHandler);
    // Drops the press listeners added in the constructor. They return when the view changes to the
    // viewfinder or the menu has closed.
    KillButtons();
}

void CompactControls::EnableButtons() {
    enabled = true;
    for (int i = 0; i < BUTTON_COUNT; ++i)
        buttons[i].hit->AddEventListener(MouseEvent::MOUSE_DOWN, this,
                                         [this, i](Event&) { PressHandler(static_cast<Button>(i)); });
}

void CompactControls::KillButtons() {
    enabled = false;
    for (StripButton& b : buttons) b.hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this);
}

// What a press does depends on the view: in the viewfinder it works the control, in the tour it
// reports the control's name, and in other views it is ignored.
void CompactControls::PressHandler(Button button) {
    const QString& view = lumavoState->CurrentView();
    if (view == LumavoState::VIEWFINDER_VIEW) {
        if (button == TRIPOD) {
            CloseAll();
            // The button's background and icon are not touched here; they follow from the tripod
            // change event.
            lumavoState->cameraSettings->SetTripodValue(!lumavoState->cameraSettings->TripodValue());
            return;
        }
        buttons[button].background->GotoAndStop("press");
        Toggle(button);
    } else if (view == LumavoState::EXPLANATIONS_VIEW) {
        lumavoState->DispatchEvent(LVControlEvent(LVControlEvent::EXPLANATION, buttons[button].controlName));
    }
}

// With ISO open, a press on APERTURE stores the aperture name, detaches all panels, resets ISO's
// background and attaches the aperture panel. A second press on APERTURE finds its name already
// stored and closes it. The name must be stored before the reset, or the reset would also clear
// the background just set to "press".
void CompactControls::Toggle(Button button) {
    StripButton& b = buttons[button];
    if (currentExpandedControl != b.controlName) {
        currentExpandedControl = b.controlName;
        ResetExpandableControls();
        Attach(button);
        return;
    }
    b.expanded->FadeImmediately();
    currentExpandedControl.clear();
    b.background->GotoAndStop("default");
}

// An empty parked pointer means the panel is already on the button, so a repeated call does
// nothing. The panel's ownership passes to the clip.
void CompactControls::Attach(Button button) {
    StripButton& b = buttons[button];
    if (!b.parked) return;
    // Just right of the button, in its own units, so it scales with it; on a stage too narrow
    // for the whole panel (a portrait tablet at a high density) it shrinks to end at the edge,
    // so that its far end stays within reach.
    double fit = 1;
    // Both ends of the panel are mapped to the stage at full size. If it starts at 100 and is 400
    // wide on a stage of 400, fit is 300 / 400 = 0.75. A button ending beyond the stage edge gives
    // 0, not a negative scale; without a stage the panel keeps full size.
    if (const Stage* stage = GetStage()) {
        const QTransform toStage = b.clip->ConcatenatedMatrix();
        const double left = toStage.map(QPointF(b.background->Width(), 0)).x();
        const double width = toStage.map(QPointF(b.background->Width() + ExpandedControlBase::PANEL_WIDTH, 0)).x() - left;
        if (width > 0 && left + width > stage->StageWidth()) fit = std::max(0.0, stage->StageWidth() - left) / width;
    }
    b.parked->SetScale(fit);
    // Half the height lost to shrinking goes above the panel, keeping its row level with the
    // button: at a fit of 0.75 it moves down by an eighth of ROW_HEIGHT.
    b.parked->SetPosition(b.background->Width(), ExpandedControlBase::ROW_HEIGHT * (1 - fit) / 2);
    b.clip->AddChild(std::move(b.parked));
}

// The reverse of Attach, harmless on a panel already parked. The removed child comes back as a
// DisplayObject; the cast holds because expanded was created as an ExpandedControlBase, and
// release hands over ownership without deleting it.
void CompactControls::Detach(Button button) {
    StripButton& b = buttons[button];
    if (b.parked) return;
    std::unique_ptr<DisplayObject> owned = b.clip->RemoveChild(b.expanded);
    b.parked.reset(static_cast<ExpandedControlBase*>(owned.release()));
}

// Parks all five panels, the current one included, but spares the current button's background. The
// tripod is left out because its background shows whether the setting is on, not whether a panel
// is open.
void CompactControls::ResetExpandableControls() {
    for (Button e : {LIGHTING, MODE, APERTURE, SHUTTER_SPEED, ISO}) Detach(e);
    for (Button e : {LIGHTING, MODE, APERTURE, SHUTTER_SPEED, ISO})
        if (buttons[e].controlName != currentExpandedControl) buttons[e].background->GotoAndStop("default");
}

// The name is cleared first so that no button counts as current and all five backgrounds return to
// "default".
void CompactControls::CloseAll() {
    currentExpandedControl.clear();
    ResetExpandableControls();
}

// A long label ("ISO 6400") shrinks to stay on the button's tile.
void CompactControls::ShowValue(const ValueText& value) {
    // The point (0, 0) is the origin of text_mc, which the declaration anchors to the middle of
    // the button art.
    FittedText::Centred(buttons[value.button].text, value.text(*lumavoState->cameraSettings), QPointF(0, 0),
                        VALUE_TEXT_ROOM);
}

// Brings every display in line with a newly loaded set of values at once. The tripod jumps to one
// of its stills here, where a single change would play the legs' movement.
void CompactControls::SettingsLoadedHandler(Event& event) {
    LightingChangeHandler(event);
    ModeChangeHandler(event);
    for (const ValueText& value : VALUE_TEXTS) ShowValue(value);
    const bool on = lumavoState->cameraSettings->TripodValue();
    buttons[TRIPOD].background->GotoAndStop(on ? "press" : "default");
    if (on)
        tripodIcon->GotoAndStop(TRIPOD_ALREADY_ON);
    else
        tripodIcon->GotoAndStop(1);
}

void CompactControls::LightingChangeHandler(Event&) { lightingIcons->SetIcon(lumavoState->cameraSettings->LightingPercent()); }

// Program mode is the fallback: a value matching none of the three named modes also shows "P".
void CompactControls::ModeChangeHandler(Event&) {
    const QString& mode = lumavoState->cameraSettings->ModeValue();
    if (mode == CameraSettings::APERTURE_PRIORITY)
        modeIcons->GotoAndStop("Av");
    else if (mode == CameraSettings::SHUTTER_PRIORITY)
        modeIcons->GotoAndStop("Tv");
    else if (mode == CameraSettings::MANUAL)
        modeIcons->GotoAndStop("M");
    else
        modeIcons->GotoAndStop("P");
    ApplyModeDimming();
}

// Manual lights both values, aperture priority lights aperture alone, shutter priority shutter
// speed alone, and program neither. The other four buttons are unaffected.
void CompactControls::ApplyModeDimming() {
    const QString& mode = lumavoState->cameraSettings->ModeValue();
    const bool manual = mode == CameraSettings::MANUAL;
    const bool apertureLit = manual || mode == CameraSettings::APERTURE_PRIORITY;
    const bool shutterLit = manual || mode == CameraSettings::SHUTTER_PRIORITY;
    // A preset can bring a mode in which the open panel's value is the camera's to choose.
    if ((!apertureLit && currentExpandedControl == buttons[APERTURE].controlName) ||
        (!shutterLit && currentExpandedControl == buttons[SHUTTER_SPEED].controlName))
        CloseAll();
    SetDimming(apertureLit, shutterLit);
}

// The alpha goes on the value text, so the tile itself keeps its full strength. The hit area is
// hidden with it, which takes a dimmed button out of use separately from EnableButtons and
// KillButtons.
void CompactControls::SetDimming(bool apertureLit, bool shutterLit) {
    const auto light = [](StripButton& b, bool lit) {
        b.clip->Child("text_mc")->SetAlpha(lit ? 1 : DIMMED_ALPHA);
        b.hit->SetVisible(lit);
    };
    light(buttons[APERTURE], apertureLit);
    light(buttons[SHUTTER_SPEED], shutterLit);
}

void CompactControls::TripodChangeHandler(Event&) {
    const bool on = lumavoState->cameraSettings->TripodValue();
    buttons[TRIPOD].background->GotoAndStop(on ? "press" : "default");
    // Playback starts at the first frame of the run, 2 or 8, and the frame scripts from the
    // constructor halt it at 6 or 12.
    tripodIcon->GotoAndPlay(on ? TRIPOD_ON_FROM : TRIPOD_OFF_FROM);
}

// Each calculation settles both buttons, starting or stopping the blink, so one that no longer
// applies does not linger.
void CompactControls::ExposureCalculationHandler(Event&) {
    const CameraSettings& settings = *lumavoState->cameraSettings;
    const auto blink = AutoValueBlink::For(settings.ModeValue(), settings.exposureCalculator->ExposureValue());
    Blinker& blinker = *lumavoState->blinker;
    blink.aperture ? blinker.MakeBlink(buttons[APERTURE].clip) : blinker.StopBlink(buttons[APERTURE].clip);
    blink.shutterSpeed ? blinker.MakeBlink(buttons[SHUTTER_SPEED].clip) : blinker.StopBlink(buttons[SHUTTER_SPEED].clip);
}

void CompactControls::ViewChangeHandler(Event&) {
    const QString& view = lumavoState->CurrentView();
    if (view == LumavoState::SHUTTER_CURTAIN_VIEW) {
        CloseAll();
    } else if (view == LumavoState::EXPLANATIONS_VIEW) {
        // The tour shows both values lit whatever the mode. Coming back to the viewfinder applies
        // the mode's dimming again.
        SetDimming(true, true);
        KillButtons();
    } else if (view == LumavoState::OVERVIEW_VIEW) {
        KillButtons();
    } else if (view == LumavoState::VIEWFINDER_VIEW) {
        ApplyModeDimming();
        EnableButtons();
    }
}

void CompactControls::KillTouchHandler(Event&) { CloseAll(); }

// The buttons stop listening as the menu starts to open and resume at MENU_CLOSED, not at
// MENU_CLOSING, so the strip takes no presses while it slides back.
void CompactControls::MainMenuActionHandler(Event&) {
    const QString& state = lumavoState->CurrentMenuState();
    if (state == LumavoState::MENU_OPENING) {
        // Closing comes before Width() is read below, so the slide distance is worked out with no
        // panel attached.
        CloseAll();
        KillButtons();
        Tweener::To(this, 0.33, {.alpha = 0, .x = -Width(), .ease = Ease::QuintOut});
    } else if (state == LumavoState::MENU_CLOSING) {
        Tweener::To(this, 0.33, {.alpha = 1, .x = 0, .ease = Ease::QuintOut});
    } else if (state == LumavoState::MENU_CLOSED) {
        EnableButtons();
    }
}

void CompactControls::Layout() {
    const Stage* stage = lumavoState->GetStage();
    if (!stage) return;
    // An open panel was fitted to the old stage size, so it is closed rather than refitted.
    // CloseAll also relies on the panels having been created, since Detach takes an empty parked
    // pointer to mean an attached panel.
    if (lumavoState->cameraSettings) CloseAll();
    const double w = Round::Nearest(Constants::COMPACT_CONTROLS_WIDTH_INCHES * DeviceInfo::Dpi());
    const double stageHeight = stage->StageHeight();
    // Seven rows of buttons, the menu button's and the six, must fit the stage's height; on a
    // short stage each row takes a whole seventh of it.
    const QSizeF art = Art::ElementBounds(ART, BUTTON_ART).size();
    // The width comes from inches and the screen's density, and the art's proportions give the row
    // height. With square art and w = 100, seven rows need 700: a stage 768 high keeps that width,
    // while one 600 high falls back to rows of floor(600 / 7) = 85.
    const bool byWidth = w / (art.width() / art.height()) * 7 <= stageHeight;
    for (StripButton& b : buttons)
        byWidth ? b.clip->ScaleToWidth(w) : b.clip->ScaleToHeight(std::max(1.0, std::floor(stageHeight / 7)));
    const double h = buttons[LIGHTING].clip->Height();
    // Row 0 is left to the menu button, and this first row is raised by one pixel to overlap it.
    // With h = 85 the rows start at 84, 170, 255, 340, 425 and 510, and the last ends at 595.
    buttons[LIGHTING].clip->SetY(h - 1);
    for (int i = 1; i < BUTTON_COUNT; ++i) buttons[i].clip->SetY(double(i + 1) * h);
    // Published last, once the buttons have their final scale; all six share it, so the first
    // one's serves.
    lumavoState->SetControlsScale(buttons[LIGHTING].clip->ScaleX());
}
