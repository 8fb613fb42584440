#pragma once
// Components without fields or behaviour that scenes carry; they exist so that those scenes
// load unchanged.
#include "engine/component.h"

class GravityController : public engine::Component {};

class uGUITools : public engine::Component {};
