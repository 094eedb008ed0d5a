// The web figures of docs/quality.md, in one run: the first panes after a cold load, a command
// with the page updated at a short and at a long log, and the site's size gzipped.
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const { server, chromium, pripraveno } = require("./prohlizec.js");

// Arguments: the site, the empty program's page (optional), --jen-nacteni for the loads alone.
const [site, prazdna] = process.argv.slice(2).filter((a) => !a.startsWith("--"));
const jenNacteni = process.argv.includes("--jen-nacteni");
const median = (a) => { const b = [...a].sort((x, y) => x - y); return b[Math.floor(b.length / 2)]; };
const f = (x) => x.toFixed(2);

function velikost(slozka) {
  let surove = 0, gzip = 0, fonty = 0;
  for (const e of fs.readdirSync(slozka, { withFileTypes: true })) {
    const p = path.join(slozka, e.name);
    if (e.isDirectory()) {
      const v = velikost(p);
      surove += v.surove; gzip += v.gzip; fonty += v.fonty;
      continue;
    }
    const data = fs.readFileSync(p);
    const g = zlib.gzipSync(data, { level: 9 }).length;
    surove += data.length; gzip += g;
    if (p.endsWith(".woff2")) fonty += g;
  }
  return { surove, gzip, fonty };
}

// Commands on the page, each timed from the call to the drawn pane (style and layout done).
async function prikazy(page, pocet) {
  return page.evaluate(async (pocet) => {
    const casy = [];
    const log = document.getElementById("Memo4");
    for (let i = 0; i < pocet; i++) {
      const t0 = performance.now();
      await window.kravalon.prikaz(i % 2 ? "z" : "v");
      log.lastElementChild.getBoundingClientRect();
      casy.push(performance.now() - t0);
    }
    return casy;
  }, pocet);
}

// One cold load: a fresh browser context with the cache off, from navigation start to the
// frame that shows the first panes (the page's mark "prvni-pane").
async function studene(browser, url) {
  const ctx = await browser.createIncognitoBrowserContext();
  const page = await ctx.newPage();
  const cdp = await page.target().createCDPSession();
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  await page.goto(url);
  await pripraveno(page);
  const [t, j] = await page.evaluate(() => ["prvni-pane", "jadro-pane"].map((m) => {
    const e = performance.getEntriesByName(m)[0];
    return e ? e.startTime : null;
  }));
  if (j !== null) jadro.push(j);
  await ctx.close();
  return t;
}
// When the game's core had drawn the panes itself (the page's mark "jadro-pane").
const jadro = [];

(async () => {
  const s = await server(site);
  const sPrazdna = prazdna ? await server(prazdna) : null;
  const c = await chromium();
  try {
    // The game's page and an empty emscripten program's page, loaded in turns, each first as often.
    const prvni = [], prazdne = [];
    const kol = sPrazdna ? 12 : 7;
    for (let i = 0; i < kol; i++) {
      if (sPrazdna && i % 2) prazdne.push(await studene(c.browser, sPrazdna.url));
      prvni.push(await studene(c.browser, s.url));
      if (sPrazdna && !(i % 2)) prazdne.push(await studene(c.browser, sPrazdna.url));
    }
    let radek = `first panes after a cold load: median ${f(median(prvni))} ms, max ${f(Math.max(...prvni))} ms (${prvni.length} loads)`;
    if (sPrazdna) radek += `; an empty emscripten program's page in the same run: median ${f(median(prazdne))} ms, ` +
      `max ${f(Math.max(...prazdne))} ms; ratio of the medians ${(median(prvni) / median(prazdne)).toFixed(2)}`;
    if (jadro.length) radek += `; the core's own panes: median ${f(median(jadro))} ms`;
    console.log(radek + (process.env.KRAVALON_JADRA ? `; the browser held to cores ${process.env.KRAVALON_JADRA}` : ""));
    if (jenNacteni) return;

    const ctx = await c.browser.createIncognitoBrowserContext();
    const page = await ctx.newPage();
    await page.goto(s.url);
    await pripraveno(page);
    await page.evaluate(() => window.kravalon.menu(0));
    await page.evaluate(() => window.kravalon.prikaz("z"));
    await prikazy(page, 8);
    const kratky = await prikazy(page, 200);
    const radku1 = await page.$$eval("#Memo4 > *", (e) => e.length);
    await page.evaluate(async () => {
      while (document.getElementById("Memo4").childElementCount < 20000)
        await window.kravalon.prikaz(document.getElementById("Memo4").childElementCount % 2 ? "z" : "v");
    });
    const dlouhy = await prikazy(page, 200);
    const radku2 = await page.$$eval("#Memo4 > *", (e) => e.length);
    console.log(`a command with the page updated: median ${f(median(kratky))} ms (max ${f(Math.max(...kratky))}) at a log growing from about 10 lines to ${radku1}, ` +
      `median ${f(median(dlouhy))} ms (max ${f(Math.max(...dlouhy))}) at ${radku2} lines`);
    await ctx.close();
  } finally {
    await c.zavri();
    s.zavri();
    if (sPrazdna) sPrazdna.zavri();
  }
  if (jenNacteni) return;
  const v = velikost(site);
  console.log(`site: ${(v.surove / 1024).toFixed(1)} KB, gzipped ${(v.gzip / 1024).toFixed(1)} KB (fonts ${(v.fonty / 1024).toFixed(1)} KB of it)`);
})().catch((e) => { console.error(e); process.exit(1); });
