#pragma once
// Button: clicked by a press and a release over it while it is interactable.
// A button marked as the back key's is also clicked by the platform's back key
// (see UiSystem::PressBack).

#include "engine/input/guarded_event.h"
#include "engine/ui/selectable.h"

namespace evo {

class Button : public Selectable {
    EVO_TYPE(Button)

public:
    // Raised on every click; listeners run guarded, in subscription order.
    GuardedEvent<>& OnClick() { return onClick_; }
    // Whether the back key clicks this button when a tap could reach it.
    bool BackKey() const { return backKey_; }
    void SetBackKey(bool backKey) { backKey_ = backKey; }
    // Clicks it as a tap would, when it takes pointers now.
    void Click();

    void Reflect(Reflector& r) override;

protected:
    void OnReleased(const WidgetPointer& pointer, bool over) override;

private:
    GuardedEvent<> onClick_;
    bool backKey_ = false;
};

}  // namespace evo
