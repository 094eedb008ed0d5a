// The page in headless Chromium: the game played through its window, boxes and side windows,
// the save slot in the browser. Arguments: the site, a site whose start room has no
// description file, and the help as the core reads it (one paragraph a line).
"use strict";
const assert = require("assert/strict");
const fs = require("fs");
const path = require("path");
const { server, radky, pripraveno, stahni, spustTesty } = require("./prohlizec.js");

const [site, siteChybi, napovedaSoubor, popisSoubor] = process.argv.slice(2);
const koren = path.resolve(__dirname, "../..");

function win1250(bajty) {
  return new TextDecoder("windows-1250").decode(bajty);
}
// A description file's lines, as a pane shows them.
function popis(kod) {
  const text = win1250(fs.readFileSync(path.join(koren, "data", kod + ".dat")));
  const r = text.split(/\r\n|\r|\n/);
  if (r.length && r[r.length - 1] === "") r.pop();
  return r;
}

// The chrome table as the core has it (web/popis_okna.cpp).
const chrome = JSON.parse(fs.readFileSync(popisSoubor, "utf8"));

// Runs one event and waits until the page has drawn its answer.
async function udalost(page, akce) {
  const pred = await page.evaluate(() => window.kravalon.udalosti);
  await akce();
  await page.waitForFunction((n) => window.kravalon.udalosti > n, { timeout: 10000 }, pred);
}
async function prikaz(page, text) {
  await page.$eval("#Edit1", (e, v) => { e.value = v; e.focus(); }, text);
  await udalost(page, () => page.keyboard.press("Enter"));
}
async function klavesa(page, k) {
  await udalost(page, () => page.keyboard.press(k));
}
// A box that an event opened: its caption and text; answering it finishes the event.
async function box(page) {
  await page.waitForSelector("dialog[open]", { timeout: 10000 });
  return page.$eval("dialog[open]", (d) => ({
    nadpis: d.querySelector(".titulek").textContent,
    text: d.querySelector(".text").textContent,
    tlacitka: [...d.querySelectorAll("button")].map((b) => b.textContent),
  }));
}
async function odpovez(page, tlacitko) {
  const pred = await page.evaluate(() => window.kravalon.udalosti);
  await page.$$eval("dialog[open] button", (bs, t) => bs.find((b) => b.textContent === t).click(), tlacitko);
  await page.waitForFunction((n) => window.kravalon.udalosti > n && !document.querySelector("dialog[open]"),
    { timeout: 10000 }, pred);
}
// Drawn: neither hidden nor inside something hidden (a fixed element has no offset parent).
const viditelne = (page, id) => page.$eval(`#${id}`, (e) => !e.hidden && e.getClientRects().length > 0);
const zakazano = (page, id) => page.$eval(`#${id}`, (e) => e.getAttribute("aria-disabled") === "true");

const telefon = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
// A new page that keeps the page's errors in `page.chyby`.
async function novaStranka(browser, obrazovka) {
  const page = await browser.newPage();
  page.chyby = [];
  page.on("pageerror", (e) => page.chyby.push(e.message));
  await page.setViewport(obrazovka);
  return page;
}
async function otevri(browser, url, obrazovka = { width: 660, height: 700 }) {
  const page = await novaStranka(browser, obrazovka);
  await page.goto(url);
  await pripraveno(page);
  return page;
}
// The page loaded with its core held until `pust()` is called.
async function otevriBezJadra(browser, url) {
  const page = await novaStranka(browser, { width: 1280, height: 800 });
  const pust = await drzJadro(page);
  await page.goto(url, { waitUntil: "domcontentloaded" });
  return { page, pust };
}

const testy = [];
const test = (jmeno, f) => testy.push({ jmeno, f });

test("the window at start: welcome text, advert list, intro state", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  assert.equal((await radky(page, "Memo1"))[0], "Vítá Vás hra Kravalon.");
  assert.equal((await radky(page, "Memo1")).length, 9);
  assert.equal((await radky(page, "Memo1"))[1], "", "an empty line is an empty element");
  assert.equal((await radky(page, "Memo4")).length, 13);
  assert.deepEqual(await radky(page, "Memo2"), ["Nevidíš nic"]);
  assert.deepEqual(await radky(page, "Memo3"), ["Nic u sebe nemáš"]);
  assert.equal(await zakazano(page, "Uloitstvajchru1"), true, "save is greyed in the intro");
  assert.equal(await zakazano(page, "Novhra1"), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), "Edit1");
  // Commands are ignored in the intro: nothing changes, the line is emptied by nothing.
  const log = await radky(page, "Memo4");
  await prikaz(page, "s");
  assert.deepEqual(await radky(page, "Memo4"), log);
  assert.equal(await page.$eval("#Memo4", (e) => e.getAttribute("aria-live")), "polite");
  for (const [id, nazev] of [["Memo2", "Co se nachází v okolí"], ["Memo3", "Co máš u sebe"],
    ["Memo4", "Vykonané příkazy"], ["Memo5", "Kam můžeš jít"], ["Memo1", "Popis místnosti"]]) {
    assert.equal(await page.$eval(`#${id}`, (e) => e.getAttribute("aria-label")), nazev);
  }
  assert.deepEqual(page.chyby, []);
});

test("a new game and the first rooms", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  await klavesa(page, "F5");
  assert.deepEqual(await radky(page, "Memo4"), [">> Spuštění hry"]);
  assert.equal(await page.$eval("#Memo4", (e) => getComputedStyle(e).textAlign), "left");
  assert.deepEqual(await radky(page, "Memo1"), popis("predsk"));
  assert.deepEqual(await radky(page, "Memo5"), ["Sever", "Západ"]);
  assert.deepEqual(await radky(page, "Memo3"), ["Nic u sebe nemáš"]);
  assert.equal(await zakazano(page, "Uloitstvajchru1"), false);
  await prikaz(page, "z");
  assert.deepEqual(await radky(page, "Memo1"), popis("salmo"));
  assert.deepEqual(await radky(page, "Memo2"), ["Bramborák", "Limonáda ZON"]);
  await prikaz(page, "seber bramborak");
  assert.deepEqual(await radky(page, "Memo3"), ["Bramborák"]);
  assert.deepEqual(await radky(page, "Memo2"), ["Limonáda ZON"]);
  assert.equal(await page.$eval("#Edit1", (e) => e.value), "", "the command line is emptied");
  // By mouse, the menu does the same as its key.
  await page.click("#Dal1");
  assert.equal(await viditelne(page, "Pkazy1"), true);
  await udalost(page, async () => {
    await page.click("#Pkazy1");
    await page.waitForSelector("#prikazy_form:not([hidden])");
    await page.click("#prikazy_form .Button1");
  });
  assert.equal(await viditelne(page, "prikazy_form"), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), "Edit1");
});

