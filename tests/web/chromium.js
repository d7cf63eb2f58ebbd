// Headless Debian Chromium for the browser checks: software WebGL2
// (SwiftShader), no network chatter of its own, a phone-sized touch screen.
'use strict';
const path = require('path');
const { chromium } = require(path.join(__dirname, '../../node_modules/playwright-core'));

const EXECUTABLE = '/usr/bin/chromium';
// 360 x 780 CSS pixels at 1.5: the canvas draws 540 x 1170, the desktop window's size.
const PHONE = { viewport: { width: 360, height: 780 }, deviceScaleFactor: 1.5, hasTouch: true, isMobile: true };

function launch() {
  const args = ['--disable-gpu', '--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
    '--no-first-run', '--disable-background-networking'];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: EXECUTABLE, headless: true, args });
}

module.exports = { launch, PHONE, EXECUTABLE };
