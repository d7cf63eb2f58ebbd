/*
 * Hides the title and panel when play starts and pops them in at the win, following the game's
 * state event from the first frame until destruction.
 */
#include "menus/level_complete_reveal.h"

#include "core/game.h"
#include "core/required.h"
#include "engine/tween/tween_engine.h"

namespace evo {

void LevelCompleteReveal::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("title", title);
    r.Field("panel", panel);
    r.Field("panelDelay", panelDelay);
    r.Field("popDuration", popDuration);
}

void LevelCompleteReveal::OnFirstFrame() {
    Game& game = Required(GAME, "GAME");
    listenedGame_ = &game;
    stateListener_ = game.onStateChanged.AddListener([this](States state) {
        if (state == States::Playing) Conceal();
        if (state == States::Win) Reveal();
    });
}

void LevelCompleteReveal::OnDestroyed() {
    QZBehaviour::OnDestroyed();
    if (Game* game = listenedGame_.Get()) game->onStateChanged.RemoveListener(stateListener_);
}

void LevelCompleteReveal::Conceal() {
    TweenEngine& tweens = Tweens(GetScene());
    for (const Ref<Transform>& part : {title, panel}) {
        Transform& hidden = Required(part, "title or panel");
        // A pop still running would write its own scale over the zero set next.
        tweens.Kill(hidden);
        hidden.SetLocalScale(Vec3(0));
    }
}

void LevelCompleteReveal::Reveal() {
    // Concealing first makes a repeated win replay both pops from zero instead of stacking tweens.
    Conceal();
    TweenEngine& tweens = Tweens(GetScene());
    tweens.Scale(Required(title, "title"), 1, popDuration).SetEase(Ease::OutBack);
    // With the default values the title is done at 0.3 s and the panel grows from 0.5 s to 0.8 s.
    tweens.Scale(Required(panel, "panel"), 1, popDuration).SetEase(Ease::OutBack).SetDelay(panelDelay);
}

}  // namespace evo
