// The page side of WebText.cpp: fonts through FontFace, lines measured and broken with a Canvas 2D
// context, drawn (shadow, outline, fill) and read back as straight-alpha RGBA for a texture.
mergeInto(LibraryManager.library, {
  $VelmoraText: {
    ctx: null,
    families: {},  // resource font name -> CSS family, once loaded
    last: null,    // the last layout: {lines, widths, font, size, ascent, lineHeight}
    context: function() {
      if (!VelmoraText.ctx) {
        var canvas = typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(1, 1) : document.createElement('canvas');
        VelmoraText.ctx = canvas.getContext('2d', {willReadFrequently: true});
      }
      return VelmoraText.ctx;
    },
    familyOf: function(name) { return 'velmora-' + name.replace(/\.[^.]*$/, '').replace(/[^A-Za-z0-9_-]/g, '_'); },
    // Loads a font file from the virtual file system under its resource name; true once usable.
    load: function(name, path) {
      if (VelmoraText.families[name]) return true;
      if (!path) return false;
      try {
        var bytes = FS.readFile(path);
        var face = new FontFace(VelmoraText.familyOf(name), bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength));
        if (face.status === 'error') return false;
        document.fonts.add(face);
        face.load().catch(function(e) { console.warn('font ' + name + ' cannot be used: ' + e); });
        VelmoraText.families[name] = VelmoraText.familyOf(name);
        return true;
      } catch (e) {
        console.warn('font ' + name + ' cannot be read: ' + e);
        return false;
      }
    },
    // The CSS font of a size: the resource font, then the shipped Arabic font for what it lacks, then
    // the device's own fonts (emoji among them).
    css: function(name, size) {
      var stack = [];
      if (VelmoraText.families[name]) stack.push('"' + VelmoraText.families[name] + '"');
      if (VelmoraText.families['Fallback-Arabic.ttf']) stack.push('"' + VelmoraText.families['Fallback-Arabic.ttf'] + '"');
      stack.push('sans-serif');
      return size + 'px ' + stack.join(', ');
    },
    graphemes: function(s) {
      if (typeof Intl !== 'undefined' && Intl.Segmenter) {
        var out = [];
        for (var seg of new Intl.Segmenter(undefined, {granularity: 'grapheme'}).segment(s)) out.push(seg.segment);
        return out;
      }
      return Array.from(s);
    },
    // A character of a right-to-left script (Hebrew, Arabic, Syriac, Thaana, N'Ko and the rest).
    isRtl: function(ch) { return /[\u0590-\u08FF\uFB1D-\uFDFF\uFE70-\uFEFF]|[\u{10800}-\u{10FFF}\u{1E800}-\u{1EFFF}]/u.test(ch); },
    startsRtl: function(line) {
      for (var ch of line) {
        if (VelmoraText.isRtl(ch)) return true;
        if (/\p{L}/u.test(ch)) return false;
      }
      return false;
    },
    // Loads the fonts found anywhere under `root`; a promise that settles when all are usable.
    preload: function(root) {
      var waits = [];
      var walk = function(dir) {
        var names;
        try { names = FS.readdir(dir); } catch (e) { return; }
        names.forEach(function(n) {
          if (n === '.' || n === '..') return;
          var path = dir + '/' + n;
          var st = FS.stat(path);
          if (FS.isDir(st.mode)) walk(path);
          else if (/\.(ttf|otf)$/i.test(n) && !VelmoraText.families[n]) {
            try {
              var bytes = FS.readFile(path);
              var face = new FontFace(VelmoraText.familyOf(n), bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength));
              document.fonts.add(face);
              VelmoraText.families[n] = VelmoraText.familyOf(n);
              waits.push(face.load().catch(function(e) {
                delete VelmoraText.families[n];
                console.warn('font ' + n + ' cannot be used: ' + e);
              }));
            } catch (e) { console.warn('font ' + n + ' cannot be read: ' + e); }
          }
        });
      };
      walk(root);
      return Promise.all(waits);
    },
  },

  // Module.velmoraLoadFonts(root): loads the fonts found anywhere under `root` (the resource tree); the
  // page awaits it before main, so the first text is drawn in its own font.
  $VelmoraText__postset: 'Module["velmoraLoadFonts"] = function(root) { return VelmoraText.preload(root); };',
  velmora_text_font__deps: ['$VelmoraText'],
  velmora_text_font: function(name, path) {
    return VelmoraText.load(UTF8ToString(name), UTF8ToString(path)) ? 1 : 0;
  },

  // out: line count, widest line, total height, broke inside a word, line height.
  velmora_text_layout__deps: ['$VelmoraText'],
  velmora_text_layout: function(textPtr, namePtr, size, wrap, out) {
    var text = UTF8ToString(textPtr), name = UTF8ToString(namePtr);
    var ctx = VelmoraText.context();
    ctx.font = VelmoraText.css(name, size);
    var width = function(s) { return Math.ceil(ctx.measureText(s).width); };
    var lines = [], broke = false;
    text.split('\n').forEach(function(paragraph) {
      if (!wrap) { lines.push(paragraph); return; }
      var current = '';
      paragraph.split(' ').forEach(function(word) {
        var candidate = current === '' ? word : current + ' ' + word;
        if (width(candidate) <= wrap) { current = candidate; return; }
        if (current !== '') { lines.push(current); current = ''; }
        if (width(word) <= wrap) { current = word; return; }
        // A word wider than a whole line is broken between its characters.
        broke = true;
        VelmoraText.graphemes(word).forEach(function(g) {
          if (current !== '' && width(current + g) > wrap) { lines.push(current); current = g; }
          else current += g;
        });
      });
      lines.push(current);
    });
    var m = ctx.measureText('Hg');
    var ascent = Math.ceil(m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : size * 0.8);
    var descent = Math.ceil(m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : size * 0.2);
    var widths = lines.map(width);
    VelmoraText.last = {lines: lines, widths: widths, name: name, size: size, ascent: ascent, lineHeight: ascent + descent};
    HEAP32[out >> 2] = lines.length;
    HEAP32[(out >> 2) + 1] = widths.length ? Math.max.apply(null, widths) : 0;
    HEAP32[(out >> 2) + 2] = lines.length * (ascent + descent);
    HEAP32[(out >> 2) + 3] = broke ? 1 : 0;
    HEAP32[(out >> 2) + 4] = ascent + descent;
  },

  // Keeps the first `n` lines of the last layout; returns the widest of them.
  velmora_text_keep__deps: ['$VelmoraText'],
  velmora_text_keep: function(n) {
    var last = VelmoraText.last;
    last.lines = last.lines.slice(0, n);
    last.widths = last.widths.slice(0, n);
    return last.widths.length ? Math.max.apply(null, last.widths) : 0;
  },

  // params: width, height, top, left, line room, alignment slot, outline, shadow on, shadow dx, dy, blur,
  // size, colour rgba, outline rgba, shadow rgba. Returns malloc'd RGBA pixels (straight alpha).
  velmora_text_draw__deps: ['$VelmoraText'],
  velmora_text_draw: function(paramsPtr) {
    var p = HEAPF32.subarray(paramsPtr >> 2, (paramsPtr >> 2) + 24);
    var last = VelmoraText.last;
    var w = p[0], h = p[1], top = p[2], left = p[3], room = p[4], slot = p[5], outline = p[6];
    var shadowOn = p[7] > 0, dx = p[8], dy = p[9], blur = p[10];
    var colour = function(i) { return 'rgba(' + p[i] + ',' + p[i + 1] + ',' + p[i + 2] + ',' + (p[i + 3] / 255) + ')'; };
    var ctx = VelmoraText.context();
    if (ctx.canvas.width < w || ctx.canvas.height < h) {
      ctx.canvas.width = Math.max(ctx.canvas.width, w);
      ctx.canvas.height = Math.max(ctx.canvas.height, h);
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.shadowColor = 'rgba(0,0,0,0)';
    ctx.clearRect(0, 0, w, h);
    ctx.font = VelmoraText.css(last.name, last.size);
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    ctx.lineJoin = 'round';
    ctx.lineWidth = outline * 2;  // the stroke grows every glyph by the outline on each side
    var place = function(i) {
      var spare = room - last.widths[i];
      var x = left + (slot === 0 ? 0 : slot === 1 ? Math.floor(spare / 2) : spare);
      return {x: x, y: top + i * last.lineHeight + last.ascent};
    };
    var drawAll = function(offsetX, strokeStyle, fillStyle) {
      for (var i = 0; i < last.lines.length; ++i) {
        var at = place(i);
        ctx.direction = VelmoraText.startsRtl(last.lines[i]) ? 'rtl' : 'ltr';
        if (outline > 0) { ctx.strokeStyle = strokeStyle; ctx.strokeText(last.lines[i], at.x + offsetX, at.y); }
        ctx.fillStyle = fillStyle;
        ctx.fillText(last.lines[i], at.x + offsetX, at.y);
      }
    };
    if (shadowOn) {
      // The silhouette is drawn far to the left and only its shadow lands in the picture.
      var away = w + 64 + Math.abs(dx) + blur * 2;
      ctx.shadowColor = colour(20);
      ctx.shadowOffsetX = dx + away;
      ctx.shadowOffsetY = dy;
      ctx.shadowBlur = blur * 2;  // a box blur of radius r spreads about as far as a Gaussian of sigma r
      drawAll(-away, '#000', '#000');
      ctx.shadowColor = 'rgba(0,0,0,0)';
      ctx.shadowOffsetX = ctx.shadowOffsetY = ctx.shadowBlur = 0;
    }
    drawAll(0, colour(16), colour(12));
    var data = ctx.getImageData(0, 0, w, h).data;
    var ptr = _malloc(data.length);
    if (!ptr) return 0;
    HEAPU8.set(data, ptr);
    return ptr;
  },

  // Bits: 1 letter, 2 whitespace, 4 decimal digit, 8 a letter of a right-to-left script.
  velmora_text_class__deps: ['$VelmoraText'],
  velmora_text_class: function(cp) {
    var ch = String.fromCodePoint(cp);
    var c = 0;
    if (/\p{L}/u.test(ch)) c |= 1;
    if (/[\p{Zs}\p{Zl}\p{Zp}]/u.test(ch)) c |= 2;
    if (/\p{Nd}/u.test(ch)) c |= 4;
    if ((c & 1) && VelmoraText.isRtl(ch)) c |= 8;
    return c;
  },

  // Title case of a character: the digraphs have their own; elsewhere the upper case when it is one
  // character (so "ß" stays as it is, as the title-case tables have it).
  velmora_text_title: function(cp) {
    var digraphs = {0x1C4: 0x1C5, 0x1C5: 0x1C5, 0x1C6: 0x1C5, 0x1C7: 0x1C8, 0x1C8: 0x1C8, 0x1C9: 0x1C8,
                    0x1CA: 0x1CB, 0x1CB: 0x1CB, 0x1CC: 0x1CB, 0x1F1: 0x1F2, 0x1F2: 0x1F2, 0x1F3: 0x1F2};
    if (digraphs[cp]) return digraphs[cp];
    var up = Array.from(String.fromCodePoint(cp).toUpperCase());
    return up.length === 1 ? up[0].codePointAt(0) : cp;
  },

  // Writes the length in code points of each user-perceived character; returns how many there are.
  velmora_text_graphemes__deps: ['$VelmoraText'],
  velmora_text_graphemes: function(textPtr, out, max) {
    var parts = VelmoraText.graphemes(UTF8ToString(textPtr));
    var n = Math.min(parts.length, max);
    for (var i = 0; i < n; ++i) HEAP32[(out >> 2) + i] = Array.from(parts[i]).length;
    return n;
  },
});
