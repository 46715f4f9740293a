'use strict';
// Access tokens of the game's social network: HS256 web tokens {"sub": the social id, "iat", "exp"}
// signed with a key that the network and this server share. The key is a setting
// (GRILLMOOR_SOCIAL_KEY, or the server's `socialKey` option); its default is the one the game's
// social stand-in signs with by default.
const crypto = require('node:crypto');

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

module.exports = { DEFAULT_SOCIAL_KEY, sign, check };
