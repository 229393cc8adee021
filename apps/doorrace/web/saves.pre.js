// The player's save folder "/saves" lives in the browser's IndexedDB: it is read in before the
// game starts, and the game copies it back after each save and as the page is hidden or left.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('saves');
  FS.syncfs(true, function (error) {
    if (error) console.warn('saves: the browser storage cannot be read: ' + error);
    removeRunDependency('saves');
  });
});
