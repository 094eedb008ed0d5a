// The save slot as the browser keeps it, in headless Chromium: a save is kept before the game
// says so, a browser without storage still plays, an upload goes through the save code, two
// tabs share one whole slot, and a server that stops answering does not hang a returning
// visitor. Argument: the site.
"use strict";
const assert = require("assert/strict");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { server, radky, pripraveno, stahni, spustTesty } = require("./prohlizec.js");

const [site] = process.argv.slice(2);
const koren = path.resolve(__dirname, "../..");
const popis = (kod) => new TextDecoder("windows-1250").decode(fs.readFileSync(path.join(koren, "data", kod + ".dat")))
  .split(/\r\n|\r|\n/).filter((r, i, a) => i < a.length - 1 || r !== "");

async function udalost(page, akce) {
  const pred = await page.evaluate(() => window.kravalon.udalosti);
  await akce();
  await page.waitForFunction((n) => window.kravalon.udalosti > n, { timeout: 20000 }, pred);
}
const klavesa = (page, k) => udalost(page, () => page.keyboard.press(k));
async function prikaz(page, text) {
  await page.$eval("#Edit1", (e, v) => { e.value = v; e.focus(); }, text);
  await udalost(page, () => page.keyboard.press("Enter"));
}
// Whatever opens the error box: its text, once it is answered.
async function chybovyBox(page, akce) {
  await akce();
  await page.waitForSelector("dialog[open]", { timeout: 20000 });
  const text = await page.$eval("dialog[open] .text", (e) => e.textContent);
  await page.$eval("dialog[open] button", (b) => b.click());
  await page.waitForFunction(() => !document.querySelector("dialog[open]"), { timeout: 20000 });
  return text;
}
const posledni = async (page) => (await radky(page, "Memo4")).at(-1);

async function otevri(browser, url, predtim) {
  const page = await browser.newPage();
  page.chyby = [];
  page.on("pageerror", (e) => page.chyby.push(e.message));
  if (predtim) await page.evaluateOnNewDocument(predtim);
  await page.setViewport({ width: 660, height: 700 });
  await page.goto(url);
  await pripraveno(page);
  return page;
}

// The slot as IndexedDB holds it now: each file's bytes, or null.
const drzeny = (page) => page.evaluate(() => new Promise((hotovo, selhani) => {
  const r = indexedDB.open("/save");
  r.onerror = () => selhani(r.error);
  r.onsuccess = () => {
    const db = r.result;
    if (!db.objectStoreNames.contains("FILE_DATA")) { db.close(); hotovo(null); return; }
    const t = db.transaction(["FILE_DATA"]);
    const obsah = {};
    for (const s of ["save_o.sav", "save_m.sav"]) {
      const g = t.objectStore("FILE_DATA").get("/save/" + s);
      g.onsuccess = () => { obsah[s] = g.result ? [...g.result.contents] : null; };
    }
    t.oncomplete = () => { db.close(); hotovo(obsah); };
  };
}));

// Files to upload, in a folder of their own.
function soubory(obsahy) {
  const slozka = fs.mkdtempSync(path.join(os.tmpdir(), "kravalon-slot-"));
  return Object.entries(obsahy).map(([jmeno, obsah]) => {
    fs.writeFileSync(path.join(slozka, jmeno), obsah);
    return path.join(slozka, jmeno);
  });
}
function zaznamy(kniha) {
  const b = Buffer.alloc(72);
  for (let i = 0; i < 18; i++) b.writeInt32LE(1, i * 4);
  if (kniha) b.writeInt32LE(2, 9 * 4);
  return b;
}
const nahraj = async (page, cesty) => (await page.$("#soubory_slotu")).uploadFile(...cesty);

// A game in salmo with the potato pancake carried, saved and kept.
async function ulozenaHra(page) {
  await klavesa(page, "F5");
  await prikaz(page, "z");
  await prikaz(page, "seber bramborak");
  await klavesa(page, "F2");
  assert.equal(await posledni(page), ">> Hra uložena.");
}
async function nacteSalmo(page) {
  await klavesa(page, "F3");
  assert.deepEqual(await radky(page, "Memo1"), popis("salmo"));
  assert.deepEqual(await radky(page, "Memo3"), ["Bramborák"]);
}

const testy = [];
const test = (jmeno, f) => testy.push({ jmeno, f });

