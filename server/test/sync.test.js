'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const net = require('node:net');
const { start, socialToken } = require('./helpers');

function push(id, doc, { force = false, last = '' } = {}) {
  return { ...id, data_sync: typeof doc === 'string' ? doc : JSON.stringify(doc), last_time_sync: last, is_force_update: force ? '1' : '0' };
}
const whole = (stores) => Object.fromEntries(Object.entries(stores).map(([k, v]) => [k, { ch: JSON.stringify(v) }]));
const lite = (stores) => Object.fromEntries(Object.entries(stores).map(([k, v]) => [k, JSON.stringify(v)]));

test('progress goes up whole, then as pending changes, and comes back as the game stores it', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const a = await srv.device('dev-a');
  assert.equal(a.login.status, '0');
  assert.equal(a.login.data.need_force_push, 1);
  assert.equal(a.login.data.show_choice_popup, 0);

  const first = await srv.post('user_sync_data', push(a.id, whole({ cr_i: { pg: 120, boost1: 2 }, world1_i: { unlock: 4, map_coin: 300 } })));
  assert.equal(first.status, '0');
  const changes = lite({ cr_i: { ch: { pg: 90 }, del: ['boost1'] }, upgr_res1: { ch: { 7: [7, 3, 1, 2] } } });
  const second = await srv.post('user_sync_data', push(a.id, changes, { last: first.data.last_time_sync }));
  assert.equal(second.status, '0');
  assert.ok(second.data.last_time_sync > first.data.last_time_sync, 'each accepted push gets a later sync time');

  // A whole store replaces what was there; stores it does not name stay.
  await srv.post('user_sync_data', push(a.id, whole({ world1_i: { unlock: 5 } }), { last: second.data.last_time_sync }));
  const stored = await srv.control('GET', 'progress?device_id=dev-a');
  assert.deepEqual(stored.progress, { cr_i: { pg: 90 }, upgr_res1: { 7: [7, 3, 1, 2] }, world1_i: { unlock: 5 } });

  // In step with the server: nothing to decide. Out of step: the game gets the server's copy to compare.
  const inStep = await srv.device('dev-a', { last_time_sync: stored.last_time_sync });
  assert.equal(inStep.login.data.show_choice_popup, 0);
  assert.equal(inStep.login.data.need_force_push, 0);
  const stale = await srv.device('dev-a', { last_time_sync: first.data.last_time_sync });
  assert.equal(stale.login.data.show_choice_popup, 1);
  const copy = JSON.parse(stale.login.data.all_data);
  assert.deepEqual(JSON.parse(copy.cr_i), { pg: 90 });
  assert.equal(stale.login.data.last_time_sync, stored.last_time_sync);
});

test('a push after another device pushed is refused with the choice until a forced push takes the account back', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const a = await srv.device('dev-a');
  await srv.post('user_sync_data', push(a.id, whole({ cr_i: { pg: 10 } })));
  await srv.control('POST', 'behave', { command: 'user_sync_data', mode: 'other_device', data_sync: whole({ cr_i: { pg: 999 } }) });

  const refused = await srv.post('user_sync_data', push(a.id, lite({ cr_i: { ch: { pg: 11 } } })));
  assert.equal(refused.status, '5');
  assert.equal(refused.data.show_choice_popup, 1);
  assert.deepEqual(JSON.parse(JSON.parse(refused.data.all_data).cr_i), { pg: 999 });
  assert.equal(JSON.parse(refused.data.other_info).device_name, 'Another device');
  // Still refused: nothing of the refused pushes was stored.
  assert.equal((await srv.post('user_sync_data', push(a.id, lite({ cr_i: { ch: { pg: 12 } } })))).status, '5');
  assert.equal((await srv.control('GET', 'progress?device_id=dev-a')).progress.cr_i.pg, 999);

  const forced = await srv.post('user_sync_data', push(a.id, whole({ cr_i: { pg: 13 } }), { force: true }));
  assert.equal(forced.status, '0');
  assert.equal((await srv.post('user_sync_data', push(a.id, lite({ cr_i: { ch: { pg: 14 } } })))).status, '0');
  assert.equal((await srv.control('GET', 'progress?device_id=dev-a')).progress.cr_i.pg, 14);
});

