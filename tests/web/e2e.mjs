#!/usr/bin/env node
// The browser build played end to end on a phone-sized page: Debian's chromium, headless, driven
// through playwright-core, against the build served by tools/webserve/serve.py.
//
//   node tests/web/e2e.mjs --site build/web [--chromium /usr/bin/chromium]
//                          [--screenshot docs/screenshots/web-shop.png] [--timeout SECONDS]
//                          [--input touch|mouse] [--collector path/to/pawmporium] [--skip-if-missing]
//
// It answers the consent screen and presses the tutorial's highlighted holes as a player taps
// them until the step has moved on twice, reloads, and checks that the step and the gold came back
// from the browser's storage. With --collector it first starts the developers' collector from that
// binary, serves a deploy.json naming it as the log and configuration services and a privacy
// policy page, checks that the consent screen's Privacy policy button opens that page in a new
// tab, and that the page's requests (across origins, from the game's workers) reached the
// collector, naming the platform "Web". In the same run it measures the download, the time to the first
// frame and to the shop, the frame time and the memory, and prints them as one JSON line. Exit
// code 0 when it all went through; 1 with the reason and everything the browser logged otherwise;
// with --skip-if-missing, 77 (CTest's skip) when chromium or playwright-core (`npm ci` in
// tests/web) is not installed.
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

const HERE = path.dirname(fileURLToPath(import.meta.url));
const SERVE = path.join(HERE, "..", "..", "tools", "webserve", "serve.py");
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// The player plays in German, so the game takes the region DE from the browser's language and its
// consent screen asks.
const PLAYER = { ...PHONE, locale: "de-DE" };
const STEPS_TO_FOLLOW = 2;
const PRESSES_PER_STEP = 4;
const FRAME_SAMPLE_MS = 3000;
const BUSY_WARMUP_MS = 12000;
const SAVE_WAIT_MS = 3000;
const POLL_MS = 100;
const RECORDS_WAIT_MS = 30000;
const GAME_ID = "e2e-browser";
const CONFIG_RECORDS = "getRemoteConfigsByFilters.jsonl";

class Failure extends Error {}

function fail(message) {
  throw new Failure(message);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function parseCommandLine() {
  const { values } = parseArgs({
    options: {
      site: { type: "string" },
      chromium: { type: "string", default: "/usr/bin/chromium" },
      screenshot: { type: "string" },
      timeout: { type: "string", default: "120" },
      input: { type: "string", default: "touch" },
      collector: { type: "string" },
      "skip-if-missing": { type: "boolean" },
      help: { type: "boolean", short: "h" },
    },
  });
  if (values.help || !values.site || !["touch", "mouse"].includes(values.input)) {
    console.error("usage: node tests/web/e2e.mjs --site DIR [--chromium PATH] [--screenshot PNG] [--timeout SECONDS]\n" +
                  "                           [--input touch|mouse] [--collector BINARY] [--skip-if-missing]");
    process.exit(values.help ? 0 : 2);
  }
  return { ...values, timeoutMs: Number(values.timeout) * 1000 };
}

// A child process that prints its address once it listens; resolves with the address `pattern`
// finds in its output. `onLine` hears each later line of its standard output.
function startListening(what, command, args, pattern, onLine = () => {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { stdio: ["ignore", "pipe", "pipe"] });
    let out = "";
    let err = "";
    let listening = false;
    const timer = setTimeout(() => reject(new Failure(what + " did not start in 10 s: " + err)), 10000);
    child.stderr.on("data", (chunk) => (err += chunk));
    child.stdout.on("data", (chunk) => {
      out += chunk;
      if (!listening) {
        const match = pattern.exec(out);
        if (!match) return;
        listening = true;
        clearTimeout(timer);
        out = out.slice(match.index + match[0].length);
        resolve({ child, url: match[1], stderr: () => err });
      }
      const lines = out.split("\n");
      out = lines.pop();
      for (const line of lines) onLine(line);
    });
    child.on("error", (e) => {
      clearTimeout(timer);
      reject(new Failure(what + " cannot be started: " + e.message));
    });
    child.on("exit", (code) => {
      clearTimeout(timer);
      reject(new Failure(what + " exited with " + code + ": " + err.trim()));
    });
  });
}

