// Linked before the game's script (--pre-js): the save folder lives in the page's storage
// (IndexedDB). It is read in before main() runs and written out when the game asks: after
// commits that changed the save, and at once when the page is hidden or closed.
//
// A page being closed or reloaded may be torn down before its IndexedDB transaction commits,
// and the save it was writing is then lost. So the write of a leaving page also keeps a copy
// of the folder in the page's local storage, which is written before the call returns; the
// next start takes that copy when no later write has reached IndexedDB.
(function () {
  var kFolder = '/save';
  var kCopyKey = 'warden-save-folder-copy';
  // Each write is stamped with the time it started (across pages, so a later page's writes
  // count too); the copy carries the stamp of the write it was taken with, and a finished
  // write of that stamp or later makes it stale.
  function stamp() { return Date.now(); }

  function copyOfFolder(seq) {
    var files = {};
    FS.readdir(kFolder).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = kFolder + '/' + name;
      if (!FS.isFile(FS.stat(path).mode)) return;
      var bytes = FS.readFile(path);
      var text = '';
      for (var i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      files[name] = btoa(text);
    });
    return JSON.stringify({ seq: seq, files: files });
  }

  function storage() {
    try {
      return window.localStorage;
    } catch (e) {
      return null;  // blocked by the browser's settings: only IndexedDB keeps the save
    }
  }

  // The folder as the leaving page last had it, when IndexedDB did not get it.
  function restoreCopy() {
    var ls = storage();
    var text = ls && ls.getItem(kCopyKey);
    if (!text) return;
    try {
      var copy = JSON.parse(text);
      Object.keys(copy.files).forEach(function (name) {
        var bin = atob(copy.files[name]);
        var bytes = new Uint8Array(bin.length);
        for (var i = 0; i < bin.length; i++) bytes[i] = bin.charCodeAt(i);
        FS.writeFile(kFolder + '/' + name, bytes);
      });
      console.log('the save was taken from the copy the page kept when it was last closed');
    } catch (e) {
      console.error('the copy of the save kept by the page could not be read: ' + e);
      ls.removeItem(kCopyKey);
    }
  }

  // A write started at `seq` reached IndexedDB: a copy taken with it or before is no longer needed.
  function reached(seq) {
    var ls = storage();
    var text = ls && ls.getItem(kCopyKey);
    if (!text) return;
    try {
      if (JSON.parse(text).seq <= seq) ls.removeItem(kCopyKey);
    } catch (e) {
      ls.removeItem(kCopyKey);
    }
  }

  if (!Module.preRun) Module.preRun = [];
  else if (typeof Module.preRun === 'function') Module.preRun = [Module.preRun];
  Module.preRun.push(function () {
    FS.mkdir(kFolder);
    FS.mount(IDBFS, {}, kFolder);
    addRunDependency('warden-save-folder');
    FS.syncfs(true, function (err) {
      // A storage that cannot be read starts a new game; the game says so when it cannot save.
      if (err) console.error('the save could not be read from the page storage: ' + err);
      restoreCopy();
      removeRunDependency('warden-save-folder');
    });
  });

  function written(err, seq, done) {
    if (err) console.error('the save could not be written to the page storage: ' + err);
    else reached(seq);
    done();
  }

  // The ordinary write: compares the folder with the storage and writes what differs.
  Module.wardenWriteSave = function (done) {
    var seq = stamp();
    FS.syncfs(false, function (err) { written(err, seq, done); });
  };

  // The write of a page that is going away: the copy first, then every file of the folder
  // put in one transaction, issued and committed before the handler returns (the ordinary
  // write first reads the storage's list of files, which a closing page may not live to see).
  Module.wardenWriteSaveNow = function (done) {
    var seq = stamp();
    var ls = storage();
    if (ls) {
      try {
        ls.setItem(kCopyKey, copyOfFolder(seq));
      } catch (e) {
        console.error('the page could not keep a copy of the save: ' + e);
      }
    }
    var mount;
    try {
      mount = FS.lookupPath(kFolder).node.mount;
    } catch (e) {
      return Module.wardenWriteSave(done);
    }
    var db = IDBFS.dbs && IDBFS.dbs[mount.mountpoint];
    if (!db) return Module.wardenWriteSave(done);
    var tx;
    try {
      tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    } catch (e) {
      return Module.wardenWriteSave(done);
    }
    var store = tx.objectStore(IDBFS.DB_STORE_NAME);
    tx.oncomplete = function () { written(null, seq, done); };
    tx.onabort = tx.onerror = function (e) {
      e.preventDefault();
      written(tx.error || 'aborted', seq, done);
    };
    IDBFS.getLocalSet(mount, function (err, local) {
      if (err) return tx.abort();
      Object.keys(local.entries).forEach(function (path) {
        IDBFS.loadLocalEntry(path, function (e, entry) {
          if (!e) IDBFS.storeRemoteEntry(store, path, entry, function () {});
        });
      });
    });
    // Every write is asked for: commit now rather than when the page's task ends, which a
    // page being unloaded may not live to see.
    if (tx.commit) tx.commit();
  };
})();
