#!/usr/bin/env python3
"""Checks that the sample content ships every picture, atlas sprite, skeleton, video and sound the client
names: the names given to the resource look-ups in the sources (string literals and the constants that
hold them), the names in the sources' own tables, and the table fields that name content, with their
patterns filled from the rows of the tables' sources. Prints each name the content lacks with where it
is asked for, and exits 1 when there is one.
Usage: check_content.py ROOT [--sources DIR ...] [--tables DIR] [--content DIR]
ROOT is the tree; the folders default to its src and app, data/src/tables and data/resources.
"""
import argparse
import itertools
import json
import os
import re
import sys

# What each kind of name is shipped as: the files that may carry it under the content folder (the
# first that is there counts), or a folder for an atlas.
KINDS = {
    "picture": (".png",),
    "skeleton": (".json",),
    "sound": (".wav", ".ogg", ".json"),
    "video": (".mp4", ".json"),
}

# Look-up calls: (call, argument positions read, kind, where the names go). An argument counts when it
# is a string literal, a constant holding one, or either followed by literal suffixes; any other
# argument is built at run time and its call is left to the patterns below.
CALLS = [
    (r"Resources::(?:Load|TryLoad)<(?:engine::)?Sprite>", (0,), "picture", "{0}"),
    (r"Utils::createSprite", (0,), "picture", "{0}"),
    (r"Utils::LoadSprite", (0, 1), "picture", "SpriteAtlas/{0}/{1}"),
    (r"Resources::(?:Load|TryLoad)<(?:engine::)?SkeletonData>", (0,), "skeleton", "{0}"),
    (r"(?:->|\.)LoadSpine", (0,), "skeleton", "{0}_SkeletonData"),
    (r"Utils::LoadSpineSkeletonCanvas", (1,), "skeleton", "{1}_SkeletonData"),
    (r"Utils::LoadSpineSkeleton(?:Graphic)?", (1,), "skeleton", "{1}"),
    (r"Resources::(?:Load|TryLoad)<(?:engine::)?AudioClip>", (0,), "sound", "{0}"),
    (r"(?:->|\.)PlaySound", (0,), "sound", "Sounds/{0}"),
    (r"(?:->|\.)PlaySoundByPath", (0,), "sound", "{0}"),
    (r"(?:->|\.)LoadBackgroundMusic", (0,), "sound", "{0}"),
    (r"Resources::(?:Load|TryLoad)<(?:engine::)?VideoClip>", (0,), "video", "{0}"),
]

# Tables inside the sources: (file, pattern whose first group holds names, kind, where each name goes).
SOURCE_TABLES = [
    ("src/frame/utils/ResourceType.cpp", r'\{ResourceType::\w+,\s*&GameContext::\w+,\s*("[^"]*")', "picture",
     "SpriteAtlas/IconCurrency/{}"),
    ("src/frame/utils/UtilsScene.cpp", r"kShopCurrencySprites\s*=\s*\{([^}]*)\}", "picture",
     "SpriteAtlas/IconCurrency/{}"),
    ("src/frame/utils/UtilsScene.cpp", r"kCelestialBuildings\s*=\s*\{([^}]*)\}", "picture", "{}"),
    ("src/frame/sound/SoundManager.h", r"PATH_MUSIC_\w+\s*=\s*(\"[^\"]*\")", "sound", "{}"),
    ("src/startup/NewFeatureManager.cpp", r'("[^"]*"),\s*"HomeBuilding"', "picture", "SpriteAtlas/HomeBuilding/{}"),
    ("src/frame/popups/PopupChangeLanguage.cpp", r'kFlagFolder\)\s*\+\s*("[^"]*")', "picture", "Images/Common/{}"),
    ("src/modes/trial/Blessings.h", r'"\w+",\s*("\w+")\}', "picture", "SpriteAtlas/BraveTrial/{}"),
    ("src/formation/PetModel.cpp", r'BuffKeyInfo\{"\w+",\s*"\w+",\s*("\w+")\}', "picture", "SpriteAtlas/HeroInfo/{}"),
    # The skeleton an item cell's template gives its NFT gem view.
    ("src/state/cells/ItemGemUI.h", r'kSkeletonPath\s*=\s*("[^"]*")', "skeleton", "{}"),
    # A relic's quality tag and title by its quality's name.
    ("src/modes/labyrinth/MFRelicView.cpp", r'return ("\w+");\n', "picture", "Images/Vuzivadida/tag_{}"),
    ("src/modes/labyrinth/MFRelicView.cpp", r'return ("\w+");\n', "picture", "Images/Vuzivadida/title_{}"),
    # An enemy's power tag by the number its slot's kind gives.
    ("src/modes/labyrinth/MFSlot.cpp", r"case MFSlotObjectType::ENEMY_\w+:\s*return (\d+);", "picture",
     "Images/Vuzivadida/boss_{}"),
]