// serve.py on a free port, serving `deploy` (if any) as the site's deploy.json.
function startServer(site, deploy) {
  const args = [SERVE, site, "--port", "0", ...(deploy ? ["--deploy", deploy] : [])];
  return startListening("serve.py", "python3", args, /serving .* on (http:\/\/\S+\/)\n/);
}

// The developers' collector on a free port, writing its records under `folder`/records, and a
// deploy.json in `folder` naming it as the log and configuration services. Its lines (one per
// request) go to the browser's log, where a failure shows them.
async function startCollector(binary, folder, browserLog) {
  const records = path.join(folder, "records");
  const collector = await startListening("the collector", binary, ["collector", "--port", "0", "--out", records],
                                         /collector listening on (http:\/\/\S+)\n/,
                                         (line) => browserLog.push("collector: " + line));
  const deploy = path.join(folder, "deploy.json");
  const privacyPolicyUrl = collector.url + "/privacy-policy";
  fs.writeFileSync(deploy, JSON.stringify({ logHost: collector.url, configHost: collector.url, gameId: GAME_ID,
                                            privacyPolicyUrl }));
  return { ...collector, records, deploy, privacyPolicyUrl };
}

// The lines of each record file the collector has written.
function recordsIn(folder) {
  const files = {};
  if (!fs.existsSync(folder)) return files;
  for (const name of fs.readdirSync(folder).filter((n) => n.endsWith(".jsonl"))) {
    files[name] = fs.readFileSync(path.join(folder, name), "utf8").split("\n").filter((l) => l !== "");
  }
  return files;
}

// Waits until the collector holds the configuration request and a log record of this game;
// answers how many lines each file holds.
async function waitForRecords(collector, deadline) {
  const until = Math.min(deadline, Date.now() + RECORDS_WAIT_MS);
  for (;;) {
    const files = recordsIn(collector.records);
    const logged = Object.entries(files).some(([name, lines]) =>
      name !== CONFIG_RECORDS && lines.some((line) => line.includes(GAME_ID)));
    if ((files[CONFIG_RECORDS] || []).length > 0 && logged) {
      const asked = JSON.parse(files[CONFIG_RECORDS][0]);
      const platform = (asked.Properties || []).find((p) => p.Name === "platform");
      if (!platform || platform.Value !== "Web") fail("the configuration request names the platform " +
                                                      JSON.stringify(platform) + ", not Web: " + files[CONFIG_RECORDS][0]);
      return Object.fromEntries(Object.entries(files).map(([name, lines]) => [name, lines.length]));
    }
    if (Date.now() > until) {
      fail("the collector did not receive the configuration request and a log record of " + GAME_ID + " in " +
           RECORDS_WAIT_MS / 1000 + " s; it holds " + JSON.stringify(files));
    }
    await sleep(POLL_MS * 5);
  }
}

function stopProcess(server) {
  if (!server || server.child.exitCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    const timer = setTimeout(() => {
      server.child.kill("SIGKILL");
      resolve();
    }, 5000);
    server.child.removeAllListeners("exit");
    server.child.on("exit", () => {
      clearTimeout(timer);
      resolve();
    });
    server.child.kill("SIGTERM");
  });
}

// Runs before the page's own scripts: notes when paw.ready resolves, on the page's clock (from
// navigation start), so the time is not late by however long the test takes to look.
function watchReady() {
  window.__e2e = { readyAt: null };
  performance.setResourceTimingBufferSize(100000);
  const look = () => {
    const api = typeof paw !== "undefined" ? paw : window.paw;
    if (api && api.ready && typeof api.ready.then === "function") {
      api.ready.then(() => (window.__e2e.readyAt = performance.now()));
    } else {
      setTimeout(look, 0);
    }
  };
  look();
}

async function ask(page, request) {
  const answer = await page.evaluate((r) => paw.console(r), request);
  if (!answer || answer.ok === false) fail("console " + JSON.stringify(request) + " answered " + JSON.stringify(answer));
  return answer;
}

