// How a screen loaded over the game finds what it works with: its host (the round controller) and
// the outcome generator on the game scene's object "Main Camera", the machine store on the object
// tagged "Dbase" (or a store of the screen's own, which works on the same preference keys), its own
// objects by name, and the removal of its own objects when it leaves.
#pragma once
#include <memory>
#include <string_view>

class Database;
class GeneratorNew2;
namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace bonus {

class BonusHost;

// The host on "Main Camera"; null, with an error naming the screen, when the game scene is not
// loaded.
BonusHost* Controlador(std::string_view tela);
// The outcome generator on "Main Camera" (the round's bonus triggers), or null.
GeneratorNew2* Gerador();
// The store on the object tagged "Dbase", or propria (made on first need) when there is none.
Database* Base(std::unique_ptr<Database>& propria);
// The live object of this name in the scene of the component, or null.
engine::GameObject* NaCena(const engine::Component& c, std::string_view nome);
// Destroys the shown objects of the component's own scene that carry this tag. Screens share tags
// ("morango" marks the strawberries of the pick and of the double-up), so a screen that leaves
// must not touch what another screen still shows.
void DestroiDaCena(const engine::Component& c, std::string_view tag);

}  // namespace bonus