# Table fields that name content: (table, field path ("[]" walks a list), kind, where the value goes).
FIELDS = [
    ("cfg_iap_store", "iap_android[].pathIcon", "picture", "SpriteAtlas/StoreAndBenefit/{}"),
    ("db_hero_skill", "[].icon", "picture", "_Pack/SkillIcon/Skill_{}"),
    ("db_e_skill", "[].e_skill_id", "picture", "_Pack/SkillIcon/skill_e_{}"),
    ("db_item_consumable", "[].id", "picture", "_Pack/ItemConsumable/{}"),
    ("db_item_equipment", "[].id", "picture", "_Pack/ItemEquipment/{}"),
    ("db_item_manh", "[].id", "picture", "_Pack/ItemShard/{}"),
    ("db_item_baovat", "[].id", "picture", "_Pack/ItemArtifact/{}"),
    ("db_heroes", "[].avatar", "picture", "_Pack/HeroHead/{}"),
    ("db_mf_relic", "[].avatar", "picture", "Images/Vuzivadida/RelicIcon/{}"),
    ("db_guild_skill_icon", "[].nameIconOn", "picture", "SpriteAtlas/GuildSkill/{}"),
    ("db_guild_skill_icon", "[].nameIconOff", "picture", "SpriteAtlas/GuildSkill/{}"),
    ("db_pet", "[].id", "picture", "_Pack/PetKestrow/PetHead{}"),
    ("db_rank", "[].id", "picture", "SpriteAtlas/HeroInfo2/rank_{}"),
    ("db_buff", "[].Icon", "picture", "Images/Battle/IconBuff/{}"),
    ("db_debuff", "[].Icon", "picture", "Images/Battle/IconBuff/{}"),
]

# Names built at run time from values this check cannot know, each with why it is left out.
NOT_CHECKED = [
    ("event and script bundle pictures", "an event's pictures come from the bundles the server lists for it"),
    ("_Pack/HeroBuff/<icon>", "buff icons come from bundle 15 and fall back to _Pack/HeroBuff/icon_unknown"),
]

STRING = r'"((?:[^"\\]|\\.)*)"'
IDENT = r"[A-Za-z_][\w]*(?:::[A-Za-z_]\w*)*"
CONSTANT = re.compile(r"(?:const\s+char\s*\*\s*(?:const\s+)?|std::string(?:_view)?\s+|char\s+)(\w+)\s*(?:\[\s*\])?"
                      r"\s*(?:=\s*|\{\s*)" + STRING + r"\s*[;},]")


TOKENS = re.compile(r'R"(\w*)\((?:.|\n)*?\)\1"|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|//[^\n]*|/\*(?:.|\n)*?\*/')


def strip_comments(text):
    """The text with comments and raw strings blanked (strings kept), so line numbers stay."""
    def blank(m):
        token = m.group(0)
        if token.startswith('"') or token.startswith("'"):
            return token
        return re.sub(r"[^\n]", " ", token)
    return TOKENS.sub(blank, text)


def arguments(text, start):
    """The top-level arguments of the call whose "(" is at start."""
    depth, args, current, i = 0, [], [], start
    while i < len(text):
        c = text[i]
        if c == '"':
            j = i + 1
            while j < len(text) and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            current.append(text[i:j + 1])
            i = j + 1
            continue
        if c in "([{":
            depth += 1
            if depth == 1:
                i += 1
                continue
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append("".join(current).strip())
                return args
        elif c == "," and depth == 1:
            args.append("".join(current).strip())
            current = []
            i += 1
            continue
        current.append(c)
        i += 1
    return args


def read_sources(folders):
    files = {}
    for folder in folders:
        for base, _, names in os.walk(folder):
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(base, name)
                    with open(path, encoding="utf-8", errors="replace") as f:
                        files[path] = strip_comments(f.read())
    return files


def constants(files):
    """Constant name -> {stem of the file: value}."""
    found = {}
    for path, text in files.items():
        stem = os.path.splitext(path)[0]
        for m in CONSTANT.finditer(text):
            found.setdefault(m.group(1), {})[stem] = m.group(2)
    return found


