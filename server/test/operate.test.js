'use strict';
// What the server's operator meets: its log lines, its settings and its database's schema version.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawn } = require('node:child_process');
const Database = require('better-sqlite3');
const db = require('../src/db');
const { start, socialToken } = require('./helpers');
const social = require('../src/social');
const { createServer } = require('../src/app');

const MAIN = path.join(__dirname, '..', 'src', 'main.js');
const LINE = /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (DEBUG|INFO |WARN |ERROR) \S/;

function tempDir(t) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'grillmoor-server-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  return dir;
}

// Runs main.js until it prints its listening line (then stops it) or exits by itself.
function run(args, env = {}) {
  return new Promise((resolve) => {
    const child = spawn(process.execPath, [MAIN, ...args], { env: { PATH: process.env.PATH, ...env } });
    let out = '';
    let err = '';
    child.stdout.on('data', (d) => {
      out += d;
      if (/^listening on /m.test(out)) child.kill('SIGTERM');
    });
    child.stderr.on('data', (d) => { err += d; });
    const timer = setTimeout(() => child.kill('SIGKILL'), 10000);
    child.on('exit', (code) => {
      clearTimeout(timer);
      resolve({ code, out, err, listening: (out.match(/^listening on (\S+)$/m) || [])[1] });
    });
  });
}

test('each request leaves one line with its time and level, and a client cannot forge one', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const at = () => srv.lines.length;
  // request | the line it leaves
  const cases = [
    [() => srv.post('config_get_time_server', { device_id: 'd' }), /INFO  POST config_get_time_server -> 200 0 \(\d+ ms\)$/],
    [() => srv.raw('nope'), /WARN  POST nope -> 404 unknown command \(\d+ ms\)$/],
    [() => fetch(`${srv.base}/apix`), /INFO  GET \/apix -> 200 \(\d+ ms\)$/],
    [() => srv.raw('config_get_time_server', { device_id: 'x'.repeat(7 * 1024 * 1024) }),
      /WARN  POST config_get_time_server -> 413 refused \(entity\.too\.large\) \(\d+ ms\)$/],
    [() => srv.raw('nope%0a2026-01-01T00:00:00.000Z%20ERROR%20forged'),
      /WARN  POST nope\?2026-01-01T00:00:00\.000Z ERROR forged -> 404 unknown command \(\d+ ms\)$/],
    [() => fetch(`${srv.base}/elsewhere`, { method: 'POST' }), /WARN  POST \/elsewhere -> 404 \(\d+ ms\)$/],
  ];
  for (const [request, expected] of cases) {
    const before = at();
    await request();
    // The line is written once the answer is out, which the client may see first.
    for (let i = 0; i < 50 && at() === before; ++i) await new Promise((r) => setTimeout(r, 10));
    const lines = srv.lines.slice(before);
    assert.equal(lines.length, 1, lines.join('\n'));
    assert.match(lines[0], LINE);
    assert.match(lines[0], expected);
  }
});

test('settings come from flags, else from the environment, and a bad one is refused with its name', async (t) => {
  const dir = tempDir(t);
  const fromEnv = await run([], { GRILLMOOR_SERVER_PORT: '0', GRILLMOOR_SERVER_DB: path.join(dir, 'env.db'),
    GRILLMOOR_SERVER_HOST: '127.0.0.1', GRILLMOOR_SERVER_LOG_LEVEL: 'warn' });
  assert.match(fromEnv.listening || '', /^127\.0\.0\.1:\d+$/, fromEnv.out + fromEnv.err);
  assert.ok(fs.existsSync(path.join(dir, 'env.db')));
  assert.doesNotMatch(fromEnv.out, / INFO  /, 'the level from the environment drops info lines');

  const flagWins = await run(['--db', path.join(dir, 'flag.db'), '--port', '0'],
    { GRILLMOOR_SERVER_PORT: '1', GRILLMOOR_SERVER_DB: path.join(dir, 'ignored.db') });
  assert.ok(flagWins.listening, flagWins.err);
  assert.ok(fs.existsSync(path.join(dir, 'flag.db')) && !fs.existsSync(path.join(dir, 'ignored.db')));
  assert.match(flagWins.out, /^\S+Z INFO  grillmoor-server: database /m);

  for (const [args, env, said] of [
    [[], { GRILLMOOR_SERVER_PORT: 'eighty' }, 'GRILLMOOR_SERVER_PORT takes 0 to 65535'],
    [['--port', '70000'], {}, '--port takes 0 to 65535'],
    [['--port', '0'], { GRILLMOOR_SERVER_LOG_LEVEL: 'loud' }, 'the log level is one of debug, info, warn, error'],
  ]) {
    const r = await run(args, { GRILLMOOR_SERVER_DB: path.join(dir, 'never.db'), ...env });
    assert.equal(r.code, 2, r.out + r.err);
    assert.ok(r.err.includes(said), r.err);
  }
  assert.ok(!fs.existsSync(path.join(dir, 'never.db')));
});

