#pragma once
// Button: clicked by a press and a release over it while it is interactable.

#include "engine/input/guarded_event.h"
#include "engine/ui/selectable.h"

namespace evo {

class Button : public Selectable {
    EVO_TYPE(Button)

public:
    // Raised on every click; listeners run guarded, in subscription order.
    GuardedEvent<>& OnClick() { return onClick_; }

protected:
    void OnReleased(const WidgetPointer& pointer, bool over) override;

private:
    GuardedEvent<> onClick_;
};

}  // namespace evo
