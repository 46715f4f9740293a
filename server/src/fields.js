'use strict';
// Readers of form fields. Each throws a Refusal naming the field when it is missing or malformed.
const { Refusal, STATUS } = require('./envelope');
const names = require('./names');

function bad(name, why) {
  return new Refusal(STATUS.BAD_FIELD, 'bad_field', { field: name, reason: why });
}

function raw(form, name, optional) {
  const v = form[name];
  if (v === undefined) {
    if (optional) return undefined;
    throw bad(name, 'missing');
  }
  if (typeof v !== 'string') throw bad(name, 'repeated');
  return v;
}

// A text field. `max` counts characters; control characters are refused.
function text(form, name, { max = 256, min = 0, optional = false, fallback = '' } = {}) {
  const v = raw(form, name, optional);
  if (v === undefined) return fallback;
  // Counted in characters, not UTF-16 units: a text is spread into them only when its length in
  // units cannot settle it (a character is one or two units).
  if (v.length > max && [...v].length > max) throw bad(name, 'too_long');
  if (min > 0 && v.length < 2 * min && [...v].length < min) throw bad(name, 'too_short');
  if (/[\u0000-\u001f\u007f]/.test(v)) throw bad(name, 'control_character');
  return v;
}

// A name others read (see names.js), trimmed, of `min` to `max` characters.
function name(form, field, { max, min = 1 }) {
  const v = text(form, field, { max: 4 * max }).trim();
  const why = names.refusal(v);
  if (why) throw bad(field, why);
  const n = names.length(v);
  if (n > max) throw bad(field, 'too_long');
  if (n < min) throw bad(field, 'too_short');
  return v;
}

// A decimal integer field within [min, max].
function int(form, name, { min = -2147483648, max = 2147483647, optional = false, fallback = 0 } = {}) {
  const v = raw(form, name, optional);
  if (v === undefined) return fallback;
  if (!/^-?\d{1,10}$/.test(v.trim())) throw bad(name, 'not_integer');
  const n = Number(v.trim());
  if (n < min || n > max) throw bad(name, 'out_of_range');
  return n;
}

// A field holding JSON text; `check` validates the parsed value and answers it (or throws).
function json(form, name, { max = 65536, optional = false, fallback = undefined, check = (x) => x } = {}) {
  const v = raw(form, name, optional);
  if (v === undefined) return fallback;
  if (v.length > max) throw bad(name, 'too_long');
  let parsed;
  try {
    parsed = JSON.parse(v);
  } catch {
    throw bad(name, 'not_json');
  }
  const checked = check(parsed);
  if (checked === undefined) throw bad(name, 'wrong_shape');
  return checked;
}

const deviceId = (form) => text(form, 'device_id', { min: 1, max: 128 });

// A JSON array of integer ids, at most `max` of them, duplicates dropped.
function idList(form, name, { max = 200 } = {}) {
  return json(form, name, {
    check: (x) => {
      if (!Array.isArray(x) || x.length > max) return undefined;
      const ids = [];
      for (const e of x) {
        const n = typeof e === 'string' && /^-?\d{1,10}$/.test(e) ? Number(e) : e;
        if (!Number.isInteger(n)) return undefined;
        if (!ids.includes(n)) ids.push(n);
      }
      return ids;
    },
  });
}

module.exports = { text, name, int, json, deviceId, idList, bad };
