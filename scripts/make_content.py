#!/usr/bin/env python3
"""Makes the sample content set under data/resources from the readable sources in data/src.

Sources: data/src/tables/<table>.json, one per static table. A text cell may be {"en": ..., "vi": ...};
it is resolved per language. Output:
  _Pack/Db/ (Vietnamese) and _Pack/Db_En/ (English): the JSON tables and the three binary tables,
  made from db_heroes, db_quai and db_vuotai with tablegen;
  _PackCat/Db/: the gene and shirt tables;
  placeholder pictures (PNG) and skeletons for the heroes, items, skills, pets, relics, frames and
  backgrounds the tables name, and for the pictures, atlases and sprite tables the screens' templates
  load (listed in data/src/pictures.json), so every screen has something to show; sprite tables as
  numbered pictures (TableObj/<table>/<n>.png).
The tables and item pictures are also packed with bundletool into ready bundles for the stand-in
server (BUNDLES/<name>.bundle, listed in BUNDLES/list.json), and the tables its folder bundles carry
are copied there, so every bundle holds the tables of data/.
Usage: make_content.py SRC OUT TABLEGEN [BUNDLETOOL BUNDLES]
"""
import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

LANGUAGES = {"vi": "_Pack/Db", "en": "_Pack/Db_En"}
CAT_TABLES = {"db_gen", "db_shirt"}
# Binary tables: source -> (tablegen kind, output name).
BINARY = {"db_heroes": ("heroes", "db_heroes_bin"), "db_quai": ("monsters", "db_quai_bin"),
          "db_vuotai": ("campaign", "db_vuotai_bin")}


# Ready bundles: (bundle id, archive name, folder of OUT packed).
PACKED = [(101, "tables_vi", "_Pack/Db"), (108, "items_consumable", "_Pack/ItemConsumable"),
          (109, "items_equipment", "_Pack/ItemEquipment"), (110, "items_shard", "_Pack/ItemShard"),
          (107, "items_artifact", "_Pack/ItemArtifact")]


# Tables the stand-in server's folder bundles carry: (table under OUT, file in the bundle folders).
BUNDLE_TABLES = [("_PackCat/Db/db_gen.json", "cat/_PackCat2/Db/db_gen.txt"),
                 ("_Pack/Db_En/db_herospine_map_pack.json", "db_en/db_herospine_map_pack.txt")]


def pack(bundletool, out, bundles):
    for table, target in BUNDLE_TABLES:
        with open(os.path.join(out, table), encoding="utf-8") as f:
            text = f.read()
        with open(os.path.join(bundles, target), "w", encoding="utf-8") as f:
            f.write(text + "\n")
    for bundle_id, name, folder in PACKED:
        subprocess.run([bundletool, os.path.join(out, folder), os.path.join(bundles, name + ".bundle"),
                        "--id", str(bundle_id)], check=True, stdout=subprocess.DEVNULL)


def localize(value, lang):
    if isinstance(value, dict):
        if set(value) == {"en", "vi"}:
            return value[lang]
        return {k: localize(v, lang) for k, v in value.items()}
    if isinstance(value, list):
        return [localize(v, lang) for v in value]
    return value


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, separators=(",", ":"))


