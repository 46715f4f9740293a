'use strict';
// The progress document: per account, one JSON object of entries per store category. A push
// carries either the pending changes ({category: text of {"ch": {...}, "del": [...]}}) or whole
// stores ({category: {"ch": text of the store's entries}}); the server hands the document back as
// {category: text of the entries}.
const { bad } = require('./fields');

const LIMITS = {
  categories: 400,
  entriesPerCategory: 5000,
  keyLength: 128,
  textLength: 8192,
  arrayLength: 64,
  objectMembers: 32,
  documentBytes: 2 * 1024 * 1024,
};

const CATEGORY = /^[A-Za-z0-9_.-]{1,64}$/;
// A store's last letters say what the game reads its entries into: "_i" a 32-bit integer, "_f" a
// 32-bit float. A number past those would not read back, and the game would drop what holds it.
const INT_MAX = 2147483647;
const FLOAT_MAX = 3.4028234663852886e38;
function numberFits(category, v) {
  if (category.endsWith('_i')) return Number.isInteger(v) && v >= -INT_MAX - 1 && v <= INT_MAX;
  if (category.endsWith('_f')) return Math.abs(v) <= FLOAT_MAX;
  return true;
}

// A stored entry: a number, a text, a flag, null, or one flat array or object of those
// (the upgrade and achievement records).
function validValue(v, nested = false) {
  if (v === null || typeof v === 'boolean') return true;
  if (typeof v === 'number') return Number.isFinite(v);
  if (typeof v === 'string') return v.length <= LIMITS.textLength;
  if (nested) return false;
  if (Array.isArray(v)) return v.length <= LIMITS.arrayLength && v.every((e) => validValue(e, true));
  if (typeof v === 'object') {
    const keys = Object.keys(v);
    return keys.length <= LIMITS.objectMembers && keys.every((k) => k.length <= LIMITS.keyLength && validValue(v[k], true));
  }
  return false;
}

function isPlainObject(x) {
  return x !== null && typeof x === 'object' && !Array.isArray(x);
}

function entries(map, field, category) {
  if (!isPlainObject(map)) throw bad(field, 'wrong_shape');
  const keys = Object.keys(map);
  if (keys.length > LIMITS.entriesPerCategory) throw bad(field, 'too_many_entries');
  for (const k of keys) {
    const v = map[k];
    if (k.length === 0 || k.length > LIMITS.keyLength || !validValue(v)) throw bad(field, 'bad_entry');
    if (typeof v === 'number' && !numberFits(category, v)) throw bad(field, 'number_out_of_range');
  }
  return map;
}

function parseText(text, field) {
  try {
    return JSON.parse(text);
  } catch {
    throw bad(field, 'not_json');
  }
}

// Reads a pushed document into a list of operations, or throws naming "data_sync".
function readPush(doc) {
  const field = 'data_sync';
  if (!isPlainObject(doc)) throw bad(field, 'wrong_shape');
  const cats = Object.keys(doc);
  if (cats.length > LIMITS.categories) throw bad(field, 'too_many_categories');
  const ops = [];
  for (const category of cats) {
    if (!CATEGORY.test(category)) throw bad(field, 'bad_category');
    let record = doc[category];
    if (typeof record === 'string') record = parseText(record, field);
    if (!isPlainObject(record)) throw bad(field, 'wrong_shape');
    const op = { category, replace: null, set: {}, del: [] };
    if (record.ch !== undefined) {
      if (typeof record.ch === 'string') op.replace = entries(record.ch === '' ? {} : parseText(record.ch, field), field, category);
      else op.set = entries(record.ch, field, category);
    }
    if (record.del !== undefined) {
      if (!Array.isArray(record.del) || record.del.length > LIMITS.entriesPerCategory ||
          !record.del.every((k) => typeof k === 'string' && k.length <= LIMITS.keyLength)) {
        throw bad(field, 'bad_deletions');
      }
      op.del = record.del;
    }
    ops.push(op);
  }
  return ops;
}

// Stores last written or read, with their parsed entries: a push names a few stores, mostly the same
// ones as the push before, and a store's text compared with what is kept spares parsing it again.
// Bounded by the texts' length; the oldest go first.
class ParsedStores {
  constructor(maxChars = 16 * 1024 * 1024) {
    this.maxChars = maxChars;
    this.chars = 0;
    this.byKey = new Map();
  }

  // The entries of `body` (the stored text of that store), handed over: no longer kept, so the
  // caller may change them, and gives them back with written() once stored. A write that never
  // comes (a refused or undone push) costs one parse the next time.
  take(accountId, category, body) {
    const key = `${accountId}\n${category}`;
    const kept = this.byKey.get(key);
    if (kept) {
      this.byKey.delete(key);
      this.chars -= kept.body.length;
      if (kept.body === body) return kept.entries;
    }
    return JSON.parse(body);
  }

  // The same, kept as it is: only to be read.
  peek(accountId, category, body) {
    const key = `${accountId}\n${category}`;
    const kept = this.byKey.get(key);
    if (kept && kept.body === body) return kept.entries;
    const entries = JSON.parse(body);
    this.keep(key, body, entries);
    return entries;
  }

  // `entries` is what `body` reads as, and no longer changed by the caller.
  written(accountId, category, body, entries) { this.keep(`${accountId}\n${category}`, body, entries); }