test("a screen reader hears the room after the answer, never the advert, and each pane whole", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  // Where an element's changes are told: the live region it lies in, or none.
  const zive = (id) => page.$eval(`#${id}`, (e) => {
    const l = e.closest("[aria-live], [role=log], [role=status], [role=alert]");
    return l ? l.getAttribute("aria-live") || l.getAttribute("role") : "off";
  });
  const ohlaseno = () => page.$eval("#ohlaseni_popisu", (e) => e.textContent);
  assert.equal(await zive("ohlaseni_popisu"), "polite");
  assert.equal(await page.$eval("#ohlaseni_popisu", (e) => e.getAttribute("aria-atomic")), "true");
  assert.equal(await zive("Memo6"), "off", "the advert is not told");
  assert.equal(await zive("Memo1"), "off", "the description pane itself is not told");
  // After the log's lines (the log tells them itself), the room the player came to.
  await klavesa(page, "F5");
  assert.equal(await ohlaseno(), popis("predsk").join("\n"));
  await prikaz(page, "z");
  assert.equal(await ohlaseno(), popis("salmo").join("\n"));
  // Staying in the room, or a command the game does not understand, tells nothing new.
  await page.evaluate(() => {
    window.zmenyOhlaseni = 0;
    new MutationObserver((m) => { window.zmenyOhlaseni += m.length; })
      .observe(document.getElementById("ohlaseni_popisu"), { childList: true, characterData: true, subtree: true });
  });
  await prikaz(page, "zkoumej kresbu");
  await prikaz(page, "xyz");
  assert.equal(await page.evaluate(() => window.zmenyOhlaseni), 0);

  // Each pane is read whole with its name: its lines are its description; the log's is its
  // latest answer.
  const strom = await page.accessibility.snapshot({ interestingOnly: false });
  const uzel = (u, nazev) => (u.name === nazev ? u : (u.children || []).reduce((n, d) => n || uzel(d, nazev), null));
  const slova = (t) => (t || "").replace(/\s+/g, " ").trim();
  assert.equal(slova(uzel(strom, "Co se nachází v okolí").description), "Bramborák Limonáda ZON");
  assert.equal(slova(uzel(strom, "Popis místnosti").description), slova(popis("salmo").join(" ")));
  assert.equal(slova(uzel(strom, "Vykonané příkazy").description),
    slova((await radky(page, "Memo4")).slice(-1).join(" ")));
  assert.equal(slova(uzel(strom, "Kam můžeš jít").description), slova((await radky(page, "Memo5")).join(" ")));

  // Escape in any pane brings the focus back to the command line; a pane reached by the
  // keyboard shows its ring.
  await page.focus("#Edit1");
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  assert.equal(await page.evaluate(() => document.activeElement.id), "Memo6");
  assert.equal(await page.$eval("#Memo6", (e) => getComputedStyle(e).outlineStyle), "solid");
  for (const id of ["Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"]) {
    await page.focus(`#${id}`);
    await page.keyboard.press("Escape");
    assert.equal(await page.evaluate(() => document.activeElement.id), "Edit1", id);
  }
  assert.deepEqual(page.chyby, []);
});

test("the chrome is the core's table: menus, captions, keys, hints, screen-reader names", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  for (const p of chrome.prvky) {
    const kde = p.okno === "hlavni_form" ? `#${p.jmeno}` : `#${p.okno} [data-jmeno="${p.jmeno}"]`;
    const el = await page.$eval(kde, (e) => ({
      text: e.textContent, title: e.getAttribute("title") || "", img: e.tagName === "IMG",
      nazev: e.tagName === "IMG" ? e.getAttribute("alt") : e.getAttribute("aria-label") || "",
      popis: e.getAttribute("aria-description") || "",
    }));
    if (p.text) assert.equal(el.text, p.text, kde);
    assert.equal(el.title, p.napoveda || "", kde);
    if (p.nazev || el.img) assert.equal(el.nazev, p.nazev || "", kde);
    if (p.popis) assert.equal(el.popis, p.popis, kde);
  }
  const menu = await page.$$eval("#MainMenu1 > .nabidka", (ns) => ns.map((n) => ({
    jmeno: n.querySelector(".hlavicka").id, text: n.querySelector(".hlavicka").textContent,
    alt: n.querySelector(".hlavicka").getAttribute("aria-keyshortcuts"),
    polozky: [...n.querySelector(".polozky").children].map((p) => [p.id,
      p.querySelector("span") ? p.querySelector("span").textContent : null,
      p.querySelector("kbd") ? p.querySelector("kbd").textContent : null]),
  })));
  assert.deepEqual(menu.map((m) => [m.jmeno, m.text]), chrome.nabidky.map((n) => [n.jmeno, n.titulek.replace("&", "")]));
  chrome.nabidky.forEach((n, i) => {
    assert.equal(menu[i].alt, "Alt+" + n.titulek.split("&")[1][0].toUpperCase());
    assert.deepEqual(menu[i].polozky, n.polozky.map((p) => [p.jmeno, p.text ?? null, p.klavesa ?? null]));
  });
  for (const o of chrome.okna) {
    assert.equal(await page.$eval(`#${o.jmeno} .titulek .nadpis`, (e) => e.textContent), o.nadpis);
    if (o.tlacitko) assert.equal(await page.$eval(`#${o.jmeno} .plocha .zavira`, (e) => e.textContent), o.tlacitko);
  }
  // A screen reader hears the command line by the table's name.
  assert.equal(chrome.prvky.find((p) => p.okno === "hlavni_form" && p.jmeno === "Edit1").nazev, "Příkazový řádek");
  const strom = await page.accessibility.snapshot({ interestingOnly: true });
  const najdi = (u) => (u.role === "textbox" ? [u.name] : []).concat(...(u.children || []).map(najdi));
  assert.deepEqual(najdi(strom), ["Příkazový řádek"]);
  // Each side window's item opens it at the item's key from the table.
  const polozky = chrome.nabidky.flatMap((n) => n.polozky);
  for (const [polozka, okno] of [["Pbh1", "pribeh_form"], ["Pkazy1", "prikazy_form"], ["About1", "about_form"]]) {
    await udalost(page, async () => {
      await page.keyboard.press(polozky.find((p) => p.jmeno === polozka).klavesa);
      await page.waitForSelector(`#${okno}:not([hidden])`, { timeout: 10000 });
      await page.click(`#${okno} .plocha .zavira`);
    });
  }
  assert.deepEqual(page.chyby, []);
});

test("Up and Down in the command line walk the commands sent", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  await klavesa(page, "F5");
  await prikaz(page, "z");
  await prikaz(page, "v");
  await prikaz(page, "v");  // a repeat is kept once
  assert.deepEqual(await radky(page, "Memo1"), popis("predsk"));
  const radek = (v) => page.waitForFunction((t) => document.querySelector("#Edit1").value === t,
    { timeout: 10000 }, v);
  await page.focus("#Edit1");
  await page.keyboard.type("roz");
  for (const [k, ocekavano] of [["ArrowUp", "v"], ["ArrowUp", "z"], ["ArrowUp", "z"],
    ["ArrowDown", "v"], ["ArrowDown", "roz"], ["ArrowUp", "v"]]) {
    await page.keyboard.press(k);
    await radek(ocekavano);
  }
  // Escape empties the line and leaves the history's walk: Up starts again from the newest.
  await page.keyboard.press("Escape");
  await radek("");
  await page.keyboard.press("ArrowUp");
  await radek("v");
  await page.keyboard.press("ArrowUp");
  await radek("z");
  // A recalled command runs as typed: west again, from the intro's hall.
  await udalost(page, () => page.keyboard.press("Enter"));
  assert.deepEqual(await radky(page, "Memo1"), popis("salmo"));
  assert.equal((await radky(page, "Memo4")).at(-1), ">> Jdeš na západ");
  assert.equal(await page.$eval("#Edit1", (e) => e.value), "");
  assert.deepEqual(page.chyby, []);
});

// Whether a click at the middle of `sel` (or at `x`, `y` within it) reaches it.
const naBode = (page, sel, x = 0.5, y = 0.5) => page.$eval(sel, (e, x, y) => {
  const r = e.getBoundingClientRect();
  return e.contains(document.elementFromPoint(r.left + r.width * x, r.top + r.height * y));
}, x, y);

