/*
 * Implements the shared script services: delayed callbacks, screen scale, keyboard input and the
 * quit-aware destruction hook. OpenKeyboard stores the session and the action, then
 * WaitKeyboardDone polls until the keyboard closes.
 */
#include "core/qz_behaviour.h"

#include "core/game.h"
#include "engine/platform/platform_services.h"
#include "core/screen_size.h"
#include "kit/core/qz_manager.h"

namespace evo {

TimerHandle QZBehaviour::InvokeCallback(float delay, std::function<void()> lambda, bool unscaleTIme) {
    return Invoke(delay, std::move(lambda), unscaleTIme);
}

bool QZBehaviour::IsInit() { return GAME != nullptr; }

// A screen half as wide as the reference gives 0.5.
float QZBehaviour::ScreenScaleW() { return CurrentScreenSize().width / kReferenceScreen.width; }

float QZBehaviour::ScreenScaleH() { return CurrentScreenSize().height / kReferenceScreen.height; }

void QZBehaviour::OpenKeyboard(std::function<void(const std::string&)> action, std::string text,
                               ScreenKeyboardType keyboardType, bool autocorrection, bool multiline, bool secure,
                               bool alert, std::string textPlaceholder, int characterLimit) {
    keyboardAction_ = std::move(action);
    keyboard_ = Platform().keyboard.Open({std::move(text), keyboardType, autocorrection, multiline, secure, alert,
                                 std::move(textPlaceholder), characterLimit});
    // A wait still polling an earlier keyboard would hand the new one's text to
    // the action a second time.
    CancelInvoke(keyboardWait_);
    // Cancelling comes before the null test on purpose: if no keyboard opened, a leftover poll
    // would dereference the null keyboard_.
    keyboardWait_ = {};
    if (keyboard_) WaitKeyboardDone();
}

void QZBehaviour::WaitKeyboardDone() {
    // Each poll is a one-shot callback that schedules the next while the keyboard is active.
    keyboardWait_ = InvokeCallback(0, [this] {
        keyboardWait_ = {};
        if (keyboard_->Active()) {
            WaitKeyboardDone();
            return;
        }
        // Cancelled and lost-focus sessions end here without calling the action.
        if (keyboard_->Status() == ScreenKeyboardStatus::Done) keyboardAction_(keyboard_->Text());
    });
}

void QZBehaviour::OnCreate() {
    if (QZMANAGER == nullptr) QZMANAGER = QZManager::instance;
}

void QZBehaviour::OnQuit() { isQuitting_ = true; }

void QZBehaviour::OnDestroyed() {
    // The flag belongs to this instance, so OnQuit must have reached it before destruction for the
    // hook to be skipped.
    if (!isQuitting_) OnDestroyNotQuitting();
}

}  // namespace evo
