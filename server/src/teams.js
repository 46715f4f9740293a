'use strict';
// Teams: create, edit, search, join (public teams at once, private ones by the owner's yes), leave,
// and the lists the team screens read. Changes are told to the team's socket room.
const { ok, Refusal, STATUS } = require('./envelope');
const F = require('./fields');
const names = require('./names');

const MAX_MEMBERS = 30;
const PAGE = 20;
const LINE = { MEMBER_JOIN: 6, MEMBER_LEFT: 7, REQUEST_JOIN: 5 };

class Teams {
  constructor(ctx) {
    this.ctx = ctx;
    const db = ctx.db;
    this.q = {
      team: db.prepare('SELECT * FROM teams WHERE id = ?'),
      // Names compared as they read (names.js); teams are few enough to be looked through.
      byName: db.prepare('SELECT id FROM teams WHERE team_name_key(name) = ?'),
      insert: db.prepare(`INSERT INTO teams (name, avatar_id, avatar_url, type, description, require_star, owner_id, country, created)
                          VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)`),
      edit: db.prepare(`UPDATE teams SET name = ?, avatar_id = ?, avatar_url = ?, type = ?, description = ?, require_star = ?
                        WHERE id = ?`),
      remove: db.prepare('DELETE FROM teams WHERE id = ?'),
      membership: db.prepare('SELECT * FROM team_members WHERE account_id = ?'),
      members: db.prepare('SELECT * FROM team_members WHERE team_id = ? ORDER BY joined, account_id'),
      count: db.prepare('SELECT COUNT(*) AS n FROM team_members WHERE team_id = ?'),
      join: db.prepare('INSERT INTO team_members (account_id, team_id, joined) VALUES (?, ?, ?)'),
      leave: db.prepare('DELETE FROM team_members WHERE account_id = ?'),
      owner: db.prepare('UPDATE teams SET owner_id = ? WHERE id = ?'),
      request: db.prepare('SELECT * FROM team_requests WHERE team_id = ? AND account_id = ?'),
      requestsOf: db.prepare('SELECT * FROM team_requests WHERE account_id = ?'),
      requestsFor: db.prepare('SELECT COUNT(*) AS n FROM team_requests WHERE team_id = ?'),
      addRequest: db.prepare('INSERT INTO team_requests (team_id, account_id, line_id, created) VALUES (?, ?, ?, ?)'),
      dropRequest: db.prepare('DELETE FROM team_requests WHERE team_id = ? AND account_id = ?'),
      dropTeamRequests: db.prepare('DELETE FROM team_requests WHERE team_id = ?'),
      search: db.prepare(`SELECT * FROM teams WHERE name LIKE ? ESCAPE '\\' ORDER BY id LIMIT ? OFFSET ?`),
      open: db.prepare(`SELECT t.* FROM teams t WHERE (SELECT COUNT(*) FROM team_members m WHERE m.team_id = t.id) < ?
                        ORDER BY t.type, t.id DESC LIMIT ?`),
      top: db.prepare(`SELECT * FROM teams ORDER BY total_help_heart + total_help_boost DESC, id LIMIT ? OFFSET ?`),
      topCountry: db.prepare(`SELECT * FROM teams WHERE country = ? ORDER BY total_help_heart + total_help_boost DESC, id
                              LIMIT ? OFFSET ?`),
    };
  }

  team(id) { return this.q.team.get(id); }
  membership(accountId) { return this.q.membership.get(accountId); }

  record(t, viewerId) {
    const owner = this.ctx.accounts.q.account.get(t.owner_id) || {};
    let joinStatus = -1;
    const m = viewerId ? this.membership(viewerId) : undefined;
    if (m && m.team_id === t.id) joinStatus = 0;
    else if (viewerId && this.q.request.get(t.id, viewerId)) joinStatus = 1;
    return {
      id: t.id, name: t.name, avatar_id: t.avatar_id, avatar_url: t.avatar_url, type: t.type, description: t.description,
      member: this.q.count.get(t.id).n, request: this.q.requestsFor.get(t.id).n,
      score: t.total_help_heart + t.total_help_boost,
      owner_id: t.owner_id, owner_name: owner.fullname || '', owner_avatar_id: owner.avatar_id || 0,
      owner_avatar_url: owner.avatar_url || '', total_help_boost: t.total_help_boost, total_help_heart: t.total_help_heart,
      join_status: joinStatus, require_star: t.require_star,
    };
  }

  static empty() {
    return {
      id: 0, name: '', avatar_id: 0, avatar_url: '', type: 0, description: '', member: 0, request: 0, score: 0,
      owner_id: 0, owner_name: '', owner_avatar_id: 0, owner_avatar_url: '', total_help_boost: 0, total_help_heart: 0,
      join_status: -1, require_star: 0,
    };
  }

  memberList(teamId, viewerId) {
    const accounts = this.ctx.accounts;
    const rows = this.q.members.all(teamId).map((m) => accounts.memberRecord(accounts.q.account.get(m.account_id), viewerId));
    rows.sort((a, b) => b.heart_point + b.boost_point - (a.heart_point + a.boost_point) || a.id - b.id);
    rows.forEach((r, i) => { r.rank = i + 1; });
    return rows;
  }