// `zpet`: how the main window takes the focus back from the final window: "zavrit" its close
// button, "okno" a click into the main window's caption, "menu" a tap on its menu bar.
async function pruchod({ url, browser }, obrazovka, zpet) {
  const page = await otevri(browser, url, obrazovka);
  const vstup = fs.readFileSync(path.join(koren, "tests/e2e/walkthrough.in"), "utf8").split("\n")
    .filter((r) => r !== "" && !r.startsWith("#"));
  const zahrej = async (radky) => {
    for (const r of radky) {
      if (r === ":nova") await klavesa(page, "F5");
      else await prikaz(page, r);
    }
  };
  const bomba = vstup.lastIndexOf("nainstaluj bombu");
  await zahrej(vstup.slice(0, bomba + 1));
  assert.equal(await viditelne(page, "posledni_form"), true);
  const konec = await page.$$eval("#posledni_form .p-Memo1 > *", (els) => els.map((e) => e.textContent));
  assert.equal(konec[0], "Položil jsi bombu na podlahu, aktivoval jsi ji a koštětem jsi ji ");
  assert.equal(konec.length, 15);
  assert.equal(await page.$eval("#posledni_form .p-Label2", (e) => e.textContent), "ROŽ");
  assert.equal(await page.$eval("#Edit1", (e) => e.readOnly), true);
  assert.equal(await zakazano(page, "Novhra1"), true);
  // Closing the final window gives the main window the focus back: the intro reset greys the save.
  assert.equal(await zakazano(page, "Uloitstvajchru1"), false);
  // The final window opens in view over the main window: the page does not scroll away, and the
  // main window's caption or menu bar stays within reach above it.
  await vidiCelou(page, "the final window open");
  await vObrazovce(page, "#posledni_form", "the final window");
  assert.ok(await naBode(page, "#posledni_form .zavrit"), "the final window's close button covered");
  if (!obrazovka.isMobile) assert.ok(await naBode(page, "#zpet_prikaz"), "the take-back button covered");
  if (zpet === "zavrit") {
    await udalost(page, () => page.click("#posledni_form .zavrit"));
    assert.equal(await viditelne(page, "posledni_form"), false);
  } else {
    // A click into the main window while the final window stays open.
    if (zpet === "okno") {
      assert.ok(await naBode(page, "#hlavni_form > .titulek", 0.1), "the main window's caption covered");
      await udalost(page, () => page.click("#hlavni_form > .titulek"));
    } else {
      assert.ok(await naBode(page, "#Akce1"), "the main window's menu covered");
      await udalost(page, () => page.tap("#Akce1"));
    }
    assert.equal(await viditelne(page, "posledni_form"), true);
    await page.waitForFunction(() => document.activeElement.id === "Edit1", { timeout: 5000 });
    if (zpet === "menu") {
      // The menu the tap opened, put away again.
      await page.tap("#Akce1");
      await page.waitForSelector("#menu_Akce1", { hidden: true });
    }
  }
  assert.equal(await zakazano(page, "Uloitstvajchru1"), true);
  await zahrej(vstup.slice(bomba + 1));
  // The log lines of the terminal's transcript from the new game on: the lines that are no
  // pane heading, no pane line, no window and no input line.
  const vystup = fs.readFileSync(path.join(koren, "tests/e2e/walkthrough.out"), "utf8").split("\n");
  const od = vystup.indexOf(">> Spuštění hry");
  const log = vystup.slice(od).filter((r) => r !== "" && !r.startsWith("[") && !r.startsWith("  ") && !r.startsWith("»"));
  const naStrance = (await radky(page, "Memo4")).filter((r) => r !== "");
  assert.ok(log.length > 100);
  assert.deepEqual(naStrance, log);
  // F5 does nothing now; the read-only line takes no typing.
  const log2 = await radky(page, "Memo4");
  await page.keyboard.press("F5");
  await page.focus("#Edit1");
  await page.keyboard.type("s");
  assert.equal(await page.$eval("#Edit1", (e) => e.value), "");
  assert.equal(await page.$("dialog[open]"), null);
  assert.deepEqual(await radky(page, "Memo4"), log2);
  assert.deepEqual(page.chyby, []);
}
test("the walkthrough to the final window gives the transcript's log; closing the final window resets",
  (p) => pruchod(p, { width: 1280, height: 800 }, "zavrit"));
test("the walkthrough again; a click back into the main window resets", (p) => pruchod(p, { width: 1280, height: 800 }, "okno"));
test("the walkthrough on a phone; a tap on the main window's menu bar resets", (p) => pruchod(p, telefon, "menu"));

test("a second new game asks: No keeps the game, Yes starts again", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  await klavesa(page, "F5");
  await prikaz(page, "z");
  await prikaz(page, "seber bramborak");
  const log = await radky(page, "Memo4");
  const pred = await page.evaluate(() => window.kravalon.udalosti);
  await page.keyboard.press("F5");
  assert.deepEqual(await box(page), { nadpis: "Confirm", text: "Opravdu chcete začít novou hru ?", tlacitka: ["Yes", "No"] });
  await odpovez(page, "No");
  assert.deepEqual(await radky(page, "Memo4"), log);
  assert.deepEqual(await radky(page, "Memo1"), popis("salmo"));
  assert.deepEqual(await radky(page, "Memo3"), ["Bramborák"]);
  assert.equal(await page.evaluate((n) => window.kravalon.udalosti, pred) > pred, true);
  // Closing the box with Escape is No as well.
  await page.keyboard.press("F5");
  await box(page);
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => !document.querySelector("dialog[open]"));
  assert.deepEqual(await radky(page, "Memo4"), log);
  await page.click("#Akce1");
  await page.click("#Novhra1");
  await box(page);
  await odpovez(page, "Yes");
  assert.deepEqual(await radky(page, "Memo4"), [">> Spuštění hry"]);
  assert.deepEqual(await radky(page, "Memo1"), popis("predsk"));
  assert.deepEqual(await radky(page, "Memo3"), ["Nic u sebe nemáš"]);
  // Quitting asks too; No leaves the window as it is.
  await page.keyboard.press("F10");
  assert.equal((await box(page)).text, "Opravdu chcete ukončit hru Kravalon ?");
  await odpovez(page, "No");
  assert.equal(await viditelne(page, "hlavni_form"), true);
  await prikaz(page, "konec");
  assert.equal(await viditelne(page, "hlavni_form"), false);
  assert.equal(await viditelne(page, "ukonceno"), true);
});

test("About in the intro: the window, then the room dispatch enters predsk and says so", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  const pred = await page.evaluate(() => window.kravalon.udalosti);
  await page.keyboard.press("F8");
  await page.waitForSelector("#about_form:not([hidden])");
  assert.equal(await page.$eval("#about_form .nadpis", (e) => e.textContent), "Kravalon - About");
  // Modal: the core waits; nothing has been entered yet.
  assert.equal((await radky(page, "Memo1"))[0], "Vítá Vás hra Kravalon.");
  await page.click("#about_form .a-Button1");
  await page.waitForFunction((n) => window.kravalon.udalosti > n, {}, pred);
  assert.deepEqual(await radky(page, "Memo1"), popis("predsk"));
  assert.equal((await radky(page, "Memo4")).at(-1), ">> Data byla změněna.");
  assert.equal(await zakazano(page, "Uloitstvajchru1"), true);
  assert.deepEqual(page.chyby, []);
});

test("a missing description file or help: the error box, and the game as it was", async ({ urlChybi, browser }) => {
  const page = await otevri(browser, urlChybi);
  const log = await radky(page, "Memo4");
  await page.keyboard.press("F5");
  assert.deepEqual(await box(page), { nadpis: "Kravalon", text: "Cannot open file data/predsk.dat.", tlacitka: ["OK"] });
  await odpovez(page, "OK");
  assert.deepEqual(await radky(page, "Memo4"), log, "the log is not cleared");
  assert.equal(await zakazano(page, "Uloitstvajchru1"), true, "the save stays greyed");
  assert.equal(await page.evaluate(() => document.activeElement.id), "Edit1");
  // No help file: the box stands over the open help window, which keeps its text.
  const pred = await page.evaluate(() => window.kravalon.udalosti);
  await page.keyboard.press("F1");
  assert.deepEqual(await box(page), { nadpis: "Kravalon", text: "Cannot open file napoveda.hlp.", tlacitka: ["OK"] });
  assert.equal(await viditelne(page, "napoveda_form"), true);
  await page.$$eval("dialog[open] button", (bs) => bs[0].click());
  await page.waitForFunction(() => !document.querySelector("dialog[open]"));
  assert.equal(await viditelne(page, "napoveda_form"), true);
  await page.click("#napoveda_form .zavrit");
  await page.waitForFunction((n) => window.kravalon.udalosti > n, {}, pred);
  assert.deepEqual(await radky(page, "Memo4"), log);
  assert.deepEqual(page.chyby, []);
});

