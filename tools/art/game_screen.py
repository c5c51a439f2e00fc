"""The game screen of the Morvane theme: background, buttons, markers, signs and the pay-out panel."""

import random

import layout as L
import symbols
from font import label
from svg import circle, display_window, ellipse, path, poly, rect, rounded_panel, sparkle, translate
from widgets import (DARK, GOLD, GREEN, ORANGE, PURPLE, RED, TEAL, coin, glyph_button, marker, plate,
                     play_button, text_button)


def night_sky(d, w=800, h=600, seed=7, moon=None):
    """Deep violet night with stars and, optionally, a moon (cx, cy, r)."""
    sky = d.linear([(0, "#2b1150"), (0.55, "#170830"), (1, "#0a0414")])
    out = [rect(0, 0, w, h, fill=sky)]
    rnd = random.Random(seed)
    for _ in range(70):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h * 0.8)
        r = rnd.choice((0.8, 1.0, 1.2, 1.6))
        out.append(circle(x, y, r, fill="#fff6d6", opacity=rnd.uniform(0.35, 0.9)))
    if moon:
        mx, my, mr = moon
        glow = d.radial([(0, "#fff6c9", 0.5), (1, "#fff6c9", 0)])
        lit = d.radial([(0, "#fffbe6"), (0.75, "#f7e08a"), (1, "#d9a93a")], 0.4, 0.38, 0.65)
        out += [circle(mx, my, mr * 2.2, fill=glow), circle(mx, my, mr, fill=lit),
                circle(mx - mr * 0.3, my - mr * 0.2, mr * 0.18, fill="#e3c46a", opacity=0.6),
                circle(mx + mr * 0.35, my + mr * 0.3, mr * 0.14, fill="#e3c46a", opacity=0.6)]
    return out


def mini(d, index, cx, cy, scale):
    """A symbol drawn small, centred on (cx, cy)."""
    return translate(cx - 56 * scale, cy - 51 * scale, symbols.symbol(d, index), scale=scale)


def bat_silhouette(cx, cy, s, fill="#0b0414", opacity=None):
    pts = [(0, -2), (-3, -6), (-4, -2), (-10, -6), (-20, -4), (-16, 0), (-14, 5), (-9, 2), (-5, 6), (0, 3),
           (5, 6), (9, 2), (14, 5), (16, 0), (20, -4), (10, -6), (4, -2), (3, -6)]
    return poly([(cx + x * s, cy + y * s) for x, y in pts], fill=fill, opacity=opacity)


def logo(d, cx, cy, h=40):
    fill = d.linear([(0, "#fff3b0"), (0.5, "#ffb347"), (1, "#e8590c")])
    k = h / 40
    out = []
    out += label("MORVANE", cx, cy, h, color=fill, outline="#2a0d00", weight=7.5 * k, outline_extra=6 * k, spacing=1.5)
    out += [sparkle(cx - 150 * k, cy - 14 * k, 8 * k), sparkle(cx + 152 * k, cy + 10 * k, 7 * k),
            sparkle(cx + 110 * k, cy - 24 * k, 5 * k)]
    return out


def pool_panel(d, i):
    """Panel i (0: pool 3 five pumpkins, 1: pool 2 five devils, 2: pool 1 four pumpkins)."""
    x, y, w, h = L.POOL_PANELS[i]
    tx, ty, tw, th = L.POOL_TEXTS[i]
    tops = [("#6b2c00", "#2a0d00"), ("#5c0a0a", "#220303"), ("#3d1a66", "#160829")][i]
    out = rounded_panel(d, x, y, w, h, rx=12, top=tops[0], bottom=tops[1])
    icon, count, name = [(6, 5, "MAIOR"), (7, 5, "MÉDIO"), (6, 4, "MENOR")][i]
    step = 25
    x0 = x + w / 2 - step * (count - 1) / 2
    for k in range(count):
        out.append(mini(d, icon, x0 + k * step, y + 24, 0.24))
    out += label(name, x + w / 2, y + 50, 9, color="#ffe38a")
    out += display_window(d, tx, ty, tw, th)
    return out


