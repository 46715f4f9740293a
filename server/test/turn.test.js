'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const Database = require('better-sqlite3');
const db = require('../src/db');
const { TurnCommit } = require('../src/turn');
const { start } = require('./helpers');

function fileDatabase(t) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'grillmoor-turn-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const file = path.join(dir, 'server.db');
  const opened = db.open(file, '2026/03/02 10:00:00');
  t.after(() => opened.close());
  opened.exec('CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT NOT NULL)');
  return { db: opened, file };
}

test('commands of one turn commit together, each undone alone when it fails, and are answered once committed', async (t) => {
  const { db: conn, file } = fileDatabase(t);
  const reader = new Database(file, { readonly: true });
  t.after(() => reader.close());
  const stored = () => reader.prepare('SELECT text FROM notes ORDER BY id').pluck().all();
  const turn = new TurnCommit(conn);
  const add = conn.transaction((text, fail) => {
    conn.prepare('INSERT INTO notes (text) VALUES (?)').run(text);
    if (fail) throw new Error('refused');
  });
  const answers = [];
  for (const [text, fail] of [['first', false], ['refused', true], ['third', false]]) {
    turn.join();
    let outcome = 'written';
    try {
      add(text, fail);
    } catch {
      outcome = 'undone';
    }
    turn.after((failed) => answers.push({ text, outcome, failed, seen: stored() }));
  }
  assert.deepEqual(stored(), [], 'nothing is committed before the turn ends');
  assert.deepEqual(answers, [], 'nothing is answered before the turn ends');
  await new Promise((resolve) => setImmediate(resolve));
  assert.equal(conn.inTransaction, false);
  assert.deepEqual(answers.map((a) => [a.text, a.outcome, a.failed]),
    [['first', 'written', null], ['refused', 'undone', null], ['third', 'written', null]]);
  for (const a of answers) assert.deepEqual(a.seen, ['first', 'third'], 'each answer comes after the commit');
});

test('a turn whose commit fails tells every command of it, and the next turn starts clean', async (t) => {
  const { db: conn } = fileDatabase(t);
  // A deferred foreign key is checked at the commit, which it then refuses.
  conn.exec(`CREATE TABLE parents (id INTEGER PRIMARY KEY);
             CREATE TABLE children (parent INTEGER REFERENCES parents(id) DEFERRABLE INITIALLY DEFERRED)`);
  const turn = new TurnCommit(conn);
  const failures = [];
  turn.join();
  conn.prepare('INSERT INTO notes (text) VALUES (?)').run('lost');
  turn.after((failed) => failures.push(failed));
  conn.prepare('INSERT INTO children (parent) VALUES (42)').run();
  turn.after((failed) => failures.push(failed));
  turn.flush();
  assert.equal(failures.length, 2);
  assert.ok(failures.every((e) => e instanceof Error && /FOREIGN KEY/.test(e.message)));
  assert.equal(conn.inTransaction, false);
  assert.deepEqual(conn.prepare('SELECT text FROM notes').pluck().all(), [], 'the failed turn wrote nothing');
  turn.join();
  conn.prepare('INSERT INTO notes (text) VALUES (?)').run('kept');
  let answered = false;
  turn.after((failed) => { answered = failed === null; });
  turn.flush();
  assert.ok(answered);
  assert.deepEqual(conn.prepare('SELECT text FROM notes').pluck().all(), ['kept']);
});

test('pushes of many devices at once are each stored and answered, a malformed one refused alone', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const devices = await Promise.all(Array.from({ length: 12 }, (_, i) => srv.device(`dev-${i}`)));
  const push = (d, i, doc) => srv.post('user_sync_data', {
    ...d.id, data_sync: doc === undefined ? JSON.stringify({ cr_i: { ch: JSON.stringify({ pg: i }) } }) : doc,
    last_time_sync: '', is_force_update: '0' });
  const replies = await Promise.all(devices.map((d, i) => push(d, i, i === 5 ? '{"cr_i":' : undefined)));
  replies.forEach((r, i) => assert.equal(r.status, i === 5 ? '4' : '0', `device ${i}`));
  for (let i = 0; i < devices.length; ++i) {
    const stored = await srv.control('GET', `progress?device_id=dev-${i}`);
    assert.deepEqual(stored.progress, i === 5 ? {} : { cr_i: { pg: i } }, `device ${i}`);
  }
});