test("a save survives a reload; the slot goes out and comes in as the two files", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  await klavesa(page, "F5");
  await prikaz(page, "z");
  await prikaz(page, "seber bramborak");
  await klavesa(page, "F2");
  assert.equal((await radky(page, "Memo4")).at(-1), ">> Hra uložena.");
  await page.reload();
  await pripraveno(page);
  assert.deepEqual(await radky(page, "Memo3"), ["Nic u sebe nemáš"]);
  await klavesa(page, "F3");
  assert.equal((await radky(page, "Memo4")).at(-1), ">> Hra nahrána.");
  assert.deepEqual(await radky(page, "Memo1"), popis("salmo"));
  assert.deepEqual(await radky(page, "Memo3"), ["Bramborák"]);
  // The files as the desktop writes them: 18 records, the room code with no line end.
  const slot = await page.evaluate(() => ({
    o: [...FS.readFile("/save/save_o.sav")], m: new TextDecoder().decode(FS.readFile("/save/save_m.sav")),
  }));
  assert.equal(slot.o.length, 72);
  assert.deepEqual(slot.o.slice(0, 8), [2, 0, 0, 0, 1, 0, 0, 0]);
  assert.equal(slot.m, "salmo");
  // Download: the two files, byte for byte.
  const stazeno = await stahni(page, "#stahnout", ["save_o.sav", "save_m.sav"]);
  assert.deepEqual([...fs.readFileSync(path.join(stazeno, "save_o.sav"))], slot.o);
  assert.equal(fs.readFileSync(path.join(stazeno, "save_m.sav"), "latin1"), "salmo");
  // Upload: a slot from elsewhere, with the room code ended by CR LF as another tool writes it.
  const nahrat = fs.mkdtempSync(path.join(require("os").tmpdir(), "kravalon-nahrat-"));
  const zaznamy = Buffer.alloc(72);
  for (let i = 0; i < 18; i++) zaznamy.writeInt32LE(1, i * 4);
  zaznamy.writeInt32LE(2, 9 * 4);  // the book, carried
  fs.writeFileSync(path.join(nahrat, "save_o.sav"), zaznamy);
  fs.writeFileSync(path.join(nahrat, "save_m.sav"), "vchod\r\n");
  const vyber = await page.$("#soubory_slotu");
  await vyber.uploadFile(path.join(nahrat, "save_o.sav"), path.join(nahrat, "save_m.sav"));
  await page.waitForFunction(() => /nahrána/.test(document.getElementById("oznameni").textContent));
  await page.reload();
  await pripraveno(page);
  await klavesa(page, "F3");
  assert.deepEqual(await radky(page, "Memo1"), popis("vchod"));
  assert.deepEqual(await radky(page, "Memo3"), ["Kniha"]);
  fs.rmSync(stazeno, { recursive: true, force: true });
  fs.rmSync(nahrat, { recursive: true, force: true });
});

// The journal of the game in IndexedDB: a reload offers the game, which comes back as it was;
// a command taken back; the transcript; a journal of another version said in one line.
test("a reload offers the game in progress; Zpět and Ctrl+Z take back; the transcript downloads", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  assert.equal(await viditelne(page, "pokracovat"), false, "nothing to continue on a first visit");
  const zapsano = () => page.evaluate(() => window.kravalon.denikHotovo());
  await klavesa(page, "F5");
  await prikaz(page, "z");
  await prikaz(page, "seber bramborak");
  assert.ok(await zapsano() >= 3, "a write after each event");
  const okno = async () => {
    const o = {};
    for (const id of ["Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"]) o[id] = await radky(page, id);
    o.save = await zakazano(page, "Uloitstvajchru1");
    return o;
  };
  const predtim = await okno();
  await page.reload();
  await pripraveno(page);
  assert.equal((await radky(page, "Memo1"))[0], "Vítá Vás hra Kravalon.", "the page starts as ever");
  assert.equal(await viditelne(page, "pokracovat"), true);
  assert.equal(await page.$eval("#pokracovat", (b) => b.closest("#hlavni_form")), null, "outside the window's frame");
  await udalost(page, () => page.click("#pokracovat"));
  assert.deepEqual(await okno(), predtim);
  assert.equal(await viditelne(page, "pokracovat"), false);

  // Ctrl+Z in the empty command line, then the button: two commands back.
  await page.focus("#Edit1");
  await udalost(page, async () => {
    await page.keyboard.down("Control");
    await page.keyboard.press("z");
    await page.keyboard.up("Control");
  });
  assert.deepEqual(await radky(page, "Memo3"), ["Nic u sebe nemáš"]);
  assert.deepEqual(await radky(page, "Memo2"), ["Bramborák", "Limonáda ZON"]);
  assert.deepEqual(await radky(page, "Memo4"), [">> Spuštění hry", ">> Jdeš na západ"]);
  await udalost(page, () => page.click("#zpet_prikaz"));
  assert.deepEqual(await radky(page, "Memo1"), popis("predsk"));
  assert.deepEqual(await radky(page, "Memo4"), [">> Spuštění hry"]);
  assert.equal(await page.evaluate(() => document.activeElement.id), "Edit1");

  // The transcript of the game as it stands now, as a file.
  await prikaz(page, "s");
  const stazeno = await stahni(page, "#stahnout_zaznam", ["zaznam_hry.txt"]);
  const soubor = path.join(stazeno, "zaznam_hry.txt");
  const zaznam = fs.readFileSync(soubor, "utf8");
  assert.equal(zaznam, await page.evaluate(() => window.kravalon.zaznam()));
  assert.match(zaznam, /^» :nova\n>> Spuštění hry\n\[Popis\]\n/m);
  assert.match(zaznam, /^» s\n>> Jdeš na sever\n\[Popis\]\n/m);
  assert.doesNotMatch(zaznam, /bramborak|Jdeš na západ/, "what was taken back is not in it");
  fs.rmSync(stazeno, { recursive: true, force: true });

  // The journal is written after every event, an event a record: it ends with "s".
  await zapsano();
  const denik = await page.evaluate(() => window.kravalon.ulozenyDenik());
  assert.match(denik, /^Kravalon 3 - deník rozehrané hry, verze 1\nsemeno 0\na\nm nova\n/);
  assert.match(denik, /\nt s\ne\n$/);
  assert.doesNotMatch(denik, /bramborak/, "what was taken back is no longer kept");
  // A journal of another version: one line saying so, nothing offered, the page as ever.
  await page.evaluate(() => new Promise((hotovo) => {
    indexedDB.open("kravalon-denik").onsuccess = (e) => {
      const t = e.target.result.transaction("udalosti", "readwrite");
      t.objectStore("udalosti").put("Kravalon 3 - deník rozehrané hry, verze 9\nsemeno 0\n", -1);
      t.oncomplete = hotovo;
    };
  }));
  await page.reload();
  await pripraveno(page);
  assert.equal(await page.$eval("#nacitani", (e) => e.textContent), "Rozehraná hra se nedá obnovit: její záznam je z jiné verze hry.");
  assert.equal(await viditelne(page, "pokracovat"), false);
  await klavesa(page, "F5");
  assert.deepEqual(await radky(page, "Memo4"), [">> Spuštění hry"]);
  assert.deepEqual(page.chyby, []);
});

