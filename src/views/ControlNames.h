#pragma once

// The texts that name controls in "explanation" and "hint" announcements and the pages of the
// Explanations tour, which offers them as its own constants.
namespace ControlNames {
inline constexpr const char* INTRO = "intro";
inline constexpr const char* LIGHTING = "lighting";
inline constexpr const char* MODE = "mode";
inline constexpr const char* APERTURE = "aperture";
inline constexpr const char* SHUTTER_SPEED = "shutter speed";
inline constexpr const char* ISO = "iso";
inline constexpr const char* TRIPOD = "tripod";
inline constexpr const char* LIGHT_METER = "light meter";
inline constexpr const char* SHUTTER_BUTTON = "shutter button";
inline constexpr const char* DISTANCE = "distance";
inline constexpr const char* FOCAL_LENGTH = "focal length";
}  // namespace ControlNames
