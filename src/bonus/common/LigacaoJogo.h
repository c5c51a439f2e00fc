// How a screen loaded over the game finds what it works with: the round controller on the game
// scene's object "Main Camera", the machine store on the object tagged "Dbase" (or a store of the
// screen's own, which works on the same preference keys), and its own objects by name.
#pragma once
#include <memory>
#include <string_view>

class Database;
class MainScript;
namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace bonus {

// The round controller on "Main Camera"; null, with an error naming the screen, when the game
// scene is not loaded.
MainScript* Controlador(std::string_view tela);
// The store on the object tagged "Dbase", or propria (made on first need) when there is none.
Database* Base(std::unique_ptr<Database>& propria);
// The live object of this name in the scene of the component, or null.
engine::GameObject* NaCena(const engine::Component& c, std::string_view nome);

}  // namespace bonus
