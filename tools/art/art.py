"""Draws the game's pictures from their sprite names, composed from the Noto Color Emoji font.

`classify` turns a sprite name (and its catalogue entry) into a recipe; `draw` turns a recipe into a
picture of the catalogue's size. Every name the game uses must classify: a name no rule knows is an
error, so a new sprite cannot slip in as a blank.
"""
import functools
import hashlib
import io
import json
import math
import os
import re

from PIL import Image, ImageChops, ImageDraw, ImageEnhance, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_PATHS = ("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
              "/usr/share/fonts/noto/NotoColorEmoji.ttf")
FONT_LICENCE_PATHS = ("/usr/share/doc/fonts-noto-color-emoji/copyright",)
# The font is a bitmap font drawn at this one size.
EMOJI_PIXELS = 109
# Pictures larger than this on a side are drawn smaller and stretched by the game; backgrounds are soft.
MAX_SIDE = 1024

with open(os.path.join(HERE, "rules.json"), encoding="utf-8") as f:
    RULES = json.load(f)


class UnknownSprite(Exception):
    pass


def font_path():
    for p in FONT_PATHS:
        if os.path.isfile(p):
            return p
    raise FileNotFoundError("the Noto Color Emoji font is not installed (Debian package fonts-noto-color-emoji)")


def licence_text():
    for p in FONT_LICENCE_PATHS:
        if os.path.isfile(p):
            with open(p, encoding="utf-8") as f:
                return f.read()
    return ("Noto Color Emoji, Copyright 2013 Google Inc., licensed under the SIL Open Font License, "
            "Version 1.1.\n")


def tool_digest():
    """Changes whenever the drawing code, the rules or the font do, so cached pictures are redrawn."""
    h = hashlib.sha256()
    for n in ("art.py", "rules.json"):
        with open(os.path.join(HERE, n), "rb") as f:
            h.update(f.read())
    h.update(str(os.path.getsize(font_path())).encode())
    return h.hexdigest()[:16]


# ---------------------------------------------------------------- names

def words(name):
    """Lower-case words of a name: camel case, digits and separators split."""
    s = re.sub(r"([a-z])([A-Z])", r"\1 \2", name)
    s = re.sub(r"[^A-Za-z]+", " ", s)
    return [w.lower() for w in s.split() if w]


def restaurant_of(name):
    m = re.search(r"(?:^|/)(?:res|restaurant)(\d+)(?:/|_|$)", name, re.I)
    if m:
        return int(m.group(1))
    if name.lower().startswith("donut/"):
        return 1
    return 0


def number_in(name):
    m = re.findall(r"\d+", name.rsplit("/", 1)[-1])
    return int(m[-1]) if m else 0


def tier_of(name):
    """Upgrade tier 1..3 from lv1/_lv2/Up3 style suffixes; 0 when none."""
    base = name.rsplit("/", 1)[-1]
    m = re.search(r"lv_?(\d)", base, re.I) or re.search(r"(?:^|/)up(\d)/", name, re.I)
    if m:
        return int(m.group(1))
    return 0


def match(rule, low, ws):
    for pat in rule.get("any", []):
        if pat.startswith("^"):
            if re.sub(r"[\d_\-]+$", "", low.rsplit("/", 1)[-1]) == pat[1:]:
                return True
        elif pat.startswith("="):
            if pat[1:] in ws:
                return True
        elif pat in low:
            return True
    return False


def numbered_upgrade(name):
    """The kitchen piece a numbered upgrade card stands for (Upgrade/Res9/Res9_Food53 is food item 5
    at level 3), so that a card shows the same piece at every level; None for other names."""
    m = re.fullmatch(r"upgrade/res(\d+)/res\1_(station|plate|food)(\d+)([1-3])", name.lower())
    if not m:
        return None
    res, part, index = m.group(1), m.group(2), int(m.group(3))
    pieces = RULES["numbered_upgrades"].get(res, {}).get(part, [])
    piece = pieces[index - 1] if index <= len(pieces) and pieces[index - 1] else f"{part}{index}"
    return f"res{res}/{piece}"


def classify(name, kind="sprite", entry=None):
    """A drawing recipe for the sprite, skeleton or particle `name`; UnknownSprite when no rule knows it."""
    entry = entry or {}
    piece = numbered_upgrade(name) if kind == "sprite" else None
    if piece:
        return dict(classify(piece, kind, entry), name=name)
    size = tuple(entry.get("size", [100, 100]))
    color = entry.get("color")
    low_full = name.lower()
    base = low_full.rsplit("/", 1)[-1]
    ws = words(name.rsplit("/", 1)[-1])
    dirs = words(name.rsplit("/", 1)[0]) if "/" in name else []
    res = restaurant_of(name)
    recipe = {"name": name, "size": size, "color": color, "border": entry.get("border"),
              "restaurant": res, "tier": tier_of(name), "n": number_in(name)}

    if kind == "skeleton":
        for rule in RULES["skeletons"]:
            if match(rule, low_full, words(name)):
                return dict(recipe, **rule["draw"])
        # Other animated pieces (chests, arrows, landmarks) look as a sprite of their name would.
        kind = "sprite"
    if kind == "particle":
        for rule in RULES["effects"]:
            if match(rule, low_full, words(name)):
                return dict(recipe, **rule["draw"])
        return dict(recipe, kind="effect", emoji="✨")

    member = set_member(low_full) or decor_member(low_full)
    if member:
        return dict(recipe, **member)

    for section in ("exact", "scenes", "ui_icons", "effects", "stations", "ui", "foods", "icons", "decor"):
        for rule in RULES[section]:
            target = low_full if section == "exact" else base
            if section == "exact":
                if target not in rule["names"]:
                    continue
            elif not match(rule, target, ws) or (rule.get("dirs") and not set(rule["dirs"]) & set(dirs)):
                continue
            if rule.get("not") and any(p in target for p in rule["not"]):
                continue
            r = dict(recipe, **rule["draw"])
            if r.pop("restaurant_icon", False):
                r["emoji"] = RULES["restaurant_icons"].get(str(r["n"])) or RULES["themes"].get(str(r["n"]), RULES["themes"]["0"])[0]
            if r.pop("decor", False):
                r["emoji"] = RULES["decor_sets"]["1"][0]
            if r.pop("pizza", False):
                r["toppings"] = pizza_toppings(r["n"])
            if r["kind"] in ("food", "station") and "emoji" not in r:
                r["emoji"] = food_for(name, res)
            if r["kind"] in ("food",) and "toppings" not in r:
                r["toppings"] = toppings_for(base, r["emoji"], res)
            return r
    # A restaurant's own generic names (Res9_Food3, T1_lv2, Top1_lv1) are that restaurant's foods.
    if res and (kind == "atlas" or "/" in name):
        emoji = food_for(name, res)
        return dict(recipe, kind="food", emoji=emoji, toppings=toppings_for(base, emoji, res), state=state_of(base))
    raise UnknownSprite(name)


def set_member(low):
    """The recipe of a numbered member of a set of sprites (boosters, stickers, team badges), each member
    with a picture of its own; None for other names."""
    for rule in RULES["sets"]:
        m = re.fullmatch(rule["match"], low)
        if not m:
            continue
        key = m.group(1)
        looks = rule["members"]
        if isinstance(looks, str):
            looks = RULES[looks]
        if key not in looks:
            raise UnknownSprite(low)
        look = looks[key]
        draw = dict(rule["draw"], **(look if isinstance(look, dict) else {rule.get("field", "emoji"): look}))
        return draw
    return None


