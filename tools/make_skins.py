#!/usr/bin/python3
"""Draws Tikora's skins, its hand cursor and its application icon.

Run by hand from anywhere (the build never runs it); it rewrites, below the top of the
source tree:

    data/tskin/<skin>/*.bmp      every picture of the two skins
    resources/hand_cursor.xpm    the pointing-hand cursor, hot spot (5, 0)
    data/icons/tikora.svg        the application icon, scalable
    data/icons/tikora-48.png     the same icon at 48 x 48

Everything is drawn here from shapes and text; nothing is copied from elsewhere.
Needs Debian's python3-pil, fonts-wqy-zenhei and fonts-dejavu-core.

Shapes are drawn at SCALE times the final size and reduced with a box filter, so curves
come out smooth while edges on whole pixels stay sharp. Small Chinese labels are drawn
afterwards at the final size with the bitmap strikes of WenQuanYi Zen Hei Sharp, which
stay crisp where smoothed strokes would blur.

The buttons both pages share are cut from a picture of the bare backdrop, so their
corners match what they sit on, and pasted onto both pages, as the program shows them.
Before writing a skin the generator checks the sizes and the colours the program relies
on (the calendar's fill, the clock panel, the blank digit cell).
"""

import math
import random
from dataclasses import dataclass
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = Path(__file__).resolve().parent.parent
SKIN_DIR = ROOT / "data" / "tskin"
ICON_DIR = ROOT / "data" / "icons"
CURSOR_FILE = ROOT / "resources" / "hand_cursor.xpm"

SCALE = 4  # supersampling factor of the shape layer

WQY = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"
WQY_SMOOTH, WQY_SHARP = 0, 2  # faces inside the collection
BRAND_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# --- Geometry the program fixes (client pixels; boxes are left, top, right, bottom,
# --- right and bottom exclusive) ---------------------------------------------------------

PAGE_SIZE = (546, 392)
TABS = ((354, 290, 419, 320), (419, 290, 484, 320), (484, 290, 549, 320))
TAB_LABELS = ("日历", "资讯", "今日")
YEAR_ARROWS = ((288, 32, 298, 42), (303, 32, 313, 42))    # up, down
MONTH_ARROWS = ((288, 54, 298, 64), (303, 54, 313, 64))   # up, down
YEAR_LABEL = (225, 30, 278, 45)
MONTH_LABEL = (225, 52, 278, 67)
CLOCK_CELLS = (402, 32, 510, 52)     # nine digit cells drawn from x 402
LUNAR_TEXT = (370, 100, 525, 272)
CALENDAR = (21, 110, 339, 388)       # covered by the calendar widget
WEB_VIEW = (149, 30, 520, 278)       # covered by the web view
CLOSE_BUTTON = ("buclose", (519, 7, 540, 28))
ROW_BUTTONS = (                      # file, label, box
    ("buok", "确定", (356, 364, 401, 384)),
    ("bucancel", "取消", (402, 364, 447, 384)),
    ("buhome", "主页", (448, 364, 491, 384)),
    ("buhelp", "帮助", (493, 364, 541, 384)),
)
REFRESH_BUTTON = ("refresh", "刷新", (150, 290, 250, 320))

BRAND = "Tikora"
TAGLINE = "农历 · 节气 · 时钟"       # under the brand on the clock page
INFO_TITLE = "每日资讯"              # heads the info page's left column

# Digit cells: cell k at x = 12k, 11 x 20; cells 0-9 digits, 10 colon, 11 blank.
CELL_W, CELL_H, CELL_PITCH, CELL_COUNT = 11, 20, 12, 12

# Calendar cell images: the widget tiles 7 x 6 of them below a 26-pixel weekday header.
DAY_CELL = (45, 42)


@dataclass(frozen=True)
class Palette:
    """The colours of one skin: RGB tuples, RGBA where a colour is see-through."""
    sky_top: tuple
    sky_bottom: tuple
    frame: tuple            # the one-pixel window border
    ink: tuple              # dark text and marks on light panels
    on_backdrop: tuple      # text drawn straight on the backdrop
    on_backdrop_soft: tuple
    glass: tuple            # RGBA: see-through panels (year and month box, idle tabs)
    glass_edge: tuple       # RGBA
    panel: tuple            # light panels (labels, lunar text, active tab)
    panel_edge: tuple
    button_top: tuple       # push buttons: a vertical gradient
    button_bottom: tuple
    button_edge: tuple      # RGBA
    button_text: tuple
    calendar: tuple         # calendar background, cblank's pixel (0, 0)
    day: tuple
    day_edge: tuple
    today: tuple
    today_edge: tuple
    selected: tuple
    selected_edge: tuple
    ornament: tuple         # the small mark in an ordinary day's corner
    lcd: tuple              # digit cell background
    lcd_lit: tuple
    lcd_ghost: tuple        # unlit segments
    lcd_edge: tuple
    radius: int             # corner radius of panels


# --- Drawing helpers ----------------------------------------------------------------------

WHITE = (255, 255, 255)
SHADE = (0, 0, 0)


def rgba(colour, alpha=255):
    return tuple(colour[:3]) + (alpha,)


def mix(a, b, t):
    """The colour t of the way from a to b."""
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def font(size, face=WQY_SMOOTH, path=WQY):
    return ImageFont.truetype(path, size, index=face) if path == WQY else ImageFont.truetype(path, size)


