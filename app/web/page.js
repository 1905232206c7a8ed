// The page's side of the browser backend (backends/web): canvas drawing, input, WebAudio, local
// storage and the platform's services, as Module.fl.* for the game and listeners that call the
// game's exports (_fl_frame, _fl_pointer, _fl_key, _fl_back, _fl_resize ...).
(function () {
  'use strict';
  const fl = (Module.fl = {});
  const params = new URLSearchParams(location.search);
  let canvas = document.getElementById('game');
  let running = false;

  // --- pictures: decoded as soon as each arrives, off the frame, so that its first draw is a copy,
  // not a decode in the frame that shows it (a popup's pictures)
  const pictures = [];  // by id: the image, its size, and where the drawer keeps it
  let picturesPending = 0, picturesFailed = 0;
  fl.pictureName = function (id, name, w, h) {
    const entry = { img: new Image(), w: w, h: h, ready: false, drawn: false, tints: new Map(), atlas: null, x: 0, y: 0 };
    pictures[id] = entry;
    picturesPending++;
    entry.img.onload = function () {
      const done = function () {
        if (gl) gl.upload(entry);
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
  function colourKey(r, g, b) { return Math.round(r * 255) * 65536 + Math.round(g * 255) * 256 + Math.round(b * 255); }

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
  // Each word the game shows is handed over once, by its id; frames name only ids. A word is rendered
  // once into an image reaching PAD beyond its measures and px / 4 further right (glyphs that overhang
  // their advance; the game reckons the same size, WebCanvas.cpp), then only copied.
  const PAD = 2;
  let words = [];
  fl.word = function (id, text, px, bold, height) {
    const width = fl.measure(text, px, bold);
    words[id] = { id: id, text: text, px: px, bold: !!bold, w: width + 2 * PAD + Math.ceil(px / 4), h: height + 2 * PAD,
      atlas: null, x: 0, y: 0, placed: -1 };
    return width;
  };
  // The game starts its words over (ids too): texts that count or tick do not pile up.
  fl.forgetWords = function () {
    words = [];
    tintedWords.clear();
    if (gl) gl.forgetWords();
  };
  fl.prepareWord = function (id, r, g, b) {
    const word = words[id];
    if (!word) return;
    if (drawer === gl) gl.prepare(word);
    else tintedWord(word, r, g, b);
  };
  function renderWord(c, word, style) {
    c.width = word.w;
    c.height = word.h;
    const t = c.getContext('2d');
    const metric = word.px * 2 + (word.bold ? 1 : 0);
    let ascent = ascents.get(metric);
    if (ascent === undefined) ascents.set(metric, (ascent = fl.ascent(word.px, word.bold)));
    t.font = font(word.px, word.bold);
    t.fillStyle = style;
    t.fillText(word.text, PAD, PAD + ascent);
    fl.made[0]++;
    return c;
  }

  // --- drawing: the game hands over a frame as a list of quads in its memory (Quad in
  // backends/web/WebCanvas.h, 21 words each: the texture, its scissor box, the part of the picture,
  // the four corners where the texture's own corners land, the tint), the clearing of each region it
  // draws again among them.
  // The canvas keeps its pixels, so a frame drawn in part leaves the rest as it was.
  const QUAD = 21;
  let redrawnArea = 0;  // the share of the canvas the last frame drawn drew again
  let drawBegan = 0;
  let lastPartial = false;  // the last frame drawn was drawn in part
  fl.drawn = 0;
  fl.draw = function (quads, count, w, h, partial, share) {
    drawBegan = performance.now();
    redrawnArea = share;
    lastPartial = !!partial;
    fl.drawn++;
    drawer.draw(quads >> 2, count, w, h);
  };

  // WebGL: every picture packed into a few atlas textures as it loads, the words rendered white into
  // an atlas of their own and tinted as they are drawn, so a frame is one upload of its vertices and a
  // draw call per scissor box. Textures are premultiplied; the tint multiplies in the shader.
  let wordsPlaced = 0;  // the word atlas' generation: a word placed in an earlier one is placed again
  const VERTEX = 13;  // x, y, u, v, the texture's cell (u0, v0, u1, v1), r, g, b, a, texture unit
  const MAX_QUADS = 4096;
  function makeGl(c) {
    const g = c.getContext('webgl', { alpha: false, antialias: false, depth: false, stencil: false,
      premultipliedAlpha: true, preserveDrawingBuffer: true });
    if (!g) return null;
    const units = Math.min(8, g.getParameter(g.MAX_TEXTURE_IMAGE_UNITS));
    const size = Math.min(4096, g.getParameter(g.MAX_TEXTURE_SIZE));
    let pick = 'if (vu < 0.5) c = texture2D(s[0], t);';
    for (let i = 1; i < units; i++) pick += ' else if (vu < ' + (i + 0.5) + ') c = texture2D(s[' + i + '], t);';
    const program = g.createProgram();
    const shader = function (kind, text) {
      const s = g.createShader(kind);
      g.shaderSource(s, text);
      g.compileShader(s);
      g.attachShader(program, s);
    };
    shader(g.VERTEX_SHADER, 'attribute vec2 p, t; attribute vec4 cell, tint; attribute float unit; uniform vec2 screen;' +
      'varying vec2 vt; varying vec4 vcell, vc; varying float vu;' +
      'void main() { gl_Position = vec4(p.x * 2.0 / screen.x - 1.0, 1.0 - p.y * 2.0 / screen.y, 0.0, 1.0);' +
      ' vt = t; vcell = cell; vc = vec4(tint.rgb * tint.a, tint.a); vu = unit; }');
    // Each texture's cell in its atlas is clamped to, as a texture of its own would be at its edges.
    shader(g.FRAGMENT_SHADER, '#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\nprecision mediump float;\n#endif\n' +
      'uniform sampler2D s[' + units + ']; varying vec2 vt; varying vec4 vcell, vc; varying float vu;' +
      'void main() { vec2 t = clamp(vt, vcell.xy, vcell.zw); vec4 c = vec4(0.0); ' + pick + ' gl_FragColor = c * vc; }');
    g.linkProgram(program);
    if (!g.getProgramParameter(program, g.LINK_STATUS)) {
      console.warn('webgl: ' + g.getProgramInfoLog(program));
      return null;
    }
    g.useProgram(program);
    const samplers = [];
    for (let i = 0; i < units; i++) samplers.push(i);
    g.uniform1iv(g.getUniformLocation(program, 's'), samplers);
    const screenAt = g.getUniformLocation(program, 'screen');
    const verts = new Float32Array(MAX_QUADS * 4 * VERTEX);
    g.bindBuffer(g.ARRAY_BUFFER, g.createBuffer());
    g.bufferData(g.ARRAY_BUFFER, verts.byteLength, g.DYNAMIC_DRAW);
    const index = new Uint16Array(MAX_QUADS * 6);
    for (let i = 0; i < MAX_QUADS; i++) index.set([4 * i, 4 * i + 1, 4 * i + 2, 4 * i, 4 * i + 2, 4 * i + 3], 6 * i);
    g.bindBuffer(g.ELEMENT_ARRAY_BUFFER, g.createBuffer());
    g.bufferData(g.ELEMENT_ARRAY_BUFFER, index, g.STATIC_DRAW);
    [['p', 2, 0], ['t', 2, 8], ['cell', 4, 16], ['tint', 4, 32], ['unit', 1, 48]].forEach(function (a) {
      const at = g.getAttribLocation(program, a[0]);
      g.enableVertexAttribArray(at);
      g.vertexAttribPointer(at, a[1], g.FLOAT, false, VERTEX * 4, a[2]);
    });
    g.enable(g.BLEND);
    g.blendFunc(g.ONE, g.ONE_MINUS_SRC_ALPHA);
    g.enable(g.SCISSOR_TEST);
    g.pixelStorei(g.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);

    const bound = [];
    function texture(w, h) {
      const t = { tex: g.createTexture(), w: w, h: h, group: -1, unit: 0 };
      g.activeTexture(g.TEXTURE0);
      g.bindTexture(g.TEXTURE_2D, t.tex);
      bound[0] = t.tex;
      g.texImage2D(g.TEXTURE_2D, 0, g.RGBA, w, h, 0, g.RGBA, g.UNSIGNED_BYTE, null);
      g.texParameteri(g.TEXTURE_2D, g.TEXTURE_MIN_FILTER, g.LINEAR);
      g.texParameteri(g.TEXTURE_2D, g.TEXTURE_MAG_FILTER, g.LINEAR);
      g.texParameteri(g.TEXTURE_2D, g.TEXTURE_WRAP_S, g.CLAMP_TO_EDGE);
      g.texParameteri(g.TEXTURE_2D, g.TEXTURE_WRAP_T, g.CLAMP_TO_EDGE);
      return t;
    }
    function put(t, x, y, source) {
      g.activeTexture(g.TEXTURE0);
      g.bindTexture(g.TEXTURE_2D, t.tex);
      bound[0] = t.tex;
      if (source instanceof Uint8Array) g.texSubImage2D(g.TEXTURE_2D, 0, x, y, 4, 4, g.RGBA, g.UNSIGNED_BYTE, source);
      else g.texSubImage2D(g.TEXTURE_2D, 0, x, y, g.RGBA, g.UNSIGNED_BYTE, source);
    }

    // The pictures' places, planned from their sizes at the first one that loads: tallest first, in
    // shelves across atlases of size x size (the last one only as tall as it needs); a picture too
    // big for one gets a texture of its own. Textures are made as their first picture arrives.
    let planned = false;
    function plan() {
      planned = true;
      const order = pictures.filter(function (e) { return e; }).sort(function (a, b) { return b.h - a.h || b.w - a.w; });
      let atlas = null, x = 0, y = 0, shelf = 0;
      for (let i = 0; i < order.length; i++) {
        const e = order[i];
        if (e.w > size || e.h > size) { e.atlas = { tex: null, w: e.w, h: e.h, group: -1, unit: 0 }; e.x = e.y = 0; continue; }
        if (atlas && x + e.w > size) { x = 0; y += shelf; shelf = 0; }
        if (!atlas || y + e.h > size) { atlas = { tex: null, w: size, h: 0, group: -1, unit: 0 }; x = y = shelf = 0; }
        e.atlas = atlas;
        e.x = x;
        e.y = y;
        x += e.w;
        shelf = Math.max(shelf, e.h);
        atlas.h = Math.max(atlas.h, y + e.h);
      }
    }
    function upload(e) {
      if (!planned) plan();
      const a = e.atlas;
      if (!a || e.img.naturalWidth !== e.w || e.img.naturalHeight !== e.h) {
        console.warn('picture ' + e.img.src + ' is not the size the manifest gives');
        e.atlas = null;
        return;
      }
      if (!a.tex) Object.assign(a, texture(a.w, a.h), { group: -1 });
      put(a, e.x, e.y, e.img);
    }

    // Words: shelves of one height each in an atlas started over when full (words are rendered again
    // as they are drawn); a white patch at its corner serves the solid colours.
    const wordAtlas = texture(Math.min(2048, size), Math.min(2048, size));
    put(wordAtlas, 0, 0, new Uint8Array(64).fill(255));
    const white = { atlas: wordAtlas, x: 1, y: 1, w: 2, h: 2 };
    const raster = document.createElement('canvas');
    let shelves = [], top = 4;
    function forgetWords() { shelves = []; top = 4; wordsPlaced++; }
    forgetWords();
    function place(word) {
      if (word.placed === wordsPlaced) return true;
      if (word.w > wordAtlas.w) return false;
      let s = shelves.find(function (s) { return s.h === word.h && s.x + word.w <= wordAtlas.w; });
      if (!s) {
        if (top + word.h > wordAtlas.h) return false;
        shelves.push((s = { y: top, h: word.h, x: 0 }));
        top += word.h;
      }
      word.atlas = wordAtlas;
      word.x = s.x;
      word.y = s.y;
      s.x += word.w;
      word.placed = wordsPlaced;
      put(wordAtlas, word.x, word.y, renderWord(raster, word, '#fff'));
      return true;
    }

    let width = 0, height = 0;
    let target = null;  // null: the canvas; else the framebuffer of the check's whole redraw
    const batch = { x: [], y: [], w: [], h: [], first: [], count: [], n: 0 };
    let quads = 0, group = 0;
    const inUse = [];
    const views = [];  // verts' first n quads, each view made once: uploading a frame allocates nothing
    function flush() {
      if (!quads) return;
      for (let i = 0; i < inUse.length; i++) {
        if (bound[i] === inUse[i].tex) continue;
        g.activeTexture(g.TEXTURE0 + i);
        g.bindTexture(g.TEXTURE_2D, inUse[i].tex);
        bound[i] = inUse[i].tex;
      }
      g.bufferSubData(g.ARRAY_BUFFER, 0, views[quads] || (views[quads] = verts.subarray(0, quads * 4 * VERTEX)));
      for (let b = 0; b < batch.n; b++) {
        g.scissor(batch.x[b], height - batch.y[b] - batch.h[b], batch.w[b], batch.h[b]);
        g.drawElements(g.TRIANGLES, batch.count[b] * 6, g.UNSIGNED_SHORT, batch.first[b] * 12);
        fl.made[1]++;
      }
      quads = 0;
      batch.n = 0;
      group++;
      inUse.length = 0;
    }
    function resize(w, h) {
      if (!target && (c.width !== w || c.height !== h)) {
        c.width = w;
        c.height = h;
      }
      if (w === width && h === height) return;
      width = w;
      height = h;
      g.viewport(0, 0, w, h);
      g.uniform2f(screenAt, w, h);
    }
    function draw(base, count, w, h) {
      resize(w, h);
      const I = HEAP32, F = HEAPF32;
      for (let k = 0, q = base; k < count; k++, q += QUAD) {
        const id = I[q];
        let cell;
        if (id > 0) {
          cell = pictures[id];
          if (!cell || !cell.ready || !cell.atlas || !cell.atlas.tex) continue;
          if (!cell.drawn) { cell.drawn = true; fl.made[2]++; }
          fl.made[3]++;
        } else if (id < 0) {
          cell = words[-id];
          if (!cell) continue;
          if (!place(cell)) {
            flush();  // what is drawn so far uses the words the atlas holds now
            forgetWords();
            if (!place(cell)) continue;
          }
        } else {
          cell = white;
        }
        const a = cell.atlas;
        if (a.group !== group) {
          if (inUse.length === units) flush();
          a.group = group;
          a.unit = inUse.length;
          inUse.push(a);
        }
        const sx = I[q + 1], sy = I[q + 2], sw = I[q + 3], sh = I[q + 4], b = batch.n - 1;
        if (b < 0 || batch.x[b] !== sx || batch.y[b] !== sy || batch.w[b] !== sw || batch.h[b] !== sh) {
          batch.x[b + 1] = sx, batch.y[b + 1] = sy, batch.w[b + 1] = sw, batch.h[b + 1] = sh;
          batch.first[b + 1] = quads;
          batch.count[b + 1] = 0;
          batch.n++;
        }
        batch.count[batch.n - 1]++;
        const iw = 1 / a.w, ih = 1 / a.h, x = cell.x, y = cell.y, cw = cell.w, ch = cell.h;
        const u0 = (x + F[q + 5] * cw) * iw, v0 = (y + F[q + 6] * ch) * ih;
        const u1 = (x + F[q + 7] * cw) * iw, v1 = (y + F[q + 8] * ch) * ih;
        const c0 = (x + 0.5) * iw, c1 = (y + 0.5) * ih, c2 = (x + cw - 0.5) * iw, c3 = (y + ch - 0.5) * ih;
        const r = F[q + 17], gr = F[q + 18], bl = F[q + 19], al = F[q + 20], unit = a.unit;
        for (let corner = 0, v = quads * 4 * VERTEX, p = q + 9; corner < 4; corner++, v += VERTEX, p += 2) {
          verts[v] = F[p];
          verts[v + 1] = F[p + 1];
          verts[v + 2] = corner === 0 || corner === 3 ? u0 : u1;
          verts[v + 3] = corner < 2 ? v0 : v1;
          verts[v + 4] = c0, verts[v + 5] = c1, verts[v + 6] = c2, verts[v + 7] = c3;
          verts[v + 8] = r, verts[v + 9] = gr, verts[v + 10] = bl, verts[v + 11] = al;
          verts[v + 12] = unit;
        }
        if (++quads === MAX_QUADS) flush();
      }
      flush();
    }

    // For the check of partial redraws: the canvas' pixels, and the frame drawn whole offscreen.
    let fbo = null, fboTex = null, fboW = 0, fboH = 0;
    const readBack = [null, null];  // the canvas' pixels and the whole redraw's, kept for the next check
    function read(k) {
      if (!readBack[k] || readBack[k].length !== width * height * 4) readBack[k] = new Uint8Array(width * height * 4);
      g.readPixels(0, 0, width, height, g.RGBA, g.UNSIGNED_BYTE, readBack[k]);
      return new Uint32Array(readBack[k].buffer);
    }
    function wholePixels() {
      if (!fbo || fboW !== width || fboH !== height) {
        fboTex = texture((fboW = width), (fboH = height));
        fbo = g.createFramebuffer();
        g.bindFramebuffer(g.FRAMEBUFFER, fbo);
        g.framebufferTexture2D(g.FRAMEBUFFER, g.COLOR_ATTACHMENT0, g.TEXTURE_2D, fboTex.tex, 0);
      }
      g.bindFramebuffer(g.FRAMEBUFFER, fbo);
      target = fbo;
      Module._fl_draw_whole();
      const px = read(1);
      target = null;
      g.bindFramebuffer(g.FRAMEBUFFER, null);
      return px;
    }
    return {
      name: 'webgl', canvas: c, context: g, draw: draw, upload: upload, forgetWords: forgetWords,
      prepare: function (word) { if (!place(word)) { forgetWords(); place(word); } },
      pixels: function () { return read(0); }, wholePixels: wholePixels, bottomUp: true,
    };
  }

  // Canvas 2D, where WebGL cannot be had: the same quads as canvas calls, a tinted copy made once per
  // picture and colour, each word rendered once per colour.
  function tinted(entry, r, g, b) {
    const key = colourKey(r, g, b);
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
    return c;
  }
  const tintedWords = new Map();
  function tintedWord(word, r, g, b) {
    const key = word.id * 16777216 + colourKey(r, g, b);
    let c = tintedWords.get(key);
    if (c) return c;
    if (tintedWords.size >= 1024) tintedWords.clear();
    c = renderWord(document.createElement('canvas'), word, css(r, g, b, 1));
    tintedWords.set(key, c);
    return c;
  }
  function draw2d(ctx, base, count, w, h) {
    const c = ctx.canvas;
    if (c.width !== w || c.height !== h) {
      c.width = w;
      c.height = h;
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.imageSmoothingEnabled = true;
    const I = HEAP32, F = HEAPF32;
    let clipped = false, cx = 0, cy = 0, cw = w, ch = h;
    for (let k = 0, q = base; k < count; k++, q += QUAD) {
      const id = I[q], sx = I[q + 1], sy = I[q + 2], sw = I[q + 3], sh = I[q + 4];
      if (sx !== cx || sy !== cy || sw !== cw || sh !== ch) {
        if (clipped) ctx.restore();
        cx = sx, cy = sy, cw = sw, ch = sh;
        clipped = sx !== 0 || sy !== 0 || sw !== w || sh !== h;
        if (clipped) {
          ctx.save();
          ctx.beginPath();
          ctx.rect(sx, sy, sw, sh);
          ctx.clip();
        }
      }
      const x0 = F[q + 9], y0 = F[q + 10], ax = F[q + 11] - x0, ay = F[q + 12] - y0, bx = F[q + 15] - x0, by = F[q + 16] - y0;
      const plain = ay === 0 && bx === 0 && ax > 0 && by > 0;
      const r = F[q + 17], g = F[q + 18], b = F[q + 19], a = F[q + 20];
      if (id === 0) {
        ctx.fillStyle = css(r, g, b, a);
        if (plain) {
          ctx.fillRect(x0, y0, ax, by);
        } else {
          ctx.setTransform(ax, ay, bx, by, x0, y0);
          ctx.fillRect(0, 0, 1, 1);
          ctx.setTransform(1, 0, 0, 1, 0, 0);
        }
      } else if (id < 0) {
        const word = words[-id];
        if (!word) continue;
        ctx.globalAlpha = a;
        ctx.drawImage(tintedWord(word, r, g, b), x0, y0);
        ctx.globalAlpha = 1;
      } else {
        const entry = pictures[id];
        if (!entry || !entry.ready) continue;
        const iw = entry.img.naturalWidth, ih = entry.img.naturalHeight;
        const px = Math.round(F[q + 5] * iw), py = Math.round(F[q + 6] * ih);
        const pw = Math.round((F[q + 7] - F[q + 5]) * iw), ph = Math.round((F[q + 8] - F[q + 6]) * ih);
        if (pw <= 0 || ph <= 0) continue;
        const src = r < 1 || g < 1 || b < 1 ? tinted(entry, r, g, b) : entry.img;
        if (!entry.drawn) { entry.drawn = true; fl.made[2]++; }
        fl.made[3]++;
        ctx.globalAlpha = a;
        if (plain) {
          // A copy that is only scaled is stepped across each clipped row from where the clip starts
          // it, so a region drawn again would differ a little from the whole frame; a shear far below a
          // pixel (a millionth of y) makes the canvas sample every pixel on its own, the same under any clip.
          ctx.setTransform(1, 0, 1e-6, 1, 0, 0);
          ctx.drawImage(src, px, py, pw, ph, x0, y0, ax, by);
        } else {
          ctx.setTransform(ax / pw, ay / pw, bx / ph, by / ph, x0, y0);
          ctx.drawImage(src, px, py, pw, ph, 0, 0, pw, ph);
        }
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.globalAlpha = 1;
      }
      fl.made[1]++;
    }
    if (clipped) ctx.restore();
  }
  function make2d(c) {
    const ctx = c.getContext('2d', { alpha: false });
    let whole = null, target = ctx;
    const read = function (t) { return new Uint32Array(t.getImageData(0, 0, c.width, c.height).data.buffer); };
    return {
      name: '2d', canvas: c,
      draw: function (base, count, w, h) { draw2d(target, base, count, w, h); },
      pixels: function () { return read(ctx); },
      wholePixels: function () {
        if (!whole) whole = document.createElement('canvas').getContext('2d', { alpha: false, willReadFrequently: true });
        target = whole;
        Module._fl_draw_whole();
        target = ctx;
        return read(whole);
      },
      bottomUp: false,
    };
  }

  // WebGL unless ?draw=2d asks for the canvas or the browser has none. A lost context is drawn over
  // by a canvas 2D in its place until the browser gives it back, when its textures are made again.
  let gl = params.get('draw') === '2d' ? null : makeGl(canvas);
  let drawer = gl, flat = null;
  function drawIn2d() {
    if (!flat) {
      const c = document.createElement('canvas');
      listen(c);
      flat = make2d(c);
    }
    if (drawer === flat) return;
    if (canvas.parentNode) {
      flat.canvas.width = canvas.width;
      flat.canvas.height = canvas.height;
      canvas.replaceWith(flat.canvas);
    }
    canvas.removeAttribute('id');
    flat.canvas.id = 'game';
    canvas = flat.canvas;
    drawer = flat;
    if (running) Module._fl_invalidate();
  }
  if (!gl) drawIn2d();
  else {
    const glCanvas = canvas;
    glCanvas.addEventListener('webglcontextlost', function (e) {
      e.preventDefault();  // asks for it back
      gl = null;
      drawIn2d();
    });
    glCanvas.addEventListener('webglcontextrestored', function () {
      gl = makeGl(glCanvas);
      if (!gl) return;
      pictures.forEach(function (e) { if (e.ready) gl.upload(e); });
      glCanvas.width = canvas.width;
      glCanvas.height = canvas.height;
      canvas.replaceWith(glCanvas);
      canvas.removeAttribute('id');
      glCanvas.id = 'game';
      canvas = glCanvas;
      drawer = gl;
      if (running) Module._fl_invalidate();
    });
  }
  fl.drawer = function () { return drawer.name; };

  // --- sound: music and effects, each through its own gain; unlocked by the first touch
  const AC = window.AudioContext || window.webkitAudioContext;
  const audio = AC ? new AC() : null;
  let unlocked = false;
  const musicGain = audio && audio.createGain();
  const effectsGain = audio && audio.createGain();
  // Kept from the context's own events: asked of the context, the state costs each effect a call.
  let audioRunning = !!audio && audio.state === 'running';
  if (audio) {
    musicGain.connect(audio.destination);
    effectsGain.connect(audio.destination);
    audio.addEventListener('statechange', function () { audioRunning = audio.state === 'running'; });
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
    if (!audioRunning) return;
    const buffer = effects.get(name);
    if (!buffer) {
      if (!clips.has('Sounds/' + name)) clip('Sounds', name).then(function (b) { if (b) effectArrived(name, b); });
      return;
    }
    const gain = scaleGain(scale);
    const ready = spares.get(name);
    const source = gain === effectsGain && ready && ready.length ? ready.pop() : spare(buffer, gain);
    source.start();
    makeSpareSoon(name);
  };
  // A source can play only once: each effect keeps a few made ahead, buffer set and connected to the
  // channel's gain, made outside the frames (in the idle callback after the effect arrives or plays),
  // so playing one in a frame is only its start. A few, because while the game animates the browser
  // may leave the page idle only every dozen frames or so, and a move sounds its steps faster.
  const SPARES = 3;
  const spares = new Map();  // effect name -> sources ready to start
  function spare(buffer, gain) {
    const source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(gain);
    return source;
  }
  const sparesDue = new Set();  // effects with fewer than SPARES sources ready
  function makeSpareSoon(name) { sparesDue.add(name); }
  // A source takes about 0.1 ms to make: an idle callback spends at most SPARES_MS on them, making
  // every effect's first before any second, and leaves the rest to the next one.
  const SPARES_MS = 1;
  function makeSpares() {
    const end = performance.now() + SPARES_MS;
    for (let have = 0; have < SPARES && sparesDue.size; have++) {
      for (const n of sparesDue) {
        const buffer = effects.get(n);
        if (!buffer) { sparesDue.delete(n); continue; }
        const ready = spares.get(n) || [];
        spares.set(n, ready);
        if (ready.length >= SPARES) { sparesDue.delete(n); continue; }
        if (ready.length > have) continue;
        if (performance.now() > end) return;
        ready.push(spare(buffer, effectsGain));
      }
    }
  }
  function effectArrived(name, buffer) {
    effects.set(name, buffer);
    makeSpareSoon(name);
  }
  // One gain a volume scale, shared by every effect played at it (a scale of 1 goes straight to the
  // channel's gain): effects sum the same, without two new nodes each.
  const scaleGains = new Map();
  function scaleGain(scale) {
    if (scale === 1) return effectsGain;
    let g = scaleGains.get(scale);
    if (!g) {
      g = audio.createGain();
      g.gain.value = scale;
      g.connect(effectsGain);
      scaleGains.set(scale, g);
    }
    return g;
  }
  fl.effectsVolume = function (v) { if (effectsGain) effectsGain.gain.value = v; };
  fl.preloadEffects = function (names) {
    names.forEach(function (n) { clip('Sounds', n).then(function (b) { if (b) effectArrived(n, b); }); });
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
        try { e.currentTarget.setPointerCapture(e.pointerId); } catch (x) {}
      }
      const p = at(e);
      Module._fl_pointer(kind, p[0], p[1]);
    };
  }
  // Each canvas the page shows (WebGL's, and canvas 2D's in its place) listens once.
  function listen(c) {
    if (c.flListens) return;
    c.flListens = true;
    c.addEventListener('pointerdown', pointer(0));
    c.addEventListener('pointermove', pointer(1));
    c.addEventListener('pointerup', pointer(2));
    c.addEventListener('pointercancel', pointer(2));
  }
  listen(canvas);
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
  // (milliseconds of work per frame, and of that the drawing's: from the game handing its quads to
  // the page to the end of the callback, 0 for a frame that drew nothing)
  fl.frameWork = new Float64Array(8192);
  // and what each frame made: words rendered, draw calls, pictures drawn the first time, pictures drawn
  fl.made = [0, 0, 0, 0];
  fl.frameMade = new Int32Array(8192 * 4);
  fl.frameDrawing = new Float64Array(8192);
  // and the share of the screen it drew again (0: nothing), and 1 where it built a screen
  fl.frameRedrawn = new Float32Array(8192);
  fl.frameBuilt = new Uint8Array(8192);
  fl.frames = 0;
  // For tests, ?step=fixed steps 1/60 s a frame whatever the clock says (as the desktop's scripts do),
  // and fl.holdAt = N (or ?hold=N) stops the game after its frame N until it is cleared.
  const fixedStep = params.get('step') === 'fixed';
  if (params.has('hold')) fl.holdAt = Number(params.get('hold'));
  // For tests, ?check=redraw draws every frame that was drawn in part again whole offscreen and
  // compares the two: fl.checked counts the frames compared, fl.mismatches lists [frame, pixels that
  // differ, and the rectangle x, y, w, h they are in] for each that did not match.
  const checking = params.get('check') === 'redraw';
  fl.checked = 0;
  fl.mismatches = [];
  function checkPartial() {
    const w = canvas.width, h = canvas.height;
    const a = drawer.pixels(), b = drawer.wholePixels();
    let differ = 0, x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (let i = 0; i < a.length; i++) {
      if ((a[i] | 0xff000000) === (b[i] | 0xff000000)) continue;
      differ++;
      const x = i % w, row = (i - x) / w, y = drawer.bottomUp ? h - 1 - row : row;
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
    fl.frameRedrawn[k] = fl.drawn > drawn ? redrawnArea : 0;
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
    if (sparesDue.size) makeSpares();
    if (!running) return;
    Module._fl_idle(deadline ? Math.min(deadline.timeRemaining(), IDLE_BUDGET_MS) : IDLE_FALLBACK_MS);
  }
  const ENTRY_WARM_CALLS = 1500;
  Module.onRuntimeInitialized = function () {
    fontReady.then(function () {
      const s = size();
      running = true;
      const seed = Number(params.get('seed'));
      // After about a thousand calls of an entry the browser compiles a faster way into it, on the
      // page's thread: 0.6-2.9 ms that would land in the thousandth frame, or in the handling of the
      // thousandth pointer event. Before the game starts both entries return at once, so they are
      // called here enough times for that to happen now (2-3 ms in all, before the first frame).
      for (let i = 0; i < ENTRY_WARM_CALLS; i++) {
        Module._fl_frame(0);
        Module._fl_pointer(1, 0, 0);
      }
      Module._fl_start(s[0], s[1], Number.isInteger(seed) && seed > 0 ? seed : -1);
      fl.preloadEffects(Module.flEffects || []);
      requestAnimationFrame(tick);
    });
  };
})();
