// The browser build played on a phone in Debian's Chromium (software WebGL): a 390 x 844 viewport at
// device pixel ratio 3 with touch. It waits for the menu, taps play, types the couple's names (the
// bride's in Arabic) and the date into the form, turns the level map to level 10, opens it, makes the
// paste in the bowl, rubs the mask on with touch drags and goes back to the map with the back gesture,
// reading the game through the page's test hook (window.velmora.state(): the running scene, the shared
// game state and the node tree; reading it is no gesture). Screenshots land in VELMORA_WEB_SHOTS (default build/web/shots); the timings it measured are
// printed and written beside them as timings.json.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const {serve} = require('../serve.js');

const ROOT = path.resolve(__dirname, '..', '..');
const SITE = process.env.VELMORA_WEB_SITE || path.join(ROOT, 'build', 'web', 'site');
const SHOTS = process.env.VELMORA_WEB_SHOTS || path.join(ROOT, 'build', 'web', 'shots');
const CHROMIUM = process.env.VELMORA_CHROMIUM || '/usr/bin/chromium';
const GROOM = 'Adil', BRIDE = 'سارة';

// Starts Chromium with SwiftShader's WebGL, or says in one line why it cannot.
async function startBrowser() {
  let chromium;
  try { ({chromium} = require('playwright-core')); } catch (e) { return {why: 'playwright-core is not installed'}; }
  if (!fs.existsSync(CHROMIUM)) return {why: `no Chromium at ${CHROMIUM}`};
  try {
    const browser = await chromium.launch({
      executablePath: CHROMIUM,
      args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
             '--ignore-gpu-blocklist', '--autoplay-policy=user-gesture-required'],
    });
    return {browser};
  } catch (e) {
    return {why: `Chromium cannot start: ${String(e.message).split('\n')[0]}`};
  }
}

// The game as the test sees it: the hook's state, layout points to page points, touches through the
// DevTools protocol (real touch events, as a finger makes them).
class Game {
  constructor(page, cdp) { this.page = page; this.cdp = cdp; }

  state() { return this.page.evaluate(() => window.velmora.state()); }

  async waitFor(what, predicate, seconds = 30) {
    const until = Date.now() + seconds * 1000;
    let last = null;
    while (Date.now() < until) {
      last = await this.state();
      if (last && predicate(last)) return last;
      await this.page.waitForTimeout(100);
    }
    if (process.env.VELMORA_WEB_DEBUG && last) fs.writeFileSync(path.join(SHOTS, 'last-state.json'), JSON.stringify(last, null, 1));
    throw new Error(`timed out waiting for ${what} (scene ${last && last.scene})`);
  }
  // Waits `seconds` of game time (the game may run slower than the clock in a software renderer).
  async waitGame(seconds) {
    const start = (await this.state()).time;
    return this.waitFor(`${seconds} s of game time`, (s) => s.time >= start + seconds, 60);
  }
  scene(name, seconds) { return this.waitFor(`scene ${name}`, (s) => s.scene === name, seconds); }

