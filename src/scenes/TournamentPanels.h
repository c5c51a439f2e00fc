// The free-play panels of the game scenes: the event timer's badge at the top right, the strip of
// buttons under the reels that switch the left column between the jackpot pools, the live top five
// (RankController) and the jackpot room (AcumuladoController), the ranking table over the reels,
// and the place-prize and room-winner pop-ups. Built only on the free-play side, in the touch game
// scene "Morvane" (the keyboard cabinet's screen has no room for them).
#pragma once

class MainScript;
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

// True when the settings name the free-play side (the panels are built then).
bool FreePlaySide();
// Builds the panels for the controller main; the screen parts go under rankCanvas (hidden while a
// bonus game is shown), the controllers and pop-ups stay outside it.
void BuildTournamentPanels(engine::Scene& scene, MainScript* main, engine::GameObject* rankCanvas);

}  // namespace scenes
