'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { start, socialToken } = require('./helpers');

test('misbehaviour on request: each mode answers as it says, for as many requests as asked', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const cases = [
    [{ mode: 'refuse', status: '7' }, (r) => assert.equal(JSON.parse(r.text).status, '7')],
    [{ mode: 'http_error', http_status: 502 }, (r) => assert.equal(r.http, 502)],
    [{ mode: 'garbage' }, (r) => assert.throws(() => JSON.parse(r.text))],
    [{ mode: 'empty' }, (r) => assert.deepEqual([r.http, r.text], [200, ''])],
    [{ mode: 'reply', body: '{"status":0,"data":null}' }, (r) => assert.equal(r.text, '{"status":0,"data":null}')],
    [{ mode: 'slow', delay_ms: 150 }, (r, ms) => { assert.equal(JSON.parse(r.text).status, '0'); assert.ok(ms >= 150); }],
  ];
  for (const [rule, check] of cases) {
    await srv.control('POST', 'behave', { command: 'config_get_time_server', ...rule });
    const t0 = Date.now();
    check(await srv.raw('config_get_time_server', { device_id: 'd' }), Date.now() - t0);
    // Only the next request met it.
    assert.equal(JSON.parse((await srv.raw('config_get_time_server', { device_id: 'd' })).text).status, '0', rule.mode);
  }
  await srv.control('POST', 'behave', { command: '*', mode: 'refuse', count: 2 });
  assert.equal((await srv.post('config_get_time_server', { device_id: 'd' })).status, '1');
  assert.equal((await srv.post('team_me', { device_id: 'd' })).status, '1');
  assert.equal((await srv.post('config_get_time_server', { device_id: 'd' })).status, '0');
});

test('a hung request never answers until the rules are cleared, and the server goes on answering others', async (t) => {
  const srv = await start();
  t.after(srv.close);
  await srv.control('POST', 'behave', { command: 'user_sync_data', mode: 'hang', count: 0 });
  let settled = false;
  const hung = srv.raw('user_sync_data', { device_id: 'd' }).then(() => 'answered', () => 'cut').finally(() => { settled = true; });
  assert.equal((await srv.post('config_get_time_server', { device_id: 'd' })).status, '0');
  assert.equal(settled, false);
  await srv.control('DELETE', 'behave');
  assert.equal(await hung, 'cut');
  assert.equal((await srv.post('user_sync_data', { device_id: 'd' })).status, '3');
});

test('a dropped request is cut without an answer, and the next one is answered', async (t) => {
  const srv = await start();
  t.after(srv.close);
  await srv.control('POST', 'behave', { command: 'config_get_time_server', mode: 'drop' });
  const dropped = await srv.raw('config_get_time_server', { device_id: 'd' }).then(() => 'answered', () => 'cut');
  assert.equal(dropped, 'cut');
  assert.equal((await srv.post('config_get_time_server', { device_id: 'd' })).status, '0');
});

test('without the start flag there are no test controls', async (t) => {
  const srv = await start({ testControls: false, socialKey: 'k'.repeat(40) });
  t.after(srv.close);
  const r = await fetch(`${srv.base}/__test/behave`, { method: 'POST', headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ command: '*', mode: 'refuse' }) });
  assert.equal(r.status, 404);
  assert.equal((await srv.post('config_get_time_server', { device_id: 'd' })).status, '0');
});

test('the server\'s log names commands and outcomes, never the values of a form', async (t) => {
  const srv = await start();
  t.after(srv.close);
  await srv.post('user_login_by_cloud_username', { device_id: 'secret-device', login_type: '1', username: 'fb-secret', token: socialToken('fb-secret'),
    fullname: 'Name Secret', client_info: {}, basic_info: {} });
  assert.ok(srv.lines.some((l) => l.includes('user_login_by_cloud_username -> 200 0')));
  assert.ok(srv.lines.every((l) => !/secret/.test(l)), srv.lines.join('\n'));
});
