'use strict';
// Access tokens of the game's social network: HS256 web tokens {"sub": the social id, "iat", "exp"}
// signed with a key that the network and this server share. The key is a setting
// (GRILLMOOR_SOCIAL_KEY, or the server's `socialKey` option). The key the game's social stand-in
// signs with by default is in the game's source, so only a server with test controls takes it;
// any other makes a key of its own on first start and keeps it beside its database.
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const DEFAULT_SOCIAL_KEY = 'grillmoor-social-stand-in-key';
// A token issued a little ahead of this clock is still taken: the two clocks are not one.
const CLOCK_SKEW_S = 300;

const b64url = (buf) => Buffer.from(buf).toString('base64url');

function sign(key, sub, { iat = Math.floor(Date.now() / 1000), lifetime = 3600, exp } = {}) {
  const header = b64url(JSON.stringify({ alg: 'HS256', typ: 'JWT' }));
  const payload = b64url(JSON.stringify({ sub, iat, exp: exp ?? iat + lifetime }));
  const mac = crypto.createHmac('sha256', key).update(`${header}.${payload}`).digest();
  return `${header}.${payload}.${b64url(mac)}`;
}

function parsePart(text) {
  if (!/^[A-Za-z0-9_-]+$/.test(text)) return null;
  try {
    const v = JSON.parse(Buffer.from(text, 'base64url').toString('utf8'));
    return v !== null && typeof v === 'object' && !Array.isArray(v) ? v : null;
  } catch {
    return null;
  }
}

// Why the token does not prove `sub` now, or '' when it does.
function check(key, token, sub, nowMs = Date.now()) {
  const parts = typeof token === 'string' ? token.split('.') : [];
  if (parts.length !== 3) return 'not_a_token';
  const [h, p, s] = parts;
  const header = parsePart(h);
  if (!header || header.alg !== 'HS256') return 'not_a_token';
  const expected = crypto.createHmac('sha256', key).update(`${h}.${p}`).digest();
  const given = /^[A-Za-z0-9_-]+$/.test(s) ? Buffer.from(s, 'base64url') : Buffer.alloc(0);
  if (given.length !== expected.length || !crypto.timingSafeEqual(given, expected)) return 'bad_signature';
  const payload = parsePart(p);
  if (!payload || typeof payload.sub !== 'string' || !Number.isInteger(payload.exp)) return 'not_a_token';
  const now = Math.floor(nowMs / 1000);
  if (payload.exp <= now) return 'expired';
  if (Number.isInteger(payload.iat) && payload.iat > now + CLOCK_SKEW_S) return 'not_yet_valid';
  if (payload.sub !== sub) return 'other_account';
  return '';
}

// The key a server started with these settings signs with, the line that says where it came from,
// and for a key made now, `save` to keep it.
function serverKey({ env = process.env, dbFile, testControls }) {
  const given = env.GRILLMOOR_SOCIAL_KEY;
  if (given !== undefined && given !== '') {
    if (given === DEFAULT_SOCIAL_KEY && !testControls) {
      throw new Error('GRILLMOOR_SOCIAL_KEY is the key in the game\'s source; set a key of your own');
    }
    return { key: given, said: 'social key from GRILLMOOR_SOCIAL_KEY' };
  }
  if (testControls) return { key: DEFAULT_SOCIAL_KEY, said: 'social key: the stand-in\'s default (test controls open)' };
  if (!dbFile || dbFile === ':memory:') {
    return { key: crypto.randomBytes(32).toString('base64url'), said: 'social key: made for this run only (no database file)' };
  }
  const file = `${dbFile}.social-key`;
  let kept = '';
  try {
    kept = fs.readFileSync(file, 'utf8').trim();
  } catch (e) {
    if (e.code !== 'ENOENT') throw new Error(`cannot read the social key ${file}: ${e.message}`);
  }
  if (kept.length >= 32) return { key: kept, said: `social key from ${file}` };
  if (kept !== '') throw new Error(`the social key ${file} is too short; remove it to make a new one`);
  const key = crypto.randomBytes(32).toString('base64url');
  // Kept once the database has opened, so a server that cannot start leaves nothing beside it:
  // written whole or not at all, readable by the server's user only.
  const save = () => {
    const temp = `${file}.${process.pid}.tmp`;
    fs.writeFileSync(temp, `${key}\n`, { mode: 0o600, flag: 'wx' });
    fs.renameSync(temp, file);
  };
  return { key, said: `social key: made one and kept it in ${file}`, save };
}

module.exports = { DEFAULT_SOCIAL_KEY, sign, check, serverKey };
