#include "platform/sdl_audio/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "platform/clips.h"

namespace platform {

namespace {

constexpr float kTau = 6.2831853f;

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  float Next() {  // -1 .. 1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xffffff) / static_cast<float>(0x7fffff) - 1.f;
  }

 private:
  uint32_t state_;
};

// One-pole low-pass; `cutoff` in Hz.
class LowPass {
 public:
  LowPass(float cutoff, float rate) : a_(1.f - std::exp(-kTau * cutoff / rate)) {}
  float operator()(float x) { return y_ += a_ * (x - y_); }
  void SetCutoff(float cutoff, float rate) { a_ = 1.f - std::exp(-kTau * cutoff / rate); }

 private:
  float a_, y_ = 0;
};

// A phase accumulator, so a pitch can glide without clicks.
class Osc {
 public:
  float Sine(float freq, float rate) {
    Advance(freq, rate);
    return std::sin(kTau * phase_);
  }
  float Saw(float freq, float rate) {
    Advance(freq, rate);
    return 2.f * phase_ - 1.f;
  }
  float Triangle(float freq, float rate) {
    Advance(freq, rate);
    return 1.f - 4.f * std::abs(phase_ - 0.5f);
  }

 private:
  void Advance(float freq, float rate) {
    phase_ += freq / rate;
    phase_ -= std::floor(phase_);
  }
  float phase_ = 0;
};

float Attack(float t, float seconds) {
  return seconds > 0 ? std::min(t / seconds, 1.f) : 1.f;
}
float Decay(float t, float tau) {
  return std::exp(-t / tau);
}
// Fades to silence over the last `seconds` of a clip of `length`, so no clip ends in a click.
float Tail(float t, float length, float seconds) {
  return std::clamp((length - t) / seconds, 0.f, 1.f);
}
float NoteHz(int semitones_from_a4) {
  return 440.f * std::pow(2.f, static_cast<float>(semitones_from_a4) / 12.f);
}

using Synth = std::function<void(std::vector<float>&, float rate)>;

void Click(std::vector<float>& out, float rate) {
  Noise noise(11);
  Osc tone;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    out[i] = (0.6f * tone.Sine(2200, rate) + 0.4f * noise.Next()) * Decay(t, 0.006f);
  }
}

void Beep(std::vector<float>& out, float rate) {
  Osc tone;
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    out[i] = tone.Sine(880, rate) * Attack(t, 0.005f) * Tail(t, len, 0.03f);
  }
}

void Countdown(std::vector<float>& out, float rate) {
  Osc tone, overtone;
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    out[i] = (tone.Sine(1000, rate) + 0.3f * overtone.Sine(2000, rate)) * Attack(t, 0.003f) *
             Decay(t, 0.05f) * Tail(t, len, 0.01f);
  }
}

// A gunshot: a bright crack of noise over a low thump, each decaying on its own time.
void Shot(std::vector<float>& out, float rate, uint32_t seed, float crack_tau, float thump_hz,
          float thump_tau, float cutoff) {
  Noise noise(seed);
  LowPass body(cutoff, rate);
  Osc thump;
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float n = noise.Next();
    const float crack = n * Decay(t, crack_tau * 0.3f);
    const float rumble = body(n) * Decay(t, crack_tau) * 2.5f;
    const float low =
        thump.Sine(thump_hz * (1.f + 0.8f * Decay(t, 0.02f)), rate) * Decay(t, thump_tau);
    out[i] = (0.5f * crack + 0.6f * rumble + 0.8f * low) * Attack(t, 0.0008f) * Tail(t, len, 0.05f);
  }
}

void ShotPistol(std::vector<float>& out, float rate) {
  Shot(out, rate, 21, 0.045f, 140, 0.05f, 2400);
}
void ShotRifle(std::vector<float>& out, float rate) {
  Shot(out, rate, 22, 0.08f, 90, 0.09f, 1600);
}

