// Runs before the program, inside its scope: the run's options from the page's address, the
// record's folder loaded from IndexedDB, one writer across tabs, and what the page shows around
// the game. The page (index.html) gives Module its canvas and its status callbacks.
(function () {
  'use strict';
  var DATA = '/libsdl/tiptoe/tiptoe';  // SDL's preference folder in the browser
  var LOCK = 'tiptoe-record';
  var page = Module.page || {};

  // Options for tests and links: the same names as the command line's, the trace to the console.
  var params = new URLSearchParams(location.search);
  var args = [];
  ['level', 'now', 'seed', 'ads', 'ads-seconds', 'seconds'].forEach(function (name) {
    if (params.has(name)) args.push('--' + name, params.get(name));
  });
  if (params.has('trace')) args.push('--trace', '-');
  var script = params.get('script');
  if (script !== null) args.push('--script', '/run/script.txt');
  Module.arguments = args;

  var record = { held: false, stored: false, syncing: false, again: false, told: false };
  Module.tiptoeRecord = record;

  function tell(text) {
    if (record.told) return;  // once a page: the game plays on either way
    record.told = true;
    if (page.notice) page.notice(text);
    else console.warn(text);
  }

  // Copies the data folder to IndexedDB in one transaction: a save is there whole or not at all.
  Module.tiptoeFlush = function () {
    if (!record.held || !record.stored) return;
    if (record.syncing) { record.again = true; return; }
    record.syncing = true;
    FS.syncfs(false, function (err) {
      record.syncing = false;
      if (err) {
        record.stored = false;
        tell('This browser refused to store your progress: it is kept only until the page closes.');
      } else if (record.again) {
        record.again = false;
        Module.tiptoeFlush();
      }
    });
  };

  // One tab writes: the one holding the lock, which the browser frees when the tab goes. A reload
  // waits a moment for the page it replaces to let go.
  function takeLock(done) {
    if (!navigator.locks) { record.held = true; done(); return; }
    var settled = false;
    var signal = typeof AbortSignal !== 'undefined' && AbortSignal.timeout ? AbortSignal.timeout(1500) : undefined;
    navigator.locks.request(LOCK, { mode: 'exclusive', signal: signal }, function () {
      record.held = true;
      settled = true;
      done();
      return new Promise(function () {});  // held for the page's life
    }).catch(function () {
      if (settled) return;
      settled = true;
      tell('Tiptoe is open in another tab: progress made here will not be saved.');
      done();
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // renderer=software: SDL's software renderer instead of WebGL (benchmarks, old phones).
    if (params.get('renderer') === 'software') ENV.SDL_RENDER_DRIVER = 'software';
    FS.mkdirTree(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency('tiptoe-record');
    takeLock(function () {
      FS.syncfs(true, function (err) {
        if (err) tell('This browser does not let the game store progress here: playing from the start, nothing will be saved.');
        else record.stored = true;
        removeRunDependency('tiptoe-record');
      });
    });
    if (script !== null) {
      // Scripts come from this page's own site only.
      addRunDependency('tiptoe-script');
      var url = new URL(script, location.href);
      var fail = function (why) {
        console.error('tiptoe: cannot read the script ' + script + ': ' + why);
        FS.mkdirTree('/run');
        removeRunDependency('tiptoe-script');
      };
      if (url.origin !== location.origin) { fail('not on this site'); return; }
      fetch(url).then(function (r) {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        return r.text();
      }).then(function (text) {
        FS.mkdirTree('/run');
        FS.writeFile('/run/script.txt', text);
        removeRunDependency('tiptoe-script');
      }).catch(function (e) { fail(e.message); });
    }
  });

  // The back gesture: a page entry of our own sits on top of the game's; going back from it is
  // the back key, and the next touch puts it back (browsers skip entries made without one).
  var guarded = false;
  function guard() {
    if (guarded) return;
    guarded = true;
    history.pushState({ tiptoe: true }, '');
  }
  window.addEventListener('popstate', function () {
    if (!guarded) return;
    guarded = false;
    if (Module._tiptoe_back) Module._tiptoe_back();
  });
  ['pointerup', 'keyup'].forEach(function (type) {
    window.addEventListener(type, guard, true);
  });
})();
