"""Where things stand on each 800 x 600 screen of the Morvane theme.

The art is drawn around these rectangles (text windows, button plates, piece positions), and the
same numbers are written to src/Skin/ScreenLayout.h so that the scene builders place texts,
buttons and pieces exactly where the pictures expect them. Rectangles are (x, y, w, h) in screen
pixels, origin top left.
"""


def R(x, y, w, h):
    return (x, y, w, h)


def C(cx, cy, w, h):
    """A rectangle of size w x h centred on (cx, cy)."""
    return (cx - w / 2, cy - h / 2, w, h)


# ---- Game screen ("Game/telabot") -----------------------------------------------------------------
REEL_AREA = R(196, 108, 559, 306)
REEL_FRAME = R(186, 98, 579, 326)
LOGO_CENTER = (475, 40)
POOL_PANELS = [R(8, 86, 142, 110), R(8, 206, 142, 110), R(8, 326, 142, 110)]   # pool 3, 2, 1
POOL_TEXTS = [R(16, 150, 126, 34), R(16, 270, 126, 34), R(16, 390, 126, 34)]    # TextAcum_3, _2, _1
DISPLAY_LABEL_Y = 470
DISPLAYS = {
    "credit": R(160, 478, 140, 30),
    "betPerLine": R(308, 478, 62, 30),
    "lines": R(378, 478, 62, 30),
    "totalBet": R(448, 478, 80, 30),
    "prize": R(536, 478, 120, 30),
    "paid": R(664, 478, 128, 30),
}
DISPLAY_LABELS = {"credit": "CRÉDITO", "betPerLine": "APOSTA", "lines": "LINHAS", "totalBet": "TOTAL",
                  "prize": "PRÊMIO", "paid": "PAGO"}
BUTTONS = {
    "linesDown": C(190, 540, 46, 46),
    "linesUp": C(240, 540, 46, 46),
    "betDown": C(300, 540, 46, 46),
    "betUp": C(350, 540, 46, 46),
    "maxBet": C(420, 544, 72, 56),
    "auto": C(498, 544, 72, 56),
    "table": C(576, 544, 72, 56),
    "double": C(654, 544, 72, 56),
    "play": C(746, 550, 96, 84),
    "menu": C(42, 528, 68, 38),
    "credit": C(116, 528, 68, 38),
    "payout": C(79, 574, 142, 32),
}
BUTTON_GROUP_LABELS = {"linesDown": ("LINHAS", 215, 578), "betDown": ("APOSTA", 325, 578)}
AUTO_INDICATOR = C(720, 40, 104, 38)
NO_CREDIT_SIGN = C(475, 261, 340, 70)
PAYOUT_PANEL = C(475, 261, 440, 270)
PAYOUT_TEXTS = {"pgt_Credito": C(475, 215, 380, 36), "pgt_Dinheiro": C(475, 262, 380, 40),
                "pgt_Valida": C(475, 306, 380, 28)}
PAYOUT_BUTTONS = {"confirm": C(385, 360, 150, 44), "cancel": C(565, 360, 150, 44)}

# ---- Keyboard cabinet game screen ("Game/telabot_teclado") ----------------------------------------
# The reels of the scene "GameClassico" span x 50 to 750 and y 116 to 458 (reels of 140 px, rows of
# 114 px); its line markers stand at x 22 and 772 and, for the columns, at y 500.
K_REEL_AREA = R(50, 116, 700, 342)
K_REEL_FRAME = R(44, 110, 712, 354)
K_LOGO_CENTER = (400, 25)
K_POOL_PANELS = [R(14, 50, 250, 42), R(275, 50, 250, 42), R(536, 50, 250, 42)]   # pool 3, 2, 1
K_POOL_TEXTS = [R(x + 112, y + 5, 130, 32) for (x, y, w, h) in K_POOL_PANELS]    # TextAcum_3, _2, _1
K_MARKER_RAILS = [R(4, 112, 38, 346), R(756, 112, 40, 346), R(60, 486, 680, 28)]
K_CONSOLE_Y = 514
K_DISPLAY_LABEL_Y = 521
K_DISPLAYS = {
    "credit": R(10, 528, 150, 22),
    "betPerLine": R(172, 528, 92, 22),
    "lines": R(278, 528, 92, 22),
    "totalBet": R(384, 528, 59, 22),
    "prize": R(451, 528, 126, 22),
    "paid": R(585, 528, 110, 22),
}
# The same pictures as the touch screen; the four plates at 0.82 of their size to fit the row.
K_BUTTONS = {
    "betDown": C(195, 577, 46, 46),
    "betUp": C(241, 577, 46, 46),
    "linesDown": C(301, 577, 46, 46),
    "linesUp": C(347, 577, 46, 46),
    "maxBet": C(413.5, 577, 59, 46),
    "auto": C(480.5, 577, 59, 46),
    "table": C(547.5, 577, 59, 46),
    "double": C(614.5, 577, 59, 46),
    "play": C(748, 557, 96, 84),
    "menu": R(8, 6, 68, 38),
    "payout": R(650, 9, 142, 32),
}
K_CREDIT_KEYS = R(10, 556, 150, 40)   # the legend of the credit keys 1, 2 and 5
K_AUTO_INDICATOR = C(180, 25, 104, 38)
K_NO_CREDIT_SIGN = C(400, 287, 340, 70)
K_PAYOUT_PANEL = C(400, 287, 440, 270)

