// The page's side of the browser backend (backends/web): canvas drawing, input, WebAudio, local
// storage and the platform's services, as Module.fl.* for the game and listeners that call the
// game's exports (_fl_frame, _fl_pointer, _fl_key, _fl_back, _fl_resize ...).
(function () {
  'use strict';
  const fl = (Module.fl = {});
  const canvas = document.getElementById('game');
  const screen = canvas.getContext('2d', { alpha: false });
  let running = false;

  // --- pictures
  const pictures = [];
  let picturesPending = 0, picturesFailed = 0;
  fl.pictureName = function (id, name) {
    const entry = { img: new Image(), ready: false, tints: new Map() };
    pictures[id] = entry;
    picturesPending++;
    // Decoded as soon as it arrives, off the frame, so that its first draw is a copy, not a decode in
    // the frame that shows it (a popup's pictures); the browser still owns the decoded pixels.
    entry.img.onload = function () {
      const done = function () {
        entry.ready = true;
        picturesPending--;
        if (running) Module._fl_picture_ready(id);
      };
      if (entry.img.decode) entry.img.decode().then(done, done);
      else done();
    };
    entry.img.onerror = function () {
      picturesPending--;
      picturesFailed++;
      console.warn('picture ' + name + ' could not be loaded');
    };
    entry.img.src = 'Sprites/' + name + '.webp';
  };
  fl.picturesPending = function () { return picturesPending; };
  fl.picturesFailed = function () { return picturesFailed; };

  function css(r, g, b, a) {
    return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
  }

  // A tinted copy (multiply, alpha kept), made once per picture and colour.
  function tinted(entry, r, g, b) {
    const key = Math.round(r * 255) * 65536 + Math.round(g * 255) * 256 + Math.round(b * 255);
    let c = entry.tints.get(key);
    if (c) return c;
    if (entry.tints.size >= 16) entry.tints.clear();
    const img = entry.img;
    c = document.createElement('canvas');
    c.width = img.naturalWidth;
    c.height = img.naturalHeight;
    const t = c.getContext('2d');
    t.drawImage(img, 0, 0);
    t.globalCompositeOperation = 'multiply';
    t.fillStyle = css(r, g, b, 1);
    t.fillRect(0, 0, c.width, c.height);
    t.globalCompositeOperation = 'destination-in';
    t.drawImage(img, 0, 0);
    entry.tints.set(key, c);
    fl.made[1]++;
    return c;
  }

  // --- drawing: the canvas keeps its pixels; the game clears and draws again only the regions that
  // changed, each item clipped to its region (and its own clip)
  let ctx = screen;
  let clipKey = '';
  let redrawnArea = 0;  // device pixels cleared and drawn again by the last frame drawn
  let drawBegan = 0;
  fl.begin = function (w, h) {
    drawBegan = performance.now();
    const c = ctx.canvas;
    if (c.width !== w || c.height !== h) {
      c.width = w;
      c.height = h;
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.imageSmoothingEnabled = true;
    redrawnArea = 0;
    fl.drawn++;
  };
  fl.drawn = 0;
  fl.clear = function (x, y, w, h, r, g, b) {
    redrawnArea += w * h;
    fl.clip(0);
    ctx.fillStyle = css(r, g, b, 1);
    ctx.fillRect(x, y, w, h);
  };
  fl.clip = function (on, x, y, w, h) {
    const key = on ? x + ',' + y + ',' + w + ',' + h : '';
    if (key === clipKey) return;
    if (clipKey) ctx.restore();
    clipKey = key;
    if (!on) return;
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
  };
  let lastPartial = false;  // the last frame drawn was drawn in part
  fl.end = function (partial) {
    fl.clip(0);
    lastPartial = !!partial;
  };
  // The item's own frame (centre, rotation, flips) as the transform; unplace() goes back. The clip
  // is not part of the transform, so no save and restore of the whole state is needed.
  function place(cx, cy, angle, fx, fy) {
    const rad = (angle * Math.PI) / 180, c = Math.cos(rad), s = Math.sin(rad), sx = fx ? -1 : 1, sy = fy ? -1 : 1;
    ctx.setTransform(c * sx, s * sx, -s * sy, c * sy, cx, cy);
  }
  function unplace() { ctx.setTransform(1, 0, 0, 1, 0, 0); }
  fl.picture = function (id, sx, sy, sw, sh, cx, cy, w, h, angle, fx, fy, r, g, b, a) {
    const entry = pictures[id];
    if (!entry || !entry.ready) {
      if (!entry) missing(cx, cy, w, h, angle, a);
      return;
    }
    const iw = entry.img.naturalWidth, ih = entry.img.naturalHeight;
    const x0 = Math.round(sx * iw), y0 = Math.round(sy * ih), pw = Math.round(sw * iw), ph = Math.round(sh * ih);
    if (pw <= 0 || ph <= 0) return;
    const src = r < 1 || g < 1 || b < 1 ? tinted(entry, r, g, b) : entry.img;
    if (!entry.drawn) { entry.drawn = true; fl.made[2]++; }
    fl.made[3]++;
    ctx.globalAlpha = a;
    if (angle || fx || fy) {
      place(cx, cy, angle, fx, fy);
      ctx.drawImage(src, x0, y0, pw, ph, -w / 2, -h / 2, w, h);
    } else {
      // A copy that is only scaled is stepped across each clipped row from where the clip starts
      // it, so a region drawn again would differ a little from the whole frame; a shear far below a
      // pixel (a millionth of y) makes the canvas sample every pixel on its own, the same under any clip.
      ctx.setTransform(1, 0, 1e-6, 1, 0, 0);
      ctx.drawImage(src, x0, y0, pw, ph, cx - w / 2, cy - h / 2, w, h);
    }
    unplace();
    ctx.globalAlpha = 1;
  };
  fl.solid = function (cx, cy, w, h, angle, r, g, b, a) {
    ctx.fillStyle = css(r, g, b, a);
    if (angle) {
      place(cx, cy, angle, 0, 0);
      ctx.fillRect(-w / 2, -h / 2, w, h);
      unplace();
    } else {
      ctx.fillRect(cx - w / 2, cy - h / 2, w, h);
    }
  };
  // A picture the game names but the page lacks still shows where it is.
  function missing(cx, cy, w, h, angle, a) {
    fl.solid(cx, cy, w, h, angle, 0.15, 0, 0.15, 0.6 * a);
    place(cx, cy, angle, 0, 0);
    ctx.strokeStyle = css(1, 0, 1, a);
    ctx.lineWidth = Math.max(1, Math.min(4, Math.min(w, h) / 10));
    ctx.strokeRect(-w / 2, -h / 2, w, h);
    unplace();
  }

  // --- text: the font ships with the page; the game lays words out with these measures
  const fontReady = Promise.all(
    [['normal', 'DejaVuSans'], ['bold', 'DejaVuSans-Bold']].map(function (f) {
      const face = new FontFace('FlSans', 'url(Fonts/' + f[1] + '.woff2)', { weight: f[0] });
      document.fonts.add(face);
      return face.load();
    })
  ).catch(function (e) { console.warn('font: ' + e); });
  function font(px, bold) { return (bold ? 'bold ' : '') + px + 'px FlSans'; }
  const ascents = new Map();
  // Measures come from a context of their own, its font set only when it changes.
  const meter = document.createElement('canvas').getContext('2d');
  let meterFont = '';
  function measured(text, px, bold) {
    const f = font(px, bold);
    if (f !== meterFont) meter.font = meterFont = f;
    return meter.measureText(text);
  }
  fl.ascent = function (px, bold) {
    return Math.ceil(measured('Hg', px, bold).fontBoundingBoxAscent);
  };
  fl.lineHeight = function (px, bold) {
    const m = measured('Hg', px, bold);
    return Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
  };
  fl.measure = function (text, px, bold) {
    return Math.round(measured(text, px, bold).width);
  };
  // Words are rendered once into their own small canvas (per size, weight and colour) and then only
  // copied: a screen's texts cost a copy each frame, not a layout and raster of their glyphs. The game
  // hands over each word's measures (it laid the words out with them), so a new word costs its glyphs.
  const wordImages = new Map();
  const PAD = 2;
  function wordImage(text, px, bold, width, height, r, g, b) {
    const key = text + '\u0000' + px + (bold ? 'b' : 'n') + css(r, g, b, 1);
    let c = wordImages.get(key);
    if (c) return c;
    if (wordImages.size >= 1024) wordImages.clear();
    const metric = px * 2 + (bold ? 1 : 0);
    let ascent = ascents.get(metric);
    if (ascent === undefined) ascents.set(metric, (ascent = fl.ascent(px, bold)));
    const w = Math.ceil(width) + 2 * PAD + Math.ceil(px / 4), h = height + 2 * PAD;  // italic-free overhang room
    c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    const t = c.getContext('2d');
    t.font = font(px, bold);
    t.fillStyle = css(r, g, b, 1);
    t.fillText(text, PAD, PAD + ascent);
    wordImages.set(key, c);
    fl.made[0]++;
    return c;
  }
  fl.prepareWord = function (text, px, bold, width, height, r, g, b) {
    wordImage(text, px, bold, width, height, r, g, b);
  };
  fl.text = function (text, x, y, px, bold, width, height, r, g, b, a) {
    ctx.globalAlpha = a;
    ctx.drawImage(wordImage(text, px, bold, width, height, r, g, b), x - PAD, y - PAD);
    ctx.globalAlpha = 1;
  };

  // --- sound: music and effects, each through its own gain; unlocked by the first touch
  const AC = window.AudioContext || window.webkitAudioContext;
  const audio = AC ? new AC() : null;
  let unlocked = false;
  const musicGain = audio && audio.createGain();
  const effectsGain = audio && audio.createGain();
  if (audio) {
    musicGain.connect(audio.destination);
    effectsGain.connect(audio.destination);
  }
  const clips = new Map();  // name -> Promise<AudioBuffer|null>
  function clip(folder, name) {
    const key = folder + '/' + name;
    if (!clips.has(key)) {
      clips.set(key, fetch(key + '.ogg')
        .then(function (r) { if (!r.ok) throw new Error(r.status); return r.arrayBuffer(); })
        .then(function (data) { return decode(data); })
        .catch(function (e) { console.warn('sound ' + key + ': ' + e); return null; }));
    }
    return clips.get(key);
  }
  // The browser's decoder where it reads Ogg Vorbis, else the one compiled into the page.
  const pageDecoderOnly = new URLSearchParams(location.search).get('decoder') === 'page';
  function decode(data) {
    const copy = data.slice(0);  // decodeAudioData takes its buffer away
    if (pageDecoderOnly) return Promise.resolve(fl.decodeInPage(copy));
    return new Promise(function (ok, fail) { audio.decodeAudioData(data, ok, fail); })
      .catch(function () { return fl.decodeInPage(copy); });
  }
  fl.decodeInPage = function (data) {
    const bytes = new Uint8Array(data);
    const input = _malloc(bytes.length), info = _malloc(12);
    HEAPU8.set(bytes, input);
    const samples = Module._fl_decode_vorbis(input, bytes.length, info, info + 4, info + 8);
    _free(input);
    const channels = HEAP32[info >> 2], rate = HEAP32[(info >> 2) + 1], frames = HEAP32[(info >> 2) + 2];
    _free(info);
    if (!samples) throw new Error('not an Ogg Vorbis stream');
    const buffer = audio.createBuffer(channels, frames, rate);
    const pcm = HEAP16.subarray(samples >> 1, (samples >> 1) + frames * channels);
    for (let c = 0; c < channels; c++) {
      const out = buffer.getChannelData(c);
      for (let i = 0; i < frames; i++) out[i] = pcm[i * channels + c] / 32768;
    }
    _free(samples);
    return buffer;
  };
  const effects = new Map();  // decoded effects by name, filled once they arrive
  const music = { clip: '', loop: true, playing: false, source: null, token: 0 };
  fl.playMusic = function (name, loop, volume) {
    fl.stopMusic();
    if (!audio) return;
    music.clip = name;
    music.loop = !!loop;
    music.playing = true;
    musicGain.gain.value = volume;
    const token = ++music.token;
    clip('Music', name).then(function (buffer) {
      if (token !== music.token) return;
      if (!buffer) { music.playing = false; return; }
      const s = audio.createBufferSource();
      s.buffer = buffer;
      s.loop = music.loop;
      s.connect(musicGain);
      s.onended = function () { if (music.source === s) { music.playing = false; music.source = null; } };
      music.source = s;
      s.start();
    });
  };
  fl.stopMusic = function () {
    music.token++;
    music.playing = false;
    if (music.source) {
      const s = music.source;
      music.source = null;
      s.stop();
    }
  };
  fl.musicVolume = function (v) { if (musicGain) musicGain.gain.value = v; };
  fl.musicPlaying = function () { return music.playing; };
  fl.audioState = function () { return audio ? audio.state : 'none'; };
  fl.playEffect = function (name, scale) {
    if (!audio || audio.state !== 'running') return;
    const buffer = effects.get(name);
    if (!buffer) {
      if (!clips.has('Sounds/' + name)) clip('Sounds', name).then(function (b) { if (b) effects.set(name, b); });
      return;
    }
    const s = audio.createBufferSource();
    s.buffer = buffer;
    const g = audio.createGain();
    g.gain.value = scale;
    s.connect(g);
    g.connect(effectsGain);
    s.start();
  };
  fl.effectsVolume = function (v) { if (effectsGain) effectsGain.gain.value = v; };
  fl.preloadEffects = function (names) {
    names.forEach(function (n) { clip('Sounds', n).then(function (b) { if (b) effects.set(n, b); }); });
  };
  // Browsers start sound only from a touch or key; any later one retries if the first was refused.
  function unlock() {
    if (!audio || document.hidden || audio.state === 'running') return;
    unlocked = true;
    audio.resume();
  }
  let resumeOnShow = false;
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) {
      resumeOnShow = !!audio && (audio.state === 'running' || unlocked);
      if (audio) audio.suspend();
      if (running) Module._fl_commit();
    } else if (resumeOnShow) {
      audio.resume();
    }
  });
  window.addEventListener('pagehide', function () { if (running) Module._fl_commit(); });

  // --- storage
  fl.storageGet = function (key) {
    try { return window.localStorage.getItem(key); } catch (e) { return null; }
  };
  fl.storageSet = function (key, text) {
    try { window.localStorage.setItem(key, text); return true; } catch (e) { return false; }
  };
  fl.storageAppend = function (key, lines, keep) {
    const all = ((fl.storageGet(key) || '') + lines).split('\n').filter(function (l) { return l; });
    fl.storageSet(key, all.slice(-keep).join('\n') + '\n');
  };

  // --- platform
  fl.open = function (address) {
    if (!/^https?:\/\//i.test(address)) { console.warn('not opened (not a web address): ' + address); return; }
    window.open(address, '_blank', 'noopener');
  };
  // A page opened from the home screen closes; a browser tab refuses, so it goes back past the page.
  let leaving = false;
  fl.quit = function () {
    if (running) Module._fl_commit();
    window.close();
    setTimeout(function () {
      leaving = true;
      history.go(-2);  // the page's own entry and the one it keeps for the back gesture
    }, 100);
  };
  fl.share = function (subject, text, title) {
    if (navigator.share) {
      navigator.share({ title: title, text: text }).catch(function () {});
    } else if (navigator.clipboard) {
      navigator.clipboard.writeText(text).then(
        function () { console.log('share: copied to the clipboard: ' + text); },
        function () { console.warn('share: the clipboard refused the text'); });
    }
  };

  // --- input: the primary pointer, Escape and the history's back as the back key
  function at(e) {
    const r = canvas.getBoundingClientRect();
    return [((e.clientX - r.left) * canvas.width) / r.width, ((e.clientY - r.top) * canvas.height) / r.height];
  }
  function pointer(kind) {
    return function (e) {
      if (!e.isPrimary || !running) return;
      e.preventDefault();
      if (kind !== 1) unlock();
      if (kind === 0) {
        try { canvas.setPointerCapture(e.pointerId); } catch (x) {}
      }
      const p = at(e);
      Module._fl_pointer(kind, p[0], p[1]);
    };
  }
  canvas.addEventListener('pointerdown', pointer(0));
  canvas.addEventListener('pointermove', pointer(1));
  canvas.addEventListener('pointerup', pointer(2));
  canvas.addEventListener('pointercancel', pointer(2));
  ['contextmenu', 'gesturestart', 'dblclick', 'selectstart'].forEach(function (t) {
    document.addEventListener(t, function (e) { e.preventDefault(); });
  });
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
  // Keys go to the game as the desktop's do; one it uses does nothing else (arrows and Space
  // would scroll the page).
  window.addEventListener('keydown', function (e) {
    unlock();
    if (!running || e.isComposing) return;
    const bytes = lengthBytesUTF8(e.key) + 1, p = _malloc(bytes);
    stringToUTF8(e.key, p, bytes);
    const used = Module._fl_key(p, e.repeat ? 1 : 0, (e.ctrlKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.metaKey ? 4 : 0));
    _free(p);
    if (used) e.preventDefault();
  });
  history.pushState({ frostline: 1 }, '');
  window.addEventListener('popstate', function () {
    if (leaving) return;
    if (running) Module._fl_back();
    history.pushState({ frostline: 1 }, '');
  });

  // --- size: the canvas fills the window at the screen's own pixel density
  function size() {
    const dpr = window.devicePixelRatio || 1;
    return [Math.max(1, Math.round(window.innerWidth * dpr)), Math.max(1, Math.round(window.innerHeight * dpr))];
  }
  function fit() {
    if (!running) return;
    const s = size();
    Module._fl_resize(s[0], s[1]);
  }
  window.addEventListener('resize', fit);
  window.addEventListener('orientationchange', fit);

  // --- automation: what the end-to-end test reads (the run's state, where cells and nodes are)
  fl.state = function () { return JSON.parse(UTF8ToString(Module._fl_state()) || 'null'); };
  function numbers(ptr) {
    const t = UTF8ToString(ptr);
    return t ? t.split(' ').map(Number) : null;
  }
  fl.cell = function (row, column) { return numbers(Module._fl_cell(row, column)); };
  fl.node = function (name) {
    const bytes = lengthBytesUTF8(name) + 1, p = _malloc(bytes);
    stringToUTF8(name, p, bytes);
    const at = numbers(Module._fl_node(p));
    _free(p);
    return at;
  };

  // --- frames: one per animation callback; frame work is kept for the benchmark
  // (milliseconds of work per frame, and of that the drawing's: the canvas calls from the first
  // to the last item, 0 for a frame that drew nothing)
  fl.frameWork = new Float64Array(8192);
  // and what each frame made: words rendered, tinted copies, pictures drawn the first time, pictures drawn
  fl.made = [0, 0, 0, 0];
  fl.frameMade = new Int32Array(8192 * 4);
  fl.frameDrawing = new Float64Array(8192);
  // and the share of the screen it drew again (0: nothing), and 1 where it built a screen
  fl.frameRedrawn = new Float32Array(8192);
  fl.frameBuilt = new Uint8Array(8192);
  fl.frames = 0;
  // For tests, ?step=fixed steps 1/60 s a frame whatever the clock says (as the desktop's scripts do),
  // and fl.holdAt = N (or ?hold=N) stops the game after its frame N until it is cleared.
  const params = new URLSearchParams(location.search);
  const fixedStep = params.get('step') === 'fixed';
  if (params.has('hold')) fl.holdAt = Number(params.get('hold'));
  // For tests, ?check=redraw draws every frame that was drawn in part again whole on a canvas of its
  // own and compares the two: fl.checked counts the frames compared, fl.mismatches lists
  // [frame, pixels that differ, and the rectangle x, y, w, h they are in] for each that did not match.
  const checking = params.get('check') === 'redraw';
  fl.checked = 0;
  fl.mismatches = [];
  let whole = null;
  function checkPartial() {
    if (!whole) whole = document.createElement('canvas').getContext('2d', { alpha: false, willReadFrequently: true });
    ctx = whole;
    Module._fl_draw_whole();
    ctx = screen;
    const w = canvas.width, h = canvas.height;
    const a = new Uint32Array(screen.getImageData(0, 0, w, h).data.buffer);
    const b = new Uint32Array(whole.getImageData(0, 0, w, h).data.buffer);
    let differ = 0, x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (let i = 0; i < a.length; i++) {
      if (a[i] === b[i]) continue;
      differ++;
      const x = i % w, y = (i - x) / w;
      x0 = Math.min(x0, x), x1 = Math.max(x1, x), y0 = Math.min(y0, y), y1 = Math.max(y1, y);
    }
    fl.checked++;
    if (differ) fl.mismatches.push([fl.frames - 1, differ, x0, y0, x1 - x0 + 1, y1 - y0 + 1]);
  }
  function tick(t) {
    if (fl.holdAt !== undefined && fl.frames >= fl.holdAt) {
      requestAnimationFrame(tick);
      return;
    }
    const begin = performance.now(), drawn = fl.drawn, made = fl.made.slice();
    const built = Module._fl_frame(fixedStep ? (fl.frames * 1000) / 60 : t);
    const end = performance.now();
    const k = fl.frames % fl.frameWork.length;
    fl.frameDrawing[k] = fl.drawn > drawn ? end - drawBegan : 0;
    fl.frameRedrawn[k] = fl.drawn > drawn ? redrawnArea / (canvas.width * canvas.height) : 0;
    fl.frameBuilt[k] = built;
    for (let i = 0; i < 4; i++) fl.frameMade[(fl.frames % fl.frameWork.length) * 4 + i] = fl.made[i] - made[i];
    fl.frameWork[fl.frames++ % fl.frameWork.length] = end - begin;
    if (checking && fl.drawn > drawn && lastPartial) checkPartial();
    if (fl.firstFrameMs === undefined) fl.firstFrameMs = performance.now();  // since the page opened
    requestAnimationFrame(tick);
    if (!idlePending) {
      idlePending = true;
      if (window.requestIdleCallback) requestIdleCallback(idle, { timeout: 500 });
      else setTimeout(function () { idle(null); }, 0);
    }
  }
  // Between frames the game prepares what the next ones will show (words of hidden popups).
  let idlePending = false;
  const IDLE_BUDGET_MS = 4, IDLE_FALLBACK_MS = 1;
  function idle(deadline) {
    idlePending = false;
    if (!running) return;
    Module._fl_idle(deadline ? Math.min(deadline.timeRemaining(), IDLE_BUDGET_MS) : IDLE_FALLBACK_MS);
  }
  Module.onRuntimeInitialized = function () {
    fontReady.then(function () {
      const s = size();
      running = true;
      const seed = Number(params.get('seed'));
      Module._fl_start(s[0], s[1], Number.isInteger(seed) && seed > 0 ? seed : -1);
      fl.preloadEffects(Module.flEffects || []);
      requestAnimationFrame(tick);
    });
  };
})();