test("a save the browser does not keep is the error box, and the kept slot stays", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  await ulozenaHra(page);
  await prikaz(page, "seber limonadu");
  for (const [jmeno, text] of [["QuotaExceededError", "Disk full."], ["UnknownError", "I/O error 5."],
    ["NotAllowedError", "File access denied."]]) {
    await page.evaluate((j) => {
      window.puvodniPut = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function () { throw new DOMException("refused", j); };
    }, jmeno);
    const log = await radky(page, "Memo4");
    assert.equal(await chybovyBox(page, () => page.keyboard.press("F2")), text);
    assert.deepEqual(await radky(page, "Memo4"), log, `${jmeno}: no "Hra uložena"`);
    await page.evaluate(() => { IDBObjectStore.prototype.put = window.puvodniPut; });
  }
  // The game plays on, and the kept slot is the first save.
  await prikaz(page, "v");
  assert.deepEqual(await radky(page, "Memo1"), popis("predsk"));
  await page.reload();
  await pripraveno(page);
  await nacteSalmo(page);
  assert.deepEqual(page.chyby, []);
});

test("a storage that never answers ends the save in the error box, never a hang", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  await ulozenaHra(page);
  // A transaction that takes the files and never ends, as a full quota was seen to do.
  await page.evaluate(() => {
    // The bound only ends the wait on this storage, which never answers; the real one gets its
    // own bound back below, since it may answer slowly on a busy machine.
    window.puvodniLimit = window.kravalon.limitUloziste;
    window.kravalon.limitUloziste = 300;
    window.puvodniTransakce = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function () {
      return { objectStore: () => ({ put() {}, get() { return {}; } }), abort() {} };
    };
  });
  const log = await radky(page, "Memo4");
  assert.equal(await chybovyBox(page, () => page.keyboard.press("F2")), "I/O error 5.");
  assert.deepEqual(await radky(page, "Memo4"), log);
  // A load that cannot read the kept slot stops the same way, and the game goes on.
  assert.equal(await chybovyBox(page, () => page.keyboard.press("F3")), "I/O error 5.");
  await page.evaluate(() => {
    IDBDatabase.prototype.transaction = window.puvodniTransakce;
    window.kravalon.limitUloziste = window.puvodniLimit;
  });
  await prikaz(page, "v");
  assert.deepEqual(await radky(page, "Memo1"), popis("predsk"));
  await nacteSalmo(page);
  assert.deepEqual(page.chyby, []);
});

test("without IndexedDB the game plays, and the slot goes only as files", async ({ url, browser }) => {
  const page = await otevri(browser, url, () => Object.defineProperty(window, "indexedDB", { value: undefined }));
  assert.match(await chybovyBox(page, () => page.keyboard.press("F3")), /neuchovává.*Stáhnout/);
  await klavesa(page, "F5");
  await prikaz(page, "z");
  assert.deepEqual(await radky(page, "Memo1"), popis("salmo"));
  assert.match(await chybovyBox(page, () => page.keyboard.press("F2")), /neuchovává/);
  assert.notEqual(await posledni(page), ">> Hra uložena.");
  // What this visit saved still goes out as the two files.
  const stazeno = await stahni(page, "#stahnout", ["save_o.sav", "save_m.sav"]);
  assert.equal(fs.readFileSync(path.join(stazeno, "save_m.sav"), "latin1"), "salmo");
  // An upload plays in this visit, though nothing keeps it.
  assert.match(await chybovyBox(page, () => nahraj(page, soubory({ "save_o.sav": zaznamy(true), "save_m.sav": "vchod" }))),
    /neuchovává/);
  await klavesa(page, "F3");
  assert.deepEqual(await radky(page, "Memo1"), popis("vchod"));
  assert.deepEqual(await radky(page, "Memo3"), ["Kniha"]);
  assert.deepEqual(page.chyby, []);
  fs.rmSync(stazeno, { recursive: true, force: true });
});

