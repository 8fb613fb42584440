#pragma once
// The GL entry points. The desktop GL library exports every core function (through GLVND's
// dispatch, also for an ES context), so they are called directly instead of through a loader.
// Android's GLESv3 exports the ES 3.0 functions the same way; the renderer uses only those.
#ifdef __ANDROID__
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif
