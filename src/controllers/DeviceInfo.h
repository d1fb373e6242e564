#pragma once

// The screen as the views need to know it.
class DeviceInfo {
public:
    // Dots per inch, as a whole number, as the platform reports it.
    static int Dpi();
    // Without one the pinch cannot be made, and the mouse wheel stands in for it.
    static bool HasTouchScreen();
};