test('a push for an account the device does not belong to asks for a new login and stores nothing', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const a = await srv.device('dev-a');
  const b = await srv.device('dev-b');
  for (const id of [{ ...a.id, user_id: String(b.userId) }, { ...a.id, device_id: 'dev-never-seen' }, { ...a.id, user_id: '0' }]) {
    const r = await srv.post('user_sync_data', push(id, whole({ cr_i: { pg: 1 } })));
    assert.equal(r.status, '3');
    assert.equal(r.data.need_relogin, 1);
  }
  assert.deepEqual((await srv.control('GET', 'progress?device_id=dev-b')).progress, {});
  assert.deepEqual((await srv.control('GET', 'progress?device_id=dev-a')).progress, {});
});

test('an unknown device that remembers an account is asked for a new device id, and the new id gets a new account', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const other = await srv.device('dev-other');
  const login = (deviceId, userId) => srv.post('user_login_by_device_id', {
    device_id: deviceId, username: deviceId, user_id: String(userId), client_info: {}, basic_info: { last_time_sync: '' },
  });
  // The stale id may name someone else's account after the reset; it is never handed out.
  for (const stale of [other.userId, 9999]) {
    const r = await login('dev-from-before-the-reset', stale);
    assert.equal(r.status, '3');
    assert.equal(r.data.need_create_new_device, 1);
    assert.equal(r.data.user_id, undefined);
  }
  const fresh = await login('Linux-new-id', 0);
  assert.equal(fresh.status, '0');
  assert.equal(fresh.data.need_create_new_device, 0);
  assert.notEqual(fresh.data.user_id, other.userId);
  assert.equal(fresh.data.need_force_push, 1);
  // A known device keeps its account whatever user id it sends.
  assert.equal((await login('dev-other', other.userId)).data.user_id, other.userId);
  // The refused device was not recorded: asked again, it is still unknown.
  assert.equal((await login('dev-from-before-the-reset', other.userId)).data.need_create_new_device, 1);
});

test('a malformed document is refused whole, naming the field, and leaves the stored progress as it was', async (t) => {
  const srv = await start({ limits: { pushBurst: 100 } });
  t.after(srv.close);
  const a = await srv.device('dev-a');
  await srv.post('user_sync_data', push(a.id, whole({ cr_i: { pg: 7 } })));
  const cases = [
    ['not JSON', '{"cr_i":'],
    ['an array', '[1,2]'],
    ['a category name with a quote', { 'cr_i"': { ch: '{}' } }],
    ['a store text that is not JSON', { cr_i: { ch: '{"pg":' } }],
    ['an entry nested too deep', lite({ cr_i: { ch: { pg: { a: { b: 1 } } } } })],
    ['deletions that are not a list', lite({ cr_i: { del: 'pg' } })],
    ['a good store beside a bad one', { cr_i: { ch: '{"pg":8}' }, world1_i: 'nope' }],
    ['too many entries', lite({ cr_i: { ch: Object.fromEntries(Array.from({ length: 6000 }, (_, i) => [`k${i}`, i])) } })],
  ];
  for (const [name, doc] of cases) {
    const r = await srv.post('user_sync_data', push(a.id, doc));
    assert.equal(r.status, '4', name);
    assert.equal(JSON.parse(r.msg_params).field, 'data_sync', name);
  }
  assert.deepEqual((await srv.control('GET', 'progress?device_id=dev-a')).progress, { cr_i: { pg: 7 } });
});

test('a body past the size limit is refused before anything is read', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const a = await srv.device('dev-a');
  const r = await srv.raw('user_sync_data', push(a.id, whole({ cr_i: { big: 'x'.repeat(7 * 1024 * 1024) } })));
  assert.equal(r.http, 413);
  assert.equal(JSON.parse(r.text).status, '413');
  assert.deepEqual((await srv.control('GET', 'progress?device_id=dev-a')).progress, {});
});

// Sends a request head, then its body slowly, a block each few milliseconds, until the server
// answers or the body is out: the answer, and how many body bytes had gone when it came.
function dripBody(port, head, blocks, { everyMs = 5 } = {}) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, '127.0.0.1');
    let sent = 0;
    let answer = '';
    let sentAtAnswer = null;
    let timer = null;
    socket.on('error', () => {});
    socket.on('data', (d) => {
      if (sentAtAnswer === null) sentAtAnswer = sent;
      answer += d.toString('latin1');
    });
    socket.on('close', () => {
      clearTimeout(timer);
      if (sentAtAnswer === null) return reject(new Error(`no answer after ${sent} bytes`));
      resolve({ answer, sentAtAnswer, sent });
    });
    socket.write(head);
    const next = () => {
      if (sentAtAnswer !== null || socket.destroyed) return;
      const block = blocks.next();
      if (block.done) return socket.end();
      socket.write(block.value);
      sent += block.value.length;
      timer = setTimeout(next, everyMs);
    };
    next();
  });
}

