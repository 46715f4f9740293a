'use strict';
// Times on the wire are "yyyy/MM/dd HH:mm:ss" in UTC.

const pad = (n, w = 2) => String(n).padStart(w, '0');

// Under load most times asked for are of the same few seconds: the last second's text is kept, and
// the times of recent texts.
let lastSecond = NaN;
let lastText = '';
const parsed = new Map();
const PARSED_KEPT = 256;

function format(ms) {
  const second = Math.floor(ms / 1000);
  if (second === lastSecond) return lastText;
  const d = new Date(ms);
  const text = `${pad(d.getUTCFullYear(), 4)}/${pad(d.getUTCMonth() + 1)}/${pad(d.getUTCDate())} ` +
    `${pad(d.getUTCHours())}:${pad(d.getUTCMinutes())}:${pad(d.getUTCSeconds())}`;
  lastSecond = second;
  lastText = text;
  return text;
}

// Milliseconds of a wire time, or null when the text is not one.
function parse(text) {
  if (typeof text !== 'string') return null;
  const known = parsed.get(text);
  if (known !== undefined) return known;
  const m = /^(\d{4})\/(\d{2})\/(\d{2}) (\d{2}):(\d{2}):(\d{2})$/.exec(text);
  if (!m) return null;
  const [y, mo, d, h, mi, s] = m.slice(1).map(Number);
  const ms = Date.UTC(y, mo - 1, d, h, mi, s);
  if (format(ms) !== text) return null;
  if (parsed.size >= PARSED_KEPT) parsed.clear();
  parsed.set(text, ms);
  return ms;
}

// The server's clock; tests may set it.
class Clock {
  constructor() { this.offset = 0; }
  now() { return Date.now() + this.offset; }
  set(ms) { this.offset = ms === null ? 0 : ms - Date.now(); }
  text() { return format(this.now()); }
}

const WEEK_MS = 7 * 24 * 3600 * 1000;
const FIRST_MONDAY = Date.UTC(1970, 0, 5);

// Weeks run Monday 00:00 to Monday 00:00 UTC and are numbered from the first Monday of 1970.
function weekOf(ms) { return Math.floor((ms - FIRST_MONDAY) / WEEK_MS); }
function weekStart(week) { return FIRST_MONDAY + week * WEEK_MS; }

module.exports = { format, parse, Clock, WEEK_MS, weekOf, weekStart };
