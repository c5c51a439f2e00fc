// The immediate-mode pass: commands at the top layer under the current matrix and colour, which
// go back to identity and white at the first use in each frame.
#include "platform/Gui.h"

#include "platform/Engine.h"

namespace engine {

namespace {

struct GuiState {
  Mat2D matrix;
  Color color;
  long long frame = -1;  // frame the state belongs to
};

GuiState& S() {
  static GuiState s;
  long long frame = Time::frameCount();
  if (s.frame != frame) {
    s.matrix = {};
    s.color = {};
    s.frame = frame;
  }
  return s;
}

}  // namespace

Mat2D& GUI::matrix() { return S().matrix; }

Color& GUI::color() { return S().color; }

void GUI::Reset() {
  S().matrix = {};
  S().color = {};
}

void GUI::DrawTexture(const Rect& rect, const Sprite& sprite) {
  Engine::drawList().Texture(kLayer, sprite.texture, rect, sprite.source, color(), matrix());
}

void GUI::DrawTexture(const Rect& rect, const SpritePtr& sprite) {
  if (sprite) DrawTexture(rect, *sprite);
}

void GUI::DrawTexture(const Rect& rect, TextureId texture) {
  Engine::drawList().Texture(kLayer, texture, rect, {}, color(), matrix());
}

void GUI::DrawRect(const Rect& rect, const Color& c) {
  Engine::drawList().FillRect(kLayer, rect, c, matrix());
}

void GUI::Label(const Rect& rect, const std::string& text, float size, TextAlign align) {
  Engine::drawList().Text(kLayer, rect, text, size, color(), align, false, matrix());
}

void GUI::TextArea(const Rect& rect, const std::string& text, float size) {
  Engine::drawList().Text(kLayer, rect, text, size, color(), TextAlign::UpperLeft, true, matrix());
}

void GUI::DrawLine(const std::vector<Vec2>& points, float width, const Color& c) {
  Engine::drawList().Line(kLayer, points, width, c, matrix());
}

}  // namespace engine