class Canvas:
    """An RGBA picture drawn SCALE times larger than its final size.

    Coordinates given to it are final pixels (fractions allowed); boxes are left, top,
    right, bottom with right and bottom exclusive. Each shape is painted on a layer just
    large enough for it and composited, so see-through colours blend as expected.
    """

    def __init__(self, size, colour=None):
        self.size = size
        scaled = (size[0] * SCALE, size[1] * SCALE)
        self.image = Image.new("RGBA", scaled, (0, 0, 0, 0) if colour is None else rgba(colour))

    def _stamp(self, bounds, paint, blur=0):
        margin = math.ceil(blur * 3) + 1
        x0 = max(0, math.floor(bounds[0]) - margin)
        y0 = max(0, math.floor(bounds[1]) - margin)
        x1 = min(self.size[0], math.ceil(bounds[2]) + margin)
        y1 = min(self.size[1], math.ceil(bounds[3]) + margin)
        if x0 >= x1 or y0 >= y1:
            return
        layer = Image.new("RGBA", ((x1 - x0) * SCALE, (y1 - y0) * SCALE), (0, 0, 0, 0))
        paint(layer, lambda x, y: ((x - x0) * SCALE, (y - y0) * SCALE))
        if blur:  # blurred premultiplied, so edges fade to the shape's colour, not to black
            layer = layer.convert("RGBa").filter(ImageFilter.GaussianBlur(blur * SCALE)).convert("RGBA")
        self.image.alpha_composite(layer, (x0 * SCALE, y0 * SCALE))

    def rect(self, b, fill=None, radius=0, outline=None, width=1, blur=0):
        def paint(layer, at):
            (x0, y0), (x1, y1) = at(b[0], b[1]), at(b[2], b[3])
            ImageDraw.Draw(layer).rounded_rectangle((x0, y0, x1 - 1, y1 - 1), radius * SCALE, fill=fill,
                                                    outline=outline, width=round(width * SCALE))
        self._stamp(b, paint, blur)

    def gradient_rect(self, b, top, bottom, radius=0):
        def paint(layer, at):
            (x0, y0), (x1, y1) = at(b[0], b[1]), at(b[2], b[3])
            w, h = round(x1 - x0), round(y1 - y0)
            shade = Image.composite(Image.new("RGBA", (w, h), rgba(bottom)),
                                    Image.new("RGBA", (w, h), rgba(top)),
                                    Image.linear_gradient("L").resize((w, h)))
            mask = Image.new("L", (w, h), 0)
            ImageDraw.Draw(mask).rounded_rectangle((0, 0, w - 1, h - 1), radius * SCALE, fill=255)
            layer.paste(shade, (round(x0), round(y0)), mask)
        self._stamp(b, paint)

    def shadow(self, b, radius, spread=2, alpha=90):
        """A soft shadow under a panel, a little below it."""
        grown = (b[0] - spread, b[1] - spread + 2, b[2] + spread, b[3] + spread + 2)
        self.rect(grown, fill=rgba(SHADE, alpha), radius=radius + spread, blur=spread)

    def polygon(self, points, fill):
        xs, ys = [x for x, _ in points], [y for _, y in points]
        self._stamp((min(xs), min(ys), max(xs), max(ys)),
                    lambda layer, at: ImageDraw.Draw(layer).polygon([at(x, y) for x, y in points], fill=fill))

    def ellipse(self, centre, rx, ry, fill=None, outline=None, width=1, blur=0):
        cx, cy = centre
        b = (cx - rx, cy - ry, cx + rx, cy + ry)
        self._stamp(b, lambda layer, at: ImageDraw.Draw(layer).ellipse(
            at(b[0], b[1]) + at(b[2], b[3]), fill=fill, outline=outline, width=round(width * SCALE)), blur)

    def arc(self, centre, r, start, end, fill, width):
        """A circular stroke from angle start to end, degrees clockwise from three o'clock."""
        cx, cy = centre
        b = (cx - r, cy - r, cx + r, cy + r)
        self._stamp(b, lambda layer, at: ImageDraw.Draw(layer).arc(
            at(b[0], b[1]) + at(b[2], b[3]), start, end, fill=fill, width=round(width * SCALE)))

    def lines(self, segments, fill, width):
        """Straight strokes with round ends, each a pair of points."""
        xs = [x for segment in segments for x, _ in segment]
        ys = [y for segment in segments for _, y in segment]
        r = width / 2

        def paint(layer, at):
            draw = ImageDraw.Draw(layer)
            for p0, p1 in segments:
                a, b = at(*p0), at(*p1)
                draw.line((a, b), fill=fill, width=round(width * SCALE))
                for px, py in (a, b):
                    draw.ellipse((px - r * SCALE, py - r * SCALE, px + r * SCALE, py + r * SCALE), fill=fill)
        self._stamp((min(xs) - r, min(ys) - r, max(xs) + r, max(ys) + r), paint)

    def text(self, xy, text, size, fill, path=WQY, anchor="la", blur=0):
        """Smooth text, for titles."""
        face = font(size * SCALE, path=path)
        l, t, r, b = (v / SCALE for v in face.getbbox(text, anchor=anchor))
        self._stamp((xy[0] + l, xy[1] + t, xy[0] + r, xy[1] + b),
                    lambda layer, at: ImageDraw.Draw(layer).text(at(*xy), text, fill=fill, font=face, anchor=anchor),
                    blur)

    def shadowed_text(self, xy, text, size, fill, path=WQY, anchor="la"):
        self.text((xy[0] + 1, xy[1] + 1), text, size, rgba(SHADE, 110), path, anchor, blur=1.2)
        self.text(xy, text, size, fill, path, anchor)

    def finish(self):
        return self.image.reduce(SCALE).convert("RGB")