test('the database keeps its schema version: an older one is brought up at start, a newer one refused unchanged', async (t) => {
  const dir = tempDir(t);
  // A database from before the version was kept: the tables, a player, version 0.
  const old = path.join(dir, 'old.db');
  const before = new Database(old);
  db.MIGRATIONS[0](before);
  before.prepare("INSERT INTO accounts (fullname, created) VALUES ('Kept', '2026-01-01 00:00:00')").run();
  before.close();
  const opened = db.open(old, '2026-01-02 00:00:00');
  assert.equal(opened.pragma('user_version', { simple: true }), db.SCHEMA_VERSION);
  assert.equal(opened.prepare("SELECT COUNT(*) AS n FROM accounts WHERE fullname = 'Kept'").get().n, 1);
  opened.close();

  // Each step runs once, in order, and one that fails leaves the steps before it done.
  const ran = [];
  const steps = [db.MIGRATIONS[0], (d) => { d.exec('CREATE TABLE one (a)'); ran.push(1); },
    (d) => { d.exec('ALTER TABLE one ADD COLUMN b'); ran.push(2); }];
  const stepped = path.join(dir, 'steps.db');
  db.open(stepped, '', () => {}, steps.slice(0, 2)).close();
  db.open(stepped, '', () => {}, steps).close();
  db.open(stepped, '', () => {}, steps).close();
  assert.deepEqual(ran, [1, 2]);
  assert.throws(() => db.open(stepped, '', () => {}, [...steps, (d) => { d.exec('CREATE TABLE two (a)'); throw new Error('step 4 fails'); }]),
    /step 4 fails/);
  const left = new Database(stepped);
  assert.equal(left.pragma('user_version', { simple: true }), 3);
  assert.equal(left.prepare("SELECT COUNT(*) AS n FROM sqlite_master WHERE name = 'two'").get().n, 0);
  left.close();

  const newer = path.join(dir, 'newer.db');
  const made = new Database(newer);
  made.pragma(`user_version = ${db.SCHEMA_VERSION + 1}`);
  made.close();
  const bytes = fs.readFileSync(newer);
  const r = await run(['--db', newer, '--port', '0']);
  assert.equal(r.code, 1, r.out + r.err);
  assert.equal(r.listening, undefined);
  assert.match(r.err, new RegExp(`^\\S+Z ERROR grillmoor-server: cannot start: the database .*newer\\.db has schema version ${
    db.SCHEMA_VERSION + 1}, newer than this server's ${db.SCHEMA_VERSION}`, 'm'));
  assert.deepEqual(fs.readFileSync(newer), bytes);
  assert.deepEqual(fs.readdirSync(dir).filter((f) => f.startsWith('newer')), ['newer.db']);
});

test('while the server runs, what it commits reaches the database file itself within a moment', async (t) => {
  const dir = tempDir(t);
  const file = path.join(dir, 'server.db');
  const srv = await start({ dbFile: file });
  let open = true;
  t.after(() => open && srv.close());
  const a = await srv.device('dev-a');
  const pushed = await srv.post('user_sync_data', { ...a.id, data_sync: JSON.stringify({ cr_i: { ch: '{"pg":42}' } }),
    last_time_sync: '', is_force_update: '1' });
  assert.equal(pushed.status, '0');
  // The file alone, as a copy of it taken now would be: without the log beside it.
  const copy = path.join(dir, 'copy.db');
  let found;
  for (let i = 0; i < 100 && found === undefined; ++i) {
    await new Promise((resolve) => setTimeout(resolve, 50));
    fs.copyFileSync(file, copy);
    for (const end of ['-wal', '-shm']) fs.rmSync(copy + end, { force: true });
    try {
      const c = new Database(copy);
      found = c.prepare("SELECT body FROM progress WHERE category = 'cr_i'").pluck().get();
      c.close();
    } catch {
      // Copied while a page was being written: the next copy is whole.
    }
  }
  assert.equal(found, '{"pg":42}');
  open = false;
  await srv.close();
});

