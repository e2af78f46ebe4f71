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

  var record = { held: false, stored: false, told: false };
  Module.tiptoeRecord = record;

  function tell(text) {
    if (record.told) return;  // once a page: the game plays on either way
    record.told = true;
    if (page.notice) page.notice(text);
    else console.warn(text);
  }

  // The data folder lives in memory and in IndexedDB: loaded before the program starts, copied
  // back after each save. A copy is one transaction, made and committed within the call, so it
  // also lands when the call comes from a page being hidden or closed: a save is whole or absent.
  var DB = 'tiptoe', STORE = 'files';
  var db = null;
  var flushed = {};  // path -> the bytes IndexedDB holds

  function openDb(done) {
    var req;
    try {
      req = indexedDB.open(DB, 1);
    } catch (e) { done(e); return; }
    req.onupgradeneeded = function () { req.result.createObjectStore(STORE); };
    req.onsuccess = function () { db = req.result; done(null); };
    req.onerror = function () { done(req.error || new Error('refused')); };
    req.onblocked = function () { done(new Error('blocked')); };
  }

  function load(done) {
    var tx = db.transaction(STORE, 'readonly');
    var req = tx.objectStore(STORE).openCursor();
    req.onsuccess = function () {
      var cursor = req.result;
      if (!cursor) return;
      var path = cursor.key, entry = cursor.value;
      if (typeof path === 'string' && path.indexOf(DATA + '/') === 0 && entry && entry.contents) {
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, entry.contents);
        flushed[path] = entry.contents;
      }
      cursor.continue();
    };
    tx.oncomplete = function () { done(null); };
    tx.onerror = tx.onabort = function () { done(tx.error || new Error('cannot read')); };
  }

  function files(dir, out) {
    FS.readdir(dir).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = dir + '/' + name, st = FS.stat(path);
      if (FS.isDir(st.mode)) files(path, out);
      else if (FS.isFile(st.mode)) out[path] = FS.readFile(path);
    });
    return out;
  }

  function same(a, b) {
    if (!a || a.length !== b.length) return false;
    for (var i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  }

  Module.tiptoeFlush = function () {
    if (!record.held || !record.stored || !db) return;
    var now = files(DATA, {}), changed = false, tx;
    try {
      tx = db.transaction(STORE, 'readwrite');
      var store = tx.objectStore(STORE);
      Object.keys(now).forEach(function (path) {
        if (same(flushed[path], now[path])) return;
        store.put({ timestamp: Date.now(), contents: now[path] }, path);
        changed = true;
      });
      Object.keys(flushed).forEach(function (path) {
        if (!(path in now)) { store.delete(path); changed = true; }
      });
    } catch (e) {
      if (tx) try { tx.abort(); } catch (e2) { /* already over */ }
      failed(e);
      return;
    }
    if (!changed) { try { tx.abort(); } catch (e) { /* nothing to undo */ } return; }
    tx.oncomplete = function () { flushed = now; };
    tx.onabort = tx.onerror = function () { failed(tx.error); };
    if (tx.commit) tx.commit();
  };

  function failed(e) {
    record.stored = false;
    console.warn('tiptoe: cannot store progress: ' + (e && e.message || e));
    tell('This browser refused to store your progress: it is kept only until the page closes.');
  }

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
      done();  // the game learns it is the second copy from record.held and says so itself
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // renderer=software: SDL's software renderer instead of WebGL (benchmarks, old phones).
    if (params.get('renderer') === 'software') ENV.SDL_RENDER_DRIVER = 'software';
    FS.mkdirTree(DATA);
    addRunDependency('tiptoe-record');
    var refused = function (e) {
      console.warn('tiptoe: no storage: ' + (e && e.message || e));
      tell('This browser does not let the game store progress here: playing from the start, nothing will be saved.');
      removeRunDependency('tiptoe-record');
    };
    takeLock(function () {
      openDb(function (err) {
        if (err) { refused(err); return; }
        load(function (err2) {
          if (err2) { refused(err2); return; }
          record.stored = true;
          removeRunDependency('tiptoe-record');
        });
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

  // A page closing is hidden first (the game saves then); whatever is left goes now.
  window.addEventListener('pagehide', function () { Module.tiptoeFlush(); });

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
