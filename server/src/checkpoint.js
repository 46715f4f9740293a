'use strict';
// Copies the database's write-ahead log into its file from a thread of its own. A copy waits for the
// disk twice (the log, then the file); on the event loop that wait held up every request behind it,
// for as long as the disk took. Done here every quarter second, it also puts the last commits on the
// disk sooner than before. The server's own connection still copies once the log passes its bound,
// which only sustained load reaches: a log starts again from its beginning only after a copy that
// found no commit after it, and then little is left to copy or to wait for.
const { Worker, isMainThread, parentPort, workerData } = require('node:worker_threads');

const EVERY_MS = 250;

if (!isMainThread && workerData && workerData.checkpointFile) {
  const Database = require('better-sqlite3');
  const db = new Database(workerData.checkpointFile, { fileMustExist: true });
  // As the server's own connection: the copy waits for the disk, commits (none here) would not.
  db.pragma('synchronous = NORMAL');
  let failed = false;
  const timer = setInterval(() => {
    try {
      db.pragma('wal_checkpoint(PASSIVE)');
      failed = false;
    } catch (e) {
      // Told once until a copy works again; the server's connection copies at its bound meanwhile.
      if (!failed) parentPort.postMessage({ failed: e.message });
      failed = true;
    }
  }, workerData.everyMs);
  parentPort.on('message', (m) => {
    if (m !== 'stop') return;
    clearInterval(timer);
    db.close();
    parentPort.close();
  });
}

class Checkpointer {
  constructor(file, log, everyMs = EVERY_MS) {
    this.worker = new Worker(__filename, { workerData: { checkpointFile: file, everyMs } });
    this.stopped = new Promise((resolve) => this.worker.once('exit', resolve));
    this.worker.on('message', (m) => log.warn(`database ${file}: copying the log into the file failed: ${m.failed}`));
    this.worker.on('error', (e) => log.error(`database ${file}: the thread that copies the log stopped: ${e.message}`));
    // After the listeners, which would hold the process open again: the thread never keeps it.
    this.worker.unref();
  }

  // Resolves once the thread has closed its connection; waiting for that holds the process open.
  stop() {
    this.worker.ref();
    this.worker.postMessage('stop');
    return this.stopped;
  }
}

module.exports = { Checkpointer, EVERY_MS };
