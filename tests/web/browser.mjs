// Debian's Chromium (found on PATH, or FL_CHROMIUM) with the flags a closed machine needs.
import { execFileSync } from 'node:child_process';

export function findChromium() {
  if (process.env.FL_CHROMIUM) return process.env.FL_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) { /* try the next name */ }
  }
  throw new Error('no chromium on PATH (install it with scripts/web-deps.sh --test, or set FL_CHROMIUM)');
}

export function launchArgs() {
  return ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
}