test('a body larger than any push can be is answered 413 as it starts, told or not its length, while other players go on', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const a = await srv.device('dev-a');
  const limit = 3 * require('../src/progress').LIMITS.documentBytes;
  const block = Buffer.alloc(256 * 1024, 'a');
  function* blocks(count, framed) {
    for (let i = 0; i < count; ++i) yield framed ? Buffer.concat([Buffer.from(`${block.length.toString(16)}\r\n`), block, Buffer.from('\r\n')]) : block;
    if (framed) yield Buffer.from('0\r\n\r\n');
  }
  const head = (framing, command = 'user_sync_data') => `POST /apix/${command} HTTP/1.1\r\nHost: game\r\nContent-Type: application/x-www-form-urlencoded\r\n${framing}\r\n\r\n`;
  const total = 4 * limit;
  const cases = [
    ['told its length', head(`Content-Length: ${total}`), false, 0],
    ['sent in chunks', head('Transfer-Encoding: chunked'), true, limit],
    ['to a command that does not exist', head(`Content-Length: ${total}`, 'no_such_command'), false, 0],
  ];
  for (const [name, requestHead, framed, least] of cases) {
    let others = 0;
    const side = (async () => {
      for (let i = 0; i < 5; ++i) if ((await srv.post('config_get_time_server', a.id)).status === '0') ++others;
    })();
    const r = await dripBody(srv.port, requestHead, blocks(total / block.length, framed));
    await side;
    assert.match(r.answer, /^HTTP\/1\.1 413 /, name);
    assert.match(r.answer, /"status":"413"/, name);
    assert.ok(r.sentAtAnswer >= least && r.sentAtAnswer < least + 2 * 1024 * 1024, `${name}: answered after ${r.sentAtAnswer} bytes`);
    assert.ok(r.sent < total / 2, `${name}: the rest was not waited for (${r.sent} bytes sent)`);
    assert.equal(others, 5, name);
  }
  assert.ok(srv.lines.filter((l) => /(user_sync_data|no_such_command) -> 413 refused \(entity\.too\.large\)/.test(l)).length >= 3);
});

test('a chunked body to a path or command that does not exist is answered 404 and left unread', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const a = await srv.device('dev-a');
  const block = Buffer.alloc(256 * 1024, 'a');
  const total = 64 * block.length;
  function* chunks() {
    for (let i = 0; i < total / block.length; ++i) yield Buffer.concat([Buffer.from(`${block.length.toString(16)}\r\n`), block, Buffer.from('\r\n')]);
    yield Buffer.from('0\r\n\r\n');
  }
  for (const path of ['/apix/no_such_command', '/elsewhere']) {
    const r = await dripBody(srv.port, `POST ${path} HTTP/1.1\r\nHost: game\r\nContent-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n`, chunks());
    assert.match(r.answer, /^HTTP\/1\.1 404 /, path);
    assert.match(r.answer, /Connection: close/i, path);
    assert.ok(r.sent < total / 2, `${path}: the rest was not read off (${r.sent} of ${total} bytes sent)`);
  }
  // A body-less request to an unknown path keeps its connection as before.
  assert.equal((await srv.post('config_get_time_server', a.id)).status, '0');
});

