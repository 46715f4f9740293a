'use strict';
// Accounts, login, progress sync, profiles, friends and the small account commands.
const crypto = require('node:crypto');
const { ok, Refusal, STATUS } = require('./envelope');
const F = require('./fields');
const { readPush, checkStars } = require('./progress');
const social = require('./social');
const { Window, Bucket } = require('./limits');
const T = require('./time');

const names = require('./names');
// The stores of the levels' stages, one per world.
const LEVEL_STAGES = /^lvlstg_world\d+_i$/;

function jsonObjectField(form, name) {
  return F.json(form, name, {
    optional: true,
    fallback: {},
    max: 8192,
    check: (x) => (x !== null && typeof x === 'object' && !Array.isArray(x) ? x : undefined),
  });
}

// The device record the game keeps beside the progress, shown when two copies are compared.
function otherInfo(clientInfo) {
  const pick = (k) => (typeof clientInfo[k] === 'string' ? clientInfo[k].slice(0, 128) : '');
  return JSON.stringify({ os: pick('os'), language: pick('language'), device_name: pick('device_name') });
}

class Accounts {
  constructor(ctx) {
    this.ctx = ctx;
    this.created = new Window(ctx.limits.accountsPerAddressPerHour, 3600 * 1000);
    this.pushes = new Bucket(ctx.limits.pushBurst, ctx.limits.pushEveryMs);
    const db = ctx.db;
    this.q = {
      device: db.prepare('SELECT * FROM devices WHERE device_id = ?'),
      account: db.prepare('SELECT * FROM accounts WHERE id = ?'),
      byCloud: db.prepare('SELECT * FROM accounts WHERE cloud_name = ?'),
      insertAccount: db.prepare(`INSERT INTO accounts (kind, cloud_name, fullname, avatar_url, country, app_version,
                                   start_version, created) VALUES (?, ?, '', ?, ?, ?, ?, ?)`),
      nameAccount: db.prepare('UPDATE accounts SET fullname = ?, ref_code = ? WHERE id = ?'),
      insertDevice: db.prepare('INSERT INTO devices (device_id, account_id, created) VALUES (?, ?, ?)'),
      session: db.prepare('SELECT 1 FROM sessions WHERE device_id = ? AND account_id = ?'),
      // The account, when this device has logged in to it: what most requests first ask, in one look-up.
      sessionAccount: db.prepare(`SELECT a.* FROM sessions s JOIN accounts a ON a.id = s.account_id
                                  WHERE s.device_id = ? AND s.account_id = ?`),
      // The same for a push, with only what it reads: each column of a row costs a property.
      sessionPusher: db.prepare(`SELECT a.id, a.is_bot, a.fullname, a.avatar_id, a.last_device, a.last_time_sync, a.other_info
                                 FROM sessions s JOIN accounts a ON a.id = s.account_id
                                 WHERE s.device_id = ? AND s.account_id = ?`),
      addSession: db.prepare('INSERT OR IGNORE INTO sessions (device_id, account_id) VALUES (?, ?)'),
      seen: db.prepare('UPDATE accounts SET country = ?, app_version = ? WHERE id = ?'),
      synced: db.prepare('UPDATE accounts SET last_device = ?, last_time_sync = ?, other_info = ? WHERE id = ?'),
      profile: db.prepare('UPDATE accounts SET avatar_id = ?, avatar_url = ?, fullname = ?, avatar_frame = ? WHERE id = ?'),
      cloudProfile: db.prepare('UPDATE accounts SET fullname = ?, avatar_url = ? WHERE id = ?'),
      link: db.prepare('UPDATE accounts SET kind = 1, cloud_name = ? WHERE id = ? AND kind = 0 AND is_bot = 0'),
      unlinkDevice: db.prepare('DELETE FROM devices WHERE account_id = ?'),
      version: db.prepare('UPDATE accounts SET app_version = ? WHERE id = ?'),
      clearFriends: db.prepare('DELETE FROM friends WHERE account_id = ?'),
      addFriend: db.prepare('INSERT OR IGNORE INTO friends (account_id, friend_cloud_name) VALUES (?, ?)'),
      addPlays: db.prepare(`INSERT INTO level_plays (account_id, week, levels) VALUES (?, ?, ?)
                             ON CONFLICT (account_id, week) DO UPDATE SET levels = levels + excluded.levels`),
      friends: db.prepare(`SELECT a.* FROM friends f JOIN accounts a ON a.cloud_name = f.friend_cloud_name
                           WHERE f.account_id = ? ORDER BY a.id`),
    };
  }

