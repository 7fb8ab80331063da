// Linked before the game's script (--pre-js): the save folder lives in the page's storage
// (IndexedDB). It is read in before main() runs and written out when the game asks (after
// commits that changed the save, and when the page is hidden or closed).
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
  Module.wardenWriteSave = function (done) {
    FS.syncfs(false, function (err) {
      if (err) console.error('the save could not be written to the page storage: ' + err);
      done();
    });
  };
})();
