#pragma once
// The one instance of a component type in the loaded scenes: the first request finds it and
// keeps it; once it is destroyed (a scene change) the next request looks again.
#include "engine/engine.h"
#include "engine/ref.h"

namespace survival_kit {

template <class T>
class SceneSingleton {
 public:
  static T* Get() {
    engine::Ref<T>& kept = Slot();
    if (!kept) {
      engine::Engine* eng = engine::Engine::Current();
      if (!eng || !eng->HasActiveScene()) return nullptr;
      kept = eng->FindObjectOfType<T>();
    }
    return kept.get();
  }
  static void Set(T* instance) { Slot() = instance; }
  static void Reset() { Slot().reset(); }

 private:
  static engine::Ref<T>& Slot() {
    static engine::Ref<T> kept;
    return kept;
  }
};

}  // namespace survival_kit