function centre(rect) {
  return [rect[0] + rect[2] / 2, rect[1] + rect[3] / 2];
}

// A finger's tap (or a mouse click) at a canvas pixel.
async function tapCanvas(page, [x, y], input) {
  const point = await page.evaluate(([cx, cy]) => paw.toPage(cx, cy), [x, y]);
  const [px, py] = Array.isArray(point) ? point : [point.x, point.y];
  if (!Number.isFinite(px) || !Number.isFinite(py)) fail("paw.toPage(" + x + ", " + y + ") gave " + JSON.stringify(point));
  if (input === "mouse") await page.mouse.click(px, py);
  else await page.touchscreen.tap(px, py);
  return [px, py];
}

async function waitForReady(page, timeoutMs, what) {
  try {
    await page.waitForFunction(() => window.__e2e && window.__e2e.readyAt !== null, null, {
      timeout: timeoutMs,
      polling: POLL_MS,
    });
  } catch (e) {
    fail(what + ": paw.ready did not resolve in " + timeoutMs / 1000 + " s");
  }
  return page.evaluate(() => window.__e2e.readyAt);
}

// Looks at every animation frame for the tutorial's first hole and notes when it showed.
function watchShop() {
  const look = () => {
    const tutorial = paw.console({ cmd: "tutorial" });
    if (tutorial && tutorial.ok !== false && tutorial.showing && tutorial.hole) window.__e2e.shopAt = performance.now();
    else requestAnimationFrame(look);
  };
  window.__e2e.shopAt = null;
  requestAnimationFrame(look);
}

// Taps the consent screen's Privacy policy button and waits for a new tab to ask for the page it
// names (what that address answers is the service's business); the tab is then closed.
async function openPrivacyPolicy(page, widgets, url, input, log) {
  const button = widgets.find((w) => w.path.endsWith("/PrivacyPolicyBtn") && w.interactable !== false);
  if (!button) fail("the deployment names a privacy policy, but the consent screen shows no button for it");
  const context = page.context();
  const opened = context.waitForEvent("page", { timeout: 5000 }).catch(() => null);
  const asked = context.waitForEvent("request", { predicate: (r) => r.url() === url, timeout: 5000 }).catch(() => null);
  await tapCanvas(page, centre(button.rect), input);
  const [tab, request] = await Promise.all([opened, asked]);
  if (!tab) fail("tapping " + button.path + " opened no page");
  if (!request || request.frame().page() !== tab) fail("tapping " + button.path + " did not open " + url);
  log.push("consent: " + button.path + " opened " + url + " in a new tab");
  await tab.close();
}

// Plays from a fresh profile: the consent screen (if it asks; its privacy policy opened first when
// `privacyUrl` names one), then the tutorial's holes, until taps have moved the step on
// STEPS_TO_FOLLOW times (a step that moves on by itself, as the camera's does, is not counted).
async function playFirstSteps(page, deadline, input, log, privacyUrl) {
  const steps = [];
  let privacyOpened = false;
  let consentAnswered = false;
  let tappedMoves = 0;
  let pressesThisStep = 0;
  while (tappedMoves < STEPS_TO_FOLLOW) {
    if (Date.now() > deadline) fail("out of time; steps seen " + JSON.stringify(steps));
    const state = await ask(page, { cmd: "state" });
    if (state.boot === "consent") {
      const { widgets } = await page.evaluate(() => paw.ui());
      if (privacyUrl && !privacyOpened) {
        await openPrivacyPolicy(page, widgets, privacyUrl, input, log);
        privacyOpened = true;
        continue;
      }
      const button = widgets.find((w) => w.path.endsWith("/ContinueBtn") && w.interactable !== false);
      if (!button) fail("the consent screen shows no Continue button: " + JSON.stringify(widgets));
      await tapCanvas(page, centre(button.rect), input);
      log.push("consent: tapped " + button.path);
      consentAnswered = true;
      await sleep(500);
      continue;
    }
    if (state.boot !== "running") {
      await sleep(POLL_MS);
      continue;
    }
    const tutorial = await ask(page, { cmd: "tutorial" });
    if (steps.length === 0 || steps[steps.length - 1] !== tutorial.step) {
      steps.push(tutorial.step);
      if (pressesThisStep > 0) tappedMoves += 1;
      pressesThisStep = 0;
      log.push("tutorial: step " + tutorial.step);
      if (tappedMoves >= STEPS_TO_FOLLOW) break;
    }
    if (tutorial.finished) fail("the tutorial is over in a fresh profile: " + JSON.stringify(tutorial));
    if (tutorial.showing && tutorial.settled && tutorial.hole) {
      if (pressesThisStep >= PRESSES_PER_STEP) {
        fail("step " + tutorial.step + ": " + pressesThisStep + " taps on its hole " + JSON.stringify(tutorial.hole) +
             " (" + tutorial.target + ") did not move it on");
      }
      const at = await tapCanvas(page, centre(tutorial.hole), input);
      pressesThisStep += 1;
      log.push("tutorial: step " + tutorial.step + ", tapped " + tutorial.target + " at page " + at.map(Math.round));
      await sleep(400);
      continue;
    }
    await sleep(POLL_MS);
  }
  const shopAt = await page.evaluate(() => window.__e2e.shopAt);
  if (privacyUrl && !privacyOpened) fail("the consent screen did not ask, so its privacy policy was not tried");
  return { steps, consentAnswered, privacyOpened, shopAt };
}