def value_of(arg, stem, known):
    """The texts an argument can name (both sides of a choice between two), or None when it is built
    at run time."""
    choice = re.fullmatch(r"[^?]+\?\s*([^:?]+?)\s*:\s*([^:?]+)", arg or "")
    if choice:
        sides = [value_of(side, stem, known) for side in choice.groups()]
        return None if None in sides else sides[0] + sides[1]
    text = ""
    for i, part in enumerate(p.strip() for p in re.split(r"\s*\+\s*", arg or "")):
        if re.fullmatch(r"(?:" + STRING + r"\s*)+", part):
            text += "".join(re.findall(STRING, part))
            continue
        m = re.fullmatch(r"(?:std::string(?:_view)?\()?(" + IDENT + r")\)?", part) if i == 0 else None
        if not m:
            return None
        scope, _, name = m.group(1).rpartition("::")
        values = known.get(name, {})
        owner = [v for s, v in values.items() if scope and os.path.basename(s) == scope.rsplit("::", 1)[-1]]
        if stem in values:
            text += values[stem]
        elif owner:
            text += owner[0]
        elif len(set(values.values())) == 1:
            text += next(iter(values.values()))
        else:
            return None
    return [text] if text else None


def asked_in_sources(files, root):
    """(kind, name, where) for every look-up call and source table the rules read."""
    known = constants(files)
    for path, text in files.items():
        stem = os.path.splitext(path)[0]
        for call, positions, kind, where in CALLS:
            for m in re.finditer(("" if call.startswith("(") else r"(?<!\w)") + call + r"\s*\(", text):
                if re.search(r"(?:void|bool|auto|std::shared_ptr<[^>]*>)\s*(?:\w+::)*\s*$", text[:m.start()]
                             [-60:]):
                    continue  # a declaration or definition of the call itself
                args = arguments(text, m.end() - 1)
                if len(args) <= max(positions):
                    continue
                values = [value_of(args[p], stem, known) if p in positions else [""]
                          for p in range(max(positions) + 1)]
                if None in values:
                    continue
                line = "%s:%d" % (os.path.relpath(path, root), text.count("\n", 0, m.start()) + 1)
                for chosen in itertools.product(*values):
                    yield kind, where.format(*chosen), line
    for rel, pattern, kind, where in SOURCE_TABLES:
        path = os.path.join(root, rel)
        text = files.get(path)
        if text is None:
            continue
        for m in re.finditer(pattern, text):
            line = text.count("\n", 0, m.start()) + 1
            for name in re.findall(STRING, m.group(1)) or [m.group(1)]:
                yield kind, where.format(name), "%s:%d" % (rel, line)


def field_values(node, steps):
    if not steps:
        if isinstance(node, dict) and set(node) == {"en", "vi"}:
            yield from (v for v in node.values())
        elif node not in (None, ""):
            yield node
        return
    step, rest = steps[0], steps[1:]
    if step == "[]":
        for item in node if isinstance(node, list) else []:
            yield from field_values(item, rest)
    elif isinstance(node, dict) and step in node:
        yield from field_values(node[step], rest)


def asked_in_tables(tables):
    for table, field, kind, where in FIELDS:
        path = os.path.join(tables, table + ".json")
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8") as f:
            rows = json.load(f)
        steps = [s for s in re.split(r"(\[\])|\.", field) if s]
        for value in field_values(rows, steps):
            yield kind, where.format(value), "%s.json %s" % (table, field)


def shipped(content, kind, name):
    base = os.path.join(content, name)
    return any(os.path.isfile(base + ext) for ext in KINDS[kind])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("root")
    parser.add_argument("--sources", nargs="*")
    parser.add_argument("--tables")
    parser.add_argument("--content")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    sources = args.sources or [os.path.join(root, "src"), os.path.join(root, "app")]
    tables = args.tables or os.path.join(root, "data", "src", "tables")
    content = args.content or os.path.join(root, "data", "resources")
    files = read_sources([os.path.abspath(s) for s in sources])
    missing = {}
    count = 0
    for kind, name, where in list(asked_in_sources(files, root)) + list(asked_in_tables(tables)):
        count += 1
        if not shipped(content, kind, name):
            missing.setdefault((kind, name), []).append(where)
    for (kind, name), places in sorted(missing.items()):
        print("missing %s %s (asked for at %s)" % (kind, name, ", ".join(sorted(set(places)))))
    print("%d names asked for, %d missing; not checked: %s" %
          (count, len(missing), "; ".join("%s (%s)" % entry for entry in NOT_CHECKED)))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