# ---- Double-up ("Game/telad") ---------------------------------------------------------------------
DOBRA_STRAWBERRIES = [C(160 + 160 * i, 290, 128, 128) for i in range(4)]
DOBRA_DOUBLED = [C(160 + 160 * i, 190, 128, 128) for i in range(4)]   # sheet cell; the badge is 112 x 56
DOBRA_TEXTS = {"credit": C(230, 492, 220, 40), "prize": C(570, 492, 220, 40)}
DOBRA_BACK = C(690, 562, 160, 52)
DOBRA_INFO = C(290, 562, 380, 40)
DOBRA_SELECT = [C(160 + 160 * i, 412, 44, 36) for i in range(4)]   # the keyboard's selection arrow

# ---- Strawberry pick ("Game/telab") ---------------------------------------------------------------
MORANGO_COLS = [112, 240, 368, 496]
MORANGO_ROWS = [168, 296, 424]
MORANGO_STRAWBERRIES = [C(x, y, 128, 128) for y in MORANGO_ROWS for x in MORANGO_COLS]
MORANGO_LABELS = [C(x, y + 52, 96, 24) for y in MORANGO_ROWS for x in MORANGO_COLS]
MORANGO_TEXTS = {"bonus": C(694, 200, 168, 40), "prize": C(694, 316, 168, 40), "credit": C(694, 432, 168, 40)}
MORANGO_END = C(352, 48, 500, 60)   # the end banner "Game/morango_fim", over the title

# ---- Cauldron ("Game/telab2") ---------------------------------------------------------------------
CALD_X = [96, 248, 400, 552, 704]
CALD_POTS = [C(x, 372, 140, 150) for x in CALD_X]
CALD_NUMBERS = [C(x, 232, 120, 56) for x in CALD_X]
CALD_TEXTS = {"bonus": C(150, 540, 220, 38), "prize": C(400, 540, 220, 38), "credit": C(650, 540, 220, 38)}
CALD_ROUND_TITLE = C(400, 142, 520, 40)   # "RODADA DA ABÓBORA", pumpkin round only
CALD_CHOICE = [C(x, 185, 124, 22) for x in CALD_X]   # "SUA ESCOLHA" over the chosen display

# ---- Dice ("Game/telab3") -------------------------------------------------------------------------
DICE_START = [C(160 + 120 * i, 150, 80, 80) for i in range(5)]
DICE_FLOOR_Y = 452
DICE_TEXTS = {"prize": C(400, 548, 240, 44)}
DICE_KEYS = [C(160 + 120 * i, 220, 40, 24) for i in range(5)]   # keys Y J H M N (keyboard cabinets)
DICE_RESULT = C(400, 338, 160, 64)   # the multiplier over the fallen die (x follows the die)

# ---- Roulette ("Game/tela25b2") -------------------------------------------------------------------
WHEEL = C(400, 292, 460, 460)
WHEEL_POINTER = C(400, 58, 56, 76)
ROLETA_TEXTS = {"multiplier": C(118, 470, 200, 44), "prize": C(118, 552, 200, 44)}
ROLETA_STOP = C(682, 552, 184, 64)
ROLETA_KEY_HINT = C(682, 484, 140, 20)   # "TECLA B" over the stop hint (keyboard cabinets)

# ---- Pay table pages ("Game/tabela1", "Game/tabela2", "Game/tabela3x") ---------------------------
TABELA_TITLE = C(400, 44, 460, 44)
# Symbol index per card, in the order the pages list the symbols.
TABELA_PAGE_SYMBOLS = [[6, 7, 8, 4], [0, 1, 2, 3, 5, 9], list(range(10))]
TABELA_CARDS = [
    [R(30, 86, 740, 114), R(30, 210, 740, 114), R(30, 334, 740, 114), R(30, 458, 740, 114)],
    [R(30 + 375 * c, 86 + 160 * r, 365, 150) for r in range(3) for c in range(2)],
    [R(30 + 380 * c, 84 + 88 * r, 360, 82) for c in range(2) for r in range(5)],
]
TABELA_NOTES = R(30, 526, 740, 50)
# The controls at the title's ends: menu ("Game/menu") and close ("Game/voltar" at its aspect).
TABELA_MENU = C(84, 44, 68, 38)
TABELA_BACK = C(716, 44, 112, 36)


# The symbol on the cards of pages 0 and 1 at this share of its 112 x 102 picture (the half-width
# cards of page 1 keep more room for their rules).
TABELA_ICON_SCALE = [1.0, 0.7, None]


def card_icon(page, card):
    x, y, w, h = TABELA_CARDS[page][card]
    if page == 2:
        return (x + 10, y + 3, 30, 76)   # a mini reel of three symbols
    k = TABELA_ICON_SCALE[page]
    return (x + 10, y + (h - 102 * k) / 2, 112 * k, 102 * k)


def card_text(page, card):
    x, y, w, h = TABELA_CARDS[page][card]
    if page == 2:
        return (x + 52, y + 8, w - 62, h - 16)
    ix, iy, iw, ih = card_icon(page, card)
    return (ix + iw + 12, y + 8, x + w - 10 - (ix + iw + 12), h - 16)


TABELA_LINES_PER_CARD = [4, 4, 2]
