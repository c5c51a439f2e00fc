"""Writes src/Skin/ScreenLayout.h from layout.py, so code and art share one set of numbers."""

import layout as L
from svg import fmt


def _rect(r):
    return "{%s, %s, %s, %s}" % tuple(fmt(v) for v in r)


def _one(name, r, comment):
    return "// %s\ninline constexpr engine::Rect %s%s;\n" % (comment, name, _rect(r))


def _many(name, rects, comment):
    body = ",\n    ".join(_rect(r) for r in rects)
    return "// %s\ninline constexpr std::array<engine::Rect, %d> %s = {{\n    %s,\n}};\n" % (
        comment, len(rects), name, body)


def _nested(name, pages, comment):
    rows = []
    for p in pages:
        rows.append("std::vector<engine::Rect>{%s}" % ", ".join("engine::Rect" + _rect(r) for r in p))
    return "// %s\ninline const std::array<std::vector<engine::Rect>, %d> %s = {\n    %s,\n};\n" % (
        comment, len(pages), name, ",\n    ".join(rows))


def text():
    out = ["""// Where texts, buttons and pieces stand on each 800 x 600 screen of the Morvane theme: the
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
"""]
    out.append(_one("kReelArea", L.REEL_AREA, "The five reels (x 196 to 755, three rows of 102 px)."))
    out.append(_many("kPoolTexts", L.POOL_TEXTS,
                     "Windows of the jackpot pool texts, top to bottom: TextAcum_3 (five pumpkins), "
                     "TextAcum_2 (five devils), TextAcum_1 (four pumpkins)."))
    names = {"credit": ("kCreditText", "TextCredito"), "betPerLine": ("kBetPerLineText", "TextAposta2"),
             "lines": ("kLinesText", "the line count (txtLinha)"), "totalBet": ("kTotalBetText", "TextAposta"),
             "prize": ("kPrizeText", "TextPremio"), "paid": ("kPaidText", "TextPago / \"PAGO: \" and the amount")}
    for key, (cname, what) in names.items():
        out.append(_one(cname, L.DISPLAYS[key], "Window of %s." % what))
    bnames = {"linesDown": ("kLinesDownButton", "LinhasMenos (\"Game/linha_menos\")"),
              "linesUp": ("kLinesUpButton", "Linhas (\"Game/linha\")"),
              "betDown": ("kBetDownButton", "ApostaMenos (\"Game/aposta_menos\")"),
              "betUp": ("kBetUpButton", "Aposta (\"Game/aposta\")"),
              "maxBet": ("kMaxBetButton", "ApmClick (\"Game/max\")"),
              "auto": ("kAutoButton", "jAutoClick (\"Game/btnauto\")"),
              "table": ("kTableButton", "Tabela_Click (\"Game/tabela\")"),
              "double": ("kDoubleButton", "DobrarNew (\"Game/dobrar\", animated \"Game/dobrar_a\" / \"_b\")"),
              "play": ("kPlayButton", "Jogar (\"Game/joga\")"),
              "menu": ("kMenuButton", "menuClik (\"Game/menu\")"),
              "credit": ("kCreditButton", "PoeCredito (\"Game/credito\")"),
              "payout": ("kPayoutButton", "PagamentoClick (\"Game/pagar\")")}
    for key, (cname, what) in bnames.items():
        out.append(_one(cname, L.BUTTONS[key], "Button %s; the picture has this size and carries its label." % what))
    out.append(_one("kAutoIndicator", L.AUTO_INDICATOR, "The autoplay indicator \"auto\" (\"Game/auto\")."))
    out.append(_one("kNoCreditSign", L.NO_CREDIT_SIGN, "The no-credit sign \"ic\" (\"Game/ic\")."))
    out.append(_one("kPayoutPanel", L.PAYOUT_PANEL, "The pay-out screen pgtScreen (\"Game/pgt\")."))
    for key, r in L.PAYOUT_TEXTS.items():
        out.append(_one("k" + key.replace("pgt_", "Payout") + "Text", r, "Window of the text \"%s\"." % key))
    out.append(_one("kPayoutConfirm", L.PAYOUT_BUTTONS["confirm"], "Confirm button (\"Game/pgt_confirmar\")."))
    out.append(_one("kPayoutCancel", L.PAYOUT_BUTTONS["cancel"], "Cancel button (\"Game/pgt_cancelar\")."))

    out.append("\n// ---- Keyboard cabinet game screen (\"Game/telabot_teclado\"), scene GameClassico ----\n")
    out.append(_one("kClassicoReelArea", L.K_REEL_AREA, "The five reels (x 50 to 750, three rows of 114 px)."))
    out.append(_many("kClassicoPoolTexts", L.K_POOL_TEXTS,
                     "Windows of the pool texts, left to right: TextAcum_3, TextAcum_2, TextAcum_1."))
    for key, (cname, what) in names.items():
        out.append(_one(cname.replace("k", "kClassico", 1), L.K_DISPLAYS[key], "Window of %s." % what))
    for key, (cname, what) in bnames.items():
        if key in L.K_BUTTONS:
            out.append(_one(cname.replace("k", "kClassico", 1), L.K_BUTTONS[key],
                            "Button %s, drawn over this rectangle." % what))
    out.append(_one("kClassicoCreditKeys", L.K_CREDIT_KEYS, "The legend of the credit keys 1, 2 and 5."))
    out.append(_one("kClassicoAutoIndicator", L.K_AUTO_INDICATOR, "The autoplay indicator \"auto\" (\"Game/auto\")."))
    out.append(_one("kClassicoNoCreditSign", L.K_NO_CREDIT_SIGN, "The no-credit sign \"ic\" (\"Game/ic\")."))
    out.append(_one("kClassicoPayoutPanel", L.K_PAYOUT_PANEL,
                    "The pay-out screen pgtScreen (\"Game/pgt\"); its texts and buttons keep their places in it."))

    out.append("\n// ---- Double-up (\"Game/telad\") ----\n")
    out.append(_many("kDobraStrawberries", L.DOBRA_STRAWBERRIES, "The strawberries \"morango_0\" ... \"morango_3\"."))
    out.append(_many("kDobraDoubled", L.DOBRA_DOUBLED, "The markers \"dobrou_0\" ... \"dobrou_3\" (sheet sprite 25)."))
    out.append(_one("kDobraCreditText", L.DOBRA_TEXTS["credit"], "Window of the credit text."))
    out.append(_one("kDobraPrizeText", L.DOBRA_TEXTS["prize"], "Window of the pending prize text."))
    out.append(_one("kDobraBack", L.DOBRA_BACK, "The leave button (\"Game/voltar\")."))
    out.append(_one("kDobraInfo", L.DOBRA_INFO, "The keyboard help panel informacao (\"Game/dobra_info\")."))
    out.append(_many("kDobraSelect", L.DOBRA_SELECT,
                     "The keyboard's selection marker morSel under each strawberry."))

    out.append("\n// ---- Strawberry pick (\"Game/telab\") ----\n")
    out.append(_many("kMorangoStrawberries", L.MORANGO_STRAWBERRIES,
                     "The twelve strawberries in board order (rows from the top, four per row)."))
    out.append(_many("kMorangoLabels", L.MORANGO_LABELS, "The prize label under each strawberry."))
    out.append(_one("kMorangoBonusText", L.MORANGO_TEXTS["bonus"], "Window of txtBonus."))
    out.append(_one("kMorangoPrizeText", L.MORANGO_TEXTS["prize"], "Window of txtPremio."))
    out.append(_one("kMorangoCreditText", L.MORANGO_TEXTS["credit"], "Window of txtCredito."))
    out.append(_one("kMorangoEnd", L.MORANGO_END,
                    "The end banner txtFim (\"Game/morango_fim\", carrying \"FIM DO BÔNUS\"), over the title."))

    out.append("\n// ---- Cauldron (\"Game/telab2\") ----\n")
    out.append(_many("kCaldeiraoPots", L.CALD_POTS, "The cauldrons \"caldera_0\" ... \"caldera_4\" (and the pumpkins)."))
    out.append(_many("kCaldeiraoNumbers", L.CALD_NUMBERS, "The number displays \"num_0\" ... \"num_4\"."))
    out.append(_one("kCaldeiraoBonusText", L.CALD_TEXTS["bonus"], "Window of txtBonus."))
    out.append(_one("kCaldeiraoPrizeText", L.CALD_TEXTS["prize"], "Window of txtPremio."))
    out.append(_one("kCaldeiraoCreditText", L.CALD_TEXTS["credit"], "Window of txtCredito."))
    out.append(_one("kCaldeiraoRoundTitle", L.CALD_ROUND_TITLE,
                    "Window of the pumpkin round's title (empty in the pot round)."))
    out.append(_many("kCaldeiraoChoice", L.CALD_CHOICE, "The tag over the chosen cauldron's number display."))

    out.append("\n// ---- Dice (\"Game/telab3\") ----\n")
    out.append(_many("kDiceStart", L.DICE_START, "The dice \"dado_1\" ... \"dado_5\" where they float before the pick."))
    out.append("// Top of the table the chosen die falls onto (y, px).\n")
    out.append("inline constexpr float kDiceFloorY = %s;\n" % fmt(L.DICE_FLOOR_Y))
    out.append(_one("kDicePrizeText", L.DICE_TEXTS["prize"], "Window of txtPremio."))
    out.append(_many("kDiceKeys", L.DICE_KEYS, "The key of each die, under its ring (keyboard cabinets)."))
    out.append(_one("kDiceResult", L.DICE_RESULT,
                    "Window of the multiplier shown over the fallen die (its x follows the die)."))

    out.append("\n// ---- Roulette (\"Game/tela25b2\") ----\n")
    out.append(_one("kWheel", L.WHEEL, "The wheel (\"Game/roleta\"); multiplier k + 1 is under the pointer at rotation 15 k degrees."))
    out.append(_one("kWheelPointer", L.WHEEL_POINTER, "The pointer over the wheel's top (\"Game/roleta_ponteiro\")."))
    out.append(_one("kRoletaMultiplierText", L.ROLETA_TEXTS["multiplier"], "Window of the multiplier text."))
    out.append(_one("kRoletaPrizeText", L.ROLETA_TEXTS["prize"], "Window of txtPremio."))
    out.append(_one("kRoletaStop", L.ROLETA_STOP, "The stop button (\"Game/parar\")."))
    out.append(_one("kRoletaKeyHint", L.ROLETA_KEY_HINT, "Window of the stop key's hint (keyboard cabinets)."))

    out.append("\n// ---- Pay table pages (\"Game/tabela1\", \"Game/tabela2\", \"Game/tabela3x\") ----\n")
    out.append(_one("kTabelaTitle", L.TABELA_TITLE, "Window of the page title."))
    out.append("// Symbol index shown on each card of each page, in the pages' symbol order.\n")
    out.append("inline const std::array<std::vector<int>, 3> kTabelaSymbols = {\n    %s,\n};\n" % ",\n    ".join(
        "std::vector<int>{%s}" % ", ".join(str(s) for s in p) for p in L.TABELA_PAGE_SYMBOLS))
    out.append(_nested("kTabelaCardText", [[L.card_text(p, c) for c in range(len(L.TABELA_CARDS[p]))] for p in range(3)],
                       "Text area of each card (the rules of that symbol, one line each)."))
    out.append("// Lines of text each card of a page has room for.\ninline constexpr std::array<int, 3> kTabelaLinesPerCard = {%s};\n" % (
        ", ".join(str(n) for n in L.TABELA_LINES_PER_CARD)))
    out.append(_one("kTabelaNotes", L.TABELA_NOTES, "Window of the notes of the last page."))
    out.append(_one("kTabelaMenu", L.TABELA_MENU, "The menu control (\"Game/menu\"), left of the title."))
    out.append(_one("kTabelaBack", L.TABELA_BACK, "The close control (\"Game/voltar\"), right of the title."))
    out.append("\n}  // namespace Skin::layout\n")
    return "".join(out)