void Hit(std::vector<float>& out, float rate) {
  Noise noise(31);
  LowPass lp(900, rate);
  Osc tone;
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    out[i] = (0.7f * lp(noise.Next()) * 3.f + 0.6f * tone.Sine(190 - 300 * t, rate)) *
             Decay(t, 0.04f) * Tail(t, len, 0.03f);
  }
}

// The player hurt: a short, low grunt, a voice's buzz through a closed mouth, falling and
// breaking off; nothing like the creatures' cries or the dull thud of a hit.
void PlayerPain(std::vector<float>& out, float rate) {
  Osc saw, sub;
  Noise breath(71);
  LowPass mouth(700, rate), air(1200, rate);
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float u = t / len;
    const float f = 210.f - 70.f * u;
    mouth.SetCutoff(900.f - 450.f * u, rate);
    const float voice = mouth(saw.Saw(f, rate) + 0.5f * sub.Sine(f / 2, rate));
    out[i] = (1.4f * voice + 0.25f * air(breath.Next())) * Attack(t, 0.012f) * Decay(t, 0.16f) *
             Tail(t, len, 0.06f);
  }
}

// A voice-like cry: a buzzing saw through a moving formant, rising then falling, with vibrato.
void Scream(std::vector<float>& out, float rate) {
  Osc saw, vibrato;
  Noise noise(41);
  LowPass formant(1800, rate);
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float u = t / len;
    const float pitch = 520.f + 420.f * std::sin(3.14159f * std::min(u * 1.4f, 1.f)) - 200.f * u;
    const float f = pitch * (1.f + 0.03f * vibrato.Sine(7.5f, rate));
    formant.SetCutoff(1400.f + 1600.f * std::sin(3.14159f * u), rate);
    const float voice = formant(saw.Saw(f, rate) + 0.15f * noise.Next());
    out[i] = voice * Attack(t, 0.04f) * Tail(t, len, 0.3f);
  }
}

void Death(std::vector<float>& out, float rate) {
  Osc tone, sub;
  Noise noise(51);
  LowPass lp(500, rate);
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float u = t / len;
    const float f = 380.f * std::pow(0.2f, u);  // falls about two octaves
    out[i] = (0.6f * tone.Triangle(f, rate) + 0.4f * sub.Sine(f / 2, rate) +
              0.3f * lp(noise.Next()) * 3.f) *
             Attack(t, 0.02f) * Tail(t, len, 0.4f);
  }
}

// Bubbles: short rising chirps at random moments over a muffled, sinking tone.
void DrownDeath(std::vector<float>& out, float rate) {
  Noise noise(61), timing(62);
  LowPass muffle(350, rate);
  Osc tone, bubble;
  const float len = static_cast<float>(out.size()) / rate;
  float bubble_start = -1, bubble_hz = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    if (i % 1500 == 0 && timing.Next() > 0.1f && t < len - 0.2f) {
      bubble_start = t;
      bubble_hz = 300.f + 250.f * (timing.Next() + 1.f);
    }
    float b = 0;
    if (bubble_start >= 0) {
      const float bt = t - bubble_start;
      b = bubble.Sine(bubble_hz * (1.f + 6.f * bt), rate) * Decay(bt, 0.018f);
    }
    const float low = tone.Sine(160.f * std::pow(0.5f, t / len), rate) * 0.5f;
    out[i] = (0.7f * b + low + 0.4f * muffle(noise.Next()) * 3.f) * Attack(t, 0.05f) *
             Tail(t, len, 0.4f);
  }
}

// Notes in sequence, each a soft plucked tone with its octave.
void Melody(std::vector<float>& out, float rate, const std::vector<int>& notes, float step,
            float last_ring) {
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t n = 0; n < notes.size(); ++n) {
    Osc a, b;
    const float hz = NoteHz(notes[n]);
    const float start = step * static_cast<float>(n);
    const float ring = n + 1 == notes.size() ? last_ring : step * 1.6f;
    const size_t first = static_cast<size_t>(start * rate);
    for (size_t i = first; i < out.size(); ++i) {
      const float t = static_cast<float>(i) / rate - start;
      if (t > ring * 3) break;
      out[i] += (a.Triangle(hz, rate) + 0.35f * b.Sine(hz * 2, rate)) * Attack(t, 0.01f) *
                Decay(t, ring) * Tail(t + start, len, 0.1f);
    }
  }
}

