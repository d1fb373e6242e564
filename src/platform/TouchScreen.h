#pragma once

// Whether the machine has a touch screen. Asked afresh each time, since one can be plugged in
// while the app runs; an override (tests, the screenshot command) takes the place of the answer.
class TouchScreen {
public:
    static bool Present();
    static void SetOverride(bool present);
    static void ClearOverride();
};