  get db() { return this.ctx.db; }

  // The account a request speaks for: its "user_id" must be an account this device has logged in to.
  identify(form, query) {
    const account = this.identifyOrGuest(form, query);
    if (!account) throw new Refusal(STATUS.UNKNOWN_USER, 'unknown_user');
    return account;
  }

  // As identify, but a device that has no account yet ("user_id" 0) is a guest, answered with
  // null: what is the same for every player needs no account.
  identifyOrGuest(form, query = this.q.sessionAccount) {
    const deviceId = F.deviceId(form);
    const userId = F.int(form, 'user_id', { min: 0 });
    F.text(form, 'username', { optional: true, max: 128 });
    F.int(form, 'login_type', { optional: true, min: -1, max: 1 });
    if (userId === 0) return null;
    const account = query.get(deviceId, userId);
    if (!account || account.is_bot) throw new Refusal(STATUS.UNKNOWN_USER, 'unknown_user');
    return account;
  }

  // Each new account carries a gift mail, so one address may open only so many an hour.
  createAccount(kind, cloudName, avatarUrl, clientInfo, meta = {}) {
    const address = meta.address || '';
    if (!this.created.take(address, this.ctx.clock.now())) {
      this.ctx.log.warn(`account creation refused: more than ${this.created.max} new accounts from one address within an hour`);
      throw new Refusal(STATUS.REFUSED, 'too_many_accounts');
    }
    const now = this.ctx.clock.text();
    const version = typeof clientInfo.app_version === 'string' ? clientInfo.app_version.slice(0, 32) : '';
    const country = typeof clientInfo.country === 'string' ? clientInfo.country.slice(0, 64) : '';
    const id = Number(this.q.insertAccount.run(kind, cloudName, avatarUrl, country, version, version, now).lastInsertRowid);
    this.q.nameAccount.run(`Chef${id}`, `GM${id.toString(36).toUpperCase()}${crypto.randomBytes(2).toString('hex').toUpperCase()}`, id);
    this.ctx.mail.welcome(id);
    return this.q.account.get(id);
  }

  // What the login reply says about the stored progress, seen from a device whose last accepted
  // push was at `clientSync`.
  progressDecision(account, deviceId, clientSync) {
    const progress = this.ctx.progress;
    const flags = { need_pull: 0, need_force_push: 0, show_choice_popup: 0, all_data: '' };
    if (!progress.has(account.id)) {
      flags.need_force_push = 1;
    } else if (account.last_device !== deviceId || clientSync !== account.last_time_sync) {
      // Another device pushed, or this one never saw its last push accepted: the game compares
      // both copies and keeps the one further ahead.
      flags.show_choice_popup = 1;
      flags.all_data = progress.text(account.id);
    }
    return flags;
  }

  loginReply(account, deviceId, clientSync, extra = {}) {
    return ok({
      user_id: account.id,
      fullname: account.fullname,
      avatar_id: account.avatar_id,
      avatar_url: account.avatar_url,
      avatar_frame: account.avatar_frame,
      ref_code: account.ref_code,
      start_version: account.start_version,
      server_time: this.ctx.clock.text(),
      ...this.progressDecision(account, deviceId, clientSync),
      last_time_sync: account.last_time_sync,
      sync_last_time: account.last_time_sync,
      other_info: account.other_info,
      need_create_new_device: 0,
      is_first_login_cloud: 0,
      relogin_cloud_as_new: 0,
      ...extra,
    });
  }

  clientState(form) {
    const clientInfo = jsonObjectField(form, 'client_info');
    const basicInfo = jsonObjectField(form, 'basic_info');
    const clientSync = typeof basicInfo.last_time_sync === 'string' ? basicInfo.last_time_sync : '';
    return { clientInfo, clientSync };
  }

