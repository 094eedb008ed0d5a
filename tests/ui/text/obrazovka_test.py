#!/usr/bin/env python3
"""The full screen as a person sees it: `kravalon --text` in a tmux pane, keys sent to it and
the screen read back with capture-pane. Run as: obrazovka_test.py PROGRAM SOURCE_DIR."""
import itertools
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = SOURCE = None
# Each wait is for something on the screen or a file; this bound is only there so that a fault
# fails a test instead of hanging it, and is generous for a machine with every core busy.
NEJDELE = 60


class Obrazovka:
    """One program in a tmux pane of its own server, in a working folder of its own. A second
    program in the same folder gets a server socket and a status file of its own, so that a
    server still going away or the first one's status never meet it."""

    poradi = itertools.count()

    def __init__(self, sirka, vyska, slozka, volby=("--text",), lokale="C.UTF-8", prostredi=()):
        n = next(Obrazovka.poradi)
        self.socket = os.path.join(slozka, "tmux-%d.sock" % n)
        self.status = os.path.join(slozka, "status-%d" % n)
        # The pane stays when the program ends, so that its last screen can still be read: set
        # before the program starts, since it may end at once.
        nastaveni = os.path.join(slozka, "tmux-%d.conf" % n)
        with open(nastaveni, "w") as f:
            f.write("set-option -g remain-on-exit on\n")
        prikaz = "cd %s && %s %s; echo $? > %s" % (slozka, PROGRAM, " ".join(volby), self.status)
        self.tmux("-f", nastaveni, "new-session", "-d", "-s", "t", "-x", str(sirka), "-y", str(vyska),
                  "env", "LC_ALL=" + lokale, *prostredi, "sh", "-c", prikaz)

    def tmux(self, *args):
        return subprocess.run(["tmux", "-S", self.socket, *args], check=True, capture_output=True,
                              text=True).stdout

    def obraz(self):
        return self.tmux("capture-pane", "-p", "-t", "t")

    def radky(self):
        return self.obraz().split("\n")

    def klavesy(self, *k):
        for klavesa in k:
            self.tmux("send-keys", "-t", "t", klavesa)

    def pis(self, text):
        self.tmux("send-keys", "-t", "t", "-l", text)

    def cekej(self, podminka, popis):
        """The screen once `podminka(screen)` holds; fails with the screen when it never does."""
        konec = time.monotonic() + NEJDELE
        while True:
            obraz = self.obraz()
            if podminka(obraz):
                return obraz
            if time.monotonic() > konec:
                raise AssertionError("never on the screen: %s\n%s" % (popis, obraz))
            time.sleep(0.05)

    def cekejNa(self, text):
        return self.cekej(lambda o: text in o, text)

    def cekejBez(self, text):
        return self.cekej(lambda o: text not in o, "no more " + text)

    def konecStatus(self):
        konec = time.monotonic() + NEJDELE
        def precteno():
            if not os.path.exists(self.status):
                return ""
            with open(self.status) as f:
                return f.read().strip()
        while not precteno():
            if time.monotonic() > konec:
                raise AssertionError("the program did not end\n" + self.obraz())
            time.sleep(0.05)
        return int(precteno())

    def zavri(self):
        """Ends the server and waits until it is gone: its socket takes no more connections."""
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], capture_output=True)
        konec = time.monotonic() + NEJDELE
        while True:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
                try:
                    s.connect(self.socket)
                except OSError:
                    return
            if time.monotonic() > konec:
                raise AssertionError("the tmux server on %s did not end" % self.socket)
            time.sleep(0.05)


# The colours of xterm's palette, then the 6 × 6 × 6 cube and the greys of 256 colours.
ZAKLADNI = [0x000000, 0xCD0000, 0x00CD00, 0xCDCD00, 0x0000EE, 0xCD00CD, 0x00CDCD, 0xE5E5E5,
            0x7F7F7F, 0xFF0000, 0x00FF00, 0xFFFF00, 0x5C5CFF, 0xFF00FF, 0x00FFFF, 0xFFFFFF]


