'use strict';
// The team socket (socket.io, default namespace). A client announces itself with
// "user_connect_socket"; once accepted it joins its team's room with "team_join_topic" and talks to
// the team: chat lines, stickers, requests for lives and boosters and the help that answers them.
// Every emit of the game carries one JSON text; every push of the server carries the envelope
// {"status": 0, "data", "msg", "msg_params"} as an object.
const { Server } = require('socket.io');
const T = require('./time');
const { Bucket } = require('./limits');

const TYPE = { CHAT: -1, HEART: 0, BOOST: 1, MEMBER_JOIN: 6, MEMBER_LEFT: 7 };
const HISTORY = 50;
const REQUEST_HOURS = 24;
const HEART_COOLDOWN_MS = 4 * 3600000;
const BOOST_COOLDOWN_MS = 8 * 3600000;
const FULL = { [TYPE.HEART]: 3, [TYPE.BOOST]: 1 };
const { CHAT_LINE_MAX: MSG_MAX, refusal } = require('./names');
const LEAVE = Symbol('leave the room');
const BOOSTERS = new Set([1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 26]);

function envelope(data, status = 0, msg = '') {
  return { status, data, msg, msg_params: '{}' };
}

// The one argument of an emit: a JSON text holding an object (an object itself is taken too).
function readArg(arg) {
  let v = arg;
  if (typeof v === 'string') {
    if (v.length > 8192) return null;
    try {
      v = JSON.parse(v);
    } catch {
      return null;
    }
  }
  return v !== null && typeof v === 'object' && !Array.isArray(v) ? v : null;
}

class TeamSocket {
  constructor(ctx, io) {
    this.ctx = ctx;
    this.io = io;
    this.outbox = null;
    this.chat = new Bucket(ctx.limits.chatBurst, ctx.limits.chatEveryMs);
    const db = ctx.db;
    this.q = {
      insert: db.prepare(`INSERT INTO team_lines (team_id, user_id, request_type, msg, object_type, sticker_id, sticker_cate,
                            time_request, time_expired) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)`),
      line: db.prepare('SELECT * FROM team_lines WHERE id = ?'),
      history: db.prepare('SELECT * FROM (SELECT * FROM team_lines WHERE team_id = ? ORDER BY id DESC LIMIT ?) ORDER BY id'),
      lastRequest: db.prepare(`SELECT MAX(time_request) AS t FROM team_lines WHERE user_id = ? AND request_type = ?`),
      accept: db.prepare('UPDATE team_lines SET accepted_number = ?, accepted_users = ? WHERE id = ?'),
      dropLines: db.prepare('DELETE FROM team_lines WHERE team_id = ?'),
      dropLine: db.prepare('DELETE FROM team_lines WHERE team_id = ? AND id = ?'),
      helpHeart: db.prepare('UPDATE team_members SET heart_point = heart_point + 1 WHERE account_id = ?'),
      helpBoost: db.prepare('UPDATE team_members SET boost_point = boost_point + 1 WHERE account_id = ?'),
      teamHeart: db.prepare('UPDATE teams SET total_help_heart = total_help_heart + 1 WHERE id = ?'),
      teamBoost: db.prepare('UPDATE teams SET total_help_boost = total_help_boost + 1 WHERE id = ?'),
    };
  }

  // Pushes made while a command runs go out only once its transaction has committed.
  begin() { this.outbox = []; }
  commit() { this.deliver(this.hold()); }
  deliver(out) {
    for (const [room, event, payload] of out) {
      if (event === LEAVE) this.io.in(room).socketsLeave(payload || room);
      else this.io.to(room).emit(event, payload);
    }
  }
  rollback() { this.outbox = null; }
  // The events of the command since begin(), to send once it is committed.
  hold() {
    const out = this.outbox || [];
    this.outbox = null;
    return out;
  }
  send(room, event, payload) {
    if (this.outbox) this.outbox.push([room, event, payload]);
    else this.io.to(room).emit(event, payload);
  }

  lineRecord(l) {
    const a = this.ctx.accounts.q.account.get(l.user_id) || {};
    return {
      msg: l.msg, user_id: l.user_id, fullname: a.fullname || '', avatar_id: a.avatar_id || 0, avatar_url: a.avatar_url || '',
      request_id: l.id, object_type: l.object_type, request_type: l.request_type, request_number: FULL[l.request_type] || 0,
      accepted_number: l.accepted_number, time_request: l.time_request, time_expired: l.time_expired,
      accepted_users: l.accepted_users, msg_error: 0, sticker_id: l.sticker_id, sticker_cate: l.sticker_cate,
      avatar_frame: a.avatar_frame || 0,
    };
  }

  addLine(teamId, userId, type, { msg = '', objectType = 0, stickerId = 0, stickerCate = 0, expires = '' } = {}) {
    const id = Number(this.q.insert.run(teamId, userId, type, msg, objectType, stickerId, stickerCate, this.ctx.clock.text(),
      expires).lastInsertRowid);
    return this.q.line.get(id);
  }