def sharp_label(image, b, text, size, colour):
    """Crisp text centred by its ink in the box b, on the final-size picture."""
    face = font(size, WQY_SHARP)
    left, top, right, bottom = face.getbbox(text)
    x = b[0] + ((b[2] - b[0]) - (right - left)) // 2 - left
    y = b[1] + ((b[3] - b[1]) - (bottom - top)) // 2 - top
    ImageDraw.Draw(image).text((x, y), text, font=face, fill=colour)


def snowflake(canvas, centre, radius, colour, width):
    """A six-armed crystal with a pair of side branches on each arm."""
    cx, cy = centre
    strokes = []
    for k in range(6):
        a = math.pi / 2 + k * math.pi / 3
        ux, uy = math.cos(a), -math.sin(a)
        strokes.append(((cx, cy), (cx + ux * radius, cy + uy * radius)))
        bx, by = cx + ux * radius * 0.55, cy + uy * radius * 0.55
        for side in (-1, 1):
            b = a + side * math.pi / 4
            strokes.append(((bx, by), (bx + math.cos(b) * radius * 0.35, by - math.sin(b) * radius * 0.35)))
    canvas.lines(strokes, colour, width)


def frange(start, stop, step):
    """start, start + step, ... up to stop (included)."""
    count = int(round((stop - start) / step))
    return [start + k * step for k in range(count + 1)]


def wave_line(x0, x1, y, amplitude, period):
    """Points of a horizontal sine line."""
    return [(x, y + amplitude * math.sin((x - x0) / period * 2 * math.pi)) for x in frange(x0, x1, 0.5)]


def polyline(points):
    """The strokes joining consecutive points."""
    return list(zip(points, points[1:]))


def arrow_mark(canvas, b, up, colour):
    """A small filled triangle in a 10 x 10 arrow area."""
    l, t, r, bt = b
    cx = (l + r) / 2
    if up:
        pts = [(cx, t + 2.5), (r - 1.5, bt - 3), (l + 1.5, bt - 3)]
    else:
        pts = [(l + 1.5, t + 3), (r - 1.5, t + 3), (cx, bt - 2.5)]
    canvas.polygon(pts, fill=rgba(colour))


# Areas the randomly scattered snow keeps out of, so no flake sits behind a label.
KEEP_CLEAR = (
    (14, 4, 120, 60),               # brand
    (210, 20, 326, 78),             # year and month
    (380, 0, 546, 62),              # clock and close button
    (340, 284, 546, 392),           # tabs and buttons
    (140, 284, 256, 326),           # refresh button
)


def clear_of_busy_areas(x, y, r):
    return all(x + r < l or x - r > rt or y + r < t or y - r > b for l, t, rt, b in KEEP_CLEAR)


# --- Skins ----------------------------------------------------------------------------------

class Skin:
    """One skin: its name, palette and its own scenery; the layout is shared below."""

    name = ""
    palette = None

    def backdrop(self, canvas):
        """Everything behind the panels, the same on both pages."""
        raise NotImplementedError

    def day_ornament(self, canvas, centre, colour):
        """The small mark in the top-right corner of a calendar day."""
        raise NotImplementedError

    def info_picture(self, canvas):
        """The picture in the info page's left column, below its title."""
        raise NotImplementedError


