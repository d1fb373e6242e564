#pragma once

#include <QString>

#include <memory>

class Bitmap;
class DisplayObject;
namespace DerivedPictures {
struct Picture;
}

// A picture the build computed from the vector art, shown as a bitmap placed and scaled so that
// it covers the element's place in document units, like the vector element it stands for. It has
// its size from the start; its pixels come from the resource when it is first drawn and go once
// it has been hidden Stage::KEEP_HIDDEN_SECONDS, like any kept picture.
namespace DerivedArt {
std::unique_ptr<Bitmap> Show(const DerivedPictures::Picture& picture);
// Loads the pixels of a picture Show made, hidden or not, as if it had just been drawn; other
// objects are left alone.
void Load(const DisplayObject& picture);
// Where the build's picture of that name lies in the resource.
QString ResourcePath(const QString& name);
}  // namespace DerivedArt