def reel_frame(d, frame=L.REEL_FRAME, area=L.REEL_AREA):
    x, y, w, h = frame
    ax, ay, aw, ah = area
    rim = d.linear([(0, "#fff1b0"), (0.3, "#d4a23c"), (0.7, "#8a5a05"), (1, "#e0b050")])
    out = [rect(x - 4, y - 4, w + 8, h + 8, fill="#000000", rx=16, opacity=0.5),
           rect(x, y, w, h, fill=rim, rx=14, stroke="#3a2402", sw=2),
           rect(ax - 3, ay - 3, aw + 6, ah + 6, fill="#1a0e05", rx=6),
           rect(ax, ay, aw, ah, fill="#f6ebcf")]
    for k in range(1, 5):
        sx = ax + aw * k / 5
        out.append(rect(sx - 1.5, ay, 3, ah, fill="#3a2402"))
    for cx in (x + 10, x + w - 10):
        for cy in (y + 10, y + h - 10):
            out.append(circle(cx, cy, 4, fill="#fff1b0", stroke="#5a3a08", sw=1))
    return out


def marker_rails(d):
    rail = d.linear([(0, "#120720"), (1, "#241040")])
    return [rect(156, 68, 40, 386, fill=rail, rx=8, opacity=0.85, stroke="#5a3a08", sw=1.5),
            rect(756, 84, 42, 370, fill=rail, rx=8, opacity=0.85, stroke="#5a3a08", sw=1.5),
            rect(196, 428, 560, 30, fill=rail, rx=8, opacity=0.85, stroke="#5a3a08", sw=1.5)]


def console(d):
    body = d.linear([(0, "#3a1a5e"), (0.4, "#22103a"), (1, "#0d0618")])
    edge = d.linear([(0, "#fff1b0"), (1, "#a8741a")], 0, 0, 1, 0)
    out = [rect(0, 460, 800, 140, fill=body), rect(0, 460, 800, 3, fill=edge)]
    for key, r in L.DISPLAYS.items():
        x, y, w, h = r
        out += label(L.DISPLAY_LABELS[key], x + w / 2, L.DISPLAY_LABEL_Y, 8, color="#ffd27a", weight=1.5)
        out += display_window(d, x, y, w, h)
    for key, (text, cx, cy) in L.BUTTON_GROUP_LABELS.items():
        out += label(text, cx, cy, 8, color="#ffd27a", weight=1.5)
    out.append(rect(150, 466, 2, 128, fill="#5a3a08", opacity=0.7))
    return out


def background(d):
    out = night_sky(d, moon=(46, 40, 22))
    out.append(bat_silhouette(96, 28, 1.1))
    out.append(bat_silhouette(128, 52, 0.7))
    out += label("ACUMULADOS", 79, 74, 9, color="#ffe38a")
    for i in range(3):
        out += pool_panel(d, i)
    out += marker_rails(d)
    out += reel_frame(d)
    out += logo(d, *L.LOGO_CENTER)
    out.append(mini(d, 6, 318, 44, 0.42))
    out.append(mini(d, 7, 632, 44, 0.42))
    out += console(d)
    return out


def keyboard_pool_panel(d, i):
    """Panel i of the keyboard cabinet's top row: pool icons and name left, the value window right."""
    x, y, w, h = L.K_POOL_PANELS[i]
    tx, ty, tw, th = L.K_POOL_TEXTS[i]
    tops = [("#6b2c00", "#2a0d00"), ("#5c0a0a", "#220303"), ("#3d1a66", "#160829")][i]
    out = rounded_panel(d, x, y, w, h, rx=10, top=tops[0], bottom=tops[1], edge_w=2.5)
    icon, count, name = [(6, 5, "MAIOR"), (7, 5, "MÉDIO"), (6, 4, "MENOR")][i]
    step = 19
    left = (tx - x) / 2 + x
    x0 = left - step * (count - 1) / 2
    for k in range(count):
        out.append(mini(d, icon, x0 + k * step, y + 14, 0.18))
    out += label(name, left, y + 32, 8, color="#ffe38a", weight=1.6)
    out += display_window(d, tx, ty, tw, th)
    return out