def write_png(path, width, height, rows, alpha=False):
    """A PNG from rows of pixel bytes (RGB, or RGBA when alpha is set)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    raw = b"".join(b"\x00" + row for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) +
                chunk(b"IEND", b""))


def png(path, rgb, size=16, height=None):
    """A solid-colour RGB picture, square unless a height is given."""
    width, height = size, height or size
    write_png(path, width, height, [bytes(rgb) * width] * height)


def mask_png(path, rgba, size, inside):
    """A picture of one colour where inside(u, v) holds (u, v in -1..1, v up), clear elsewhere."""
    rows = []
    for y in range(size):
        v = 1 - (y + 0.5) / size * 2
        rows.append(b"".join(bytes(rgba) if inside((x + 0.5) / size * 2 - 1, v) else b"\x00\x00\x00\x00"
                             for x in range(size)))
    write_png(path, size, size, rows, alpha=True)


def in_star(u, v):
    """Inside a five-pointed star."""
    r, a = math.hypot(u, v), math.atan2(u, v)
    sector = (a % (2 * math.pi / 5)) / (2 * math.pi / 5)
    return r <= 0.95 * (0.45 + 0.55 * abs(1 - 2 * sector))


def shape_png(path, rgb, n, banner=False, size=64):
    """A figure on a clear ground: a body with a head (round, square or diamond by n), or a banner
    with a notch; a darker outline, so figures of one colour family still read apart."""
    dark = bytes(max(0, c - 90) for c in rgb)
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            u, v = (x + 0.5) / size * 2 - 1, 1 - (y + 0.5) / size * 2  # -1..1, v up
            if banner:
                d = max(abs(u) / 0.95, abs(v) / 0.45) - (0.25 if abs(u) > 0.8 and abs(v) < 0.15 else 0)
            else:
                body = (u / 0.55) ** 2 + ((v + 0.35) / 0.6) ** 2
                hu, hv = u / 0.38, (v - 0.5) / 0.38
                head = (hu * hu + hv * hv, max(abs(hu), abs(hv)), abs(hu) + abs(hv))[n % 3]
                d = min(body, head)
            if d <= 0.85:
                row += bytes(rgb) + b"\xff"
            elif d <= 1:
                row += dark + b"\xff"
            else:
                row += b"\x00\x00\x00\x00"
        rows.append(bytes(row))
    write_png(path, size, size, rows, alpha=True)


# What the screens and the battle play: the hub's and popups' loops, and a unit's idle, runs forward
# and back, hurt and death (its skills play "animation").
ANIMATIONS = ("Idle", "animation", "In", "Start", "Loop", "Out", "Idling", "Run", "Damage", "Dead", "C_idle",
              "C_run1_1", "C_run1_2", "C_run1_3", "C_run2_1", "C_run2_2", "C_run2_3", "D_stand_behit1", "C_dead")
# The battle's own skeletons: the versus board, the result and recommendation marks, the kill-streak
# label (one animation per label).
BATTLE_SKELETONS = {"Spine/Battle/BattleVs": ("Fight",),
                    "Spine/Battle/ResultBattle": ("hit_win", "loop_win", "hit_lose", "loop_lose"),
                    "Spine/Battle/Recommend": ("hit", "loop"),
                    "Spine/Battle/KillStreak": ("1", "2", "3", "4", "5", "6"),
                    # The heal effect the sample records play.
                    "_Pack/Effects/HpBuff/Buff_mau": ("animation",)}


def skeleton(path, picture, animations=ANIMATIONS, n=0, banner=False):
    """A one-bone skeleton showing one picture, drawn beside it, with the animations the screens play."""
    shape_png(os.path.join(os.path.dirname(path), picture + ".png"), colour(n), n, banner)
    data = {
        "bones": [{"name": "root"}],
        "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
        "skins": [{"name": "default", "attachments": {"body": {"body": {
            "type": "region", "path": picture, "width": 64, "height": 64}}}}],
        "animations": [{"name": name, "duration": 1.0,
                        "bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 5}]}}}
                       for name in animations],
    }
    write_json(path + ".json", data)


# A cat figure's slots, back to front, with where each part sits (skeleton units) and its size: the
# slots the figures' equip hooks dress (a part's pictures replace these).
CAT_SLOTS = [("tail", -34, 8, 24, 24), ("body", 0, 0, 64, 64), ("shirt", 0, -4, 44, 30),
             ("weapon", 34, 6, 18, 48), ("ear", 0, 44, 44, 20), ("hat", 0, 54, 36, 18),
             ("eye", 0, 26, 32, 12), ("mouth", 0, 14, 18, 8)]


def cat_skeleton(path, n):
    """A cat figure: one slot per part, each showing a placeholder part drawn beside the file."""
    folder = os.path.dirname(path)
    attachments = {}
    for i, (slot, x, y, w, h) in enumerate(CAT_SLOTS):
        shape_png(os.path.join(folder, "cat_" + slot + ".png"), colour(n + i), n + i, slot != "body", 32)
        attachments[slot] = {slot: {"type": "region", "path": "cat_" + slot, "x": x, "y": y, "width": w,
                                    "height": h}}
    data = {
        "bones": [{"name": "root"}],
        "slots": [{"name": slot, "bone": "root", "attachment": slot} for slot, *_ in CAT_SLOTS],
        "skins": [{"name": "default", "attachments": attachments}],
        "animations": [{"name": name, "duration": 1.0,
                        "bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 5}]}}}
                       for name in ANIMATIONS],
    }
    write_json(path + ".json", data)


def colour(n):
    return ((n * 67) % 200 + 40, (n * 131) % 200 + 40, (n * 29) % 200 + 40)


def pictures(src, out):
    def load(name):
        with open(os.path.join(src, name + ".json"), encoding="utf-8") as f:
            return json.load(f)

    p = lambda rel, n: png(os.path.join(out, rel + ".png"), colour(n))
    for name in ("item_null", "avatar_default", "herothumbDefault", "skill_default"):
        p("Images/Common/" + name, 1)
    pack_of = {row["key"]: row["pack_id"] for row in load("db_herospine_map_pack")}
    for hero in load("db_heroes"):
        art = hero["avatar"]
        for folder in ("HeroHead", "HeroThumb", "Art"):
            p("_Pack/%s/%d" % (folder, art), art)
        p("_Pack/Avatar/%d" % art, art)
        folder = "_PackHeroes/Heroes%d/%d" % (pack_of.get(art, 0), art)
        skeleton(os.path.join(out, folder, "Hero_%d_SkeletonData" % art), "hero_%d" % art, n=art)
        skeleton(os.path.join(out, "_Pack/Art/Art_%d_SkeletonData" % art), "art_%d" % art, n=art)
    # The default hero figure, shown for a hero whose own figure is not shipped.
    skeleton(os.path.join(out, "_PackHeroes/Heroes4/190/Hero_190_SkeletonData"), "hero_190", n=190)
    for i, (path, animations) in enumerate(BATTLE_SKELETONS.items()):
        skeleton(os.path.join(out, path + "_SkeletonData"), path.rsplit("/", 1)[1], animations, 20 + i, True)
    # A cat's battle figure by its weapon's class folder and pose.
    for c in range(1, 6):
        for pose in range(1, 5):
            cat_skeleton(os.path.join(out, "_PackCat/Cat/%d/Body_%d_%d_SkeletonData" % (c, c, pose)), 10 + c)
    for table, folder in (("db_item_consumable", "ItemConsumable"), ("db_item_equipment", "ItemEquipment"),
                          ("db_item_manh", "ItemShard"), ("db_item_baovat", "ItemArtifact")):
        # An item's picture says its name.
        for row in load(table):
            label_png(os.path.join(out, "_Pack/%s/%d.png" % (folder, row["id"])), english(row["name"]),
                      colour(row["id"]))
    for row in load("db_set_gem"):
        label_png(os.path.join(out, "_Pack/ItemGem/%d.png" % row["idSet"]), english(row["name"]),
                  colour(row["idSet"]))
    for row in load("db_hero_skill"):
        p("_Pack/SkillIcon/Skill_%d" % row["icon"], row["icon"])
    for row in load("db_e_skill"):
        p("_Pack/SkillIcon/skill_e_%d" % row["e_skill_id"], row["e_skill_id"])
    for row in load("db_avatar"):
        p("_Pack/Avatar/%d" % row["id"], row["id"])
    p("_Pack/FrameAvatar/0", 0)
    for row in load("Db_avatar_frame"):
        p("_Pack/FrameAvatar/%d" % row["id"], row["id"])
        p("_Pack/FrameAvatar/bgr_%d" % row["background"], row["background"])
    p("_Pack/FrameAvatar/bgr_1", 1)
    # Battle backgrounds fill the field: 18 x 10.2 world units at 100 pixels a unit.
    field = lambda rel, n: png(os.path.join(out, rel + ".png"), colour(n), 1800, 1020)
    for row in load("db_background_battle_mode"):
        field("_Pack/Battle/Background/BattleArena" + row["BackgroundID"], int(row["BackgroundID"]))
    for row in load("db_vuotai"):
        field("_Pack/Battle/Background/BattleArena" + row["background"], row["id"])
    # Where a cat thumbnail draws each part, by weapon class and pose (CAT_SLOTS, y down in pixels).
    poses = [{"slot": slot, "x": float(x), "y": float(y), "angle": 0.0, "scaleX": 1.0, "scaleY": 1.0}
             for slot, x, y, _, _ in CAT_SLOTS]
    for c in range(1, 6):
        for pose in range(1, 5):
            write_json(os.path.join(out, "_PackCat/Db/CatPose%d_%d.json" % (c, pose)), poses)
    # The cat figures: the body part's data and the layer pictures of every part.
    body = {"mPart": "body", "genID": 0, "mClass": "", "mType": "normal", "poseID": 1,
            "lstGroupLayer": [{"name": "body", "width": 64, "height": 64,
                               "lstLayerImage": [{"x": 0, "y": 0, "img": "body"}]}]}
    write_json(os.path.join(out, "_PackCat/Body/data.json"), body)
    p("_PackCat/Body/body/body", 3)
    for table, folder in (("db_gen", "_PackCat/Gen/Gen_%d"), ("db_shirt", "_PackCat/Shirt/%d")):
        for row in load(table):
            for group in row["lstGroupLayer"]:
                for image in group["lstLayerImage"]:
                    png(os.path.join(out, folder % row["genID"], group["name"], image["img"] + ".png"),
                        colour(row["genID"]), max(1, group["width"]), max(1, group["height"]))
    # The battle scene's buttons: speed, skip, buff list, and the plain one of the developer controls.
    for i, name in enumerate(("ButtonSpeed", "ButtonSkip", "ButtonCounter", "ButtonNextTurn", "button")):
        mask_png(os.path.join(out, "Images/Battle/%s.png" % name), colour(30 + i) + (255,), 64,
                 lambda u, v, i=i: max(abs(u), abs(v) * 1.5) <= 0.95 and not (i < 3 and abs(u) < 0.2 * (i + 1) and
                                                                       abs(v) < 0.25))
    # The hero stars and the shadow under a figure.
    mask_png(os.path.join(out, "Images/Common/icon_star.png"), (250, 205, 60, 255), 32, in_star)
    mask_png(os.path.join(out, "Images/Common/shadow.png"), (0, 0, 0, 110), 64,
             lambda u, v: u * u + (v * 3.2) ** 2 <= 1)
    # The notice popup's tab pictures.
    p("Images/HeroExpert/tab_on_tt", 5)
    p("Images/HeroExpert/tab_off_tt", 9)
    for name in ("dark", "light", "shadow", "fortress", "forest", "abyss", "unknown"):
        p("SpriteAtlas/HeroFaction/faction_" + name, len(name))
        p("SpriteAtlas/HeroFaction/faction_%s_md" % name, len(name))
    for name in ("assassin", "mage", "ranger", "support", "warrior"):
        p("SpriteAtlas/HeroFaction/class_" + name, len(name))
    # A quality's or a faction's border is drawn over the picture it frames: a rim of its colour, clear
    # inside; its ground is drawn under the picture.
    rim = lambda rel, n: mask_png(os.path.join(out, rel + ".png"), colour(n) + (255,), 64,
                                  lambda u, v: max(abs(u), abs(v)) > 0.8)
    for q in range(1, 13):
        rim("SpriteAtlas/ItemInfo/border_equipment_%d" % q, q)
        png(os.path.join(out, "SpriteAtlas/ItemInfo/bgr_equipment_%d.png" % q), tuple(c // 2 for c in colour(q)))
    for q in range(1, 8):
        p("SpriteAtlas/HeroInfo2/fame_%d" % q, q)
        rim("SpriteAtlas/HeroInfo2/border_%d" % q, q)
    p("SpriteAtlas/HeroInfo/icon_Hero_NFT", 7)
    # The tavern's quest ranks and requirement badges.
    for rank in range(1, 6):
        p("SpriteAtlas/Tarven/tarven_rank_%d" % rank, 40 + rank)
    p("SpriteAtlas/Tarven/star", 46)
    # The arena tier badges in both arena atlases, and the top-list row backgrounds (places 1-3, others).
    for row in load("db_rank"):
        for atlas in ("HeroInfo2", "ArenaNewbie"):
            p("SpriteAtlas/%s/rank_%d" % (atlas, row["id"]), 50 + row["id"])
    for i in range(4):
        p("TableObj/CellRank/%d" % i, 62 + i)
    p("SpriteAtlas/Tarven/quest_any", 47)
    # The splash logo and the loading themes: two backgrounds, the character and the game name.
    png(os.path.join(out, "SpriteAtlas/LogoGame/icon_splash.png"), colour(11), 64)
    for i in (1, 2):
        png(os.path.join(out, "Images/Login/bgrload_%d.png" % i), colour(20 + i), 64)
    png(os.path.join(out, "Images/Login/character_load.png"), colour(23), 48)
    png(os.path.join(out, "Images/Login/name_load.png"), colour(24), 32)
    # Sprite tables are numbered pictures: the rank tags (ranks 1, 2, 3, then every other rank) and
    # the button skins by button type.
    for i, rgb in enumerate(((230, 190, 40), (200, 200, 210), (190, 120, 60), (90, 110, 140))):
        png(os.path.join(out, "TableObj/TagRank/%d.png" % i), rgb)
    for i in range(8):
        p("TableObj/ButtonImg/%d" % i, i + 2)
    for row in load("db_hero_stone"):
        p("SpriteAtlas/HeroInfo/hero_stone_%d" % row["type_stone"], row["type_stone"])
    # The pets' heads, backgrounds, thumbnails, active-skill icons and battle figures (a pet's art is its
    # id).
    for row in load("db_pet"):
        n = row["id"]
        for rel in ("_Pack/PetKestrow/PetHead%d", "_Pack/PetKestrow/PetBgr%d", "_Pack/MonsterHead/pet_thumb_%d",
                    "_Pack/SkillIcon/skill_pet%d_active"):
            p(rel % n, 70 + n)
        # The figure in a colour of its own, so it reads on its background.
        skeleton(os.path.join(out, "_Pack/Monster/Ship%d/Pet_%d_SkeletonData" % (n, n)), "pet_%d" % n,
                 ANIMATIONS + ("Hit", "swipe"), 170 + n)
    # The labyrinth's relic icons and the guild skill atlas.
    for row in load("db_mf_relic"):
        p("Images/Vuzivadida/RelicIcon/%d" % row["avatar"], 80 + row["avatar"])
    for row in load("db_guild_skill_icon"):
        p("SpriteAtlas/GuildSkill/" + row["nameIconOn"], 90 + row["skillIndex"])
        p("SpriteAtlas/GuildSkill/" + row["nameIconOff"], 100)
    faces(out)
    screen_pictures(os.path.join(src, "..", "pictures.json"), out)


# The house faces the templates give their panels, frames, tabs, slots, bars and marks
# (Images/Faces/<name>, src/frame/base/Faces.h): 48-pixel plain shapes; the stretching ones keep their
# look inside a 12-pixel border (drawn nine-sliced), the glyphs say what they stand for.
def face_png(path, paint, size=48):
    """A picture painted by paint(x, y) -> RGBA bytes or None (clear); x, y in pixels from the top left."""
    rows = [b"".join(paint(x, y) or b"\x00\x00\x00\x00" for x in range(size)) for y in range(size)]
    write_png(path, size, size, rows, alpha=True)


def box_face(fill, edge, width=3, radius=8, inner=None, size=48):
    """A rounded box: an edge of that width round a fill (None: clear inside)."""
    def paint(x, y):
        cx, cy = min(x, size - 1 - x), min(y, size - 1 - y)
        if cx < radius and cy < radius and math.hypot(radius - cx - 0.5, radius - cy - 0.5) > radius:
            return None
        if min(cx, cy) < width or (cx < radius and cy < radius and
                                   math.hypot(radius - cx - 0.5, radius - cy - 0.5) > radius - width):
            return bytes(edge)
        if inner and inner(x, y):
            return bytes(edge)
        return bytes(fill) if fill else None
    return paint


def glyph_face(rgba, inside, rim=None):
    """A glyph of one colour where inside(u, v) holds (u, v in -1..1, v up), with an optional darker rim."""
    def paint(x, y):
        u, v = (x + 0.5) / 24 - 1, 1 - (y + 0.5) / 24
        if inside(u, v):
            return bytes(rgba)
        if rim and any(inside(u + du, v + dv) for du, dv in ((0.09, 0), (-0.09, 0), (0, 0.09), (0, -0.09))):
            return bytes(rim)
        return None
    return paint


def in_lock(u, v):
    body = abs(u) <= 0.62 and -0.85 <= v <= 0.1 and not (abs(u) < 0.1 and -0.55 < v < -0.2)
    ring = math.hypot(u, v - 0.18) <= 0.5 and math.hypot(u, v - 0.18) >= 0.3 and v >= 0.1
    return body or ring


def in_tick(u, v):
    near = lambda ax, ay, bx, by: (lambda t: math.hypot(u - ax - t * (bx - ax), v - ay - t * (by - ay)))(
        max(0, min(1, ((u - ax) * (bx - ax) + (v - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2))))
    return min(near(-0.75, 0.05, -0.25, -0.5), near(-0.25, -0.5, 0.8, 0.65)) <= 0.16


def badge_face(fill, mark):
    """A round button's face: a disc of fill with a white rim and a white mark(u, v) on it."""
    def paint(x, y):
        u, v = (x + 0.5) / 24 - 1, 1 - (y + 0.5) / 24
        r = math.hypot(u, v)
        if r > 0.96:
            return None
        if r > 0.84 or mark(u, v):
            return b"\xf4\xf4\xf8\xff"
        return bytes(fill)
    return paint