test("two tabs: each writes its whole journal after the other's, so that a reload offers one of them unmixed", async ({ url, browser }) => {
  const a = await otevri(browser, url);
  await klavesa(a, "F5");
  await prikaz(a, "z");
  await a.evaluate(() => window.kravalon.denikHotovo());
  const b = await otevri(browser, url);
  await udalost(b, () => b.click("#pokracovat"));
  await b.keyboard.press("F5");
  assert.equal((await box(b)).text, "Opravdu chcete začít novou hru ?");
  await odpovez(b, "Yes");
  await b.evaluate(() => window.kravalon.denikHotovo());
  await prikaz(a, "seber bramborak");
  await a.evaluate(() => window.kravalon.denikHotovo());
  const denik = await a.evaluate(() => window.kravalon.ulozenyDenik());
  assert.match(denik, /^Kravalon 3 - deník rozehrané hry, verze 1\nsemeno 0\na\nm nova\nt z\ne\nt seber bramborak\ne\n$/,
    "tab A's journal whole, nothing of B's");
  await b.reload();
  await pripraveno(b);
  await udalost(b, () => b.click("#pokracovat"));
  assert.deepEqual(await radky(b, "Memo3"), ["Bramborák"]);
  assert.deepEqual(a.chyby, []);
  assert.deepEqual(b.chyby, []);
});

test("the bomb taken back closes the final window; a new game declines the offered one", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  const radkyPruchodu = fs.readFileSync(path.join(koren, "tests/e2e/walkthrough.in"), "utf8")
    .split("\n").filter((r) => r && !r.startsWith("#"));
  const konec = radkyPruchodu.lastIndexOf("nainstaluj bombu");
  for (const r of radkyPruchodu.slice(0, konec + 1)) {
    if (r === ":nova") await klavesa(page, "F5");
    else await prikaz(page, r);
  }
  assert.equal(await viditelne(page, "posledni_form"), true);
  await udalost(page, () => page.click("#zpet_prikaz"));
  assert.equal(await viditelne(page, "posledni_form"), false);
  assert.equal(await page.$eval("#Edit1", (e) => e.readOnly), false);
  assert.equal(await zakazano(page, "Novhra1"), false);
  await prikaz(page, "nainstaluj bombu");
  assert.equal(await viditelne(page, "posledni_form"), true);
  await page.evaluate(() => window.kravalon.denikHotovo());
  await page.reload();
  await pripraveno(page);
  await udalost(page, () => page.click("#pokracovat"));
  assert.equal(await viditelne(page, "posledni_form"), true, "the game comes back with its final window");
  await page.reload();
  await pripraveno(page);
  assert.equal(await viditelne(page, "pokracovat"), true);
  await klavesa(page, "F5");
  assert.equal(await viditelne(page, "pokracovat"), false, "a new game gives the offered one up");
  assert.deepEqual(page.chyby, []);
});

test("on a phone the offered game opens the row behind Více, and a new game closes it again", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  await page.setViewport({ width: 390, height: 800, isMobile: true, hasTouch: true });
  await klavesa(page, "F5");
  await prikaz(page, "z");
  await page.evaluate(() => window.kravalon.denikHotovo());
  await page.reload();
  await pripraveno(page);
  assert.equal(await viditelne(page, "pokracovat"), true, "the offer in view without a tap on Více");
  assert.equal(await page.$eval("#vic", (b) => b.getAttribute("aria-expanded")), "true");
  // A command in the intro is none; a new game is.
  await prikaz(page, "s");
  assert.equal(await viditelne(page, "pokracovat"), true);
  await klavesa(page, "F5");
  assert.equal(await viditelne(page, "pokracovat"), false);
  assert.equal(await viditelne(page, "slot"), false, "the row put away again");
  assert.deepEqual(page.chyby, []);
});

test("on a phone the offer after a reload lies free above the text size, and a tap on it continues", async ({ url, browser }) => {
  const page = await otevri(browser, url, telefon);
  await klavesa(page, "F5");
  await prikaz(page, "z");
  await page.evaluate(() => window.kravalon.denikHotovo());
  await page.reload();
  await pripraveno(page);
  await page.waitForSelector("#pokracovat", { visible: true });
  // The row of the text size goes below the slot's row as soon as both are laid out.
  await page.waitForFunction(() => document.getElementById("nastaveni").getBoundingClientRect().top >=
    document.getElementById("slot").getBoundingClientRect().bottom - 0.5, { timeout: 5000 });
  assert.ok(await naBode(page, "#pokracovat"), "the offer covered");
  await vObrazovce(page, "#pokracovat", "the offer");
  await udalost(page, () => page.tap("#pokracovat"));
  assert.deepEqual(await radky(page, "Memo1"), popis("salmo"));
  assert.equal(await viditelne(page, "pokracovat"), false);
  assert.deepEqual(page.chyby, []);
});

test("on a phone a side window lies over Více, and its close button closes only the window", async ({ url, browser }) => {
  const page = await otevri(browser, url, telefon);
  const vic = await obdelnik(page, "#vic");
  for (const [klic, okno] of [["F1", "napoveda_form"], ["F4", "pribeh_form"], ["F6", "prikazy_form"], ["F8", "about_form"]]) {
    const pred = await page.evaluate(() => window.kravalon.udalosti);
    await page.keyboard.press(klic);
    await page.waitForSelector(`#${okno}:not([hidden])`);
    // Where "Více" lies, the window's title bar is drawn as if there were no "Více" at all.
    const obraz = () => page.screenshot({ clip: { x: vic.left, y: vic.top, width: vic.width, height: vic.height } });
    const s = await obraz();
    await page.$eval("#vic", (e) => { e.style.visibility = "hidden"; });
    const bez = await obraz();
    await page.$eval("#vic", (e) => { e.style.visibility = ""; });
    assert.ok(s.equals(bez), `${klic}: "Více" drawn over the window's title bar`);
    assert.ok(await naBode(page, `#${okno} .zavrit`), `${klic}: the close button covered`);
    await page.tap(`#${okno} .zavrit`);
    await page.waitForFunction((n) => window.kravalon.udalosti > n, { timeout: 10000 }, pred);
    assert.equal(await viditelne(page, okno), false);
    assert.equal(await page.$eval("#obal", (e) => e.classList.contains("vic")), false, `${klic}: the row behind Více opened`);
    assert.equal(await viditelne(page, "slot"), false);
  }
  assert.deepEqual(page.chyby, []);
});

test("on a phone the story's whole text lies within the screen's width and above its button", async ({ url, browser }) => {
  const page = await otevri(browser, url, telefon);
  const pred = await page.evaluate(() => window.kravalon.udalosti);
  await page.keyboard.press("F4");
  await page.waitForSelector("#pribeh_form:not([hidden])");
  const sirka = await page.evaluate(() => innerWidth);
  const text = await obdelnik(page, "#pribeh_form .Memo1"), tlacitko = await obdelnik(page, "#pribeh_form .Button1");
  for (const [r, co] of [[text, "text"], [tlacitko, "button"]]) {
    assert.ok(r.left >= 0 && r.right <= sirka + 0.5, `the story's ${co} from ${r.left} to ${r.right}, the screen ${sirka} wide`);
  }
  assert.ok(text.bottom <= tlacitko.top, `the story's text down to ${text.bottom}, its button from ${tlacitko.top}`);
  const posledni = await obdelnik(page, "#pribeh_form .Memo1 > :last-child");
  assert.ok(posledni.bottom <= text.bottom + 0.5, `the last line at ${posledni.bottom} below its box (${text.bottom})`);
  await page.tap("#pribeh_form .Button1");
  await page.waitForFunction((n) => window.kravalon.udalosti > n, { timeout: 10000 }, pred);
  assert.deepEqual(page.chyby, []);
});

