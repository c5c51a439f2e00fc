// Rectangles of the presentation components: a widget or renderer of size (w, h) is centred on
// its object, in the object's local pixels, and placed on screen by the object's world matrix
// (position, scale and rotation of the object and its parents).
#pragma once
#include "platform/Math.h"

namespace engine {

class GameObject;

// The local rectangle of a size centred on the origin: {-w/2, -h/2, w, h}.
Rect CenteredRect(Vec2 size);
// Inverse of an affine matrix; false (and out untouched) when it is singular.
bool Invert(const Mat2D& m, Mat2D& out);
// A screen point in the object's local pixels; false when its world matrix is singular (a zero
// scale).
bool ScreenToLocal(const GameObject& object, Vec2 screenPoint, Vec2& local);
// True when the screen point lies in the centred rectangle of this size as placed on screen.
bool HitsCenteredRect(const GameObject& object, Vec2 size, Vec2 screenPoint);
// The screen-space bounding box of the centred rectangle as placed on screen.
Rect ScreenBounds(const GameObject& object, Vec2 size);

}  // namespace engine
