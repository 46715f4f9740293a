'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { io } = require('socket.io-client');
const { start } = require('./helpers');

// A game client on the team socket: every emit carries one JSON text.
async function connect(srv, who) {
  const socket = io(srv.base, { path: '/socket.io/', transports: ['websocket'], reconnection: false });
  const pushes = [];
  socket.onAny((event, arg) => pushes.push({ event, arg }));
  await new Promise((resolve, reject) => { socket.once('connect', resolve); socket.once('connect_error', reject); });
  const next = (event) => new Promise((resolve) => {
    const seen = pushes.findIndex((p) => p.event === event);
    if (seen >= 0) return resolve(pushes.splice(seen, 1)[0].arg);
    socket.once(event, (arg) => {
      pushes.splice(pushes.findIndex((p) => p.event === event), 1);
      resolve(arg);
    });
  });
  const emit = (event, fields) => socket.emit(event, JSON.stringify(fields));
  if (who) {
    emit('user_connect_socket', { login_type: 0, username: who.id.device_id, user_id: who.userId, device_id: who.id.device_id,
      client_type: 'Linux', client_version: '1.0' });
    assert.equal((await next('user_connect_socket_result')).status, 0);
  }
  return { socket, emit, next, pushes };
}

async function team(srv) {
  const owner = await srv.device('dev-owner');
  const cook = await srv.device('dev-cook');
  const teamId = (await srv.post('team_create', { ...owner.id, team_name: 'Woks', team_avatar_id: '1', team_avatar_url: '',
    team_type: '0', team_description: '', require_star: '0' })).data.id;
  await srv.post('team_join', { ...cook.id, team_id: String(teamId), confirmed: '1' });
  return { owner, cook, teamId };
}

test('the handshake is accepted only for a logged-in device, with a numeric status', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const a = await srv.device('dev-a');
  const stranger = await connect(srv);
  t.after(() => stranger.socket.close());
  stranger.emit('user_connect_socket', { login_type: 0, username: 'x', user_id: a.userId, device_id: 'dev-x', client_type: 'Linux', client_version: '1' });
  const refused = await stranger.next('user_connect_socket_result');
  assert.notEqual(refused.status, 0);
  // Before an accepted handshake a team event answers nothing but a refusal.
  stranger.emit('team_join_topic', { team_id: 1 });
  assert.equal((await stranger.next('team_join_topic_result')).status, 1);

  const client = await connect(srv, a);
  t.after(() => client.socket.close());
  stranger.socket.emit('user_connect_socket', 'not json');
  assert.notEqual((await stranger.next('user_connect_socket_result')).status, 0);
});

test('chat lines reach every member in the team\'s room, and history keeps them in order', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const { owner, cook, teamId } = await team(srv);
  const a = await connect(srv, owner);
  const b = await connect(srv, cook);
  t.after(() => { a.socket.close(); b.socket.close(); });
  for (const c of [a, b]) {
    c.emit('team_join_topic', { team_id: teamId });
    assert.equal((await c.next('team_join_topic_result')).status, 0);
  }
  a.emit('team_chat_send_message', { team_id: teamId, request_type: -1, user_id: owner.userId, fullname: 'x', msg: 'Who has onions?' });
  const line = (await b.next('team_chat_send_message_result')).data;
  assert.equal(line.msg, 'Who has onions?');
  assert.equal(line.user_id, owner.userId);
  assert.equal(line.request_type, -1);
  assert.equal(line.fullname, 'Chef' + owner.userId);
  assert.equal((await a.next('team_chat_send_message_result')).data.request_id, line.request_id, 'the sender hears its own line');
  b.emit('team_chat_send_message', { team_id: teamId, request_type: -1, user_id: cook.userId, fullname: 'y', sticker_id: 3, sticker_cate: 2, msg: '3' });
  const sticker = (await a.next('team_chat_send_message_result')).data;
  assert.equal(sticker.sticker_id, 3);
  assert.equal(sticker.msg, '3');
  await b.next('team_chat_send_message_result');

  // Not a member of that team: refused and nothing stored.
  b.emit('team_chat_send_message', { team_id: teamId + 1, request_type: -1, msg: 'elsewhere' });
  assert.equal((await b.next('team_chat_send_message_result')).status, 1);
  b.emit('team_get_current_message', { team_id: teamId });
  const history = (await b.next('team_get_current_message_result')).data;
  assert.deepEqual(history.filter((l) => l.request_type === -1).map((l) => l.msg), ['Who has onions?', '3']);

  // Once out of the team, a player hears it no more, even with the room still joined on its side.
  await srv.post('team_leave', { ...cook.id, team_id: String(teamId), confirmed: '1' });
  assert.equal((await a.next('team_chat_send_message_result')).data.request_type, 7);
  a.emit('team_chat_send_message', { team_id: teamId, request_type: -1, msg: 'bye' });
  await a.next('team_chat_send_message_result');
  // A round trip on the left player's connection: anything sent to it before is in by then.
  b.emit('team_leave_topic', { team_id: teamId });
  await b.next('team_leave_topic_result');
  assert.deepEqual(b.pushes.filter((p) => p.event === 'team_chat_send_message_result').map((p) => p.arg.data.msg), []);
});

