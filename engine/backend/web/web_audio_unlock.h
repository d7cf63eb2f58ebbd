#pragma once
// Browsers start a page's audio suspended until the player touches it; the
// sound backend (Emscripten's OpenAL on WebAudio) is resumed from the first gesture.

namespace evo {

// Resumes every audio context of the page's OpenAL; call from a touch or click
// handler. False while the page has no audio context yet (try again at the next gesture).
bool ResumeWebAudio();

}  // namespace evo
