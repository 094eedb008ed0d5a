// The page's half of the web front end: it draws the window model the core sends, passes the
// keys, the menu and the focus to the core, and shows the boxes and side windows it asks for.
// No rule of the game is here.
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);
  // Giving a control the focus never scrolls the page: the window is laid out to be seen.
  const bezPosunu = { preventScroll: true };
  const pane = ["Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"];
  // The panes that show their end when lines come in; the description shows its start.
  const naKonec = new Set(["Memo2", "Memo3", "Memo4", "Memo5", "Memo6"]);
  // The chrome table (popis_okna.js): the menu, the captions, hints and screen-reader names.
  const chrome = window.kravalonChrome;
  // The menu items' keys and numbers, from the table: key -> number, id -> number, and the
  // letter that opens each menu with Alt -> its id.
  const klavesy = {};
  const polozkaId = {};
  const altMenu = {};
  const SLOT = "/save";

  let texty = null;
  let bezi = false;          // an event of the core is running (perhaps waiting on a box)
  let posledniFokus = false; // the focus last belonged to the final window
  let ukonceno = false;
  let nacteno = false;       // the first panes are drawn: keys that waited may come
  let posledniOdpoved = {};  // the core's last answer, as drawn

  const kravalon = (window.kravalon = { pripraveno: false, udalosti: 0 });

  // --- Drawing the window model ---------------------------------------------------------

  function radek(text) {
    const d = document.createElement("div");
    d.textContent = text;
    return d;
  }

  // What a screen reader is told besides the log, which tells its new lines itself: after
  // them, the room's description when the player has come to a room (or started over). The
  // advert pane tells nothing. The log's latest answer is kept as the log's description, which
  // a screen reader reads when the log takes the focus; each other pane is its own description,
  // read whole with its name.
  function pripravCteni() {
    const ohlaseni = document.createElement("div");
    ohlaseni.id = "ohlaseni_popisu";
    ohlaseni.className = "pro-ctecku";
    ohlaseni.setAttribute("aria-live", "polite");
    ohlaseni.setAttribute("aria-atomic", "true");
    $("klientska_plocha").append(ohlaseni);
    // A pane cannot be its own description: each has a hidden copy of what is read.
    for (const id of pane) {
      const cteni = document.createElement("div");
      cteni.id = id + "_cteni";
      cteni.hidden = true;
      $("klientska_plocha").append(cteni);
      $(id).setAttribute("aria-describedby", cteni.id);
    }
  }

  function ohlas(z) {
    for (const id of pane) {
      const p = z.pane[id];
      if (!p || (!p.cele && !p.radky.length)) continue;
      $(id + "_cteni").textContent =
        id === "Memo4" ? p.radky.join("\n") : Array.from($(id).children, (r) => r.textContent).join("\n");
    }
    const popis = z.pane.Memo1;
    if (popis && popis.cele) {
      // Emptied first, so that the same room entered again is told again.
      const el = $("ohlaseni_popisu");
      el.textContent = "";
      el.textContent = popis.radky.join("\n");
    }
  }

  function vykresli(json) {
    const z = typeof json === "string" ? JSON.parse(json) : json;
    posledniOdpoved = z;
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
    ohlas(z);
    $("Memo4").classList.toggle("vlevo", z.vlevo);
    const edit = $("Edit1");
    if (edit.value !== z.Edit1) edit.value = z.Edit1;
    edit.readOnly = z.jenCteni;
    nastavPolozku("Novhra1", z.Novhra1);
    nastavPolozku("Uloitstvajchru1", z.Uloitstvajchru1);
    // The game replaced in place (a command taken back, a game continued): its final window open
    // or closed as it is in that game.
    if (z.obnoveno) {
      posledniFokus = false;
      if (z.posledni) ukazPosledni();
      else $("posledni_form").hidden = true;
    }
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

  // One call into the core at a time: while one waits on a box or on the browser's storage,
  // the window takes no other. Its answer, handed to `pak` before the next call may come, or
  // null when none could run.
  async function jadro(funkce, typy, hodnoty, pak) {
    if (bezi || ukonceno || !kravalon.pripraveno) return null;
    bezi = true;
    try {
      await data;
      const vysledek = await Module.ccall(funkce, "string", typy, hodnoty, { async: true });
      if (pak) pak(vysledek);
      return vysledek;
    } finally {
      bezi = false;
      kravalon.udalosti++;
      prehrajFrontu();
    }
  }
  // An event of the main window, and the window drawn after it.
  // The journal of the game is kept after each.
  const volej = async (funkce, typy, hodnoty) =>
    (await jadro(funkce, typy, hodnoty, (v) => { vykresli(v); ulozDenik(); })) !== null;

  const prikaz = () => volej("k_prikaz", ["string"], [$("Edit1").value]);
  async function menu(polozka) {
    zavriNabidky();
    await volej("k_menu", ["number", "string"], [polozka, $("Edit1").value]);
    if (!ukonceno && !otevrenyModal()) $("Edit1").focus(bezPosunu);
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
      $("obal").appendChild(d);  // scaled with the window
      d.showModal();
      usadOkna();
      rada.firstChild.focus(bezPosunu);
    });
  }

  kravalon.otazka = async (zmeny, text) => {
    vykresli(zmeny);
    const b = chrome.box;
    return box(b.otazka, "otazka", text, [{ text: b.ano, hodnota: true }, { text: b.ne, hodnota: false }]);
  };
  kravalon.chyba = async (zmeny, text) => {
    if (zmeny) vykresli(zmeny);
    const b = chrome.box;
    await box(b.chyba, "chyba", text, [{ text: b.ok, hodnota: true }]);
  };

  // --- Side windows ---------------------------------------------------------------------

  function otevrenyModal() {
    return document.querySelector(".modalni:not([hidden])");
  }

  // A modal side window: everything else is inert until it closes.
  function ukazModal(okno) {
    return new Promise((hotovo) => {
      const ostatni = [$("hlavni_form"), $("posledni_form"), $("slot"), $("nastaveni"), $("vic")];
      for (const el of ostatni) el.inert = true;
      naplnOkno(okno, true);
      okno.hidden = false;
      usadOkna();
      const zavri = () => {
        okno.hidden = true;
        for (const el of ostatni) el.inert = false;
        okno.removeEventListener("zavrit", zavri);
        hotovo();
      };
      okno.addEventListener("zavrit", zavri);
      (okno.querySelector(".zavira") || okno.querySelector("[tabindex]") || okno.querySelector(".zavrit")).focus(bezPosunu);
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
    ukazPosledni();
  };
  function ukazPosledni() {
    const okno = $("posledni_form");
    naplnOkno(okno, true);
    okno.hidden = false;
    okno.querySelector(".zavrit").focus(bezPosunu);
    posledniFokus = true;
  }

  function zavriOkno(okno) {
    if (okno.classList.contains("modalni")) {
      okno.dispatchEvent(new Event("zavrit"));
      return;
    }
    // The final window: closing it gives the main window the focus back.
    okno.hidden = true;
    $("Edit1").focus(bezPosunu);
  }

  function ukonci() {
    ukonceno = true;
    for (const el of document.querySelectorAll(".okno, .mimo-okno")) el.hidden = true;
    $("ukonceno").hidden = false;
    $("znovu").focus(bezPosunu);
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
    if (sFokusem) m.querySelector("button").focus(bezPosunu);
  }
  // The menu beside this one (Left, Right), round the bar.
  function vedlejsiNabidka(h, krok) {
    const hlavicky = [...document.querySelectorAll(".hlavicka")];
    return hlavicky[(hlavicky.indexOf(h) + krok + hlavicky.length) % hlavicky.length];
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
      h.addEventListener("keydown", (e) => {
        if (e.key === "ArrowLeft" || e.key === "ArrowRight") {
          e.preventDefault();
          const dalsi = vedlejsiNabidka(h, e.key === "ArrowRight" ? 1 : -1);
          if (h.getAttribute("aria-expanded") === "true") otevriNabidku(dalsi, false);
          dalsi.focus(bezPosunu);
        } else if (e.key === "ArrowDown") {
          e.preventDefault();
          otevriNabidku(h, true);
        }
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
          polozky[k].focus(bezPosunu);
        } else if (e.key === "ArrowLeft" || e.key === "ArrowRight") {
          e.preventDefault();
          const h = document.querySelector(`[aria-controls="${m.id}"]`);
          otevriNabidku(vedlejsiNabidka(h, e.key === "ArrowRight" ? 1 : -1), true);
        } else if (e.key === "Escape") {
          e.preventDefault();
          zavriNabidky();
          $("Edit1").focus(bezPosunu);
        }
      });
    }
    document.addEventListener("pointerdown", (e) => {
      if (!e.target.closest(".nabidka")) zavriNabidky();
    });
  }

  // --- Keys and focus -------------------------------------------------------------------

  // A function key runs its menu item, unless a box or a modal window is open.
  function funkcniKlavesa(klic) {
    if (bezi || otevrenyModal() || document.querySelector("dialog[open]")) return;
    const p = klavesy[klic];
    if ($(Object.keys(polozkaId).find((id) => polozkaId[id] === p)).getAttribute("aria-disabled") === "true") return;
    return menu(p);
  }

  // Keys that come while an event of the main window runs, or before the core is ready, wait
  // and then come in order, as from a window's message queue: the letters land in the command
  // line after the event has emptied it, Enter, Up, Down and the function keys act then.
  const fronta = [];
  const pismeno = (e) => e.key.length === 1 && !e.ctrlKey && !e.altKey && !e.metaKey;
  function zaradKlavesu(e) {
    if (e.isComposing || ukonceno || (nacteno && !bezi)) return;
    if (otevrenyModal() || document.querySelector("dialog[open]")) return;  // the box takes its keys
    const vRadku = e.target === $("Edit1");
    const ceka = e.key in klavesy && !e.altKey && !e.ctrlKey && !e.metaKey ||
      vRadku && (e.key === "Enter" || (bezi && (pismeno(e) || e.key === "Backspace" ||
        ((e.key === "ArrowUp" || e.key === "ArrowDown") && !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey))));
    if (!ceka) return;  // while loading, typing goes into the line as ever
    e.preventDefault();
    e.stopImmediatePropagation();
    fronta.push(e.key);
  }
  function prehrajFrontu() {
    const edit = $("Edit1");
    while (fronta.length && !bezi && nacteno && !ukonceno &&
           !otevrenyModal() && !document.querySelector("dialog[open]")) {
      const klic = fronta.shift();
      if (klic in klavesy) {
        // A menu item may wait for the slot before its event: the keys after it wait for it.
        const hotovo = funkcniKlavesa(klic);
        if (hotovo) { hotovo.then(prehrajFrontu, prehrajFrontu); return; }
      } else if (klic === "Enter") prikaz();
      else if (edit.readOnly) continue;
      else if (klic === "ArrowUp" || klic === "ArrowDown") historie(klic === "ArrowUp" ? -1 : 1);
      else if (klic === "Backspace") {
        const od = edit.selectionStart === edit.selectionEnd ? Math.max(0, edit.selectionStart - 1) : edit.selectionStart;
        edit.setRangeText("", od, edit.selectionEnd, "end");
      } else edit.setRangeText(klic, edit.selectionStart, edit.selectionEnd, "end");
    }
  }

  function pripravKlavesy() {
    document.addEventListener("keydown", (e) => {
      if (e.key in klavesy && !e.altKey && !e.ctrlKey && !e.metaKey) {
        e.preventDefault();  // the browser's own F1, F3, F5 ... would leave the game
        funkcniKlavesa(e.key);
        return;
      }
      const hlavicka = e.altKey && !e.ctrlKey && altMenu[e.key.toLowerCase()];
      if (hlavicka) {
        if (otevrenyModal() || document.querySelector("dialog[open]")) return;
        e.preventDefault();
        otevriNabidku($(hlavicka), true);
        return;
      }
      if (e.key === "Escape") {
        const m = otevrenyModal();
        if (m && !document.querySelector("dialog[open]")) { e.preventDefault(); zavriOkno(m); }
      }
    });
    $("Edit1").addEventListener("keydown", (e) => {
      const bezPrepinacu = !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey;
      if (e.key === "Enter" && !e.isComposing) {
        e.preventDefault();
        prikaz();
      } else if (e.key.toLowerCase() === "z" && e.ctrlKey && !e.altKey && !e.metaKey && !e.shiftKey &&
                 e.target.value === "") {
        // In an empty line there is no typing to undo: the game's last command is taken back.
        e.preventDefault();
        zpet();
      } else if (e.key === "Escape" && !e.target.readOnly) {
        e.preventDefault();  // as on the desktop: Escape clears the line
        e.target.value = "";
        historie(0);
      } else if ((e.key === "ArrowUp" || e.key === "ArrowDown") && bezPrepinacu && !e.target.readOnly) {
        // Up and Down walk the commands sent, as in the window; the line being written comes back.
        e.preventDefault();
        historie(e.key === "ArrowUp" ? -1 : 1);
      } else if ((e.key === "PageUp" || e.key === "PageDown") && !e.altKey && !e.ctrlKey) {
        // The log scrolls from the command line, a page less one line at a time.
        e.preventDefault();
        const log = $("Memo4");
        const radek = log.lastElementChild ? log.lastElementChild.offsetHeight : 13;
        log.scrollTop += (e.key === "PageDown" ? 1 : -1) * Math.max(radek, log.clientHeight - radek);
      }
    });
    // A letter typed while a pane has the focus goes to the command line (Space still pages
    // the pane).
    for (const id of pane) {
      $(id).addEventListener("keydown", (e) => {
        const edit = $("Edit1");
        // Escape in a pane goes back to the command line, as in the window.
        if (e.key === "Escape" && !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey) {
          e.preventDefault();
          e.stopPropagation();
          edit.focus(bezPosunu);
          return;
        }
        if (!pismeno(e) || e.key === " " || edit.readOnly) return;
        edit.focus(bezPosunu);
        edit.setSelectionRange(edit.value.length, edit.value.length);
      });
    }
    for (const okno of document.querySelectorAll(".vedlejsi")) {
      for (const b of okno.querySelectorAll(".zavrit, .zavira")) b.addEventListener("click", () => zavriOkno(okno));
    }
    // The main window counts as activated when it takes the focus from the final window.
    document.addEventListener("focusin", (e) => {
      if (e.target.closest && e.target.closest("#posledni_form")) posledniFokus = true;
      else if (posledniFokus && e.target.closest && e.target.closest("#hlavni_form")) {
        posledniFokus = false;
        // The intro reset gives the command line the focus.
        aktivace().then(() => $("Edit1").focus(bezPosunu));
      }
    });
    $("hlavni_form").addEventListener("pointerdown", (e) => {
      if (posledniFokus && !e.target.closest("button, input, [tabindex]")) {
        e.preventDefault();
        $("Edit1").focus(bezPosunu);
      }
    });
  }

  // The core's command history: Up (-1), Down (1), or back to a fresh line (0).
  function historie(smer) {
    if (bezi || !kravalon.pripraveno) return;
    const edit = $("Edit1");
    const r = JSON.parse(Module.ccall("k_historie", "string", ["number", "string"], [smer, edit.value]));
    if (r !== null) {
      edit.value = r;
      edit.setSelectionRange(r.length, r.length);
    }
  }

  // --- The game in progress ------------------------------------------------------------
  // The journal of the game is kept in an IndexedDB database of its own (the save slot stays
  // the two files) after every event; a later visit offers to continue it.

  // The last visit's journal is kept until this game has a command; so from the start, until
  // the page has looked whether there is one.
  let chranit = true;
  let rozehrana = null;    // the last visit's journal, while it is offered
  let zapisovani = Promise.resolve();
  const karta = Date.now().toString(36) + Math.random().toString(36).slice(2);  // this tab
  let celyPriste = false;  // a write failed: the next one is the whole journal
  const mojeRadky = [];
  let mojeHlavicka = "";
  let databazeDeniku = null;
  kravalon.denikZapsan = 0;  // journal writes finished
  kravalon.denikHotovo = () => zapisovani.then(() => kravalon.denikZapsan);  // once every write is done

  // One record an event (keys 0, 1, ...), the journal's first lines at key -1 and the tab that
  // wrote it last at -2: an event
  // writes only what it added, so it costs the same at any length of the game. A transaction is
  // whole or not at all, so the store holds the journal after some whole event.
  function otevriDatabaziDeniku() {
    if (!databazeDeniku) databazeDeniku = new Promise((hotovo) => {
      let r;
      try { r = indexedDB.open("kravalon-denik", 1); } catch (e) { hotovo(null); return; }
      r.onupgradeneeded = () => r.result.createObjectStore("udalosti");
      r.onsuccess = () => hotovo(r.result);
      r.onerror = () => { console.error("IndexedDB", r.error); hotovo(null); };
    });
    return databazeDeniku;
  }
  function transakceDeniku(druh, akce) {
    return otevriDatabaziDeniku().then((d) => d && new Promise((hotovo) => {
      let vysledek;
      try {
        const t = d.transaction("udalosti", druh);
        const r = akce(t.objectStore("udalosti"));
        t.oncomplete = () => hotovo(r && r.result);
        t.onerror = t.onabort = () => { console.error("IndexedDB", t.error); hotovo(vysledek); };
      } catch (e) { console.error("IndexedDB", e); hotovo(vysledek); }
    }));
  }

  // The offer shown or put away; on a phone, where the row below the window waits behind
  // "Více", that row is opened for it and closed with it.
  let nabidkaOtevrelaVic = false;
  function nabidka(ukazat) {
    $("pokracovat").hidden = !ukazat;
    const vic = $("obal").classList.contains("vic");
    if (ukazat && telefon.matches && !vic) {
      nabidkaOtevrelaVic = true;
      $("obal").classList.add("vic");
      $("vic").setAttribute("aria-expanded", "true");
      vyskaSlotu();
    } else if (!ukazat && nabidkaOtevrelaVic) {
      nabidkaOtevrelaVic = false;
      $("obal").classList.remove("vic");
      $("vic").setAttribute("aria-expanded", "false");
    }
  }

  function ulozDenik() {
    const text = Module.ccall("k_denik", "string", ["number"], [chranit ? 1 : 0]);
    if (!text) return;
    if (chranit) {
      // This game has a command of its own: the last visit's is given up.
      chranit = false;
      rozehrana = null;
      nabidka(false);
    }
    const zmena = JSON.parse(text);
    // The page's own copy of the journal's lines, for a write of the whole (no call into the
    // core from the storage's callbacks: the core may be waiting in an event then).
    mojeRadky.length = zmena.od;
    mojeRadky.push(...zmena.radky);
    mojeHlavicka = zmena.hlavicka;
    zapisovani = zapisovani.then(() => transakceDeniku("readwrite", (s) => {
      // The store names the tab that wrote it last (key -2): after another tab's events, this
      // tab's journal goes in whole, so that the two never mix.
      s.get(-2).onsuccess = (e) => {
        try {
          let z = zmena;
          // Whole also after a write that failed: the store has no event missing in the middle.
          if ((e.target.result !== karta || celyPriste) && z.od !== 0) z = { od: 0, hlavicka: mojeHlavicka, radky: mojeRadky.slice() };
          celyPriste = false;
          if (z.od === 0) s.clear();
          s.put(karta, -2);
          s.put(z.hlavicka, -1);
          // Only a take-back or a continued game makes the journal shorter, and those come whole.
          z.radky.forEach((r, i) => s.put(r, z.od + i));
        } catch (chyba) {
          // A storage that refuses: the journal stays as it was kept, and the game goes on.
          console.error("IndexedDB", chyba);
          celyPriste = true;
          try { s.transaction.abort(); } catch (e) { /* already ended */ }
        }
      };
      return { result: true };
    })).then((zapsano) => {
      if (zapsano) kravalon.denikZapsan++;
      else celyPriste = true;
    });
  }

  // The journal kept, as its first lines and an event a line.
  kravalon.ulozenyDenik = async () => {
    const radky = await transakceDeniku("readonly", (s) => s.getAll(IDBKeyRange.lowerBound(-1)));
    if (!radky || !radky.length || typeof radky[0] !== "string") return null;
    return radky[0] + radky.slice(1).map((r) => String(r) + "\n").join("");
  };

  async function nabidniRozehranou() {
    const text = await kravalon.ulozenyDenik();
    if (typeof text !== "string") return;
    await data;  // the check replays the journal, which reads the description files
    const r = JSON.parse(Module.ccall("k_rozehrana", "string", ["string"], [text]));
    if (r.vada) $("nacitani").textContent = r.vada;
    chranit = Boolean(r.vada || r.lze);
    if (r.lze) {
      rozehrana = text;
      nabidka(true);
    }
  }

  async function pokracuj() {
    if (!rozehrana) return;
    const text = rozehrana;
    if (!(await volej("k_obnov", ["string"], [text]))) return;
    rozehrana = null;
    chranit = false;
    nabidka(false);
    $("nacitani").textContent = posledniOdpoved.vada || "";
    ulozDenik();
    if (!ukonceno && !otevrenyModal() && !posledniOdpoved.posledni) $("Edit1").focus(bezPosunu);
  }

  async function zpet() {
    if (!(await volej("k_zpet", [], []))) return;
    $("nacitani").textContent = posledniOdpoved.zpet ? "" : "Není co vzít zpět.";
    if (!ukonceno && !otevrenyModal() && !posledniOdpoved.posledni) $("Edit1").focus(bezPosunu);
  }

  function stahniZaznam() {
    if (!kravalon.pripraveno) return;
    const text = Module.ccall("k_zaznam", "string", [], []);
    const url = URL.createObjectURL(new Blob([text], { type: "text/plain;charset=utf-8" }));
    const a = document.createElement("a");
    a.href = url;
    a.download = "zaznam_hry.txt";
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }
  kravalon.zaznam = () => Module.ccall("k_zaznam", "string", [], []);

  // --- The save slot as the browser keeps it --------------------------------------------

  // The two files are kept in IndexedDB, in the database the page has always kept them in (a
  // record per file, by its path), and always written together in one transaction, so that
  // the pair is whole whatever happens; the slot's folder in the game's file system is their
  // copy for the save or load that runs. The core's save and load (saves/soubory.cpp) call
  // the three functions below: a lock across the site's tabs from before the first step to
  // after the last, the kept pair read into the folder before a load, the saved pair written
  // through before the save may say so. Their answers: 0, or what failed (hra_web.cpp words it):
  // 1 the storage is full, 2 it is refused, 3 any other failure, 4 this browser keeps nothing.
  const DATABAZE = SLOT, SKLAD = "FILE_DATA", VERZE_DATABAZE = 21;
  const SOUBORY_SLOTU = ["save_o.sav", "save_m.sav"];
  // No step of the browser's storage may hang a save: what has not ended by then has failed
  // (`kravalon.limitUloziste` in milliseconds, ten seconds unless a test sets it).
  kravalon.limitUloziste = 10000;
  let databaze = null;  // a promise of the database, or of null where the browser keeps nothing

  function otevriDatabazi() {
    if (databaze) return databaze;
    databaze = new Promise((hotovo) => {
      let idb = null;
      try { idb = window.indexedDB; } catch (e) { idb = null; }
      if (!idb) { hotovo(null); return; }
      let r;
      const casovac = setTimeout(() => hotovo(null), kravalon.limitUloziste);
      const konec = (db) => { clearTimeout(casovac); hotovo(db); };
      try {
        r = idb.open(DATABAZE, VERZE_DATABAZE);
      } catch (e) {
        konec(null);
        return;
      }
      r.onupgradeneeded = () => {
        const db = r.result;
        const sklad = db.objectStoreNames.contains(SKLAD) ? r.transaction.objectStore(SKLAD) : db.createObjectStore(SKLAD);
        if (!sklad.indexNames.contains("timestamp")) sklad.createIndex("timestamp", "timestamp", { unique: false });
      };
      r.onsuccess = () => konec(r.result);
      r.onerror = () => konec(null);
    });
    return databaze;
  }

  function kodChyby(e) {
    const jmeno = e && e.name;
    if (jmeno === "QuotaExceededError") return 1;
    if (jmeno === "SecurityError" || jmeno === "NotAllowedError" || jmeno === "InvalidStateError") return 2;
    return 3;
  }

  // One transaction over the files' store, settled once it has ended one way or the other.
  function transakce(db, druh, prace) {
    return new Promise((hotovo) => {
      let t = null, hotovoUz = false;
      const konec = (kod, data) => {
        if (hotovoUz) return;
        hotovoUz = true;
        clearTimeout(casovac);
        hotovo({ kod, data });
      };
      const casovac = setTimeout(() => {
        try { if (t) t.abort(); } catch (e) { /* ended meanwhile */ }
        konec(3);
      }, kravalon.limitUloziste);
      try {
        t = db.transaction([SKLAD], druh);
        const data = prace(t.objectStore(SKLAD));
        t.oncomplete = () => konec(0, data);
        t.onabort = () => konec(kodChyby(t.error));
      } catch (e) {
        try { if (t) t.abort(); } catch (e2) { /* not begun */ }
        konec(kodChyby(e));
      }
    });
  }

  function ctiSlot(sklad) {
    const obsah = {};
    for (const s of SOUBORY_SLOTU) {
      const r = sklad.get(DATABAZE + "/" + s);
      r.onsuccess = () => { obsah[s] = r.result ? r.result.contents : null; };
    }
    return obsah;
  }

  // The lock of the slot across the site's tabs: shared by loads, one save alone. Not had
  // within a few seconds, it is refused, as a slot another instance holds on the desktop.
  let pustZamek = null;
  function zamkni(sdilene) {
    if (!navigator.locks) return Promise.resolve(0);
    return new Promise((hotovo) => {
      const prerus = new AbortController();
      const casovac = setTimeout(() => prerus.abort(), 5000);
      navigator.locks.request("kravalon-slot", { mode: sdilene ? "shared" : "exclusive", signal: prerus.signal }, () => {
        clearTimeout(casovac);
        return new Promise((pust) => { pustZamek = pust; hotovo(0); });
      }).catch(() => { clearTimeout(casovac); hotovo(2); });
    });
  }
  function odemkni() {
    const pust = pustZamek;
    pustZamek = null;
    if (pust) pust();
  }

  // The slot's folder as the kept pair says, nothing else in it.
  function doSlozky(obsah) {
    for (const jmeno of FS.readdir(SLOT)) {
      if (jmeno !== "." && jmeno !== "..") FS.unlink(SLOT + "/" + jmeno);
    }
    for (const s of SOUBORY_SLOTU) if (obsah[s]) FS.writeFile(SLOT + "/" + s, obsah[s]);
  }
  const veSlozce = () => SOUBORY_SLOTU.every((s) => FS.analyzePath(SLOT + "/" + s).exists);

  kravalon.slotZacni = async (ulozit) => {
    const zamek = await zamkni(!ulozit);
    if (zamek) return zamek;
    if (ulozit) return 0;
    // A load reads the slot as it is kept now, whatever another tab saved meanwhile.
    const db = await otevriDatabazi();
    let kod = 0;
    if (!db) {
      kod = veSlozce() ? 0 : 4;  // without storage, only a slot uploaded in this visit
    } else {
      const r = await transakce(db, "readonly", ctiSlot);
      kod = r.kod;
      if (!kod) doSlozky(r.data);
    }
    if (kod) odemkni();
    return kod;
  };
  kravalon.slotZapis = async (o, m) => {
    const db = await otevriDatabazi();
    if (!db) return 4;
    const r = await transakce(db, "readwrite", (sklad) => {
      const cas = new Date();
      sklad.put({ timestamp: cas, mode: 33206, contents: o }, DATABAZE + "/save_o.sav");
      sklad.put({ timestamp: cas, mode: 33206, contents: m }, DATABAZE + "/save_m.sav");
    });
    return r.kod;
  };
  kravalon.slotSkonci = odemkni;

  // A notice of the page inside the window, until the player's next action.
  function oznam(text) {
    const el = $("oznameni");
    el.textContent = text;
    el.hidden = false;
    const skryj = () => {
      el.hidden = true;
      for (const u of ["keydown", "pointerdown"]) document.removeEventListener(u, skryj, true);
    };
    setTimeout(() => { for (const u of ["keydown", "pointerdown"]) document.addEventListener(u, skryj, true); }, 0);
  }

  // The slot as the two files, as they are kept now.
  async function stahni() {
    if (bezi) return;
    const kod = await kravalon.slotZacni(false);
    if (kod && kod !== 4) {
      await kravalon.chyba(null, ["", "Disk full.", "File access denied.", "I/O error 5."][kod]);
      return;
    }
    if (kod === 4 || !veSlozce()) {
      if (!kod) odemkni();
      await kravalon.chyba(null, "Uložená hra zatím není: nejprve hru ulož (F2).");
      return;
    }
    const obsah = SOUBORY_SLOTU.map((s) => FS.readFile(SLOT + "/" + s));
    odemkni();
    SOUBORY_SLOTU.forEach((s, i) => {
      const url = URL.createObjectURL(new Blob([obsah[i]], { type: "application/octet-stream" }));
      const a = document.createElement("a");
      a.href = url;
      a.download = s;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(url), 1000);
    });
  }

  // Two files uploaded as the slot: through the core, which reads them as a load does (the
  // first 72 bytes of the item file, the room code within the first 64 bytes of the other)
  // and saves them with the save's own steps; an invalid pair leaves the slot as it was. The
  // browser names a second download "save_o (1).sav": a name beginning save_o or save_m is
  // enough, and two files whose names say nothing are told apart by their sizes.
  async function nahraj(seznam) {
    const podle = (zacatek) => seznam.filter((f) => f.name.toLowerCase().startsWith(zacatek));
    let o = podle("save_o"), m = podle("save_m");
    if ((o.length !== 1 || m.length !== 1) && seznam.length === 2 && (seznam[0].size >= 72) !== (seznam[1].size >= 72)) {
      const [a, b] = seznam[0].size >= 72 ? seznam : [seznam[1], seznam[0]];
      o = [a];
      m = [b];
    }
    if (o.length !== 1 || m.length !== 1) {
      await kravalon.chyba(null, "Vyber oba soubory uložené hry: save_o.sav a save_m.sav.");
      return;
    }
    const [bo, bm] = await Promise.all([o[0].slice(0, 72).arrayBuffer(), m[0].slice(0, 64).arrayBuffer()]);
    const slozka = "/nahrano";
    if (!FS.analyzePath(slozka).exists) FS.mkdir(slozka);
    FS.writeFile(slozka + "/save_o.sav", new Uint8Array(bo));
    FS.writeFile(slozka + "/save_m.sav", new Uint8Array(bm));
    const chyba = await jadro("k_nahraj", ["string"], [slozka + "/"]);
    if (chyba === null) return;  // the window was busy: nothing taken
    if (chyba) await kravalon.chyba(null, chyba);
    else oznam("Uložená hra nahrána; načteš ji v menu Akce (F3).");
  }

  function pripravSlot() {
    $("stahnout").addEventListener("click", stahni);
    $("zpet_prikaz").addEventListener("click", zpet);
    $("stahnout_zaznam").addEventListener("click", stahniZaznam);
    $("pokracovat").addEventListener("click", pokracuj);
    $("nahrat").addEventListener("click", () => $("soubory_slotu").click());
    $("soubory_slotu").addEventListener("change", async (e) => {
      await nahraj([...e.target.files]);
      e.target.value = "";
    });
    $("znovu").addEventListener("click", () => location.reload());
  }

  // --- Size -----------------------------------------------------------------------------

  // The size rule is the page's head's (index.html), which set it before the first layout.
  const mira = window.kravalonMira;
  const telefon = mira.telefon;
  function meritko() {
    mira.nastav();
    usadOkna();
  }
  // The window and the row below it at their own size, read when their layout is done anyway.
  function zmerVysku() {
    // The wrapper's padding, and 3 px for the rounding of the scaled rows.
    const vyska = $("hlavni_form").offsetHeight + Math.max($("slot").offsetHeight, $("nastaveni").offsetHeight) + 8 + 3;
    if (!telefon.matches && vyska !== mira.vyska) {
      mira.vyska = vyska;
      meritko();
    }
  }

  // A side window or a box larger than the viewport (a browser zoomed in) is shrunk to fit.
  function usadOkna() {
    const koren = document.documentElement;
    const s = Number(koren.style.getPropertyValue("--s")) || 1;
    for (const el of document.querySelectorAll(".vedlejsi.modalni:not([hidden]), dialog.box[open]")) {
      if (telefon.matches) { el.style.removeProperty("--v"); continue; }
      const v = Math.min(1, (koren.clientWidth - 8) / (el.offsetWidth * s), (koren.clientHeight - 8) / (el.offsetHeight * s));
      el.style.setProperty("--v", String(Math.floor(v * 1000) / 1000));
    }
  }

  function vyskaSlotu() {
    const vyska = $("slot").offsetHeight + "px";
    const koren = document.documentElement;
    if ($("slot").offsetHeight && koren.style.getPropertyValue("--vyska-slotu") !== vyska) koren.style.setProperty("--vyska-slotu", vyska);
  }

  function pripravVelikost() {
    const v = mira.velikosti;
    const ukaz = () => {
      $("velikost").textContent = Math.round(mira.velikost * 100) + " %";
      $("mensi").disabled = mira.velikost === v[0];
      $("vetsi").disabled = mira.velikost === v[v.length - 1];
    };
    const zmen = (krok) => {
      mira.velikost = v[Math.min(v.length - 1, Math.max(0, v.indexOf(mira.velikost) + krok))];
      try { localStorage.setItem(mira.klic, String(mira.velikost)); } catch (e) { /* kept for this visit */ }
      ukaz();
      meritko();
    };
    // On a phone the slot's files and the text size open from "Více".
    $("vic").addEventListener("click", () => {
      const otevrit = !$("obal").classList.contains("vic");
      $("obal").classList.toggle("vic", otevrit);
      $("vic").setAttribute("aria-expanded", String(otevrit));
      if (otevrit) vyskaSlotu();
    });
    // The text size's row lies under the slot's, which changes height with what it shows (the
    // offer, a status line) and with the text size: its height follows.
    new ResizeObserver(vyskaSlotu).observe($("slot"));
    $("mensi").addEventListener("click", () => zmen(-1));
    $("vetsi").addEventListener("click", () => zmen(1));
    ukaz();
  }

  // --- Start ----------------------------------------------------------------------------

  // The fixed texts of the controls under `koren`: the main window's before its first panes,
  // the side windows' after them.
  function naplnTexty(koren) {
    for (const el of koren.querySelectorAll("[data-text]")) el.textContent = texty[el.dataset.text];
    for (const el of koren.querySelectorAll("[data-titulek]")) el.title = texty[el.dataset.titulek];
    for (const el of koren.querySelectorAll("[data-radky]")) {
      el.replaceChildren(...texty[el.dataset.radky].map(radek));
    }
    for (const el of koren.querySelectorAll("[data-about]")) el.textContent = texty.about[Number(el.dataset.about)];
    for (const el of koren.querySelectorAll("[data-about-od]")) {
      el.replaceChildren(...texty.about.slice(Number(el.dataset.aboutOd), Number(el.dataset.aboutDo)).map(radek));
    }
    for (const el of koren.querySelectorAll("[data-odkaz]")) {
      const adresa = texty[el.dataset.odkaz];
      el.href = adresa.includes("@") ? "mailto:" + adresa : /^https?:/.test(adresa) ? adresa : "https://" + adresa;
    }
  }
  function naplnPrikazy() {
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
    b.textContent = chrome.okna.find((o) => o.jmeno === "prikazy_form").tlacitko;
    plocha.appendChild(b);
  }

  // --- The chrome -----------------------------------------------------------------------

  // The menu bar from the chrome table: each menu a button over its list of items.
  function vytvorMenu() {
    const lista = $("MainMenu1");
    lista.setAttribute("aria-label", chrome.nazevMenu);
    lista.replaceChildren();
    for (const n of chrome.nabidky) {
      const i = n.titulek.indexOf("&");
      const pismeno = n.titulek[i + 1];
      const text = n.titulek.replace("&", "");
      altMenu[pismeno.toLowerCase()] = n.jmeno;
      const nabidka = document.createElement("div");
      nabidka.className = "nabidka";
      const h = document.createElement("button");
      Object.assign(h, { type: "button", id: n.jmeno, className: "hlavicka" });
      h.setAttribute("role", "menuitem");
      h.setAttribute("aria-haspopup", "menu");
      h.setAttribute("aria-expanded", "false");
      h.setAttribute("aria-controls", "menu_" + n.jmeno);
      h.setAttribute("aria-keyshortcuts", "Alt+" + pismeno.toUpperCase());
      const u = document.createElement("u");
      u.textContent = pismeno;
      h.append(text.slice(0, i), u, text.slice(i + 1));
      const m = document.createElement("div");
      Object.assign(m, { id: "menu_" + n.jmeno, className: "polozky", hidden: true });
      m.setAttribute("role", "menu");
      m.setAttribute("aria-label", text);
      for (const p of n.polozky) {
        if (p.text === undefined) {
          const o = document.createElement("div");
          o.setAttribute("role", "separator");
          o.id = p.jmeno;
          m.appendChild(o);
          continue;
        }
        const b = document.createElement("button");
        Object.assign(b, { type: "button", id: p.jmeno });
        b.setAttribute("role", "menuitem");
        b.dataset.polozka = p.cislo;
        b.setAttribute("aria-keyshortcuts", p.klavesa);
        const t = document.createElement("span");
        t.textContent = p.text;
        const k = document.createElement("kbd");
        k.textContent = p.klavesa;
        b.append(t, k);
        m.appendChild(b);
        klavesy[p.klavesa] = p.cislo;
        polozkaId[p.jmeno] = p.cislo;
      }
      nabidka.append(h, m);
      lista.appendChild(nabidka);
    }
  }

  // The menu, and every control the table names with its caption, hint and screen-reader name.
  function naplnChrome() {
    vytvorMenu();
    $("hlavni_form").setAttribute("aria-label", chrome.nadpis);
    $("hlavni_form").querySelector(".titulek .nadpis").textContent = chrome.nadpis;
    for (const p of chrome.prvky) {
      const el = p.okno === "hlavni_form" ? $(p.jmeno) : $(p.okno).querySelector(`[data-jmeno="${p.jmeno}"]`);
      if (!el) continue;
      if (p.text) el.textContent = p.text;
      if (p.napoveda) el.title = p.napoveda;
      if (p.nazev) {
        if (el.tagName === "IMG") el.alt = p.nazev;
        else el.setAttribute("aria-label", p.nazev);
      }
      if (p.popis) el.setAttribute("aria-description", p.popis);
    }
    for (const o of chrome.okna) {
      const okno = $(o.jmeno);
      okno.querySelector(".titulek .nadpis").textContent = o.nadpis;
      const b = okno.querySelector(".plocha .zavira");
      if (b && o.tlacitko) b.textContent = o.tlacitko;
    }
  }

  async function start() {
    performance.mark("jadro-start");
    pripravCteni();
    for (const id of pane) $(id).addEventListener("scroll", (e) => ukazStare(e.target, id));
    texty = JSON.parse(Module.ccall("k_start", "string", [], []));
    naplnTexty($("hlavni_form"));
    if (!$("Image1").src.endsWith(texty.obrazky.znak)) $("Image1").src = texty.obrazky.znak;  // drawn by the page at once
    naplnPrikazy();
    pripravMenu();
    pripravKlavesy();
    pripravSlot();
    const napsano = $("Edit1").value;  // typed while the game was loading
    vykresli(Module.ccall("k_zmeny", "string", [], []));
    kravalon.pripraveno = true;
    $("nacitani").textContent = "";
    // Showing the main window activates it for the first time: the intro reset.
    $("Edit1").focus(bezPosunu);
    await aktivace();
    const edit = $("Edit1");
    if (napsano && !edit.value && !edit.readOnly) edit.value = napsano;
    // The first panes, drawn while the journal's storage answers, unless the page had them
    // before the core (index.html).
    if (!performance.getEntriesByName("prvni-pane").length) performance.mark("prvni-pane");
    performance.mark("jadro-pane");  // the core's own panes drawn
    nactiData();
    await nabidniRozehranou();
    nacteno = true;
    performance.mark("jadro-pripraveno");
    kravalon.start = performance.now();
    prehrajFrontu();
    // The later windows' texts come in a task of their own once the first panes are drawn, or
    // when a window opens before that. On the first visit their pictures wait (a moment at
    // most) for the offline copy, which fetches them, so that no file is fetched twice.
    setTimeout(() => { for (const okno of document.querySelectorAll(".vedlejsi")) naplnOkno(okno, false); }, 0);
    await Promise.race([offline, new Promise((r) => setTimeout(r, 2000))]);
    for (const el of document.querySelectorAll("[data-obrazek]")) el.src = texty.obrazky[el.dataset.obrazek];
  }

  // The description files and the help (hra_data.js, their package) come after the first
  // panes: nothing before them reads a file, and every event after them waits for them.
  let data = null;
  function nactiData() {
    data = new Promise((hotovo) => {
      const odeber = Module.removeRunDependency;
      Module.removeRunDependency = (id) => {
        odeber(id);
        if (String(id).startsWith("datafile_")) hotovo();
      };
      const skript = document.createElement("script");
      skript.src = "hra_data.js";
      skript.onerror = () => hotovo();  // no package: a file opened is then the error box
      document.head.appendChild(skript);
    });
  }

  // A side window's texts, and its pictures when it opens before they came.
  function naplnOkno(okno, sObrazky) {
    if (sObrazky) {
      for (const el of okno.querySelectorAll("[data-obrazek]")) {
        if (!el.getAttribute("src")) el.src = texty.obrazky[el.dataset.obrazek];
      }
    }
    if (okno.dataset.naplneno) return;
    okno.dataset.naplneno = "1";
    naplnTexty(okno);
  }

  window.Module = {
    kravalon,
    // The slot's folder: a load fills it from the browser's storage, a save writes through.
    preRun: [() => { FS.mkdir(SLOT); }],
    // The module compiled while the page was parsed (index.html); on its own if that failed.
    instantiateWasm: (imports, hotovo) => {
      const zvlast = () => fetch("kravalon.wasm").then((r) => r.arrayBuffer()).then((b) => WebAssembly.compile(b));
      (window.kravalonWasm ? window.kravalonWasm.catch(zvlast) : zvlast())
        .then((modul) => WebAssembly.instantiate(modul, imports).then((instance) => hotovo(instance, modul)))
        .catch((e) => console.error("kravalon.wasm", e));
      return {};
    },
    onRuntimeInitialized: () => { start(); },
    print: (t) => console.log(t),
    printErr: (t) => console.error(t),
  };
  // Served over http(s), the site stays playable offline after the first visit.
  // `offline` settles once the page is served by the service worker (or never will be).
  let offline = Promise.resolve();
  if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
    const sw = navigator.serviceWorker;
    offline = sw.register("sw.js")
      .then(() => sw.ready)
      .then(() => sw.controller || new Promise((r) => sw.addEventListener("controllerchange", r, { once: true })))
      .catch((e) => console.error("service worker", e));
  }
  // Keys wait from the first moment; the window is drawn at its size once, before the core is ready.
  document.addEventListener("keydown", zaradKlavesu, true);
  window.addEventListener("resize", meritko);
  if (window.visualViewport) window.visualViewport.addEventListener("resize", meritko);
  telefon.addEventListener("change", meritko);
  const pripravStranku = () => {
    naplnChrome();
    pripravVelikost();
    // The row below the window changes its height with its texts and faces: fit again then.
    const pozor = new ResizeObserver(zmerVysku);
    for (const id of ["hlavni_form", "slot", "nastaveni"]) pozor.observe($(id));
    $("Edit1").focus(bezPosunu);  // what the visitor types at once goes into the command line
  };
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", pripravStranku);
  else pripravStranku();
})();
