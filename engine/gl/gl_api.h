#pragma once
// The GL entry points. The desktop GL library exports every core function (through GLVND's
// dispatch, also for an ES context), so they are called directly instead of through a loader.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