class WinterSkin(Skin):
    """Falling snow on a deep winter blue, a snowy ground with pines, ice-white panels."""

    name = "飘雪之冬"
    palette = Palette(
        sky_top=(18, 36, 68), sky_bottom=(58, 104, 158), frame=(8, 18, 36),
        ink=(22, 40, 66), on_backdrop=WHITE, on_backdrop_soft=(178, 206, 236),
        glass=(255, 255, 255, 40), glass_edge=(255, 255, 255, 90),
        panel=(241, 247, 253), panel_edge=(170, 198, 230),
        button_top=(62, 102, 156), button_bottom=(16, 38, 70), button_edge=(255, 255, 255, 70),
        button_text=WHITE,
        calendar=(232, 241, 251), day=WHITE, day_edge=(197, 217, 240),
        today=(255, 243, 214), today_edge=(222, 158, 52),
        selected=(206, 226, 250), selected_edge=(46, 110, 196),
        ornament=(196, 218, 242),
        lcd=(12, 28, 52), lcd_lit=(176, 236, 255), lcd_ghost=(20, 38, 64), lcd_edge=(96, 140, 190),
        radius=4)

    SNOW_SEED = 7
    GROUND = (196, 216, 238)
    SNOW = (238, 245, 252)
    PINE = (20, 58, 72)
    CRYSTALS = ((160, 17, 6), (190, 50, 5), (176, 88, 7), (344, 18, 5), (362, 62, 7),
                (28, 132, 5), (128, 142, 6), (22, 238, 7), (124, 252, 5))  # x, y, radius
    PINES = ((350, 28), (366, 22), (526, 30), (540, 24), (26, 22), (124, 28), (250, 30), (268, 24))

    def backdrop(self, canvas):
        p = self.palette
        w, h = canvas.size
        canvas.gradient_rect((0, 0, w, h), p.sky_top, p.sky_bottom)
        self.falling_snow(canvas)
        self.snow_ground(canvas)

    def falling_snow(self, canvas):
        rng = random.Random(self.SNOW_SEED)
        w, h = canvas.size
        flakes = 0
        while flakes < 150:
            x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.choice((0.7, 0.9, 1.1, 1.4, 1.8))
            if clear_of_busy_areas(x, y, r):
                canvas.ellipse((x, y), r, r, fill=rgba(WHITE, rng.randint(90, 230)))
                flakes += 1
        for x, y, r in self.CRYSTALS:
            snowflake(canvas, (x, y), r, rgba(WHITE, rng.randint(70, 130)), 0.9)

    def snow_ground(self, canvas):
        w, h = canvas.size
        back = [(x, 344 + 7 * math.sin(x / 37.0) + 4 * math.sin(x / 13.0 + 1)) for x in frange(0, w, 2)]
        canvas.polygon(back + [(w, h), (0, h)], fill=rgba(self.GROUND))
        for x, height in self.PINES:
            self.pine(canvas, x, 352 + 5 * math.sin(x / 29.0), height)
        front = [(x, 356 + 5 * math.sin(x / 53.0 + 2) + 2 * math.sin(x / 9.0)) for x in frange(0, w, 2)]
        canvas.polygon(front + [(w, h), (0, h)], fill=rgba(self.SNOW))

    def pine(self, canvas, x, base, height):
        canvas.rect((x - 1, base - 4, x + 2, base + 2), fill=(40, 40, 48, 255))
        cx = x + 0.5
        for k in range(3):
            top = base - height + k * height * 0.28
            half = height * (0.2 + 0.1 * k)
            foot, cap = top + height * 0.42, top + height * 0.18
            canvas.polygon([(cx, top), (cx + half, foot), (cx - half, foot)], fill=rgba(self.PINE))
            canvas.polygon([(cx, top), (cx + half * 0.45, cap), (cx - half * 0.45, cap)], fill=rgba(self.SNOW))

    def day_ornament(self, canvas, centre, colour):
        snowflake(canvas, centre, 3.2, rgba(colour), 0.8)

    def info_picture(self, canvas):
        snowflake(canvas, (74, 180), 30, rgba(WHITE, 70), 2.2)
        snowflake(canvas, (74, 180), 12, rgba(WHITE, 50), 1.2)
        self.snowman(canvas, 75)

    def snowman(self, canvas, x):
        white, shade, coal = rgba(WHITE), rgba(self.GROUND), (34, 40, 54, 255)
        canvas.ellipse((x + 1, 338), 21, 19, fill=shade)
        canvas.ellipse((x, 337), 20, 18, fill=white)
        canvas.ellipse((x + 1, 307), 14, 13, fill=shade)
        canvas.ellipse((x, 306), 13, 12, fill=white)
        for y in (330, 340):
            canvas.ellipse((x, y), 1.6, 1.6, fill=coal)
        for dx in (-4, 4):
            canvas.ellipse((x + dx, 303), 1.3, 1.3, fill=coal)
        canvas.polygon([(x, 307), (x + 11, 309), (x, 310)], fill=(236, 126, 40, 255))
        canvas.rect((x - 12, 315, x + 13, 319), fill=(196, 52, 52, 255), radius=2)
        canvas.rect((x + 5, 315, x + 10, 328), fill=(176, 42, 42, 255), radius=2)
        canvas.rect((x - 9, 292, x + 10, 295), fill=coal, radius=1)
        canvas.rect((x - 6, 279, x + 7, 293), fill=coal, radius=1)
        canvas.lines([((x - 17, 322), (x - 31, 312)), ((x + 17, 322), (x + 31, 310))], (92, 62, 40, 255), 1.4)


