'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { io } = require('socket.io-client');
const { start } = require('./helpers');

// The team's history as a member's game reads it when the chat opens.
async function history(srv, who, teamId) {
  const socket = io(srv.base, { path: '/socket.io/', transports: ['websocket'], reconnection: false });
  try {
    await new Promise((resolve, reject) => { socket.once('connect', resolve); socket.once('connect_error', reject); });
    const answer = (event) => new Promise((resolve) => socket.once(event, resolve));
    const emit = (event, fields) => socket.emit(event, JSON.stringify(fields));
    const shook = answer('user_connect_socket_result');
    emit('user_connect_socket', { login_type: 0, username: who.id.device_id, user_id: who.userId, device_id: who.id.device_id,
      client_type: 'Linux', client_version: '1.0' });
    assert.equal((await shook).status, 0);
    const lines = answer('team_get_current_message_result');
    emit('team_get_current_message', { team_id: teamId });
    return (await lines).data;
  } finally {
    socket.close();
  }
}

test('the lines that tell the team of a member joining or leaving name that member', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const owner = await srv.device('dev-owner');
  const cook = await srv.device('dev-cook');
  const baker = await srv.device('dev-baker');
  const teamId = (await srv.post('team_create', { ...owner.id, team_name: 'Woks', team_avatar_id: '1', team_avatar_url: '',
    team_type: '0', team_description: '', require_star: '0' })).data.id;
  for (const who of [cook, baker]) await srv.post('team_join', { ...who.id, team_id: String(teamId), confirmed: '1' });
  await srv.post('team_leave', { ...baker.id, team_id: String(teamId), confirmed: '1' });
  const lines = await history(srv, owner, teamId);
  const join = lines.filter((l) => l.request_type === 6).map((l) => l.msg);
  const left = lines.filter((l) => l.request_type === 7).map((l) => l.msg);
  assert.deepEqual(join, [`Chef${cook.userId} joined the team`, `Chef${baker.userId} joined the team`]);
  assert.deepEqual(left, [`Chef${baker.userId} left the team`]);
});
