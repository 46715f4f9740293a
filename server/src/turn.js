'use strict';
// The commands answered in one turn of the event loop commit together: a commit's writes and locks
// cost about as much as a sync's own work, and under load many requests are read in one turn. Each
// command is a savepoint of its own in it, undone alone when it fails; its answer waits for the
// commit, so nothing is answered that a crash could still take back.
class TurnCommit {
  constructor(db) {
    this.db = db;
    this.waiting = null;
    this.begin = db.prepare('BEGIN');
    this.commit = db.prepare('COMMIT');
  }

  join() {
    if (this.waiting) return;
    this.begin.run();
    this.waiting = [];
    setImmediate(() => this.flush());
  }

  after(answer) { this.waiting.push(answer); }

  flush() {
    const waiting = this.waiting;
    if (!waiting) return;
    this.waiting = null;
    let failed = null;
    try {
      this.commit.run();
    } catch (e) {
      failed = e;
      if (this.db.inTransaction) this.db.prepare('ROLLBACK').run();
    }
    for (const answer of waiting) answer(failed);
  }
}

module.exports = { TurnCommit };