test("the help shows the help file's text; closing it leaves the game", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  await klavesa(page, "F5");
  const pred = await page.evaluate(() => window.kravalon.udalosti);
  await page.keyboard.press("F1");
  await page.waitForSelector("#napoveda_form:not([hidden])");
  const odstavce = await page.$$eval("#RichEdit1 > p", (ps) => ps.map((p) => p.textContent));
  const ocekavane = fs.readFileSync(napovedaSoubor, "utf8").split("\n");
  ocekavane.pop();
  assert.ok(ocekavane.length > 10);
  assert.deepEqual(odstavce, ocekavane);
  assert.equal(await page.$eval("#napoveda_form .titulek .nadpis", (e) => e.textContent), "Kravalon - Nápověda");
  assert.equal(await page.$eval("#hlavni_form", (e) => e.inert), true, "the help is modal");
  assert.equal(await page.$eval("#napoveda_form .zavrit", (e) => e.getAttribute("aria-label")), "Zavřít");
  await page.click("#napoveda_form .zavrit");
  await page.waitForFunction((n) => window.kravalon.udalosti > n, {}, pred);
  assert.equal(await viditelne(page, "napoveda_form"), false);
  assert.deepEqual(await radky(page, "Memo4"), [">> Spuštění hry"]);
  assert.equal(await zakazano(page, "Uloitstvajchru1"), false);
});

test("after the first visit the site plays offline", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller || true);
  await page.setOfflineMode(true);
  await page.reload();
  await pripraveno(page);
  await klavesa(page, "F5");
  await prikaz(page, "z");
  assert.deepEqual(await radky(page, "Memo1"), popis("salmo"));
  assert.equal(await page.$eval("#Image1", (e) => e.complete && e.naturalWidth > 0), true, "the emblem from the cache");
  await page.setOfflineMode(false);
});

test("on a phone the window scales down and the command line stays usable", async ({ url, browser }) => {
  const page = await otevri(browser, url, { width: 390, height: 844, isMobile: true, hasTouch: true });
  const sirka = await page.$eval("#hlavni_form", (e) => e.getBoundingClientRect().width);
  assert.ok(sirka <= 390 && sirka > 350, `window width ${sirka}`);
  const radek = await page.$eval("#Edit1", (e) => e.getBoundingClientRect().height);
  assert.ok(radek >= 36, `command line height ${radek}`);
  await page.tap("#Akce1");
  const polozka = await page.$eval("#Novhra1", (e) => e.getBoundingClientRect().height);
  assert.ok(polozka >= 30, `menu item height ${polozka}`);
  await udalost(page, () => page.tap("#Novhra1"));
  assert.deepEqual(await radky(page, "Memo4"), [">> Spuštění hry"]);
  await page.tap("#Edit1");
  await page.keyboard.type("z");
  await udalost(page, () => page.keyboard.press("Enter"));
  assert.deepEqual(await radky(page, "Memo1"), popis("salmo"));
});

// --- The page on every screen ------------------------------------------------------------

