// Where texts, buttons and pieces stand on each 800 x 600 screen of the Morvane theme: the
// pictures under assets/Game are drawn around these rectangles (screen pixels, origin top left).
// Written by tools/art/make_art.py from tools/art/layout.py together with the art; edit the layout
// there and run the tool again.
#pragma once
#include <array>
#include <vector>

#include "platform/Math.h"

namespace Skin::layout {

// Centre of a rectangle.
constexpr engine::Vec2 Center(const engine::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
// Size of a rectangle.
constexpr engine::Vec2 Size(const engine::Rect& r) { return {r.w, r.h}; }

// ---- Game screen ("Game/telabot") ----
// The five reels (x 196 to 755, three rows of 102 px).
inline constexpr engine::Rect kReelArea{196, 108, 559, 306};
// Windows of the jackpot pool texts, top to bottom: TextAcum_3 (five pumpkins), TextAcum_2 (five devils), TextAcum_1 (four pumpkins).
inline constexpr std::array<engine::Rect, 3> kPoolTexts = {{
    {16, 150, 126, 34},
    {16, 270, 126, 34},
    {16, 390, 126, 34},
}};
// Window of TextCredito.
inline constexpr engine::Rect kCreditText{160, 478, 140, 30};
// Window of TextAposta2.
inline constexpr engine::Rect kBetPerLineText{308, 478, 62, 30};
// Window of the line count (txtLinha).
inline constexpr engine::Rect kLinesText{378, 478, 62, 30};
// Window of TextAposta.
inline constexpr engine::Rect kTotalBetText{448, 478, 80, 30};
// Window of TextPremio.
inline constexpr engine::Rect kPrizeText{536, 478, 120, 30};
// Window of TextPago / "PAGO: " and the amount.
inline constexpr engine::Rect kPaidText{664, 478, 128, 30};
// Button LinhasMenos ("Game/linha_menos"); the picture has this size and carries its label.
inline constexpr engine::Rect kLinesDownButton{167, 517, 46, 46};
// Button Linhas ("Game/linha"); the picture has this size and carries its label.
inline constexpr engine::Rect kLinesUpButton{217, 517, 46, 46};
// Button ApostaMenos ("Game/aposta_menos"); the picture has this size and carries its label.
inline constexpr engine::Rect kBetDownButton{277, 517, 46, 46};
// Button Aposta ("Game/aposta"); the picture has this size and carries its label.
inline constexpr engine::Rect kBetUpButton{327, 517, 46, 46};
// Button ApmClick ("Game/max"); the picture has this size and carries its label.
inline constexpr engine::Rect kMaxBetButton{384, 516, 72, 56};
// Button jAutoClick ("Game/btnauto"); the picture has this size and carries its label.
inline constexpr engine::Rect kAutoButton{462, 516, 72, 56};
// Button Tabela_Click ("Game/tabela"); the picture has this size and carries its label.
inline constexpr engine::Rect kTableButton{540, 516, 72, 56};
// Button DobrarNew ("Game/dobrar", animated "Game/dobrar_a" / "_b"); the picture has this size and carries its label.
inline constexpr engine::Rect kDoubleButton{618, 516, 72, 56};
// Button Jogar ("Game/joga"); the picture has this size and carries its label.
inline constexpr engine::Rect kPlayButton{698, 508, 96, 84};
// Button menuClik ("Game/menu"); the picture has this size and carries its label.
inline constexpr engine::Rect kMenuButton{8, 509, 68, 38};
// Button PoeCredito ("Game/credito"); the picture has this size and carries its label.
inline constexpr engine::Rect kCreditButton{82, 509, 68, 38};
// Button PagamentoClick ("Game/pagar"); the picture has this size and carries its label.
inline constexpr engine::Rect kPayoutButton{8, 558, 142, 32};
// The autoplay indicator "auto" ("Game/auto").
inline constexpr engine::Rect kAutoIndicator{668, 21, 104, 38};
// The no-credit sign "ic" ("Game/ic").
inline constexpr engine::Rect kNoCreditSign{305, 226, 340, 70};
// The pay-out screen pgtScreen ("Game/pgt").
inline constexpr engine::Rect kPayoutPanel{255, 126, 440, 270};
// Window of the text "pgt_Credito".
inline constexpr engine::Rect kPayoutCreditoText{285, 197, 380, 36};
// Window of the text "pgt_Dinheiro".
inline constexpr engine::Rect kPayoutDinheiroText{285, 242, 380, 40};
// Window of the text "pgt_Valida".
inline constexpr engine::Rect kPayoutValidaText{285, 292, 380, 28};
// Confirm button ("Game/pgt_confirmar").
inline constexpr engine::Rect kPayoutConfirm{310, 338, 150, 44};
// Cancel button ("Game/pgt_cancelar").
inline constexpr engine::Rect kPayoutCancel{490, 338, 150, 44};

// ---- Keyboard cabinet game screen ("Game/telabot_teclado"), scene GameClassico ----
// The five reels (x 50 to 750, three rows of 114 px).
inline constexpr engine::Rect kClassicoReelArea{50, 116, 700, 342};
// Windows of the pool texts, left to right: TextAcum_3, TextAcum_2, TextAcum_1.
inline constexpr std::array<engine::Rect, 3> kClassicoPoolTexts = {{
    {126, 55, 130, 32},
    {387, 55, 130, 32},
    {648, 55, 130, 32},
}};
// Window of TextCredito.
inline constexpr engine::Rect kClassicoCreditText{10, 528, 150, 22};
// Window of TextAposta2.
inline constexpr engine::Rect kClassicoBetPerLineText{172, 528, 92, 22};
// Window of the line count (txtLinha).
inline constexpr engine::Rect kClassicoLinesText{278, 528, 92, 22};
// Window of TextAposta.
inline constexpr engine::Rect kClassicoTotalBetText{384, 528, 59, 22};
// Window of TextPremio.
inline constexpr engine::Rect kClassicoPrizeText{451, 528, 126, 22};
// Window of TextPago / "PAGO: " and the amount.
inline constexpr engine::Rect kClassicoPaidText{585, 528, 110, 22};
// Button LinhasMenos ("Game/linha_menos"), drawn over this rectangle.
inline constexpr engine::Rect kClassicoLinesDownButton{278, 554, 46, 46};
// Button Linhas ("Game/linha"), drawn over this rectangle.
inline constexpr engine::Rect kClassicoLinesUpButton{324, 554, 46, 46};
// Button ApostaMenos ("Game/aposta_menos"), drawn over this rectangle.
inline constexpr engine::Rect kClassicoBetDownButton{172, 554, 46, 46};
// Button Aposta ("Game/aposta"), drawn over this rectangle.
inline constexpr engine::Rect kClassicoBetUpButton{218, 554, 46, 46};
// Button ApmClick ("Game/max"), drawn over this rectangle.
inline constexpr engine::Rect kClassicoMaxBetButton{384, 554, 59, 46};
// Button jAutoClick ("Game/btnauto"), drawn over this rectangle.
inline constexpr engine::Rect kClassicoAutoButton{451, 554, 59, 46};
// Button Tabela_Click ("Game/tabela"), drawn over this rectangle.
inline constexpr engine::Rect kClassicoTableButton{518, 554, 59, 46};
// Button DobrarNew ("Game/dobrar", animated "Game/dobrar_a" / "_b"), drawn over this rectangle.
inline constexpr engine::Rect kClassicoDoubleButton{585, 554, 59, 46};
// Button Jogar ("Game/joga"), drawn over this rectangle.
inline constexpr engine::Rect kClassicoPlayButton{700, 515, 96, 84};
// Button menuClik ("Game/menu"), drawn over this rectangle.
inline constexpr engine::Rect kClassicoMenuButton{8, 6, 68, 38};
// Button PagamentoClick ("Game/pagar"), drawn over this rectangle.
inline constexpr engine::Rect kClassicoPayoutButton{650, 9, 142, 32};
// The legend of the credit keys 1, 2 and 5.
inline constexpr engine::Rect kClassicoCreditKeys{10, 556, 150, 40};
// The autoplay indicator "auto" ("Game/auto").
inline constexpr engine::Rect kClassicoAutoIndicator{128, 6, 104, 38};
// The no-credit sign "ic" ("Game/ic").
inline constexpr engine::Rect kClassicoNoCreditSign{230, 252, 340, 70};
// The pay-out screen pgtScreen ("Game/pgt"); its texts and buttons keep their places in it.
inline constexpr engine::Rect kClassicoPayoutPanel{180, 152, 440, 270};

// ---- Double-up ("Game/telad") ----
// The strawberries "morango_0" ... "morango_3".
inline constexpr std::array<engine::Rect, 4> kDobraStrawberries = {{
    {96, 226, 128, 128},
    {256, 226, 128, 128},
    {416, 226, 128, 128},
    {576, 226, 128, 128},
}};
// The markers "dobrou_0" ... "dobrou_3" (sheet sprite 25).
inline constexpr std::array<engine::Rect, 4> kDobraDoubled = {{
    {96, 126, 128, 128},
    {256, 126, 128, 128},
    {416, 126, 128, 128},
    {576, 126, 128, 128},
}};
// Window of the credit text.
inline constexpr engine::Rect kDobraCreditText{120, 472, 220, 40};
// Window of the pending prize text.
inline constexpr engine::Rect kDobraPrizeText{460, 472, 220, 40};
// The leave button ("Game/voltar").
inline constexpr engine::Rect kDobraBack{610, 536, 160, 52};
// The keyboard help panel informacao ("Game/dobra_info").
inline constexpr engine::Rect kDobraInfo{100, 542, 380, 40};
// The keyboard's selection marker morSel under each strawberry.
inline constexpr std::array<engine::Rect, 4> kDobraSelect = {{
    {138, 394, 44, 36},
    {298, 394, 44, 36},
    {458, 394, 44, 36},
    {618, 394, 44, 36},
}};

// ---- Strawberry pick ("Game/telab") ----
// The twelve strawberries in board order (rows from the top, four per row).
inline constexpr std::array<engine::Rect, 12> kMorangoStrawberries = {{
    {48, 104, 128, 128},
    {176, 104, 128, 128},
    {304, 104, 128, 128},
    {432, 104, 128, 128},
    {48, 232, 128, 128},
    {176, 232, 128, 128},
    {304, 232, 128, 128},
    {432, 232, 128, 128},
    {48, 360, 128, 128},
    {176, 360, 128, 128},
    {304, 360, 128, 128},
    {432, 360, 128, 128},
}};
// The prize label under each strawberry.
inline constexpr std::array<engine::Rect, 12> kMorangoLabels = {{
    {64, 208, 96, 24},
    {192, 208, 96, 24},
    {320, 208, 96, 24},
    {448, 208, 96, 24},
    {64, 336, 96, 24},
    {192, 336, 96, 24},
    {320, 336, 96, 24},
    {448, 336, 96, 24},
    {64, 464, 96, 24},
    {192, 464, 96, 24},
    {320, 464, 96, 24},
    {448, 464, 96, 24},
}};
// Window of txtBonus.
inline constexpr engine::Rect kMorangoBonusText{610, 180, 168, 40};
// Window of txtPremio.
inline constexpr engine::Rect kMorangoPrizeText{610, 296, 168, 40};
// Window of txtCredito.
inline constexpr engine::Rect kMorangoCreditText{610, 412, 168, 40};
// The end banner txtFim ("Game/morango_fim", carrying "FIM DO BÔNUS"), over the title.
inline constexpr engine::Rect kMorangoEnd{102, 18, 500, 60};

// ---- Cauldron ("Game/telab2") ----
// The cauldrons "caldera_0" ... "caldera_4" (and the pumpkins).
inline constexpr std::array<engine::Rect, 5> kCaldeiraoPots = {{
    {26, 297, 140, 150},
    {178, 297, 140, 150},
    {330, 297, 140, 150},
    {482, 297, 140, 150},
    {634, 297, 140, 150},
}};
// The number displays "num_0" ... "num_4".
inline constexpr std::array<engine::Rect, 5> kCaldeiraoNumbers = {{
    {36, 204, 120, 56},
    {188, 204, 120, 56},
    {340, 204, 120, 56},
    {492, 204, 120, 56},
    {644, 204, 120, 56},
}};
// Window of txtBonus.
inline constexpr engine::Rect kCaldeiraoBonusText{40, 521, 220, 38};
// Window of txtPremio.
inline constexpr engine::Rect kCaldeiraoPrizeText{290, 521, 220, 38};
// Window of txtCredito.
inline constexpr engine::Rect kCaldeiraoCreditText{540, 521, 220, 38};
// Window of the pumpkin round's title (empty in the pot round).
inline constexpr engine::Rect kCaldeiraoRoundTitle{140, 122, 520, 40};
// The tag over the chosen cauldron's number display.
inline constexpr std::array<engine::Rect, 5> kCaldeiraoChoice = {{
    {34, 174, 124, 22},
    {186, 174, 124, 22},
    {338, 174, 124, 22},
    {490, 174, 124, 22},
    {642, 174, 124, 22},
}};

// ---- Dice ("Game/telab3") ----
// The dice "dado_1" ... "dado_5" where they float before the pick.
inline constexpr std::array<engine::Rect, 5> kDiceStart = {{
    {120, 110, 80, 80},
    {240, 110, 80, 80},
    {360, 110, 80, 80},
    {480, 110, 80, 80},
    {600, 110, 80, 80},
}};
// Top of the table the chosen die falls onto (y, px).
inline constexpr float kDiceFloorY = 452;
// Window of txtPremio.
inline constexpr engine::Rect kDicePrizeText{280, 526, 240, 44};
// The key of each die, under its ring (keyboard cabinets).
inline constexpr std::array<engine::Rect, 5> kDiceKeys = {{
    {140, 208, 40, 24},
    {260, 208, 40, 24},
    {380, 208, 40, 24},
    {500, 208, 40, 24},
    {620, 208, 40, 24},
}};
// Window of the multiplier shown over the fallen die (its x follows the die).
inline constexpr engine::Rect kDiceResult{320, 306, 160, 64};

// ---- Roulette ("Game/tela25b2") ----
// The wheel ("Game/roleta"); multiplier k + 1 is under the pointer at rotation 15 k degrees.
inline constexpr engine::Rect kWheel{170, 62, 460, 460};
// The pointer over the wheel's top ("Game/roleta_ponteiro").
inline constexpr engine::Rect kWheelPointer{372, 20, 56, 76};
// Window of the multiplier text.
inline constexpr engine::Rect kRoletaMultiplierText{18, 448, 200, 44};
// Window of txtPremio.
inline constexpr engine::Rect kRoletaPrizeText{18, 530, 200, 44};
// The stop button ("Game/parar").
inline constexpr engine::Rect kRoletaStop{590, 520, 184, 64};
// Window of the stop key's hint (keyboard cabinets).
inline constexpr engine::Rect kRoletaKeyHint{612, 474, 140, 20};

// ---- Pay table pages ("Game/tabela1", "Game/tabela2", "Game/tabela3x") ----
// Window of the page title.
inline constexpr engine::Rect kTabelaTitle{170, 22, 460, 44};
// Symbol index shown on each card of each page, in the pages' symbol order.
inline const std::array<std::vector<int>, 3> kTabelaSymbols = {
    std::vector<int>{6, 7, 8, 4},
    std::vector<int>{0, 1, 2, 3, 5, 9},
    std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
};
// Text area of each card (the rules of that symbol, one line each).
inline const std::array<std::vector<engine::Rect>, 3> kTabelaCardText = {
    std::vector<engine::Rect>{engine::Rect{164, 94, 596, 98}, engine::Rect{164, 218, 596, 98}, engine::Rect{164, 342, 596, 98}, engine::Rect{164, 466, 596, 98}},
    std::vector<engine::Rect>{engine::Rect{130.4, 94, 254.6, 134}, engine::Rect{505.4, 94, 254.6, 134}, engine::Rect{130.4, 254, 254.6, 134}, engine::Rect{505.4, 254, 254.6, 134}, engine::Rect{130.4, 414, 254.6, 134}, engine::Rect{505.4, 414, 254.6, 134}},
    std::vector<engine::Rect>{engine::Rect{82, 92, 298, 66}, engine::Rect{82, 180, 298, 66}, engine::Rect{82, 268, 298, 66}, engine::Rect{82, 356, 298, 66}, engine::Rect{82, 444, 298, 66}, engine::Rect{462, 92, 298, 66}, engine::Rect{462, 180, 298, 66}, engine::Rect{462, 268, 298, 66}, engine::Rect{462, 356, 298, 66}, engine::Rect{462, 444, 298, 66}},
};
// Lines of text each card of a page has room for.
inline constexpr std::array<int, 3> kTabelaLinesPerCard = {4, 4, 2};
// Window of the notes of the last page.
inline constexpr engine::Rect kTabelaNotes{30, 526, 740, 50};
// The menu control ("Game/menu"), left of the title.
inline constexpr engine::Rect kTabelaMenu{50, 25, 68, 38};
// The close control ("Game/voltar"), right of the title.
inline constexpr engine::Rect kTabelaBack{660, 26, 112, 36};

}  // namespace Skin::layout
