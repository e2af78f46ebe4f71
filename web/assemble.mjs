// Assembles the page in its folder: the program's files from the build, the page's own files,
// and the service worker with the list of files and a hash of their contents.
//   node web/assemble.mjs BUILD_DIR WEB_SOURCE_DIR OUT_DIR
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [build, web, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: assemble.mjs BUILD_DIR WEB_SOURCE_DIR OUT_DIR');
  process.exit(2);
}
rmSync(out, { recursive: true, force: true });
mkdirSync(join(out, 'icons'), { recursive: true });
const files = [];
const put = (from, name) => {
  copyFileSync(from, join(out, name));
  files.push(name);
};
for (const f of ['tiptoe.js', 'tiptoe.wasm', 'tiptoe.data']) put(join(build, f), f);
for (const f of ['index.html', 'manifest.webmanifest']) put(join(web, f), f);
for (const f of readdirSync(join(web, 'icons')).sort()) put(join(web, 'icons', f), `icons/${f}`);

const hash = createHash('sha256');
for (const f of files) hash.update(f).update(readFileSync(join(out, f)));
const version = hash.digest('hex').slice(0, 16);
const sw = readFileSync(join(web, 'sw.js'), 'utf8')
  .replace('@VERSION@', version)
  .replace('@FILES@', JSON.stringify(['./', ...files]));
writeFileSync(join(out, 'sw.js'), sw);
console.log(`page in ${out} (version ${version})`);
