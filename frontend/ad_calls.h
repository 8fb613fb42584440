#pragma once
// The ad controller's operations that the front end asks for. Each goes through the
// process-wide controller; when none runs (a scene started without one, a test), it logs and
// the screen goes on, since an advertisement is never a reason to block the player.
namespace frontend {

void ShowInterstitial();
void RevokeConsent();
// True when the advertising SDK treats the player as subject to GDPR.
bool GdprApplies();

}  // namespace frontend