  // A notice line from the server (joins, departures, join requests), told to the team.
  teamLine(teamId, userId, type, msg) {
    const line = this.addLine(teamId, userId, type, { msg });
    this.send(`team:${teamId}`, 'team_chat_send_message_result', envelope(this.lineRecord(line)));
    return line.id;
  }

  removeLines(teamId, ids) {
    for (const id of ids) this.q.dropLine.run(teamId, id);
    this.send(`team:${teamId}`, 'team_has_request_remove_result', envelope(ids));
  }
  teamEdited(teamId) { this.send(`team:${teamId}`, 'team_edit_result', envelope({ team_id: teamId })); }
  toUser(userId, event, data) { this.send(`user:${userId}`, event, envelope(data)); }
  // A member who left hears the team no more, whatever the game still has joined.
  userLeft(userId, teamId) {
    if (this.outbox) this.outbox.push([`user:${userId}`, LEAVE, `team:${teamId}`]);
    else this.io.in(`user:${userId}`).socketsLeave(`team:${teamId}`);
  }

  dropTeam(teamId) {
    this.q.dropLines.run(teamId);
    const room = `team:${teamId}`;
    if (this.outbox) this.outbox.push([room, LEAVE, null]);
    else this.io.in(room).socketsLeave(room);
  }

  attach() {
    this.io.on('connection', (socket) => this.connected(socket));
  }

  // Runs a handler in one transaction; its pushes go out after it commits.
  run(fn) {
    this.begin();
    try {
      this.ctx.db.transaction(fn)();
      this.commit();
    } catch (e) {
      this.rollback();
      this.ctx.log.error(`socket handler failed: ${e.message}`);
    }
  }

  connected(socket) {
    const state = { userId: 0 };
    const accounts = this.ctx.accounts;
    const member = (args) => {
      const a = readArg(args);
      if (!a || !state.userId || !Number.isInteger(a.team_id)) return null;
      const m = this.ctx.teams.membership(state.userId);
      return m && m.team_id === a.team_id ? { arg: a, teamId: a.team_id } : null;
    };
    const on = (event, handler) => socket.on(event, (...args) => this.run(() => handler(args[0])));

    on('user_connect_socket', (raw) => {
      const a = readArg(raw);
      const ok = a && typeof a.device_id === 'string' && Number.isInteger(a.user_id) && a.user_id > 0 &&
        accounts.q.session.get(a.device_id, a.user_id);
      if (!ok) {
        socket.emit('user_connect_socket_result', envelope({}, 3, 'unknown_user'));
        return;
      }
      if (state.userId) socket.leave(`user:${state.userId}`);
      state.userId = a.user_id;
      socket.join(`user:${a.user_id}`);
      socket.emit('user_connect_socket_result', envelope({ user_id: a.user_id, server_time: this.ctx.clock.text() }));
    });
    on('user_disconnect_socket', () => {
      for (const room of socket.rooms) if (room !== socket.id) socket.leave(room);
      state.userId = 0;
    });
    on('team_join_topic', (raw) => {
      const m = member(raw);
      if (!m) return socket.emit('team_join_topic_result', envelope({}, 1, 'not_in_team'));
      socket.join(`team:${m.teamId}`);
      socket.emit('team_join_topic_result', envelope({ team_id: m.teamId }));
    });
    on('team_leave_topic', (raw) => {
      const a = readArg(raw);
      if (a && Number.isInteger(a.team_id)) socket.leave(`team:${a.team_id}`);
      socket.emit('team_leave_topic_result', envelope({ team_id: a ? a.team_id : 0 }));
    });
    on('team_get_current_message', (raw) => {
      const m = member(raw);
      if (!m) return socket.emit('team_get_current_message_result', envelope([], 1, 'not_in_team'));
      socket.emit('team_get_current_message_result', envelope(this.q.history.all(m.teamId, HISTORY).map((l) => this.lineRecord(l))));
    });
    on('team_user_request_time', (raw) => {
      if (!member(raw)) return socket.emit('team_user_request_time_result', envelope({}, 1, 'not_in_team'));
      socket.emit('team_user_request_time_result', envelope({ data: this.requestTimes(state.userId) }));
    });
    on('team_chat_send_message', (raw) => {
      const m = member(raw);
      const a = m && m.arg;
      const sticker = a && Number.isInteger(a.sticker_id) && Number.isInteger(a.sticker_cate) && a.sticker_id > 0 && a.sticker_cate > 0;
      const text = a && typeof a.msg === 'string' ? a.msg.trim() : '';
      if (!m || (!sticker && (refusal(text) !== '' || [...text].length > MSG_MAX))) {
        return socket.emit('team_chat_send_message_result', envelope({}, 1, 'refused'));
      }
      if (!this.chat.take(state.userId, this.ctx.clock.now())) {
        this.ctx.log.warn(`chat line refused: user ${state.userId} sends faster than a line a second`);
        return socket.emit('team_chat_send_message_result', envelope({}, 1, 'too_fast'));
      }
      const line = this.addLine(m.teamId, state.userId, TYPE.CHAT, sticker
        ? { msg: String(a.sticker_id), stickerId: a.sticker_id, stickerCate: a.sticker_cate }
        : { msg: text });
      this.send(`team:${m.teamId}`, 'team_chat_send_message_result', envelope(this.lineRecord(line)));
    });
    const ask = (event, type, objectType) => (raw) => {
      const m = member(raw);
      const result = `${event}_result`;
      if (!m) return socket.emit(result, envelope({}, 1, 'not_in_team'));
      const boost = type === TYPE.BOOST ? m.arg.boost_id : 0;
      if (type === TYPE.BOOST && !BOOSTERS.has(boost)) return socket.emit(result, envelope({}, 1, 'bad_booster'));
      const times = this.requestTimes(state.userId);
      if (T.parse(type === TYPE.HEART ? times.heart : times.boost) > this.ctx.clock.now()) {
        return socket.emit(result, envelope({}, 1, 'too_soon'));
      }
      const line = this.addLine(m.teamId, state.userId, type, {
        objectType: objectType(boost), expires: T.format(this.ctx.clock.now() + REQUEST_HOURS * 3600000),
      });
      const record = this.lineRecord(line);
      socket.emit(result, envelope(record));
      this.send(`team:${m.teamId}`, 'team_has_request_change_result', envelope(record));
    };
    on('team_send_request_heart', ask('team_send_request_heart', TYPE.HEART, () => 0));
    on('team_send_request_boost', ask('team_send_request_boost', TYPE.BOOST, (b) => b));
    on('team_accept_request_heart', (raw) => this.help(socket, state, member(raw), TYPE.HEART, 'team_accept_request_heart_result'));
    on('team_accept_request_boost', (raw) => this.help(socket, state, member(raw), TYPE.BOOST, 'team_accept_request_boost_result'));
  }

