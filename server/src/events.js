'use strict';
// The events on the calendar: the food festival and the food tournament, one of each per week
// (Monday 00:00 UTC to Monday 00:00 UTC, numbered by the week), and the season pass, one season per
// calendar month. A tournament's play ends on Sunday at 12:00, its final board applies five minutes
// later and its results show until the week ends. Bot players sit on every board, their scores
// climbing through the play time towards a final score of their own.
const { ok, Refusal, STATUS } = require('./envelope');
const F = require('./fields');
const T = require('./time');

const PLAY_MS = 6 * 86400000 + 12 * 3600000;
const FINAL_DELAY_MS = 5 * 60000;
const MAX_USER = 20;
const BOTS_PER_BOARD = 12;
// A tournament point is one dish served in a level won. An account's total never passes what the levels
// its pushes show it won this week can give (the game's tables say how much one level can), with one
// level more for a win whose push has not come in yet; nor what the busiest levels, about a dish a
// second served at half the pace allowed here, earn in the time the tournament has run.
const POINTS_PER_MINUTE_MAX = 120;
const CLAIMABLE_WEEKS = 4;
// Older tournaments are not answered for.
const KEPT_WEEKS = 8;

const REWARDS = {
  rank1: [{ type: 15, quantity: 50 }, { type: 0, quantity: 60 }],
  rank2: [{ type: 15, quantity: 30 }, { type: 0, quantity: 30 }],
  rank3: [{ type: 15, quantity: 20 }],
  rank_to7: [{ type: 14, quantity: 500 }, { type: 1, quantity: 1 }],
  rank_to20: [{ type: 14, quantity: 200 }],
};

// A small deterministic mix, so a week's bots are the same on every start.
function mix(a, b) {
  let h = (a * 2654435761 + b * 40503) >>> 0;
  h ^= h >>> 15;
  h = Math.imul(h, 2246822519) >>> 0;
  h ^= h >>> 13;
  return h >>> 0;
}

function band(rank) {
  if (rank === 1) return 'rank1';
  if (rank === 2) return 'rank2';
  if (rank === 3) return 'rank3';
  if (rank >= 4 && rank <= 7) return 'rank_to7';
  if (rank >= 8 && rank <= 20) return 'rank_to20';
  return null;
}

class Events {
  constructor(ctx) {
    this.ctx = ctx;
    const db = ctx.db;
    this.q = {
      tournament: db.prepare('SELECT * FROM tournaments WHERE id = ?'),
      insertTournament: db.prepare(`INSERT OR IGNORE INTO tournaments (id, time_from, time_to, time_show_to, event_name, max_user,
                                      join_require, rank1, rank2, rank3, rank_to7, rank_to20) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?)`),
      bots: db.prepare('SELECT id FROM accounts WHERE is_bot = 1 ORDER BY id'),
      insertScore: db.prepare('INSERT OR IGNORE INTO scores (event_id, account_id, score, reached) VALUES (?, ?, ?, ?)'),
      score: db.prepare('SELECT * FROM scores WHERE event_id = ? AND account_id = ?'),
      addScore: db.prepare('UPDATE scores SET score = score + ?, reached = ? WHERE event_id = ? AND account_id = ?'),
      board: db.prepare(`SELECT s.*, a.is_bot FROM scores s JOIN accounts a ON a.id = s.account_id WHERE s.event_id = ?`),
      plays: db.prepare('SELECT levels FROM level_plays WHERE account_id = ? AND week = ?').pluck(),
      claim: db.prepare('UPDATE scores SET is_claimed = 1 WHERE event_id = ? AND account_id = ? AND is_claimed = 0'),
    };
  }

  week() { return T.weekOf(this.ctx.clock.now()); }

