// The controller's operations on the reels, the line markers, the win presentation, the attract
// mode and the texts of the game screen; each hands the work to the part of the screen that does it.
#include "game/MainScript.h"
#include "game/lines/PaylineDrawing.h"
#include "game/lines/WinCells.h"
#include "platform/Scene.h"
#include "store/Variaveis.h"

// ---- Reels -----------------------------------------------------------------------------------------

void MainScript::InitSlot() {
  apBet = 4;
  lineBet = kLines;
  markers.InitMarkers();
  reels.InitSlot();
  slotLinhas = paylines::SlotLinhas();
  attract.StartCreditMonitor();
}

void MainScript::InitRolos() {
  texts.txtLinha = txtLinha;
  texts.InitRolos(jogoSelecionado);
}

void MainScript::SetSlot(int reel, int top, int middle, int bottom) { reels.SetSlot(reel, top, middle, bottom); }

void MainScript::RandSlot() { reels.RandSlot(); }

void MainScript::RemoveAnimSlot() { reels.RemoveAnimSlot(); }

bool MainScript::Rodando() const { return reels.Rodando(); }

// ---- Lines and win presentation -----------------------------------------------------------------

void MainScript::LimpaLinhas() { markers.LimpaLinhas(); }

void MainScript::ShowLine(int l) { markers.ShowLine(l); }

void MainScript::showCut() { markers.showCut(); }

void MainScript::TestaLinha(int l) { markers.TestaLinha(l); }

void MainScript::HighLightSlot(int linha, int figura) {
  paylines::HighLightSlot(reels, plna, linha, figura, slotLinhas);
}

void MainScript::ShowAnimSlotWin(int linha, int figura) {
  paylines::AnimateWinCells(reels, plna, linha, figura, slotLinhas);
  // A bonus won in the same round plays first; its exit offers the double-up on what it leaves.
  if (!jogaAuto && !BonusDue()) canDouble = true;
}

// ---- Attract mode --------------------------------------------------------------------------------

void MainScript::LinhaDemo() { attract.LinhaDemo(); }

void MainScript::DemoDisplay() { attract.DemoDisplay(); }

void MainScript::MonitCred() { attract.MonitCred(); }

// ---- Texts and lines of the drawing pass ----------------------------------------------------------

GameTexts::Values MainScript::TextValues() const {
  GameTexts::Values v;
  v.credito = credito;
  v.apBet = apBet;
  v.lineBet = lineBet;
  v.premio = premio;
  v.pago = pago;
  v.acumMin = acumMin;
  v.acumMed = acumMed;
  v.acumMax = acumMax;
  v.jogaAuto = jogaAuto;
  return v;
}

void MainScript::drawTexts() { texts.drawTexts(TextValues()); }

void MainScript::OnGUI() {
  if (start == 0 || !InGameScreen()) return;
  texts.DrawFrame(TextValues());
  const paylines::LineSet set = keyboard ? paylines::LineSet::Classic : paylines::LineSet::Standard;
  paylines::DrawLines(set, linhas, dontDrawLine);
}
