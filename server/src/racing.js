'use strict';
// The delivery race: one event a week (Monday 00:00 UTC to the next Monday, numbered by the week),
// races of 24 hours each, and a pool of player names the game gives its race bots.
const { ok } = require('./envelope');
const F = require('./fields');
const T = require('./time');

const LEVEL_UNLOCK = 10;
const RACE_HOURS = 24;
const POOL_SIZE = 20;

// Names for the bots when too few players have one.
const SPARE_NAMES = [
  'Mia', 'Leo', 'Ava', 'Noah', 'Zoe', 'Liam', 'Ivy', 'Omar', 'Nina', 'Theo',
  'Lena', 'Kai', 'Rosa', 'Eli', 'Maya', 'Finn', 'Sara', 'Hugo', 'Alba', 'Ravi',
];

class Racing {
  constructor(ctx) {
    this.ctx = ctx;
  }

  current(f) {
    F.deviceId(f);
    const week = T.weekOf(this.ctx.clock.now());
    return ok({
      id: week,
      status: 1,
      time_from: T.format(T.weekStart(week)),
      time_to: T.format(T.weekStart(week + 1)),
      level_unlock: LEVEL_UNLOCK,
      time_leaderboard: RACE_HOURS,
    });
  }

  // Names of real players first (newest first, never the asking device's own), then spare names.
  names(f) {
    F.deviceId(f);
    const userId = F.int(f, 'user_id', { optional: true, fallback: 0 });
    const rows = this.ctx.db
      .prepare(`SELECT fullname FROM accounts WHERE fullname != '' AND id != ? ORDER BY id DESC LIMIT ?`)
      .all(userId, POOL_SIZE);
    const names = rows.map((r) => r.fullname);
    for (const spare of SPARE_NAMES) {
      if (names.length >= POOL_SIZE) break;
      if (!names.includes(spare)) names.push(spare);
    }
    return ok(names.map((fullname) => ({ fullname })));
  }

  commands() {
    return {
      event_racing_get_current: (f) => this.current(f),
      get_top_fullname_by_user_random: (f) => this.names(f),
    };
  }
}

module.exports = { Racing };