  noteClient(account, clientInfo) {
    const version = typeof clientInfo.app_version === 'string' ? clientInfo.app_version.slice(0, 32) : account.app_version;
    const country = typeof clientInfo.country === 'string' && clientInfo.country ? clientInfo.country.slice(0, 64) : account.country;
    this.q.seen.run(country, version, account.id);
  }

  loginByDevice(form, meta) {
    const deviceId = F.deviceId(form);
    F.text(form, 'username', { optional: true, max: 128 });
    const userId = F.int(form, 'user_id', { optional: true, min: 0 });
    const { clientInfo, clientSync } = this.clientState(form);
    let device = this.q.device.get(deviceId);
    if (!device && userId > 0) {
      // A device that remembers an account but is itself unknown here: the database was reset, or
      // the id was copied from another install. Its old user id may now name someone else's
      // account, so the game makes a new device id and starts a new account with it.
      throw new Refusal(STATUS.UNKNOWN_USER, 'unknown_device', {}, { need_create_new_device: 1 });
    }
    if (!device) {
      const account = this.createAccount(0, null, '', clientInfo, meta);
      this.q.insertDevice.run(deviceId, account.id, this.ctx.clock.text());
      device = this.q.device.get(deviceId);
    }
    const account = this.q.account.get(device.account_id);
    this.q.addSession.run(deviceId, account.id);
    this.noteClient(account, clientInfo);
    return this.loginReply(account, deviceId, clientSync);
  }

  loginByCloud(form, meta) {
    const deviceId = F.deviceId(form);
    F.int(form, 'login_type', { min: 1, max: 1 });
    const cloudName = F.text(form, 'username', { min: 1, max: 128 });
    // The network's name is not the player's to fix: one that may not be shown leaves the account's own.
    const given = form.fullname;
    if (given !== undefined && (typeof given !== 'string' || given.length > 1024)) throw F.bad('fullname', 'too_long');
    const fullname = Accounts.socialName(given || '');
    // The network's token must prove the social id now; it is never stored nor logged.
    const token = F.text(form, 'token', { min: 1, max: 4096 });
    const avatarUrl = F.text(form, 'avatar_url', { optional: true, max: 512 });
    const userId = F.int(form, 'user_id', { optional: true, min: 0 });
    const { clientInfo, clientSync } = this.clientState(form);
    const why = social.check(this.ctx.socialKey, token, cloudName);
    if (why) {
      this.ctx.log.warn(`social login refused: the token does not prove the account (${why})`);
      throw new Refusal(STATUS.REFUSED, 'bad_token');
    }

    let account = this.q.byCloud.get(cloudName);
    let first = 0;
    if (account && userId > 0 && userId !== account.id) {
      const claimed = this.q.account.get(userId);
      if (claimed && claimed.kind === 1) {
        // The device remembers another social account than the one it signs in with.
        throw new Refusal(STATUS.REFUSED, 'other_cloud_account', {}, { relogin_cloud_as_new: 1 });
      }
    }
    if (!account && userId > 0) {
      // The first link of a social id from a device playing on its own account: that account becomes
      // the social one, so its progress, team and mail go with the player to every device.
      const own = this.q.sessionAccount.get(deviceId, userId);
      if (own && this.q.link.run(cloudName, own.id).changes === 1) {
        // The device's next login without the network starts afresh instead of taking the social account.
        this.q.unlinkDevice.run(own.id);
        account = this.q.account.get(own.id);
        first = 1;
      }
    }
    if (!account) {
      account = this.createAccount(1, cloudName, avatarUrl, clientInfo, meta);
      first = 1;
    }
    this.q.cloudProfile.run(fullname || account.fullname, avatarUrl, account.id);
    account = this.q.account.get(account.id);
    this.q.addSession.run(deviceId, account.id);
    this.noteClient(account, clientInfo);
    return this.loginReply(account, deviceId, clientSync, { is_first_login_cloud: first });
  }