// The main thread's downloads of the module's script, wasm and data, as the page fetched them.
async function downloads(page) {
  const entries = await page.evaluate(() =>
    performance.getEntriesByType("resource").map((e) => ({
      name: e.name,
      raw: e.decodedBodySize,
      gzip: e.encodedBodySize,
    })),
  );
  const files = {};
  for (const e of entries) {
    const name = new URL(e.name).pathname.replace(/^\//, "");
    if (!/\.(wasm|data|js)$/.test(name)) continue;
    files[name] = { raw: e.raw, gzip: e.gzip };
  }
  const sum = (key) => Object.values(files).reduce((total, f) => total + f[key], 0);
  return { raw: sum("raw"), gzip: sum("gzip"), files };
}

// The console's command names, from `help` (a list of names or of {name|cmd, …}, or a map).
async function consoleCommands(page) {
  const help = await page.evaluate(() => paw.console({ cmd: "help" }));
  const commands = (help && help.commands) || [];
  if (!Array.isArray(commands)) return Object.keys(commands);
  return commands.map((c) => (typeof c === "string" ? c : c.name || c.cmd));
}

async function busyStage(page, names) {
  for (const name of ["autoplay", "bot"]) {
    if (!names.includes(name)) continue;
    const answer = await page.evaluate((n) => paw.console({ cmd: n, on: true }), name);
    if (answer && answer.ok) return name;
  }
  return "shop";
}

// Stage 7 with the bot playing, in a context of its own (its storage is not the player's): the
// animation frames and the game's own work per frame, once the shop has filled. Null where the
// page cannot start a stage from its address (the stand-in page).
async function busyStageFrames(browser, url, deadline) {
  const context = await browser.newContext(PHONE);
  try {
    const page = await context.newPage();
    await page.goto(url + "?stage=7&autoplay=1", { waitUntil: "commit", timeout: deadline - Date.now() });
    await page.waitForFunction(() => window.paw && window.paw.ready, null, { timeout: deadline - Date.now() });
    await page.evaluate(() => window.paw.ready);
    if (!(await page.evaluate(() => typeof window.paw.frameWorkMs === "function"))) return null;
    await sleep(BUSY_WARMUP_MS);
    const state = await page.evaluate(() => window.paw.console({ cmd: "stage" }));
    const frames = await frameTimes(page);
    return {
      stageId: state.stageId,
      customers: Array.isArray(state.customers) ? state.customers.length : null,
      ...frames,
      workMedianMs: round(await page.evaluate(() => window.paw.frameWorkMs())),
    };
  } finally {
    await context.close().catch(() => {});
  }
}

// requestAnimationFrame deltas over a few seconds: median and 95th percentile in ms.
async function frameTimes(page) {
  const deltas = await page.evaluate(
    (ms) =>
      new Promise((resolve) => {
        const out = [];
        let last = null;
        const start = performance.now();
        const tick = (t) => {
          if (last !== null) out.push(t - last);
          last = t;
          if (t - start < ms) requestAnimationFrame(tick);
          else resolve(out);
        };
        requestAnimationFrame(tick);
      }),
    FRAME_SAMPLE_MS,
  );
  if (deltas.length < 10) fail("only " + deltas.length + " animation frames in " + FRAME_SAMPLE_MS / 1000 + " s");
  const sorted = [...deltas].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return { medianMs: round(at(0.5)), p95Ms: round(at(0.95)), frames: deltas.length };
}

async function memory(page, names) {
  const fromConsole = names.includes("memory") ? await page.evaluate(() => paw.console({ cmd: "memory" })) : null;
  const measured = await page.evaluate(() => {
    const M = typeof Module !== "undefined" ? Module : window.Module;
    let wasmBytes = null;
    if (M && M.HEAPU8) wasmBytes = M.HEAPU8.length;
    else if (M && M.wasmMemory) wasmBytes = M.wasmMemory.buffer.byteLength;
    else if (typeof wasmMemory !== "undefined") wasmBytes = wasmMemory.buffer.byteLength;
    const heap = performance.memory ? performance.memory.usedJSHeapSize : null;
    return { jsHeapUsed: heap, wasmBytes };
  });
  if (fromConsole && fromConsole.ok !== false) measured.console = fromConsole;
  return measured;
}

function round(ms) {
  return Math.round(ms * 10) / 10;
}

async function run(chromium, options, browserLog) {
  const deadline = Date.now() + options.timeoutMs;
  if (!fs.existsSync(path.join(options.site, "index.html"))) fail(options.site + " has no index.html: build it first");
  let scratch = null;
  let collector = null;
  let server = null;
  let browser = null;
  try {
    if (options.collector) {
      scratch = fs.mkdtempSync(path.join(os.tmpdir(), "paw-e2e-"));
      collector = await startCollector(options.collector, scratch, browserLog);
    }
    server = await startServer(options.site, collector && collector.deploy);
    browser = await chromium.launch({
      executablePath: options.chromium,
      headless: true,
      args: ["--no-sandbox", "--enable-precise-memory-info", "--autoplay-policy=no-user-gesture-required"],
    });
    const context = await browser.newContext(PLAYER);
    await context.addInitScript(watchReady);
    const page = await context.newPage();
    page.on("console", (m) => {
      const where = m.location() && m.location().url ? " (" + m.location().url + ":" + m.location().lineNumber + ")" : "";
      browserLog.push("console." + m.type() + ": " + m.text() + where);
    });
    page.on("pageerror", (e) => browserLog.push("page error: " + (e.stack || e.message)));
    page.on("requestfailed", (r) => browserLog.push("request failed: " + r.url() + " " + (r.failure() || {}).errorText));
    page.on("response", (r) => {
      if (r.status() >= 400) browserLog.push("response " + r.status() + ": " + r.url());
    });
    page.on("crash", () => browserLog.push("the page crashed"));
    // What the test did goes in with what the browser said, in the order it happened.
    const log = { push: (line) => browserLog.push("test: " + line) };

    await page.goto(server.url, { waitUntil: "commit", timeout: options.timeoutMs });
    const isolated = await page.evaluate(() => window.crossOriginIsolated);
    if (!isolated) fail("the page is not cross-origin isolated: the module's threads have no SharedArrayBuffer");
    const firstFrameMs = await waitForReady(page, deadline - Date.now(), "first load");
    await page.evaluate(watchShop);
    const played = await playFirstSteps(page, deadline, options.input, log, collector && collector.privacyPolicyUrl);
    const services = collector ? await waitForRecords(collector, deadline) : null;
    const download = await downloads(page);
    if (!Object.keys(download.files).some((f) => f.endsWith(".wasm"))) {
      fail("no .wasm among the page's downloads: " + JSON.stringify(download.files));
    }

    // The save is written on a worker and lands in IndexedDB a little later; the frame sample
    // gives it time.
    const saved = await ask(page, { cmd: "state" });
    const commands = await consoleCommands(page);
    const busy = await busyStage(page, commands);
    const frames = await frameTimes(page);
    const mem = await memory(page, commands);
    await sleep(SAVE_WAIT_MS);
    const beforeReload = await ask(page, { cmd: "state" });

    await page.reload({ waitUntil: "commit", timeout: deadline - Date.now() });
    await waitForReady(page, deadline - Date.now(), "reload");
    let restored = null;
    while (!restored || restored.boot !== "running") {
      if (Date.now() > deadline) fail("after the reload the game did not run: " + JSON.stringify(restored));
      restored = await ask(page, { cmd: "state" });
      if (restored.boot === "consent") fail("after the reload the consent screen asked again");
      if (restored.boot !== "running") await sleep(POLL_MS);
    }
    const first = played.steps[0];
    // A step may resume at a later one when the game loads (the tutorial's own rule), never at an
    // earlier one, and never at the first.
    if (restored.tutorialStep === first || restored.tutorialStep < saved.tutorialStep) {
      fail("the tutorial step did not survive the reload: " + restored.tutorialStep + " after it, " +
           saved.tutorialStep + "…" + beforeReload.tutorialStep + " before (a fresh game starts at " + first + ")");
    }
    if (!(restored.gold >= saved.gold)) {
      fail("the gold did not survive the reload: " + restored.gold + " after it, " + saved.gold + " saved before");
    }

    if (options.screenshot) {
      // The shop as a player sees it once the loading screen has gone and the tutorial's
      // highlight has settled again.
      while (Date.now() < deadline) {
        const tutorial = await ask(page, { cmd: "tutorial" });
        if (tutorial.finished || (tutorial.showing && tutorial.settled)) break;
        await sleep(POLL_MS);
      }
      fs.mkdirSync(path.dirname(path.resolve(options.screenshot)), { recursive: true });
      await page.screenshot({ path: options.screenshot });
    }
    const stage7 = await busyStageFrames(browser, server.url, deadline);
    return {
      ok: true,
      site: options.site,
      browser: browser.version(),
      consentAnswered: played.consentAnswered,
      privacyPolicyOpened: played.privacyOpened,
      steps: played.steps,
      saved: { step: saved.tutorialStep, gold: saved.gold },
      restored: { step: restored.tutorialStep, gold: restored.gold },
      download,
      firstFrameMs: round(firstFrameMs),
      interactiveShopMs: played.shopAt === null ? null : round(played.shopAt),
      frameTime: { stage: busy, ...frames },
      busyStage: stage7,
      memory: mem,
      services,
      screenshot: options.screenshot || null,
    };
  } finally {
    if (browser) await browser.close().catch(() => {});
    await stopProcess(server);
    await stopProcess(collector);
    if (scratch) fs.rmSync(scratch, { recursive: true, force: true });
  }
}

// What the test needs on the machine; null when it is there, else what is missing.
async function prerequisites(options) {
  if (!fs.existsSync(options.chromium)) return { missing: "no browser at " + options.chromium + " (Debian's chromium)" };
  try {
    const { chromium } = await import("playwright-core");
    return { chromium };
  } catch (e) {
    return { missing: "playwright-core is not installed: run `npm ci` in tests/web (" + e.message + ")" };
  }
}

async function main() {
  const options = parseCommandLine();
  const { chromium, missing } = await prerequisites(options);
  if (missing) {
    console.error("e2e: " + (options["skip-if-missing"] ? "skipped: " : "FAILED: ") + missing);
    process.exit(options["skip-if-missing"] ? 77 : 1);
  }
  const browserLog = [];
  try {
    const result = await run(chromium, options, browserLog);
    console.log(JSON.stringify(result));
    process.exit(0);
  } catch (e) {
    console.error("e2e: FAILED: " + (e instanceof Failure ? e.message : e.stack || e));
    console.error("e2e: what the test did and the browser logged (" + browserLog.length + " lines):");
    for (const line of browserLog) console.error("  " + line);
    process.exit(1);
  }
}

main();