  // Layout coordinates of the running layer (the ones the scenes are written in) to world (design)
  // coordinates, through the layer's box in the node tree.
  static layoutToWorld(state, x, y) {
    const layer = state.nodes;
    const [wx, wy, ww, wh] = layer.world;
    return {x: wx + x * ww / layer.size[0], y: wy + y * wh / layer.size[1]};
  }
  // Design coordinates to page (CSS) pixels through the canvas's box, as window.velmora.toPage does;
  // the box is read once, it does not move while the test runs.
  async toPage(world) {
    if (!this.box) this.box = await this.page.evaluate(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return {x: r.left, y: r.top, w: r.width, h: r.height}; });
    const b = this.box;
    return {x: b.x + world.x / 768 * b.w, y: b.y + (1 - world.y / 1024) * b.h};
  }

  async touch(type, world) {
    const p = world ? await this.toPage(world) : null;
    await this.cdp.send('Input.dispatchTouchEvent', {type, touchPoints: p ? [{x: p.x, y: p.y, id: 1}] : []});
  }
  async tapWorld(world) {
    await this.touch('touchStart', world);
    await this.page.waitForTimeout(60);
    await this.touch('touchEnd');
    await this.page.waitForTimeout(60);
  }
  async tapLayout(x, y) {
    await this.tapWorld(Game.layoutToWorld(await this.state(), x, y));
    await this.page.waitForTimeout(150);
  }
  // A finger put down at the first point and drawn through the others, moves at most `step` design
  // units apart (each waits for the page to take it), then lifted.
  async drag(points, step = 12) {
    await this.touch('touchStart', points[0]);
    await this.page.waitForTimeout(80);
    for (let i = 1; i < points.length; ++i) {
      const a = points[i - 1], b = points[i];
      const n = Math.max(1, Math.ceil(Math.hypot(b.x - a.x, b.y - a.y) / step));
      for (let k = 1; k <= n; ++k) {
        await this.touch('touchMove', {x: a.x + (b.x - a.x) * k / n, y: a.y + (b.y - a.y) * k / n});
      }
    }
    await this.page.waitForTimeout(80);
    await this.touch('touchEnd');
    await this.page.waitForTimeout(100);
  }
  async shot(name) {
    fs.mkdirSync(SHOTS, {recursive: true});
    await this.page.screenshot({path: path.join(SHOTS, name + '.png')});
  }
}

// Every node of the tree, depth first.
function* nodes(n) {
  if (!n) return;
  yield n;
  for (const c of n.children) yield* nodes(c);
}
const find = (state, pred) => { for (const n of nodes(state.nodes)) if (pred(n)) return n; return null; };
const byFile = (state, file, pred = () => true) => find(state, (n) => n.file === file && pred(n));
const centre = (n) => ({x: n.world[0] + n.world[2] / 2, y: n.world[1] + n.world[3] / 2});
const onScreen = (n) => n.visible && n.world[2] > 0 && n.world[3] > 0 && n.world[0] < 768 && n.world[1] < 1024 &&
                       n.world[0] + n.world[2] > 0 && n.world[1] + n.world[3] > 0;