class SeaSkin(Skin):
    """A clear summer sky over a blue sea: sun, clouds, gulls, a sail; sand-white panels."""

    name = "碧海晴空"
    palette = Palette(
        sky_top=(30, 122, 200), sky_bottom=(160, 220, 246), frame=(12, 72, 112),
        ink=(12, 58, 78), on_backdrop=WHITE, on_backdrop_soft=(230, 246, 255),
        glass=(10, 110, 160, 110), glass_edge=(255, 255, 255, 150),
        panel=(255, 253, 246), panel_edge=(126, 196, 216),
        button_top=WHITE, button_bottom=(206, 236, 246), button_edge=(18, 128, 160, 200),
        button_text=(8, 88, 118),
        calendar=(253, 249, 238), day=WHITE, day_edge=(188, 222, 232),
        today=(255, 228, 214), today_edge=(238, 110, 78),
        selected=(204, 238, 244), selected_edge=(14, 146, 168),
        ornament=(150, 210, 226),
        lcd=(238, 250, 253), lcd_lit=(6, 92, 122), lcd_ghost=(222, 240, 246), lcd_edge=(96, 176, 204),
        radius=7)

    HORIZON = 334
    SEA_TOP = (40, 150, 196)
    SEA_BOTTOM = (8, 86, 138)
    SUN = (176, 58)
    CLOUDS = ((198, 84, 24), (354, 52, 20), (396, 324, 22), (520, 326, 18), (250, 322, 30), (40, 318, 24))
    WAVE_SEED = 3

    def backdrop(self, canvas):
        p = self.palette
        w, h = canvas.size
        canvas.gradient_rect((0, 0, w, self.HORIZON), p.sky_top, p.sky_bottom)
        canvas.ellipse(self.SUN, 46, 46, fill=(255, 252, 230, 110), blur=12)
        canvas.ellipse(self.SUN, 22, 22, fill=(255, 250, 220, 160), blur=4)
        canvas.ellipse(self.SUN, 13, 13, fill=(255, 249, 214, 255), blur=0.5)
        self.clouds(canvas)
        self.sea(canvas)
        self.sail(canvas, 512, self.HORIZON + 20)
        for x, y in ((330, 92), (345, 84), (180, 275), (292, 90)):
            self.gull(canvas, x, y)

    def clouds(self, canvas):
        for cx, cy, size in self.CLOUDS:
            self.cloud(canvas, cx, cy, size)

    @staticmethod
    def cloud(canvas, cx, cy, size):
        """A fair-weather cloud: round puffs on a flat base, lit from above."""
        shade, white = (214, 232, 246, 255), (255, 255, 255, 255)
        puffs = ((-0.55, 0.10, 0.38), (-0.18, -0.18, 0.50), (0.25, -0.08, 0.42), (0.58, 0.14, 0.30))
        for colour, lift in ((shade, 0.0), (white, -0.06)):
            for dx, dy, r in puffs:
                canvas.ellipse((cx + dx * size, cy + (dy + lift) * size), r * size, r * size * 0.9,
                               fill=colour, blur=0.6)
            base = (cx - 0.9 * size, cy + (0.05 + lift) * size, cx + 0.9 * size, cy + (0.38 + lift) * size)
            canvas.rect(base, fill=colour, radius=0.16 * size, blur=0.6)

    def sea(self, canvas):
        w, h = canvas.size
        canvas.gradient_rect((0, self.HORIZON, w, h), self.SEA_TOP, self.SEA_BOTTOM)
        canvas.rect((0, self.HORIZON, w, self.HORIZON + 2), fill=rgba(WHITE, 90))
        rng = random.Random(self.WAVE_SEED)
        for row, y in enumerate(range(self.HORIZON + 6, h, 7)):
            for _ in range(6 + row * 2):
                x = rng.uniform(0, w)
                length = rng.uniform(8, 16 + row * 4)
                canvas.lines(polyline(wave_line(x, x + length, y, 1.0, length)), rgba(WHITE, 90 + row * 12),
                             0.8 + row * 0.15)

    @staticmethod
    def sail(canvas, x, waterline):
        hull = [(x - 12, waterline - 5), (x + 14, waterline - 5), (x + 9, waterline), (x - 8, waterline)]
        canvas.polygon(hull, fill=(150, 64, 44, 255))
        canvas.rect((x, waterline - 34, x + 1.2, waterline - 5), fill=(90, 60, 40, 255))
        canvas.polygon([(x + 1.6, waterline - 33), (x + 1.6, waterline - 7), (x + 16, waterline - 7)],
                       fill=rgba(WHITE))
        canvas.polygon([(x - 0.4, waterline - 28), (x - 0.4, waterline - 7), (x - 11, waterline - 7)],
                       fill=(255, 236, 214, 255))

    @staticmethod
    def gull(canvas, x, y):
        canvas.lines(polyline([(x - 5, y - 1), (x - 2.5, y - 2.5), (x, y)]) +
                     polyline([(x, y), (x + 2.5, y - 2.5), (x + 5, y - 1)]), rgba(WHITE, 230), 1.1)

    def day_ornament(self, canvas, centre, colour):
        cx, cy = centre
        canvas.lines(polyline(wave_line(cx - 4, cx + 4, cy, 1.2, 4)), rgba(colour), 1.0)

    def info_picture(self, canvas):
        self.cloud(canvas, 80, 170, 28)
        for x, y in ((44, 132), (58, 124), (112, 214)):
            self.gull(canvas, x, y)
        self.lighthouse(canvas, 74, self.HORIZON + 14)

    @staticmethod
    def lighthouse(canvas, x, base):
        rock = (88, 96, 104, 255)
        canvas.polygon([(x - 34, base + 6), (x - 22, base - 8), (x + 18, base - 10), (x + 36, base + 6)],
                       fill=rock)
        height, bottom_half, top_half = 74, 13, 8
        top = base - 8 - height
        red = (214, 64, 56, 255)

        def band(y0, y1):  # a slice of the tapering tower
            def half(y):
                return top_half + (bottom_half - top_half) * (y - top) / height
            return [(x - half(y0), y0), (x + half(y0), y0), (x + half(y1), y1), (x - half(y1), y1)]

        canvas.polygon(band(top, top + height), fill=rgba(WHITE))
        for k in range(3):
            canvas.polygon(band(top + 12 + k * 22, top + 22 + k * 22), fill=red)
        canvas.rect((x - 10, top - 3, x + 10, top), fill=(40, 52, 64, 255))
        canvas.rect((x - 6, top - 13, x + 6, top - 3), fill=(255, 226, 120, 255))
        canvas.ellipse((x, top - 8), 18, 9, fill=(255, 240, 170, 110), blur=3)
        canvas.polygon([(x - 8, top - 13), (x, top - 21), (x + 8, top - 13)], fill=red)


SKINS = (WinterSkin(), SeaSkin())


# --- Pages ------------------------------------------------------------------------------------

def backdrop_and_frame(canvas, skin):
    """What both pages have behind everything else: scenery, window border and brand."""
    p = skin.palette
    w, h = canvas.size
    skin.backdrop(canvas)
    canvas.rect((0, 0, w, h), outline=rgba(p.frame), width=1)
    canvas.shadowed_text((20, 8), BRAND, 26, rgba(p.on_backdrop), path=BRAND_FONT)


def light_panel(canvas, p, b):
    canvas.shadow(b, p.radius)
    canvas.rect(b, fill=rgba(p.panel), radius=p.radius, outline=rgba(p.panel_edge))


def framed_area(canvas, p, b, border):
    """A border around an area a widget covers: the calendar, the web view."""
    l, t, r, bt = b
    outer = (l - border, t - border, r + border, bt + border)
    canvas.shadow(outer, p.radius)
    canvas.rect(outer, fill=rgba(p.panel_edge), radius=min(p.radius, 5))
    canvas.rect(b, fill=rgba(p.calendar))


def visible(b):
    return (b[0], b[1], min(b[2], PAGE_SIZE[0]), b[3])