test('a social account follows the player from device to device', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const cloud = (deviceId, userId = '0') => srv.post('user_login_by_cloud_username', {
    device_id: deviceId, login_type: '1', username: 'fb-42', fullname: 'Ana Cook', token: socialToken('fb-42'), avatar_url: 'https://pics/ana',
    user_id: userId, client_info: {}, basic_info: { last_time_sync: '' },
  });
  const first = await cloud('dev-a');
  assert.equal(first.status, '0');
  assert.equal(first.data.is_first_login_cloud, 1);
  assert.equal(first.data.fullname, 'Ana Cook');
  const id = { device_id: 'dev-a', user_id: String(first.data.user_id), username: 'fb-42', login_type: '1' };
  assert.equal((await srv.post('user_sync_data', push(id, whole({ world2_i: { unlock: 3 } })))).status, '0');

  const second = await cloud('dev-b');
  assert.equal(second.data.user_id, first.data.user_id);
  assert.equal(second.data.is_first_login_cloud, 0);
  assert.equal(second.data.show_choice_popup, 1);
  assert.equal(JSON.parse(second.data.other_info).device_name, '');
  assert.deepEqual(JSON.parse(JSON.parse(second.data.all_data).world2_i), { unlock: 3 });

  // A device that remembers another social account is told to sign in afresh.
  const other = await srv.post('user_login_by_cloud_username', { device_id: 'dev-b', login_type: '1', username: 'fb-7', token: socialToken('fb-7'),
    client_info: {}, basic_info: {} });
  const mixed = await cloud('dev-b', String(other.data.user_id));
  assert.equal(mixed.status, '1');
  assert.equal(mixed.data.relogin_cloud_as_new, 1);

  // No token, no login.
  const noToken = await srv.post('user_login_by_cloud_username', { device_id: 'dev-c', login_type: '1', username: 'fb-42', token: '' });
  assert.equal(noToken.status, '4');
});

test('a social login needs a token the network signed for that id and that has not expired; anything else is refused and logged', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const login = (deviceId, token, username = 'fb-42') => srv.post('user_login_by_cloud_username', {
    device_id: deviceId, login_type: '1', username, fullname: 'Ana Cook', token, user_id: '0', client_info: {}, basic_info: {},
  });
  const owner = await login('dev-a', socialToken('fb-42'));
  assert.equal(owner.status, '0');
  const social = require('../src/social');
  const now = Math.floor(Date.now() / 1000);
  const forged = [
    'anything',
    socialToken('fb-7'),                                              // another player's token
    socialToken('fb-42', { iat: now - 7200, exp: now - 60 }),         // expired
    social.sign('another key', 'fb-42'),                              // not signed by the network
    socialToken('fb-42').replace(/\.[^.]*$/, '.'),                    // signature stripped
    `${Buffer.from('{"alg":"none"}').toString('base64url')}.${Buffer.from(JSON.stringify({ sub: 'fb-42', exp: now + 999 })).toString('base64url')}.`,
  ];
  for (const token of forged) {
    const r = await login('dev-thief', token);
    assert.equal(r.status, '1', token);
    assert.equal(r.msg, 'bad_token');
    assert.deepEqual(r.data, {});
  }
  assert.ok(srv.lines.some((l) => /social login refused/.test(l)));
  assert.ok(srv.lines.every((l) => !l.includes('anything')), 'no token is logged');
  // The thief's device never got a session: it cannot read the owner's mail.
  const mail = await srv.post('email_user_get', { device_id: 'dev-thief', user_id: String(owner.data.user_id), username: 'fb-42', login_type: '1' });
  assert.equal(mail.status, '3');
});

test('a player\'s social id is told to that player only', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const owner = await srv.post('user_login_by_cloud_username', { device_id: 'dev-a', login_type: '1', username: 'fb-42', token: socialToken('fb-42'),
    client_info: {}, basic_info: {} });
  const ownerId = { device_id: 'dev-a', user_id: String(owner.data.user_id), username: 'fb-42', login_type: '1' };
  const other = await srv.device('dev-b');
  const ids = JSON.stringify([owner.data.user_id]);
  const seenByOther = JSON.parse((await srv.post('user_info_get_list', { ...other.id, user_ids: ids })).data[String(owner.data.user_id)]);
  assert.equal(seenByOther.username, '');
  assert.equal(seenByOther.id, owner.data.user_id);
  const seenByOwner = JSON.parse((await srv.post('user_info_get_list', { ...ownerId, user_ids: ids })).data[String(owner.data.user_id)]);
  assert.equal(seenByOwner.username, 'fb-42');

  const teamId = (await srv.post('team_create', { ...ownerId, team_name: 'Open Woks', team_avatar_id: '1', team_avatar_url: '',
    team_type: '0', team_description: '', require_star: '0' })).data.id;
  await srv.post('team_join', { ...other.id, team_id: String(teamId), confirmed: '1' });
  const members = JSON.parse((await srv.post('team_get_info', { ...other.id, team_id: String(teamId) })).data.mem);
  assert.deepEqual(members.map((m) => m.username), ['', '']);
});

