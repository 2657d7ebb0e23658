// Opens pages in Debian's headless Chromium, once for all of them, waits until each page
// sets window.engineDone (or reports window.engineError), and saves a screenshot of the
// area a page names in window.engineClip, or what it read, when it sets window.engineResult.
// Usage: node shoot.mjs NODE_MODULES CHROMIUM PROFILE_DIR URL OUT.png [URL OUT.png ...]
import { createRequire } from "node:module";
import { writeFileSync } from "node:fs";
import path from "node:path";

const [modules, chromium, profile, ...pages] = process.argv.slice(2);
const require = createRequire(path.join(path.resolve(modules), "package.json"));
const puppeteer = require("puppeteer-core");

const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: profile,
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         // WebGL without a GPU: Chromium's software renderer.
         "--enable-unsafe-swiftshader", "--force-device-scale-factor=1"],
});
let failed = false;
try {
  for (let i = 0; i < pages.length; i += 2) {
    const page = await browser.newPage();
    await page.setViewport({ width: 320, height: 120, deviceScaleFactor: 1 });
    const messages = [];
    page.on("console", (m) => messages.push(m.text()));
    page.on("pageerror", (e) => messages.push(String(e)));
    await page.goto(pages[i], { waitUntil: "load" });
    await page.waitForFunction("window.engineDone || window.engineError", { timeout: 60000 });
    const error = await page.evaluate("window.engineError");
    if (error) {
      console.error(`${pages[i]}: ${error}\n${messages.join("\n")}`);
      failed = true;
      continue;
    }
    // A page that reports what it read (window.engineResult) is saved as JSON, not shot.
    const result = await page.evaluate("window.engineResult");
    if (result !== undefined) {
      writeFileSync(pages[i + 1], JSON.stringify(result));
      await page.close();
      continue;
    }
    const clip = await page.evaluate("window.engineClip");
    await page.screenshot({ path: pages[i + 1], clip });
    await page.close();
  }
} finally {
  await browser.close();
}
process.exit(failed ? 1 : 0);