def in_cross(u, v):
    return abs(u) <= 0.5 and abs(v) <= 0.5 and min(abs(u - v), abs(u + v)) <= 0.17


def in_question(u, v):
    r = math.hypot(u, v - 0.22)
    hook = 0.2 <= r <= 0.4 and (v >= 0.22 or u >= 0)
    stem = abs(u) <= 0.1 and -0.3 <= v <= 0.0
    return hook or stem or math.hypot(u, v + 0.52) <= 0.12


FACES = {
    "panel": box_face((34, 40, 54, 245), (118, 128, 150, 255)),
    "cell": box_face((52, 60, 78, 255), (96, 106, 128, 255), 2, 6),
    "frame": box_face(None, (214, 178, 92, 255), 4, 6),
    "frame_back": box_face((28, 32, 42, 255), (28, 32, 42, 255), 1, 6),
    "select": box_face(None, (250, 214, 64, 255), 5, 8),
    "tab_on": box_face((76, 136, 206, 255), (170, 206, 246, 255), 3, 10),
    "tab_off": box_face((46, 54, 70, 255), (92, 102, 124, 255), 2, 10),
    "bar_back": box_face((22, 24, 30, 255), (70, 76, 90, 255), 2, 6),
    "bar_fill": box_face((88, 190, 98, 255), (60, 140, 70, 255), 2, 6),
    "tag": box_face((20, 22, 30, 235), (206, 172, 90, 255), 2, 10),
    "field": box_face((16, 18, 24, 255), (110, 120, 140, 255), 2, 4),
    "slot": box_face((30, 34, 44, 210), (96, 106, 128, 255), 2, 6,
                     lambda x, y: (abs(x - 23.5) < 2.5 and abs(y - 23.5) < 11) or (abs(y - 23.5) < 2.5 and abs(x - 23.5) < 11)),
    "veil": lambda x, y: b"\x00\x00\x00\x96",
    "star": glyph_face((250, 205, 60, 255), in_star, (150, 110, 20, 255)),
    "lock": glyph_face((196, 178, 132, 255), in_lock, (90, 78, 50, 255)),
    "check": glyph_face((96, 214, 104, 255), in_tick, (30, 90, 36, 255)),
    "close": badge_face((176, 52, 52, 255), in_cross),
    "dot": glyph_face((226, 48, 48, 255), lambda u, v: math.hypot(u, v) <= 0.7, (255, 255, 255, 255)),
    "help": badge_face((56, 108, 188, 255), in_question),
    "plus": glyph_face((220, 224, 232, 255), lambda u, v: (abs(u) < 0.18 and abs(v) < 0.75) or
                       (abs(v) < 0.18 and abs(u) < 0.75), (60, 66, 80, 255)),
    "arrow_left": glyph_face((220, 224, 232, 255), lambda u, v: -0.6 <= u <= 0.5 and abs(v) <= (u + 0.6) * 0.75,
                             (60, 66, 80, 255)),
    "arrow_right": glyph_face((220, 224, 232, 255), lambda u, v: -0.5 <= u <= 0.6 and abs(v) <= (0.6 - u) * 0.75,
                              (60, 66, 80, 255)),
}


