// The page's half of the web front end: it draws the window model the core sends, passes the
// keys, the menu and the focus to the core, and shows the boxes and side windows it asks for.
// No rule of the game is here.
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);
  const pane = ["Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"];
  // The panes that show their end when lines come in; the description shows its start.
  const naKonec = new Set(["Memo2", "Memo3", "Memo4", "Memo5", "Memo6"]);
  // Function keys of the menu items, by the items' order in the core.
  const klavesy = { F5: 0, F3: 1, F2: 2, F10: 3, F1: 4, F8: 5, F4: 6, F6: 7 };
  const SLOT = "/save";
  let slotNacten = Promise.resolve();

  let texty = null;
  let bezi = false;          // an event of the core is running (perhaps waiting on a box)
  let posledniFokus = false; // the focus last belonged to the final window
  let ukonceno = false;

  const kravalon = (window.kravalon = { pripraveno: false, udalosti: 0 });

  // --- Drawing the window model ---------------------------------------------------------

  function radek(text) {
    const d = document.createElement("div");
    d.textContent = text;
    return d;
  }

  function vykresli(json) {
    const z = typeof json === "string" ? JSON.parse(json) : json;
    const posunout = [];
    for (const id of pane) {
      const p = z.pane[id];
      if (!p) continue;
      const el = $(id);
      if (p.cele) {
        const f = document.createDocumentFragment();
        for (const r of p.radky) f.appendChild(radek(r));
        el.replaceChildren(f);
        skryto[id] = 0;
      } else {
        for (const r of p.radky) el.appendChild(radek(r));
        skryjStare(el, id);
      }
      posunout.push(el);
    }
    // Scrolled once everything is in place: one layout for all the panes.
    for (const el of posunout) el.scrollTop = naKonec.has(el.id) ? el.scrollHeight : 0;
    $("Memo4").classList.toggle("vlevo", z.vlevo);
    const edit = $("Edit1");
    if (edit.value !== z.Edit1) edit.value = z.Edit1;
    edit.readOnly = z.jenCteni;
    nastavPolozku("Novhra1", z.Novhra1);
    nastavPolozku("Uloitstvajchru1", z.Uloitstvajchru1);
    if (z.zavreno) ukonci();
  }

  // A block lays out every child it has, so a long log would make each new line cost more.
  // Lines far above the end leave the layout (they stay in the pane, in order, with their text)
  // and come back, a batch at a time, when the player scrolls up to them.
  const videt = 100, davka = 100;
  const skryto = {};
  function skryjStare(el, id) {
    let od = skryto[id] || 0;
    const deti = el.children;
    if (deti.length - od <= videt + davka) return;
    const po = deti.length - videt;
    for (; od < po; od++) deti[od].hidden = true;
    skryto[id] = od;
  }
  function ukazStare(el, id) {
    const od = skryto[id] || 0;
    if (!od || el.scrollTop > 0) return;
    const vyska = el.scrollHeight;
    const novy = Math.max(0, od - davka);
    for (let i = novy; i < od; i++) el.children[i].hidden = false;
    skryto[id] = novy;
    el.scrollTop = el.scrollHeight - vyska;
  }

  function nastavPolozku(id, povoleno) {
    const el = $(id);
    if (povoleno) el.removeAttribute("aria-disabled");
    else el.setAttribute("aria-disabled", "true");
  }

  // --- Calls into the core --------------------------------------------------------------

  // One event of the main window at a time: while one waits on a box, the window takes no other.
  async function volej(funkce, typy, hodnoty) {
    if (bezi || ukonceno || !kravalon.pripraveno) return false;
    bezi = true;
    try {
      const vysledek = await Module.ccall(funkce, "string", typy, hodnoty, { async: true });
      vykresli(vysledek);
    } finally {
      bezi = false;
      kravalon.udalosti++;
    }
    return true;
  }

  const prikaz = () => volej("k_prikaz", ["string"], [$("Edit1").value]);
  async function menu(polozka) {
    zavriNabidky();
    const ulozit = polozka === 2;
    if (polozka === 1 || ulozit) await slotNacten;
    const provedeno = await volej("k_menu", ["number", "string"], [polozka, $("Edit1").value]);
    if (provedeno && ulozit) await zapisSlot();
    if (!ukonceno && !otevrenyModal()) $("Edit1").focus();
  }
  const aktivace = () => volej("k_aktivace", [], []);
  // A command as if typed and sent with Enter; the measurements drive the page with it.
  kravalon.prikaz = (text) => { $("Edit1").value = text; return prikaz(); };
  kravalon.menu = menu;

  // --- Boxes ----------------------------------------------------------------------------

  function box(nadpis, ikona, text, tlacitka) {
    return new Promise((hotovo) => {
      const d = document.createElement("dialog");
      d.className = "box okno";
      d.setAttribute("aria-label", nadpis);
      d.setAttribute("aria-describedby", "box_text");
      const t = document.createElement("div");
      t.className = "titulek";
      t.innerHTML = '<span class="nadpis"></span>';
      t.firstChild.textContent = nadpis;
      const obsah = document.createElement("div");
      obsah.className = "obsah";
      const i = document.createElement("div");
      i.className = "ikona " + ikona;
      i.setAttribute("aria-hidden", "true");
      i.textContent = ikona === "otazka" ? "?" : "×";
      const p = document.createElement("p");
      p.className = "text";
      p.id = "box_text";
      p.style.margin = "0";
      p.textContent = text;
      obsah.append(i, p);
      const rada = document.createElement("div");
      rada.className = "tlacitka";
      let odpoved = tlacitka[tlacitka.length - 1].hodnota;  // closed without an answer
      for (const b of tlacitka) {
        const el = document.createElement("button");
        el.type = "button";
        el.className = "tlacitko";
        el.textContent = b.text;
        el.addEventListener("click", () => { odpoved = b.hodnota; d.close(); });
        rada.appendChild(el);
      }
      d.append(t, obsah, rada);
      d.addEventListener("close", () => { d.remove(); hotovo(odpoved); });
      document.body.appendChild(d);
      d.showModal();
      rada.firstChild.focus();
    });
  }

  kravalon.otazka = async (zmeny, text) => {
    vykresli(zmeny);
    return box("Confirm", "otazka", text, [{ text: "Yes", hodnota: true }, { text: "No", hodnota: false }]);
  };
  kravalon.chyba = async (zmeny, text) => {
    if (zmeny) vykresli(zmeny);
    await box("Kravalon", "chyba", text, [{ text: "OK", hodnota: true }]);
  };

  // --- Side windows ---------------------------------------------------------------------

  function otevrenyModal() {
    return document.querySelector(".modalni:not([hidden])");
  }

  // A modal side window: everything else is inert until it closes.
  function ukazModal(okno) {
    return new Promise((hotovo) => {
      const ostatni = [$("hlavni_form"), $("posledni_form"), $("slot")];
      for (const el of ostatni) el.inert = true;
      const tlacitko = document.getElementById("dotykovy_radek");
      if (tlacitko) tlacitko.inert = true;
      okno.hidden = false;
      const zavri = () => {
        okno.hidden = true;
        for (const el of ostatni) el.inert = false;
        if (tlacitko) tlacitko.inert = false;
        okno.removeEventListener("zavrit", zavri);
        hotovo();
      };
      okno.addEventListener("zavrit", zavri);
      (okno.querySelector(".zavira") || okno.querySelector("[tabindex]") || okno.querySelector(".zavrit")).focus();
    });
  }

  function napoveda(dokument) {
    const cil = $("RichEdit1");
    const f = document.createDocumentFragment();
    for (const o of dokument) {
      const p = document.createElement("p");
      p.style.textAlign = o.z;
      // Twips at 96 dots per inch: 15 to the pixel.
      if (o.li) p.style.paddingLeft = o.li / 15 + "px";
      if (o.fi) p.style.textIndent = o.fi / 15 + "px";
      for (const u of o.u) {
        const s = document.createElement("span");
        s.textContent = u.t;
        if (u.b) s.style.fontWeight = "700";
        if (u.i) s.style.fontStyle = "italic";
        if (u.p) s.style.textDecoration = "underline";
        if (u.v) s.style.fontSize = (u.v / 2) * (96 / 72) + "px";  // half-points at 96 dpi
        if (u.c) s.style.color = u.c;
        p.appendChild(s);
      }
      f.appendChild(p);
    }
    cil.replaceChildren(f);
    cil.scrollTop = 0;
  }

  // A modal window opens at once; the core may then fill it (the help) before it waits on it.
  const otevrene = {};
  kravalon.otevri = (jmeno) => { otevrene[jmeno] = ukazModal($(jmeno)); };
  kravalon.vedlejsi = async (zmeny, jmeno, obsah) => {
    vykresli(zmeny);
    const zavreno = otevrene[jmeno] || ukazModal($(jmeno));
    delete otevrene[jmeno];
    const o = JSON.parse(obsah);
    if (o && o.dokument) napoveda(o.dokument);
    await zavreno;
  };

  kravalon.posledni = (zmeny) => {
    vykresli(zmeny);
    const okno = $("posledni_form");
    okno.hidden = false;
    okno.scrollIntoView({ block: "nearest" });
    okno.querySelector(".zavrit").focus();
    posledniFokus = true;
  };

  function zavriOkno(okno) {
    if (okno.classList.contains("modalni")) {
      okno.dispatchEvent(new Event("zavrit"));
      return;
    }
    // The final window: closing it gives the main window the focus back.
    okno.hidden = true;
    $("Edit1").focus();
  }

  function ukonci() {
    ukonceno = true;
    for (const el of document.querySelectorAll(".okno, #slot, #dotykovy_radek")) el.hidden = true;
    $("ukonceno").hidden = false;
    $("znovu").focus();
  }

  // --- The menu -------------------------------------------------------------------------

  function zavriNabidky() {
    for (const h of document.querySelectorAll(".hlavicka")) {
      h.setAttribute("aria-expanded", "false");
      $(h.getAttribute("aria-controls")).hidden = true;
    }
  }
  function otevriNabidku(h, sFokusem) {
    zavriNabidky();
    h.setAttribute("aria-expanded", "true");
    const m = $(h.getAttribute("aria-controls"));
    m.hidden = false;
    if (sFokusem) m.querySelector("button").focus();
  }

  function pripravMenu() {
    for (const h of document.querySelectorAll(".hlavicka")) {
      h.addEventListener("click", (e) => {
        const otevrena = h.getAttribute("aria-expanded") === "true";
        if (otevrena) zavriNabidky();
        else otevriNabidku(h, e.detail === 0);
      });
      h.addEventListener("mouseenter", () => {
        if (document.querySelector('.hlavicka[aria-expanded="true"]')) otevriNabidku(h, false);
      });
    }
    for (const b of document.querySelectorAll(".polozky button")) {
      b.addEventListener("click", () => {
        if (b.getAttribute("aria-disabled") === "true") return;  // a greyed item does nothing
        menu(Number(b.dataset.polozka));
      });
    }
    for (const m of document.querySelectorAll(".polozky")) {
      m.addEventListener("keydown", (e) => {
        const polozky = [...m.querySelectorAll("button")];
        const i = polozky.indexOf(document.activeElement);
        if (e.key === "ArrowDown" || e.key === "ArrowUp") {
          e.preventDefault();
          const k = (i + (e.key === "ArrowDown" ? 1 : polozky.length - 1)) % polozky.length;
          polozky[k].focus();
        } else if (e.key === "Escape") {
          e.preventDefault();
          zavriNabidky();
          $("Edit1").focus();
        }
      });
    }
    document.addEventListener("pointerdown", (e) => {
      if (!e.target.closest(".nabidka")) zavriNabidky();
    });
  }

  // --- Keys and focus -------------------------------------------------------------------

  function pripravKlavesy() {
    document.addEventListener("keydown", (e) => {
      if (e.key in klavesy && !e.altKey && !e.ctrlKey && !e.metaKey) {
        e.preventDefault();  // the browser's own F1, F3, F5 ... would leave the game
        if (bezi || otevrenyModal() || document.querySelector("dialog[open]")) return;
        const p = klavesy[e.key];
        if ($(Object.keys(polozkaId)[p]).getAttribute("aria-disabled") === "true") return;
        menu(p);
        return;
      }
      if (e.altKey && !e.ctrlKey && (e.key === "a" || e.key === "A" || e.key === "d" || e.key === "D")) {
        if (otevrenyModal() || document.querySelector("dialog[open]")) return;
        e.preventDefault();
        otevriNabidku($(e.key.toLowerCase() === "a" ? "Akce1" : "Dal1"), true);
        return;
      }
      if (e.key === "Escape") {
        const m = otevrenyModal();
        if (m && !document.querySelector("dialog[open]")) { e.preventDefault(); zavriOkno(m); }
      }
    });
    $("Edit1").addEventListener("keydown", (e) => {
      if (e.key === "Enter" && !e.isComposing) {
        e.preventDefault();
        prikaz();
      } else if (e.key === "Escape" && !e.target.readOnly) {
        e.preventDefault();  // as on the desktop: Escape clears the line
        e.target.value = "";
      }
    });
    for (const okno of document.querySelectorAll(".vedlejsi")) {
      for (const b of okno.querySelectorAll(".zavrit, .zavira")) b.addEventListener("click", () => zavriOkno(okno));
    }
    // The main window counts as activated when it takes the focus from the final window.
    document.addEventListener("focusin", (e) => {
      if (e.target.closest && e.target.closest("#posledni_form")) posledniFokus = true;
      else if (posledniFokus && e.target.closest && e.target.closest("#hlavni_form, #dotykovy_radek")) {
        posledniFokus = false;
        // The intro reset gives the command line the focus.
        aktivace().then(() => $("Edit1").focus());
      }
    });
    $("hlavni_form").addEventListener("pointerdown", (e) => {
      if (posledniFokus && !e.target.closest("button, input, [tabindex]")) {
        e.preventDefault();
        $("Edit1").focus();
      }
    });
  }

  const polozkaId = { Novhra1: 0, Nastuloenouhru1: 1, Uloitstvajchru1: 2, Konec1: 3, napov: 4, About1: 5, Pbh1: 6, Pkazy1: 7 };

  // --- The save slot as files -----------------------------------------------------------

  function zapisSlot() {
    return new Promise((hotovo) => FS.syncfs(false, (chyba) => {
      if (chyba) console.error("IndexedDB", chyba);
      hotovo();
    }));
  }

  async function stahni() {
    await slotNacten;
    const soubory = ["save_o.sav", "save_m.sav"];
    for (const s of soubory) {
      if (!FS.analyzePath(SLOT + "/" + s).exists) {
        kravalon.chyba(null, "Uložená hra není: nejprve hru uložte (F2).");
        return;
      }
    }
    for (const s of soubory) {
      const url = URL.createObjectURL(new Blob([FS.readFile(SLOT + "/" + s)], { type: "application/octet-stream" }));
      const a = document.createElement("a");
      a.href = url;
      a.download = s;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(url), 1000);
    }
  }

  async function nahraj(seznam) {
    await slotNacten;
    const podleJmena = {};
    for (const f of seznam) podleJmena[f.name.toLowerCase()] = f;
    const o = podleJmena["save_o.sav"], m = podleJmena["save_m.sav"];
    if (!o || !m) {
      await kravalon.chyba(null, "Vyberte oba soubory uložené hry: save_o.sav a save_m.sav.");
      return;
    }
    const [bo, bm] = await Promise.all([o.arrayBuffer(), m.arrayBuffer()]);
    // The two files become the slot as a pair: nothing of an earlier save stays beside them.
    for (const jmeno of FS.readdir(SLOT)) {
      if (jmeno !== "." && jmeno !== "..") FS.unlink(SLOT + "/" + jmeno);
    }
    FS.writeFile(SLOT + "/save_o.sav", new Uint8Array(bo));
    FS.writeFile(SLOT + "/save_m.sav", new Uint8Array(bm));
    await zapisSlot();
    $("nacitani").textContent = "Uložená hra nahrána; načtete ji v menu Akce (F3).";
  }

  function pripravSlot() {
    $("stahnout").addEventListener("click", stahni);
    $("nahrat").addEventListener("click", () => $("soubory_slotu").click());
    $("soubory_slotu").addEventListener("change", async (e) => {
      await nahraj([...e.target.files]);
      e.target.value = "";
    });
    $("znovu").addEventListener("click", () => location.reload());
  }

  // --- Size -----------------------------------------------------------------------------

  function meritko() {
    // The layout viewport: on a phone the visual one is zoomed out to whatever overflows.
    const sirka = document.documentElement.clientWidth || window.innerWidth;
    const s = Math.min(sirka / 640, 2.5);
    document.documentElement.style.setProperty("--s", String(s));
    // On a phone the command line sits at the bottom of the screen at a size for fingers.
    const dotyk = sirka < 640;
    document.body.classList.toggle("dotyk", dotyk);
    let rada = $("dotykovy_radek");
    if (dotyk && !rada) {
      rada = document.createElement("div");
      rada.id = "dotykovy_radek";
      const l = document.createElement("span");
      l.className = "popisek";
      l.setAttribute("aria-hidden", "true");
      l.textContent = "Příkaz >>";
      rada.append(l, $("Edit1"));
      document.body.appendChild(rada);
    } else if (!dotyk && rada) {
      $("radek_Edit1").appendChild($("Edit1"));
      rada.remove();
    }
  }

  // --- Start ----------------------------------------------------------------------------

  function naplnTexty() {
    for (const el of document.querySelectorAll("[data-text]")) el.textContent = texty[el.dataset.text];
    for (const el of document.querySelectorAll("[data-titulek]")) el.title = texty[el.dataset.titulek];
    for (const el of document.querySelectorAll("[data-radky]")) {
      el.replaceChildren(...texty[el.dataset.radky].map(radek));
    }
    for (const el of document.querySelectorAll("[data-about]")) el.textContent = texty.about[Number(el.dataset.about)];
    for (const el of document.querySelectorAll("[data-about-od]")) {
      el.replaceChildren(...texty.about.slice(Number(el.dataset.aboutOd), Number(el.dataset.aboutDo)).map(radek));
    }
    for (const el of document.querySelectorAll("[data-obrazek]")) el.src = texty.obrazky[el.dataset.obrazek];
    $("Image1").src = texty.obrazky.znak;
    const pozice = [[32, 0], [48, 24], [32, 48], [40, 72], [32, 96], [40, 120], [200, 0], [192, 24],
      [200, 48], [200, 72], [200, 96], [204, 120], [88, 144], [80, 168]];
    const plocha = document.querySelector("#prikazy_form .plocha");
    texty.prikazy.forEach((t, i) => {
      const l = document.createElement("span");
      l.className = "popisek Label" + (i + 1);
      l.style.left = pozice[i][0] + "px";
      l.style.top = pozice[i][1] + "px";
      l.textContent = t;
      plocha.appendChild(l);
    });
    const b = document.createElement("button");
    b.type = "button";
    b.className = "tlacitko zavira Button1";
    b.textContent = "Budu si to pamatovat";
    plocha.appendChild(b);
  }

  async function start() {
    performance.mark("jadro");
    for (const id of pane) $(id).addEventListener("scroll", (e) => ukazStare(e.target, id));
    texty = JSON.parse(Module.ccall("k_start", "string", [], []));
    naplnTexty();
    pripravMenu();
    pripravKlavesy();
    pripravSlot();
    vykresli(Module.ccall("k_zmeny", "string", [], []));
    kravalon.pripraveno = true;
    $("nacitani").textContent = "";
    // Showing the main window activates it for the first time: the intro reset.
    $("Edit1").focus();
    await aktivace();
    performance.mark("prvni-pane");
    kravalon.start = performance.now();
  }

  window.Module = {
    kravalon,
    // The slot comes from IndexedDB while the window is drawn: only loading, saving and the
    // slot's files wait for it.
    preRun: [() => {
      FS.mkdir(SLOT);
      FS.mount(IDBFS, {}, SLOT);
      slotNacten = new Promise((hotovo) => FS.syncfs(true, (chyba) => {
        if (chyba) console.error("IndexedDB", chyba);
        hotovo();
      }));
    }],
    onRuntimeInitialized: () => { start(); },
    print: (t) => console.log(t),
    printErr: (t) => console.error(t),
  };
  // Served over http(s), the site stays playable offline after the first visit.
  if ("serviceWorker" in navigator && location.protocol.startsWith("http"))
    navigator.serviceWorker.register("sw.js").catch((e) => console.error("service worker", e));
  window.addEventListener("resize", meritko);
  document.addEventListener("DOMContentLoaded", meritko);
  if (document.readyState !== "loading") meritko();
})();
