'use strict';
// The game server: form posts to /apix/<command> answered with the reply envelope, the country
// lookup at /apix/country, and the team socket on the same port.
const http = require('node:http');
const express = require('express');
const { ok, fail, Refusal, STATUS } = require('./envelope');
const db = require('./db');
const { Clock } = require('./time');
const { ProgressStore, LIMITS: PROGRESS_LIMITS } = require('./progress');
const { Accounts } = require('./accounts');
const { Mail } = require('./mail');
const { Events } = require('./events');
const { Teams } = require('./teams');
const { Racing } = require('./racing');
const { Behave } = require('./behave');
const { attachSocket } = require('./socket');
const { createLog, clean } = require('./log');
const { DEFAULT_SOCIAL_KEY } = require('./social');
const { DEFAULT_LIMITS } = require('./limits');
const { TurnCommit } = require('./turn');
const { Checkpointer } = require('./checkpoint');
const { formReader, lengthGuard, leaveBodyUnread, sendJson } = require('./form');
const { gameLimits, DATA_DIR } = require('./gamedata');

// The largest stored progress, in the whole form a push carries it: every byte of it escaped at most
// to three (a quote in a text in a form). No valid request is larger.
const BODY_LIMIT = 3 * PROGRESS_LIMITS.documentBytes;

