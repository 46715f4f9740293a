'use strict';
// What players write where others read it: letters of every language and emoji, never control or
// invisible characters, one length for a profile name whoever sets it.
const test = require('node:test');
const assert = require('node:assert/strict');
const { io } = require('socket.io-client');
const { start, socialToken } = require('./helpers');
const { PROFILE_NAME_MAX } = require('../src/names');

// name | taken
const NAMES = [
  ['Λάμπρος', true], ['東京の料理', true], ['नमस्ते दोस्त', true], ['نون الطبخ', true], ['👨‍👩‍👧 Fam', true], ['Chef 🍳', true],
  ['Ca\u0000t', false], ['\u001b[31mRed', false], ['Bell\u0007', false], ['Next\u0085Line', false], ['\u202eevil', false],
  ['Two\nLines', false], ['\u200b\u200b\u200b', false], ['Cas\u200btle', false], ['Para\u2029graph', false], ['\u3164\u3164\u3164', false],
];

test('profile and team names keep letters of every language and emoji and refuse control and invisible characters', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const a = await srv.device('dev-a');
  for (const [name, taken] of NAMES) {
    const r = await srv.post('user_change_profile', { ...a.id, new_profile: { fullname: name } });
    assert.equal(r.status, taken ? '0' : '4', JSON.stringify(name));
    if (taken) assert.equal(r.data.fullname, name);
  }
  let i = 0;
  for (const [name, taken] of NAMES) {
    const owner = await srv.device(`dev-team-${i++}`);
    const r = await srv.post('team_create', { ...owner.id, team_name: name, team_avatar_id: '1', team_avatar_url: '', team_type: '0',
      team_description: '', require_star: '0' });
    if (taken) assert.equal(r.status, '0', JSON.stringify(name));
    else assert.ok(['2', '4'].includes(r.status), `${JSON.stringify(name)}: ${r.status}`);
  }
  const long = 'x'.repeat(PROFILE_NAME_MAX + 1);
  assert.equal((await srv.post('user_change_profile', { ...a.id, new_profile: { fullname: long } })).status, '4');
  assert.equal((await srv.post('user_change_profile', { ...a.id, new_profile: { fullname: long.slice(1) } })).status, '0');
});

test('a team name that reads as another\'s is taken, whatever invisible characters or case it carries', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const make = async (device, name) => srv.post('team_create', { ...(await srv.device(device)).id, team_name: name, team_avatar_id: '1',
    team_avatar_url: '', team_type: '0', team_description: '', require_star: '0' });
  assert.equal((await make('d1', 'Castle')).status, '0');
  // One written before names were checked.
  srv.s.ctx.db.prepare(`INSERT INTO teams (name, avatar_id, avatar_url, type, description, require_star, owner_id, country, created)
    VALUES (?, 1, '', 0, '', 0, 1, '', '')`).run('Ki\u200bln');
  for (const name of ['castle', 'Cas\u200dtle', 'CASTLE\ufe0f', 'ki\u200cln', 'Kiln']) {
    const r = await make(`d-${name}`, name);
    assert.equal(r.status, '2', JSON.stringify(name));
    assert.equal(r.msg, 'name_taken', JSON.stringify(name));
  }
});

test('a social login keeps a name within the profile\'s length and none with control characters', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const login = (who, fullname) => srv.post('user_login_by_cloud_username', {
    device_id: `dev-${who}`, username: who, login_type: '1', user_id: '0', token: socialToken(who), fullname,
  });
  const long = await login('long', 'L'.repeat(64));
  assert.equal(long.status, '0');
  assert.equal(long.data.fullname, 'L'.repeat(PROFILE_NAME_MAX));
  const evil = await login('evil', 'Admin\u202e\u0007');
  assert.equal(evil.status, '0');
  assert.match(evil.data.fullname, /^Chef\d+$/, 'the account keeps its own name');
  assert.equal((await login('kind', '小林 🍜')).data.fullname, '小林 🍜');
});

test('a chat line with control or invisible characters is refused, one in any language is taken', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const owner = await srv.device('dev-owner');
  const teamId = (await srv.post('team_create', { ...owner.id, team_name: 'Woks', team_avatar_id: '1', team_avatar_url: '',
    team_type: '0', team_description: '', require_star: '0' })).data.id;
  const socket = io(srv.base, { path: '/socket.io/', transports: ['websocket'], reconnection: false });
  t.after(() => socket.close());
  await new Promise((resolve, reject) => { socket.once('connect', resolve); socket.once('connect_error', reject); });
  const ask = (event, fields) => new Promise((resolve) => {
    socket.once(`${event}_result`, resolve);
    socket.emit(event, JSON.stringify(fields));
  });
  assert.equal((await ask('user_connect_socket', { login_type: 0, username: 'dev-owner', user_id: owner.userId, device_id: 'dev-owner',
    client_type: 'Linux', client_version: '1.0' })).status, 0);
  assert.equal((await ask('team_join_topic', { team_id: teamId })).status, 0);
  let at = 0;
  for (const [line, taken] of [...NAMES, ['\n'.repeat(198), false]]) {
    // One line a second stays within the chat's pace.
    await srv.control('POST', 'clock', { now: `2026/03/02 10:${String(Math.floor(at / 60)).padStart(2, '0')}:${String(at % 60).padStart(2, '0')}` });
    at += 2;
    const r = await ask('team_chat_send_message', { team_id: teamId, request_type: -1, msg: line });
    assert.equal(r.status, taken ? 0 : 1, JSON.stringify(line));
    if (taken) assert.equal(r.data.msg, line);
  }
});
