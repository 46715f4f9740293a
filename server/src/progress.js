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

function entries(map, field) {
  if (!isPlainObject(map)) throw bad(field, 'wrong_shape');
  const keys = Object.keys(map);
  if (keys.length > LIMITS.entriesPerCategory) throw bad(field, 'too_many_entries');
  for (const k of keys) {
    if (k.length === 0 || k.length > LIMITS.keyLength || !validValue(map[k])) throw bad(field, 'bad_entry');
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
      if (typeof record.ch === 'string') op.replace = entries(record.ch === '' ? {} : parseText(record.ch, field), field);
      else op.set = entries(record.ch, field);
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

class ProgressStore {
  constructor(db) {
    this.db = db;
    this.selectAll = db.prepare('SELECT category, body FROM progress WHERE account_id = ? ORDER BY category');
    this.selectOne = db.prepare('SELECT body FROM progress WHERE account_id = ? AND category = ?');
    this.upsert = db.prepare(`INSERT INTO progress (account_id, category, body) VALUES (?, ?, ?)
                              ON CONFLICT (account_id, category) DO UPDATE SET body = excluded.body`);
    this.sizes = db.prepare('SELECT category, LENGTH(CAST(body AS BLOB)) AS n FROM progress WHERE account_id = ?');
  }

  // Applies the operations, or throws before writing anything when the stored document would
  // grow past its limit: the whole result is measured first, so an oversized push costs no writes.
  apply(accountId, ops) {
    const bodies = new Map();
    for (const op of ops) {
      let current = op.replace;
      if (!current) {
        const known = bodies.get(op.category);
        const row = known === undefined ? this.selectOne.get(accountId, op.category) : null;
        current = known !== undefined ? JSON.parse(known) : row ? JSON.parse(row.body) : {};
      } else {
        current = { ...current };
      }
      for (const [k, v] of Object.entries(op.set)) current[k] = v;
      for (const k of op.del) delete current[k];
      if (Object.keys(current).length > LIMITS.entriesPerCategory) throw bad('data_sync', 'too_many_entries');
      bodies.set(op.category, JSON.stringify(current));
    }
    let size = 0;
    for (const row of this.sizes.all(accountId)) if (!bodies.has(row.category)) size += row.n;
    for (const body of bodies.values()) size += Buffer.byteLength(body);
    if (size > LIMITS.documentBytes) throw bad('data_sync', 'too_large');
    for (const [category, body] of bodies) this.upsert.run(accountId, category, body);
  }

  has(accountId) { return this.selectAll.all(accountId).length > 0; }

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
    const row = this.selectOne.get(accountId, category);
    if (!row) return fallback;
    const v = JSON.parse(row.body)[key];
    return v === undefined ? fallback : v;
  }

  // What other players see of a player's progress: stars and the highest unlocked level of the
  // newest world reached.
  stats(accountId) {
    const int = (v) => (Number.isFinite(Number(v)) ? Math.trunc(Number(v)) : 0);
    const star = int(this.entry(accountId, 'cr_i', 'total_stars'));
    let level = 1;
    for (let w = 1; w <= 3; ++w) {
      const unlock = int(this.entry(accountId, `world${w}_i`, 'unlock'));
      if (unlock >= 1) level = unlock;
    }
    return { star, level };
  }
}

module.exports = { readPush, ProgressStore, LIMITS };