# Glyphs for drawn pictures: paint(u, v, arg) -> RGBA bytes or None (clear), u, v in -1..1, v up; arg is
# what follows ":" in the listing ("pack:2"), or None.
def _disc(fill, rim, inner=None):
    def paint(u, v, arg):
        r = math.hypot(u, v)
        if r > 0.9:
            return None
        if r > 0.76 or (inner and inner(u, v)):
            return bytes(rim)
        return bytes(fill)
    return paint


def _ring(lo, hi):
    return lambda u, v: lo <= math.hypot(u, v) <= hi


def _pips(n, u, v, y=0.0, r=0.14):
    """Inside one of n dots in a row at height y."""
    return any(math.hypot(u - (i - (n - 1) / 2) * 0.38, v - y) <= r for i in range(n))


def _pack(u, v, arg):
    """A gift box: a lid over a body, tied with a ribbon; arg (1..n) sets its colour and pips."""
    n = int(arg or 1)
    body = colour(7 * n + 3)
    dark = bytes(max(0, c - 80) for c in body) + b"\xff"
    ribbon = b"\xf0\xd2\x50\xff"
    if abs(u) <= 0.68 and -0.73 <= v < 0.05 and _pips(n, u, v, -0.45, 0.1):
        return b"\xff\xff\xff\xff"
    if abs(u) <= 0.08 and -0.8 <= v <= 0.45 or (abs(v - 0.2) <= 0.08 and abs(u) <= 0.85):
        return ribbon
    if 0.45 < v <= 0.62 and (math.hypot(u + 0.2, v - 0.55) < 0.16 or math.hypot(u - 0.2, v - 0.55) < 0.16):
        return ribbon
    if abs(u) <= 0.85 and 0.05 <= v <= 0.45:
        return dark if abs(u) > 0.78 or v > 0.38 or v < 0.12 else bytes(body) + b"\xff"
    if abs(u) <= 0.75 and -0.8 <= v < 0.05:
        return dark if abs(u) > 0.68 or v < -0.73 else bytes(body) + b"\xff"
    return None


def _scroll(u, v, arg):
    """A rolled scroll: a sheet between two rolls, written lines on it; arg "senior" tints it purple."""
    sheet, roll = ((226, 206, 160), (150, 110, 60)) if arg != "senior" else ((206, 176, 230), (110, 60, 150))
    if abs(u) <= 0.8 and (abs(v - 0.7) <= 0.12 or abs(v + 0.7) <= 0.12):
        return bytes(roll) + b"\xff"
    if abs(u) <= 0.65 and abs(v) < 0.6:
        if abs(u) <= 0.45 and any(abs(v - y) <= 0.04 for y in (0.3, 0.1, -0.1, -0.3)):
            return bytes(roll) + b"\xff"
        return bytes(sheet) + b"\xff"
    return None


def _leaf(u, v, arg):
    a, b = (u + v) / math.sqrt(2), (v - u) / math.sqrt(2)
    if (a / 0.9) ** 2 + (b / 0.45) ** 2 > 1:
        return None
    return b"\x2e\x6e\x32\xff" if abs(b) < 0.05 or (a / 0.9) ** 2 + (b / 0.45) ** 2 > 0.8 else b"\x5c\xbe\x5a\xff"


def _eye(u, v, arg):
    """An open eye; arg "shut" strikes it through."""
    if arg == "shut" and abs(u + v) < 0.12 and abs(u) < 0.85:
        return b"\xe6\x3c\x3c\xff"
    lens = abs(v) <= 0.5 * (1 - u * u) and abs(u) <= 0.95
    if not lens:
        return None
    r = math.hypot(u, v)
    if r <= 0.16:
        return b"\x10\x10\x18\xff"
    if r <= 0.34:
        return b"\x4c\x8c\xdc\xff"
    return b"\xf0\xf0\xf4\xff" if abs(v) < 0.5 * (1 - u * u) - 0.08 else b"\x30\x34\x40\xff"