def tabs(canvas, p, active):
    for index, b in enumerate(TABS):
        l, t, r, bt = visible(b)
        pill = (l + 2, t + 3, r - 3, bt - 3)
        if index == active:
            canvas.shadow(pill, 6, spread=1, alpha=80)
            canvas.rect(pill, fill=rgba(p.panel), radius=6, outline=rgba(p.panel_edge))
        else:
            canvas.rect(pill, fill=p.glass, radius=6, outline=p.glass_edge)


def tab_labels(image, p, active):
    for index, (b, text) in enumerate(zip(TABS, TAB_LABELS)):
        sharp_label(image, visible(b), text, 14, p.ink if index == active else p.on_backdrop)


def push_button(canvas, p, b, radius=5):
    canvas.shadow(b, radius, spread=1, alpha=70)
    canvas.gradient_rect(b, p.button_top, p.button_bottom, radius)
    canvas.rect(b, radius=radius, outline=p.button_edge)


def close_button(canvas, p):
    l, t, r, b = CLOSE_BUTTON[1]
    canvas.rect((l, t, r, b), fill=p.glass, radius=5, outline=p.glass_edge)
    inset = 6.5
    canvas.lines([((l + inset, t + inset), (r - inset, b - inset)),
                  ((r - inset, t + inset), (l + inset, b - inset))], rgba(p.on_backdrop), 1.8)


def refresh_layout():
    """Where the refresh button's icon (centre) and label (box) go: centred as one group."""
    l, t, r, b = REFRESH_BUTTON[2]
    icon, gap = 14, 6
    ink = font(15, WQY_SHARP).getbbox(REFRESH_BUTTON[1])
    text_w = ink[2] - ink[0]
    x = l + ((r - l) - (icon + gap + text_w)) // 2
    return (x + icon / 2, (t + b) / 2), (x + icon + gap, t, x + icon + gap + text_w, b)


def refresh_icon(canvas, centre, colour):
    """A clockwise circular arrow, open at the top right, its head at the top."""
    cx, cy = centre
    radius, start, end = 5.5, 330, 270 + 360
    canvas.arc(centre, radius, start, end, rgba(colour), 1.8)
    a = math.radians(end)
    ex, ey = cx + radius * math.cos(a), cy + radius * math.sin(a)
    tx, ty = -math.sin(a), math.cos(a)     # direction of travel
    nx, ny = math.cos(a), math.sin(a)      # outwards
    canvas.polygon([(ex + tx * 3.6, ey + ty * 3.6), (ex - tx * 0.8 + nx * 3, ey - ty * 0.8 + ny * 3),
                    (ex - tx * 0.8 - nx * 3, ey - ty * 0.8 - ny * 3)], fill=rgba(colour))


def button_sprites(skin):
    """The pictures of the buttons both pages share, cut from the backdrop they sit on."""
    p = skin.palette
    canvas = Canvas(PAGE_SIZE, p.sky_top)
    backdrop_and_frame(canvas, skin)
    for _, _, b in ROW_BUTTONS:
        push_button(canvas, p, b)
    close_button(canvas, p)
    image = canvas.finish()
    sprites = {}
    for name, text, b in ROW_BUTTONS:
        sharp_label(image, b, text, 12, p.button_text)
        sprites[name] = (b, image.crop(b))
    name, b = CLOSE_BUTTON
    sprites[name] = (b, image.crop(b))
    return sprites


def finish_page(canvas, skin, active_tab, sprites):
    image = canvas.finish()
    tab_labels(image, skin.palette, active_tab)
    for b, sprite in sprites.values():
        image.paste(sprite, b[:2])
    return image


def clock_page(skin, sprites):
    p = skin.palette
    canvas = Canvas(PAGE_SIZE, p.sky_top)
    backdrop_and_frame(canvas, skin)
    canvas.text((22, 44), TAGLINE, 12, rgba(p.on_backdrop_soft))
    tabs(canvas, p, active=0)

    # Year and month: a see-through box with two label wells and their arrow buttons.
    nav = (216, 25, 320, 73)
    canvas.shadow(nav, p.radius)
    canvas.rect(nav, fill=p.glass, radius=p.radius + 2, outline=p.glass_edge)
    for label in (YEAR_LABEL, MONTH_LABEL):
        canvas.rect((label[0] - 4, label[1] - 2, label[2] + 4, label[3] + 3),
                    fill=rgba(p.panel), radius=min(p.radius, 5), outline=rgba(p.panel_edge))
    for arrows in (YEAR_ARROWS, MONTH_ARROWS):
        for up, b in zip((True, False), arrows):
            canvas.rect((b[0] - 2, b[1] - 2, b[2] + 2, b[3] + 2), fill=rgba(p.panel), radius=3,
                        outline=rgba(p.panel_edge))
            arrow_mark(canvas, b, up, p.ink)

    # The clock: a digit window in the digit cells' own background colour.
    l, t, r, b = CLOCK_CELLS
    lcd = (l - 10, t - 6, r + 6, b + 6)
    canvas.shadow(lcd, p.radius + 2, spread=2, alpha=110)
    canvas.rect(lcd, fill=rgba(p.lcd), radius=p.radius + 2, outline=rgba(p.lcd_edge))

    l, t, r, b = LUNAR_TEXT
    light_panel(canvas, p, (l - 12, t - 14, r + 10, b + 10))
    framed_area(canvas, p, CALENDAR, border=3)  # reaches the window border
    return finish_page(canvas, skin, 0, sprites)


