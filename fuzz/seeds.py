#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (fuzz/corpus/NAME/) from readable scripts.

The command seeds follow the byte format that fuzz_commands.cpp decodes: a menu item is
0x00 and its index (then one answer byte where a Yes/No box comes up), a command line is
0x01, its length and its bytes. Walks are found on the room table of game/mapa.cpp, so the
walkthrough stays right when the map is edited.  Run from the repository root:
    python3 fuzz/seeds.py
"""
import collections
import os
import re
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SMERY = ["s", "j", "v", "z", "n", "d"]
MENU = {":nova": 0, ":nacist": 1, ":ulozit": 2, ":konec": 3,
        ":napoveda": 4, ":about": 5, ":pribeh": 6, ":prikazy": 7}


def mapa():
    text = open(os.path.join(ROOT, "game", "mapa.cpp"), encoding="utf-8").read()
    blok = text[text.index("pohyby = {{"):]
    moves = {}
    for m in re.finditer(r'\{"(\w+)",\s*\{([^}]*)\}\}', blok):
        cile = [c.strip().strip('"') for c in m.group(2).split(",")]
        moves[m.group(1)] = cile
    return moves


def cesta(moves, odkud, kam, dvere_otevrene):
    """Shortest list of direction words from one room to another."""
    fronta = collections.deque([odkud])
    pred = {odkud: None}
    while fronta:
        r = fronta.popleft()
        if r == kam:
            break
        for i, cil in enumerate(moves.get(r, [])):
            if not cil or cil in pred:
                continue
            if r == "ch21" and i == 2 and not dvere_otevrene:
                continue
            pred[cil] = (r, SMERY[i])
            fronta.append(cil)
    kroky = []
    while pred[kam]:
        r, s = pred[kam]
        kroky.append(s)
        kam = r
    return kroky[::-1]


# Where to go and what to type there, from the start room to the placed bomb.
POSTUP = [
    ("salmo", ["seber bramborak", "seber limonadu", "zkoumej bramborak"]),
    ("pr1", ["seber dratek", "seber sroubovak", "vezmi pajku"]),
    ("wc1", ["seber cistic"]),
    ("vrat", ["seber placatici", "zkoumej vytrynu"]),
    ("um", ["seber zrcadlo"]),
    ("jidelna", ["seber pribor"]),
    ("k1", ["daruj placatici"]),
    ("vrat", ["otevri vytrynu"]),
    ("sat2", ["otevri skrinku"]),
    ("ate", ["mluv", "mluv"]),
    ("ch8", ["mluv"]),
    ("k2", ["daruj knihu"]),
    ("mit", ["mluv"]),
    ("pr3", ["mluv"]),
    ("ch21", ["otevri dvere"]),
    ("sborovna", ["mluv", "daruj cistic"]),
    ("ch10", ["mluv", "daruj sroubovak"]),
    ("satna", ["sestroj bombu"]),
    ("elm", ["pouzij bombu", "nainstaluj bombu"]),
]


def pruchod(ulozit_v=None):
    """The walkthrough as command lines; with ulozit_v, a save there and a load later."""
    moves = mapa()
    radky, kde, otevreno = [], "predsk", False
    for i, (mistnost, prikazy) in enumerate(POSTUP):
        radky += cesta(moves, kde, mistnost, otevreno)
        kde = mistnost
        radky += prikazy
        if "otevri dvere" in prikazy:
            otevreno = True
        if i == ulozit_v:
            radky += [":ulozit", ":nova?a", ":nacist"]
    return radky


def zakoduj(radky):
    """Command lines and menu words to the fuzz input; a menu word ending in "?a" or "?n"
    answers the Yes/No box it brings up."""
    out = bytearray()
    for r in radky:
        odpoved = None
        if r[-2:] in ("?a", "?n"):
            r, odpoved = r[:-2], r[-1] == "a"
        if r in MENU:
            out += bytes([0, MENU[r]])
        else:
            b = r.encode("utf-8")
            assert len(b) < 24, r
            out += bytes([1, len(b)]) + b
        if odpoved is not None:
            out.append(1 if odpoved else 0)
    return bytes(out)


def zapis(slozka, jmeno, obsah):
    d = os.path.join(ROOT, "fuzz", "corpus", slozka)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, jmeno), "wb") as f:
        f.write(obsah)


def main():
    cely = pruchod()
    zapis("commands", "pruchod", zakoduj(cely))
    zapis("commands", "pruchod-ulozeni", zakoduj(pruchod(ulozit_v=8)))
    # after the end: the final window, the intro again, a load of the save made on the way
    zapis("commands", "po-konci", zakoduj(pruchod(ulozit_v=14) + ["s", ":nacist", "v", ":nova?a"]))
    zapis("commands", "menu", zakoduj([":about", ":napoveda", ":pribeh", ":prikazy", ":nacist",
                                       ":ulozit", ":nova?a", ":konec?n", ":nova?n", "s"]))
    zapis("commands", "radky", zakoduj(["s", "sever", "Sever", " s", "s ", "zkoumejbramborak",
                                        "seber  bramborak", "mluv\u00e1", "\u017elu\u0165ou\u010dk\u00fd",
                                        "z", "seber-bramborak", "konec"]))
    zapis("commands", "bajty", bytes([1, 6, 0xC3, 0x28, 0xFF, 0x0D, 0x0A, 0x00, 2, 10, 5, 3, 7, 4, 0x0C]))

    zapis("text", "win1250", bytes(range(256)))
    zapis("text", "popis", "Jsi v předsíni školy.\r\nNa sever je vchod, na západ šalmo.\r\n"
          .encode("cp1250"))
    zapis("text", "utf8", "\u017elu\u0165ou\u010dk\u00fd k\u016f\u0148\r\nseber bramborak\n\r\r\n".encode())
    zapis("text", "rozbite", bytes([0xC3, 0x28, 0xE2, 0x82, 0xF0, 0x9F, 0x98, 0xED, 0xA0, 0x80,
                                     0xC0, 0xAF, 0xF4, 0x90, 0x80, 0x80, 0x0D]))
    slot_seeds()
    pomoc = open(os.path.join(ROOT, "napoveda.hlp"), "rb").read() if os.path.exists(
        os.path.join(ROOT, "napoveda.hlp")) else b""
    zapis("rtf", "napoveda", pomoc[:4096])
    zapis("rtf", "male", b"{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Arial;}}"
          b"{\\colortbl ;\\red255\\green0\\blue0;}\\qc\\f0\\fs20 N\\'e1pov\\'ec\\'9ad\\par "
          b"{\\b\\cf1 Tu\\u269?n\\'e9} \\tab {\\i\\ul kurz\\'edva}\\par\\pard\\qj konec\\par}")
    zapis("rtf", "hluboke", b"{\\rtf1" + b"{" * 100 + b"\\b x" + b"}" * 100 + b"}")
    zapis("rtf", "rozbite", b"{\\rtf1 \\'zz\\u99999999 \\fs-5 {\\*\\skryte neco} \\bin5 ab")
    zapis("rtf", "prosty", "Obyčejný text\r\nbez formátu\n".encode("cp1250"))


def slot(priznaky, *soubory):
    """A slot seed: the flags byte, then each present file as its length and bytes."""
    out = bytearray([priznaky])
    for obsah in soubory:
        out += bytes([len(obsah)]) + obsah
    return bytes(out)


def zaznamy(*hodnoty):
    return struct.pack("<18i", *hodnoty)


def slot_seeds():
    hra = zaznamy(2, 2, 1, 3, 3, 2, 1, 2, 3, 2, 3, 3, 2, 2, 1, 1, 2, 1)
    zapis("saves", "cely", slot(0x03, hra, b"kr2"))
    zapis("saves", "v-uvodu", slot(0x13, hra, b"satna"))
    zapis("saves", "po-chuzi", slot(0x23, hra, b"ch21"))
    zapis("saves", "crlf", slot(0x03, hra + b"navic", b"sat2\r\n"))
    zapis("saves", "eof-znak", slot(0x03, hra, b"vrat\x1azbytek"))
    zapis("saves", "neznama", slot(0x03, hra, b"sklep"))
    zapis("saves", "prazdna", slot(0x03, hra, b""))
    zapis("saves", "kratky", slot(0x03, hra[:41], b"kr1"))
    zapis("saves", "bez-mistnosti", slot(0x01, hra))
    zapis("saves", "divne", slot(0x03, zaznamy(-1, 2**31 - 1, -2**31, 4, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                                                2, 2, 2), "m\u00edstnost".encode("cp1250")))
    zapis("saves", "prerusene", slot(0x0F, hra, b"kr1", b"elm", zaznamy(*([2] * 18))))
    zapis("saves", "prerusene-stare", slot(0x07, hra, b"kr1", b"ate"))


if __name__ == "__main__":
    main()
