// The page around the game: a canvas filling a portrait screen at the device's pixel ratio, the
// player's pointer and wheel, the saved data folder and the fonts loaded before the game starts,
// and `window.paw`, through which scripts (the end-to-end test) talk to the game's console.
(function() {
  'use strict';

  var canvas = document.getElementById('screen');
  var loading = document.getElementById('loading');
  var kPortrait = 9 / 16;
  // One notch of a mouse wheel, in the browser's pixel and line deltas.
  var kPixelsPerNotch = 100;
  var kLinesPerNotch = 3;

  // ---- the canvas ---------------------------------------------------------------------------

  // The whole viewport in portrait; a 9:16 column in the middle of a landscape window. The
  // canvas holds device pixels, which is the game's screen.
  function fit() {
    var width = window.innerWidth, height = window.innerHeight;
    if (width > height) width = Math.round(height * kPortrait);
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    var ratio = window.devicePixelRatio || 1;
    var pixelsWide = Math.max(1, Math.round(width * ratio)), pixelsHigh = Math.max(1, Math.round(height * ratio));
    if (canvas.width !== pixelsWide || canvas.height !== pixelsHigh) {
      canvas.width = pixelsWide;
      canvas.height = pixelsHigh;
    }
  }
  fit();
  window.addEventListener('resize', fit);

  function canvasPoint(e) {
    var rect = canvas.getBoundingClientRect();
    return {
      x: (e.clientX - rect.left) * canvas.width / rect.width,
      y: (e.clientY - rect.top) * canvas.height / rect.height,
    };
  }

  // ---- input --------------------------------------------------------------------------------

  var running = false;
  // One pointer at a time presses, as on the desktop: the first one down owns the press until it
  // is up; other fingers are ignored meanwhile. A mouse hovering with no press still moves.
  var owner = null;

  function send(phase, e) {
    var p = canvasPoint(e);
    Module._paw_pointer(phase, p.x, p.y, e.pointerId);
    e.preventDefault();
  }
  canvas.addEventListener('pointerdown', function(e) {
    if (!running || owner !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
    owner = e.pointerId;
    canvas.setPointerCapture(e.pointerId);
    send(0, e);
  });
  canvas.addEventListener('pointermove', function(e) {
    if (!running) return;
    if (e.pointerId === owner || (owner === null && e.pointerType === 'mouse')) send(1, e);
  });
  function release(e) {
    if (e.pointerId !== owner) return;
    owner = null;
    if (running) send(2, e);
  }
  canvas.addEventListener('pointerup', release);
  canvas.addEventListener('pointercancel', release);
  canvas.addEventListener('contextmenu', function(e) {
    e.preventDefault();
  });
  canvas.addEventListener('wheel', function(e) {
    e.preventDefault();
    if (!running) return;
    // Notches, up positive, as the desktop reports them.
    var notches = e.deltaMode === 1 ? -e.deltaY / kLinesPerNotch
                  : e.deltaMode === 2 ? -e.deltaY : -e.deltaY / kPixelsPerNotch;
    if (notches === 0) return;
    var p = canvasPoint(e);
    Module._paw_wheel(p.x, p.y, notches);
  }, {passive: false});
  document.addEventListener('visibilitychange', function() {
    if (running) Module._paw_pause(document.hidden ? 1 : 0);
  });

  // ---- before the game starts ---------------------------------------------------------------

  // The data folder lives in IndexedDB; its files are read back before the game looks for them.
  function mountData() {
    var FS = Module.FS;
    FS.mkdir('/data');
    FS.mount(FS.filesystems.IDBFS, {}, '/data');
    Module.addRunDependency('paw-data');
    FS.syncfs(true, function(error) {
      if (error) console.error('The saved data cannot be read from the browser\'s storage:', error);
      Module.removeRunDependency('paw-data');
    });
  }

  // The game's font, as the desktop draws it: DejaVu Sans, regular and bold, named PawSans.
  function loadFonts() {
    if (typeof FontFace === 'undefined') return;
    Module.addRunDependency('paw-fonts');
    var faces = [
      new FontFace('PawSans', 'url(fonts/DejaVuSans.ttf)', {weight: 'normal'}),
      new FontFace('PawSans', 'url(fonts/DejaVuSans-Bold.ttf)', {weight: 'bold'}),
    ];
    Promise.all(faces.map(function(face) {
      return face.load().then(function(loaded) {
        document.fonts.add(loaded);
      });
    })).catch(function(error) {
      console.error('The font cannot be loaded; text falls back to the browser\'s:', error);
    }).then(function() {
      Module.removeRunDependency('paw-fonts');
    });
  }

  // The site's deployment settings (deploy.json beside the page: the services' addresses), so a
  // host names its services without rebuilding the module. Only the page's own origin is asked,
  // so no link can point the game elsewhere; the game reads and checks the text as on the desktop.
  // Without an answer the module's own settings, which name no service, hold.
  var kDeployFile = '/site/deploy.json';
  var kMaxDeployBytes = 64 * 1024;
  function loadDeploySettings() {
    Module.addRunDependency('paw-deploy');
    fetch('deploy.json', {cache: 'no-cache', credentials: 'same-origin'}).then(function(answer) {
      if (!answer.ok) return null;
      return answer.arrayBuffer();
    }).then(function(bytes) {
      if (bytes === null) return;
      if (bytes.byteLength > kMaxDeployBytes) {
        console.error('deploy.json is larger than ' + kMaxDeployBytes + ' bytes; the built-in settings hold');
        return;
      }
      Module.FS.mkdirTree('/site');
      Module.FS.writeFile(kDeployFile, new Uint8Array(bytes));
    }).catch(function(error) {
      console.error('deploy.json cannot be read; the built-in settings hold:', error);
    }).then(function() {
      Module.removeRunDependency('paw-deploy');
    });
  }

  var resolveReady;
  var ready = new Promise(function(resolve) {
    resolveReady = resolve;
  });

  var Module = window.Module = window.Module || {};
  Module.canvas = canvas;
  Module.preRun = (Module.preRun || []).concat([mountData, loadFonts, loadDeploySettings]);
  Module.onFirstFrame = function() {
    running = true;
    if (loading) loading.hidden = true;
    resolveReady();
  };
  Module.onAbort = function(what) {
    if (loading) {
      loading.hidden = false;
      loading.textContent = 'The game stopped: ' + what;
    }
  };

  // ---- window.paw ---------------------------------------------------------------------------

  function toUTF8(text) {
    if (Module.stringToNewUTF8) return Module.stringToNewUTF8(text);
    var size = Module.lengthBytesUTF8(text) + 1;
    var ptr = Module._malloc(size);
    Module.stringToUTF8(text, ptr, size);
    return ptr;
  }

  window.paw = {
    ready: ready,
    // The console's answer to a request object, parsed. The page runs the frames, so requests
    // that would run them here are refused.
    console: function(request) {
      var cmd = request && request.cmd;
      if (cmd === 'advance') return {ok: false, error: 'advance is refused in the browser: the page runs the frames'};
      var line = toUTF8(JSON.stringify(request));
      var answer = Module._paw_console(line);
      Module._free(line);
      if (!answer) return {ok: false, error: 'no answer'};
      var text = Module.UTF8ToString(answer);
      Module._free(answer);
      return JSON.parse(text);
    },
    ui: function() {
      return window.paw.console({cmd: 'ui'});
    },
    // Where a canvas pixel is on the page (CSS pixels), so a click there lands on it.
    // The median time the game's own work took over its latest frames, in milliseconds.
    frameWorkMs: function() { return Module._paw_frame_work_ms(); },
    toPage: function(x, y) {
      var rect = canvas.getBoundingClientRect();
      return {x: rect.left + x * rect.width / canvas.width, y: rect.top + y * rect.height / canvas.height};
    },
  };
})();