  tournament(id) {
    let t = this.q.tournament.get(id);
    if (t || id < 1) return t;
    const from = T.weekStart(id);
    const rewards = Object.values(REWARDS).map((r) => JSON.stringify(r));
    this.q.insertTournament.run(id, T.format(from), T.format(from + PLAY_MS), T.format(from + T.WEEK_MS),
      `Food tournament ${id}`, MAX_USER, ...rewards);
    const bots = this.q.bots.all();
    const first = bots.length ? mix(id, 0) % bots.length : 0;
    for (let i = 0; i < Math.min(BOTS_PER_BOARD, bots.length); ++i) {
      const bot = bots[(first + i) % bots.length];
      this.q.insertScore.run(id, bot.id, 150 + (mix(id, bot.id) % 1800), T.format(from));
    }
    return this.q.tournament.get(id);
  }

  info(t) {
    return {
      id: t.id, status: 1, time_to: t.time_to, time_from: t.time_from, event_name: t.event_name,
      max_user: t.max_user, join_require: t.join_require, time_show_to: t.time_show_to,
    };
  }

  playing(t, now = this.ctx.clock.now()) {
    return now >= T.parse(t.time_from) && now < T.parse(t.time_to);
  }

  final(t, now = this.ctx.clock.now()) { return now >= T.parse(t.time_to) + FINAL_DELAY_MS; }

  // The board at `at`: bots start at a tenth of their final score and climb to it through the play
  // time, so a board is never empty.
  rows(t, at) {
    const from = T.parse(t.time_from);
    const share = 0.1 + 0.9 * Math.min(1, Math.max(0, (at - from) / PLAY_MS));
    const rows = this.q.board.all(t.id).map((s) => ({
      user_id: s.account_id,
      score: s.is_bot ? Math.floor(s.score * share) : s.score,
      reached: s.reached,
      is_claimed: s.is_claimed,
    })).filter((r) => r.score > 0);
    rows.sort((a, b) => b.score - a.score || (a.reached < b.reached ? -1 : a.reached > b.reached ? 1 : a.user_id - b.user_id));
    return rows.map((r, i) => ({ user_id: r.user_id, score: r.score, rank: i + 1, is_claimed: r.is_claimed }));
  }

  boardAt(t, finalBoard) {
    return this.rows(t, finalBoard ? T.parse(t.time_to) : this.ctx.clock.now());
  }

  eventOf(form) {
    const id = F.int(form, 'event_id', { min: 1 });
    if (id > this.week() || id < this.week() - KEPT_WEEKS) throw new Refusal(STATUS.NOT_FOUND, 'no_such_event');
    return this.tournament(id);
  }

  // The most points an account can hold in a tournament at `now`.
  earnable(t, accountId, now = this.ctx.clock.now()) {
    const perLevel = this.ctx.game.levelPointsMax;
    const minutes = Math.max(0, now - T.parse(t.time_from)) / 60000;
    const won = this.q.plays.get(accountId, t.id) || 0;
    return Math.min((won + 1) * perLevel, perLevel + Math.floor(POINTS_PER_MINUTE_MAX * minutes));
  }

  // The season of the calendar month holding `now`: the season pass with the art built into the
  // game (id_ssp 1, no bundle), whose tiers and rewards are the game's season-pass table.
  season(now = this.ctx.clock.now()) {
    const d = new Date(now);
    const year = d.getUTCFullYear();
    const month = d.getUTCMonth();
    return {
      id: year * 100 + month + 1, id_ssp: 1, status: 1, id_bundle: 0,
      link_download: '', link_download_old_ver: '', flag_download: '', link_ios_download: '',
      time_from: T.format(Date.UTC(year, month, 1)), time_to: T.format(Date.UTC(year, month + 1, 1)), version: '',
    };
  }

  currentScore(accountId) {
    const s = this.q.score.get(this.week(), accountId);
    return s ? s.score : 0;
  }