  keep(key, body, entries) {
    const kept = this.byKey.get(key);
    if (kept) {
      this.chars -= kept.body.length;
      this.byKey.delete(key);
    }
    if (body.length > this.maxChars / 4) return;
    this.byKey.set(key, { body, entries });
    this.chars += body.length;
    if (this.chars <= this.maxChars) return;
    for (const [k, v] of this.byKey) {
      if (this.chars <= this.maxChars) break;
      this.byKey.delete(k);
      this.chars -= v.body.length;
    }
  }
}

// The star count pushed in the currency store must be one the levels can give.
function checkStars(ops, starsMax) {
  for (const op of ops) {
    if (op.category !== 'cr_i') continue;
    for (const source of [op.replace, op.set]) {
      if (!source || !Object.hasOwn(source, 'total_stars')) continue;
      const v = source.total_stars;
      if (!Number.isInteger(v) || v < 0 || v > starsMax) throw bad('data_sync', 'bad_stars');
    }
  }
}

class ProgressStore {
  constructor(db, starsMax = Infinity) {
    this.db = db;
    this.starsMax = starsMax;
    this.parsed = new ParsedStores();
    this.selectAll = db.prepare('SELECT category, body FROM progress WHERE account_id = ? ORDER BY category');
    this.selectOne = db.prepare('SELECT body FROM progress WHERE account_id = ? AND category = ?').pluck();
    this.any = db.prepare('SELECT 1 FROM progress WHERE account_id = ? LIMIT 1').pluck();
    // A store about to be written is found by its row: [rowid, body] or [rowid, bytes].
    this.storedBody = db.prepare('SELECT rowid, body FROM progress WHERE account_id = ? AND category = ?').raw();
    this.storedBytes = db.prepare('SELECT rowid, octet_length(body) FROM progress WHERE account_id = ? AND category = ?').raw();
    this.insert = db.prepare('INSERT INTO progress (account_id, category, body) VALUES (?, ?, ?)');
    this.update = db.prepare('UPDATE progress SET body = ? WHERE rowid = ?');
    this.sizeAll = db.prepare('SELECT progress_bytes FROM accounts WHERE id = ?').pluck();
  }

  // Applies the operations, or throws before writing anything when the stored document would
  // grow past its limit: the whole result is measured first, so an oversized push costs no writes.
  // Only the stores a push names are read, and those it only changes are parsed unless kept.
  apply(accountId, ops) {
    const results = new Map();  // category -> {body, entries, before: bytes stored before, row: its rowid or null}
    for (const op of ops) {
      const known = results.get(op.category);
      let current, before, row = null;
      if (known) {
        ({ before, row } = known);
        current = op.replace ? { ...op.replace } : known.entries;
      } else if (op.replace) {
        const stored = this.storedBytes.get(accountId, op.category);
        before = 0;
        if (stored) [row, before] = stored;
        current = { ...op.replace };
      } else {
        const stored = this.storedBody.get(accountId, op.category);
        before = 0;
        current = {};
        if (stored) {
          row = stored[0];
          before = Buffer.byteLength(stored[1]);
          current = this.parsed.take(accountId, op.category, stored[1]);
        }
      }
      for (const k of Object.keys(op.set)) current[k] = op.set[k];
      for (const k of op.del) delete current[k];
      if (Object.keys(current).length > LIMITS.entriesPerCategory) throw bad('data_sync', 'too_many_entries');
      results.set(op.category, { body: JSON.stringify(current), entries: current, before, row });
    }
    let size = this.sizeAll.get(accountId) || 0;
    for (const r of results.values()) size += Buffer.byteLength(r.body) - r.before;
    if (size > LIMITS.documentBytes) throw bad('data_sync', 'too_large');
    for (const [category, r] of results) {
      if (r.row !== null) this.update.run(r.body, r.row);
      else this.insert.run(accountId, category, r.body);
      this.parsed.written(accountId, category, r.body, r.entries);
    }
  }

  has(accountId) { return this.any.get(accountId) !== undefined; }

  // {category: entries object}
  read(accountId) {
    const out = {};
    for (const row of this.selectAll.all(accountId)) out[row.category] = JSON.parse(row.body);
    return out;
  }

  // The document as the game reads it back: {category: text of the entries}.
  text(accountId) {
    const out = {};
    for (const row of this.selectAll.all(accountId)) out[row.category] = row.body;
    return JSON.stringify(out);
  }

  entry(accountId, category, key, fallback = 0) {
    const body = this.selectOne.get(accountId, category);
    if (body === undefined) return fallback;
    const v = this.parsed.peek(accountId, category, body)[key];
    return v === undefined ? fallback : v;
  }

  // What other players see of a player's progress: stars and the highest unlocked level of the
  // newest world reached.
  stats(accountId) {
    const int = (v) => (Number.isFinite(Number(v)) ? Math.trunc(Number(v)) : 0);
    // A count stored before pushes were bounded is shown within what the levels can give.
    const star = Math.min(this.starsMax, Math.max(0, int(this.entry(accountId, 'cr_i', 'total_stars'))));
    let level = 1;
    for (let w = 1; w <= 3; ++w) {
      const unlock = int(this.entry(accountId, `world${w}_i`, 'unlock'));
      if (unlock >= 1) level = unlock;
    }
    return { star, level };
  }
}

module.exports = { readPush, checkStars, ProgressStore, LIMITS };