test('one address opens only so many accounts an hour: the next is refused, logged and leaves nothing stored', async (t) => {
  const srv = await start({ limits: { accountsPerAddressPerHour: 3 } });
  t.after(srv.close);
  await srv.control('POST', 'clock', { now: '2026/03/02 10:00:00' });
  for (const d of ['dev-1', 'dev-2', 'dev-3']) assert.equal((await srv.device(d)).login.status, '0');
  const refused = await srv.post('user_login_by_device_id', { device_id: 'dev-4', username: 'dev-4', user_id: '0', client_info: {}, basic_info: {} });
  assert.equal(refused.status, '1');
  assert.equal(refused.msg, 'too_many_accounts');
  const cloud = await srv.post('user_login_by_cloud_username', { device_id: 'dev-5', login_type: '1', username: 'fb-5', token: socialToken('fb-5'),
    client_info: {}, basic_info: {} });
  assert.equal(cloud.msg, 'too_many_accounts');
  assert.ok(srv.lines.some((l) => /account creation refused/.test(l)));
  const db = srv.s.ctx.db;
  assert.equal(db.prepare('SELECT COUNT(*) AS n FROM accounts WHERE is_bot = 0').get().n, 3);
  assert.equal(db.prepare("SELECT COUNT(*) AS n FROM devices WHERE device_id IN ('dev-4', 'dev-5')").get().n, 0);
  // A known device still logs in, and an hour later the address may open another account.
  assert.equal((await srv.device('dev-1')).login.status, '0');
  await srv.control('POST', 'clock', { now: '2026/03/02 11:00:30' });
  assert.equal((await srv.device('dev-4')).login.status, '0');
});

test('a push whose document would pass the size limit is refused before anything of it is written', () => {
  const { ProgressStore, LIMITS } = require('../src/progress');
  const db = require('../src/db').open(':memory:', '2026/03/02 10:00:00');
  const id = Number(db.prepare("INSERT INTO accounts (kind, created) VALUES (0, '')").run().lastInsertRowid);
  const store = new ProgressStore(db);
  store.apply(id, [{ category: 'cr_i', replace: { pg: 5 }, set: {}, del: [] }]);
  const big = 'x'.repeat(LIMITS.textLength);
  const entries = Object.fromEntries(Array.from({ length: 300 }, (_, i) => [`k${i}`, big]));
  const ops = ['a', 'b', 'c'].map((c) => ({ category: `w_${c}`, replace: null, set: entries, del: [] }));
  ops.unshift({ category: 'cr_i', replace: null, set: { pg: 6 }, del: [] });
  // Outside any transaction: whatever apply wrote before refusing would stay.
  assert.throws(() => store.apply(id, ops), (e) => JSON.parse(e.reply.msg_params).reason === 'too_large');
  assert.deepEqual(store.read(id), { cr_i: { pg: 5 } });
});

test('a store is read as it is stored, not as it was last written by a push that was rolled back', () => {
  const { ProgressStore } = require('../src/progress');
  const db = require('../src/db').open(':memory:', '2026/03/02 10:00:00');
  const id = Number(db.prepare("INSERT INTO accounts (kind, created) VALUES (0, '')").run().lastInsertRowid);
  const store = new ProgressStore(db);
  store.apply(id, [{ category: 'cr_i', replace: { pg: 5, boost: 1 }, set: {}, del: [] }]);
  // Written, then undone by what failed after it in the same request.
  assert.throws(() => db.transaction(() => {
    store.apply(id, [{ category: 'cr_i', replace: null, set: { pg: 6 }, del: ['boost'] }]);
    throw new Error('a later step failed');
  })(), /later step/);
  store.apply(id, [{ category: 'cr_i', replace: null, set: { coin: 3 }, del: [] }]);
  assert.deepEqual(store.read(id), { cr_i: { pg: 5, boost: 1, coin: 3 } });
  // Changed behind the store's back: the stored text wins again.
  db.prepare("UPDATE progress SET body = '{\"pg\":9}' WHERE account_id = ?").run(id);
  store.apply(id, [{ category: 'cr_i', replace: null, set: { coin: 4 }, del: [] }]);
  assert.deepEqual(store.read(id), { cr_i: { pg: 9, coin: 4 } });
  assert.equal(store.entry(id, 'cr_i', 'coin'), 4);
});