def info_page(skin, sprites):
    p = skin.palette
    canvas = Canvas(PAGE_SIZE, p.sky_top)
    backdrop_and_frame(canvas, skin)
    tabs(canvas, p, active=1)
    skin.info_picture(canvas)
    framed_area(canvas, p, WEB_VIEW, border=2)  # clears the close button
    canvas.shadowed_text((74, 84), INFO_TITLE, 20, rgba(p.on_backdrop), anchor="mm")
    canvas.rect((40, 101, 108, 102), fill=rgba(p.on_backdrop_soft, 200))

    push_button(canvas, p, REFRESH_BUTTON[2], radius=6)
    icon_centre, label_box = refresh_layout()
    refresh_icon(canvas, icon_centre, p.button_text)
    image = finish_page(canvas, skin, 1, sprites)
    sharp_label(image, label_box, REFRESH_BUTTON[1], 15, p.button_text)
    return image


# --- Digit cells and calendar cells --------------------------------------------------------

# Seven-segment layout in an 11 x 20 cell, in whole pixels (box, right and bottom
# exclusive). The corners between segments stay open, which is what makes them read as
# segments; a digit is 9 x 18 pixels with a one-pixel margin.
SEGMENTS = {
    "a": (3, 1, 8, 3), "g": (3, 9, 8, 11), "d": (3, 17, 8, 19),
    "f": (1, 3, 3, 9), "b": (8, 3, 10, 9),
    "e": (1, 11, 3, 17), "c": (8, 11, 10, 17),
}
DIGIT_SEGMENTS = ("abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg")
COLON_DOTS = ((4, 6, 6, 8), (4, 13, 6, 15))


def digit_cells(skin):
    p = skin.palette
    image = Image.new("RGB", (CELL_PITCH * CELL_COUNT, CELL_H), p.lcd)
    draw = ImageDraw.Draw(image)

    def fill(x, box, colour):
        draw.rectangle((x + box[0], box[1], x + box[2] - 1, box[3] - 1), fill=colour)

    for k, lit in enumerate(DIGIT_SEGMENTS):
        for name, box in SEGMENTS.items():
            fill(CELL_PITCH * k, box, p.lcd_lit if name in lit else p.lcd_ghost)
    for box in COLON_DOTS:
        fill(CELL_PITCH * 10, box, p.lcd_lit)
    return image


def day_cell(skin, fill, edge, edge_width, ornament):
    p = skin.palette
    canvas = Canvas(DAY_CELL, p.calendar)
    w, h = DAY_CELL
    canvas.rect((1, 1, w - 1, h - 1), fill=rgba(fill), radius=p.radius,
                outline=rgba(edge), width=edge_width)
    if ornament:
        skin.day_ornament(canvas, (w - 7.5, 7.5), ornament)
    return canvas.finish()


def calendar_cells(skin):
    p = skin.palette
    blank = Canvas(DAY_CELL, p.calendar)
    w, h = DAY_CELL
    blank.rect((1, 1, w - 1, h - 1), radius=p.radius, outline=rgba(mix(p.calendar, p.day_edge, 0.5)))
    return {
        "cblank": blank.finish(),
        "cflower": day_cell(skin, p.day, p.day_edge, 1, p.ornament),
        "cflower2": day_cell(skin, p.today, p.today_edge, 2, p.today_edge),
        "cflower3": day_cell(skin, p.selected, p.selected_edge, 2, p.selected_edge),
    }


# --- Cursor and icon --------------------------------------------------------------------------

# The pointing hand: X outline, o fill, blank transparent; the fingertip is at (5, 0).
HAND = (
    "    XX          ",
    "   XooX         ",
    "   XooX         ",
    "   XooX         ",
    "   XooX         ",
    "   XooXXX       ",
    "   XooXooXXX    ",
    "   XooXooXooXX  ",
    "   XooXooXooXoX ",
    "XX XooXooXooXooX",
    "XoXXoooooooooooX",
    "XooXoooooooooooX",
    " XoooooooooooooX",
    " XoooooooooooooX",
    "  XooooooooooooX",
    "  XoooooooooooX ",
    "   XooooooooooX ",
    "   XooooooooooX ",
    "    XooooooooX  ",
    "    XooooooooX  ",
    "    XXXXXXXXXX  ",
)
HAND_OFFSET = 1       # columns the art is shifted right in the cursor
HOT_SPOT = (5, 0)
CURSOR_SIZE = 32


def hand_cursor_xpm():
    rows = [(" " * HAND_OFFSET + line).ljust(CURSOR_SIZE) for line in HAND]
    rows += [" " * CURSOR_SIZE] * (CURSOR_SIZE - len(rows))
    assert rows[HOT_SPOT[1]][HOT_SPOT[0]] == "X", "the hot spot must lie on the fingertip"
    lines = ["/* XPM */",
             "/* Pointing-hand cursor of the skinned buttons; hot spot (5, 0) is the fingertip."
             " Generated by tools/make_skins.py. */",
             "static const char *const hand_cursor_xpm[] = {",
             f'"{CURSOR_SIZE} {CURSOR_SIZE} 3 1 {HOT_SPOT[0]} {HOT_SPOT[1]}",',
             '"  c None",', '"X c #000000",', '"o c #FFFFFF",']
    lines += [f'"{row}",' for row in rows[:-1]] + [f'"{rows[-1]}"', "};", ""]
    return "\n".join(lines)