void Win(std::vector<float>& out, float rate) {
  Melody(out, rate, {3, 7, 10, 15}, 0.14f, 0.5f);  // C5 E5 G5 C6: a major rise
}

void Fail(std::vector<float>& out, float rate) {
  Melody(out, rate, {-2, -5, -9, -14}, 0.22f, 0.6f);  // G4 Eb4 B3 F#3: a sinking minor fall
}

void Reload(std::vector<float>& out, float rate) {
  Noise noise(71);
  LowPass slide(1200, rate);
  Osc ping1, ping2;
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // Magazine out at 0, a slide of noise, magazine in with a metallic ping at 0.38 s.
    float s = (noise.Next() * 0.8f + ping1.Sine(1800, rate) * 0.5f) * Decay(t, 0.01f);
    if (t > 0.12f && t < 0.32f) s += slide(noise.Next()) * 1.5f * std::sin((t - 0.12f) * 15.7f);
    if (t >= 0.38f) {
      const float u = t - 0.38f;
      s += (noise.Next() * 0.9f + ping2.Sine(2600, rate) * 0.6f) * Decay(u, 0.015f);
    }
    out[i] = s * Tail(t, len, 0.05f);
  }
}

// Eight seconds that repeat without a seam: four chords of two seconds, a pad over a plucked
// bass and soft off-beat ticks. Every note starts and ends inside the loop.
void MusicLoop(std::vector<float>& out, float rate) {
  const int chords[4][3] = {{0, 3, 7}, {-4, 0, 3}, {-9, -5, -2}, {-2, 2, 5}};  // Am F C G
  const int bass[4] = {-24, -28, -33, -26};
  const float bar = static_cast<float>(out.size()) / rate / 4.f;
  const float beat = bar / 4.f;
  Noise hats(81);
  LowPass hat_tone(6000, rate);
  for (int c = 0; c < 4; ++c) {
    const size_t first = static_cast<size_t>(static_cast<float>(c) * bar * rate);
    const size_t last = std::min(out.size(), static_cast<size_t>((c + 1) * bar * rate));
    Osc voices[3], b;
    for (size_t i = first; i < last; ++i) {
      const float t = static_cast<float>(i) / rate - static_cast<float>(c) * bar;
      const float swell = std::sin(3.14159f * t / bar);  // 0 at both ends of the bar
      float pad = 0;
      for (int v = 0; v < 3; ++v) pad += voices[v].Triangle(NoteHz(chords[c][v]) / 2, rate);
      const float in_beat = std::fmod(t, beat);
      const float pluck = b.Sine(NoteHz(bass[c]), rate) * Decay(in_beat, 0.18f) *
                          std::min(1.f, (beat - in_beat) / 0.01f) * Attack(in_beat, 0.004f);
      const float off = std::fmod(t + beat / 2, beat);
      const float tick =
          (hats.Next() - hat_tone(hats.Next())) * Decay(off, 0.012f) * Attack(off, 0.001f);
      out[i] = 0.16f * pad * swell + 0.5f * pluck + 0.08f * tick;
    }
  }
}

// Rain that loops without a seam: a hiss of filtered noise with drops ticking in it, made a
// little longer than the loop and folded back so its end runs into its start.
void RainLoop(std::vector<float>& out, float rate) {
  const size_t n = out.size();
  const size_t fold = static_cast<size_t>(0.5f * rate);
  std::vector<float> raw(n + fold, 0.f);
  Noise noise(91), drops(92);
  LowPass hiss(5200, rate), body(700, rate), tick(3000, rate);
  float drop_left = 0, drop_gain = 0;
  for (size_t i = 0; i < raw.size(); ++i) {
    const float x = noise.Next();
    const float band =
        hiss(x) - body(x) * 0.8f;  // the patter lives between a few hundred Hz and 5 kHz
    if (drop_left <= 0 && drops.Next() > 0.9985f) {
      drop_left = 0.012f;
      drop_gain = 0.4f + 0.6f * (drops.Next() + 1.f) / 2.f;
    }
    float d = 0;
    if (drop_left > 0) {
      d = tick(noise.Next()) * drop_gain * (drop_left / 0.012f);
      drop_left -= 1.f / rate;
    }
    raw[i] = 0.6f * band + 1.5f * d;
  }
  for (size_t i = 0; i < n; ++i) out[i] = raw[i];
  for (size_t i = 0; i < fold; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(fold);
    out[i] = raw[i] * t + raw[n + i] * (1.f - t);
  }
}