def keycap(cx, cy, text):
    """A small keyboard key with a digit, for the key legends."""
    return [rect(cx - 12, cy - 11, 24, 24, fill="#0b0414", rx=5, opacity=0.6),
            rect(cx - 12, cy - 12, 24, 22, fill="#e9e0f5", rx=5, stroke="#5a3a08", sw=1.5),
            rect(cx - 9, cy - 10, 18, 8, fill="#ffffff", rx=3, opacity=0.6)] + \
        label(text, cx, cy - 1, 11, color="#2a0d00", outline=None, weight=2.4, shadow=False)


def keyboard_console(d):
    body = d.linear([(0, "#3a1a5e"), (0.4, "#22103a"), (1, "#0d0618")])
    edge = d.linear([(0, "#fff1b0"), (1, "#a8741a")], 0, 0, 1, 0)
    y0 = L.K_CONSOLE_Y
    out = [rect(0, y0, 800, 600 - y0, fill=body), rect(0, y0, 800, 3, fill=edge)]
    for key, r in L.K_DISPLAYS.items():
        x, y, w, h = r
        out += label(L.DISPLAY_LABELS[key], x + w / 2, L.K_DISPLAY_LABEL_Y, 7, color="#ffd27a", weight=1.4)
        out += display_window(d, x, y, w, h, rx=5)
    x, y, w, h = L.K_CREDIT_KEYS
    for k, digit in enumerate("125"):
        out += keycap(x + 16 + 30 * k, y + h / 2, digit)
    out += label("CRÉDITO", x + 90 + (w - 90) / 2, y + h / 2 - 1, 8, color="#ffd27a", weight=1.5)
    out.append(rect(166, y0 + 8, 2, 600 - y0 - 14, fill="#5a3a08", opacity=0.7))
    return out


def keyboard_background(d):
    """The keyboard cabinet's game screen: pools in a row under the logo, wide reels, the console."""
    out = night_sky(d, seed=11)
    out.append(bat_silhouette(590, 17, 0.7))
    out.append(bat_silhouette(620, 34, 0.5))
    for i in range(3):
        out += keyboard_pool_panel(d, i)
    rail = d.linear([(0, "#120720"), (1, "#241040")])
    for x, y, w, h in L.K_MARKER_RAILS:
        out.append(rect(x, y, w, h, fill=rail, rx=8, opacity=0.85, stroke="#5a3a08", sw=1.5))
    out += reel_frame(d, L.K_REEL_FRAME, L.K_REEL_AREA)
    cx, cy = L.K_LOGO_CENTER
    out += logo(d, cx, cy, 30)
    out.append(mini(d, 6, cx - 125, cy, 0.3))
    out.append(mini(d, 7, cx + 125, cy, 0.3))
    out += keyboard_console(d)
    return out


def _size(key):
    return L.BUTTONS[key][2], L.BUTTONS[key][3]


