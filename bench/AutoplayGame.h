// The game scene "Morvane" headless on a fresh in-memory store, played by autoplay with the credit
// kept up: the set-up the frame benchmarks share.
#pragma once
#include "game/MainScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "scenes/GameScenes.h"
#include "store/Variaveis.h"

namespace bench_game {

// Keeps autoplay on and the credit up, as a player feeding the machine would.
inline void KeepPlaying(MainScript& m) {
  const bool idle = !m.jogando && !m.TemBonus && Variaveis::curScene == Variaveis::mainScene;
  if (!idle) return;
  if (m.credito < m.TotalBet() && m.eFix <= 0 && !m.pgAgendado) m.PoeCredito(100000);
  if (!m.jogaAuto && m.eFix <= 0) m.jAutoClick();
}

// Opens the store and the engine and loads the game scene; its controller.
inline MainScript& StartGame() {
  engine::Debug::SetEcho(false);
  engine::PlayerPrefs::Open(":memory:");
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::SetInt("credito", 1000000);
  engine::PlayerPrefs::SetInt("dificul", 40);
  engine::Engine::Init();
  Variaveis::Reset();
  engine::SceneManager::Register("Morvane", scenes::BuildMorvane);
  engine::SceneManager::LoadSceneNow("Morvane");
  engine::Engine::Step();
  return *engine::GameObject::Find("Main Camera")->GetComponent<MainScript>();
}

inline void StopGame() {
  engine::Engine::Shutdown();
  engine::PlayerPrefs::Close();
}

}  // namespace bench_game