  push(form) {
    const deviceId = F.deviceId(form);
    let account;
    try {
      account = this.identify(form, this.q.sessionPusher);
    } catch (e) {
      if (e instanceof Refusal) throw new Refusal(STATUS.UNKNOWN_USER, 'unknown_user', {}, { need_relogin: 1 });
      throw e;
    }
    // Before the document is read: a client pushing in a loop costs the others as little as can be.
    if (!this.pushes.take(account.id, this.ctx.clock.now())) {
      this.ctx.log.warn(`push refused: account ${account.id} pushes faster than one each ${this.pushes.everyMs} ms`);
      throw new Refusal(STATUS.REFUSED, 'too_fast');
    }
    const force = F.int(form, 'is_force_update', { optional: true, min: 0, max: 1 }) === 1;
    F.text(form, 'last_time_sync', { optional: true, max: 32 });
    const ops = readPush(F.json(form, 'data_sync', { max: 4 * 1024 * 1024 }));
    checkStars(ops, this.ctx.game.starsMax);
    const { clientInfo } = this.clientState(form);

    if (!force && account.last_device !== '' && account.last_device !== deviceId) {
      throw new Refusal(STATUS.OTHER_DEVICE, 'other_device', {}, {
        show_choice_popup: 1,
        all_data: this.ctx.progress.text(account.id),
        last_time_sync: account.last_time_sync,
        other_info: account.other_info,
      });
    }
    const won = this.levelsWon(account.id, ops);
    this.ctx.progress.apply(account.id, ops);
    if (won > 0) this.q.addPlays.run(account.id, T.weekOf(this.ctx.clock.now()), won);
    const info = force || account.last_device !== deviceId ? otherInfo(clientInfo) : account.other_info;
    const stamp = this.nextSyncTime(account);
    this.q.synced.run(deviceId, stamp, info, account.id);
    return ok({ last_time_sync: stamp, fullname: account.fullname, avatar_id: account.avatar_id });
  }

  // How many level wins a push shows: the game writes a level's stage again on every win, so each
  // stage of 1 or more a push of changes carries is one; a whole store counts the stages it raises.
  levelsWon(accountId, ops) {
    let won = 0;
    for (const op of ops) {
      if (!LEVEL_STAGES.test(op.category)) continue;
      for (const v of Object.values(op.set)) if (Number.isInteger(v) && v >= 1) ++won;
      if (!op.replace) continue;
      for (const [k, v] of Object.entries(op.replace)) {
        if (Number.isInteger(v) && v >= 1 && v > Number(this.ctx.progress.entry(accountId, op.category, k, 0))) ++won;
      }
    }
    return won;
  }

  // Sync times are compared as texts of whole seconds, so each accepted push gets a later one.
  nextSyncTime(account) {
    let t = this.ctx.clock.now();
    const last = T.parse(account.last_time_sync);
    if (last !== null && t < last + 1000) t = last + 1000;
    return T.format(t);
  }

  // Records another device's push for an account, as if that device had synced just now.
  pushFromOtherDevice(accountId, doc) {
    const account = this.q.account.get(accountId);
    if (doc !== undefined) this.ctx.progress.apply(accountId, readPush(doc));
    const info = JSON.stringify({ os: 'Android', language: 'English', device_name: 'Another device' });
    this.q.synced.run(`other-device-${accountId}`, this.nextSyncTime(account), info, accountId);
  }

  // The name a social network gives, as a profile name may be: cut to the profile's length, or none
  // (the account keeps its own) when it holds what a name may not.
  static socialName(given) {
    const name = [...given.trim()].slice(0, names.PROFILE_NAME_MAX).join('').trim();
    return names.refusal(name) ? '' : name;
  }

  publicProfile(a) {
    return { avatar_id: a.avatar_id, avatar_url: a.avatar_url, fullname: a.fullname, avatar_frame: a.avatar_frame };
  }

  changeProfile(form) {
    const account = this.identify(form);
    const p = F.json(form, 'new_profile', {
      max: 4096,
      check: (x) => (x !== null && typeof x === 'object' && !Array.isArray(x) ? x : undefined),
    });
    const int = (v, fallback) => {
      if (v === undefined || v === null) return fallback;
      if (!Number.isInteger(v) || v < 0 || v > 100000) throw F.bad('new_profile', 'bad_avatar');
      return v;
    };
    const str = (v, max, fallback) => {
      if (v === undefined || v === null) return fallback;
      if (typeof v !== 'string' || [...v].length > max || /[\u0000-\u001f\u007f]/.test(v)) throw F.bad('new_profile', 'bad_text');
      return v;
    };
    let fullname = account.fullname;
    if (typeof p.fullname === 'string' && p.fullname.trim() !== '') {
      fullname = p.fullname.trim();
      if (names.refusal(fullname) || names.length(fullname) > names.PROFILE_NAME_MAX) throw F.bad('new_profile', 'bad_name');
    } else if (p.fullname !== undefined && p.fullname !== null && typeof p.fullname !== 'string') {
      throw F.bad('new_profile', 'bad_text');
    }
    this.q.profile.run(int(p.avatar_id, account.avatar_id), str(p.avatar_url, 512, account.avatar_url), fullname,
      int(p.avatar_frame, account.avatar_frame), account.id);
    return ok(this.publicProfile(this.q.account.get(account.id)));
  }

