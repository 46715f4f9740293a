'use strict';
// Misbehaviour on request, for tests: enabled only by the start flag --test-controls.
//
// POST /__test/behave with a JSON body {"command": name or "*", "mode": ..., "count": n} queues a
// rule that the next n requests of that command meet (default 1; 0: until cleared):
//   "slow"          answer normally after "delay_ms"
//   "refuse"        answer {"status": "status" (default "1"), "msg": "refused"} without acting
//   "http_error"    answer with the HTTP code "http_status" (default 500) and an envelope
//   "garbage"       answer 200 with a body that is not JSON
//   "empty"         answer 200 with an empty body
//   "hang"          never answer (until the rules are cleared or the server stops)
//   "drop"          close the connection without answering, as a server that dies mid-request
//   "reply"         answer 200 with "body" as it stands
//   "other_device"  before the push is handled, another device pushes to the same account
//                   ("data_sync": that device's document, optional), so the push meets a conflict
// DELETE /__test/behave clears every rule and lets hung requests go.
// POST /__test/clock {"now": "yyyy/MM/dd HH:mm:ss" or null} sets the server's clock.
// GET /__test/progress?device_id=... answers the stored progress of that device's account.
// POST /__test/mail {"user_id", "title", "content", "email_type", "gift"} sends a mail.
// POST /__test/drop-sockets drops every team socket connection, as a server restart would.
const express = require('express');
const T = require('./time');
const { readPush } = require('./progress');

const MODES = new Set(['slow', 'refuse', 'http_error', 'garbage', 'empty', 'hang', 'drop', 'reply', 'other_device']);

class Behave {
  constructor(ctx) {
    this.ctx = ctx;
    this.rules = [];
    this.hung = new Set();
  }

  take(command, modes) {
    const i = this.rules.findIndex((r) => (r.command === command || r.command === '*') && (!modes || modes.includes(r.mode)));
    if (i < 0) return null;
    const rule = this.rules[i];
    if (rule.count > 0 && --rule.count === 0) this.rules.splice(i, 1);
    return rule;
  }

  // Runs before a command; answers true when the rule has answered the request itself.
  async intercept(command, req, res) {
    const rule = this.take(command, ['slow', 'refuse', 'http_error', 'garbage', 'empty', 'hang', 'drop', 'reply']);
    if (!rule) return false;
    switch (rule.mode) {
      case 'slow':
        await new Promise((resolve) => setTimeout(resolve, rule.delay_ms));
        return false;
      case 'refuse':
        res.json({ status: rule.status, data: {}, msg: 'refused', msg_params: '{}' });
        return true;
      case 'http_error':
        res.status(rule.http_status).json({ status: String(rule.http_status), data: {}, msg: 'http_error', msg_params: '{}' });
        return true;
      case 'garbage':
        res.type('text/html').send('<html><body>502 oven on fire</body></html>');
        return true;
      case 'empty':
        res.status(200).end();
        return true;
      case 'reply':
        res.type('application/json').send(rule.body);
        return true;
      case 'drop':
        req.socket.destroy();
        return true;
      case 'hang':
        this.hung.add(res);
        res.on('close', () => this.hung.delete(res));
        return true;
    }
    return false;
  }

  // Another device's push lands in a transaction of its own, before the push that meets it.
  beforeCommand(command, form) {
    if (command !== 'user_sync_data') return;
    let account;
    try {
      account = this.ctx.accounts.identify(form);
    } catch {
      return;
    }
    const rule = this.take(command, ['other_device']);
    if (rule) this.ctx.db.transaction(() => this.ctx.accounts.pushFromOtherDevice(account.id, rule.data_sync))();
  }

  release() {
    for (const res of this.hung) res.destroy();
    this.hung.clear();
  }

  router() {
    const r = express.Router();
    r.use(express.json({ limit: '4mb' }));
    r.post('/behave', (req, res) => {
      const b = req.body || {};
      if (typeof b.command !== 'string' || !MODES.has(b.mode)) return res.status(400).json({ error: 'command and mode' });
      if (b.data_sync !== undefined) {
        try {
          readPush(b.data_sync);
        } catch {
          return res.status(400).json({ error: 'data_sync' });
        }
      }
      this.rules.push({
        command: b.command,
        mode: b.mode,
        count: Number.isInteger(b.count) && b.count >= 0 ? b.count : 1,
        delay_ms: Number.isInteger(b.delay_ms) ? b.delay_ms : 2000,
        status: b.status === undefined ? '1' : String(b.status),
        http_status: Number.isInteger(b.http_status) ? b.http_status : 500,
        body: typeof b.body === 'string' ? b.body : JSON.stringify(b.body ?? {}),
        data_sync: b.data_sync,
      });
      res.json({ rules: this.rules.length });
    });
    r.delete('/behave', (req, res) => {
      this.rules = [];
      this.release();
      res.json({ rules: 0 });
    });
    r.post('/drop-sockets', (req, res) => {
      const io = this.ctx.io;
      const dropped = io ? io.of('/').sockets.size : 0;
      if (io) io.disconnectSockets(true);
      res.json({ dropped });
    });
    r.post('/clock', (req, res) => {
      const now = req.body && req.body.now;
      const ms = now === null || now === undefined ? null : T.parse(now);
      if (now && ms === null) return res.status(400).json({ error: 'now' });
      this.ctx.clock.set(ms);
      res.json({ now: this.ctx.clock.text() });
    });
    r.get('/progress', (req, res) => {
      const device = this.ctx.db.prepare('SELECT * FROM devices WHERE device_id = ?').get(String(req.query.device_id));
      if (!device) return res.status(404).json({ error: 'device' });
      const account = this.ctx.accounts.q.account.get(device.account_id);
      res.json({ user_id: account.id, last_time_sync: account.last_time_sync, last_device: account.last_device,
        progress: this.ctx.progress.read(account.id) });
    });
    r.post('/mail', (req, res) => {
      const b = req.body || {};
      if (!Number.isInteger(b.user_id) || !this.ctx.accounts.q.account.get(b.user_id)) return res.status(400).json({ error: 'user_id' });
      const id = this.ctx.mail.send(b.user_id, {
        title: String(b.title ?? 'Test mail'), content: String(b.content ?? ''), type: Number.isInteger(b.email_type) ? b.email_type : 0,
        gift: b.gift === undefined ? null : b.gift, sentBy: String(b.sent_by ?? 'Grillmoor'),
      });
      res.json({ email_id: id });
    });
    return r;
  }
}

module.exports = { Behave };