// Thunder: a sharp crack, then a rumble that rolls a few times as it dies away.
void Thunder(std::vector<float>& out, float rate) {
  Noise noise(101), rolls(102);
  LowPass crack(2500, rate), rumble(160, rate), deep(60, rate);
  const float len = static_cast<float>(out.size()) / rate;
  float roll_at[4];
  for (float& r : roll_at) r = 0.3f + 1.8f * (rolls.Next() + 1.f) / 2.f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float x = noise.Next();
    float swell = Decay(t, 1.1f);
    for (float r : roll_at)
      if (t > r) swell += 0.55f * Decay(t - r, 0.35f) * Attack(t - r, 0.08f);
    const float low = rumble(x) * 6.f + deep(x) * 9.f;
    out[i] =
        (0.7f * crack(x) * Decay(t, 0.05f) + low * swell) * Attack(t, 0.003f) * Tail(t, len, 0.6f);
  }
}

// The hit marker: a short, bright tick that cuts through the gunfire.
void HitMarker(std::vector<float>& out, float rate) {
  Osc a, b;
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    out[i] = (a.Sine(2900, rate) + 0.5f * b.Triangle(4300, rate)) * Attack(t, 0.001f) *
             Decay(t, 0.018f) * Tail(t, len, 0.02f);
  }
}

// A kill: the tick with a falling second note under it, rounder and longer.
void KillConfirm(std::vector<float>& out, float rate) {
  Osc a, b, c;
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    float s = (a.Sine(2600, rate) + 0.4f * b.Sine(5200, rate)) * Decay(t, 0.03f);
    if (t > 0.07f) {
      const float u = t - 0.07f;
      s +=
          0.9f * c.Triangle(1250.f * (1.f - 0.15f * u), rate) * Attack(u, 0.003f) * Decay(u, 0.12f);
    }
    out[i] = s * Attack(t, 0.001f) * Tail(t, len, 0.06f);
  }
}

// Being hit: a dull body thump with a muffled crunch.
void Hurt(std::vector<float>& out, float rate) {
  Noise noise(111);
  LowPass lp(420, rate);
  Osc thump;
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float low = thump.Sine(95.f * (1.f + 0.9f * Decay(t, 0.03f)), rate) * Decay(t, 0.09f);
    out[i] = (0.9f * low + 0.6f * lp(noise.Next()) * 3.f * Decay(t, 0.05f)) * Attack(t, 0.002f) *
             Tail(t, len, 0.05f);
  }
}

// A heartbeat that loops: lub, dub, rest, each a soft low thud.
void Heartbeat(std::vector<float>& out, float rate) {
  Osc lub, dub;
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    float s =
        lub.Sine(58.f * (1.f + 0.5f * Decay(t, 0.02f)), rate) * Attack(t, 0.008f) * Decay(t, 0.07f);
    if (t > 0.24f) {
      const float u = t - 0.24f;
      s += 0.7f * dub.Sine(52.f * (1.f + 0.4f * Decay(u, 0.02f)), rate) * Attack(u, 0.008f) *
           Decay(u, 0.06f);
    }
    out[i] = s * Tail(t, len, 0.05f);
  }
}

