/*
 * Registers a marker component, which has no fields or behaviour of its own.
 */
#include "toolkit/sprites/SpriteTouchCamera.h"

#include "engine/scene/Fields.h"

REGISTER_CLASS(SpriteTouchCamera);