test('a phone plays from the menu through the names form to the mask of level 10', async (t) => {
  if (!fs.existsSync(path.join(SITE, 'velmora.wasm'))) { t.skip(`no web build at ${SITE}`); return; }
  const {browser, why} = await startBrowser();
  if (!browser) { t.skip(why); return; }
  const server = await serve(SITE);
  const timings = {};
  try {
    const context = await browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 3,
                                              isMobile: true, hasTouch: true});
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(e.message));
    page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
    const game = new Game(page, await context.newCDPSession(page));
    const started = Date.now();
    await page.goto(`http://127.0.0.1:${server.address().port}/?seed=11`);

    await t.test('the menu comes up on a canvas of the whole phone screen', async () => {
      await page.waitForFunction(() => window.velmora.times.firstFrame, null, {timeout: 120000});
      const menu = await game.scene('MainScreen', 60);
      Object.assign(timings, await page.evaluate(() => window.velmora.times));
      timings.menuMs = Date.now() - started;
      assert.deepStrictEqual(menu.frame, [1170, 2532], 'the frame is the CSS size times the pixel ratio');
      const box = await page.evaluate(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return [r.width, r.height]; });
      assert.deepStrictEqual(box, [390, 844]);
      assert.ok(menu.state.iSy < 1, 'a tall phone: the layout is squeezed vertically, not stretched');
      const hook = await page.evaluate(() => window.velmora.toPage(192, 256));
      assert.deepStrictEqual(hook, await game.toPage({x: 192, y: 256}), "the page's own mapping agrees");
      await page.waitForTimeout(1500);  // the buttons slide in
      await game.shot('1-menu');
    });

    await t.test('play opens the names form, which takes the names typed (one in Arabic) and the date', async () => {
      await game.tapLayout(374, 305);
      await game.scene('NamePopup', 20);
      // The first touch let the page's sound start: the menu's music and the tap's sound are decoded.
      let audio = null;
      for (let i = 0; i < 100 && !(audio && audio.state === 'running' && audio.decoded >= 1); ++i) {
        await page.waitForTimeout(100);
        audio = await page.evaluate(() => window.velmora.audio());
      }
      assert.strictEqual(audio.state, 'running', 'the first touch unlocks Web Audio');
      assert.ok(audio.decoded >= 1, `sounds decoded: ${audio.decoded}`);
      await page.waitForTimeout(800);
      const boxes = [[394, 668, GROOM], [393, 507, BRIDE], [240, 326, '12'], [383, 326, '3'], [547, 327, '2027']];
      for (const [x, y, text] of boxes) {
        await game.tapLayout(x, y);
        await page.keyboard.type(text, {delay: 30});
        await page.waitForTimeout(200);
      }
      const typed = await game.state();
      const texts = [...nodes(typed.nodes)].filter((n) => n.class === 'EditBox').map((n) => n.text);
      assert.deepStrictEqual(texts, [GROOM, BRIDE, '12', '3', '2027']);
      await game.shot('2-names');
      await game.tapLayout(384, 240);
      const map = await game.scene('LevelScreen', 30);
      const names = JSON.stringify(map.state.editName);
      assert.ok(names.includes(GROOM) && names.includes(BRIDE), `the names reach the game state: ${names}`);
    });

    await t.test('the map turns to level 10, which opens the face spa', async () => {
      await page.waitForTimeout(1000);
      for (let page4 = 0; page4 < 4; ++page4) {
        const s = await game.waitFor('the next arrow', (st) => { const a = byFile(st, 'LevelNext.png'); return a && a.opacity === 255; }, 10);
        await game.tapWorld(centre(byFile(s, 'LevelNext.png')));
        await game.waitFor(`page ${page4 + 1}`, (st) => st.state.PageNo === page4 + 1, 10);
        await page.waitForTimeout(700);  // the page view settles
      }
      const s = await game.state();
      const button = find(s, (n) => n.class === 'Button' && n.tag === 10 && onScreen(n));
      assert.ok(button, 'the button of level 10 is on screen');
      await game.shot('3-map');
      await game.tapWorld(centre(button));
      await game.scene('FaceSpa', 40);
    });

    await t.test('the paste is made in the bowl and the mask is rubbed on with touch drags', async () => {
      // The bowl's three tools are carried to it in turn, then the spoon stirs.
      // The bowl pops open a moment after the level starts: wait until it stands at its full size.
      let s = await game.waitFor('the bowl', (st) => {
        const b = byFile(st, 'HaldiMBowlDown.png');
        return b && b.world[2] >= 300 && byFile(st, 'HaldiMTool1.png', (n) => n.opacity === 255 && onScreen(n));
      }, 20);
      await page.waitForTimeout(500);
      s = await game.state();
      await game.shot('4-bowl');
      const bowl = centre(byFile(s, 'HaldiMBowlDown.png'));
      // Each tool is carried so that its copy in the hand (it rides 100 layout units above the finger)
      // comes over its drop point in the bowl.
      const drops = {'HaldiMTool1.png': [394, 682], 'HaldiMTool2.png': [394, 602], 'HaldiMTool3.png': [394, 602]};
      for (const [tool, [dx, dy]] of Object.entries(drops)) {
        // Armed (opacity 255) and still; the bowl keeps touches locked a little longer than the pour and
        // the flight home take, so the finger comes a moment later.
        s = await game.waitFor(tool, (st) => byFile(st, tool, (n) => n.opacity === 255 && n.actions === 0 && onScreen(n)), 30);
        s = await game.waitGame(0.6);
        const from = centre(byFile(s, tool, onScreen));
        const over = Game.layoutToWorld(s, dx, dy - 100);
        await game.drag([from, {x: (from.x + over.x) / 2, y: (from.y + over.y) / 2}, over], 16);
        await page.waitForTimeout(900);
      }
      s = await game.waitFor('the spoon', (st) => byFile(st, 'HaldiMUseTool3.png', (n) => n.visible), 10);
      const spoon = centre(byFile(s, 'HaldiMUseTool3.png'));
      const stir = [spoon];
      for (let i = 0; i < 10; ++i) stir.push({x: i % 2 ? bowl.x + 100 : bowl.x - 100, y: spoon.y});
      await game.drag(stir, 10);
      s = await game.waitFor('the bowl to close', (st) => !find(st, (n) => n.class === 'SpaHaldiMaker'), 20);

      // The mask brush, armed once the paste is ready, is drawn across the face over its check points.
      s = await game.waitFor('the mask brush', (st) => byFile(st, 'SVtool1.png', (n) => n.opacity === 255 && onScreen(n)), 20);
      assert.strictEqual(byFile(s, 'SVtool2.png').opacity, 150, 'the shower waits for the mask');
      await game.shot('5-spa');
      const brush = centre(byFile(s, 'SVtool1.png', onScreen));
      const probe = {x: -12, y: 70};  // where the brush paints, from the finger (layout units)
      const points = [[283, 759], [334, 793], [400, 795], [464, 761], [339, 764], [417, 766], [345, 734],
                      [401, 733], [358, 687], [390, 683], [371, 652], [362, 614], [377, 602], [229, 657],
                      [279, 642], [332, 642], [245, 602], [285, 605], [337, 600], [266, 548], [315, 554],
                      [295, 513], [329, 523], [341, 478], [362, 502], [395, 477], [416, 532], [466, 528],
                      [440, 554], [479, 558], [413, 590], [456, 594], [494, 592], [414, 630], [463, 628], [510, 657]];
      const over = ([x, y]) => Game.layoutToWorld(s, x - probe.x, y - probe.y);
      // A first stroke over the first third of the points: the mask shows, the step is not done yet.
      await game.drag([brush, ...points.slice(0, 12).map(over)], 30);
      const midway = await game.state();
      assert.ok(byFile(midway, 'SVmask1.png').visible, 'the mask shows where it was rubbed on');
      assert.strictEqual(byFile(midway, 'SVtool2.png').opacity, 150, 'a third of the face is not the whole mask');
      await game.shot('6-mask-third');
      // The brush taken again and drawn over every point, there and back.
      await game.drag([brush, ...points.map(over), ...points.slice().reverse().map(over)], 30);
      const done = await game.waitFor('the mask to be done', (st) => byFile(st, 'SVtool2.png').opacity === 255, 20);
      assert.strictEqual(byFile(done, 'SVtool1.png', onScreen).opacity, 150, 'the brush is put away done');
      await game.shot('7-mask-done');

      // Frame times while the level runs: the page's animation frames over four seconds.
      const frames = await page.evaluate(() => new Promise((resolve) => {
        const times = [];
        let last = performance.now();
        const end = last + 4000;
        const tick = (now) => { times.push(now - last); last = now; if (now < end) requestAnimationFrame(tick); else resolve(times); };
        requestAnimationFrame(tick);
      }));
      frames.sort((a, b) => a - b);
      timings.level10FrameMs = {median: frames[Math.floor(frames.length / 2)], p95: frames[Math.floor(frames.length * 0.95)],
                                max: frames[frames.length - 1], frames: frames.length};
    });
    await t.test("the phone's back gesture is the game's back key: from the level back to the map", async () => {
      await page.evaluate(() => history.back());
      await game.scene('LevelScreen', 180);
      const entry = await page.evaluate(() => history.state && history.state.velmora);
      assert.strictEqual(entry, 'game', 'the page keeps its own history entry for the next back');
      await game.shot('8-back-to-map');
    });

    assert.deepStrictEqual(problems, [], 'no script errors on the page');
  } finally {
    await browser.close();
    server.close();
    fs.mkdirSync(SHOTS, {recursive: true});
    fs.writeFileSync(path.join(SHOTS, 'timings.json'), JSON.stringify(timings, null, 1) + '\n');
    console.log('web timings: ' + JSON.stringify(timings));
  }
});