// A swing through the air: a band of noise that sweeps up and falls away, the whoosh of a tool
// or a blade.
void Swing(std::vector<float>& out, float rate) {
  Noise noise(111);
  LowPass low(400, rate), high(200, rate);
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float sweep = std::sin(3.14159f * std::min(t / (len * 0.8f), 1.f));  // 0 -> 1 -> 0
    low.SetCutoff(500 + 2600 * sweep, rate);
    high.SetCutoff(250 + 1200 * sweep, rate);
    const float x = noise.Next();
    const float band = low(x) - high(x);  // what lies between the two cutoffs
    out[i] = band * sweep * sweep * Tail(t, len, 0.04f);
  }
}

// Eating: three soft, crunchy bites in a row, each a little lower.
void Eat(std::vector<float>& out, float rate) {
  Noise noise(121);
  LowPass body(1800, rate);
  Osc thud;
  const float len = static_cast<float>(out.size()) / rate;
  const float bites[] = {0.f, 0.14f, 0.28f};
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float x = body(noise.Next());
    float s = 0;
    for (size_t b = 0; b < std::size(bites); ++b) {
      const float since = t - bites[b];
      if (since < 0) continue;
      const float crunch = x * Decay(since, 0.03f) * Attack(since, 0.002f);
      const float jaw = thud.Sine(140.f - 15.f * static_cast<float>(b), rate) * Decay(since, 0.04f);
      s += (crunch * 1.6f + 0.5f * jaw) * (1.f - 0.2f * static_cast<float>(b));
    }
    out[i] = s * Tail(t, len, 0.05f);
  }
}

// The magazine seated: a sharp metallic click.
void ReloadDone(std::vector<float>& out, float rate) {
  Noise noise(121);
  Osc ping;
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    out[i] = (noise.Next() * 0.8f + ping.Sine(3100, rate) * 0.7f) * Decay(t, 0.012f) *
             Tail(t, len, 0.03f);
  }
}

// A new objective: two soft bell notes rising.
void Objective(std::vector<float>& out, float rate) {
  Melody(out, rate, {10, 17}, 0.12f, 0.35f);
}

// A bullet into the ground: a short, dark thud of noise.
void Impact(std::vector<float>& out, float rate) {
  Noise noise(131);
  LowPass lp(1100, rate);
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    out[i] = (lp(noise.Next()) * 3.f + 0.3f * noise.Next() * Decay(t, 0.004f)) * Decay(t, 0.035f) *
             Attack(t, 0.0008f) * Tail(t, len, 0.03f);
  }
}

// A bow's release: the string's low twang under a short rush of air.
void BowShot(std::vector<float>& out, float rate) {
  Noise noise(131);
  LowPass air(2400, rate);
  Osc string;
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float pitch = 110.f + 40.f * Decay(t, 0.02f);
    const float twang = (string.Triangle(pitch, rate) * 0.8f) * Decay(t, 0.12f);
    const float rush = air(noise.Next()) * Decay(t, 0.06f) * Attack(t, 0.004f);
    out[i] = (twang + 1.4f * rush) * Tail(t, len, 0.05f);
  }
}

// The creatures' voices: a buzz (a saw at the voice's pitch over its lower octave, with breath
// noise) through a formant that opens and closes with the cry, roughened by a growl (a fast
// tremble of the loudness). Each kind has its own pitch, formant, growl and breath; each cry its
// own contour of pitch, opening and loudness.
struct CreatureVoice {
  float hz;        // the voice's pitch
  float formant;   // where its brightness sits, Hz
  float growl_hz;  // how fast it trembles
  float growl;     // how deep (0 .. 1)
  float breath;    // how much hiss
  float vibrato;   // pitch wobble, a share of the pitch
  uint32_t seed;
};

enum class Cry { Howl, Scream, Bark, Snarl, Yelp, Groan };

