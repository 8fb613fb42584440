#pragma once
// Shows the survivor being hurt: on every approved health loss a full-screen blood image flashes
// with a strength that follows the damage, and, when the damage has a point of origin, an
// indicator on a circle around the screen's centre points towards where the hit came from and
// keeps pointing there, relative to the view, while it fades.
//
// The indicator's pose is kept on m_IndicatorRT's transform in canvas units around the screen
// centre (x right, y up): its local rotation turns about the screen's forward axis, positive
// counter-clockwise, and its local position is its rotated up direction times
// m_IndicatorDistance.
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "kits/survival/hub/entity_event_hub.h"
#include "kits/survival/presentation/image_pulse.h"
#include "survival/player_component.h"

class DamageGUI : public HudComponent {
 public:
  survival_kit::ImagePulse m_BloodScreenFader;
  engine::Ref<engine::GameObject> m_IndicatorRT;
  survival_kit::ImagePulse m_IndicatorFader;
  int m_IndicatorDistance = 128;
  engine::Vec3 m_LastHitPoint{0, 0, 0};

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void OnSuccess_ChangeHealth(const survival_kit::HealthChangeData& healthEventData);

  // The indicator's angle on screen (degrees, counter-clockwise) and its offset from the centre
  // in canvas units (y up), as last set.
  float IndicatorAngle() const { return angle_; }
  engine::Vec2 IndicatorOffset() const;

 private:
  engine::Ref<PlayerEventHandler> hooked_;
  float angle_ = 0;
};
