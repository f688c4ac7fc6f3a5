// Data/ in the browser: a folder the game writes as on a disk, copied to
// IndexedDB (Emscripten's IDBFS) and back. Read whole before the game
// starts; handed over after each commit and when the page is hidden.
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  FS.mkdir('/Data');
  FS.mount(IDBFS, {}, '/Data');
  addRunDependency('gloamdeck-saves');
  FS.syncfs(true, function(error) {
    if (error) console.error('gloamdeck: the saved game could not be read from the browser: ' + error);
    else Module.gloamdeckSaves.kept = Module.gloamdeckSaves.files().join(' ');
    removeRunDependency('gloamdeck-saves');
  });
});

Module.gloamdeckSaves = {
  // What was last handed over: each file's name and node. A commit renames
  // new files over the old, so a changed file is another node.
  kept: '',
  busy: false,
  again: false,
  stamp: 0,
  files: function() {
    return FS.readdir('/Data').filter(function(name) { return name !== '.' && name !== '..'; }).sort()
        .map(function(name) { return name + ':' + FS.stat('/Data/' + name).ino; });
  },
  keep: function() {
    var saves = Module.gloamdeckSaves;
    if (saves.busy) {
      saves.again = true;
      return;
    }
    var files = saves.files();
    var state = files.join(' ');
    if (state === saves.kept) return;
    saves.busy = true;
    // IndexedDB takes what is newer by the stamp, and two commits may fall
    // within one millisecond: every file gets a stamp newer than the last.
    saves.stamp = Math.max(Date.now(), saves.stamp + 1);
    files.forEach(function(file) {
      var path = '/Data/' + file.substring(0, file.lastIndexOf(':'));
      FS.utime(path, saves.stamp, saves.stamp);
    });
    // One transaction: the files change together in IndexedDB too.
    FS.syncfs(false, function(error) {
      saves.busy = false;
      if (error) console.error('gloamdeck: the game could not be kept in the browser: ' + error);
      else saves.kept = state;
      if (saves.again) {
        saves.again = false;
        saves.keep();
      }
    });
  },
};