test('log lines of one turn go out in one write, in order, and those held when the process exits are written', async () => {
  const { heldLines } = require('../src/log');
  const writes = [];
  const out = heldLines((text) => writes.push(text));
  out.line('one');
  out.line('two');
  out.line('three');
  assert.deepEqual(writes, []);
  await new Promise((resolve) => setImmediate(resolve));
  assert.deepEqual(writes, ['one\ntwo\nthree\n']);
  out.line('four');
  out.flush();
  assert.deepEqual(writes, ['one\ntwo\nthree\n', 'four\n']);
  const { spawnSync } = require('node:child_process');
  const log = path.join(__dirname, '..', 'src', 'log.js');
  const child = spawnSync(process.execPath, ['-e', `const o = require(${JSON.stringify(log)}).heldLines((t) => process.stdout.write(t));
    o.line('last words'); process.exit(3);`]);
  assert.equal(child.status, 3);
  assert.equal(child.stdout.toString(), 'last words\n');
});

test('a server without test controls signs in with a key of its own, never the one in the game\'s source', async (t) => {
  const dir = tempDir(t);
  const dbFile = path.join(dir, 'live.db');
  const keyFile = `${dbFile}.social-key`;
  const first = await run(['--db', dbFile, '--port', '0']);
  assert.ok(first.listening, first.out + first.err);
  assert.ok(first.out.includes(`social key: made one and kept it in ${keyFile}`), first.out);
  const key = fs.readFileSync(keyFile, 'utf8').trim();
  assert.notEqual(key, social.DEFAULT_SOCIAL_KEY);
  assert.equal(fs.statSync(keyFile).mode & 0o077, 0, 'only the server\'s user reads the key');

  const again = await run(['--db', dbFile, '--port', '0']);
  assert.ok(again.out.includes(`social key from ${keyFile}`), again.out);
  assert.equal(fs.readFileSync(keyFile, 'utf8').trim(), key);

  const fromEnv = await run(['--db', path.join(dir, 'env.db'), '--port', '0'], { GRILLMOOR_SOCIAL_KEY: 'k'.repeat(40) });
  assert.ok(fromEnv.out.includes('social key from GRILLMOOR_SOCIAL_KEY'), fromEnv.out);
  const sourceKey = await run(['--db', path.join(dir, 'src.db'), '--port', '0'], { GRILLMOOR_SOCIAL_KEY: social.DEFAULT_SOCIAL_KEY });
  assert.equal(sourceKey.code, 1, sourceKey.out + sourceKey.err);
  assert.match(sourceKey.err, /key in the game's source/);
  const tested = await run(['--db', path.join(dir, 'test.db'), '--port', '0', '--test-controls']);
  assert.ok(tested.out.includes('social key: the stand-in\'s default (test controls open)'), tested.out);

  // A token signed with the key in the source proves nothing to a server of its own key.
  assert.throws(() => createServer({ log: () => {} }), /no social key of its own/);
  const srv = await start({ testControls: false, socialKey: key });
  t.after(srv.close);
  const login = await srv.post('user_login_by_cloud_username', {
    device_id: 'thief', username: 'victim', login_type: '1', user_id: '0', token: socialToken('victim'),
  });
  assert.equal(login.status, '1');
  assert.equal(login.msg, 'bad_token');
  const owner = await srv.post('user_login_by_cloud_username', {
    device_id: 'owner', username: 'victim', login_type: '1', user_id: '0', token: social.sign(key, 'victim'),
  });
  assert.equal(owner.status, '0', JSON.stringify(owner));
});
