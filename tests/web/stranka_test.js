// The page in headless Chromium: the game played through its window, boxes and side windows,
// the save slot in the browser. Arguments: the site, a site whose start room has no
// description file, and the help as the core reads it (one paragraph a line).
"use strict";
const assert = require("assert/strict");
const fs = require("fs");
const path = require("path");
const { server, chromium, radky, pripraveno } = require("./prohlizec.js");

const [site, siteChybi, napovedaSoubor] = process.argv.slice(2);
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
const viditelne = (page, id) => page.$eval(`#${id}`, (e) => !e.hidden && e.offsetParent !== null);
const zakazano = (page, id) => page.$eval(`#${id}`, (e) => e.getAttribute("aria-disabled") === "true");

async function otevri(browser, url) {
  const page = await browser.newPage();
  const chyby = [];
  page.on("pageerror", (e) => chyby.push(e.message));
  page.chyby = chyby;
  await page.setViewport({ width: 660, height: 700 });
  await page.goto(url);
  await pripraveno(page);
  return page;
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

async function pruchod({ url, browser }, zavritTlacitkem) {
  const page = await otevri(browser, url);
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
  if (zavritTlacitkem) {
    await udalost(page, () => page.click("#posledni_form .zavrit"));
    assert.equal(await viditelne(page, "posledni_form"), false);
  } else {
    // A click into the main window while the final window stays open.
    await udalost(page, () => page.click("#Memo3"));
    assert.equal(await viditelne(page, "posledni_form"), true);
    await page.waitForFunction(() => document.activeElement.id === "Edit1", { timeout: 5000 });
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
  (p) => pruchod(p, true));
test("the walkthrough again; a click back into the main window resets", (p) => pruchod(p, false));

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
  const stazeno = fs.mkdtempSync(path.join(require("os").tmpdir(), "kravalon-stazeno-"));
  const cdp = await page.target().createCDPSession();
  await cdp.send("Page.setDownloadBehavior", { behavior: "allow", downloadPath: stazeno });
  await page.click("#stahnout");
  const cas = Date.now();
  while (fs.readdirSync(stazeno).filter((s) => s.endsWith(".sav")).length < 2 && Date.now() - cas < 10000)
    await new Promise((r) => setTimeout(r, 50));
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
  await page.waitForFunction(() => /nahrána/.test(document.getElementById("nacitani").textContent));
  await page.reload();
  await pripraveno(page);
  await klavesa(page, "F3");
  assert.deepEqual(await radky(page, "Memo1"), popis("vchod"));
  assert.deepEqual(await radky(page, "Memo3"), ["Kniha"]);
  fs.rmSync(stazeno, { recursive: true, force: true });
  fs.rmSync(nahrat, { recursive: true, force: true });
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
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await page.goto(url);
  await pripraveno(page);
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

(async () => {
  const s = await server(site);
  const sChybi = await server(siteChybi);
  const c = await chromium();
  let selhalo = 0;
  try {
    for (const t of testy) {
      // Each test in a fresh browser context: its own IndexedDB, so a save comes from this test.
      const context = await c.browser.createIncognitoBrowserContext();
      try {
        await t.f({ url: s.url, urlChybi: sChybi.url, browser: context });
        console.log(`ok: ${t.jmeno}`);
      } catch (e) {
        selhalo++;
        console.log(`FAILED: ${t.jmeno}\n${e.stack}`);
      } finally {
        await context.close();
      }
    }
  } finally {
    await c.zavri();
    s.zavri();
    sChybi.zavri();
  }
  console.log(`${testy.length - selhalo} of ${testy.length} page tests passed`);
  process.exit(selhalo ? 1 : 0);
})();
