#pragma once

class TTimer;
class TdxPullDownBarButtonControl;

// What all pull-down buttons share: the one press-and-hold timer and the
// control that last started a click or became current by activation.

// Creates the timer with PullDownDelay when there is none (one that runs keeps
// its interval), binds its tick to Control and enables it.
void StartPullDownTimer(TdxPullDownBarButtonControl& control);
// Frees the timer; nothing without one.
void StopPullDownTimer();
// The running timer, nullptr for none.
TTimer* PullDownTimer();

TdxPullDownBarButtonControl* CurrentPullDownControl();
void SetCurrentPullDownControl(TdxPullDownBarButtonControl* control);

// Control is going away: it stops being current, and a timer bound to it stops.
void ForgetPullDownControl(const TdxPullDownBarButtonControl& control);