  commands() {
    const A = this.ctx.accounts;
    return {
      // Every device asks right after its login request, before the login has come back.
      event_getall_config_ssp: (f) => {
        F.deviceId(f);
        return ok(this.season());
      },
      // The week's festival is the same for everyone, so a device whose first login has not come
      // back yet is answered too.
      event_fsc_get_event_info_this_week: (f) => {
        A.identifyOrGuest(f);
        const from = T.weekStart(this.week());
        return ok({ id: this.week(), time_to: T.format(from + T.WEEK_MS), status: 1, time_from: T.format(from) });
      },
      event_ft_get_current: (f) => {
        A.identify(f);
        return ok([this.info(this.tournament(this.week()))]);
      },
      event_ft_get_reward: (f) => {
        A.identify(f);
        const t = this.eventOf(f);
        return ok({ id: t.id, rank1: t.rank1, rank2: t.rank2, rank3: t.rank3, rank_to7: t.rank_to7, rank_to20: t.rank_to20 });
      },
      event_ft_get_leaderboard: (f) => {
        A.identify(f);
        const t = this.eventOf(f);
        return ok(this.boardAt(t, false).slice(0, t.max_user));
      },
      event_ft_get_leaderboard_final: (f) => {
        A.identify(f);
        const t = this.eventOf(f);
        return ok(this.boardAt(t, true).slice(0, t.max_user));
      },
      event_ft_get_leaderboard_me: (f) => {
        const a = A.identify(f);
        const t = this.tournament(this.week());
        const row = this.boardAt(t, false).find((r) => r.user_id === a.id);
        return ok(row || { user_id: a.id, score: 0, rank: 0, is_claimed: 0 });
      },
      event_ft_add_multi: (f) => {
        const a = A.identify(f);
        const s = F.json(f, 'list_score', {
          max: 1024,
          check: (x) => (x && Number.isInteger(x.event_id) && Number.isInteger(x.score) ? x : undefined),
        });
        if (s.score < 1) throw F.bad('list_score', 'bad_score');
        const t = s.event_id <= this.week() && s.event_id >= this.week() - KEPT_WEEKS ? this.tournament(s.event_id) : undefined;
        if (!t) throw new Refusal(STATUS.NOT_FOUND, 'no_such_event');
        if (!this.playing(t)) throw new Refusal(STATUS.REFUSED, 'event_not_running');
        const held = this.q.score.get(t.id, a.id);
        const limit = this.earnable(t, a.id);
        if ((held ? held.score : 0) + s.score > limit) {
          this.ctx.log(`event_ft_add_multi: a score of ${s.score} would pass the ${limit} points tournament ${t.id} can have given; refused`);
          throw F.bad('list_score', 'bad_score');
        }
        this.q.insertScore.run(t.id, a.id, 0, this.ctx.clock.text());
        this.q.addScore.run(s.score, this.ctx.clock.text(), t.id, a.id);
        return ok({ event_id: t.id, score: this.q.score.get(t.id, a.id).score });
      },
      event_ft_claiming_reward: (f) => {
        const a = A.identify(f);
        const t = this.eventOf(f);
        if (!this.final(t)) throw new Refusal(STATUS.REFUSED, 'event_not_over');
        if (this.week() - t.id > CLAIMABLE_WEEKS) throw new Refusal(STATUS.REFUSED, 'claim_expired');
        const mine = this.q.score.get(t.id, a.id);
        if (!mine || mine.score <= 0) throw new Refusal(STATUS.REFUSED, 'no_score');
        if (this.q.claim.run(t.id, a.id).changes === 0) throw new Refusal(STATUS.REFUSED, 'already_claimed');
        const row = this.boardAt(t, true).find((r) => r.user_id === a.id);
        const key = row && band(row.rank);
        if (!key) return ok({});
        return ok({ user_id: a.id, is_claimed: 1, reward_gift: t[key] });
      },
      // The player's record in this week's event.
      event_gm_set_get_user_rest: (f) => {
        const a = A.identify(f);
        const s = this.q.score.get(this.week(), a.id);
        return ok({ score: s ? s.score : 0, rest_id: 0, event_id: this.week(), is_first: s ? 0 : 1, unlocked: 1, is_champions: 0 });
      },
    };
  }
}

module.exports = { Events, band, PLAY_MS, FINAL_DELAY_MS, POINTS_PER_MINUTE_MAX };
