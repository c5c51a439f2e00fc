// The stroke primitive of the immediate-mode drawing pass: one straight stroke between two points
// (screen pixels, origin top left, y down), drawn as a shared 1 x 1 opaque white texture stretched
// to the stroke's length and width and turned to its direction. Call it from OnGUI only. An absent
// colour means the drawing pass's current text colour; an absent width means 1.
#pragma once
#include "platform/Draw.h"
#include "platform/Math.h"

class DrawLine {
 public:
  // Stroke from the rectangle's corner (x, y) to (x + w, y + h).
  static void Create(engine::Rect rect);
  // The same, coloured.
  static void Create(engine::Rect rect, engine::Color color);
  // The same, of the given width (px).
  static void Create(engine::Rect rect, float width);
  // The same, coloured and of the given width (px).
  static void Create(engine::Rect rect, engine::Color color, float width);
  // Stroke from pointA to pointB.
  static void Create(engine::Vec2 pointA, engine::Vec2 pointB);
  // Coloured.
  static void Create(engine::Vec2 pointA, engine::Vec2 pointB, engine::Color color);
  // Of the given width (px).
  static void Create(engine::Vec2 pointA, engine::Vec2 pointB, float width);
  // The primitive itself: saves the pass's matrix and colour, draws, restores them.
  static void Create(engine::Vec2 pointA, engine::Vec2 pointB, engine::Color color, float width);
  // The same with the stroke's StrokeMatrix(pointA, pointB, width) made beforehand.
  static void CreateWithMatrix(engine::Vec2 pointA, const engine::Mat2D& stroke, engine::Color color);

  // Angle of the stroke in degrees: 0 for a length below 1e-15, else the angle between pointB -
  // pointA and the x axis (0 ... 180), negated when pointB lies above pointA.
  static float StrokeAngle(engine::Vec2 pointA, engine::Vec2 pointB);
  // The transform that maps the 1 x 1 rectangle at pointA onto the stroke: a scale by (length,
  // width) about (pointA.x, pointA.y + 0.5), then a rotation by StrokeAngle about pointA.
  static engine::Mat2D StrokeMatrix(engine::Vec2 pointA, engine::Vec2 pointB, float width);
  // The shared 1 x 1 opaque white texture, made on first use.
  static engine::TextureId LineTex();
  // Forgets the texture (the engine was restarted; the next use makes a new one).
  static void ResetLineTex();
};
