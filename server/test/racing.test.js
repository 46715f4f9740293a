'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { start } = require('./helpers');

test('the race event is this week and its start has passed', async (t) => {
  const srv = await start();
  t.after(srv.close);
  await srv.control('POST', 'clock', { now: '2026/12/30 10:00:00' });
  const a = await srv.device('dev-a');
  const r = await srv.post('event_racing_get_current', a.id);
  assert.equal(r.status, '0');
  assert.deepEqual(r.data, {
    id: 2973, status: 1, time_from: '2026/12/28 00:00:00', time_to: '2027/01/04 00:00:00', level_unlock: 10, time_leaderboard: 24,
  });
  await srv.control('POST', 'clock', { now: '2027/01/04 00:00:00' });
  assert.equal((await srv.post('event_racing_get_current', a.id)).data.id, 2974);
});

test('the name pool holds twenty distinct names and never the asking player', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const a = await srv.device('dev-a');
  const b = await srv.device('dev-b');
  await srv.post('user_change_profile', { ...b.id, new_profile: { fullname: 'Bettina' } });
  const own = await srv.post('user_change_profile', { ...a.id, new_profile: { fullname: 'Alfred' } });
  assert.equal(own.status, '0');
  const names = (await srv.post('get_top_fullname_by_user_random', a.id)).data.map((n) => n.fullname);
  assert.equal(names.length, 20);
  assert.equal(new Set(names).size, 20);
  assert.ok(names.includes('Bettina'));
  assert.ok(!names.includes('Alfred'));
});

test('both race commands refuse a request without a device id', async (t) => {
  const srv = await start();
  t.after(srv.close);
  for (const command of ['event_racing_get_current', 'get_top_fullname_by_user_random'])
    assert.notEqual((await srv.post(command, {})).status, '0', command);
});
