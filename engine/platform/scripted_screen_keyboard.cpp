/*
 * Plays the on-screen keyboard in memory, treating text as UTF-8 so that limits and deletions work
 * on whole code points. The keyboard and its caller share each session: input goes to the open
 * one, and the caller's pointer still gives text and status after closing.
 */
#include "engine/platform/scripted_screen_keyboard.h"

namespace evo {

namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

std::size_t CharacterCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) n += !IsContinuation(c);
    return n;
}
}  // namespace

class ScriptedScreenKeyboard::Session final : public ScreenKeyboardSession {
public:
    Session(std::string text, int limit) : text_(std::move(text)), limit_(limit) {}
    ScreenKeyboardStatus Status() const override { return status_; }
    std::string Text() const override { return text_; }

    void Type(std::string_view typed) {
        for (std::size_t i = 0; i < typed.size();) {
            // A lead byte and its continuation bytes go in together: "é" is two bytes but counts
            // once against the limit.
            std::size_t end = i + 1;
            while (end < typed.size() && IsContinuation(typed[end])) ++end;
            if (limit_ > 0 && CharacterCount(text_) >= static_cast<std::size_t>(limit_)) return;
            text_.append(typed.substr(i, end - i));
            i = end;
        }
    }
    // Continuation bytes go first, then the lead byte, so "é" disappears in one call.
    void Backspace() {
        while (!text_.empty() && IsContinuation(text_.back())) text_.pop_back();
        if (!text_.empty()) text_.pop_back();
    }
    void Close(ScreenKeyboardStatus status) { status_ = status; }

private:
    std::string text_;
    int limit_;
    ScreenKeyboardStatus status_ = ScreenKeyboardStatus::Visible;
};

std::shared_ptr<ScreenKeyboardSession> ScriptedScreenKeyboard::Open(const ScreenKeyboardRequest& request) {
    if (open_) open_->Close(ScreenKeyboardStatus::LostFocus);
    lastRequest_ = request;
    open_ = std::make_shared<Session>("", request.characterLimit);
    // Initial text passes through Type, so the limit cuts it too: "hello" with limit 3 starts as
    // "hel".
    open_->Type(request.text);
    return open_;
}

bool ScriptedScreenKeyboard::IsOpen() const { return open_ && open_->Active(); }

void ScriptedScreenKeyboard::Type(std::string_view text) {
    if (IsOpen()) open_->Type(text);
}

void ScriptedScreenKeyboard::Backspace() {
    if (IsOpen()) open_->Backspace();
}

void ScriptedScreenKeyboard::Close(ScreenKeyboardStatus status) {
    if (!IsOpen() || status == ScreenKeyboardStatus::Visible) return;
    open_->Close(status);
    open_.reset();
}

}  // namespace evo
