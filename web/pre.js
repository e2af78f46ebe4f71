// Runs before the program, inside its scope: the run's options from the page's address, the
// record's folder loaded from IndexedDB, one writer across tabs, and what the page shows around
// the game. The page (index.html) gives Module its canvas and its status callbacks.
(function () {
  'use strict';
  var DATA = '/libsdl/tiptoe/tiptoe';  // SDL's preference folder in the browser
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

  // A script comes from this page's own site only; fetched while the program downloads.
  var scriptText = null;
  if (script !== null) {
    var scriptUrl = new URL(script, location.href);
    var unread = function (why) {
      console.error('tiptoe: cannot read the script ' + script + ': ' + why);
      return null;
    };
    scriptText = scriptUrl.origin !== location.origin ? Promise.resolve(unread('not on this site'))
      : fetch(scriptUrl).then(function (r) {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        return r.text();
      }).catch(function (e) { return unread(e.message); });
  }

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
  // The page (index.html) asked for the database and the lock as it opened; a page without them
  // plays from the defaults.
  var STORE = 'files';
  var storage = Module.storage || { held: true, db: null };
  var db = null;
  var flushed = {};  // path -> the bytes IndexedDB holds

  // The record's files, read into memory: written into the data folder once it exists.
  function load(done) {
    var tx = db.transaction(STORE, 'readonly');
    var req = tx.objectStore(STORE).openCursor();
    var read = [];
    req.onsuccess = function () {
      var cursor = req.result;
      if (!cursor) return;
      var path = cursor.key, entry = cursor.value;
      if (typeof path === 'string' && path.indexOf(DATA + '/') === 0 && entry && entry.contents) {
        read.push([path, entry.contents]);
      }
      cursor.continue();
    };
    tx.oncomplete = function () { done(null, read); };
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

  // The record is read while the program still downloads: the lock asked for and the database
  // opened at once, the read made only once the lock is settled (a page this one replaces has
  // then made its last save), the files put in the data folder before main.
  var reading = { lock: false, db: false, started: false, error: null, files: null, done: null };
  function settle() {
    if (!reading.lock || !reading.db || reading.started) return;
    reading.started = true;
    var finish = function (err, read) {
      reading.error = err;
      reading.files = read || [];
      performance.mark('tiptoe:record read');
      if (reading.done) reading.done();
    };
    if (reading.error) finish(reading.error);
    // A database this page has just made is empty, and while this page holds the lock no other
    // tab writes to it: a first visit skips the read.
    else if (storage.made && record.held) finish(null, []);
    else load(finish);
  }
  Promise.resolve(storage.held).then(function (held) {
    // The game learns it is the second copy from record.held and says so itself.
    record.held = held;
    reading.lock = true;
    settle();
  });
  // A throw in the page's own script (some private modes refuse IndexedDB outright) lands here too.
  Promise.resolve().then(function () { return storage.db; }).then(function (opened) {
    if (!opened) throw new Error('no database');
    db = opened;
  }).catch(function (err) {
    reading.error = err;
  }).then(function () {
    reading.db = true;
    settle();
  });

  function fill() {
    var err = reading.error;
    if (err) {
      console.warn('tiptoe: no storage: ' + (err && err.message || err));
      tell('This browser does not let the game store progress here: playing from the start, nothing will be saved.');
      return;
    }
    reading.files.forEach(function (f) {
      FS.mkdirTree(f[0].slice(0, f[0].lastIndexOf('/')));
      FS.writeFile(f[0], f[1]);
      flushed[f[0]] = f[1];
    });
    record.stored = true;
  }

  // The packed assets become files one by one (some four hundred, before main): each is made
  // straight as a node of the memory file system on its own slice of the package, instead of a
  // path walk, an open, a write and a close apiece. Runs before the package's own step.
  function fastPackageFiles() {
    var make = Module.FS_createDataFile, dirs = {};
    Module.FS_createDataFile = function (path, name, data, canRead, canWrite, canOwn) {
      var cut = typeof path === 'string' ? path.lastIndexOf('/') : -1;
      if (name !== null || cut < 0 || !(data instanceof Uint8Array) || !canOwn) return make.apply(null, arguments);
      var at = path.slice(0, cut) || '/';
      var dir = dirs[at] || (dirs[at] = FS.lookupPath(at).node);
      var node = MEMFS.createNode(dir, path.slice(cut + 1), FS.getMode(canRead, canWrite) | 32768, 0);
      node.contents = data;  // the package's bytes are never written again
      node.usedBytes = data.length;
      return node;
    };
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // renderer=software: SDL's software renderer instead of WebGL (benchmarks, old phones).
    if (params.get('renderer') === 'software') ENV.SDL_RENDER_DRIVER = 'software';
    performance.mark('tiptoe:program loaded');
    fastPackageFiles();
    FS.mkdirTree(DATA);
    if (reading.files) {
      fill();
    } else {
      addRunDependency('tiptoe-record');
      reading.done = function () { fill(); removeRunDependency('tiptoe-record'); };
    }
    if (scriptText) {
      addRunDependency('tiptoe-script');
      scriptText.then(function (text) {
        FS.mkdirTree('/run');
        if (text !== null) FS.writeFile('/run/script.txt', text);
        removeRunDependency('tiptoe-script');
      });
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