// `log` takes each finished log line; `logLevel` drops the entries under it.
function createServer({ dbFile = ':memory:', testControls = false, latestVersion = '', country = 'US:United States',
  log = (line) => process.stdout.write(`${line}\n`), logLevel = 'info',
  socialKey = testControls ? DEFAULT_SOCIAL_KEY : undefined, limits = {}, gameDataDir = DATA_DIR } = {}) {
  // The key in the game's source would let anyone sign in as anyone.
  if (!socialKey || (socialKey === DEFAULT_SOCIAL_KEY && !testControls)) throw new Error('no social key of its own');
  const clock = new Clock();
  const ctx = { clock, log: createLog({ level: logLevel, write: log }), socialKey, limits: { ...DEFAULT_LIMITS, ...limits } };
  ctx.db = db.open(dbFile, clock.text(), ctx.log);
  const checkpointer = dbFile && dbFile !== ':memory:' ? new Checkpointer(dbFile, ctx.log) : null;
  ctx.game = gameLimits(gameDataDir, (line) => ctx.log.warn(line));
  ctx.progress = new ProgressStore(ctx.db, ctx.game.starsMax);
  ctx.mail = new Mail(ctx);
  ctx.accounts = new Accounts(ctx);
  ctx.events = new Events(ctx);
  ctx.teams = new Teams(ctx);
  ctx.racing = new Racing(ctx);
  ctx.behave = testControls ? new Behave(ctx) : null;
  const [countryCode, countryName] = country.split(':');

  const A = ctx.accounts;
  const M = ctx.mail;
  const E = ctx.events;
  const TM = ctx.teams;
  const commands = {
    user_login_by_device_id: (f, m) => A.loginByDevice(f, m),
    user_login_by_cloud_username: (f, m) => A.loginByCloud(f, m),
    user_sync_data: (f) => A.push(f),
    user_update_version: (f) => A.updateVersion(f),
    friend_add_facebook_friends: (f) => A.addCloudFriends(f),
    user_info_get_list_facebook: (f) => A.cloudFriendInfo(f),
    user_info_get_list: (f) => A.userInfoList(f),
    user_change_profile: (f) => A.changeProfile(f),
    user_data_get_list_id: (f) => A.profiles(f),
    friend_get_all: (f) => A.allFriends(f),
    email_user_get: (f) => M.list(f),
    email_user_read: (f) => M.read(f),
    email_user_claim_gift: (f) => M.claim(f),
    email_user_check_has_mail: (f) => M.hasMail(f),
    email_user_claim_force_set: (f) => M.claimForceSet(f),
    email_user_claim_force_set_success: (f) => M.forceSetDone(f),
    config_get_time_server: (f) => {
      require('./fields').deviceId(f);
      return ok({ time_server: clock.text() });
    },
    user_get_update_version: (f) => {
      require('./fields').deviceId(f);
      return ok(latestVersion ? { status: 'yes', version: latestVersion } : { status: 'no', version: '' });
    },
    ...E.commands(),
    ...TM.commands(),
    ...ctx.racing.commands(),
  };

  // A command and all it writes commit together, or not at all. Made once: making it costs a little on each request.
  const run = ctx.db.transaction((name, form, meta) => commands[name](form, meta));
  const turn = new TurnCommit(ctx.db);

  const app = express();
  app.disable('x-powered-by');
  app.set('etag', false);
  // One line per request once it is answered (or its client went away): the command or path, the
  // HTTP status, the envelope's status and the time taken. Never a field's value.
  app.use((req, res, next) => {
    const started = process.hrtime.bigint();
    res.once('close', () => {
      const ms = Number((process.hrtime.bigint() - started) / 1000000n);
      const what = res.locals.command !== undefined ? res.locals.command : req.path;
      const outcome = [res.locals.status, res.locals.note, res.writableFinished ? '' : 'client went away'].filter(Boolean);
      const level = res.statusCode >= 500 ? 'error' : res.statusCode >= 400 || !res.writableFinished ? 'warn' : 'info';
      ctx.log[level](`${req.method} ${clean(what)} -> ${res.statusCode}${outcome.map((o) => ` ${o}`).join('')} (${ms} ms)`);
    });
    next();
  });
  app.post('/apix/:command', lengthGuard(BODY_LIMIT));
  app.use(lengthGuard(BODY_LIMIT));
  if (ctx.behave) app.use('/__test', ctx.behave.router());

  const form = formReader({ limit: BODY_LIMIT, parameterLimit: 64,
    fallback: express.urlencoded({ extended: false, limit: BODY_LIMIT, parameterLimit: 64 }) });
  // The game asks its base address whether it is online before it pushes anything.
  app.get(['/apix', '/apix/'], (req, res) => res.json({ status: '0', data: {}, msg: '', msg_params: '{}' }));
  app.post('/apix/country', (req, res) => {
    res.json({ countryCode: countryCode || '', country: countryName || '' });
  });
  app.post('/apix/:command', async (req, res, next) => {
    const name = req.params.command;
    res.locals.command = name;
    if (!Object.hasOwn(commands, name)) {
      res.locals.note = 'unknown command';
      leaveBodyUnread(req, res);
      return res.status(404).json(fail('404', 'unknown_command'));
    }
    if (ctx.behave && (await ctx.behave.intercept(name, req, res))) {
      res.locals.note = 'test';
      return;
    }
    form(req, res, (err) => {
      if (err) return next(err);
      if (ctx.behave) ctx.behave.beforeCommand(name, req.body || {});
      let reply;
      ctx.socket.begin();
      turn.join();
      try {
        reply = run(name, req.body || {}, { address: req.socket.remoteAddress || '' });
      } catch (e) {
        ctx.socket.rollback();
        if (!(e instanceof Refusal)) return next(e);
        reply = e.reply;
      }
      // Answered, and its socket events sent, once the turn's writes are committed: a refusal too,
      // since it may tell of what others wrote in the same turn.
      const events = ctx.socket.hold();
      turn.after((failed) => {
        if (failed) return next(failed);
        ctx.socket.deliver(events);
        res.locals.status = reply.status;
        sendJson(res, reply);
      });
    });
  });
  app.use((req, res) => {
    leaveBodyUnread(req, res);
    res.status(404).json(fail('404', 'not_found'));
  });
  // eslint-disable-next-line no-unused-vars
  app.use((err, req, res, next) => {
    const code = err.type === 'entity.too.large' ? 413 : err.status >= 400 && err.status < 500 ? err.status : 500;
    res.locals.note = code === 500 ? `failed: ${clean(err.message, 300)}` : `refused (${err.type || 'bad request'})`;
    if (!res.headersSent) res.status(code).json(fail(String(code), code === 413 ? 'too_large' : 'bad_request'));
  });

  const server = http.createServer(app);
  const io = attachSocket(server, ctx);
  ctx.io = io;

  return {
    ctx,
    server,
    listen(port = 0, host = '127.0.0.1') {
      return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, host, () => resolve(server.address().port));
      });
    },
    async close() {
      turn.flush();
      if (ctx.behave) ctx.behave.release();
      const closed = new Promise((resolve) => io.close(() => resolve()));
      server.closeAllConnections();
      await closed;
      if (checkpointer) await checkpointer.stop();
      ctx.db.close();
    },
  };
}

module.exports = { createServer, STATUS };
