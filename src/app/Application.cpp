/*
 * Builds the root with a callback that adds the screens under it, handing the root to each and
 * keeping in it the scene view itself but, for the photo, only the view's container.
 */
#include "app/Application.h"

#include "views/about/About.h"
#include "views/camera/LumavoView.h"
#include "views/examples/Examples.h"
#include "views/languages/Languages.h"
#include "views/LumavoState.h"
#include "views/photo/SnappedPhotoView.h"

std::unique_ptr<LumavoState> CreateLumavo() {
    return std::make_unique<LumavoState>(
        [](LumavoState& root) {
            root.scene = root.AddChild(std::make_unique<LumavoView>(&root));
            root.photo = root.AddChild(std::make_unique<SnappedPhotoView>(&root))->Container();
            root.AddChild(std::make_unique<Examples>(&root));
            root.AddChild(std::make_unique<About>(&root));
            root.AddChild(std::make_unique<Languages>(&root));
        });
}
