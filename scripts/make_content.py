#!/usr/bin/env python3
"""Makes the sample content set under data/resources from the readable sources in data/src.

Sources: data/src/tables/<table>.json, one per static table. A text cell may be {"en": ..., "vi": ...};
it is resolved per language. Output:
  _Pack/Db/ (Vietnamese) and _Pack/Db_En/ (English): the JSON tables and the three binary tables,
  made from db_heroes, db_quai and db_vuotai with tablegen;
  _PackCat/Db/: the gene and shirt tables;
  placeholder pictures (PNG) and skeletons for the heroes, items, skills, frames and backgrounds the
  tables name, so every screen has something to show; sprite tables as numbered pictures
  (TableObj/<table>/<n>.png).
The tables and item pictures are also packed with bundletool into ready bundles for the stand-in
server (BUNDLES/<name>.bundle, listed in BUNDLES/list.json).
Usage: make_content.py SRC OUT TABLEGEN [BUNDLETOOL BUNDLES]
"""
import json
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


def pack(bundletool, out, bundles):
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


def png(path, rgb, size=16):
    """A solid-colour RGB picture."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    raw = b"".join(b"\x00" + bytes(rgb) * size for _ in range(size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) +
                chunk(b"IEND", b""))


def skeleton(path, picture):
    """A one-bone skeleton showing one picture, with the animations the screens play."""
    data = {
        "bones": [{"name": "root"}],
        "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
        "skins": [{"name": "default", "attachments": {"body": {"body": {
            "type": "region", "path": picture, "width": 64, "height": 64}}}}],
        "animations": [{"name": name, "duration": 1.0,
                        "bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 5}]}}}
                       for name in ("Idle", "animation", "In", "Start", "Loop", "Out", "Idling", "Run", "Damage",
                                     "Dead")],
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
        skeleton(os.path.join(out, folder, "Hero_%d_SkeletonData" % art), "hero_%d" % art)
        skeleton(os.path.join(out, "_Pack/Art/Art_%d_SkeletonData" % art), "art_%d" % art)
    for c in range(1, 6):
        skeleton(os.path.join(out, "_PackCat/Cat/%d/Body_%d_1_SkeletonData" % (c, c)), "body_%d" % c)
    for table, folder in (("db_item_consumable", "ItemConsumable"), ("db_item_equipment", "ItemEquipment"),
                          ("db_item_manh", "ItemShard"), ("db_item_baovat", "ItemArtifact")):
        for row in load(table):
            p("_Pack/%s/%d" % (folder, row["id"]), row["id"])
    for row in load("db_set_gem"):
        p("_Pack/ItemGem/%d" % row["idSet"], row["idSet"])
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
    for row in load("db_background_battle_mode"):
        p("_Pack/Battle/Background/BattleArena" + row["BackgroundID"], int(row["BackgroundID"]))
    for row in load("db_vuotai"):
        p("_Pack/Battle/Background/BattleArena" + row["background"], row["id"])
    for name in ("dark", "light", "shadow", "fortress", "forest", "abyss", "unknown"):
        p("SpriteAtlas/HeroFaction/faction_" + name, len(name))
        p("SpriteAtlas/HeroFaction/faction_%s_md" % name, len(name))
    for name in ("assassin", "mage", "ranger", "support", "warrior"):
        p("SpriteAtlas/HeroFaction/class_" + name, len(name))
    for q in range(1, 8):
        p("SpriteAtlas/ItemInfo/border_equipment_%d" % q, q)
        p("SpriteAtlas/ItemInfo/bgr_equipment_%d" % q, q)
        p("SpriteAtlas/HeroInfo2/fame_%d" % q, q)
        p("SpriteAtlas/HeroInfo2/border_%d" % q, q)
    p("SpriteAtlas/HeroInfo/icon_Hero_NFT", 7)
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