test('a request for lives is helped up to three times, once per member, and each help is a gift mail', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const { owner, cook, teamId } = await team(srv);
  const a = await connect(srv, owner);
  const b = await connect(srv, cook);
  t.after(() => { a.socket.close(); b.socket.close(); });
  for (const c of [a, b]) {
    c.emit('team_join_topic', { team_id: teamId });
    await c.next('team_join_topic_result');
  }
  a.emit('team_send_request_heart', { team_id: teamId });
  const request = (await b.next('team_has_request_change_result')).data;
  assert.equal(request.request_type, 0);
  assert.ok(request.time_expired > request.time_request);
  a.emit('team_send_request_heart', { team_id: teamId });
  await a.next('team_send_request_heart_result');
  assert.equal((await a.next('team_send_request_heart_result')).msg, 'too_soon');
  a.emit('team_user_request_time', { team_id: teamId });
  const times = (await a.next('team_user_request_time_result')).data.data;
  assert.ok(times.heart > times.time_server);
  assert.equal(times.boost, '');

  a.emit('team_accept_request_heart', { team_id: teamId, request_id: request.request_id });
  const own = await a.next('team_accept_request_heart_result');
  assert.equal(own.status, 1);
  assert.equal(own.data.request_id, request.request_id);

  const before = (await srv.post('email_user_get', owner.id)).data.length;
  b.emit('team_accept_request_heart', { team_id: teamId, request_id: request.request_id });
  const helped = await b.next('team_accept_request_heart_result');
  assert.equal(helped.status, 0);
  assert.equal(helped.data.accepted_number, 1);
  assert.deepEqual(JSON.parse(helped.data.accepted_users), [String(cook.userId)]);
  b.emit('team_accept_request_heart', { team_id: teamId, request_id: request.request_id });
  assert.equal((await b.next('team_accept_request_heart_result')).status, 1);

  const box = (await srv.post('email_user_get', owner.id)).data;
  assert.equal(box.length, before + 1);
  assert.deepEqual(JSON.parse(box[0].gift), [{ type: 13, quantity: 1 }]);
  const members = JSON.parse((await srv.post('team_me', cook.id)).data.mem);
  assert.equal(members.find((m) => m.id === cook.userId).heart_point, 1);
});

test('the owner\'s answer to a join request reaches the asker, and the new member is told to the team', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const owner = await srv.device('dev-owner');
  const asker = await srv.device('dev-asker');
  const teamId = (await srv.post('team_create', { ...owner.id, team_name: 'Closed', team_avatar_id: '1', team_avatar_url: '',
    team_type: '1', team_description: '', require_star: '0' })).data.id;
  const o = await connect(srv, owner);
  const s = await connect(srv, asker);
  t.after(() => { o.socket.close(); s.socket.close(); });
  o.emit('team_join_topic', { team_id: teamId });
  await o.next('team_join_topic_result');

  await srv.post('team_join', { ...asker.id, team_id: String(teamId), confirmed: '1' });
  const ask = (await o.next('team_chat_send_message_result')).data;
  assert.equal(ask.request_type, 5);
  assert.equal(ask.user_id, asker.userId);
  await srv.post('team_request_accept', { ...owner.id, user_id_request: String(asker.userId), team_id: String(teamId) });
  assert.equal((await s.next('team_accept_request_join_result')).data.join_status, 0);
  assert.deepEqual((await o.next('team_has_request_remove_result')).data, [ask.request_id]);
  assert.equal((await o.next('team_chat_send_message_result')).data.request_type, 6);
});

