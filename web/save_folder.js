// Linked before the game's script (--pre-js): the save folder lives in the page's storage
// (IndexedDB). It is read in before main() runs and written out when the game asks: after
// commits that changed the save, and at once when the page is hidden or closed.
(function () {
  var kFolder = '/save';
  if (!Module.preRun) Module.preRun = [];
  else if (typeof Module.preRun === 'function') Module.preRun = [Module.preRun];
  Module.preRun.push(function () {
    FS.mkdir(kFolder);
    FS.mount(IDBFS, {}, kFolder);
    addRunDependency('warden-save-folder');
    FS.syncfs(true, function (err) {
      // A storage that cannot be read starts a new game; the game says so when it cannot save.
      if (err) console.error('the save could not be read from the page storage: ' + err);
      removeRunDependency('warden-save-folder');
    });
  });

  function written(err, done) {
    if (err) console.error('the save could not be written to the page storage: ' + err);
    done();
  }

  // The ordinary write: compares the folder with the storage and writes what differs.
  Module.wardenWriteSave = function (done) {
    FS.syncfs(false, function (err) { written(err, done); });
  };

  // The write of a page that is going away. The ordinary write first reads the storage's list
  // of files, and a closing page may be gone before that read returns; this one puts every
  // file of the folder in one transaction, issued before the handler returns (the storage is
  // open since the folder was read in).
  Module.wardenWriteSaveNow = function (done) {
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
    tx.oncomplete = function () { written(null, done); };
    tx.onabort = tx.onerror = function (e) {
      e.preventDefault();
      written(tx.error || 'aborted', done);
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
    // page being unloaded does not live to see.
    if (tx.commit) tx.commit();
  };
})();
