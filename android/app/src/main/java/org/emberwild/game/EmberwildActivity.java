package org.emberwild.game;

import android.media.AudioAttributes;
import android.media.AudioFocusRequest;
import android.media.AudioManager;
import android.os.Build;
import android.view.View;
import android.view.WindowInsets;
import android.view.WindowInsetsController;

import org.libsdl.app.SDLActivity;

/**
 * Emberwild's activity. SDL's activity loads the libraries, runs the game's SDL_main (libmain.so)
 * on its own thread and passes it input; this adds what a phone game owes the system: the whole
 * screen (immersive: the bars come back with a swipe and go again), and the audio focus (the game
 * falls silent while a call or another player has it). The back key reaches the game, which sets
 * SDL's hint for it at start (app/library/sdl_main.cpp): the menus answer it themselves.
 */
public class EmberwildActivity extends SDLActivity implements AudioManager.OnAudioFocusChangeListener {
    private AudioFocusRequest audioFocusRequest;

    /** SDL2 and its mixer are shared libraries of their own; the game is libmain.so. */
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_mixer", "main"};
    }

    /** The game's command line: a full-screen window, its data in the app's own storage. */
    @Override
    protected String[] getArguments() {
        return new String[] {"--fullscreen"};
    }

    @Override
    protected void onResume() {
        super.onResume();
        hideSystemBars();
        requestAudioFocus();
    }

    @Override
    public void onWindowFocusChanged(boolean hasFocus) {
        super.onWindowFocusChanged(hasFocus);
        if (hasFocus) {
            hideSystemBars();
        }
    }

    @Override
    protected void onDestroy() {
        if (audioFocusRequest != null) {
            audioManager().abandonAudioFocusRequest(audioFocusRequest);
        }
        super.onDestroy();
    }

    private void hideSystemBars() {
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.R) {
            WindowInsetsController controller = getWindow().getInsetsController();
            if (controller != null) {
                controller.hide(WindowInsets.Type.systemBars());
                controller.setSystemBarsBehavior(
                        WindowInsetsController.BEHAVIOR_SHOW_TRANSIENT_BARS_BY_SWIPE);
            }
        } else {
            getWindow().getDecorView().setSystemUiVisibility(
                    View.SYSTEM_UI_FLAG_IMMERSIVE_STICKY
                            | View.SYSTEM_UI_FLAG_FULLSCREEN
                            | View.SYSTEM_UI_FLAG_HIDE_NAVIGATION
                            | View.SYSTEM_UI_FLAG_LAYOUT_STABLE
                            | View.SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION
                            | View.SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN);
        }
    }

    private AudioManager audioManager() {
        return (AudioManager) getSystemService(AUDIO_SERVICE);
    }

    private void requestAudioFocus() {
        if (mBrokenLibraries) {
            return;  // SDL shows why; there is no game to tell
        }
        if (audioFocusRequest == null) {
            audioFocusRequest = new AudioFocusRequest.Builder(AudioManager.AUDIOFOCUS_GAIN)
                    .setAudioAttributes(new AudioAttributes.Builder()
                            .setUsage(AudioAttributes.USAGE_GAME)
                            .setContentType(AudioAttributes.CONTENT_TYPE_SONIFICATION)
                            .build())
                    // A notification only lowers the game's volume; the system does that itself.
                    .setWillPauseWhenDucked(false)
                    .setOnAudioFocusChangeListener(this)
                    .build();
        }
        if (audioManager().requestAudioFocus(audioFocusRequest)
                == AudioManager.AUDIOFOCUS_REQUEST_GRANTED) {
            nativeSetAudioFocus(true);
        }
    }

    @Override
    public void onAudioFocusChange(int change) {
        if (mBrokenLibraries) {
            return;
        }
        switch (change) {
            case AudioManager.AUDIOFOCUS_GAIN:
                nativeSetAudioFocus(true);
                break;
            case AudioManager.AUDIOFOCUS_LOSS:
            case AudioManager.AUDIOFOCUS_LOSS_TRANSIENT:
                nativeSetAudioFocus(false);
                break;
            default:
                break;  // ducking: see setWillPauseWhenDucked
        }
    }

    /** Pauses (false) or resumes (true) the game's whole sound output: app/library/android_activity.cpp. */
    private static native void nativeSetAudioFocus(boolean hasFocus);
}