def decor_member(low):
    """A decoration's picture: the furniture its mission names, in the colours of the chosen look, the
    same in the chooser ("_avar", on a card of the look's colour) and in the room (standing on its
    own shadow); look 0 is the marked spot where it will be built."""
    m = re.search(r"(?:^|/)(\d+)_decorate_(d2_)?(\d)(_avar)?$", low)
    if not m or "decorate" not in low.split("/")[0] + low:
        return None
    second = bool(m.group(2)) or low.startswith("decorate2/")
    set_ = "2" if second else "1"
    items = RULES["decor_sets"][set_]
    item, look = int(m.group(1)), int(m.group(3))
    if not 1 <= item <= len(items):
        raise UnknownSprite(low)
    shape = RULES["decor_shapes"].get(set_, {}).get(str(item))
    if look == 0:
        return {"kind": "decor", "emoji": items[item - 1], "plan": True}
    k = (look - 1) % len(RULES["decor_looks"])
    return {"kind": "decor", "emoji": items[item - 1], "shape": shape, "color": RULES["decor_looks"][k],
            "hue": RULES["decor_hues"][k], "card": bool(m.group(4))}


def pizza_toppings(n):
    """Pizza N carries the toppings of the bits of N - 1, so every pizza of the menu looks its own."""
    tops = RULES["pizza_toppings"]
    return [t for i, t in enumerate(tops) if (max(0, n - 1) >> i) & 1]


def state_of(base):
    if "burnt" in base or "burn" in base:
        return "burnt"
    if "raw" in base or "dough" in base or "empty" in base:
        return "raw"
    return "cooked"


def food_for(name, res):
    base = name.rsplit("/", 1)[-1].lower()
    # A composed dish (risotto_shrimp_peas) is its first word's dish with the rest on top.
    first = re.split(r"[_\-]", base)[0]
    if first != base:
        for pat, emoji in RULES["food_words"]:
            if pat.lstrip("=") == re.sub(r"\d+$", "", first) or (not pat.startswith("=") and pat in first):
                return emoji
    for pat, emoji in RULES["food_words"]:
        if pat.startswith("="):
            if pat[1:] in words(name.rsplit("/", 1)[-1]):
                return emoji
        elif pat in base:
            return emoji
    theme = RULES["themes"].get(str(res)) or RULES["themes"]["0"]
    return theme[number_in(name) % len(theme)]


def toppings_for(base, main, res):
    """The toppings a composed dish name lists after its base (risotto_shrimp_peas)."""
    # Foods of two words (char_siu) are one part.
    for pat, _ in RULES["food_words"]:
        if "_" in pat:
            base = base.replace(pat, pat.replace("_", ""))
    parts = re.split(r"[_\-]", base)
    if len(parts) < 2:
        return []
    out = []
    for p in parts[1:]:
        for pat, emoji in RULES["food_words"]:
            if pat.lstrip("=") == p or (not pat.startswith("=") and pat in p):
                if emoji != main and emoji not in out:
                    out.append(emoji)
                break
    return out


# ---------------------------------------------------------------- emoji

@functools.lru_cache(maxsize=None)
def _font():
    return ImageFont.truetype(font_path(), EMOJI_PIXELS)


def plain_donut():
    """A fried ring with no icing: the donut before its toppings (the font's donut is iced and sprinkled)."""
    side = EMOJI_PIXELS

    def paint(c, d, s):
        W, H = c.size
        top, bottom = H * 0.1, H * 0.9
        d.ellipse((0, top + H * 0.04, W - 1, bottom), fill=(150, 88, 34, 255))
        d.ellipse((0, top, W - 1, bottom - H * 0.04), fill=(214, 150, 70, 255))
        d.ellipse((W * 0.08, top + H * 0.05, W * 0.86, bottom - H * 0.16), fill=(232, 178, 98, 255))
        d.arc((W * 0.14, top + H * 0.1, W * 0.7, bottom - H * 0.3), 200, 260, fill=(250, 222, 160, 255),
              width=int(W * 0.05))
        d.ellipse((W * 0.34, H * 0.36, W * 0.66, H * 0.62), fill=(170, 104, 44, 255))
        d.ellipse((W * 0.36, H * 0.39, W * 0.64, H * 0.6), fill=(0, 0, 0, 0))
    return supersampled(side, side, paint, scale=3)


# Pictures of our own drawing that stand in for an emoji where the font has none that fits.
PAINTED = {"(plain donut)": plain_donut}