  settings(form) {
    const name = F.text(form, 'team_name', { max: 4 * names.TEAM_NAME.max }).trim();
    const avatarId = F.int(form, 'team_avatar_id', { min: 0 });
    const avatarUrl = F.text(form, 'team_avatar_url', { optional: true, max: 512 });
    const type = F.int(form, 'team_type', { min: 0, max: 1 });
    const description = F.text(form, 'team_description', { optional: true, max: 200 });
    const requireStar = F.int(form, 'require_star', { min: 0, max: 100000 });
    const len = names.length(name);
    if (len < names.TEAM_NAME.min || len > names.TEAM_NAME.max || names.refusal(name)) {
      throw new Refusal(STATUS.NAME_TAKEN, 'bad_team_name');
    }
    return { name, avatarId, avatarUrl, type, description, requireStar };
  }

  ownTeam(account, teamId) {
    const t = this.team(teamId);
    if (!t) throw new Refusal(STATUS.NOT_FOUND, 'no_such_team');
    if (t.owner_id !== account.id) throw new Refusal(STATUS.REFUSED, 'not_owner');
    return t;
  }

  // The name a notice line calls a player by: the game shows the line's text as it stands.
  nameOf(accountId) {
    const a = this.ctx.accounts.q.account.get(accountId);
    return (a && a.fullname) || `Chef${accountId}`;
  }

  addMember(accountId, t) {
    if (this.q.count.get(t.id).n >= MAX_MEMBERS) throw new Refusal(STATUS.REFUSED, 'team_full');
    for (const r of this.q.requestsOf.all(accountId)) this.dropRequestOf(r.team_id, accountId);
    this.q.join.run(accountId, t.id, this.ctx.clock.text());
    this.ctx.socket?.teamLine(t.id, accountId, LINE.MEMBER_JOIN, `${this.nameOf(accountId)} joined the team`);
  }

  dropRequestOf(teamId, accountId) {
    const r = this.q.request.get(teamId, accountId);
    if (!r) return false;
    this.q.dropRequest.run(teamId, accountId);
    // The request's line leaves the team's chat with the request, so asking and cancelling in a
    // loop cannot push the members' own lines out of the history.
    if (r.line_id) this.ctx.socket?.removeLines(teamId, [r.line_id]);
    return true;
  }

  removeMember(accountId, t) {
    this.q.leave.run(accountId);
    this.ctx.socket?.userLeft(accountId, t.id);
    const rest = this.q.members.all(t.id);
    if (rest.length === 0) {
      this.ctx.socket?.dropTeam(t.id);
      this.q.dropTeamRequests.run(t.id);
      this.q.remove.run(t.id);
      return;
    }
    if (t.owner_id === accountId) this.q.owner.run(rest[0].account_id, t.id);
    this.ctx.socket?.teamLine(t.id, accountId, LINE.MEMBER_LEFT, `${this.nameOf(accountId)} left the team`);
  }

  list(rows, viewerId) { return rows.map((t) => this.record(t, viewerId)); }