void CreatureCry(std::vector<float>& out, float rate, const CreatureVoice& v, Cry cry) {
  constexpr float kPi = 3.14159265f;
  Osc saw, sub, wobble, tremble;
  Noise noise(v.seed + static_cast<uint32_t>(cry) * 7u);
  LowPass formant(v.formant, rate), hiss(v.formant * 1.6f, rate);
  const float len = static_cast<float>(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float u = t / len;
    float pitch = 1, open = 1, env = 1, growl = v.growl, breath = v.breath;
    switch (cry) {
      case Cry::Howl:  // a long rise and fall
        pitch = 0.75f + 0.55f * std::sin(kPi * std::min(u * 1.3f, 1.f)) - 0.25f * u;
        open = 0.4f + 0.6f * std::sin(kPi * u);
        break;
      case Cry::Scream:  // high and harsh
        pitch = 1.25f + 0.6f * std::sin(kPi * u) - 0.3f * u;
        open = 0.7f + 0.3f * std::sin(kPi * u);
        growl *= 0.7f;
        break;
      case Cry::Bark: {  // two short shouts
        const float half = std::fmod(u * 2.f, 1.f);
        pitch = 1.15f - 0.35f * half;
        env = std::sqrt(std::max(0.f, std::sin(kPi * half)));
        open = 0.8f;
        break;
      }
      case Cry::Snarl:  // low, rough and breathy
        pitch = 0.8f - 0.25f * u;
        growl = std::min(1.f, growl * 1.8f + 0.2f);
        breath *= 1.6f;
        open = 0.6f;
        break;
      case Cry::Yelp:  // a sharp cry that drops at once
        pitch = 0.9f + 1.1f * std::exp(-5.f * u);
        open = 1.f - 0.5f * u;
        growl *= 0.4f;
        break;
      case Cry::Groan:  // sinking away
        pitch = 1.05f * std::pow(0.4f, u);
        open = 0.6f - 0.4f * u;
        growl *= 1.2f;
        break;
    }
    const float f = v.hz * pitch * (1.f + v.vibrato * wobble.Sine(6.5f, rate));
    formant.SetCutoff(v.formant * (0.35f + open), rate);
    const float buzz = saw.Saw(f, rate) + 0.35f * sub.Sine(f * 0.5f, rate);
    const float voice = formant(buzz) + breath * 2.f * hiss(noise.Next());
    const float am = 1.f - std::min(growl, 1.f) * (0.5f + 0.5f * tremble.Sine(v.growl_hz, rate));
    out[i] = voice * am * env * Attack(t, 0.02f) * Tail(t, len, std::min(0.25f, len * 0.3f));
  }
}

Synth CreatureSynth(const CreatureVoice& v, Cry cry) {
  return [v, cry](std::vector<float>& out, float rate) { CreatureCry(out, rate, v, cry); };
}

constexpr CreatureVoice kCannibalVoice{230, 1500, 28, 0.35f, 0.25f, 0.03f, 201};
constexpr CreatureVoice kRunnerVoice{480, 2600, 40, 0.15f, 0.2f, 0.05f, 211};
constexpr CreatureVoice kBruteVoice{85, 700, 22, 0.6f, 0.35f, 0.02f, 221};
constexpr CreatureVoice kLeaperVoice{340, 3200, 48, 0.45f, 0.6f, 0.04f, 231};

void Normalize(std::vector<float>& out, float peak) {
  float max = 0;
  for (float s : out) max = std::max(max, std::abs(s));
  if (max <= 0) return;
  for (float& s : out) s *= peak / max;
}

}  // namespace

