// The page's half of the browser platform layer, linked into the module with --js-library:
// drawing on a 2D canvas (Module.canvas), sound through Web Audio, the clipboard and the saved
// data folder. Every coordinate is in canvas pixels, colours are 0–1 floats; pictures and sounds
// are named by small integer ids handed out here.

mergeInto(LibraryManager.library, {
  // ---- drawing -------------------------------------------------------------------------------

  $PawCanvas__deps: ['$FS'],
  $PawCanvas__postset: 'PawCanvas.tints = new Map(); PawCanvas.widths = new Map();' +
                       'if (typeof document !== "undefined" && document.fonts) ' +
                       'document.fonts.addEventListener("loadingdone", PawCanvas.forgetMeasures);',
  $PawCanvas: {
    ctx: null,
    clipDepth: 0,
    font: null,           // the font last set on the context (saves parsing it again)
    sprites: [],          // id -> {width, height, image (null until decoded)}
    spriteIds: {},        // name -> id (or -1)
    tints: null,          // Map "id|r,g,b" -> a tinted copy, oldest first
    tintPixels: 0,        // what the copies hold together
    maxTintPixels: 8 << 20,  // 32 MB of copies at most (the newest stays even when larger)
    widths: null,         // Map font + "\u0000" + line -> width
    maxWidths: 4096,
    firstFrameSeen: false,

    context: function() {
      if (!PawCanvas.ctx) {
        // An opaque canvas lets the browser skip blending the page under it.
        PawCanvas.ctx = Module['canvas'].getContext('2d', {alpha: false});
      }
      return PawCanvas.ctx;
    },
    byte: function(v) {
      return v <= 0 ? 0 : v >= 1 ? 255 : (v * 255 + 0.5) | 0;
    },
    css: function(r, g, b, a) {
      return 'rgba(' + PawCanvas.byte(r) + ',' + PawCanvas.byte(g) + ',' + PawCanvas.byte(b) + ',' +
             (PawCanvas.byte(a) / 255) + ')';
    },
    // Turned `angle` degrees clockwise about (x, y), which becomes the origin.
    place: function(ctx, x, y, angle) {
      if (angle === 0) {
        ctx.setTransform(1, 0, 0, 1, x, y);
      } else {
        var t = angle * Math.PI / 180, c = Math.cos(t), s = Math.sin(t);
        ctx.setTransform(c, s, -s, c, x, y);
      }
    },
    setFont: function(ctx, font) {
      if (PawCanvas.font !== font) {
        ctx.font = font;
        PawCanvas.font = font;
      }
    },
    fontName: function(size, bold) {
      return (bold ? 'bold ' : '') + size + 'px PawSans, "DejaVu Sans", sans-serif';
    },
    // The font's ascent and line height in whole pixels, as the desktop's font library places
    // lines: from DejaVu Sans's own proportions (its ascender and descender over its 2048 units),
    // since the browser's font box metrics are rounded apart and come out a pixel short.
    fontMetrics: function(size) {
      return {ascent: Math.ceil(size * 1901 / 2048), height: Math.ceil(size * 2384 / 2048)};
    },
    lineWidth: function(ctx, font, line) {
      var key = font + '\u0000' + line;
      var w = PawCanvas.widths.get(key);
      if (w !== undefined) return w;
      if (PawCanvas.widths.size >= PawCanvas.maxWidths) PawCanvas.widths.clear();
      PawCanvas.setFont(ctx, font);
      w = Math.ceil(ctx.measureText(line).width);
      PawCanvas.widths.set(key, w);
      return w;
    },
    lines: function(text) {
      return text.split('\n').map(function(line) {
        return line.endsWith('\r') ? line.slice(0, -1) : line;
      });
    },
    // A font that finished loading after text was measured changes every measure.
    forgetMeasures: function() {
      PawCanvas.widths.clear();
    },
    // The picture's PNG in the module's files: built sprites under /generated, content under /content.
    spritePaths: function(name) {
      if (!name || name.charAt(0) === '/' || name.split('/').indexOf('..') >= 0) return [];
      if (name.endsWith('.png')) return ['/content/' + name, '/generated/' + name];
      return ['/generated/sprites/' + name + '.png', '/content/sprites/' + name + '.png'];
    },
    // Width and height from a PNG's header, or null when the bytes are not a PNG.
    pngSize: function(bytes) {
      var signature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
      if (bytes.length < 24) return null;
      for (var i = 0; i < 8; i++)
        if (bytes[i] !== signature[i]) return null;
      var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      var w = view.getUint32(16), h = view.getUint32(20);
      return w > 0 && h > 0 ? [w, h] : null;
    },
    load: function(name) {
      var paths = PawCanvas.spritePaths(name);
      for (var i = 0; i < paths.length; i++) {
        var bytes;
        try {
          bytes = FS.readFile(paths[i]);
        } catch (e) {
          continue;
        }
        var size = PawCanvas.pngSize(bytes);
        if (!size) {
          err('Sprite ' + paths[i] + ' is not a PNG');
          return -1;
        }
        var entry = {width: size[0], height: size[1], image: null};
        var path = paths[i];
        createImageBitmap(new Blob([bytes], {type: 'image/png'})).then(function(image) {
          entry.image = image;
        }, function(e) {
          err('Sprite ' + path + ' cannot be decoded: ' + e);
        });
        PawCanvas.sprites.push(entry);
        return PawCanvas.sprites.length - 1;
      }
      return -1;
    },
    // The picture multiplied by a colour, kept for the next frames.
    tinted: function(id, entry, r, g, b) {
      var rb = PawCanvas.byte(r), gb = PawCanvas.byte(g), bb = PawCanvas.byte(b);
      if (rb === 255 && gb === 255 && bb === 255) return entry.image;
      var key = id + '|' + rb + ',' + gb + ',' + bb;
      var copy = PawCanvas.tints.get(key);
      if (copy) {
        PawCanvas.tints.delete(key);  // now the newest
        PawCanvas.tints.set(key, copy);
        return copy;
      }
      copy = typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(entry.width, entry.height)
                                                     : document.createElement('canvas');
      copy.width = entry.width;
      copy.height = entry.height;
      var c = copy.getContext('2d');
      c.drawImage(entry.image, 0, 0);
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = 'rgb(' + rb + ',' + gb + ',' + bb + ')';
      c.fillRect(0, 0, entry.width, entry.height);
      c.globalCompositeOperation = 'destination-in';  // multiply filled the clear pixels too
      c.drawImage(entry.image, 0, 0);
      PawCanvas.tintPixels += entry.width * entry.height;
      while (PawCanvas.tints.size > 0 && PawCanvas.tintPixels > PawCanvas.maxTintPixels) {
        var oldest = PawCanvas.tints.keys().next().value;
        var dropped = PawCanvas.tints.get(oldest);
        PawCanvas.tintPixels -= dropped.width * dropped.height;
        PawCanvas.tints.delete(oldest);
      }
      PawCanvas.tints.set(key, copy);
      return copy;
    },
    roundedRect: function(ctx, x, y, w, h, radius) {
      ctx.beginPath();
      ctx.moveTo(x + radius, y);
      ctx.arcTo(x + w, y, x + w, y + h, radius);
      ctx.arcTo(x + w, y + h, x, y + h, radius);
      ctx.arcTo(x, y + h, x, y, radius);
      ctx.arcTo(x, y, x + w, y, radius);
      ctx.closePath();
    },
    // The triangle with every edge moved `by` pixels outwards (corners mitred, but never moved
    // more than three times that).
    grown: function(t, by) {
      var area = (t[2] - t[0]) * (t[5] - t[1]) - (t[4] - t[0]) * (t[3] - t[1]);
      var side = area > 0 ? 1 : -1;
      var normals = [];
      for (var i = 0; i < 3; i++) {
        var j = (i + 1) % 3;
        var dx = t[j * 2] - t[i * 2], dy = t[j * 2 + 1] - t[i * 2 + 1];
        var len = Math.sqrt(dx * dx + dy * dy) || 1;
        normals.push([side * dy / len, -side * dx / len]);  // outwards from edge i -> i+1
      }
      var out = [];
      for (var i = 0; i < 3; i++) {
        var a = normals[(i + 2) % 3], b = normals[i];  // the two edges meeting at corner i
        var k = by / (1 + a[0] * b[0] + a[1] * b[1] || 1e-6);
        var mx = (a[0] + b[0]) * k, my = (a[1] + b[1]) * k;
        var length = Math.sqrt(mx * mx + my * my);
        if (length > 3 * by) {
          mx *= 3 * by / length;
          my *= 3 * by / length;
        }
        out.push(t[i * 2] + mx, t[i * 2 + 1] + my);
      }
      return out;
    },
    // The affine map taking a triangle's picture points (uv times the picture's size) to its
    // screen points, as [a, b, c, d, e, f] for setTransform; null when its picture points are in a line.
    triangleMap: function(v, iw, ih, i0, i1, i2) {
      var x0 = v[i0 * 8], y0 = v[i0 * 8 + 1], x1 = v[i1 * 8], y1 = v[i1 * 8 + 1], x2 = v[i2 * 8], y2 = v[i2 * 8 + 1];
      var u0 = v[i0 * 8 + 2] * iw, w0 = v[i0 * 8 + 3] * ih;
      var u1 = v[i1 * 8 + 2] * iw, w1 = v[i1 * 8 + 3] * ih;
      var u2 = v[i2 * 8 + 2] * iw, w2 = v[i2 * 8 + 3] * ih;
      var du1 = u1 - u0, dv1 = w1 - w0, du2 = u2 - u0, dv2 = w2 - w0;
      var det = du1 * dv2 - du2 * dv1;
      if (Math.abs(det) < 1e-9) return null;
      var dx1 = x1 - x0, dy1 = y1 - y0, dx2 = x2 - x0, dy2 = y2 - y0;
      var a = (dx1 * dv2 - dx2 * dv1) / det, c = (dx2 * du1 - dx1 * du2) / det;
      var b = (dy1 * dv2 - dy2 * dv1) / det, d = (dy2 * du1 - dy1 * du2) / det;
      return [a, b, c, d, x0 - a * u0 - c * w0, y0 - b * u0 - d * w0];
    },
    sameMap: function(m, n) {
      for (var i = 0; i < 6; i++)
        if (Math.abs(m[i] - n[i]) > (i < 4 ? 1e-4 : 1e-2)) return false;
      return true;
    },
    // A run of triangles sharing one map and one colour (a quad, a fan): the picture drawn once
    // through all of them as one clip, which leaves no seam inside. A run of one triangle is
    // grown half a pixel along every edge so that it meets its neighbours without a gap.
    drawRun: function(ctx, image, map, triangles) {
      ctx.save();
      ctx.beginPath();
      for (var i = 0; i < triangles.length; i++) {
        var t = triangles.length === 1 ? PawCanvas.grown(triangles[i], 0.5) : triangles[i];
        ctx.moveTo(t[0], t[1]);
        ctx.lineTo(t[2], t[3]);
        ctx.lineTo(t[4], t[5]);
        ctx.closePath();
      }
      ctx.clip();
      ctx.setTransform(map[0], map[1], map[2], map[3], map[4], map[5]);
      ctx.drawImage(image, 0, 0);
      ctx.restore();
    },
  },

  paw_canvas_size__sig: 'vi',
  paw_canvas_size: function(out) {
    var canvas = Module['canvas'];
    HEAPF32[out >> 2] = canvas ? canvas.width : 0;
    HEAPF32[(out >> 2) + 1] = canvas ? canvas.height : 0;
  },

  paw_begin__sig: 'vffff',
  paw_begin__deps: ['$PawCanvas'],
  paw_begin: function(r, g, b, a) {
    var ctx = PawCanvas.context();
    while (PawCanvas.clipDepth > 0) {
      ctx.restore();
      PawCanvas.clipDepth--;
    }
    PawCanvas.font = null;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.fillStyle = PawCanvas.css(r, g, b, 1);  // the canvas is opaque
    ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    if (!PawCanvas.firstFrameSeen) {
      PawCanvas.firstFrameSeen = true;
      // After the frame being drawn now has been drawn.
      setTimeout(function() {
        if (Module['onFirstFrame']) Module['onFirstFrame']();
      }, 0);
    }
  },

  paw_sprite_id__sig: 'ii',
  paw_sprite_id__deps: ['$PawCanvas'],
  paw_sprite_id: function(namePtr) {
    var name = UTF8ToString(namePtr);
    if (Object.prototype.hasOwnProperty.call(PawCanvas.spriteIds, name)) return PawCanvas.spriteIds[name];
    var id = PawCanvas.load(name);
    PawCanvas.spriteIds[name] = id;
    return id;
  },

  paw_sprite_size__sig: 'iii',
  paw_sprite_size__deps: ['$PawCanvas'],
  paw_sprite_size: function(id, out) {
    var entry = PawCanvas.sprites[id];
    if (!entry) return 0;
    HEAPF32[out >> 2] = entry.width;
    HEAPF32[(out >> 2) + 1] = entry.height;
    return 1;
  },

  paw_draw_sprite__sig: 'vifffffffiiffffffff',
  paw_draw_sprite__deps: ['$PawCanvas'],
  paw_draw_sprite: function(id, x, y, w, h, pivotX, pivotY, angle, flipX, flipY, r, g, b, a, srcX, srcY, srcW,
                            srcH) {
    var entry = PawCanvas.sprites[id];
    if (!entry || !entry.image) return;  // still decoding: drawn from the next frames on
    var ctx = PawCanvas.context();
    var image = PawCanvas.tinted(id, entry, r, g, b);
    var left = -pivotX * w, top = -pivotY * h;
    PawCanvas.place(ctx, x, y, angle);
    // Mirrored inside its own box, as the desktop flips before turning.
    if (flipX || flipY) ctx.transform(flipX ? -1 : 1, 0, 0, flipY ? -1 : 1, flipX ? 2 * left + w : 0,
                                      flipY ? 2 * top + h : 0);
    ctx.globalAlpha = a;
    var sx = Math.round(srcX * entry.width), sy = Math.round(srcY * entry.height);
    var sw = Math.round((srcX + srcW) * entry.width) - sx, sh = Math.round((srcY + srcH) * entry.height) - sy;
    if (sw > 0 && sh > 0) ctx.drawImage(image, sx, sy, sw, sh, left, top, w, h);
    ctx.globalAlpha = 1;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
  },

  paw_draw_shape__sig: 'vifffffffffffff',
  paw_draw_shape__deps: ['$PawCanvas'],
  paw_draw_shape: function(kind, x, y, w, h, pivotX, pivotY, angle, radius, r, g, b, a) {
    var ctx = PawCanvas.context();
    var left = -pivotX * w, top = -pivotY * h;
    PawCanvas.place(ctx, x, y, angle);
    ctx.fillStyle = PawCanvas.css(r, g, b, a);
    if (kind === 1) {
      ctx.beginPath();
      ctx.ellipse(left + w / 2, top + h / 2, w / 2, h / 2, 0, 0, 2 * Math.PI);
      ctx.fill();
    } else if (kind === 2) {
      PawCanvas.roundedRect(ctx, left, top, w, h, Math.min(radius, w / 2, h / 2));
      ctx.fill();
    } else {
      ctx.fillRect(left, top, w, h);
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
  },

  paw_draw_text__sig: 'viffiiiffff',
  paw_draw_text__deps: ['$PawCanvas'],
  paw_draw_text: function(textPtr, x, y, pixelSize, align, bold, r, g, b, a) {
    var ctx = PawCanvas.context();
    var font = PawCanvas.fontName(pixelSize, bold);
    var metrics = PawCanvas.fontMetrics(pixelSize);
    var lines = PawCanvas.lines(UTF8ToString(textPtr));
    var height = lines.length * metrics.height;
    // Whole pixels keep the glyphs crisp.
    var top = Math.round(y - height / 2);
    PawCanvas.setFont(ctx, font);
    ctx.textAlign = 'left';
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = PawCanvas.css(r, g, b, a);
    for (var i = 0; i < lines.length; i++) {
      if (!lines[i]) continue;
      var width = PawCanvas.lineWidth(ctx, font, lines[i]);
      var left = align === 0 ? x : align === 2 ? x - width : x - width / 2;
      ctx.fillText(lines[i], Math.round(left), top + i * metrics.height + metrics.ascent);
    }
  },

  paw_measure_text__sig: 'vifii',
  paw_measure_text__deps: ['$PawCanvas'],
  paw_measure_text: function(textPtr, pixelSize, bold, out) {
    var ctx = PawCanvas.context();
    var font = PawCanvas.fontName(pixelSize, bold);
    var metrics = PawCanvas.fontMetrics(pixelSize);
    var lines = PawCanvas.lines(UTF8ToString(textPtr));
    var widest = 0;
    for (var i = 0; i < lines.length; i++)
      if (lines[i]) widest = Math.max(widest, PawCanvas.lineWidth(ctx, font, lines[i]));
    HEAPF32[out >> 2] = widest;
    HEAPF32[(out >> 2) + 1] = lines.length * metrics.height;
  },

  paw_draw_geometry__sig: 'viiiii',
  paw_draw_geometry__deps: ['$PawCanvas'],
  paw_draw_geometry: function(id, verticesPtr, count, indicesPtr, indexCount) {
    var entry = id >= 0 ? PawCanvas.sprites[id] : null;
    if (id >= 0 && (!entry || !entry.image)) return;
    var ctx = PawCanvas.context();
    var v = HEAPF32.subarray(verticesPtr >> 2, (verticesPtr >> 2) + count * 8);
    var indices = indexCount > 0 ? HEAP32.subarray(indicesPtr >> 2, (indicesPtr >> 2) + indexCount) : null;
    var corners = indices ? indexCount : count;
    var at = function(k) {
      return indices ? indices[k] : k;
    };
    // A triangle's colour: its corners' mean (a 2D canvas cannot blend between them).
    var mean = function(i0, i1, i2, channel) {
      return (v[i0 * 8 + channel] + v[i1 * 8 + channel] + v[i2 * 8 + channel]) / 3;
    };
    if (!entry) {
      // Neighbouring triangles of one colour are filled as one path, which leaves no seams.
      var style = null;
      for (var k = 0; k + 2 < corners; k += 3) {
        var i0 = at(k), i1 = at(k + 1), i2 = at(k + 2);
        var next = PawCanvas.css(mean(i0, i1, i2, 4), mean(i0, i1, i2, 5), mean(i0, i1, i2, 6), mean(i0, i1, i2, 7));
        if (next !== style) {
          if (style !== null) ctx.fill();
          style = next;
          ctx.fillStyle = style;
          ctx.beginPath();
        }
        ctx.moveTo(v[i0 * 8], v[i0 * 8 + 1]);
        ctx.lineTo(v[i1 * 8], v[i1 * 8 + 1]);
        ctx.lineTo(v[i2 * 8], v[i2 * 8 + 1]);
        ctx.closePath();
      }
      if (style !== null) ctx.fill();
      return;
    }
    var run = null;  // {map, style, image, alpha, triangles}
    var flush = function() {
      if (!run) return;
      ctx.globalAlpha = run.alpha;
      PawCanvas.drawRun(ctx, run.image, run.map, run.triangles);
      run = null;
    };
    for (var k = 0; k + 2 < corners; k += 3) {
      var i0 = at(k), i1 = at(k + 1), i2 = at(k + 2);
      var alpha = Math.min(mean(i0, i1, i2, 7), 1);
      var map = PawCanvas.triangleMap(v, entry.width, entry.height, i0, i1, i2);
      if (!(alpha > 0) || !map) continue;
      var r = mean(i0, i1, i2, 4), g = mean(i0, i1, i2, 5), b = mean(i0, i1, i2, 6);
      var style = PawCanvas.css(r, g, b, alpha);
      if (run && (run.style !== style || !PawCanvas.sameMap(run.map, map))) flush();
      if (!run) run = {map: map, style: style, image: PawCanvas.tinted(id, entry, r, g, b), alpha: alpha, triangles: []};
      run.triangles.push([v[i0 * 8], v[i0 * 8 + 1], v[i1 * 8], v[i1 * 8 + 1], v[i2 * 8], v[i2 * 8 + 1]]);
    }
    flush();
    ctx.globalAlpha = 1;
    PawCanvas.font = null;  // restore may have put another back
  },

  paw_push_clip__sig: 'vffff',
  paw_push_clip__deps: ['$PawCanvas'],
  paw_push_clip: function(x, y, w, h) {
    var ctx = PawCanvas.context();
    ctx.save();
    PawCanvas.clipDepth++;
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
  },

  paw_pop_clip__sig: 'v',
  paw_pop_clip__deps: ['$PawCanvas'],
  paw_pop_clip: function() {
    if (PawCanvas.clipDepth === 0) return;
    PawCanvas.context().restore();
    PawCanvas.clipDepth--;
    PawCanvas.font = null;
  },

  // ---- sound ---------------------------------------------------------------------------------

  $PawAudio__deps: ['$FS'],
  $PawAudio__postset: 'PawAudio.watchForUnlock();',
  $PawAudio: {
    ctx: null,
    master: null,
    unlocked: false,  // a tap or key let the page make sound
    allPaused: false,
    clips: [],        // id -> {buffer (null until decoded)}
    voices: {},       // voice -> {clip, gain, loop, source, startedAt, offset, paused}
    nextVoice: 1,

    context: function() {
      if (PawAudio.ctx) return PawAudio.ctx;
      var Context = typeof AudioContext !== 'undefined' ? AudioContext
                    : typeof webkitAudioContext !== 'undefined' ? webkitAudioContext : null;
      if (!Context) return null;
      PawAudio.ctx = new Context();
      PawAudio.master = PawAudio.ctx.createGain();
      PawAudio.master.connect(PawAudio.ctx.destination);
      if (PawAudio.ctx.state === 'running') PawAudio.unlocked = true;
      return PawAudio.ctx;
    },
    // Browsers start audio suspended until the player touches the page.
    watchForUnlock: function() {
      if (typeof window === 'undefined' || typeof document === 'undefined') return;  // a worker
      var unlock = function() {
        var ctx = PawAudio.context();
        if (!ctx) return;
        ctx.resume().then(function() {
          PawAudio.unlocked = true;
          if (PawAudio.allPaused) ctx.suspend();
          window.removeEventListener('pointerdown', unlock, true);
          window.removeEventListener('keydown', unlock, true);
        }, function() {});
      };
      window.addEventListener('pointerdown', unlock, true);
      window.addEventListener('keydown', unlock, true);
    },
    start: function(voice, offset) {
      var ctx = PawAudio.ctx;
      var source = ctx.createBufferSource();
      source.buffer = voice.clip.buffer;
      source.loop = voice.loop;
      source.connect(voice.gain);
      source.onended = function() {
        if (voice.source !== source || voice.paused) return;
        PawAudio.drop(voice.id);
      };
      source.start(0, offset);
      voice.source = source;
      voice.startedAt = ctx.currentTime - offset;
    },
    halt: function(voice) {
      if (!voice.source) return;
      voice.source.onended = null;
      try {
        voice.source.stop();
      } catch (e) {
      }
      voice.source.disconnect();
      voice.source = null;
    },
    drop: function(id) {
      var voice = PawAudio.voices[id];
      if (!voice) return;
      PawAudio.halt(voice);
      voice.gain.disconnect();
      delete PawAudio.voices[id];
    },
  },

  paw_audio_load__sig: 'ii',
  paw_audio_load__deps: ['$PawAudio'],
  paw_audio_load: function(pathPtr) {
    var path = UTF8ToString(pathPtr);
    var clip = {buffer: null};
    PawAudio.clips.push(clip);
    var id = PawAudio.clips.length - 1;
    var ctx = PawAudio.context();
    if (!ctx) return id;
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      err('Sound ' + path + ' cannot be read: ' + e);
      return id;
    }
    var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
    ctx.decodeAudioData(copy).then(function(buffer) {
      clip.buffer = buffer;
    }, function(e) {
      err('Sound ' + path + ' cannot be decoded: ' + e);
    });
    return id;
  },

  paw_audio_play__sig: 'iifi',
  paw_audio_play__deps: ['$PawAudio'],
  paw_audio_play: function(id, volume, loop) {
    var clip = PawAudio.clips[id];
    var ctx = PawAudio.ctx;
    if (!clip || !clip.buffer || !ctx || !(PawAudio.unlocked || ctx.state === 'running')) return 0;
    PawAudio.unlocked = true;
    var voice = {id: PawAudio.nextVoice, clip: clip, gain: ctx.createGain(), loop: !!loop, source: null, startedAt: 0,
                 offset: 0, paused: false};
    PawAudio.nextVoice = PawAudio.nextVoice >= 0x7fffffff ? 1 : PawAudio.nextVoice + 1;
    voice.gain.gain.value = volume;
    voice.gain.connect(PawAudio.master);
    PawAudio.start(voice, 0);
    PawAudio.voices[voice.id] = voice;
    return voice.id;
  },

  paw_audio_stop__sig: 'vi',
  paw_audio_stop__deps: ['$PawAudio'],
  paw_audio_stop: function(id) {
    PawAudio.drop(id);
  },

  paw_audio_set_paused__sig: 'vii',
  paw_audio_set_paused__deps: ['$PawAudio'],
  paw_audio_set_paused: function(id, paused) {
    var voice = PawAudio.voices[id];
    if (!voice || voice.paused === !!paused) return;
    if (paused) {
      var duration = voice.clip.buffer.duration;
      var at = PawAudio.ctx.currentTime - voice.startedAt;
      if (voice.loop) {
        at = duration > 0 ? at % duration : 0;
      } else if (at >= duration) {
        PawAudio.drop(id);  // it has ended already
        return;
      }
      voice.offset = at;
      voice.paused = true;
      PawAudio.halt(voice);
    } else {
      voice.paused = false;
      PawAudio.start(voice, voice.offset);
    }
  },

  paw_audio_set_volume__sig: 'vif',
  paw_audio_set_volume__deps: ['$PawAudio'],
  paw_audio_set_volume: function(id, volume) {
    var voice = PawAudio.voices[id];
    if (voice) voice.gain.gain.value = volume;
  },

  paw_audio_is_playing__sig: 'ii',
  paw_audio_is_playing__deps: ['$PawAudio'],
  paw_audio_is_playing: function(id) {
    return PawAudio.voices[id] ? 1 : 0;
  },

  paw_audio_pause_all__sig: 'vi',
  paw_audio_pause_all__deps: ['$PawAudio'],
  paw_audio_pause_all: function(paused) {
    PawAudio.allPaused = !!paused;
    var ctx = PawAudio.ctx;
    if (!ctx || !PawAudio.unlocked) return;
    if (paused) {
      ctx.suspend();
    } else {
      ctx.resume();
    }
  },

  // ---- clipboard -----------------------------------------------------------------------------

  $PawClipboard__postset: 'PawClipboard.watch();',
  $PawClipboard: {
    text: null,
    // The browser reads its clipboard only asynchronously (and with the player's leave), so the
    // page keeps what it last saw there.
    watch: function() {
      if (typeof window === 'undefined' || typeof document === 'undefined') return;  // a worker
      document.addEventListener('paste', function(e) {
        if (e.clipboardData) PawClipboard.text = e.clipboardData.getData('text/plain');
      });
      window.addEventListener('focus', PawClipboard.refresh);
    },
    refresh: function() {
      var clipboard = navigator.clipboard;
      if (!clipboard || !clipboard.readText || !navigator.permissions) return;
      // Only where reading was allowed before: asking on every focus would nag the player.
      navigator.permissions.query({name: 'clipboard-read'}).then(function(status) {
        if (status.state !== 'granted') return;
        return clipboard.readText().then(function(text) {
          PawClipboard.text = text;
        });
      }).catch(function() {});
    },
  },

  paw_clipboard_set__sig: 'vi',
  paw_clipboard_set__deps: ['$PawClipboard'],
  paw_clipboard_set: function(textPtr) {
    var text = UTF8ToString(textPtr);
    PawClipboard.text = text;
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(function() {});
  },

  paw_clipboard_get__sig: 'i',
  paw_clipboard_get__deps: ['$PawClipboard', '$stringToNewUTF8'],
  paw_clipboard_get: function() {
    return PawClipboard.text === null ? 0 : stringToNewUTF8(PawClipboard.text);
  },

  // ---- the saved data folder -----------------------------------------------------------------

  $PawPersist__deps: ['$FS'],
  $PawPersist: {
    running: false,
    again: false,
    failures: 0,
    // Tries before a write that keeps failing is reported, and the wait between them (ms).
    kTries: 5,
    kRetryMs: 250,
    // One write to IndexedDB at a time; calls made meanwhile make one more write after it. The
    // game's workers keep writing while a write walks the folder (their file calls run here,
    // between its steps), so a file can go before the walk reads it: that write is tried again.
    sync: function() {
      if (PawPersist.running) {
        PawPersist.again = true;
        return;
      }
      PawPersist.running = true;
      FS.syncfs(false, function(e) {
        PawPersist.running = false;
        if (e) {
          PawPersist.failures += 1;
          if (PawPersist.failures < PawPersist.kTries) {
            setTimeout(PawPersist.sync, PawPersist.kRetryMs);
            return;
          }
          err('The saved data cannot be written to the browser\'s storage (' + PawPersist.failures + ' tries): ' + e);
        }
        PawPersist.failures = 0;
        if (PawPersist.again) {
          PawPersist.again = false;
          PawPersist.sync();
        }
      });
    },
  },

  // Saves are written on a worker thread; the file system's storage lives on the main one.
  paw_persist__proxy: 'async',
  paw_persist__sig: 'v',
  paw_persist__deps: ['$PawPersist'],
  paw_persist: function() {
    PawPersist.sync();
  },
});
