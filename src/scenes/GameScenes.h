// The builders of the two game scenes: "Morvane" (touch screen) and "GameClassico" (keyboard
// cabinet). Both build the same game on an 800 x 600 picture; they differ in where the reels and
// line markers sit and in which payline drawing the controller uses.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// Builds the touch game scene "Morvane".
void BuildMorvane(engine::Scene& scene);
// Builds the keyboard cabinet's game scene "GameClassico".
void BuildGameClassico(engine::Scene& scene);

}  // namespace scenes
