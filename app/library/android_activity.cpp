// What the game's activity (android/app/src/main/java/org/emberwild/game/EmberwildActivity.java)
// calls in the library. Exported by name, as JNI finds native methods.
#include <SDL_mixer.h>
#include <jni.h>

#if !SDL_MIXER_VERSION_ATLEAST(2, 8, 0)
#error "The Android build needs SDL2_mixer 2.8 or later (Mix_PauseAudio): see docs/ANDROID.md"
#endif

// Another app took the audio (a call, a music player) or gave it back: the whole output pauses
// and resumes, so the mixer's voices and the game's own pause state stay as they were.
extern "C" JNIEXPORT void JNICALL Java_org_emberwild_game_EmberwildActivity_nativeSetAudioFocus(
    JNIEnv* /*env*/, jclass /*activity*/, jboolean has_focus) {
  Mix_PauseAudio(has_focus ? 0 : 1);
}