def barva256(n):
    if n < 16:
        return ZAKLADNI[n]
    if n >= 232:
        return (8 + 10 * (n - 232)) * 0x10101
    urovne = [0, 95, 135, 175, 215, 255]
    n -= 16
    return urovne[n // 36] << 16 | urovne[n // 6 % 6] << 8 | urovne[n % 6]


def kontrast(a, b):
    def jas(rgb):
        def slozka(c):
            c /= 255
            return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
        return 0.2126 * slozka(rgb >> 16) + 0.7152 * slozka(rgb >> 8 & 255) + 0.0722 * slozka(rgb & 255)
    la, lb = jas(a), jas(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def bunky(obraz):
    """The characters of `capture-pane -e` with their looks: (row, character, foreground,
    background, attributes); a colour is an RGB value, None the terminal's own."""
    vysledek = []
    for y, radek in enumerate(obraz.split("\n")):
        fg = bg = None
        atributy = set()
        for kus in re.split(r"(\x1b\[[0-9;:]*m)", radek):
            if not kus.startswith("\x1b["):
                vysledek += [(y, c, fg, bg, frozenset(atributy)) for c in kus]
                continue
            cisla = [int(c) if c else 0 for c in re.split("[;:]", kus[2:-1])]
            i = 0
            while i < len(cisla):
                c = cisla[i]
                if c == 0:
                    fg = bg = None
                    atributy.clear()
                elif c in (38, 48):
                    if cisla[i + 1] == 5:
                        barva, i = barva256(cisla[i + 2]), i + 2
                    else:
                        barva, i = cisla[i + 2] << 16 | cisla[i + 3] << 8 | cisla[i + 4], i + 4
                    if c == 38:
                        fg = barva
                    else:
                        bg = barva
                elif 30 <= c <= 37 or 90 <= c <= 97:
                    fg = ZAKLADNI[c - 30 if c < 90 else c - 82]
                elif 40 <= c <= 47 or 100 <= c <= 107:
                    bg = ZAKLADNI[c - 40 if c < 100 else c - 92]
                elif c == 39:
                    fg = None
                elif c == 49:
                    bg = None
                elif c in (22, 23, 24, 25, 27):
                    atributy -= {c - 20, 1} if c == 22 else {c - 20}
                else:
                    atributy.add(c)
                i += 1
    return vysledek


class FullScreen(unittest.TestCase):
    def setUp(self):
        self.slozka = tempfile.mkdtemp(prefix="kravalon-obrazovka-")
        shutil.copytree(os.path.join(SOURCE, "data"), os.path.join(self.slozka, "data"))
        shutil.copy(os.path.join(SOURCE, "napoveda.hlp"), self.slozka)
        os.mkdir(os.path.join(self.slozka, "save"))
        self.obrazovky = []

    def tearDown(self):
        for o in self.obrazovky:
            o.zavri()
        shutil.rmtree(self.slozka, ignore_errors=True)

    def spust(self, sirka=80, vyska=24, volby=("--text",), lokale="C.UTF-8", prostredi=()):
        o = Obrazovka(sirka, vyska, self.slozka, volby, lokale, prostredi)
        self.obrazovky.append(o)
        o.cekejNa("Příkaz >>")
        return o

    def radekS(self, o, text):
        for i, r in enumerate(o.radky()):
            if text in r:
                return i, r
        self.fail("%r not on the screen\n%s" % (text, o.obraz()))

    def test_start_screen_new_game_and_a_command(self):
        for lokale in ("C.UTF-8", "C"):
            with self.subTest(lokale=lokale):
                self.start_screen_new_game_and_a_command(lokale)
                self.obrazovky.pop().zavri()

    # Whatever the locale, the screen is UTF-8 and a Czech letter one character.
    def start_screen_new_game_and_a_command(self, lokale):
        o = self.spust(lokale=lokale)
        r = o.radky()
        self.assertTrue(r[0].startswith(" Akce  Další"), r[0])
        self.assertIn("Vítá Vás hra Kravalon.", r[2])
        self.assertIn("ver. 3.1.3", r[23])
        self.assertTrue(r[22].startswith("Příkaz >>"), r[22])
        # The window's arrangement: the description across the top, below it the log on the
        # left, VIDÍŠ in the middle and INVENTÁŘ on the right, the advert under the log.
        y, vidis = self.radekS(o, "VIDÍŠ")
        self.assertIn("INVENTÁŘ", vidis)
        self.assertLess(vidis.index("VIDÍŠ"), vidis.index("INVENTÁŘ"))
        self.assertGreater(y, 2)
        self.assertIn("Nevidíš nic", r[y + 1])
        self.assertIn("Nic u sebe nemáš", r[y + 1])
        self.assertIn("www.kvelt-software.cz/kravalon", r[21])
        o.klavesy("F5")
        o.cekejNa(">> Spuštění hry")
        # Czech letters edit as one character each: one ž deleted, the object word begins
        # at the ninth character.
        o.pis("zkoumejžžceduli")
        o.klavesy(*["Left"] * 6, "BSpace", "Enter")
        o.cekejNa(">> Na ceduli je honosný")
        o.pis("s")
        o.klavesy("Enter")
        obraz = o.cekejNa(">> Jdeš na sever")
        self.assertIn("Hlavní vchod do školy.", obraz)
        y, _ = self.radekS(o, "VIDÍŠ")
        self.assertIn("│ Sever  │", o.radky()[y + 1])  # the exits beside VIDÍŠ, centred
        self.assertIn("│  Jih   │", o.radky()[y + 2])
        self.assertEqual(o.radky()[22].rstrip(), "Příkaz >>")
        # Up brings the commands back, newest first.
        o.klavesy("Up")
        o.cekej(lambda s: s.split("\n")[22].rstrip() == "Příkaz >> s", "s recalled")
        o.klavesy("Up")
        o.cekej(lambda s: s.split("\n")[22].rstrip() == "Příkaz >> zkoumejžceduli", "the cedule recalled")

    def test_each_box_and_window_opens_over_the_screen_and_closes(self):
        o = self.spust()
        o.klavesy("F5")
        o.cekejNa(">> Spuštění hry")
        okna = [("F1", "Kravalon - Nápověda", "Kravalon 3 – Nápověda", None),
                ("F4", "Jak to všechno začalo", "Chodíš do čtvrtého ročníku", "[ Už je mi to jasný ]"),
                ("F6", "Seznam příkazů", "nainstaluj bombu", "[ Budu si to pamatovat ]"),
                ("F8", "Kravalon - About", "KRAVALON 3", "[ Tak fajn ]")]
        for klavesa, nadpis, text, tlacitko in okna:
            for zavri in ("Enter", "Escape"):
                with self.subTest(okno=nadpis, zavri=zavri):
                    o.klavesy(klavesa)
                    obraz = o.cekejNa(nadpis)
                    self.assertIn(text, obraz)
                    if tlacitko:
                        self.assertIn(tlacitko, obraz)
                    o.klavesy(zavri)
                    o.cekejBez(nadpis)
                    self.assertIn("VIDÍŠ", o.obraz())
        # The help scrolls: its end comes into view and the top goes out of it.
        o.klavesy("F1")
        o.cekejNa("Kravalon 3 – Nápověda")
        o.klavesy("End")
        o.cekejBez("Kravalon 3 – Nápověda")
        o.klavesy("Escape")
        # The error box: no saved game in the slot.
        o.klavesy("F3")
        obraz = o.cekejNa("[ OK ]")
        _, nadpis = self.radekS(o, "Kravalon ─")
        self.assertIn("┌", nadpis)
        o.klavesy("Enter")
        o.cekejBez("[ OK ]")
        # The menu bar: F9 opens Akce with its items, Right goes to Další, Escape closes.
        o.klavesy("F9")
        obraz = o.cekejNa("Načíst uloženou hru")
        self.assertIn("Konec", obraz)
        o.klavesy("Right")
        o.cekejNa("Nápověda")
        o.cekejBez("Načíst uloženou hru")
        o.klavesy("Escape")
        o.cekejBez("Nápověda ")
        # Alt+D, the story chosen with the arrows and Enter.
        o.klavesy("M-d", "Down", "Down", "Enter")
        o.cekejNa("Jak to všechno začalo")
        o.klavesy("Enter")
        o.cekejBez("Jak to všechno začalo")

    def test_bytes_that_are_no_character_are_dropped_and_play_goes_on(self):
        o = self.spust()
        o.klavesy("F5")
        o.cekejNa(">> Spuštění hry")
        # Each followed by a burst of bytes (the arrows); only the ( of c3 28 is a character.
        for bajty in ("e1", "ff", "fe", "80", "a0", "c3 28"):
            o.tmux("send-keys", "-t", "t", "-H", *bajty.split())
            o.klavesy("Left", "Right")
        o.pis("ž")
        o.cekej(lambda s: s.split("\n")[22].rstrip() == "Příkaz >> (ž", "( and ž on the command line")
        o.klavesy("BSpace", "BSpace")
        o.pis("s")
        o.klavesy("Enter")
        o.cekejNa(">> Jdeš na sever")
        # The game still asks before it ends.
        o.klavesy("F10")
        o.cekejNa("Confirm")
        o.klavesy("a")
        self.assertEqual(o.konecStatus(), 0)

    def test_yes_no_both_ways_and_f10(self):
        o = self.spust()
        o.klavesy("F5")
        o.cekejNa(">> Spuštění hry")
        o.pis("s")
        o.klavesy("Enter")
        o.cekejNa(">> Jdeš na sever")
        # No: the game goes on where it was.
        o.klavesy("F5")
        obraz = o.cekejNa("Opravdu chcete začít novou hru ?")
        self.assertIn("[ Yes ]  [ No ]", obraz)
        o.klavesy("n")
        o.cekejBez("Opravdu chcete")
        self.assertIn(">> Jdeš na sever", o.obraz())
        # Yes, preselected: a new game clears the log.
        o.klavesy("F5")
        o.cekejNa("Opravdu chcete začít novou hru ?")
        o.klavesy("Enter")
        o.cekejBez(">> Jdeš na sever")
        self.assertIn(">> Spuštění hry", o.obraz())
        self.assertIn("Stojíš před budovou školy", o.obraz())
        # F10 asks; Escape is No, then Yes ends the program with status 0.
        o.klavesy("F10")
        o.cekejNa("Confirm")
        o.klavesy("Escape")
        o.cekejBez("Confirm")
        o.klavesy("F10")
        o.cekejNa("Confirm")
        o.klavesy("a")
        self.assertEqual(o.konecStatus(), 0)

    def test_resize_reflows_and_a_small_terminal_is_asked_to_grow(self):
        o = self.spust(120, 40)
        o.klavesy("F5")
        o.cekejNa(">> Spuštění hry")
        r = o.radky()
        self.assertIn("Další hry a programy najdete na www.kvelt-software.cz", r[39])
        self.assertIn("Střední průmyslová škola", o.obraz())
        self.assertEqual(len(r[1].rstrip()), 120)
        o.tmux("resize-window", "-t", "t", "-x", "80", "-y", "24")
        o.cekej(lambda s: len(s.split("\n")[1].rstrip()) == 80, "the description box 80 wide")
        r = o.radky()
        self.assertNotIn("Další hry a programy", r[23])
        self.assertIn("ver. 3.1.3", r[23])
        self.assertIn(">> Spuštění hry", o.obraz())
        self.assertTrue(r[22].startswith("Příkaz >>"), r[22])
        for radek in r:
            self.assertLessEqual(len(radek.rstrip()), 80, radek)
        o.tmux("resize-window", "-t", "t", "-x", "70", "-y", "20")
        obraz = o.cekejNa("Zvětši terminál aspoň na 80 × 24 znaků")
        self.assertNotIn("VIDÍŠ", obraz)
        o.tmux("resize-window", "-t", "t", "-x", "80", "-y", "24")
        o.cekejNa("VIDÍŠ")

    def test_the_game_to_its_end_and_back(self):
        # The walk of the golden transcript, typed; ':nova' is F5 here.
        with open(os.path.join(SOURCE, "tests/e2e/walkthrough.in"), encoding="utf-8") as f:
            radky = [r for r in f.read().split("\n") if not r.startswith("#")]
        o = self.spust(100, 30)
        o.klavesy("F5")
        o.cekejNa(">> Spuštění hry")
        konec = len(radky) - 1 - radky[::-1].index("nainstaluj bombu")
        # Every command answered before the screen is taken (each one writes the journal).
        self.napis_a_pockej(o, radky[1:konec])
        # PgUp scrolls the long log back, PgDn brings its newest line into view again.
        nejnovejsi = o.cekejNa(">> Vypadá sice trochu divně")
        o.klavesy("PPage", "PPage")
        o.cekejBez(">> Vypadá sice trochu divně")
        o.klavesy("NPage", "NPage")
        self.assertEqual(o.cekejNa(">> Vypadá sice trochu divně"), nejnovejsi)
        o.pis("nainstaluj bombu")
        o.klavesy("Enter")
        o.cekejNa("A jak to skončí ....")
        # Waited for itself: the caption can be on the screen before the rest of the window.
        o.cekejNa("Heslo: ROŽ")
        # At 80 × 24 the ending's lines that wrap flow on: no word is left alone on a row.
        o.tmux("resize-window", "-t", "t", "-x", "80", "-y", "24")
        o.cekej(lambda s: len(s.split("\n")[1].rstrip()) == 80, "the boxes 80 wide")
        obraz = o.cekejNa("A jak to skončí ....")
        rady = [r.strip("│ ") for r in o.radky()]
        for slovo in ("vzorem", "kráter"):
            self.assertNotIn(slovo, rady, obraz)
        self.assertIn("vzorem", obraz)
        self.assertIn("Heslo: ROŽ", rady)  # the password a part of its own
        o.tmux("resize-window", "-t", "t", "-x", "100", "-y", "30")
        o.cekej(lambda s: len(s.split("\n")[1].rstrip()) == 100, "the boxes 100 wide")
        obraz = o.cekejNa("A jak to skončí ....")
        # The final window closed: the intro reset runs, the command line stays read-only.
        o.klavesy("Escape")
        o.cekejBez("A jak to skončí ....")
        self.assertIn("** Bomba nainstalována **", o.obraz())
        # One line says what the keys still do.
        self.assertIn("Hra skončila. F3 ukáže uloženou hru, F10 ukončí program.", o.radky()[29])
        o.pis("s")
        # The menu opened after the letter shows that the letter was handled: it did not reach
        # the command line.
        o.klavesy("F9")
        o.cekejNa("Načíst uloženou hru")
        self.assertEqual(o.radky()[28].rstrip(), "Příkaz >>")
        o.klavesy("Escape")
        o.cekejBez("Načíst uloženou hru")
        # Nová hra is disabled: F5 asks nothing, and the menu's first item to choose is the
        # next one, Načíst uloženou hru (an empty slot: the error box).
        o.klavesy("Enter", "F5", "F9", "Enter")
        o.cekejNa("[ OK ]")
        self.assertNotIn("Confirm", o.obraz())
        o.klavesy("Enter")
        o.cekejBez("[ OK ]")
        self.assertIn("** Bomba nainstalována **", o.obraz())

    def walkthrough(self):
        """The walk's commands, the first one ':nova'."""
        with open(os.path.join(SOURCE, "tests/e2e/walkthrough.in"), encoding="utf-8") as f:
            return [r for r in f.read().split("\n") if not r.startswith("#")]

    def napis_a_pockej(self, o, radky):
        """Types the commands; a window opened after them shows that every one has been answered."""
        for r in radky:
            if r:
                o.pis(r)
            o.klavesy("Enter")
        o.klavesy("F6")
        o.cekejNa("Seznam příkazů")
        o.klavesy("Escape")
        o.cekejBez("Seznam příkazů")

    def pane(self, o, nadpis):
        """The rows inside the frame whose upper edge carries `nadpis` (the log: the frame at the
        left of VIDÍŠ), and its lower edge."""
        r = o.radky()
        y, hrana = self.radekS(o, "VIDÍŠ" if nadpis == "log" else nadpis)
        x0 = 0 if nadpis == "log" else hrana.rindex("┌", 0, hrana.index(nadpis))
        x1 = hrana.index("┐", x0)
        dole = next(i for i in range(y + 1, len(r)) if r[i][x0] == "└")
        return [radek[x0 + 1:x1] for radek in r[y + 1:dole]], r[dole][x0:x1 + 1]

    def inventar_radkove(self, prikazy):
        """The inventory as the line mode lists it after the same commands."""
        vystup = subprocess.run([PROGRAM, "--text"], input="\n".join(prikazy) + "\n", capture_output=True,
                                text=True, cwd=self.slozka, check=True).stdout.split("\n")
        i = len(vystup) - 1 - vystup[::-1].index("[Inventář]")
        polozky = []
        for r in vystup[i + 1:]:
            if not r.startswith("  "):
                break
            polozky.append(r.strip())
        return polozky

    def test_at_80x24_the_log_shows_an_answer_from_its_top_and_every_carried_item_can_be_seen(self):
        radky = self.walkthrough()
        o = self.spust()
        o.klavesy("F5")
        o.cekejNa(">> Spuštění hry")
        # The conversation is longer than the log: it is shown from its header, marked below.
        self.napis_a_pockej(o, radky[1:29])
        log, hrana = self.pane(o, "log")
        text = " ".join(" ".join(log).split())
        self.assertIn("Rozhovor mezi Tebou a", text)
        self.assertIn("↓", hrana)
        self.assertIn("PgDn", hrana)
        # PgDn goes on to the answer's end: the mark turns to what lies above.
        o.klavesy("NPage")
        o.cekej(lambda s: "↓" not in self.pane(o, "log")[1], "the log's end")
        self.assertIn("↑", self.pane(o, "log")[1])
        # More items than the inventory's rows: its edge says so, Tab pages through them all.
        self.napis_a_pockej(o, radky[29:78])
        ocekavane = self.inventar_radkove(radky[:78])
        self.assertGreater(len(ocekavane), 7)
        videne = []
        rady, hrana = self.pane(o, "INVENTÁŘ")
        self.assertIn("↓ Tab", hrana)
        sonda = False
        for _ in range(len(ocekavane)):
            videne += [r.strip() for r in rady if r.strip()]
            # An item that wraps is one block, its second row indented under the first.
            for i, r in enumerate(rady[:-1]):
                if r.strip() == "Sonda k":
                    sonda = True
                    self.assertEqual(rady[i + 1].strip(), "osciloskopu")
                    self.assertEqual(rady[i + 1].index("o"), r.index("S") + 1, rady)
            if "↓" not in hrana:
                break
            o.klavesy("Tab")
            o.cekej(lambda s: self.pane(o, "INVENTÁŘ")[0] != rady, "the next page")
            rady, hrana = self.pane(o, "INVENTÁŘ")
        self.assertNotIn("↓", hrana)
        self.assertTrue(sonda, videne)
        self.assertEqual(" ".join(videne).split(), " ".join(ocekavane).split())
        # After the last page, Tab goes back to the first.
        o.klavesy("Tab")
        o.cekej(lambda s: "↑" not in self.pane(o, "INVENTÁŘ")[1], "the first page again")

    def obrazovky_v_barvach(self, prostredi):
        """The start screen, the Akce menu with a disabled item, the error box and the game's
        first room, each as `capture-pane -e` shows it."""
        o = self.spust(prostredi=prostredi)
        obrazy = [o.tmux("capture-pane", "-e", "-p", "-t", "t")]
        o.klavesy("F9")
        o.cekejNa("Uložit stávající hru")
        obrazy.append(o.tmux("capture-pane", "-e", "-p", "-t", "t"))
        o.klavesy("Escape", "F3")
        o.cekejNa("[ OK ]")
        obrazy.append(o.tmux("capture-pane", "-e", "-p", "-t", "t"))
        o.klavesy("Enter", "F5")
        o.cekejNa(">> Spuštění hry")
        obrazy.append(o.tmux("capture-pane", "-e", "-p", "-t", "t"))
        self.obrazovky.pop().zavri()
        return obrazy

    def test_every_text_reads_on_a_light_and_a_dark_theme(self):
        # A colour on the terminal's own background reads on one theme only; a pair is measured.
        for term in ("xterm", "screen", "xterm-256color", "xterm-direct"):
            with self.subTest(term=term):
                if term == "xterm-direct" and subprocess.run(["infocmp", term], capture_output=True).returncode:
                    self.fail("no terminal description of direct colour (the package ncurses-term)")
                barevne = 0
                for obraz in self.obrazovky_v_barvach(("TERM=" + term,)):
                    for y, c, fg, bg, atributy in bunky(obraz):
                        if c == " ":
                            continue
                        if (fg is None) != (bg is None):
                            self.fail("%r on row %d: a colour on the terminal's own background\n%s" % (c, y, obraz))
                        if fg is not None:
                            barevne += 1
                            self.assertGreaterEqual(kontrast(fg, bg), 4.5, "%r on row %d: %06x on %06x" % (c, y, fg, bg))
                self.assertGreater(barevne, 1000)

    def test_no_color_gives_bold_and_reverse_only(self):
        for term in ("xterm-256color", "screen"):
            with self.subTest(term=term):
                atributy = set()
                for obraz in self.obrazovky_v_barvach(("TERM=" + term, "NO_COLOR=1")):
                    for y, c, fg, bg, a in bunky(obraz):
                        self.assertEqual((fg, bg), (None, None), "%r on row %d in colour" % (c, y))
                        atributy |= a
                self.assertEqual(atributy, {1, 7})

    def program_pid(self, o):
        """The program's process: the child of the shell in the pane."""
        sh = o.tmux("display-message", "-p", "-t", "t", "#{pane_pid}").strip()
        with open("/proc/%s/task/%s/children" % (sh, sh)) as f:
            return int(f.read().split()[0])

    def test_every_signal_that_ends_the_program_restores_the_terminal(self):
        import signal
        # Each signal on the screen of a game, the last one with a window open over it.
        for s, okno in ((signal.SIGHUP, None), (signal.SIGTERM, None), (signal.SIGINT, None),
                        (signal.SIGQUIT, "F1")):
            with self.subTest(signal=s.name):
                o = self.spust()
                o.klavesy("F5")
                o.cekejNa(">> Spuštění hry")
                if okno:
                    o.klavesy(okno)
                    o.cekejNa("Kravalon - Nápověda")
                alternativni = lambda: o.tmux("display-message", "-p", "-t", "t", "#{alternate_on}").strip()
                self.assertEqual(alternativni(), "1")
                os.kill(self.program_pid(o), s)
                # Ended by that signal, after the terminal left the full screen.
                self.assertEqual(o.konecStatus(), 128 + s)
                self.assertEqual(alternativni(), "0")
                self.obrazovky.pop().zavri()

    def test_a_killed_game_continues_at_the_next_start_and_f7_takes_back(self):
        import signal
        o = self.spust()
        o.klavesy("F5")
        o.cekejNa(">> Spuštění hry")
        for prikaz, odpoved in (("z", ">> Jdeš na západ"), ("seber bramborak", ">> Vzal jsi bramborák")):
            o.pis(prikaz)
            o.klavesy("Enter")
            o.cekejNa(odpoved)
        # F7 takes the last command back: the pancake lies on the counter again.
        o.klavesy("F7")
        o.cekejNa("Jeden příkaz vzat zpět")
        obraz = o.cekejBez(">> Vzal jsi bramborák")
        self.assertIn("Nic u sebe nemáš", obraz)
        o.pis("seber limonadu")
        o.klavesy("Enter")
        o.cekejNa(">> Vzal jsi limonádu")
        # The journal is on the disk before the screen shows the answer: a kill at once loses nothing.
        os.kill(self.program_pid(o), signal.SIGKILL)
        self.assertEqual(o.konecStatus(), 128 + signal.SIGKILL)
        self.obrazovky.pop().zavri()

        o = self.spust()
        o.cekejNa("F12 obnoví rozehranou hru z minula.")
        o.klavesy("F12")
        obraz = o.cekejNa("Pokračuješ v rozehrané hře.")
        obraz = o.cekejNa(">> Vzal jsi limonádu")
        self.assertIn(">> Jdeš na západ", obraz)
        self.assertNotIn(">> Vzal jsi bramborák", obraz)
        self.assertIn("Limonáda ZON", self.radekS(o, "INVENTÁŘ")[1] + o.radky()[self.radekS(o, "INVENTÁŘ")[0] + 1])
        o.klavesy("F7")
        o.cekejBez(">> Vzal jsi limonádu")
        o.klavesy("F10")
        o.cekejNa("Opravdu chcete ukončit hru Kravalon ?")
        o.klavesy("a")
        self.assertEqual(o.konecStatus(), 0)
        self.obrazovky.pop().zavri()

        # A journal cut short is said in one line, and the game starts as ever.
        cesta = os.path.join(self.slozka, "rozehrana.hra")
        with open(cesta, "rb") as f:
            obsah = f.read()
        with open(cesta, "wb") as f:
            f.write(obsah[:len(obsah) // 2])
        o = self.spust()
        obraz = o.cekejNa("záznam je useknutý")
        self.assertNotIn("F12", obraz)
        self.assertIn("Vítá Vás hra Kravalon.", obraz)
        o.klavesy("F12")
        o.klavesy("F5")
        o.cekejNa(">> Spuštění hry")

    def test_a_start_outside_the_game_folder_says_so_before_the_screen_opens(self):
        venku = os.path.join(self.slozka, "venku")
        os.mkdir(venku)
        for volby in (("--text",), ("--text", "--plain")):
            with self.subTest(volby=volby):
                o = Obrazovka(80, 24, venku, volby)
                self.obrazovky.append(o)
                self.assertEqual(o.konecStatus(), 1)
                o.cekejNa("tady hra neběží")
                obraz = o.tmux("capture-pane", "-p", "-J", "-S", "-", "-t", "t")
                self.assertIn("ve složce %s není data/predsk.dat ani napoveda.hlp" % venku, obraz)
                self.assertIn("kravalon-start --text", obraz)
                self.assertNotIn("Příkaz >>", obraz)
                self.assertEqual(o.tmux("display-message", "-p", "-t", "t", "#{alternate_on}").strip(), "0")
                self.obrazovky.pop().zavri()

    def test_function_keys_whatever_the_terminal_type_says(self):
        # tmux sends xterm's keys; the terminal type says the VT100's or the console's.
        for term in ("vt100", "linux"):
            with self.subTest(term=term):
                o = self.spust(prostredi=("TERM=" + term,))
                o.klavesy("F5")
                o.cekejNa(">> Spuštění hry")
                # A key the screen has no use for (F12, Insert, a made-up one) types nothing.
                o.klavesy("F12", "IC")
                o.tmux("send-keys", "-t", "t", "-H", "1b", "5b", "39", "39", "3b", "39", "7e")
                o.pis("s")
                o.klavesy("Enter")
                o.cekejNa(">> Jdeš na sever")
                self.assertEqual(o.radky()[22].rstrip(), "Příkaz >>")
                o.klavesy("F1")
                o.cekejNa("Kravalon 3 – Nápověda")
                o.klavesy("Escape")
                o.cekejBez("Kravalon 3 – Nápověda")
                o.klavesy("F10")
                o.cekejNa("Opravdu")
                o.klavesy("a")
                self.assertEqual(o.konecStatus(), 0)
                self.obrazovky.pop().zavri()

    def test_plain_function_keys_type_nothing(self):
        for term in ("xterm", "vt100"):
            with self.subTest(term=term):
                o = self.spust(volby=("--text", "--plain"), prostredi=("TERM=" + term,))
                o.cekejNa("Novou hru začneš příkazem :nova")
                o.klavesy("F5", "F10", "F1", "IC", "NPage")
                o.pis(":nova")
                o.klavesy("Home", "Delete", "End")
                o.pis("a")
                o.klavesy("Enter")
                # Home and Delete took the colon, End went back: "novaa" is no command.
                o.cekejNa("Příkaz >> novaa")
                o.pis(":nova")
                o.klavesy("Enter")
                o.cekejNa(">> Spuštění hry")
                self.obrazovky.pop().zavri()

    def test_the_story_flows_on_where_a_line_wraps(self):
        o = self.spust()
        o.klavesy("F4")
        obraz = o.cekejNa("Jak to všechno začalo")
        rady = [r.strip("│┌┐└┘ ") for r in o.radky()]
        # The author's lines that wrap at 80 columns left "hry,", "sestrojit" and "vzorem" alone.
        for slovo in ("hry,", "sestrojit", "ze hry,"):
            self.assertNotIn(slovo, rady, obraz)
        self.assertIn("abych Ti nezkazil", obraz)

    def test_the_help_is_laid_out_as_its_window_lays_it_out(self):
        o = self.spust()
        o.klavesy("F1")
        o.cekejNa("Kravalon 3 – Nápověda")
        # The title centred in the box, and bold.
        y, titul = self.radekS(o, "Kravalon 3 – Nápověda")
        _, ram = self.radekS(o, "Kravalon - Nápověda")
        vlevo, vpravo = ram.index("┌"), ram.index("┐")
        stred = titul.index("Kravalon 3") + len("Kravalon 3 – Nápověda") / 2
        self.assertLessEqual(abs(stred - (vlevo + vpravo + 1) / 2), 1, titul)
        tucne = {(r, c) for r, c, fg, bg, a in bunky(o.tmux("capture-pane", "-e", "-p", "-t", "t")) if 1 in a}
        # The movement rows as bullets under one another, no control character on the screen.
        o.klavesy("NPage")
        obraz = o.cekejNa("vychod nebo v")
        self.assertNotIn("?", obraz)
        radky = [r for r in o.radky() if any(t in r for t in ("sever nebo s", "vychod nebo v", "nahoru nebo n"))]
        self.assertEqual(len(radky), 3, obraz)
        self.assertEqual(len({r.index("• ") for r in radky}), 1, radky)
        # A section's heading in bold; a command's continued row under its text, not at the edge.
        bunky_ = bunky(o.tmux("capture-pane", "-e", "-p", "-t", "t"))
        y, nadpis = self.radekS(o, "Chůze")
        x = nadpis.index("Chůze")
        self.assertTrue(all(1 in a for r, c, fg, bg, a in bunky_ if r == y and c in "Chůze" and c != " "))
        self.assertTrue(tucne)
        o.klavesy("Down", "Down", "Down", "Down")
        o.cekejNa("zkoumej limonadu")
        radky = o.radky()
        i = next(i for i, r in enumerate(radky) if "zkoumej VĚC" in r)
        self.assertEqual(len(radky[i + 1]) - len(radky[i + 1][x:].lstrip()), x + 4, radky[i:i + 2])

    def test_plain_wraps_at_the_terminal_width_and_says_how_to_begin(self):
        o = self.spust(60, 30, ("--text", "--plain"))
        o.cekejNa("Novou hru začneš příkazem :nova, nápovědu vypíše :napoveda.")
        o.pis(":nova")
        o.klavesy("Enter")
        # The whole answer: its panes (the first screen shows no exits) and the next prompt below.
        o.cekej(lambda s: "[Východy]" in s and s.rstrip().split("\n")[-1].startswith("Příkaz >>"),
                "the answer to :nova and the prompt after it")
        radky = [r.rstrip() for r in o.tmux("capture-pane", "-p", "-J", "-t", "t", "-S", "-200").split("\n")]
        # No row is wider than the terminal, the description's rows keep its indent, and
        # no word is broken.
        for r in radky:
            self.assertLessEqual(len(r), 60, r)
        i = radky.index("[Popis]", [j for j, r in enumerate(radky) if r.endswith(":nova")][0])
        popis = radky[i + 1:radky.index("[Východy]", i)]
        self.assertGreater(len(popis), 5)
        for r in popis:
            self.assertTrue(r == "" or r.startswith("  "), r)
        slova = " ".join(r.strip() for r in popis).split()
        with open(os.path.join(SOURCE, "data/predsk.dat"), encoding="cp1250") as f:
            self.assertEqual(slova, f.read().split())


if __name__ == "__main__":
    PROGRAM, SOURCE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
