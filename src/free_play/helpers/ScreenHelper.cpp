// Screen helpers of the 4:3 picture (see ScreenHelper.h).
#include "free_play/helpers/ScreenHelper.h"

#include "platform/Config.h"
#include "platform/Engine.h"

void ScreenHelper::SetResolution(int width, int height) {
  if (width <= 0) return;  // no aspect to keep
  const int screenWidth = engine::Application::screenWidth();
  // Multiplying before dividing keeps the integer result: 800 x 600 asked at a screen width of
  // 1024 gives 600 * 1024 / 800 = 768.
  engine::Application::SetResolution(screenWidth, height * screenWidth / width, engine::Config::Get().fullscreen);
}

ScreenVector ScreenHelper::ScaleVector(ScreenVector v) {
  // At a width of 1600 the factor is 2.
  const float factor = static_cast<float>(engine::Application::screenWidth()) / 800.0f;
  return {v.x * factor, v.y * factor, v.z * factor};
}