test('the stored size of a player\'s progress follows every write of a store, and counts at the limit', (t) => {
  const fs = require('node:fs');
  const os = require('node:os');
  const path = require('node:path');
  const Database = require('better-sqlite3');
  const dbm = require('../src/db');
  const { ProgressStore, LIMITS } = require('../src/progress');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'grillmoor-size-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  // Stores written before the size was kept: it is measured when the database is brought up.
  const file = path.join(dir, 'server.db');
  const old = new Database(file);
  dbm.MIGRATIONS[0](old);
  old.exec(`INSERT INTO accounts (id, created) VALUES (1, ''), (2, '');
            INSERT INTO progress VALUES (1, 'cr_i', '{"pg":5}'), (1, 'name_i', '{"n":"Zoë ✓"}'), (2, 'cr_i', '{}');`);
  old.close();
  const db = dbm.open(file, '2026/03/02 10:00:00');
  t.after(() => db.close());
  const store = new ProgressStore(db);
  const sizes = () => db.prepare(`SELECT a.id, a.progress_bytes AS kept, (SELECT COALESCE(SUM(octet_length(body)), 0)
                                  FROM progress p WHERE p.account_id = a.id) AS stored FROM accounts a WHERE a.id IN (1, 2)`).all();
  const change = (category, set, del = []) => ({ category, replace: null, set, del });
  // what is written | how
  const writes = [
    ['nothing yet', () => {}],
    ['a store changed', () => store.apply(1, [change('cr_i', { pg: 6, coin: 'ünïcode' })])],
    ['a new store', () => store.apply(1, [change('world1_i', { unlock: 3 })])],
    ['a store replaced whole', () => store.apply(2, [{ category: 'cr_i', replace: { pg: 1, boost: [1, 2] }, set: {}, del: [] }])],
    ['entries deleted', () => store.apply(1, [change('cr_i', {}, ['coin', 'pg'])])],
    ['a store written behind the store\'s back', () => db.prepare("UPDATE progress SET body = '{\"pg\":99999}' WHERE account_id = 2").run()],
    ['a store removed', () => db.prepare("DELETE FROM progress WHERE account_id = 1 AND category = 'name_i'").run()],
  ];
  for (const [name, write] of writes) {
    write();
    for (const { id, kept, stored } of sizes()) assert.equal(kept, stored, `${name}: account ${id}`);
  }
  assert.throws(() => db.prepare('UPDATE progress SET account_id = 2 WHERE account_id = 1').run(), /stays with its account/);

  // The stores a push does not name count towards the limit as well.
  const big = 'x'.repeat(LIMITS.textLength);
  const filled = (n) => Object.fromEntries(Array.from({ length: n }, (_, i) => [`k${i}`, big]));
  const storedBytes = () => db.prepare('SELECT SUM(octet_length(body)) FROM progress WHERE account_id = 2').pluck().get();
  store.apply(2, [change('w_a', filled(128))]);
  store.apply(2, [change('w_b', filled(Math.floor((LIMITS.documentBytes - storedBytes()) / (big.length + 16))))]);
  const room = LIMITS.documentBytes - storedBytes();
  assert.ok(room > 100 && room < LIMITS.textLength, `room ${room}`);
  assert.throws(() => store.apply(2, [change('cr_i', { more: 'y'.repeat(room) })]),
    (e) => JSON.parse(e.reply.msg_params).reason === 'too_large');
  assert.deepEqual(store.read(2).cr_i, { pg: 99999 });
  store.apply(2, [change('cr_i', { more: 'y'.repeat(room - 20) })]);
  assert.equal(store.read(2).cr_i.more.length, room - 20);
});