const obdelnik = (page, sel) => page.$eval(sel, (e) => {
  const r = e.getBoundingClientRect();
  return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
});
// Nothing scrolled and nothing to scroll; the description's top and the command line in view.
async function vidiCelou(page, kdy) {
  // What a visitor sees is the page as its next frame draws it: the row below the window may have
  // changed in the last task, and the page fits itself to it (a ResizeObserver) before that frame.
  await page.evaluate(() => new Promise((hotovo) => requestAnimationFrame(() => requestAnimationFrame(hotovo))));
  const p = await page.evaluate(() => ({ x: scrollX, y: scrollY, sirka: innerWidth, vyska: innerHeight,
    sw: document.documentElement.scrollWidth, sh: document.documentElement.scrollHeight }));
  assert.deepEqual([p.x, p.y], [0, 0], `${kdy}: the page is scrolled`);
  assert.ok(p.sw <= p.sirka && p.sh <= p.vyska, `${kdy}: the page scrolls (${p.sw} × ${p.sh})`);
  const popis = await obdelnik(page, "#Memo1"), radek = await obdelnik(page, "#Edit1");
  assert.ok(popis.top >= 0 && popis.top < p.vyska, `${kdy}: the description's top at ${popis.top}`);
  assert.ok(radek.top >= 0 && radek.bottom <= p.vyska && radek.right <= p.sirka, `${kdy}: the command line at ${JSON.stringify(radek)}`);
}
async function vObrazovce(page, sel, kdy) {
  const r = await obdelnik(page, sel);
  const v = await page.evaluate(() => [innerWidth, innerHeight]);
  assert.ok(r.left >= 0 && r.top >= 0 && r.right <= v[0] + 0.5 && r.bottom <= v[1] + 0.5,
    `${kdy}: ${sel} at ${JSON.stringify(r)} outside ${v}`);
  return r;
}
// Every visible button in the page at least 44 × 44 px.
async function prstem(page, kdy) {
  const male = await page.$$eval("button", (bs) => bs.filter((b) => b.offsetParent !== null).map((b) => {
    const r = b.getBoundingClientRect();
    return { b: b.id || b.className || b.textContent, w: r.width, h: r.height };
  }).filter((r) => r.w < 44 || r.h < 44));
  assert.deepEqual(male, [], `${kdy}: buttons smaller than 44 px`);
}
// The contrast of a text's colour against the first opaque background behind it.
async function kontrasty(page, sely) {
  return page.evaluate((sely) => {
    const rgb = (c) => c.match(/[\d.]+/g).map(Number);
    const l = (c) => {
      const [r, g, b] = rgb(c).slice(0, 3).map((v) => v / 255).map((v) => v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const pozadi = (e) => {
      for (; e; e = e.parentElement) {
        const c = getComputedStyle(e).backgroundColor;
        if (rgb(c).length < 4 || rgb(c)[3] > 0) return c;
      }
      return "rgb(255, 255, 255)";
    };
    return sely.map((sel) => {
      const e = document.querySelector(sel);
      const a = l(getComputedStyle(e).color), b = l(pozadi(e));
      return { sel, pomer: (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05) };
    });
  }, sely);
}

const obrazovky = [
  { sirka: 1024, vyska: 600 }, { sirka: 1280, vyska: 800 }, { sirka: 1366, vyska: 768 }, { sirka: 1920, vyska: 1080 },
  { sirka: 390, vyska: 844, telefon: true }, { sirka: 360, vyska: 640, telefon: true },
];
test("the window fits every screen: no scroll after load, F5 and a command; side windows and boxes in view; a phone layout", async ({ url, browser }) => {
  for (const o of obrazovky) {
    const kde = `${o.sirka} × ${o.vyska}`;
    const page = await otevri(browser, url, { width: o.sirka, height: o.vyska, isMobile: !!o.telefon, hasTouch: !!o.telefon });
    await vidiCelou(page, `${kde} after load`);
    if (o.telefon) {
      // The window fills the screen to its foot: the command line is its last row.
      const [radek, okno] = [await obdelnik(page, "#Edit1"), await obdelnik(page, "#hlavni_form")];
      assert.ok(okno.bottom - radek.bottom < 12, `${kde}: the command line ends at ${radek.bottom}, the window at ${okno.bottom}`);
    }
    await klavesa(page, "F5");
    await vidiCelou(page, `${kde} after F5`);
    await prikaz(page, "z");
    assert.deepEqual(await radky(page, "Memo1"), popis("salmo"));
    await vidiCelou(page, `${kde} after a command`);
    // A side window and a box open inside the viewport.
    const pred = await page.evaluate(() => window.kravalon.udalosti);
    await page.keyboard.press("F6");
    await page.waitForSelector("#prikazy_form:not([hidden])");
    const okno = await vObrazovce(page, "#prikazy_form", kde);
    if (o.telefon) await prstem(page, `${kde}, the command list`);
    await page.click("#prikazy_form .Button1");
    await page.waitForFunction((n) => window.kravalon.udalosti > n, {}, pred);
    await page.keyboard.press("F10");
    await box(page);
    await vObrazovce(page, "dialog[open]", kde);
    if (o.telefon) await prstem(page, `${kde}, a box`);
    else {
      // The box is scaled with the window: its caption is as tall as the main window's.
      const titulek = await obdelnik(page, "#hlavni_form > .titulek");
      const boxu = await obdelnik(page, "dialog[open] .titulek");
      assert.ok(Math.abs(titulek.height - boxu.height) < 1.5, `${kde}: the box's caption ${boxu.height}, the window's ${titulek.height}`);
      const s = titulek.height / 19;
      assert.ok(Math.abs(okno.width - 295 * s) < 2, `${kde}: the command list ${okno.width} wide at the scale ${s}`);
    }
    await odpovez(page, "No");
    await vidiCelou(page, `${kde} after the box`);
    if (o.telefon) {
      // Text of 16 px and more in every pane, fingers' targets, readable colours.
      for (const id of ["Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"]) {
        const vyska = await page.$eval(`#${id} > div`, (e) => e.getBoundingClientRect().height);
        const velikost = await page.$eval(`#${id}`, (e) => parseFloat(getComputedStyle(e).fontSize));
        assert.ok(vyska >= 16 && velikost >= 16, `${kde}: ${id} lines ${vyska} px high, ${velikost} px text`);
      }
      await prstem(page, kde);
      await page.tap("#Akce1");
      await page.waitForSelector("#menu_Akce1:not([hidden])");
      await prstem(page, `${kde}, the menu open`);
      await page.tap("#Akce1");
      // The slot's files and the text size under "Více": in view and for fingers.
      await page.tap("#vic");
      await page.waitForSelector("#nastaveni", { visible: true });
      await vObrazovce(page, "#slot", `${kde}, Více`);
      await vObrazovce(page, "#nastaveni", `${kde}, Více`);
      await prstem(page, `${kde}, Více`);
      await page.tap("#vic");
      await page.waitForSelector("#nastaveni", { hidden: true });
      const slabe = (await kontrasty(page, ["#Memo1 > div", "#Memo2 > div", "#Memo3 > div", "#Memo4 > div", "#Memo5 > div",
        "#Memo6 > div", "#Label1", "#Label2", "#StaticText9", "#Akce1"])).filter((k) => k.pomer < 4.5);
      assert.deepEqual(slabe, [], `${kde}: contrast below 4.5:1`);
      assert.equal(await page.$eval("#Edit1", (e) => e.getAttribute("enterkeyhint")), "send");
      assert.equal(await page.$eval("#Edit1", (e) => e.getAttribute("autocapitalize")), "off");
      assert.equal(await page.$eval("#Edit1", (e) => e.getAttribute("autocorrect")), "off");
      // The on-screen keyboard takes the lower part of the screen: the window shrinks above it.
      await page.setViewport({ width: o.sirka, height: Math.round(o.vyska * 0.55), isMobile: true, hasTouch: true });
      await page.waitForFunction(() => document.getElementById("Edit1").getBoundingClientRect().bottom <= innerHeight,
        { timeout: 5000 });
      await vidiCelou(page, `${kde} with the on-screen keyboard`);
    }
    assert.deepEqual(page.chyby || [], []);
    await page.close();
  }
});

// The height in device pixels of a line of the description.
const radekPopisu = (page) => page.$eval("#Memo1 > div", (e) => e.getBoundingClientRect().height * devicePixelRatio);
test("the browser's zoom and the page's own text size make the game bigger; the size is remembered", async ({ url, browser }) => {
  const page = await otevri(browser, url, { width: 1366, height: 768 });
  const pri100 = await radekPopisu(page);
  // 200 %: half the viewport at twice the pixel ratio.
  await page.setViewport({ width: 683, height: 384, deviceScaleFactor: 2 });
  await page.waitForFunction((h) => document.querySelector("#Memo1 > div").getBoundingClientRect().height * devicePixelRatio > h,
    { timeout: 5000 }, pri100 + 1);
  const okno = await obdelnik(page, "#hlavni_form");
  const sirka = await page.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(okno.left >= 0 && okno.top >= 0 && okno.right <= sirka, `cut off at 200 %: ${JSON.stringify(okno)}`);
  // A side window still opens inside the viewport.
  const pred = await page.evaluate(() => window.kravalon.udalosti);
  await page.keyboard.press("F4");
  await page.waitForSelector("#pribeh_form:not([hidden])");
  await vObrazovce(page, "#pribeh_form", "the story at 200 %");
  await page.click("#pribeh_form .Button1");
  await page.waitForFunction((n) => window.kravalon.udalosti > n, {}, pred);
  // The page's own control, at 100 %.
  await page.setViewport({ width: 1366, height: 768 });
  await page.waitForFunction((h) => Math.abs(document.querySelector("#Memo1 > div").getBoundingClientRect().height - h) < 0.5,
    { timeout: 5000 }, pri100);
  assert.equal(await page.$eval("#mensi", (e) => e.disabled), true);
  await page.click("#vetsi");
  await page.click("#vetsi");
  assert.equal(await page.$eval("#velikost", (e) => e.textContent), "150 %");
  const vetsi = await radekPopisu(page);
  assert.ok(vetsi > pri100 * 1.4, `150 %: a line ${vetsi} px against ${pri100}`);
  await page.reload();
  await pripraveno(page);
  assert.equal(await page.$eval("#velikost", (e) => e.textContent), "150 %");
  assert.ok(Math.abs(await radekPopisu(page) - vetsi) < 0.5, "the size is remembered");
  await page.click("#mensi");
  await page.click("#mensi");
  assert.ok(Math.abs(await radekPopisu(page) - pri100) < 0.5);
  assert.deepEqual(page.chyby || [], []);
});

test("keyboard: natural tab order with a visible ring, Left and Right between the menus, letters from a pane, PgUp and PgDn", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  assert.deepEqual(await page.$$eval("[tabindex]", (es) => es.filter((e) => e.tabIndex > 0).map((e) => e.id)), []);
  // Round the page from the command line back to it.
  const poradi = [];
  for (let i = 0; i < 30 && poradi.at(-1) !== "Edit1"; i++) {
    await page.keyboard.press("Tab");
    const f = await page.evaluate(() => {
      const e = document.activeElement, c = getComputedStyle(e);
      if (e === document.body) return { id: "", ring: true };  // out of the page, to the browser
      return { id: e.id, ring: e.matches(":focus-visible") && c.outlineStyle !== "none" && parseFloat(c.outlineWidth) >= 1.5 };
    });
    assert.ok(f.ring, `no focus ring on ${f.id}`);
    poradi.push(f.id);
  }
  assert.deepEqual(poradi.slice(poradi.indexOf("Akce1")), ["Akce1", "Dal1", "Memo1", "Memo4", "Memo5", "Memo2", "Memo3", "Memo6", "Edit1"]);
  await page.keyboard.down("Alt");
  await page.keyboard.press("a");
  await page.keyboard.up("Alt");
  assert.equal(await page.evaluate(() => document.activeElement.id), "Novhra1");
  const ring = await page.$eval("#Novhra1", (e) => getComputedStyle(e).outlineStyle);
  assert.notEqual(ring, "none");
  await page.keyboard.press("ArrowRight");
  assert.equal(await page.evaluate(() => document.activeElement.id), "napov");
  assert.equal(await viditelne(page, "menu_Akce1"), false);
  await page.keyboard.press("ArrowLeft");
  assert.equal(await page.evaluate(() => document.activeElement.id), "Novhra1");
  await klavesa(page, "Enter");
  assert.deepEqual(await radky(page, "Memo4"), [">> Spuštění hry"]);
  // A letter typed while a pane has the focus begins a command.
  await page.click("#Memo3");
  await page.keyboard.type("z");
  assert.equal(await page.evaluate(() => document.activeElement.id), "Edit1");
  assert.equal(await page.$eval("#Edit1", (e) => e.value), "z");
  await klavesa(page, "Enter");
  assert.deepEqual(await radky(page, "Memo1"), popis("salmo"));
  // PgUp and PgDn page the log from the command line.
  await page.evaluate(async () => { for (let i = 0; i < 30; i++) await window.kravalon.prikaz(i % 2 ? "z" : "v"); });
  await page.focus("#Edit1");
  const konec = await page.$eval("#Memo4", (e) => e.scrollTop);
  assert.ok(konec > 0, "the log overflows");
  await page.keyboard.press("PageUp");
  const nahore = await page.$eval("#Memo4", (e) => e.scrollTop);
  assert.ok(nahore < konec, `PgUp: ${nahore} from ${konec}`);
  await page.keyboard.press("PageDown");
  assert.ok(await page.$eval("#Memo4", (e) => e.scrollTop) > nahore);
  assert.equal(await page.evaluate(() => document.activeElement.id), "Edit1");
  assert.deepEqual(page.chyby, []);
});

test("keys pressed while an event runs wait for it and come in order", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  await klavesa(page, "F5");
  // The next command is held at the core's door until the test lets it in.
  await page.evaluate(() => {
    const ccall = Module.ccall;
    window.pust = null;
    const drz = new Promise((r) => { window.pust = r; });
    Module.ccall = (f, ...zbytek) => f === "k_prikaz" && !window.pusteno
      ? drz.then(() => { window.pusteno = true; return ccall(f, ...zbytek); }) : ccall(f, ...zbytek);
  });
  const pred = await page.evaluate(() => window.kravalon.udalosti);
  await page.focus("#Edit1");
  await page.keyboard.type("z");
  await page.keyboard.press("Enter");
  await page.keyboard.type("seber bramborakk");
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Enter");
  await page.keyboard.type("v");
  await page.keyboard.press("ArrowUp");
  assert.equal(await page.evaluate(() => window.kravalon.udalosti), pred, "the first command is still held");
  await page.evaluate(() => window.pust());
  await page.waitForFunction((n) => window.kravalon.udalosti >= n + 2, { timeout: 10000 }, pred);
  assert.deepEqual(await radky(page, "Memo1"), popis("salmo"));
  assert.deepEqual(await radky(page, "Memo3"), ["Bramborák"]);
  assert.equal(await page.$eval("#Edit1", (e) => e.value), "seber bramborak", "Up, after the last Enter, recalls the command before");
  assert.deepEqual(page.chyby, []);
});

