// Firefox for the browser suite: a headful Firefox ESR on an X display of its own (Xvfb, Mesa's
// software GL: headless Firefox has no WebGL), driven over WebDriver BiDi by puppeteer-core.
// It answers one JSON line on stdout for each JSON line of orders read on stdin.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import puppeteer from 'puppeteer-core';

// A free display, which Xvfb chooses itself and writes to the pipe of its third descriptor; what
// it says of the displays it tried first, taken already, is left unheard.
function startDisplay() {
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                       {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  return new Promise((resolve, reject) => {
    let text = '';
    server.stdio[3].on('data', data => {
      text += data;
      if (text.includes('\n')) resolve({server, name: ':' + text.trim()});
    });
    server.on('exit', status => reject(new Error('Xvfb ended with status ' + status)));
  });
}

let display, browser, page;
let messages = [];

const orders = {
  async start({languages, scale, script}) {
    display = await startDisplay();
    browser = await puppeteer.launch({
      browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: false,
      env: {...process.env, DISPLAY: display.name},
      extraPrefsFirefox: {'intl.accept_languages': languages, 'layout.css.devPixelsPerPx': String(scale)},
      defaultViewport: {width: 800, height: 600},
    });
    [page] = await browser.pages();
    page.on('console', message => messages.push(message.type() + ': ' + message.text()));
    page.on('pageerror', error => messages.push('error: ' + error.message));
    await page.evaluateOnNewDocument(script);
  },
  async open({url}) {
    await page.goto(url);
  },
  // As WebDriver's scripts: the body of a function of `arguments`, whose value is returned.
  async script({source, values}) {
    return page.evaluate('(function () {' + source + '\n}).apply(null, ' + JSON.stringify(values) + ')');
  },
  async press({key, held, control}) {
    if (control) await page.keyboard.down('Control');
    await page.keyboard.down(key);
    await new Promise(resolve => setTimeout(resolve, held * 1000));
    await page.keyboard.up(key);
    if (control) await page.keyboard.up('Control');
  },
  async click({x, y}) {
    await page.mouse.click(x, y);
  },
  async console() {
    const said = messages;
    messages = [];
    return said;
  },
  // Another tab in front of the game's for a while, then the game's again.
  async hide({seconds}) {
    const other = await browser.newPage();
    await new Promise(resolve => setTimeout(resolve, seconds * 1000));
    await page.bringToFront();
    await other.close();
  },
  async close() {
    try {
      await browser?.close();
    } finally {
      display?.server.kill();
    }
  },
};

const lines = createInterface({input: process.stdin});
for await (const line of lines) {
  const order = JSON.parse(line);
  let answer;
  try {
    answer = {value: (await orders[order.order](order)) ?? null};
  } catch (error) {
    answer = {error: String(error.stack || error)};
  }
  process.stdout.write(JSON.stringify(answer) + '\n');
  if (order.order === 'close') process.exit(0);
}
// The suite went away without a word: its browser and display go too.
await orders.close();