# The icon as shapes, so the SVG and the PNG are the same drawing.
# ("rect", box, radius, fill) with fill a colour or a (top, bottom) gradient;
# ("circle", centre, r, fill, stroke, stroke width); ("line", p0, p1, stroke, width).
ICON_SIZE = 48
ICON = (
    ("rect", (1, 1, 47, 47), 10, ("#2f67a8", "#152d52")),
    ("rect", (8, 11, 40, 42), 4, "#f4f8fd"),
    ("rect", (8, 11, 40, 20), 4, "#e0553f"),
    ("rect", (8, 16, 40, 20), 0, "#e0553f"),
    ("rect", (14, 7, 17, 15), 1.5, "#d8e4f2"),
    ("rect", (31, 7, 34, 15), 1.5, "#d8e4f2"),
    ("circle", (24, 31), 8, "#ffffff", "#1f3b63", 2),
    ("line", (24, 31), (24, 26), "#1f3b63", 2),
    ("line", (24, 31), (28, 33), "#1f3b63", 2),
)


def icon_svg():
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{ICON_SIZE}" height="{ICON_SIZE}"'
           f' viewBox="0 0 {ICON_SIZE} {ICON_SIZE}">',
           "  <title>Tikora</title>"]
    gradients = 0
    for shape in ICON:
        kind = shape[0]
        if kind == "rect":
            _, (l, t, r, b), radius, fill = shape
            if isinstance(fill, tuple):
                gradients += 1
                gid = f"g{gradients}"
                out.append(f'  <defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
                           f'<stop offset="0" stop-color="{fill[0]}"/>'
                           f'<stop offset="1" stop-color="{fill[1]}"/></linearGradient></defs>')
                fill = f"url(#{gid})"
            out.append(f'  <rect x="{l}" y="{t}" width="{r - l}" height="{b - t}" rx="{radius}"'
                       f' fill="{fill}"/>')
        elif kind == "circle":
            _, (cx, cy), r, fill, stroke, width = shape
            out.append(f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}"'
                       f' stroke-width="{width}"/>')
        else:
            _, (x0, y0), (x1, y1), stroke, width = shape
            out.append(f'  <line x1="{x0}" y1="{y0}" x2="{x1}" y2="{y1}" stroke="{stroke}"'
                       f' stroke-width="{width}" stroke-linecap="round"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def icon_png():
    canvas = Canvas((ICON_SIZE, ICON_SIZE))
    for shape in ICON:
        kind = shape[0]
        if kind == "rect":
            _, box, radius, fill = shape
            if isinstance(fill, tuple):
                canvas.gradient_rect(box, hex_rgb(fill[0]), hex_rgb(fill[1]), radius)
            else:
                canvas.rect(box, fill=rgba(hex_rgb(fill)), radius=radius)
        elif kind == "circle":
            _, centre, r, fill, stroke, width = shape
            canvas.ellipse(centre, r + width / 2, r + width / 2, fill=rgba(hex_rgb(stroke)))
            canvas.ellipse(centre, r - width / 2, r - width / 2, fill=rgba(hex_rgb(fill)))
        else:
            _, p0, p1, stroke, width = shape
            canvas.lines([(p0, p1)], rgba(hex_rgb(stroke)), width)
    return canvas.image.reduce(SCALE)


# --- Output -------------------------------------------------------------------------------------

# The size of every file of a skin; the program draws them unscaled at fixed places.
SKIN_FILES = {
    "page1": PAGE_SIZE, "page3": PAGE_SIZE, "num": (CELL_PITCH * CELL_COUNT, CELL_H),
    "cblank": DAY_CELL, "cflower": DAY_CELL, "cflower2": DAY_CELL, "cflower3": DAY_CELL,
    "buok": (45, 20), "bucancel": (45, 20), "buhome": (43, 20), "buhelp": (48, 20), "buclose": (21, 21),
    "refresh": (100, 30),
}


def check_skin(skin, pictures):
    """What the program relies on beyond the file names."""
    p = skin.palette
    for name, size in SKIN_FILES.items():
        assert pictures[name].size == size, f"{skin.name}/{name}: {pictures[name].size}, not {size}"
    assert pictures["cblank"].getpixel((0, 0)) == p.calendar, "the calendar fills with cblank's pixel (0, 0)"
    l, t, r, b = CLOCK_CELLS
    behind_clock = pictures["page1"].crop((l - 1, t, r + 1, b)).getcolors()
    assert behind_clock == [((r - l + 2) * (b - t), p.lcd)], "the clock panel must match the digit cells"
    blank = pictures["num"].crop((CELL_PITCH * 11, 0, CELL_PITCH * 11 + CELL_W, CELL_H)).getcolors()
    assert blank == [(CELL_W * CELL_H, p.lcd)], "cell 11 is background only"


def write_skin(skin):
    sprites = button_sprites(skin)
    page3 = info_page(skin, sprites)
    pictures = {"page1": clock_page(skin, sprites), "page3": page3, "num": digit_cells(skin)}
    pictures.update(calendar_cells(skin))
    pictures.update((name, sprite) for name, (_, sprite) in sprites.items())
    pictures[REFRESH_BUTTON[0]] = page3.crop(REFRESH_BUTTON[2])
    check_skin(skin, pictures)
    folder = SKIN_DIR / skin.name
    folder.mkdir(parents=True, exist_ok=True)
    for name, picture in pictures.items():
        picture.save(folder / f"{name}.bmp", "BMP")  # RGB: 24-bit, uncompressed


def main():
    for skin in SKINS:
        write_skin(skin)
    CURSOR_FILE.parent.mkdir(parents=True, exist_ok=True)
    CURSOR_FILE.write_text(hand_cursor_xpm(), encoding="ascii")
    ICON_DIR.mkdir(parents=True, exist_ok=True)
    (ICON_DIR / "tikora.svg").write_text(icon_svg(), encoding="ascii")
    icon_png().save(ICON_DIR / "tikora-48.png")


if __name__ == "__main__":
    main()