  // When the player may next ask for lives and for a booster.
  requestTimes(userId) {
    const next = (type, cooldown) => {
      const last = T.parse(this.q.lastRequest.get(userId, type).t);
      return last === null ? '' : T.format(last + cooldown);
    };
    return { time_server: this.ctx.clock.text(), heart: next(TYPE.HEART, HEART_COOLDOWN_MS), boost: next(TYPE.BOOST, BOOST_COOLDOWN_MS) };
  }

  help(socket, state, m, type, result) {
    if (!m) return socket.emit(result, envelope({}, 1, 'not_in_team'));
    const line = Number.isInteger(m.arg.request_id) ? this.q.line.get(m.arg.request_id) : undefined;
    if (!line || line.team_id !== m.teamId || line.request_type !== type) return socket.emit(result, envelope({}, 1, 'no_such_request'));
    const users = JSON.parse(line.accepted_users);
    const refuse = (why) => socket.emit(result, envelope({ ...this.lineRecord(line), msg: why }, 1, why));
    if (line.user_id === state.userId) return refuse('Your own request');
    if (users.includes(String(state.userId))) return refuse('You have helped already');
    if (line.accepted_number >= FULL[type]) return refuse('This request is complete');
    if (T.parse(line.time_expired) <= this.ctx.clock.now()) return refuse('This request has expired');
    users.push(String(state.userId));
    this.q.accept.run(line.accepted_number + 1, JSON.stringify(users), line.id);
    if (type === TYPE.HEART) {
      this.q.helpHeart.run(state.userId);
      this.q.teamHeart.run(m.teamId);
    } else {
      this.q.helpBoost.run(state.userId);
      this.q.teamBoost.run(m.teamId);
    }
    const helper = this.ctx.accounts.q.account.get(state.userId);
    // The help reaches the asker as a gift mail: a life, or one of the booster asked for.
    this.ctx.mail.send(line.user_id, {
      title: type === TYPE.HEART ? 'A life from your team' : 'A booster from your team',
      content: `${helper.fullname} helped you.`, sentBy: helper.fullname, type: 1,
      gift: [{ type: type === TYPE.HEART ? 13 : line.object_type, quantity: 1 }], days: 7, tracking: 'team_help',
    });
    const record = this.lineRecord(this.q.line.get(line.id));
    socket.emit(result, envelope(record));
    this.send(`team:${m.teamId}`, 'team_has_request_change_result', envelope(record));
  }
}

function attachSocket(httpServer, ctx) {
  const io = new Server(httpServer, { path: '/socket.io/', serveClient: false, maxHttpBufferSize: 64 * 1024, allowEIO3: true,
    cors: { origin: false } });
  const s = new TeamSocket(ctx, io);
  s.attach();
  ctx.socket = s;
  return io;
}

module.exports = { attachSocket, TYPE };
