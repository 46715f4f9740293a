'use strict';
// Starts a server in this process on a free port with a fresh in-memory database.
const { createServer } = require('../src/app');
const social = require('../src/social');

// A token of the social network for `socialId`, as the game's stand-in signs it.
function socialToken(socialId, options = {}) {
  return social.sign(social.DEFAULT_SOCIAL_KEY, socialId, options);
}

async function start(options = {}) {
  const lines = [];
  const s = createServer({ testControls: true, log: (l) => lines.push(l), ...options });
  const port = await s.listen(0);
  const base = `http://127.0.0.1:${port}`;

  async function raw(command, fields = {}, init = {}) {
    const body = new URLSearchParams();
    for (const [k, v] of Object.entries(fields)) body.append(k, typeof v === 'string' ? v : JSON.stringify(v));
    const res = await fetch(`${base}/apix/${command}`, { method: 'POST', body, ...init });
    return { http: res.status, text: await res.text() };
  }
  async function post(command, fields) {
    const r = await raw(command, fields);
    return { http: r.http, ...JSON.parse(r.text) };
  }
  async function control(method, path, body) {
    const res = await fetch(`${base}/__test/${path}`, {
      method, headers: { 'content-type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
    });
    return res.json();
  }
  // A logged-in device: its identity fields and its login reply.
  async function device(deviceId, basicInfo = { last_time_sync: '' }) {
    const login = await post('user_login_by_device_id', {
      device_id: deviceId, username: deviceId, user_id: '0',
      client_info: { os: 'Linux', device_name: `box of ${deviceId}`, country: 'Freedonia' }, basic_info: basicInfo,
    });
    const id = { device_id: deviceId, user_id: String(login.data.user_id), username: deviceId, login_type: '0' };
    return { id, login, userId: login.data.user_id };
  }
  return { s, base, port, raw, post, control, device, lines, close: () => s.close() };
}

module.exports = { start, socialToken };
