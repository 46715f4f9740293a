'use strict';
// Bounds on what one player can do in a span of time, kept in memory: a restart forgets them,
// which costs nothing a player could not do anyway.

// At most `max` uses per key within any `spanMs`.
class Window {
  constructor(max, spanMs) {
    this.max = max;
    this.spanMs = spanMs;
    this.uses = new Map();
  }

  // Takes one use for `key` at `now` and answers true, or answers false and takes nothing.
  take(key, now) {
    const recent = (this.uses.get(key) || []).filter((t) => t > now - this.spanMs && t <= now);
    if (recent.length >= this.max) {
      this.uses.set(key, recent);
      return false;
    }
    recent.push(now);
    this.uses.set(key, recent);
    if (this.uses.size > 100000) this.forgetOld(now);
    return true;
  }

  forgetOld(now) {
    for (const [k, list] of this.uses) if (!list.some((t) => t > now - this.spanMs)) this.uses.delete(k);
  }
}

// A burst of `burst` uses, then one use each `everyMs`.
class Bucket {
  constructor(burst, everyMs) {
    this.burst = burst;
    this.everyMs = everyMs;
    this.state = new Map();
  }

  take(key, now) {
    const s = this.state.get(key) || { tokens: this.burst, at: now };
    // A clock set back by a test refills nothing and empties nothing.
    const gained = Math.max(0, now - s.at) / this.everyMs;
    s.tokens = Math.min(this.burst, s.tokens + gained);
    s.at = Math.max(s.at, now);
    if (s.tokens < 1) {
      this.state.set(key, s);
      return false;
    }
    s.tokens -= 1;
    this.state.set(key, s);
    return true;
  }
}

const DEFAULT_LIMITS = {
  accountsPerAddressPerHour: 20,
  chatBurst: 5,
  chatEveryMs: 1000,
  // The game pushes every 3 s, and at once after a reply: a few in a row, then one each 2 s.
  pushBurst: 5,
  pushEveryMs: 2000,
};

module.exports = { Window, Bucket, DEFAULT_LIMITS };