std::vector<float> SynthesizeClip(std::string_view name, int sample_rate) {
  const float seconds = clips::ClipSeconds(name);
  if (seconds <= 0 || sample_rate <= 0) return {};
  struct Entry {
    std::string_view name;
    Synth synth;
    float peak;
  };
  static const Entry kSynths[] = {
      {clips::kClick, Click, 0.6f},
      {clips::kBeep, Beep, 0.5f},
      {clips::kShotPistol, ShotPistol, 0.9f},
      {clips::kShotRifle, ShotRifle, 0.95f},
      {clips::kScream, Scream, 0.8f},
      {clips::kDeath, Death, 0.8f},
      {clips::kDrownDeath, DrownDeath, 0.8f},
      {clips::kWin, Win, 0.7f},
      {clips::kFail, Fail, 0.7f},
      {clips::kCountdown, Countdown, 0.55f},
      {clips::kMusicLoop, MusicLoop, 0.45f},
      {clips::kReload, Reload, 0.7f},
      {clips::kHit, Hit, 0.8f},
      {clips::kPlayerPain, PlayerPain, 0.8f},
      {clips::kRainLoop, RainLoop, 0.35f},
      {clips::kThunder, Thunder, 0.9f},
      {clips::kHitMarker, HitMarker, 0.5f},
      {clips::kKillConfirm, KillConfirm, 0.6f},
      {clips::kHurt, Hurt, 0.85f},
      {clips::kHeartbeat, Heartbeat, 0.7f},
      {clips::kReloadDone, ReloadDone, 0.6f},
      {clips::kObjective, Objective, 0.5f},
      {clips::kImpact, Impact, 0.6f},
      {clips::kSwing, Swing, 0.6f},
      {clips::kEat, Eat, 0.6f},
      {clips::kBowShot, BowShot, 0.8f},
      {clips::kCannibalHowl, CreatureSynth(kCannibalVoice, Cry::Howl), 0.8f},
      {clips::kCannibalScream, CreatureSynth(kCannibalVoice, Cry::Scream), 0.8f},
      {clips::kCannibalScream2, CreatureSynth(kCannibalVoice, Cry::Bark), 0.8f},
      {clips::kCannibalAttack, CreatureSynth(kCannibalVoice, Cry::Snarl), 0.85f},
      {clips::kCannibalHurt, CreatureSynth(kCannibalVoice, Cry::Yelp), 0.8f},
      {clips::kCannibalDeath, CreatureSynth(kCannibalVoice, Cry::Groan), 0.8f},
      {clips::kRunnerHowl, CreatureSynth(kRunnerVoice, Cry::Howl), 0.8f},
      {clips::kRunnerScream, CreatureSynth(kRunnerVoice, Cry::Scream), 0.8f},
      {clips::kRunnerScream2, CreatureSynth(kRunnerVoice, Cry::Bark), 0.8f},
      {clips::kRunnerAttack, CreatureSynth(kRunnerVoice, Cry::Snarl), 0.85f},
      {clips::kRunnerHurt, CreatureSynth(kRunnerVoice, Cry::Yelp), 0.8f},
      {clips::kRunnerDeath, CreatureSynth(kRunnerVoice, Cry::Groan), 0.8f},
      {clips::kBruteHowl, CreatureSynth(kBruteVoice, Cry::Howl), 0.8f},
      {clips::kBruteScream, CreatureSynth(kBruteVoice, Cry::Scream), 0.8f},
      {clips::kBruteScream2, CreatureSynth(kBruteVoice, Cry::Bark), 0.8f},
      {clips::kBruteAttack, CreatureSynth(kBruteVoice, Cry::Snarl), 0.85f},
      {clips::kBruteHurt, CreatureSynth(kBruteVoice, Cry::Yelp), 0.8f},
      {clips::kBruteDeath, CreatureSynth(kBruteVoice, Cry::Groan), 0.8f},
      {clips::kLeaperHowl, CreatureSynth(kLeaperVoice, Cry::Howl), 0.8f},
      {clips::kLeaperScream, CreatureSynth(kLeaperVoice, Cry::Scream), 0.8f},
      {clips::kLeaperScream2, CreatureSynth(kLeaperVoice, Cry::Bark), 0.8f},
      {clips::kLeaperAttack, CreatureSynth(kLeaperVoice, Cry::Snarl), 0.85f},
      {clips::kLeaperHurt, CreatureSynth(kLeaperVoice, Cry::Yelp), 0.8f},
      {clips::kLeaperDeath, CreatureSynth(kLeaperVoice, Cry::Groan), 0.8f},
  };
  for (const Entry& e : kSynths) {
    if (e.name != name) continue;
    const float rate = static_cast<float>(sample_rate);
    std::vector<float> out(static_cast<size_t>(std::lround(seconds * rate)), 0.f);
    e.synth(out, rate);
    Normalize(out, e.peak);
    return out;
  }
  return {};
}

}  // namespace platform