  commands() {
    const A = this.ctx.accounts;
    return {
      team_create: (f) => {
        const a = A.identify(f);
        const s = this.settings(f);
        if (this.membership(a.id)) throw new Refusal(STATUS.REFUSED, 'already_in_team');
        if (this.q.byName.get(names.nameKey(s.name))) throw new Refusal(STATUS.NAME_TAKEN, 'name_taken');
        const id = Number(this.q.insert.run(s.name, s.avatarId, s.avatarUrl, s.type, s.description, s.requireStar, a.id,
          a.country, this.ctx.clock.text()).lastInsertRowid);
        for (const r of this.q.requestsOf.all(a.id)) this.dropRequestOf(r.team_id, a.id);
        this.q.join.run(a.id, id, this.ctx.clock.text());
        return ok(this.record(this.team(id), a.id));
      },
      team_edit: (f) => {
        const a = A.identify(f);
        const s = this.settings(f);
        const t = this.ownTeam(a, F.int(f, 'team_id', { min: 1 }));
        const other = this.q.byName.get(names.nameKey(s.name));
        if (other && other.id !== t.id) throw new Refusal(STATUS.NAME_TAKEN, 'name_taken');
        this.q.edit.run(s.name, s.avatarId, s.avatarUrl, s.type, s.description, s.requireStar, t.id);
        this.ctx.socket?.teamEdited(t.id);
        return ok(this.record(this.team(t.id), a.id));
      },
      team_search: (f) => {
        const a = A.identify(f);
        const name = F.text(f, 'name', { max: 64 });
        const page = F.int(f, 'page', { optional: true, min: 0, max: 1000 });
        const pattern = `%${name.trim().replace(/[\\%_]/g, (c) => `\\${c}`)}%`;
        return ok(this.list(this.q.search.all(pattern, PAGE, page * PAGE), a.id));
      },
      team_offer_join: (f) => {
        const a = A.identify(f);
        return ok(this.list(this.q.open.all(MAX_MEMBERS, PAGE), a.id));
      },
      team_get_info: (f) => {
        const a = A.identify(f);
        const t = this.team(F.int(f, 'team_id', { min: 0 }));
        if (!t) throw new Refusal(STATUS.NOT_FOUND, 'no_such_team');
        return ok({ team_info: JSON.stringify(this.record(t, a.id)), mem: JSON.stringify(this.memberList(t.id, a.id)) });
      },
      team_me: (f) => {
        const a = A.identify(f);
        const m = this.membership(a.id);
        if (m) return ok({ team_info: JSON.stringify(this.record(this.team(m.team_id), a.id)), mem: JSON.stringify(this.memberList(m.team_id, a.id)) });
        const pending = this.q.requestsOf.all(a.id)[0];
        const info = pending ? this.record(this.team(pending.team_id), a.id) : Teams.empty();
        return ok({ team_info: JSON.stringify(info), mem: '[]' });
      },
      team_info_get_list: (f) => {
        F.deviceId(f);
        const out = {};
        for (const id of F.idList(f, 'team_ids')) {
          const t = this.team(id);
          if (t) out[String(id)] = JSON.stringify(this.record(t, 0));
        }
        return ok(out);
      },
      team_join: (f) => {
        const a = A.identify(f);
        const t = this.team(F.int(f, 'team_id', { min: 1 }));
        F.int(f, 'confirmed', { min: 1, max: 1 });
        if (!t) throw new Refusal(STATUS.NOT_FOUND, 'no_such_team');
        if (this.membership(a.id)) throw new Refusal(STATUS.REFUSED, 'already_in_team');
        if (this.ctx.progress.stats(a.id).star < t.require_star) throw new Refusal(STATUS.REFUSED, 'not_enough_stars');
        if (t.type === 0) {
          this.addMember(a.id, t);
          return ok(this.record(this.team(t.id), a.id));
        }
        if (this.q.count.get(t.id).n >= MAX_MEMBERS) throw new Refusal(STATUS.REFUSED, 'team_full');
        if (this.q.request.get(t.id, a.id)) throw new Refusal(STATUS.REFUSED, 'already_requested');
        const line = this.ctx.socket ? this.ctx.socket.teamLine(t.id, a.id, LINE.REQUEST_JOIN, 'wants to join the team') : null;
        this.q.addRequest.run(t.id, a.id, line, this.ctx.clock.text());
        return ok(this.record(t, a.id));
      },
      team_leave: (f) => {
        const a = A.identify(f);
        const teamId = F.int(f, 'team_id', { min: 1 });
        F.int(f, 'confirmed', { min: 1, max: 1 });
        const m = this.membership(a.id);
        if (!m || m.team_id !== teamId) throw new Refusal(STATUS.REFUSED, 'not_in_team');
        this.removeMember(a.id, this.team(teamId));
        return ok();
      },
      team_request_cancel: (f) => {
        const a = A.identify(f);
        const teamId = F.int(f, 'team_id', { min: 1 });
        if (!this.dropRequestOf(teamId, a.id)) throw new Refusal(STATUS.NOT_FOUND, 'no_request');
        return ok();
      },
      team_request_accept: (f) => {
        const a = A.identify(f);
        const asker = F.int(f, 'user_id_request', { min: 1 });
        const t = this.ownTeam(a, F.int(f, 'team_id', { min: 1 }));
        if (!this.q.request.get(t.id, asker)) throw new Refusal(STATUS.NOT_FOUND, 'no_request');
        if (this.membership(asker)) {
          this.dropRequestOf(t.id, asker);
          throw new Refusal(STATUS.REFUSED, 'already_in_team');
        }
        this.addMember(asker, t);
        this.ctx.socket?.toUser(asker, 'team_accept_request_join_result', this.record(this.team(t.id), asker));
        return ok();
      },
      team_request_reject: (f) => {
        const a = A.identify(f);
        const asker = F.int(f, 'user_id_request', { min: 1 });
        const t = this.ownTeam(a, F.int(f, 'team_id', { min: 1 }));
        if (!this.dropRequestOf(t.id, asker)) throw new Refusal(STATUS.NOT_FOUND, 'no_request');
        this.ctx.socket?.toUser(asker, 'team_reject_request_join_result', { team_id: t.id });
        return ok();
      },
      team_top_global: (f) => {
        const a = A.identify(f);
        const page = F.int(f, 'page', { optional: true, min: 0, max: 1000 });
        return ok(this.list(this.q.top.all(PAGE, page * PAGE), a.id));
      },
      team_top_country: (f) => {
        const a = A.identify(f);
        const page = F.int(f, 'page', { optional: true, min: 0, max: 1000 });
        const country = F.text(f, 'country', { optional: true, max: 64 }) || a.country;
        return ok(this.list(this.q.topCountry.all(country, PAGE, page * PAGE), a.id));
      },
    };
  }
}

module.exports = { Teams, MAX_MEMBERS, LINE };