test('chat takes a short burst and then a line per period; a faster line is refused, logged and never stored', async (t) => {
  // A period of a minute here, so that a slow machine's real time does not refill the bucket mid-test.
  const srv = await start({ limits: { chatBurst: 5, chatEveryMs: 60000 } });
  t.after(srv.close);
  await srv.control('POST', 'clock', { now: '2026/03/02 10:00:00' });
  const { owner, teamId } = await team(srv);
  const a = await connect(srv, owner);
  t.after(() => a.socket.close());
  a.emit('team_join_topic', { team_id: teamId });
  await a.next('team_join_topic_result');
  const statuses = [];
  for (let i = 0; i < 20; ++i) {
    a.emit('team_chat_send_message', { team_id: teamId, request_type: -1, msg: `line ${i}` });
    const r = await a.next('team_chat_send_message_result');
    statuses.push(r.status === 0 ? 'ok' : r.msg);
  }
  assert.deepEqual(statuses, [...Array(5).fill('ok'), ...Array(15).fill('too_fast')]);
  assert.ok(srv.lines.some((l) => /chat line refused/.test(l)), srv.lines.join('\n'));
  a.emit('team_get_current_message', { team_id: teamId });
  const chat = (await a.next('team_get_current_message_result')).data.filter((l) => l.request_type === -1);
  assert.deepEqual(chat.map((l) => l.msg), ['line 0', 'line 1', 'line 2', 'line 3', 'line 4']);

  // Two and a half periods later two more lines go through.
  await srv.control('POST', 'clock', { now: '2026/03/02 10:02:30' });
  for (const msg of ['later 1', 'later 2', 'later 3']) {
    a.emit('team_chat_send_message', { team_id: teamId, request_type: -1, msg });
    statuses.push((await a.next('team_chat_send_message_result')).status);
  }
  assert.deepEqual(statuses.slice(20), [0, 0, 1]);
});

test('a join request to a private team leaves the team\'s chat when it is cancelled, so the members\' lines stay', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const owner = await srv.device('dev-owner');
  const stranger = await srv.device('dev-stranger');
  const teamId = (await srv.post('team_create', { ...owner.id, team_name: 'Quiet Woks', team_avatar_id: '1', team_avatar_url: '',
    team_type: '1', team_description: '', require_star: '0' })).data.id;
  const a = await connect(srv, owner);
  t.after(() => a.socket.close());
  a.emit('team_join_topic', { team_id: teamId });
  await a.next('team_join_topic_result');
  a.emit('team_chat_send_message', { team_id: teamId, request_type: -1, msg: 'our recipe' });
  await a.next('team_chat_send_message_result');

  for (let i = 0; i < 60; ++i) {
    assert.equal((await srv.post('team_join', { ...stranger.id, team_id: String(teamId), confirmed: '1' })).status, '0');
    assert.equal((await srv.post('team_request_cancel', { ...stranger.id, team_id: String(teamId) })).status, '0');
  }
  // The owner still sees the last request while it stands, and it goes with its cancel.
  await srv.post('team_join', { ...stranger.id, team_id: String(teamId), confirmed: '1' });
  a.emit('team_get_current_message', { team_id: teamId });
  let history = (await a.next('team_get_current_message_result')).data;
  assert.deepEqual(history.map((l) => [l.request_type, l.msg]), [[-1, 'our recipe'], [5, history[1].msg]]);
  assert.equal(history[1].user_id, stranger.userId);
  await srv.post('team_request_cancel', { ...stranger.id, team_id: String(teamId) });
  a.emit('team_get_current_message', { team_id: teamId });
  history = (await a.next('team_get_current_message_result')).data;
  assert.deepEqual(history.map((l) => l.msg), ['our recipe']);
});