def button_sprites():
    """(resource path, width, height, draw) of every game-screen button and sign."""
    def b(key, draw):
        w, h = _size(key)
        return (w, h, lambda d: draw(d, w, h))
    items = {
        "Game/joga": b("play", play_button),
        "Game/linha": b("linesUp", lambda d, w, h: glyph_button(d, w, TEAL, "+")),
        "Game/linha_menos": b("linesDown", lambda d, w, h: glyph_button(d, w, TEAL, "-")),
        "Game/aposta": b("betUp", lambda d, w, h: glyph_button(d, w, GOLD, "+")),
        "Game/aposta_menos": b("betDown", lambda d, w, h: glyph_button(d, w, GOLD, "-")),
        "Game/max": b("maxBet", lambda d, w, h: text_button(d, w, h, GOLD, "MAX", 16, "APOSTA", rx=12, color="#3a1a00")),
        "Game/btnauto": b("auto", lambda d, w, h: text_button(d, w, h, TEAL, "AUTO", 14, "JOGADA", rx=12)),
        "Game/tabela": b("table", lambda d, w, h: text_button(d, w, h, PURPLE, "TABELA", 10, "PRÊMIOS", rx=12)),
        "Game/dobrar": b("double", lambda d, w, h: text_button(d, w, h, RED, "DOBRAR", 10, rx=12, dim=True)),
        "Game/dobrar_a": b("double", lambda d, w, h: text_button(d, w, h, RED, "DOBRAR", 10, rx=12, glow=True)),
        "Game/dobrar_b": b("double", lambda d, w, h: text_button(d, w, h, ORANGE, "DOBRAR", 11, rx=12, glow=True)),
        "Game/menu": b("menu", lambda d, w, h: text_button(d, w, h, DARK, "MENU", 11, rx=9)),
        "Game/credito": b("credit", lambda d, w, h: credit_button(d, w, h)),
        "Game/pagar": b("payout", lambda d, w, h: text_button(d, w, h, DARK, "PAGAMENTO", 10, rx=9)),
    }
    # plain pictures for screens that write their own captions over them
    items["Game/botao"] = (140, 48, lambda d: plate(d, 140, 48, DARK, rx=12))
    items["Game/dobrar_on"] = items["Game/dobrar_a"]
    items["Game/painel"] = (520, 300, lambda d: rounded_panel(d, 2, 2, 516, 296, rx=20, top="#4a2378", bottom="#170830"))
    aw, ah = L.AUTO_INDICATOR[2], L.AUTO_INDICATOR[3]
    items["Game/auto"] = (aw, ah, lambda d: auto_indicator(d, aw, ah))
    sw, sh = L.NO_CREDIT_SIGN[2], L.NO_CREDIT_SIGN[3]
    items["Game/ic"] = (sw, sh, lambda d: no_credit_sign(d, sw, sh))
    pw, ph = L.PAYOUT_PANEL[2], L.PAYOUT_PANEL[3]
    items["Game/pgt"] = (pw, ph, lambda d: payout_panel(d, pw, ph))
    cw, ch = L.PAYOUT_BUTTONS["confirm"][2], L.PAYOUT_BUTTONS["confirm"][3]
    items["Game/pgt_confirmar"] = (cw, ch, lambda d: text_button(d, cw, ch, GREEN, "CONFIRMAR", 12, rx=10))
    items["Game/pgt_cancelar"] = (cw, ch, lambda d: text_button(d, cw, ch, RED, "CANCELAR", 12, rx=10))
    return items


def credit_button(d, w, h):
    out = text_button(d, w, h, GREEN, "", 1, rx=9)
    out += coin(16, h / 2 - 1, 9)
    out += label("+", 16, h / 2 - 1, 8, color="#4a2f02", outline=None, weight=2, shadow=False)
    out += label("CRÉDITO", 43, h / 2 - 1, 7.5, color="#fff8e0", outline="#0b3814", weight=1.5)
    return out


def auto_indicator(d, w, h):
    glow = d.radial([(0, "#b2f2bb", 0.9), (1, "#40c057", 0)])
    out = [rect(0, 0, w, h, fill=glow, rx=h / 2)]
    out += [rect(4, 4, w - 8, h - 8, fill="#0b3814", rx=(h - 8) / 2, stroke="#8ce99a", sw=2)]
    out += label("AUTO", w / 2 + 8, h / 2, 14, color="#d3f9d8", outline="#05230b")
    cx, cy = 20, h / 2
    out.append(path("M%g %g A8 8 0 1 1 %g %g" % (cx - 8, cy, cx + 6, cy + 5), stroke="#8ce99a", sw=2.5))
    out.append(poly([(cx + 2, cy + 8), (cx + 10, cy + 7), (cx + 7, cy)], fill="#8ce99a"))
    return out


def no_credit_sign(d, w, h):
    out = rounded_panel(d, 0, 0, w, h, rx=16, top="#3b1d66", bottom="#12061f")
    out += label("INSIRA CRÉDITO", w / 2, h / 2, 22, color="#ffe38a", outline="#2a0d00", weight=3.6)
    out += [sparkle(18, 18, 7), sparkle(w - 18, h - 18, 7)]
    return out


def payout_panel(d, w, h):
    px, py = L.PAYOUT_PANEL[0], L.PAYOUT_PANEL[1]
    out = [rect(4, 6, w - 4, h - 4, fill="#000000", rx=18, opacity=0.5)]
    out += rounded_panel(d, 0, 0, w - 4, h - 6, rx=18, top="#4a2378", bottom="#170830")
    out += label("PAGAMENTO", w / 2, 28, 20, color="#ffe38a", outline="#2a0d00", weight=3.4)
    for key, r in L.PAYOUT_TEXTS.items():
        x, y, rw, rh = r
        out += display_window(d, x - px, y - py, rw, rh)
    return out
