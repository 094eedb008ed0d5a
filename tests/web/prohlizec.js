// The site served from a folder on a free local port, and Debian's chromium headless
// through puppeteer-core, with a profile of its own for each run.
"use strict";
const http = require("http");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const typy = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".woff2": "font/woff2", ".png": "image/png", ".data": "application/octet-stream",
  ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json",
};

// With `stav`, the server counts the requests for each path in `stav.pocty` and, while
// `stav.mlci` is set, accepts requests and never answers them.
function server(slozka, stav) {
  slozka = path.resolve(slozka);
  return new Promise((hotovo) => {
    const s = http.createServer((req, res) => {
      const cesta = decodeURIComponent(new URL(req.url, "http://x").pathname);
      if (stav) {
        stav.pocty[cesta] = (stav.pocty[cesta] || 0) + 1;
        if (stav.mlci) return;
      }
      const soubor = path.join(slozka, cesta.endsWith("/") ? cesta + "index.html" : cesta);
      if (!soubor.startsWith(path.resolve(slozka))) { res.writeHead(403); res.end(); return; }
      fs.readFile(soubor, (chyba, data) => {
        if (chyba) { res.writeHead(404); res.end(); return; }
        res.writeHead(200, { "Content-Type": typy[path.extname(soubor)] || "application/octet-stream" });
        res.end(data);
      });
    });
    s.listen(0, "127.0.0.1", () => hotovo({ url: `http://127.0.0.1:${s.address().port}/`,
      zavri: () => { s.close(); if (s.closeAllConnections) s.closeAllConnections(); } }));
  });
}

async function chromium() {
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), "kravalon-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profil}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: "new", args,
    ignoreDefaultArgs: ["--enable-automation"], protocolTimeout: 600000 });
  return { browser, zavri: async () => { await browser.close(); fs.rmSync(profil, { recursive: true, force: true }); } };
}

// The lines of a pane as the page shows them, one per child element.
async function radky(page, id) {
  return page.$$eval(`#${id} > *`, (els) => els.map((e) => e.textContent));
}

async function pripraveno(page) {
  await page.waitForFunction(() => window.kravalon && window.kravalon.pripraveno && window.kravalon.start, { timeout: 20000 });
}

// Clicks `tlacitko`, a download of the page, and waits (at most 10 s) for each of `soubory` in a
// fresh folder, which it returns; the caller removes it.
async function stahni(page, tlacitko, soubory) {
  const slozka = fs.mkdtempSync(path.join(os.tmpdir(), "kravalon-stazeno-"));
  const cdp = await page.target().createCDPSession();
  await cdp.send("Page.setDownloadBehavior", { behavior: "allow", downloadPath: slozka });
  await page.click(tlacitko);
  const cas = Date.now();
  while (!soubory.every((s) => fs.existsSync(path.join(slozka, s))) && Date.now() - cas < 10000)
    await new Promise((r) => setTimeout(r, 50));
  return slozka;
}

// Runs the tests whose name holds KRAVALON_TEST_JEN (every one when it is unset), each in a fresh
// browser context: its own storage, IndexedDB and service workers, so that what a test finds
// saved comes from itself. A test gets `argumenty` and its context as `browser`. Prints a line
// for each test and the count, closes the browser and the servers, and ends the process, with
// status 1 when a test failed.
async function spustTesty(testy, argumenty, servery, druh) {
  const c = await chromium();
  let selhalo = 0, probehlo = 0;
  try {
    for (const t of testy.filter((t) => t.jmeno.includes(process.env.KRAVALON_TEST_JEN || ""))) {
      const context = await c.browser.createIncognitoBrowserContext();
      try {
        probehlo++;
        await t.f({ ...argumenty, browser: context });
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
    for (const s of servery) s.zavri();
  }
  console.log(`${probehlo - selhalo} of ${probehlo} ${druh} tests passed`);
  process.exit(selhalo ? 1 : 0);
}

module.exports = { server, chromium, radky, pripraveno, stahni, spustTesty };