@functools.lru_cache(maxsize=None)
def emoji_image(text):
    """The emoji as an RGBA picture cropped to its ink; ValueError when the font has no glyph for it."""
    if text in PAINTED:
        img = PAINTED[text]()
        return img.crop(img.getbbox())
    font = _font()
    canvas = Image.new("RGBA", (EMOJI_PIXELS * 2 * max(1, len(text)), EMOJI_PIXELS * 2), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((8, 8), text, font=font, embedded_color=True)
    box = canvas.getbbox()
    # A missing glyph draws an empty box outline or nothing; real glyphs are far wider than 40% of the size.
    if not box or (box[2] - box[0]) < EMOJI_PIXELS * 0.4 and (box[3] - box[1]) < EMOJI_PIXELS * 0.4:
        raise ValueError(f"the emoji font has no picture for {text!r}")
    img = canvas.crop(box)
    # Tofu boxes are hollow grey outlines; a colour glyph is mostly filled.
    alpha = img.getchannel("A")
    filled = sum(1 for a in alpha.getdata() if a > 128) / float(img.width * img.height)
    if filled < 0.12:
        raise ValueError(f"the emoji font has no picture for {text!r}")
    return img


def fit(img, w, h):
    s = min(w / img.width, h / img.height)
    return img.resize((max(1, int(img.width * s)), max(1, int(img.height * s))), Image.LANCZOS)


def paste_center(canvas, img, cx, cy):
    canvas.alpha_composite(img, (int(round(cx - img.width / 2)), int(round(cy - img.height / 2))))


def emoji_fit(text, w, h):
    return fit(emoji_image(text), w, h)


def with_shadow(img, blur=4, offset=(0, 4), alpha=90):
    pad = blur * 3 + max(abs(offset[0]), abs(offset[1]))
    out = Image.new("RGBA", (img.width + pad * 2, img.height + pad * 2), (0, 0, 0, 0))
    shadow = Image.new("RGBA", img.size, (40, 25, 10, 0))
    shadow.putalpha(img.getchannel("A").point(lambda a: a * alpha // 255))
    out.alpha_composite(shadow, (pad + offset[0], pad + offset[1]))
    out = out.filter(ImageFilter.GaussianBlur(blur))
    out.alpha_composite(img, (pad, pad))
    return out


def state_look(img, state):
    if state == "raw":
        # Dough: the shape without its colours, warmed towards a pale batter.
        grey = ImageEnhance.Brightness(ImageEnhance.Color(img).enhance(0.0)).enhance(1.35)
        batter = Image.new("RGBA", img.size, (246, 222, 178, 255))
        img = Image.composite(ImageChops.multiply(grey, batter), Image.new("RGBA", img.size, (0, 0, 0, 0)), img.getchannel("A"))
    elif state == "burnt":
        img = ImageEnhance.Color(img).enhance(0.3)
        img = ImageEnhance.Brightness(img).enhance(0.28)
    return img


# ---------------------------------------------------------------- colours and shapes

def hex_rgb(c, default=(200, 160, 110)):
    if not c or not isinstance(c, str) or not c.startswith("#") or len(c) < 7:
        return default
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def lighter(c, t=0.35):
    return mix(c, (255, 255, 255), t)


def darker(c, t=0.35):
    return mix(c, (0, 0, 0), t)


def vertical_gradient(w, h, top, bottom):
    grad = Image.linear_gradient("L").resize((w, h))
    a = Image.new("RGBA", (w, h), top + (255,))
    b = Image.new("RGBA", (w, h), bottom + (255,))
    return Image.composite(b, a, grad)


def rounded_mask(w, h, r, scale=2):
    m = Image.new("L", (w * scale, h * scale), 0)
    ImageDraw.Draw(m).rounded_rectangle((0, 0, w * scale - 1, h * scale - 1), radius=r * scale, fill=255)
    return m.resize((w, h), Image.LANCZOS)


def shaded_box(w, h, color, radius, outline=True, gloss=True):
    """A rounded box lit from above: gradient body, darker rim, a soft highlight along the top."""
    w, h = max(2, w), max(2, h)
    radius = max(0, min(radius, w // 2, h // 2))
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    body = vertical_gradient(w, h, lighter(color, 0.22), darker(color, 0.18))
    rim = max(1, min(w, h) // 24) if outline else 0
    mask = rounded_mask(w, h, radius)
    if rim:
        edge = Image.new("RGBA", (w, h), darker(color, 0.38) + (255,))
        out.paste(edge, (0, 0), mask)
        inner = rounded_mask(w - 2 * rim, h - 2 * rim, max(0, radius - rim))
        out.paste(body.crop((rim, rim, w - rim, h - rim)), (rim, rim), inner)
    else:
        out.paste(body, (0, 0), mask)
    if gloss and h >= 16 and w >= 16:
        gh = max(2, int(h * 0.42))
        g = Image.new("RGBA", (w - 4 * rim - 4, gh), (255, 255, 255, 0))
        gm = rounded_mask(g.width, gh, max(0, radius - 2 * rim))
        fade = Image.linear_gradient("L").resize((g.width, gh)).point(lambda v: int((255 - v) * 0.33))
        g.putalpha(ImageChops.multiply(gm, fade))
        out.alpha_composite(g, (2 * rim + 2, 2 * rim + 1))
    return out


def ellipse(canvas, box, fill, outline=None, width=0):
    ImageDraw.Draw(canvas).ellipse(box, fill=fill, outline=outline, width=width)


def supersampled(w, h, painter, scale=2):
    big = Image.new("RGBA", (w * scale, h * scale), (0, 0, 0, 0))
    painter(big, ImageDraw.Draw(big), scale)
    return big.resize((w, h), Image.LANCZOS)


WHEEL_COLOURS = [(235, 87, 87), (242, 153, 74), (242, 201, 76), (111, 207, 151), (86, 204, 242), (47, 128, 237),
                 (155, 81, 224), (240, 110, 170)]


def prize_wheel(w, h, segments):
    """A prize wheel: one coloured wedge per prize, edges on multiples of 360/segments degrees, so a
    prize placed at a wedge's middle angle sits inside its wedge; a rim with pegs and a hub."""
    def paint(c, d, s):
        side = min(w, h) * s
        cx, cy = w * s / 2, h * s / 2
        rim = side * 0.05
        outer = (cx - side / 2, cy - side / 2, cx + side / 2, cy + side / 2)
        d.ellipse(outer, fill=(120, 72, 40, 255))
        inner = tuple(v + (rim if i < 2 else -rim) for i, v in enumerate(outer))
        step = 360.0 / segments
        for k in range(segments):
            d.pieslice(inner, k * step, (k + 1) * step, fill=WHEEL_COLOURS[k % len(WHEEL_COLOURS)] + (255,),
                       outline=(255, 255, 255, 255), width=max(1, int(side * 0.006)))
        ring = side / 2 - rim / 2
        for k in range(segments):
            a = math.radians(k * step)
            px, py = cx + ring * math.cos(a), cy + ring * math.sin(a)
            peg = rim * 0.32
            d.ellipse((px - peg, py - peg, px + peg, py + peg), fill=(255, 236, 160, 255))
        hub = side * 0.09
        d.ellipse((cx - hub, cy - hub, cx + hub, cy + hub), fill=(250, 246, 240, 255), outline=(120, 72, 40, 255),
                  width=max(1, int(side * 0.012)))
    return supersampled(w, h, paint)


def speech_bubble(w, h, color):
    """An order bubble: a rounded box over a tail at its lower left, pointing down and left at the
    customer the bubble stands beside."""
    scale = 2
    W, H = w * scale, h * scale
    tail = max(6, int(h * 0.13)) * scale
    body_h = H - tail
    radius = int(min(W, body_h) * 0.14)
    shape = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(shape)
    d.rounded_rectangle((0, 0, W - 1, body_h - 1), radius=radius, fill=255)
    d.polygon([(W * 0.14, body_h - radius), (W * 0.5, body_h - radius), (scale, H - 1)], fill=255)
    rim = max(1, min(W, body_h) // 36)
    # Shrunk inside a transparent margin, so the sides along the picture's edge keep their rim too.
    padded = Image.new("L", (W + 2 * rim, H + 2 * rim), 0)
    padded.paste(shape, (rim, rim))
    inner = padded.filter(ImageFilter.MinFilter(2 * rim + 1)).crop((rim, rim, W + rim, H + rim))
    out = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    out.paste(Image.new("RGBA", (W, H), darker(color, 0.38) + (255,)), (0, 0), shape)
    out.paste(vertical_gradient(W, H, lighter(color, 0.22), darker(color, 0.1)), (0, 0), inner)
    return out.resize((w, h), Image.LANCZOS)


# ---------------------------------------------------------------- painters

def paint_ui(r, w, h):
    color = hex_rgb(r.get("color"), (120, 160, 220))
    style = r.get("style", "button")
    border = r.get("border")
    if style == "clear":
        return Image.new("RGBA", (w, h), (0, 0, 0, 0))
    if style == "flat":
        return Image.new("RGBA", (w, h), color + (255,))
    radius = int(min(w, h) * (0.5 if style in ("pill", "round") else 0.22 if style == "button" else 0.12))
    if border:
        radius = min(radius, int(min(b for b in border if b > 0) if any(b > 0 for b in border) else radius))
    if style == "round":
        out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        side = min(w, h)
        disc = shaded_box(side, side, color, side // 2)
        paste_center(out, disc, w / 2, h / 2)
    elif style == "ring":
        # An avatar's frame: only its rim is painted, so the avatar under it shows through.
        out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        side = min(w, h)
        rim = max(3, side // 10)
        ring = Image.new("L", (side, side), 0)
        ImageDraw.Draw(ring).ellipse((0, 0, side - 1, side - 1), fill=255)
        ImageDraw.Draw(ring).ellipse((rim, rim, side - 1 - rim, side - 1 - rim), fill=0)
        disc = shaded_box(side, side, color, side // 2, gloss=False)
        disc.putalpha(ImageChops.multiply(disc.getchannel("A"), ring))
        paste_center(out, disc, w / 2, h / 2)
    elif style == "wheel":
        out = prize_wheel(w, h, r.get("segments", 8))
    elif style == "badge_shape":
        out = badge_shape(w, h, r["shape"], color)
    elif style == "speech":
        out = speech_bubble(w, h, color)
    elif style == "bar_fill":
        out = shaded_box(w, h, color, min(w, h) // 2, outline=False)
    elif style == "bar_bg":
        out = shaded_box(w, h, darker(color, 0.1), min(w, h) // 2, gloss=False)
    elif style == "panel":
        out = shaded_box(w, h, color, radius, gloss=False)
        inset = max(4, min(w, h) // 30)
        if w > 4 * inset and h > 4 * inset:
            inner = shaded_box(w - 2 * inset, h - 2 * inset, lighter(color, 0.12), max(0, radius - inset), outline=False,
                               gloss=False)
            out.alpha_composite(inner, (inset, inset))
    else:
        out = shaded_box(w, h, color, radius)
    icon = r.get("icon")
    if icon:
        side = min(w, h) * r.get("icon_scale", 0.56)
        paste_center(out, emoji_fit(icon, side, side), w / 2, h * 0.4)
    if r.get("cross"):
        d = ImageDraw.Draw(out)
        m = min(w, h) * 0.3
        lw = max(2, int(min(w, h) * 0.12))
        cx, cy = w / 2, h / 2
        d.line((cx - m, cy - m, cx + m, cy + m), fill=(255, 255, 255, 255), width=lw)
        d.line((cx - m, cy + m, cx + m, cy - m), fill=(255, 255, 255, 255), width=lw)
    return out


def paint_bg(r, w, h):
    color = hex_rgb(r.get("color"), (240, 220, 190))
    scene = r.get("scene", "plain")
    out = vertical_gradient(w, h, lighter(color, 0.18), darker(color, 0.2))
    d = ImageDraw.Draw(out)
    if scene == "kitchen":
        # A wall above a chequered floor.
        floor_top = int(h * 0.55)
        tile = max(8, w // 16)
        a, b = lighter(color, 0.25), darker(color, 0.12)
        for y in range(floor_top, h, tile):
            for x in range(0, w, tile):
                d.rectangle((x, y, x + tile, y + tile), fill=a if ((x // tile + y // tile) % 2) else b)
        d.rectangle((0, floor_top - max(3, h // 60), w, floor_top), fill=darker(color, 0.35))
        stripe = max(4, h // 40)
        for y in range(stripe * 3, floor_top - stripe, stripe * 6):
            d.rectangle((0, y, w, y + stripe // 2), fill=lighter(color, 0.3))
    elif scene == "floor":
        tile = max(8, w // 12)
        a, b = lighter(color, 0.2), darker(color, 0.1)
        for y in range(0, h, tile):
            for x in range(0, w, tile):
                d.rectangle((x, y, x + tile, y + tile), fill=a if ((x // tile + y // tile) % 2) else b)
    elif scene == "map":
        out = vertical_gradient(w, h, (150, 210, 120), (90, 170, 90))
        d = ImageDraw.Draw(out)
        import random
        rnd = random.Random(r["name"])
        for _ in range(14):
            cx, cy, rr = rnd.randint(0, w), rnd.randint(0, h), rnd.randint(w // 20, w // 8)
            d.ellipse((cx - rr, cy - rr // 2, cx + rr, cy + rr // 2), fill=(120, 195, 105))
        pts = [(int(w * t), int(h * (0.5 + 0.3 * math.sin(t * 7 + rnd.random())))) for t in [i / 20 for i in range(21)]]
        d.line(pts, fill=(235, 215, 160), width=max(6, h // 25), joint="curve")
        for _ in range(10):
            tree = emoji_fit(rnd.choice(["🌳", "🌲", "🌴"]), w // 14, h // 8)
            out.alpha_composite(tree, (rnd.randint(0, max(1, w - tree.width)), rnd.randint(0, max(1, h - tree.height))))
    elif scene == "pattern":
        import random
        rnd = random.Random(r["name"])
        items = r.get("items") or ["🍩", "🍔", "🍕", "🍰", "🥤"]
        step = max(48, min(w, h) // 4)
        for y in range(0, h + step, step):
            for x in range((y // step % 2) * step // 2, w + step, step):
                e = emoji_fit(rnd.choice(items), step * 0.45, step * 0.45).copy()
                e.putalpha(e.getchannel("A").point(lambda v: v * 60 // 255))
                out.alpha_composite(e, (int(x - e.width / 2), int(y - e.height / 2)))
    elif scene == "sky":
        out = vertical_gradient(w, h, (120, 190, 240), (200, 230, 250))
    elif scene in ("garden", "beach"):
        # Drawn twice as large and scaled down: the game stretches a background, and hard edges show.
        out = place_scene(dict(r, size=[w * 2, h * 2]), w * 2, h * 2, scene).resize((w, h), Image.LANCZOS)
    return out


def place_scene(r, w, h, scene):
    """A decoration set's place: sky over a horizon and the ground its pieces stand on, a garden terrace
    (lawn, trees and a hedge behind a stone floor) or a beach (the sea behind the sand). `items`, when
    given, stand on the ground as a preview of the set."""
    import random
    rnd = random.Random(r["name"])
    garden = scene == "garden"
    horizon, ground = (0.60, 0.734) if garden else (0.613, 0.746)
    out = vertical_gradient(w, h, (112, 182, 236), (214, 236, 248))
    d = ImageDraw.Draw(out)
    hy, gy = int(h * horizon), int(h * ground)
    # Clouds and, over the sea, the sun.
    if not garden:
        sr = max(6, h // 12)
        d.ellipse((int(w * 0.78) - sr, int(h * 0.16) - sr, int(w * 0.78) + sr, int(h * 0.16) + sr), fill=(255, 228, 120))
    for _ in range(6):
        cx, cy, cw = rnd.uniform(0, w), rnd.uniform(h * 0.06, h * 0.36), rnd.uniform(w * 0.05, w * 0.1)
        for k in range(3):
            ox = (k - 1) * cw * 0.45
            d.ellipse((cx + ox - cw * 0.4, cy - cw * 0.22 - (k == 1) * cw * 0.1, cx + ox + cw * 0.4, cy + cw * 0.18),
                      fill=(250, 252, 255))
    if garden:
        # Trees along the horizon, a lawn up to the hedge, then the hedge and the terrace's stone floor.
        d.rectangle((0, hy, w, gy), fill=(118, 180, 92))
        for _ in range(max(8, w // 60)):
            tx, tr = rnd.uniform(0, w), rnd.uniform(h * 0.035, h * 0.06)
            d.rectangle((tx - tr * 0.12, hy - tr * 0.4, tx + tr * 0.12, hy + 2), fill=(120, 84, 52))
            d.ellipse((tx - tr, hy - tr * 2.1, tx + tr, hy - tr * 0.2), fill=rnd.choice([(74, 142, 70), (88, 160, 78), (64, 128, 64)]))
        hedge_top = int(h * (horizon + (ground - horizon) * 0.45))
        d.rounded_rectangle((-10, hedge_top, w + 10, gy + 4), radius=max(4, (gy - hedge_top) // 3), fill=(58, 122, 60))
        for x in range(0, w, max(8, w // 40)):
            d.ellipse((x - w // 60, hedge_top - h // 90, x + w // 60, hedge_top + h // 60), fill=(70, 138, 68))
        out.paste(vertical_gradient(w, h - gy, (222, 200, 164), (196, 168, 128)), (0, gy))
        d = ImageDraw.Draw(out)
        d.rectangle((0, gy, w, gy + max(2, h // 120)), fill=(150, 124, 92))
        rows = 6
        for i in range(1, rows):
            y = gy + (h - gy) * (i / rows) ** 1.3
            d.line((0, y, w, y), fill=(176, 150, 114), width=max(1, h // 400))
        for i in range(-12, 13):
            d.line((w / 2 + i * w * 0.04, gy, w / 2 + i * w * 0.11, h), fill=(176, 150, 114), width=max(1, h // 400))
    else:
        # The sea with its wave lines, then the sand with a wet edge.
        out.paste(vertical_gradient(w, gy - hy, (52, 138, 196), (86, 184, 214)), (0, hy))
        d = ImageDraw.Draw(out)
        for _ in range(max(12, w // 40)):
            x, y = rnd.uniform(0, w), rnd.uniform(hy + 4, gy - 4)
            d.line((x, y, x + rnd.uniform(w * 0.01, w * 0.04), y), fill=(200, 232, 245), width=max(1, h // 300))
        out.paste(vertical_gradient(w, h - gy, (238, 214, 160), (226, 196, 136)), (0, gy))
        d = ImageDraw.Draw(out)
        d.rectangle((0, gy, w, gy + max(3, h // 80)), fill=(246, 240, 224))
        for _ in range(max(30, w // 12)):
            x, y = rnd.uniform(0, w), rnd.uniform(gy + h * 0.02, h)
            d.ellipse((x, y, x + max(1, w // 500), y + max(1, w // 500)), fill=(206, 176, 120))
    items = r.get("items") or []
    for i, e in enumerate(items):
        side = (h - gy) * 0.9
        pic = emoji_fit(e, side, side)
        x = w * (i + 0.5) / len(items) - pic.width / 2
        out.alpha_composite(pic, (int(x), int(h - pic.height - (h - gy) * 0.08)))
    return out


def paint_food(r, w, h):
    main = emoji_image(r["emoji"])
    state = r.get("state") or state_of(r["name"].rsplit("/", 1)[-1].lower())
    pad = 0.9
    img = fit(main, w * pad, h * pad)
    img = state_look(img, state)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    if r.get("on_plate"):
        plate_w, plate_h = w * 0.96, h * 0.42
        out.alpha_composite(plate_image(int(plate_w), int(plate_h)), (int((w - plate_w) / 2), int(h - plate_h - 1)))
        img = fit(main, w * 0.72, h * 0.72)
        img = state_look(img, state)
        paste_center(out, img, w / 2, h * 0.48)
    else:
        paste_center(out, img, w / 2, h / 2)
    tops = r.get("toppings") or []
    if tops:
        side = min(w, h) * (0.42 if len(tops) < 3 else 0.34)
        n = len(tops)
        for i, t in enumerate(tops):
            ang = math.pi * (0.15 + 0.7 * (i + 0.5) / n)
            cx = w / 2 - math.cos(ang) * w * 0.26
            cy = h / 2 - math.sin(ang) * h * 0.12
            paste_center(out, with_shadow(emoji_fit(t, side, side), blur=2, offset=(0, 2)), cx, cy)
    if state == "burnt":
        smoke = emoji_fit("💨", w * 0.42, h * 0.42)
        smoke.putalpha(smoke.getchannel("A").point(lambda v: v * 200 // 255))
        out.alpha_composite(smoke, (int(w * 0.55), 0))
    return out


def plate_image(w, h):
    def paint(c, d, s):
        W, H = c.size
        d.ellipse((0, H * 0.08, W - 1, H - 1), fill=(170, 170, 180, 255))
        d.ellipse((0, 0, W - 1, H * 0.92), fill=(250, 250, 252, 255), outline=(205, 205, 215, 255), width=2 * s)
        d.ellipse((W * 0.16, H * 0.16, W * 0.84, H * 0.76), fill=(236, 236, 242, 255))
    return supersampled(max(2, w), max(2, h), paint)


TIER_ACCENTS = {0: (110, 110, 120), 1: (176, 120, 70), 2: (170, 175, 190), 3: (230, 185, 60)}


def paint_station(r, w, h):
    shape = r.get("shape", "machine")
    color = hex_rgb(r.get("color"), (110, 150, 190))
    accent = TIER_ACCENTS.get(r.get("tier", 0), TIER_ACCENTS[0])
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    food = r.get("emoji")
    if shape == "pan":
        def paint(c, d, s):
            W, H = c.size
            d.rounded_rectangle((W * 0.02, H * 0.46, W * 0.3, H * 0.58), radius=H * 0.05, fill=(60, 45, 35, 255))
            d.ellipse((W * 0.18, H * 0.12, W * 0.98, H * 0.96), fill=(40, 40, 48, 255))
            d.ellipse((W * 0.22, H * 0.16, W * 0.94, H * 0.9), fill=(80, 82, 92, 255), outline=accent + (255,),
                      width=max(2, int(W * 0.02)))
            d.ellipse((W * 0.3, H * 0.24, W * 0.86, H * 0.8), fill=(58, 60, 68, 255))
        out = supersampled(w, h, paint)
        if food:
            paste_center(out, state_look(emoji_fit(food, w * 0.45, h * 0.5), r.get("state", "raw")), w * 0.58, h * 0.54)
        return out
    if shape == "longpan":
        out = shaded_box(w, h, (80, 82, 92), min(w, h) // 3)
        if food:
            n = max(1, min(6, int(w / max(1, h))))
            for i in range(n):
                paste_center(out, state_look(emoji_fit(food, w / n * 0.7, h * 0.7), "raw"), w * (i + 0.5) / n, h / 2)
        return out
    if shape == "plate":
        return plate_image(w, h) if not food else _plate_with(w, h, food)
    if shape == "cup":
        def paint(c, d, s):
            W, H = c.size
            d.polygon([(W * 0.14, H * 0.1), (W * 0.86, H * 0.1), (W * 0.74, H * 0.96), (W * 0.26, H * 0.96)],
                      fill=(215, 238, 250, 200), outline=(150, 190, 210, 255))
            d.rectangle((W * 0.1, H * 0.04, W * 0.9, H * 0.12), fill=(150, 190, 210, 255))
        out = supersampled(w, h, paint)
        if r.get("drink"):
            def fill(c, d, s):
                W, H = c.size
                d.polygon([(W * 0.19, H * 0.35), (W * 0.81, H * 0.35), (W * 0.73, H * 0.93), (W * 0.27, H * 0.93)],
                          fill=hex_rgb(r["drink"]) + (235,))
            out.alpha_composite(supersampled(w, h, fill))
        return out
    if shape == "bin":
        out = shaded_box(w, int(h * 0.8), (150, 105, 60), min(w, h) // 8)
        box = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        box.alpha_composite(out, (0, h - out.height))
        d = ImageDraw.Draw(box)
        for i in range(1, 3):
            y = h - out.height + out.height * i // 3
            d.line((w * 0.06, y, w * 0.94, y), fill=(110, 75, 40, 255), width=max(1, h // 40))
        if food:
            for i, (fx, fy) in enumerate([(0.3, 0.3), (0.7, 0.3), (0.5, 0.22)]):
                paste_center(box, emoji_fit(food, w * 0.46, h * 0.42), w * fx, h * fy)
        return box
    if shape == "trash":
        out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        paste_center(out, emoji_fit(r.get("icon", "🗑️"), w * 0.9, h * 0.9), w / 2, h / 2)
        return out
    if shape == "tray":
        tray_h = int(h * 0.35)
        tray = shaded_box(w, tray_h, (170, 120, 75), tray_h // 3)
        out.alpha_composite(tray, (0, h - tray_h))
        if food:
            n = max(1, min(5, int(round(w / max(1, h)))))
            for i in range(n):
                paste_center(out, with_shadow(emoji_fit(food, w / n * 0.8, h * 0.7), blur=2),
                             w * (i + 0.5) / n, h * 0.45)
        return out
    if shape == "oven":
        body = shaded_box(w, h, color, min(w, h) // 10)
        out.alpha_composite(body)
        ww, wh = int(w * 0.7), int(h * 0.5)
        win = shaded_box(ww, wh, (60, 40, 30), min(ww, wh) // 6, gloss=False)
        glow = Image.new("RGBA", (ww - 8, wh - 8), (255, 150, 40, 120))
        win.alpha_composite(glow, (4, 4))
        out.alpha_composite(win, ((w - ww) // 2, int(h * 0.36)))
        if food:
            paste_center(out, emoji_fit(food, ww * 0.6, wh * 0.7), w / 2, h * 0.36 + wh / 2)
        d = ImageDraw.Draw(out)
        for i in range(3):
            cx = w * (0.3 + 0.2 * i)
            d.ellipse((cx - h * 0.05, h * 0.1, cx + h * 0.05, h * 0.2), fill=accent + (255,))
        return out
    # A machine: a body with a front panel, a nozzle and the food it makes.
    body = shaded_box(w, int(h * 0.92), color, min(w, h) // 8)
    out.alpha_composite(body, (0, 0))
    d = ImageDraw.Draw(out)
    d.rounded_rectangle((w * 0.12, h * 0.82, w * 0.88, h - 1), radius=h * 0.04, fill=accent + (255,))
    pw, ph = int(w * 0.62), int(h * 0.5)
    panel = shaded_box(pw, ph, lighter(color, 0.55), min(pw, ph) // 6, gloss=False)
    out.alpha_composite(panel, ((w - pw) // 2, int(h * 0.18)))
    if food:
        paste_center(out, with_shadow(emoji_fit(food, pw * 0.8, ph * 0.85), blur=3), w / 2, h * 0.18 + ph / 2)
    for i in range(2):
        cx = w * (0.3 + 0.4 * i)
        d.ellipse((cx - h * 0.04, h * 0.05, cx + h * 0.04, h * 0.13), fill=darker(color, 0.4) + (255,))
    return out


def _plate_with(w, h, food):
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ph = int(h * 0.55)
    out.alpha_composite(plate_image(w, ph), (0, h - ph))
    paste_center(out, emoji_fit(food, w * 0.6, h * 0.7), w / 2, h * 0.45)
    return out


def paint_icon(r, w, h):
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    scale = r.get("scale", 0.92)
    img = emoji_fit(r["emoji"], w * scale, h * scale)
    if r.get("dim"):
        img = ImageEnhance.Color(img).enhance(0.0)
        img = ImageEnhance.Brightness(img).enhance(0.75)
    if r.get("disc"):
        side = min(w, h)
        disc = shaded_box(side, side, hex_rgb(r.get("color"), (250, 230, 180)), side // 2)
        paste_center(out, disc, w / 2, h / 2)
        img = emoji_fit(r["emoji"], side * 0.66, side * 0.66)
    if r.get("corner"):
        # The pointing hand fills its box with the fingertip at the top left corner, so a hand
        # placed with that corner on a button's edge points at it without covering it.
        img = emoji_image(r["emoji"]).rotate(35, resample=Image.BICUBIC, expand=True)
        img = img.crop(img.getbbox())
        img = fit(img, w - 3, h - 3)
        out.alpha_composite(with_shadow(img, blur=2, offset=(1, 2)), (0, 0))
        return out
    paste_center(out, with_shadow(img, blur=2, offset=(0, 2), alpha=70), w / 2, h / 2)
    mark_icon(out, r, w, h)
    return out


def recoloured(img, degrees):
    """The picture with every hue turned by `degrees`, its shading and transparency kept."""
    if not degrees:
        return img
    alpha = img.getchannel("A")
    h, sat, v = img.convert("RGB").convert("HSV").split()
    turn = int(round(degrees * 256 / 360))
    h = h.point(lambda x: (x + turn) % 256)
    sat = sat.point(lambda x: min(255, int(x * 1.15) + 20))
    out = Image.merge("HSV", (h, sat, v)).convert("RGBA")
    out.putalpha(alpha)
    return out


def decor_object(r, w, h):
    """The decoration itself, fitted to w x h: its emoji, or a small build for what no emoji shows."""
    shape = r.get("shape")
    wood, dark = (176, 118, 66), (110, 70, 38)

    def fitted(painter):
        return supersampled(w, h, painter)

    if shape == "table":
        # A plank table with what it serves standing on it.
        def paint(c, d, s):
            W, H = w * s, h * s
            top = int(H * 0.52)
            d.rounded_rectangle((int(W * 0.04), top, int(W * 0.96), top + int(H * 0.1)), radius=int(H * 0.03), fill=wood,
                                outline=dark, width=max(2, s * 2))
            for x in (0.12, 0.80):
                d.rectangle((int(W * x), top + int(H * 0.1), int(W * (x + 0.08)), int(H * 0.98)), fill=dark)
            d.rectangle((int(W * 0.12), int(H * 0.8), int(W * 0.88), int(H * 0.84)), fill=dark)
            thing = emoji_fit(r["emoji"], W * 0.42, H * 0.46)
            c.alpha_composite(thing, (int(W / 2 - thing.width / 2), top - thing.height + int(H * 0.02)))
        return fitted(paint)
    if shape == "canopy":
        # A garden parasol: its canopy and pole, without the beach under it.
        full = emoji_image(r["emoji"])
        top = full.crop((0, 0, full.width, int(full.height * 0.7)))
        return fit(top, w, h)
    if shape == "bed":
        # A planter box with a row of flowers.
        def paint(c, d, s):
            W, H = w * s, h * s
            d.rounded_rectangle((int(W * 0.04), int(H * 0.66), int(W * 0.96), int(H * 0.98)), radius=int(H * 0.05),
                                fill=wood, outline=dark, width=max(2, s * 2))
            d.rectangle((int(W * 0.07), int(H * 0.66), int(W * 0.93), int(H * 0.72)), fill=(96, 66, 44))
            flower = emoji_fit(r["emoji"], W * 0.3, H * 0.62)
            for x in (0.2, 0.5, 0.8):
                c.alpha_composite(flower, (int(W * x - flower.width / 2), int(H * 0.72 - flower.height)))
        return fitted(paint)
    if shape == "post":
        # A lantern hanging from the arm of a garden post.
        def paint(c, d, s):
            W, H = w * s, h * s
            px = int(W * 0.2)
            d.rectangle((px, int(H * 0.06), px + int(W * 0.1), int(H * 0.98)), fill=(60, 60, 66))
            d.rectangle((px, int(H * 0.06), int(W * 0.72), int(H * 0.1)), fill=(60, 60, 66))
            d.ellipse((px - int(W * 0.08), int(H * 0.94), px + int(W * 0.18), int(H)), fill=(60, 60, 66))
            d.line((int(W * 0.64), int(H * 0.1), int(W * 0.64), int(H * 0.2)), fill=(60, 60, 66), width=max(2, s * 2))
            thing = emoji_fit(r["emoji"], W * 0.62, H * 0.42)
            c.alpha_composite(thing, (int(W * 0.64 - thing.width / 2), int(H * 0.2)))
        return fitted(paint)
    if shape == "arch":
        # A pergola: two posts and a beam under climbing leaves.
        def paint(c, d, s):
            W, H = w * s, h * s
            for x in (0.1, 0.82):
                d.rectangle((int(W * x), int(H * 0.16), int(W * (x + 0.08)), int(H * 0.98)), fill=wood, outline=dark,
                            width=max(2, s * 2))
            d.rectangle((int(W * 0.02), int(H * 0.1), int(W * 0.98), int(H * 0.2)), fill=wood, outline=dark, width=max(2, s * 2))
            leaf = emoji_fit(r["emoji"], W * 0.22, H * 0.22)
            for x, y in ((0.1, 0.02), (0.32, 0.0), (0.55, 0.02), (0.76, 0.0), (0.04, 0.3), (0.78, 0.34), (0.06, 0.55),
                         (0.8, 0.6)):
                c.alpha_composite(leaf, (int(W * x), int(H * y)))
        return fitted(paint)
    if shape == "lighthouse":
        # A white tower with red bands and a lit lamp room.
        def paint(c, d, s):
            W, H = w * s, h * s
            cx = W / 2
            base, top = int(H * 0.96), int(H * 0.22)
            d.polygon([(cx - W * 0.3, base), (cx + W * 0.3, base), (cx + W * 0.18, top), (cx - W * 0.18, top)],
                      fill=(246, 246, 240), outline=(120, 120, 130))
            for i in range(3):
                y0 = top + (base - top) * (0.15 + 0.3 * i)
                y1 = y0 + (base - top) * 0.13
                half0 = W * (0.18 + 0.12 * (y0 - top) / (base - top))
                half1 = W * (0.18 + 0.12 * (y1 - top) / (base - top))
                d.polygon([(cx - half0, y0), (cx + half0, y0), (cx + half1, y1), (cx - half1, y1)], fill=(214, 64, 56))
            d.rectangle((cx - W * 0.16, H * 0.1, cx + W * 0.16, top), fill=(255, 226, 110), outline=(90, 90, 100),
                        width=max(2, s * 2))
            d.polygon([(cx - W * 0.22, H * 0.1), (cx + W * 0.22, H * 0.1), (cx, H * 0.01)], fill=(214, 64, 56))
            d.rectangle((cx - W * 0.26, top, cx + W * 0.26, top + H * 0.025), fill=(90, 90, 100))
        return fitted(paint)
    return emoji_fit(r["emoji"], w, h)


def paint_decor(r, w, h):
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    if r.get("plan"):
        # Where it will stand: a dashed outline on the ground and a hammer sign, nothing of the object yet.
        def paint(c, d, s):
            W, H = w * s, h * s
            # A flat ring on the ground, however tall the piece will be.
            ring = min(H * 0.34, W * 0.3)
            box = (W * 0.08, H * 0.96 - ring, W * 0.92, H * 0.96)
            d.ellipse(box, fill=(255, 255, 255, 60))
            steps = 28
            for i in range(0, steps, 2):
                a0, a1 = 360 * i / steps, 360 * (i + 1) / steps
                d.arc(box, a0, a1, fill=(255, 255, 255, 235), width=max(3, int(min(W, H) * 0.025)))
            side = min(W, H) * 0.42
            cx, cy = W / 2, max(side / 2 + 2, H * 0.96 - ring / 2 - side * 0.6)
            d.ellipse((cx - side / 2, cy - side / 2, cx + side / 2, cy + side / 2), fill=(255, 248, 225, 235),
                      outline=(214, 150, 60, 255), width=max(3, int(side * 0.06)))
            tool = emoji_fit("🔨", side * 0.62, side * 0.62)
            c.alpha_composite(tool, (int(cx - tool.width / 2), int(cy - tool.height / 2)))
        return supersampled(w, h, paint)
    if r.get("card"):
        side = min(w, h)
        disc = shaded_box(side, side, hex_rgb(r.get("color"), (250, 230, 180)), side // 2)
        paste_center(out, disc, w / 2, h / 2)
        thing = recoloured(decor_object(r, int(side * 0.72), int(side * 0.72)), r.get("hue", 0))
        paste_center(out, with_shadow(thing, blur=2, offset=(0, 2), alpha=70), w / 2, h / 2)
        return out
    thing = recoloured(decor_object(r, int(w * 0.94), int(h * 0.9)), r.get("hue", 0))
    shadow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(shadow).ellipse((w * 0.1, h * 0.9, w * 0.9, h * 0.995), fill=(40, 30, 20, 80))
    out.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(max(1, h // 60))))
    out.alpha_composite(thing, (int(w / 2 - thing.width / 2), int(h * 0.96 - thing.height)))
    return out


def mark_icon(out, r, w, h):
    """What an icon says besides its picture: crossed out (a level rule that forbids it) and a small
    corner badge (unlimited, doubled)."""
    side = min(w, h)
    if r.get("forbid"):
        def paint(c, d, s):
            W, H = c.size
            m = min(W, H)
            lw = max(2, int(m * 0.09))
            box = ((W - m) / 2 + lw, (H - m) / 2 + lw, (W + m) / 2 - lw, (H + m) / 2 - lw)
            d.ellipse(box, outline=(220, 40, 40, 255), width=lw)
            k = m / 2 - lw * 1.6
            cx, cy = W / 2, H / 2
            d.line((cx - k * 0.7, cy - k * 0.7, cx + k * 0.7, cy + k * 0.7), fill=(220, 40, 40, 255), width=lw)
        out.alpha_composite(supersampled(w, h, paint))
    if r.get("badge"):
        b = side * 0.46
        disc = shaded_box(int(b), int(b), (255, 255, 255), int(b) // 2, gloss=False)
        cx, cy = w - b / 2 - 1, h - b / 2 - 1
        paste_center(out, disc, cx, cy)
        paste_center(out, emoji_fit(r["badge"], b * 0.78, b * 0.78), cx, cy)


def badge_shape(w, h, shape, color):
    """A team badge's shape: one outline per shape name, filled with the badge's colour."""
    def paint(c, d, s):
        W, H = c.size
        cx, cy, rx, ry = W / 2, H / 2, W * 0.46, H * 0.46
        fill, rim = color + (255,), darker(color, 0.4) + (255,)
        lw = max(2, int(min(W, H) * 0.04))

        def poly(n, turn=0.0, inner=None):
            pts = []
            for k in range(n * (2 if inner else 1)):
                a = math.pi * 2 * k / (n * (2 if inner else 1)) - math.pi / 2 + turn
                f = inner if inner and k % 2 else 1.0
                pts.append((cx + rx * f * math.cos(a), cy + ry * f * math.sin(a)))
            d.polygon(pts, fill=fill, outline=rim, width=lw)
        if shape == "circle":
            d.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), fill=fill, outline=rim, width=lw)
        elif shape == "square":
            d.rounded_rectangle((cx - rx * 0.9, cy - ry * 0.9, cx + rx * 0.9, cy + ry * 0.9), radius=rx * 0.2, fill=fill,
                                outline=rim, width=lw)
        elif shape == "shield":
            d.polygon([(cx - rx, cy - ry), (cx + rx, cy - ry), (cx + rx, cy), (cx, cy + ry), (cx - rx, cy)], fill=fill,
                      outline=rim, width=lw)
        elif shape == "star":
            poly(5, inner=0.5)
        elif shape == "burst":
            poly(8, inner=0.72)
        elif shape == "flower":
            for k in range(6):
                a = math.pi * 2 * k / 6
                px, py = cx + rx * 0.5 * math.cos(a), cy + ry * 0.5 * math.sin(a)
                d.ellipse((px - rx * 0.5, py - ry * 0.5, px + rx * 0.5, py + ry * 0.5), fill=fill, outline=rim, width=lw)
            d.ellipse((cx - rx * 0.55, cy - ry * 0.55, cx + rx * 0.55, cy + ry * 0.55), fill=fill)
        elif shape == "heart":
            d.ellipse((cx - rx, cy - ry * 0.8, cx, cy + ry * 0.1), fill=fill, outline=rim, width=lw)
            d.ellipse((cx, cy - ry * 0.8, cx + rx, cy + ry * 0.1), fill=fill, outline=rim, width=lw)
            d.polygon([(cx - rx * 0.96, cy - ry * 0.2), (cx + rx * 0.96, cy - ry * 0.2), (cx, cy + ry)], fill=fill)
        else:
            sides = {"triangle": 3, "diamond": 4, "pentagon": 5, "hexagon": 6, "octagon": 8}[shape]
            poly(sides, turn=math.pi / 8 if shape == "octagon" else 0.0)
    return supersampled(w, h, paint)


LOOKS = [((220, 70, 70), (70, 45, 30)), ((70, 130, 220), (40, 30, 25)), ((90, 180, 90), (200, 150, 60)),
         ((230, 160, 50), (120, 70, 40)), ((160, 90, 200), (30, 30, 30)), ((240, 120, 170), (150, 90, 50))]


def paint_figure(r, w, h, face, look):
    shirt, hair = LOOKS[look % len(LOOKS)]

    def paint(c, d, s):
        W, H = c.size
        # Body and arms.
        d.rounded_rectangle((W * 0.18, H * 0.52, W * 0.82, H * 0.98), radius=W * 0.2, fill=shirt + (255,))
        d.rounded_rectangle((W * 0.3, H * 0.52, W * 0.7, H * 0.64), radius=W * 0.1, fill=lighter(shirt, 0.3) + (255,))
        # Hair behind the head.
        d.ellipse((W * 0.12, H * 0.12, W * 0.88, H * 0.56), fill=hair + (255,))
    out = supersampled(w, h, paint)
    side = min(w * 0.74, h * 0.44)
    head_y = h * 0.36
    paste_center(out, emoji_fit(face, side, side), w / 2, head_y)
    # A hat, bow or glasses of its own, so a queue of customers is told apart at a glance.
    extra = RULES["customer_extras"][look % len(RULES["customer_extras"])]
    if extra:
        e = emoji_fit(extra["emoji"], side * extra["scale"], side * extra["scale"])
        paste_center(out, e, w / 2 + side * extra["dx"], head_y + side * extra["dy"])
    return out


def paint_customer(r, w, h):
    anim = r.get("animation", "")
    faces = RULES["moods"]
    face = faces["idle"]
    for key in ("angry", "sad", "happy", "order", "wait"):
        if key in anim.lower():
            face = faces[key]
            break
    return paint_figure(r, w, h, face, r.get("look", r.get("n", 0)))


def paint_avatar(r, w, h):
    faces = RULES["avatar_faces"]
    face = r.get("emoji") or faces[r.get("n", 0) % len(faces)]
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    side = min(w, h)
    disc = shaded_box(side, side, hex_rgb(r.get("color"), (250, 220, 170)), side // 2)
    paste_center(out, disc, w / 2, h / 2)
    paste_center(out, emoji_fit(face, side * 0.72, side * 0.72), w / 2, h / 2)
    return out


def paint_effect(r, w, h):
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    if r.get("glow"):
        color = hex_rgb(r.get("color"), (255, 240, 160))
        g = Image.new("L", (w, h), 0)
        ImageDraw.Draw(g).ellipse((w * 0.1, h * 0.1, w * 0.9, h * 0.9), fill=200)
        g = g.filter(ImageFilter.GaussianBlur(max(1, min(w, h) // 8)))
        out = Image.new("RGBA", (w, h), color + (0,))
        out.putalpha(g)
        return out
    paste_center(out, emoji_fit(r["emoji"], w * 0.9, h * 0.9), w / 2, h / 2)
    return out


def paint_area(r, w, h):
    """A restaurant on the map: a shop front under a striped awning, its food on the sign."""
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    bw, bh = int(w * 0.7), int(h * 0.55)
    x0, y0 = (w - bw) // 2, int(h * 0.38)
    out.alpha_composite(shaded_box(bw, bh, (236, 214, 180), max(2, bw // 20)), (x0, y0))
    d = ImageDraw.Draw(out)
    stripes, ah = 8, int(h * 0.12)
    for i in range(stripes):
        sx = x0 - bw * 0.04 + (bw * 1.08) * i / stripes
        d.rectangle((sx, y0 - ah // 2, sx + bw * 1.08 / stripes, y0 + ah // 2),
                    fill=((214, 64, 58, 255) if i % 2 == 0 else (250, 246, 240, 255)))
    door_w, door_h = bw // 4, int(bh * 0.55)
    d.rounded_rectangle((w / 2 - door_w / 2, y0 + bh - door_h, w / 2 + door_w / 2, y0 + bh - 2), radius=door_w // 5,
                        fill=(120, 78, 48, 255))
    for sx in (x0 + bw * 0.1, x0 + bw * 0.68):
        d.rounded_rectangle((sx, y0 + bh * 0.3, sx + bw * 0.22, y0 + bh * 0.62), radius=bw // 40, fill=(150, 205, 235, 255))
    sign = min(w, h) * 0.4
    disc = shaded_box(int(sign), int(sign), (255, 236, 190), int(sign) // 2)
    paste_center(out, disc, w / 2, y0 - ah - sign * 0.35)
    paste_center(out, emoji_fit(r["emoji"], sign * 0.72, sign * 0.72), w / 2, y0 - ah - sign * 0.35)
    return out


PAINTERS = {"decor": paint_decor, "area": paint_area, "ui": paint_ui, "bg": paint_bg, "food": paint_food, "station": paint_station, "icon": paint_icon,
            "customer": paint_customer, "avatar": paint_avatar, "effect": paint_effect}


def draw(recipe):
    """The picture for a recipe at the catalogue size (halved until it fits MAX_SIDE)."""
    w, h = (max(1, int(round(v))) for v in recipe["size"][:2])
    while max(w, h) > MAX_SIDE and recipe["kind"] == "bg":
        w, h = max(1, w // 2), max(1, h // 2)
    if max(w, h) > MAX_SIDE:
        s = MAX_SIDE / max(w, h)
        w, h = max(1, int(w * s)), max(1, int(h * s))
    return PAINTERS[recipe["kind"]](recipe, w, h)


def png_bytes(img, big=False):
    out = io.BytesIO()
    img.save(out, "PNG", compress_level=1 if big else 6)
    return out.getvalue()


def picture_file(name):
    """Where a sprite's picture goes below the art folder: its name as a path, odd characters escaped."""
    safe = "/".join(re.sub(r"[^A-Za-z0-9_.@\-]", lambda m: "%%%02X" % ord(m.group()), p) for p in name.split("/"))
    return safe + ".png"