test("loading: the frame and the emblem at once, keys typed before the core is ready kept, later pictures after the first panes", async ({ url, browser }) => {
  const { page, pust } = await otevriBezJadra(browser, url);
  await page.waitForFunction(() => document.activeElement.id === "Edit1" && document.getElementById("Image1").complete, { timeout: 10000 });
  assert.equal(await page.evaluate(() => window.kravalon.pripraveno), false, "the core is held");
  assert.ok(await page.$eval("#Image1", (e) => e.naturalWidth > 0), "the emblem is drawn");
  assert.equal((await radky(page, "Memo1"))[0], "Vítá Vás hra Kravalon.", "the first panes come with the page");
  await vidiCelou(page, "while loading");
  await page.keyboard.type("z");
  await page.keyboard.press("F5");
  await page.keyboard.press("Enter");
  pust();
  await pripraveno(page);
  await page.waitForFunction(() => window.kravalon.udalosti >= 3, { timeout: 10000 });
  assert.deepEqual(await radky(page, "Memo1"), popis("salmo"), "the typed command ran in the new game");
  assert.equal((await radky(page, "Memo4"))[0], ">> Spuštění hry");
  const casy = await page.evaluate(() => ({
    prvni: performance.getEntriesByName("prvni-pane")[0].startTime,
    obrazky: performance.getEntriesByType("resource").filter((r) => /(ksop|presents|titul)\.png$/.test(r.name)).map((r) => r.startTime),
  }));
  assert.ok(casy.obrazky.length >= 1 && casy.obrazky.every((t) => t >= casy.prvni), JSON.stringify(casy));
  assert.deepEqual(page.chyby, []);
});

// Holds kravalon.wasm until `pust` is called.
async function drzJadro(page) {
  await page.setRequestInterception(true);
  let pust;
  const drzeno = new Promise((r) => { pust = r; });
  page.on("request", (r) => {
    if (r.url().endsWith("kravalon.wasm")) drzeno.then(() => r.continue());
    else r.continue();
  });
  return pust;
}
// What each pane shows: its children (tag and text), its scroll, and the pane as drawn (the
// command line, which the advert pane's rectangle takes in, hidden meanwhile).
async function obrazPanu(page) {
  await page.$eval("#Edit1", (e) => { e.style.opacity = "0"; });
  const o = {};
  for (const id of ["Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"]) {
    o[id] = await page.$eval(`#${id}`, (e) => ({
      deti: Array.from(e.childNodes, (d) => [d.nodeName, d.textContent]),
      scrollTop: e.scrollTop, trida: e.className,
    }));
    o[id].obraz = (await (await page.$(`#${id}`)).screenshot({ encoding: "base64" }));
  }
  await page.$eval("#Edit1", (e) => { e.style.opacity = ""; });
  return o;
}

test("the first panes come with the page, before the core; the core draws them again unchanged; keys typed meanwhile kept", async ({ url, browser }) => {
  const { page, pust } = await otevriBezJadra(browser, url);
  await page.waitForFunction(() => performance.getEntriesByName("prvni-pane").length === 1, { timeout: 10000 });
  assert.equal(await page.evaluate(() => window.kravalon.pripraveno), false, "the core is held");
  const pred = await obrazPanu(page);
  assert.equal(pred.Memo1.deti[0][1], "Vítá Vás hra Kravalon.");
  await page.keyboard.type("seber");
  await page.keyboard.press("Backspace");
  pust();
  await pripraveno(page);
  const po = await obrazPanu(page);
  for (const id of Object.keys(po)) {
    assert.deepEqual(po[id].deti, pred[id].deti, `${id}: the core's lines are the page's`);
    assert.equal(po[id].scrollTop, pred[id].scrollTop, `${id}: scrolled as before`);
    assert.equal(po[id].trida, pred[id].trida, id);
    assert.ok(po[id].obraz === pred[id].obraz, `${id}: drawn the same`);
  }
  assert.equal(await page.$eval("#Edit1", (e) => e.value), "sebe", "typed before the core was ready");
  assert.equal(await page.evaluate(() => document.activeElement.id), "Edit1");
  assert.ok(await page.evaluate(() => performance.getEntriesByName("prvni-pane")[0].startTime <
    performance.getEntriesByName("jadro-start")[0].startTime), "the first panes before the core");
  assert.deepEqual(page.chyby, []);
});

test("the site installs as a web app; About's addresses are links", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  const manifest = await page.evaluate(async () => {
    const odkaz = document.querySelector('link[rel="manifest"]').href;
    const m = await (await fetch(odkaz)).json();
    const ikony = await Promise.all(m.icons.map(async (i) => {
      const r = await fetch(new URL(i.src, odkaz));
      return { ok: r.ok, typ: r.headers.get("content-type"), ceka: i.type };
    }));
    return { m, ikony };
  });
  assert.equal(manifest.m.name, "Kravalon 3");
  assert.match(manifest.m.theme_color, /^#[0-9a-f]{6}$/);
  assert.match(manifest.m.background_color, /^#[0-9a-f]{6}$/);
  assert.ok(manifest.ikony.length >= 2 && manifest.ikony.every((i) => i.ok && i.typ === i.ceka), JSON.stringify(manifest.ikony));
  const odkazy = await page.$$eval("#about_form a", (as) => as.map((a) => ({ href: a.href, target: a.target, text: a.textContent, title: a.title })));
  assert.deepEqual(odkazy.map((o) => [o.href, o.target]), [
    ["mailto:" + odkazy[0].title, ""], [`https://${odkazy[1].text}/`, "_blank"], [`https://${odkazy[2].text}/`, "_blank"]]);
  assert.match(odkazy[0].title, /@/);
});

(async () => {
  const s = await server(site);
  const sChybi = await server(siteChybi);
  await spustTesty(testy, { url: s.url, urlChybi: sChybi.url }, [s, sChybi], "page");
})();
