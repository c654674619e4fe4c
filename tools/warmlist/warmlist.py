#!/usr/bin/env python3
"""warmlist: the pictures each level code's scenes can ask for, for the loading interlude to decode.

    warmlist.py --source-root DIR --resources RES_DIR --out FILE [--print]

For every row of the level table (scenes/Levels.cpp) that builds a scene, the scene class is taken from
its `X::createScene`; the class's sources are the game files that define it (`class X`, `X::...`), and
with them every game header they include, followed include by include, with the .cpp beside each header.
Its follow-up scenes come in this way too: a scene that hands over to another includes that one's header.
The picture names in those sources are their string literals ending in .png or .jpg; a printf-style
format ("HMMehndi%d.png") is expanded against the resource tree (every file whose name it can print).
Particle, skeleton and atlas files named by the sources add the pictures they name. Only names that
exist in the tree are listed. Names whose "// resources:" annotation ends in "picked" are loaded one at a
time when the player picks them: they go to "later" (kept across the change, not decoded beforehand).

The output is JSON: {"lists": {"<code>": {"scene": "X", "pictures": [...], "later": [...]}}}. Exit status 1 when the
sources cannot be read.
"""
import argparse
import importlib.machinery
import importlib.util
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def load_manifest_check():
    # The C++ literal reader and the resource name rules are the manifest check's; one reader for both.
    path = os.path.join(HERE, "..", "manifest_check")
    loader = importlib.machinery.SourceFileLoader("manifest_check", path)
    spec = importlib.util.spec_from_loader("manifest_check", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


mc = load_manifest_check()

GAME_FOLDERS = mc.GAME_FOLDERS
PICTURE = re.compile(r"\.(png|jpg)$")
DATA = re.compile(r"\.(plist|json|atlas)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
ROW_START = re.compile(r"\{\s*\.code\s*=\s*(\d+)")
CREATE = re.compile(r"\b(\w+)::createScene\b")
LEVEL_TABLE = os.path.join("scenes", "Levels.cpp")


def level_rows(levels_text):
    """[(code, scene class)] for the rows of the level table that name a createScene."""
    rows = []
    starts = list(ROW_START.finditer(levels_text))
    for k, m in enumerate(starts):
        end = starts[k + 1].start() if k + 1 < len(starts) else len(levels_text)
        body = levels_text[m.start():end]
        made = CREATE.search(body)
        if made:
            rows.append((int(m.group(1)), made.group(1)))
    return rows


class Sources:
    def __init__(self, root, folders=GAME_FOLDERS):
        self.root = root
        self.text = {}
        for path in mc.source_files([os.path.join(root, f) for f in folders]):
            rel = os.path.relpath(path, root)
            with open(path, encoding="utf-8", errors="replace") as f:
                self.text[rel] = f.read()

    def defining(self, cls):
        """The files that declare or define the class (the level table only calls it: it names every scene)."""
        decl = re.compile(r"\b(class|struct)\s+" + re.escape(cls) + r"\b(?!\s*;)")
        member = re.compile(r"\b" + re.escape(cls) + r"::~?\w+\s*\(")
        return sorted(p for p, t in self.text.items()
                      if p != LEVEL_TABLE and (decl.search(t) or member.search(t)))

    def closure(self, start):
        """The files and every game file they include, with each header's .cpp."""
        seen, todo = set(), list(start)
        while todo:
            path = todo.pop()
            if path in seen or path not in self.text or path == LEVEL_TABLE:
                continue
            seen.add(path)
            stem, ext = os.path.splitext(path)
            if ext in (".h", ".hpp", ".hh"):
                todo.extend(stem + e for e in (".cpp", ".cc", ".cxx"))
            for inc in INCLUDE.findall(self.text[path]):
                todo.append(os.path.normpath(inc))
                todo.append(os.path.normpath(os.path.join(os.path.dirname(path), inc)))
        return sorted(seen)

    def literals(self, path):
        """[(value, picked)]: each string literal, and whether its annotation says it is picked later."""
        tokens = list(mc.lex(self.text[path]))
        name_lines = {line for kind, v, line in tokens if kind == "string" and mc.RESOURCE_NAME.search(v)}
        picked_lines = set()
        for kind, v, line in tokens:
            m = mc.ANNOTATION.match(v) if kind == "comment" else None
            if m and mc.PICKED in m.group(1).split():
                # The manifest check's rule: an annotation belongs to its own line when a name is on it.
                picked_lines.add(line if line in name_lines else line + 1)
        return [(v, line in picked_lines) for kind, v, line in tokens if kind == "string"]


class Tree:
    """The bare names of the resource tree's search folders, in lookup order."""

    def __init__(self, res):
        self.res = res
        self.names = {}
        for folder in mc.SEARCH_FOLDERS:
            base = os.path.join(res, folder)
            if not os.path.isdir(base):
                continue
            for name in sorted(os.listdir(base)):
                if os.path.isfile(os.path.join(base, name)):
                    self.names.setdefault(name, os.path.join(base, name))

    def matching(self, fmt):
        """Names in the tree that the printf-style format can print."""
        pattern, last = "", 0
        for m in mc.CONVERSION.finditer(fmt):
            pattern += re.escape(fmt[last:m.start()])
            last = m.end()
            if m.group(1) == "%":
                pattern += "%"
            elif m.group(2) == "s":
                pattern += "[^/]+"
            elif m.group(2) in "xX":
                pattern += "[0-9a-fA-F]+"
            else:
                pattern += "-?[0-9]+"
        pattern += re.escape(fmt[last:])
        rx = re.compile(pattern + r"\Z")
        return sorted(n for n in self.names if rx.match(n))


def data_pictures(path):
    """Pictures named inside a particle, skeleton or atlas file."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return []
    if path.endswith(".plist"):
        return [m.group(1) for m in re.finditer(r"<string>\s*([^<]+?)\s*</string>", text) if mc.PICTURE_NAME.match(m.group(1))]
    if path.endswith(".atlas"):
        # A page line is the bare name, or "page NAME" in the engine's own atlas files.
        return [t for l in text.splitlines() for t in l.split() if mc.PICTURE_NAME.match(t)]
    try:
        doc = json.loads(text)
    except ValueError:
        return []
    found, stack = [], [doc]
    while stack:
        v = stack.pop()
        if isinstance(v, dict):
            stack.extend(v.values())
        elif isinstance(v, list):
            stack.extend(v)
        elif isinstance(v, str) and mc.PICTURE_NAME.match(v):
            found.append(v)
    return found


def pictures_of(files, sources, tree):
    """(warmed, later): the pictures the files name, and those of them only loaded when picked."""
    warmed, later = set(), set()
    for path in files:
        for value, picked in sources.literals(path):
            has_format = any(m.group(1) != "%" for m in mc.CONVERSION.finditer(value))
            found = set()
            if PICTURE.search(value):
                if has_format:
                    found.update(tree.matching(value))
                elif value in tree.names:
                    found.add(value)
            elif DATA.search(value) and value in tree.names:
                found.update(n for n in data_pictures(tree.names[value]) if n in tree.names)
            (later if picked else warmed).update(found)
    return sorted(warmed), sorted(later - warmed)


def warm_lists(source_root, res):
    sources = Sources(source_root)
    tree = Tree(res)
    levels = sources.text.get(LEVEL_TABLE)
    if levels is None:
        raise mc.Problem("scenes/Levels.cpp not found")
    lists = {}
    for code, cls in level_rows(levels):
        files = sources.closure(sources.defining(cls))
        warmed, later = pictures_of(files, sources, tree)
        lists[str(code)] = {"scene": cls, "pictures": warmed, "later": later, "sources": files}
    return lists


def main(argv):
    ap = argparse.ArgumentParser(description="Writes the pictures each level code's scenes use.")
    ap.add_argument("--source-root", required=True)
    ap.add_argument("--resources", required=True)
    ap.add_argument("--out")
    ap.add_argument("--print", action="store_true", help="print each code's scene, sources and picture count")
    args = ap.parse_args(argv)
    try:
        lists = warm_lists(args.source_root, args.resources)
    except (OSError, mc.Problem) as e:
        print(f"warmlist: error: {e}", file=sys.stderr)
        return 1
    if args.print:
        for code, entry in sorted(lists.items(), key=lambda kv: int(kv[0])):
            print(f"{code:>4} {entry['scene']:<18} {len(entry['pictures']):>4} warmed {len(entry['later']):>4} later  "
                  f"{' '.join(entry['sources'])}")
    doc = {"lists": {c: {"scene": e["scene"], "pictures": e["pictures"], "later": e["later"]} for c, e in lists.items()}}
    if args.out:
        tmp = args.out + ".tmp"
        with open(tmp, "w") as f:
            json.dump(doc, f, indent=1, sort_keys=True)
            f.write("\n")
        os.replace(tmp, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
