/*
 * Asks the WebAudio context behind each of Emscripten's OpenAL contexts to resume.
 */
#include "engine/backend/web/web_audio_unlock.h"

#include <emscripten.h>

namespace evo {

// The browser resumes asynchronously and the promise is not awaited, so true means asked, not yet
// playing.
bool ResumeWebAudio() {
    return EM_ASM_INT({
               if (typeof AL === 'undefined' || !AL.contexts) return 0;
               let resumed = 0;
               for (const context of Object.values(AL.contexts)) {
                   if (context && context.audioCtx) {
                       context.audioCtx.resume();
                       resumed = 1;
                   }
               }
               return resumed;
           }) != 0;
}

}  // namespace evo