def _boss_tag(u, v, arg):
    """A horned red shield with as many pips as the tag's number (1..4: the stronger the foe, the more)."""
    n = int(arg or 1)
    horn = (abs(u) > 0.35 and abs(u) < 0.8 and v > 0.45 and v < 0.95 and abs(abs(u) - 0.35 - (v - 0.45) * 0.6) < 0.12)
    if horn:
        return b"\xe8\xe0\xd0\xff"
    shield = abs(u) <= 0.75 and -0.9 <= v <= 0.5 and (v >= -0.2 or abs(u) <= 0.75 * (v + 0.9) / 0.7)
    if not shield:
        return None
    edge = abs(u) > 0.65 or v > 0.4 or (v < -0.2 and abs(u) > 0.75 * (v + 0.9) / 0.7 - 0.12)
    if not edge and _pips(n, u, v, 0.0, 0.13):
        return b"\xff\xf0\xa0\xff"
    return b"\x70\x14\x14\xff" if edge else b"\xc8\x30\x30\xff"


def _star_stone(u, v, arg):
    if in_star(u * 1.6, v * 1.6):
        return b"\xfa\xcd\x3c\xff"
    if abs(u) + abs(v) <= 0.9:
        return b"\x2a\x4c\x9a\xff" if abs(u) + abs(v) > 0.78 else b"\x4e\x86\xe0\xff"
    return None


def _heart(u, v, arg):
    """A red heart: two lobes over a point."""
    lobe = min(math.hypot(u + 0.38, v - 0.3), math.hypot(u - 0.38, v - 0.3))
    inside = lobe <= 0.42 or (v <= 0.3 and abs(u) <= (v + 0.85) * 0.7)
    if not inside:
        return None
    edge = lobe > 0.32 and v > 0.3 or (v <= 0.3 and abs(u) > (v + 0.85) * 0.7 - 0.1)
    return b"\x8c\x18\x24\xff" if edge else b"\xe6\x40\x50\xff"


def _magnifier(u, v, arg):
    """A magnifying glass: a lens in a ring and a handle down to the right."""
    r = math.hypot(u + 0.2, v - 0.2)
    if r <= 0.42:
        return b"\xb4\xdc\xf0\xff"
    if r <= 0.56:
        return b"\x40\x48\x58\xff"
    a, b = (u - v) / math.sqrt(2), (u + v) / math.sqrt(2)
    if 0.55 <= a <= 1.2 and abs(b) <= 0.12:
        return b"\x7c\x50\x28\xff"
    return None