test("an invalid upload leaves the slot as it was; renamed and long files are taken", async ({ url, browser }) => {
  const page = await otevri(browser, url);
  await ulozenaHra(page);
  const nahodne = Buffer.from(Array.from({ length: 200 }, (_, i) => (i * 97 + 13) & 0xff));
  const pripady = [
    ["empty files", { "save_o.sav": "", "save_m.sav": "" }, "Read beyond end of file."],
    ["a cut item file", { "save_o.sav": zaznamy(true).subarray(0, 40), "save_m.sav": "vchod" }, "Read beyond end of file."],
    ["a room file of random bytes", { "save_o.sav": zaznamy(true), "save_m.sav": nahodne }, /neobsahuje místnost/],
    ["one file only", { "save_o.sav": zaznamy(true) }, /Vyber oba soubory/],
  ];
  for (const [co, obsahy, text] of pripady) {
    const odpoved = await chybovyBox(page, () => nahraj(page, soubory(obsahy)));
    if (typeof text === "string") assert.equal(odpoved, text, co);
    else assert.match(odpoved, text, co);
  }
  await nacteSalmo(page);
  // A second download's names, an item file of 10 MB (its first 72 bytes count) and a room
  // code ended as another tool ends it.
  const velky = Buffer.concat([zaznamy(true), Buffer.alloc(10 << 20, 0x55)]);
  await nahraj(page, soubory({ "save_o (1).sav": velky, "save_m (1).sav": "vchod\r\n" }));
  await page.waitForFunction(() => !document.getElementById("oznameni").hidden, { timeout: 20000 });
  const [oznameni, okno] = await page.evaluate(() => ["oznameni", "hlavni_form"].map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, text: document.getElementById(id).textContent };
  }));
  assert.match(oznameni.text, /nahrána/);
  assert.ok(oznameni.left >= okno.left && oznameni.right <= okno.right && oznameni.top >= okno.top &&
    oznameni.bottom <= okno.bottom, "the notice inside the window");
  await klavesa(page, "F3");
  assert.equal(await page.$eval("#oznameni", (e) => e.hidden), true, "the notice cleared by the next action");
  assert.deepEqual(await radky(page, "Memo1"), popis("vchod"));
  assert.deepEqual(await radky(page, "Memo3"), ["Kniha"]);
  assert.deepEqual((await drzeny(page))["save_m.sav"], [..."vchod"].map((c) => c.charCodeAt(0)));
  assert.deepEqual(page.chyby, []);
});

test("two tabs saving together keep one whole slot, and a load reads what is kept now", async ({ url, browser }) => {
  const a = await otevri(browser, url), b = await otevri(browser, url);
  await klavesa(a, "F5");
  await prikaz(a, "z");
  await prikaz(a, "seber bramborak");  // salmo, the pancake carried (record 1 is 2)
  await klavesa(b, "F5");
  await prikaz(b, "s");                // vchod, the pancake in its place (record 1 is 1)
  for (let kolo = 0; kolo < 30; kolo++) {
    await Promise.all([a, b].map((p) => p.evaluate(() => window.kravalon.menu(2))));
    for (const p of [a, b]) assert.equal(await posledni(p), ">> Hra uložena.", `round ${kolo}`);
    const slot = await drzeny(a);
    const m = String.fromCharCode(...slot["save_m.sav"]);
    assert.equal(slot["save_o.sav"].length, 72);
    assert.deepEqual([m, slot["save_o.sav"][0]], m === "salmo" ? ["salmo", 2] : ["vchod", 1], `round ${kolo}: a mixed slot`);
  }
  // A saves; B's load gives A's game, not the copy B saved before.
  await a.evaluate(() => window.kravalon.menu(2));
  await b.evaluate(() => window.kravalon.menu(1));
  assert.deepEqual(await radky(b, "Memo1"), popis("salmo"));
  assert.deepEqual(await radky(b, "Memo3"), ["Bramborák"]);
  assert.deepEqual([...a.chyby, ...b.chyby], []);
});

test("a server that stops answering after the first visit: the site starts from its cache", async ({ browser }) => {
  const stav = { pocty: {}, mlci: false };
  const s = await server(site, stav);
  try {
    const page = await otevri(browser, s.url);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    // The page's icon is fetched by the browser's own icon loader as well, past the page and
    // its service worker: one request more for that file, which the site cannot spare.
    const ikona = new URL(await page.$eval("link[rel=icon]", (l) => l.href)).pathname;
    const vicekrat = Object.entries(stav.pocty).filter(([p, n]) => n > (p === ikona ? 2 : 1));
    assert.deepEqual(vicekrat, [], "each file fetched once on the first visit");
    assert.ok(Object.keys(stav.pocty).length > 10, "the whole site was fetched");
    stav.mlci = true;
    await page.reload({ timeout: 60000 });
    await pripraveno(page);
    await klavesa(page, "F5");
    await prikaz(page, "z");
    assert.deepEqual(await radky(page, "Memo1"), popis("salmo"));
  } finally {
    stav.mlci = false;
    s.zavri();
  }
});

(async () => {
  const s = await server(site);
  await spustTesty(testy, { url: s.url }, [s], "slot");
})();