  profiles(form) {
    F.deviceId(form);
    const out = {};
    for (const id of F.idList(form, 'user_ids')) {
      const a = this.q.account.get(id);
      if (a) out[String(id)] = this.publicProfile(a);
    }
    return ok(out);
  }

  // The social id is told to its owner only.
  memberRecord(a, viewerId) {
    const teams = this.ctx.teams;
    const m = teams.membership(a.id);
    const { star } = this.ctx.progress.stats(a.id);
    return {
      id: a.id, name: a.fullname, star, avatar_id: a.avatar_id, avatar_url: a.avatar_url,
      leader: m && teams.team(m.team_id).owner_id === a.id ? 1 : 0,
      boost_point: m ? m.boost_point : 0, heart_point: m ? m.heart_point : 0,
      score: this.ctx.events.currentScore(a.id),
      team_id: m ? m.team_id : 0, avatar_frame: a.avatar_frame,
      username: a.kind === 1 && a.id === viewerId ? a.cloud_name : '', rank: 0,
    };
  }

  userInfoList(form) {
    const viewer = this.identify(form);
    const out = {};
    for (const id of F.idList(form, 'user_ids')) {
      const a = this.q.account.get(id);
      if (a) out[String(id)] = JSON.stringify(this.memberRecord(a, viewer.id));
    }
    return ok(out);
  }

  friendRecord(a) {
    const m = this.ctx.teams.membership(a.id);
    const { star, level } = this.ctx.progress.stats(a.id);
    return {
      id: a.id, name: a.fullname, star, level, team_id: m ? m.team_id : 0, username: a.cloud_name || '',
      avatar_id: a.avatar_id, avatar_url: a.avatar_url, login_type: a.kind,
    };
  }

  // The social network's friend list as the game keeps it: ids, or objects with an "id", perhaps
  // under "data".
  static friendIds(form, name) {
    return F.json(form, name, {
      max: 256 * 1024,
      check: (x) => {
        const list = Array.isArray(x) ? x : x && Array.isArray(x.data) ? x.data : undefined;
        if (!list || list.length > 5000) return undefined;
        const ids = [];
        for (const e of list) {
          const id = e !== null && typeof e === 'object' ? e.id : e;
          if ((typeof id !== 'string' && typeof id !== 'number') || String(id).length === 0 || String(id).length > 128) return undefined;
          ids.push(String(id));
        }
        return ids;
      },
    });
  }

  addCloudFriends(form) {
    const account = this.identify(form);
    const ids = Accounts.friendIds(form, 'friend_fb_ids');
    this.q.clearFriends.run(account.id);
    for (const id of ids) if (id !== account.cloud_name) this.q.addFriend.run(account.id, id);
    return ok({ count: ids.length });
  }

  cloudFriendInfo(form) {
    this.identify(form);
    const out = {};
    for (const id of Accounts.friendIds(form, 'user_ids')) {
      const a = this.q.byCloud.get(id);
      if (a) out[id] = JSON.stringify(this.friendRecord(a));
    }
    return ok(out);
  }

  allFriends(form) {
    const account = this.identify(form);
    return ok(this.q.friends.all(account.id).map((a) => this.friendRecord(a)));
  }

  updateVersion(form) {
    F.deviceId(form);
    const userId = F.int(form, 'user_id', { min: 0 });
    F.int(form, 'need_force', { optional: true, min: 0, max: 1 });
    const version = F.text(form, 'version', { min: 1, max: 32 });
    if (userId > 0 && this.q.session.get(form.device_id, userId)) this.q.version.run(version, userId);
    return ok();
  }
}

module.exports = { Accounts };