def _war_base(u, v, arg):
    """A guild war base as "KIND-SIDE-STAGE": a keep (the leader's), a hall (a co-leader's), a tent (a
    member's) or a ruin; the ally's roofs and flags blue, the enemy's red; each stage past the first
    cracks the walls once more."""
    kind, side, stage = (arg.split("-") + ["ally", "1"])[:3]
    roof = (70, 120, 220) if side == "ally" else (210, 60, 50)
    stone, dark, crack = (176, 172, 164), (92, 88, 84), b"\x28\x28\x30\xff"
    cracks = [lambda u, v: abs(u + 0.2 - (v + 0.2) * 0.5) < 0.04 and -0.6 < v < 0.1,
              lambda u, v: abs(u - 0.3 + (v + 0.3) * 0.4) < 0.04 and -0.7 < v < 0.0]
    cracked = lambda u, v: any(c(u, v) for c in cracks[:max(0, int(stage) - 1)])
    if kind == "ruin":
        top = -0.3 + 0.25 * math.sin(u * 7) * (1 - abs(u))
        if abs(u) <= 0.85 and -0.8 <= v <= top:
            return bytes(dark) + b"\xff" if v > top - 0.06 or abs(u) > 0.8 else bytes(stone) + b"\xff"
        return None
    if kind == "tent":
        if -0.8 <= v <= 0.7 and abs(u) <= (0.7 - v) * 0.6:
            if abs(u) <= (0.05 - v) * 0.25 and v < 0.05:
                return crack
            edge = abs(u) > (0.7 - v) * 0.6 - 0.08 or v < -0.72
            return bytes(c // 2 for c in roof) + b"\xff" if edge else bytes(roof) + b"\xff"
        if abs(u) <= 0.03 and 0.7 < v <= 0.9:
            return bytes(dark) + b"\xff"
        return None
    door = abs(u) <= 0.16 and -0.8 <= v <= -0.4
    if door:
        return crack
    if kind == "hall":
        if abs(u) <= 0.7 and -0.8 <= v <= 0.1:
            if cracked(u, v):
                return crack
            return bytes(dark) + b"\xff" if abs(u) > 0.64 or v < -0.74 else bytes(stone) + b"\xff"
        if 0.1 < v <= 0.8 and abs(u) <= (0.8 - v) * 1.2:
            return bytes(roof) + b"\xff"
        return None
    # A keep: a wall between two towers, a middle tower with its flag.
    towers = (0.5 <= abs(u) <= 0.85 and -0.8 <= v <= 0.45) or (abs(u) <= 0.22 and -0.8 <= v <= 0.55)
    merlons = ((0.5 <= abs(u) <= 0.85 and 0.45 < v <= 0.6) or (abs(u) <= 0.22 and 0.55 < v <= 0.68)) and \
        int((u + 1) * 10) % 2 == 0
    if merlons:
        return bytes(roof) + b"\xff"
    if towers or (abs(u) <= 0.7 and -0.8 <= v <= 0.15):
        if cracked(u, v):
            return crack
        return bytes(stone) + b"\xff"
    if 0.02 <= u <= 0.05 and 0.68 < v <= 0.98 or (0.05 < u <= 0.4 and 0.78 <= v <= 0.98 and v - 0.78 <= 0.2 - (u - 0.05) * 0.3):
        return bytes(roof) + b"\xff"
    return None


# A 3x5 pixel font for the words on placeholder tags: each letter is five rows of three bits.
FONT = dict(zip("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-+", (
    "010101111101101", "110101110101110", "011100100100011", "110101101101110", "111100110100111",
    "111100110100100", "011100101101011", "101101111101101", "111010010010111", "001001001101010",
    "101101110101101", "100100100100111", "101111111101101", "111101101101101", "010101101101010",
    "110101110100100", "010101101111011", "110101110101101", "011100010001110", "111010010010010",
    "101101101101111", "101101101101010", "101101111111101", "101101010101101", "101101010010010",
    "111001010100111", "111101101101111", "010110010010111", "110001010100111", "110001010001110",
    "101101111001001", "111100110001110", "011100111101111", "111001010010010", "111101111101111",
    "111101111001110", "000000111000000", "000010111010000")))


def lettering(lines, width, height, wide, high):
    """Whether the pixel at x, y of a width x height box is a letter of lines, written in FONT in white,
    centred and as large as fits the share wide x high of the box."""
    cols = max(1, max(4 * len(line) - 1 for line in lines))
    rows = 6 * len(lines) - 1
    scale = max(1, min(int(width * wide) // cols, int(height * high) // rows))
    top = (height - rows * scale) // 2

    def lit(x, y):
        gy = (y - top) // scale
        if y < top or gy >= rows or gy % 6 >= 5:
            return False
        line = lines[gy // 6]
        left = (width - (4 * len(line) - 1) * scale) // 2
        gx = (x - left) // scale
        if x < left or gx >= 4 * len(line) or gx % 4 >= 3:
            return False
        bits = FONT.get(line[gx // 4])
        return bool(bits) and bits[(gy % 6) * 3 + gx % 4] == "1"
    return lit


def word_paint(word, width, height):
    """A plain tag (a rounded box of a colour of the word's own) with the word in white."""
    word = word.upper()
    fill = colour(zlib.crc32(word.encode()) % 997)
    rim = bytes(max(0, c - 70) for c in fill) + b"\xff"
    lit = lettering([word], width, height, 0.8, 0.6)

    def paint(u, v, arg):
        x, y = int((u + 1) / 2 * width), int((1 - v) / 2 * height)
        cx, cy = min(x, width - 1 - x), min(y, height - 1 - y)
        if cx < 3 and cy < 3 and math.hypot(3 - cx, 3 - cy) > 3.5:
            return None
        if cx < 2 or cy < 2:
            return rim
        return b"\xff\xff\xff\xff" if lit(x, y) else bytes(fill) + b"\xff"
    return paint


def english(text):
    """A table's text: plain, or its English entry."""
    return text.get("en", "") if isinstance(text, dict) else str(text or "")


def label_paint(name, fill, size):
    """A square item tile of its own colour with its name in white, in up to three lines."""
    words = "".join(c for c in name.upper() if c in FONT or c == " ").split()
    lines = []
    for w in words:
        if lines and len(lines[-1]) + 1 + len(w) <= 7:
            lines[-1] += " " + w
        else:
            lines.append(w)
    lit = lettering(lines[:3] or ["?"], size, size, 0.84, 0.7)
    rim = bytes(max(0, c - 70) for c in fill) + b"\xff"

    def paint(u, v, arg):
        x, y = int((u + 1) / 2 * size), int((1 - v) / 2 * size)
        if min(x, size - 1 - x) < 3 or min(y, size - 1 - y) < 3:
            return rim
        return b"\xff\xff\xff\xff" if lit(x, y) else bytes(fill) + b"\xff"
    return paint


def label_png(path, name, fill, size=128):
    paint = label_paint(name, fill, size)
    rows = [b"".join(paint((x + 0.5) / size * 2 - 1, 1 - (y + 0.5) / size * 2, None) for x in range(size))
            for y in range(size)]
    write_png(path, size, size, rows, alpha=True)


DRAWINGS = {
    # A gold coin with a stamped ring.
    "coin": _disc((236, 192, 64, 255), (160, 112, 28, 255), _ring(0.5, 0.58)),
    # A casino chip: a red disc with white notches round its rim.
    "chip": _disc((196, 40, 48, 255), (250, 250, 250, 255),
                  lambda u, v: math.hypot(u, v) > 0.45 and int(((math.atan2(v, u) / math.pi + 1) * 8)) % 2 == 0),
    # A silver coin stamped with a shield.
    "guild_coin": _disc((196, 204, 216, 255), (110, 118, 132, 255),
                        lambda u, v: abs(u) <= 0.3 and -0.45 <= v <= 0.35 and (v > -0.1 or abs(u) <= 0.3 * (v + 0.45) / 0.35)),
    "leaf": _leaf,
    "scroll": _scroll,
    "star_stone": _star_stone,
    "eye": _eye,
    "pack": _pack,
    "boss_tag": _boss_tag,
    "heart": _heart,
    "magnifier": _magnifier,
    "war_base": _war_base,
}


def faces(out):
    for name, paint in sorted(FACES.items()):
        face_png(os.path.join(out, "Images/Faces/%s.png" % name), paint)


# Pictures a listing draws for what they stand for ("drawn": {path: [painter, width, height, [r, g, b]]}):
# each painter paints one pixel from (u, v) in -1..1 (v up) and the size in pixels, or None (clear).
def in_diamond(u, v, inset=0.0):
    return abs(u) + abs(v) <= 1 - inset


def tile_paint(rgb, rim, width):
    """A flat floor tile seen from above at an angle: a diamond with a rim and a lit upper half."""
    lit = bytes(min(255, c + 30) for c in rgb) + b"\xff"
    def paint(u, v, w, h):
        if not in_diamond(u, v):
            return None
        if not in_diamond(u, v, width * 2 / min(w, h)):
            return bytes(rim) + b"\xff"
        return lit if v > 0.15 else bytes(rgb) + b"\xff"
    return paint


def badge_paint(rgb, glyph):
    """A round badge with a dark rim and a white glyph: a kind's icon."""
    dark = bytes(max(0, c - 90) for c in rgb) + b"\xff"
    def paint(u, v, w, h):
        r = math.hypot(u, v)
        if r <= 0.78 and glyph(u / 0.75, v / 0.75):
            return b"\xf4\xf4\xf4\xff"
        if r <= 0.8:
            return bytes(rgb) + b"\xff"
        return dark if r <= 0.97 else None
    return paint


def flask_paint(rgb, glyph):
    """A potion: a round flask with a neck and a cork, a white glyph on its belly."""
    dark = bytes(max(0, c - 90) for c in rgb) + b"\xff"
    def paint(u, v, w, h):
        belly = math.hypot(u, (v + 0.3) / 0.9)
        if belly <= 0.9 and glyph(u / 0.5, (v + 0.3) / 0.5):
            return b"\xf4\xf4\xf4\xff"
        if belly <= 0.82:
            return bytes(rgb) + b"\xff"
        if belly <= 0.95 or (abs(u) <= 0.28 and 0.45 <= v <= 0.8):
            return dark
        if abs(u) <= 0.36 and 0.8 < v <= 1:
            return b"\x9a\x6a\x3c\xff"
        return None
    return paint


def figure_paint(rgb):
    """A standing figure: a body and a round head, darker outline."""
    dark = bytes(max(0, c - 90) for c in rgb) + b"\xff"
    def paint(u, v, w, h):
        d = min((u / 0.6) ** 2 + ((v + 0.45) / 0.55) ** 2, math.hypot(u, v - 0.45) / 0.38)
        return bytes(rgb) + b"\xff" if d <= 0.85 else dark if d <= 1 else None
    return paint


def portal_paint(rgb):
    """A gate: a stone arch round a swirling opening, standing on its sill."""
    def paint(u, v, w, h):
        r = math.hypot(u / 0.9, max(0, v - 0.2) / 0.8) if v > 0.2 else abs(u) / 0.9
        if v < -0.92:
            return b"\x6c\x70\x7c\xff" if abs(u) <= 1 else None
        if r > 1:
            return None
        if r > 0.78:
            return b"\x8a\x8e\x9a\xff" if (int((v + 1) * 8) + (u > 0)) % 2 else b"\x74\x78\x86\xff"
        swirl = (math.atan2(v - 0.1, u) * 2 + math.hypot(u, v - 0.1) * 9) % (2 * math.pi) < math.pi
        return bytes(rgb) + b"\xff" if swirl else bytes(min(255, c + 70) for c in rgb) + b"\xff"
    return paint


def ellipse_paint(rgba):
    return lambda u, v, w, h: bytes(rgba) if u * u + v * v <= 1 else None


def card_paint(rgb):
    """A relic card: a framed card with a gem."""
    def paint(u, v, w, h):
        if abs(u) > 0.96 or abs(v) > 0.97:
            return None
        if abs(u) > 0.84 or abs(v) > 0.88:
            return b"\xd6\xb2\x5c\xff"
        if abs(u) + abs(v) * 0.75 <= 0.45:
            return b"\x66\xe0\xf0\xff" if u + v > 0 else b"\x2c\x9c\xb4\xff"
        return bytes(rgb) + b"\xff"
    return paint


def band_paint(rgb, slope, across):
    """A strip of ground that many pixels wide, running up to the right at that slope and cut square
    at both ends, its corners on the picture's edges: strips laid end to end join."""
    edge = bytes(max(0, c - 25) for c in rgb) + b"\xff"
    a = math.atan(slope)
    def paint(u, v, w, h):
        x, y = u * w / 2, v * h / 2
        along, side = x * math.cos(a) + y * math.sin(a), -x * math.sin(a) + y * math.cos(a)
        if abs(along) > (w - across * math.sin(a)) / math.cos(a) / 2 or abs(side) > across / 2:
            return None
        if abs(side) > across / 2 - 5:
            return edge
        return bytes(rgb) + b"\xff" if int(along // 48) % 2 else bytes(min(255, c + 8) for c in rgb) + b"\xff"
    return paint


def rock_paint(rgb):
    """A few stones on the ground."""
    def paint(u, v, w, h):
        for cu, cv, r in ((-0.45, -0.35, 0.45), (0.35, -0.45, 0.4), (0.05, 0.25, 0.5)):
            d = math.hypot(u - cu, (v - cv) * 1.3) / r
            if d <= 1:
                return bytes(rgb) + b"\xff" if d < 0.8 else bytes(max(0, c - 60) for c in rgb) + b"\xff"
        return None
    return paint


def tree_paint(rgb):
    """A tree: a brown trunk under a round crown."""
    def paint(u, v, w, h):
        if math.hypot(u / 0.85, (v - 0.3) / 0.65) <= 1:
            return bytes(rgb) + b"\xff"
        if abs(u) <= 0.14 and -1 <= v <= -0.2:
            return b"\x7a\x52\x30\xff"
        return None
    return paint


def banner_paint(rgb):
    """A ribbon behind a title: a band with notched ends, darker at its rim."""
    dark = bytes(max(0, c - 80) for c in rgb) + b"\xff"
    def paint(u, v, w, h):
        notch = abs(u) > 0.86 and abs(v) < (abs(u) - 0.86) * 5
        if abs(v) > 0.8 or notch:
            return None
        return dark if abs(v) > 0.62 else bytes(rgb) + b"\xff"
    return paint


def gem_paint(rgb):
    """A badge of a quality: a cut gem on a dark pill."""
    def paint(u, v, w, h):
        if abs(u) * w / 2 <= w / 2 - h / 2 and abs(v) <= 1 or math.hypot((abs(u) * w / 2 - (w / 2 - h / 2)) / (h / 2), v) <= 1:
            if abs(u) * w / h * 1.1 + abs(v) * 1.1 <= 0.9:
                return bytes(rgb) + b"\xff" if v > 0 else bytes(max(0, c - 60) for c in rgb) + b"\xff"
            return b"\x1c\x1e\x26\xe6"
        return None
    return paint


def hand_paint(rgb):
    """A hand pointing up with its first finger, outlined so it reads on any ground."""
    def inside(u, v):
        palm = abs(u + 0.05) <= 0.42 and -0.85 <= v <= -0.05
        finger = abs(u + 0.25) <= 0.13 and v <= 0.8 and (v <= 0.67 or math.hypot(u + 0.25, v - 0.67) <= 0.13)
        thumb = math.hypot((u - 0.42) / 0.16, (v + 0.2) / 0.3) <= 1
        return palm or finger or thumb
    def paint(u, v, w, h):
        if inside(u, v):
            return bytes(rgb) + b"\xff"
        if any(inside(u + du, v + dv) for du, dv in ((0.06, 0), (-0.06, 0), (0, 0.06), (0, -0.06))):
            return b"\x3a\x2a\x20\xff"
        return None
    return paint


def bar_paint(rgb):
    """A plain bar to be tinted: light inside a darker rim one pixel wide."""
    def paint(u, v, w, h):
        x, y = (u + 1) * w / 2, (1 - v) * h / 2
        rim = x < 1 or y < 1 or x > w - 1 or y > h - 1
        return bytes(c * 3 // 5 for c in rgb) + b"\xff" if rim else bytes(rgb) + b"\xff"
    return paint


def gift_paint(rgb):
    """A gift: a box with a golden ribbon and bow."""
    def paint(u, v, w, h):
        ribbon = b"\xf0\xc8\x50\xff"
        if abs(u) <= 0.8 and -0.85 <= v <= 0.35:
            if abs(u) <= 0.13 or abs(v - 0.05) <= 0.1:
                return ribbon
            return bytes(rgb) + b"\xff" if v < 0.05 else bytes(min(255, c + 30) for c in rgb) + b"\xff"
        if 0.35 < v <= 0.8 and (math.hypot(u + 0.28, v - 0.55) <= 0.24 or math.hypot(u - 0.28, v - 0.55) <= 0.24):
            return ribbon
        return None
    return paint


# Three-by-five pixel digits and marks, row by row from the top.
TINY = {"1": ("010", "110", "010", "010", "111"), "8": ("111", "101", "111", "101", "111"),
        "+": ("000", "010", "111", "010", "000")}


def age_paint(rgb, text="18+"):
    """An age mark: the age in dark figures on a white disc in a ring of that colour."""
    def paint(u, v, w, h):
        r = math.hypot(u, v)
        if r > 1:
            return None
        if r > 0.8:
            return bytes(rgb) + b"\xff"
        cell = 0.12  # one figure pixel, in u/v units; figures 3 wide with a gap of 1
        left, top = -(len(text) * 4 - 1) * cell / 2, 2.5 * cell
        col, row = math.floor((u - left) / cell), math.floor((top - v) / cell)
        glyph, x = divmod(col, 4)
        if 0 <= glyph < len(text) and x < 3 and 0 <= row < 5 and TINY[text[glyph]][row][x] == "1":
            return b"\x20\x20\x24\xff"
        return b"\xf6\xf6\xf6\xff"
    return paint


def meadow_paint(rgb):
    """Open ground seen from above: a field of that colour with a lighter winding road across it."""
    road = bytes(min(255, c + 70) for c in rgb) + b"\xff"
    def paint(u, v, w, h):
        if abs(v - 0.35 * math.sin(u * 3.2)) < 0.06:
            return road
        return bytes(rgb) + b"\xff" if (int((u + 1) * 9) + int((v + 1) * 5)) % 2 else \
            bytes(max(0, c - 8) for c in rgb) + b"\xff"
    return paint


# Glyphs on the potions, u and v in -1..1 over the flask's belly.
GLYPHS = {"plus": lambda u, v: (abs(u) < 0.22 and abs(v) < 0.7) or (abs(v) < 0.22 and abs(u) < 0.7),
          "up": lambda u, v: (abs(u) < 0.2 and -0.7 < v < 0.2) or (v >= 0.1 and abs(u) <= 0.75 - (v - 0.1) * 1.2),
          "person": lambda u, v: math.hypot(u, v - 0.35) < 0.3 or (u * u / 0.5 + (v + 0.45) ** 2 / 0.2 < 1),
          "star": lambda u, v: in_star(u, v)}


def icon_paint(rgb, glyph):
    """A status icon: a rounded square of that colour with a white glyph."""
    dark = bytes(max(0, c - 90) for c in rgb) + b"\xff"
    def paint(u, v, w, h):
        cu, cv = max(0.0, abs(u) - 0.7), max(0.0, abs(v) - 0.7)
        d = math.hypot(cu, cv)
        if d > 0.28:
            return None
        if glyph(u / 0.7, v / 0.7):
            return b"\xf4\xf4\xf4\xff"
        return dark if d > 0.18 else bytes(rgb) + b"\xff"
    return paint

PAINTERS = {"tile": lambda rgb, extra: tile_paint(rgb, extra.get("rim", [200, 200, 200]), extra.get("rim_px", 3)),
            "badge": lambda rgb, extra: badge_paint(rgb, GLYPHS[extra["glyph"]]),
            "flask": lambda rgb, extra: flask_paint(rgb, GLYPHS[extra["glyph"]]),
            "figure": lambda rgb, extra: figure_paint(rgb),
            "portal": lambda rgb, extra: portal_paint(rgb),
            "ellipse": lambda rgb, extra: ellipse_paint(rgb + [extra.get("alpha", 255)]),
            "card": lambda rgb, extra: card_paint(rgb),
            "band": lambda rgb, extra: band_paint(rgb, extra["slope"], extra["across"]),
            "rocks": lambda rgb, extra: rock_paint(rgb),
            "tree": lambda rgb, extra: tree_paint(rgb),
            "banner": lambda rgb, extra: banner_paint(rgb),
            "gem": lambda rgb, extra: gem_paint(rgb),
            "hand": lambda rgb, extra: hand_paint(rgb),
            "bar": lambda rgb, extra: bar_paint(rgb),
            "gift": lambda rgb, extra: gift_paint(rgb),
            "age": lambda rgb, extra: age_paint(rgb),
            "meadow": lambda rgb, extra: meadow_paint(rgb),
            "icon": lambda rgb, extra: icon_paint(rgb, GLYPHS[extra["glyph"]])}


def drawn_png(path, entry):
    painter, width, height, rgb = entry[:4]
    paint = PAINTERS[painter](rgb, entry[4] if len(entry) > 4 else {})
    clear = b"\x00\x00\x00\x00"
    rows = [b"".join(paint((x + 0.5) / width * 2 - 1, 1 - (y + 0.5) / height * 2, width, height) or clear
                     for x in range(width)) for y in range(height)]
    write_png(path, width, height, rows, alpha=True)


def screen_pictures(listing, out):
    """The pictures the screens' templates load, listed in data/src/pictures.json and the files of
    data/src/pictures/ (one a feature, merged): single pictures by
    path, atlases by name with their pictures, sprite tables by path with their count, effect
    skeletons by path with the animations they play besides the common ones, and pictures drawn by a
    painter at their size."""
    wanted = {}
    folder = os.path.splitext(listing)[0]
    more = sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".json")) \
        if os.path.isdir(folder) else []
    for path in [listing] + more:
        with open(path, encoding="utf-8") as f:
            for kind, entries in json.load(f).items():
                if isinstance(entries, list):
                    wanted.setdefault(kind, []).extend(entries)
                    continue
                merged = wanted.setdefault(kind, {})
                for key, value in entries.items():
                    if isinstance(value, list) and isinstance(merged.get(key), list):
                        merged[key] = merged[key] + [v for v in value if v not in merged[key]]
                    else:
                        merged[key] = value
    # Colours by path, so a change to the listing leaves the other pictures as they are.
    tint = lambda rel: colour(zlib.crc32(rel.encode()) % 997)
    for rel in wanted.get("pictures", []):
        png(os.path.join(out, rel + ".png"), tint(rel), 32)
    for atlas, names in sorted(wanted.get("atlases", {}).items()):
        for name in names:
            rel = "SpriteAtlas/%s/%s" % (atlas, name)
            png(os.path.join(out, rel + ".png"), tint(rel), 32)
    for table, count in sorted(wanted.get("tables", {}).items()):
        for i in range(count):
            png(os.path.join(out, table, "%d.png" % i), colour(60 + i), 32)
    for rel, entry in sorted(wanted.get("drawn", {}).items()):
        drawn_png(os.path.join(out, rel + ".png"), entry)
    # Glyph pictures: a glyph of DRAWINGS that says what the picture stands for (a coin, a pack, a tag),
    # square at the size its screen draws it; "word:TEXT" is a plain tag with the word on it, of the
    # width and height given.
    for rel, (drawing, width, *height) in sorted(wanted.get("glyphs", {}).items()):
        height = height[0] if height else width
        kind, _, arg = drawing.partition(":")
        paint = word_paint(arg, width, height) if kind == "word" else DRAWINGS[kind]
        rows = [b"".join(paint((x + 0.5) / width * 2 - 1, 1 - (y + 0.5) / height * 2, arg or None) or
                         b"\x00\x00\x00\x00" for x in range(width)) for y in range(height)]
        write_png(os.path.join(out, rel + ".png"), width, height, rows, alpha=True)
    # Videos: a clip known by its length and picture size.
    for rel, (length, width, height) in sorted(wanted.get("videos", {}).items()):
        write_json(os.path.join(out, rel + ".json"), {"length": length, "width": width, "height": height})
    # Effect skeletons: the common animations and the ones their screens play by name.
    for path, extra in sorted(wanted.get("skeletons", {}).items()):
        skeleton(os.path.join(out, path + "_SkeletonData"), path.rsplit("/", 1)[1],
                 ANIMATIONS + tuple(extra), zlib.crc32(path.encode()) % 997, True)


def main():
    src, out, tablegen = sys.argv[1:4]
    bundletool, bundles = (sys.argv[4:6] + [None, None])[:2]
    tables = os.path.join(src, "tables")
    for folder in list(LANGUAGES.values()) + ["_PackCat/Db"]:
        shutil.rmtree(os.path.join(out, folder), ignore_errors=True)
    names = sorted(f[:-5] for f in os.listdir(tables) if f.endswith(".json"))
    for lang, folder in LANGUAGES.items():
        with tempfile.TemporaryDirectory() as tmp:
            for name in names:
                with open(os.path.join(tables, name + ".json"), encoding="utf-8") as f:
                    data = localize(json.load(f), lang)
                if name in CAT_TABLES:
                    write_json(os.path.join(out, "_PackCat/Db", name + ".json"), data)
                elif name in BINARY:
                    write_json(os.path.join(tmp, name + ".json"), data)
                else:
                    write_json(os.path.join(out, folder, name + ".json"), data)
            for name, (kind, binary) in BINARY.items():
                args = [tablegen, kind, os.path.join(tmp, name + ".json"), os.path.join(out, folder, binary + ".bytes")]
                if kind == "heroes":
                    args += ["--max-level", os.path.join(out, folder, "db_hero_max_level.json"),
                             "--body-skills", os.path.join(out, folder, "db_res_body_skill.json")]
                subprocess.run(args, check=True, stdout=subprocess.DEVNULL)
    pictures(tables, out)
    if bundletool:
        pack(bundletool, out, bundles)


if __name__ == "__main__":
    main()
    subprocess.run([sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), "make_sounds.py"), sys.argv[2]], check=True)
