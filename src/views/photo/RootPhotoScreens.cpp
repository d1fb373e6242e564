/*
 * Connects the photo pipeline to the display root. View changes on the root start or discard an
 * exposure, and the overridden methods let the pipeline find the camera's layers, show and hide
 * its two cover screens and announce the finished photo. Each cover screen is owned either by its
 * parked pointer or by its parent on the stage, and the raw pointers reach it in both places.
 */
#include "views/photo/RootPhotoScreens.h"

#include "controllers/PhotoProcessor.h"
#include "events/LVEvent.h"
#include "views/LumavoState.h"
#include "views/photo/IsoNoise.h"
#include "views/photo/ProcessingPhotoWait.h"
#include "views/photo/ShutterCurtain.h"
#include "views/photo/SnappedPhotoView.h"

namespace {

// Puts a parked object on the root as its topmost child.
template <class T>
void ShowOnTop(LumavoState& root, std::unique_ptr<T>& parked, T* object) {
    // A filled parked pointer means the object is off the stage and ownership moves to the root;
    // an empty one means it is there already and only has to come to the front.
    if (parked)
        root.AddChild(std::move(parked));
    else
        root.SetChildIndex(object, root.NumChildren() - 1);
}

template <class T>
void Park(std::unique_ptr<T>& parked, T* object) {
    // Without a parent the object is parked already, so hiding twice does nothing. The cast down
    // is valid because the removed child is `object` itself, a T.
    if (DisplayObject* parent = object->Parent())
        parked.reset(static_cast<T*>(parent->RemoveChild(object).release()));
}

}  // namespace

RootPhotoScreens::RootPhotoScreens(LumavoState& root)
    : root(root),
      parkedCurtain(std::make_unique<ShutterCurtain>()),
      parkedWait(std::make_unique<ProcessingPhotoWait>()),
      curtain(parkedCurtain.get()),
      wait(parkedWait.get()) {
    root.AddEventListener(LVEvent::VIEW_CHANGE, this, &RootPhotoScreens::ViewChangeHandler);
}

// The root has to outlive this object, which holds it by reference and unsubscribes here.
RootPhotoScreens::~RootPhotoScreens() { root.RemoveListenersOf(this); }

void RootPhotoScreens::ViewChangeHandler(Event&) {
    PhotoProcessor* processor = root.photoProcessor.get();
    if (!processor) return;
    const QString& view = root.CurrentView();
    if (view == LumavoState::SHUTTER_CURTAIN_VIEW)
        processor->Expose();
    else if (view == LumavoState::VIEWFINDER_VIEW)
        processor->Discard();
}

// Looks the layers up by name at each call and stops at the first missing link, so callers may get
// a partly filled result.
PhotoScreens::CameraLayers RootPhotoScreens::Camera() const {
    CameraLayers layers;
    layers.screen = root.scene;
    if (!layers.screen) return layers;
    layers.viewfinder = layers.screen->Child("viewfinderComplete_mc");
    layers.window = layers.viewfinder ? layers.viewfinder->Child("viewfinderWindow_mc") : nullptr;
    const DisplayObject* wrapper = layers.screen->Child("scenesWrapper_mc");
    const DisplayObject* scene = wrapper ? wrapper->Child("scene_mc") : nullptr;
    const DisplayObject* content = scene ? scene->Child("content_mc") : nullptr;
    if (!content) return layers;
    layers.subject = content->Child("subject_mc");
    layers.background = content->Child("background_mc");
    layers.darkness = content->Child("darkness_mc");
    return layers;
}

DisplayObject* RootPhotoScreens::PhotoContainer() const { return root.photo; }

void RootPhotoScreens::ShowCurtain() { ShowOnTop(root, parkedCurtain, curtain); }

void RootPhotoScreens::HideCurtain() { Park(parkedCurtain, curtain); }

void RootPhotoScreens::ShowDeveloping() { ShowOnTop(root, parkedWait, wait); }

void RootPhotoScreens::HideDeveloping() { Park(parkedWait, wait); }

std::unique_ptr<DisplayObject> RootPhotoScreens::NewGrain() const { return std::make_unique<IsoNoise>(); }

void RootPhotoScreens::Prepare(QSize photoSize) {
    // Called only for its effect: the shared texture of 600 by 400 pixels is computed now, not
    // when the first grain clip is built.
    IsoNoise::Texture();
    // The art of the photo view around the container: its first frame then finds it made.
    DisplayObject* view = root.photo;
    while (view && view->Parent() != &root) view = view->Parent();
    // The climb ends at the root's direct child that holds the container, or at null if the
    // container is missing or detached; the cast then gives null and nothing is prepared.
    if (auto* photoView = dynamic_cast<SnappedPhotoView*>(view)) photoView->PrepareFor(photoSize);
}

void RootPhotoScreens::PhotoReady() { root.SetCurrentView(LumavoState::PHOTO_VIEW); }