test('one account pushing in a loop is refused after a few pushes, and others push on', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const a = await srv.device('dev-a');
  const b = await srv.device('dev-b');
  await srv.control('POST', 'clock', { now: '2026/03/02 10:00:00' });
  const statuses = [];
  for (let i = 0; i < 8; ++i) {
    const r = await srv.post('user_sync_data', push(a.id, whole({ cr_i: { pg: i } }), { force: true }));
    statuses.push(`${r.status}${r.msg ? ` ${r.msg}` : ''}`);
  }
  assert.deepEqual(statuses, [...Array(5).fill('0'), ...Array(3).fill('1 too_fast')]);
  assert.ok(srv.lines.some((l) => /WARN  push refused: account \d+ pushes faster than one each 2000 ms/.test(l)));
  // Nothing of a refused push is stored.
  const stored = await srv.control('GET', `progress?device_id=dev-a`);
  assert.equal(stored.progress.cr_i.pg, 4, JSON.stringify(stored));
  assert.equal((await srv.post('user_sync_data', push(b.id, whole({ cr_i: { pg: 1 } }), { force: true }))).status, '0');
  // The clock runs on from where it is set: a little past one refill, whatever the pushes above took.
  await srv.control('POST', 'clock', { now: '2026/03/02 10:00:03' });
  assert.equal((await srv.post('user_sync_data', push(a.id, whole({ cr_i: { pg: 9 } }), { force: true }))).status, '0');
  assert.equal((await srv.post('user_sync_data', push(a.id, whole({ cr_i: { pg: 10 } }), { force: true }))).msg, 'too_fast');
});

test('linking a social id takes the device\'s own account with its progress and team; where the id has an account, the player chooses', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const link = (deviceId, username, userId, last = '') => srv.post('user_login_by_cloud_username', {
    device_id: deviceId, login_type: '1', username, fullname: 'Ana Cook', token: socialToken(username), user_id: String(userId),
    client_info: {}, basic_info: { last_time_sync: last },
  });
  const owner = await srv.device('dev-a');
  const pushed = await srv.post('user_sync_data', push(owner.id, whole({ cr_i: { total_stars: 12 }, world1_i: { unlock: 4 } })));
  const teamId = (await srv.post('team_create', { ...owner.id, team_name: 'Hot Pans', team_avatar_id: '1', team_avatar_url: '',
    team_type: '0', team_description: '', require_star: '0' })).data.id;
  const cook = await srv.device('dev-b');
  await srv.post('team_join', { ...cook.id, team_id: String(teamId), confirmed: '1' });

  const linked = await link('dev-a', 'fb-42', owner.userId, pushed.data.last_time_sync);
  assert.equal(linked.status, '0');
  assert.equal(linked.data.user_id, owner.userId);
  assert.equal(linked.data.is_first_login_cloud, 1);
  assert.equal(linked.data.show_choice_popup, 0);
  assert.equal(linked.data.need_force_push, 0);
  const ownerId = { device_id: 'dev-a', user_id: String(owner.userId), username: 'fb-42', login_type: '1' };
  assert.equal(JSON.parse((await srv.post('team_me', ownerId)).data.team_info).owner_id, owner.userId);

  // On another device the social id brings the same account, its progress and its team.
  const away = await link('dev-c', 'fb-42', 0);
  assert.equal(away.data.user_id, owner.userId);
  assert.equal(away.data.is_first_login_cloud, 0);
  assert.deepEqual(JSON.parse(JSON.parse(away.data.all_data).world1_i), { unlock: 4 });
  const members = JSON.parse((await srv.post('team_me', cook.id)).data.mem);
  assert.deepEqual(members.map((m) => [m.id, m.leader]).sort(), [[owner.userId, 1], [cook.userId, 0]].sort());
  assert.equal(srv.s.ctx.db.prepare('SELECT COUNT(*) AS n FROM accounts WHERE is_bot = 0').get().n, 2);

  // Signed out of the network, the device starts a fresh account of its own, not the social one.
  const fresh = await srv.device('dev-a');
  assert.notEqual(fresh.userId, owner.userId);

  // The cook links an id that already has an account: that account is taken and the game asks which progress to keep.
  await srv.post('user_sync_data', push(cook.id, whole({ world1_i: { unlock: 9 } })));
  const other = await link('dev-b', 'fb-42', cook.userId);
  assert.equal(other.data.user_id, owner.userId);
  assert.equal(other.data.show_choice_popup, 1);
  assert.deepEqual(JSON.parse(JSON.parse(other.data.all_data).world1_i), { unlock: 4 });
  // A device cannot link an account it never logged in to.
  const stranger = await srv.device('dev-d');
  const taken = await link('dev-d', 'fb-7', cook.userId);
  assert.notEqual(taken.data.user_id, cook.userId);
  assert.notEqual(taken.data.user_id, stranger.userId);
  assert.equal(srv.s.ctx.db.prepare('SELECT kind FROM accounts WHERE id = ?').get(cook.userId).kind, 0);
});
