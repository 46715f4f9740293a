'use strict';
// The server's own form reader and reply writer against express's: the same fields, refusals,
// headers and bytes, and the bodies it does not read itself left to express's reader.
const test = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const zlib = require('node:zlib');
const express = require('express');
const { formReader, sendJson } = require('../src/form');

const LIMIT = 2048;

// One app, two routes: "/ours" reads with formReader, "/express" with express.urlencoded alone.
// Each answers what it read, or the refusal's status and type.
async function readers(t) {
  const fallbackUses = { count: 0 };
  const reference = express.urlencoded({ extended: false, limit: LIMIT, parameterLimit: 64 });
  const counted = (req, res, next) => {
    ++fallbackUses.count;
    reference(req, res, next);
  };
  const app = express();
  app.post('/ours', formReader({ limit: LIMIT, parameterLimit: 64, fallback: counted }), (req, res) => res.json({ body: req.body || {} }));
  app.post('/express', reference, (req, res) => res.json({ body: req.body || {} }));
  // eslint-disable-next-line no-unused-vars
  app.use((err, req, res, next) => res.status(err.status || 500).json({ refused: err.type || 'none', status: err.status }));
  const server = http.createServer(app);
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  t.after(() => new Promise((resolve) => server.close(resolve)));
  return { port: server.address().port, fallbackUses };
}

// Posts `body` (a Buffer, or a list of Buffers written apart) with `headers`; answers status and text.
function post(port, path, headers, body) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path, method: 'POST', headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, text: Buffer.concat(chunks).toString() }));
    });
    req.on('error', reject);
    const parts = Array.isArray(body) ? body : [body];
    (async () => {
      for (const part of parts) {
        req.write(part);
        await new Promise((r) => setTimeout(r, 20));
      }
      req.end();
    })();
  });
}

const FORM = 'application/x-www-form-urlencoded';
const sized = (type, body) => ({ 'content-type': type, 'content-length': String(Buffer.byteLength(body)) });

test('a form is read to the same fields and refusals as express reads it, and only plain forms are read by the server itself', async (t) => {
  const { port, fallbackUses } = await readers(t);
  const manyFields = (n) => Array.from({ length: n }, (_, i) => `f${i}=${i}`).join('&');
  const gzipped = zlib.gzipSync('a=1&b=2');
  // name | headers | body | read by the server itself
  const cases = [
    ['plain fields', sized(FORM, 'a=1&b=two'), 'a=1&b=two', true],
    ['escapes, pluses and a broken escape', sized(FORM, 'n=Ana+Cook&x=%E2%9C%93&y=%ZZ&=v&k'), 'n=Ana+Cook&x=%E2%9C%93&y=%ZZ&=v&k', true],
    ['a repeated field', sized(FORM, 'a=1&a=2'), 'a=1&a=2', true],
    ['a field named like a prototype', sized(FORM, '__proto__=x&constructor=y'), '__proto__=x&constructor=y', true],
    ['an empty body', sized(FORM, ''), '', true],
    ['a byte-order mark first', sized(FORM, '\ufeffa=1'), '\ufeffa=1', true],
    ['bytes that are not UTF-8', { 'content-type': FORM, 'content-length': '5' }, Buffer.from([0x61, 0x3d, 0xff, 0xfe, 0x62]), true],
    ['64 fields', sized(FORM, manyFields(64)), manyFields(64), true],
    ['65 fields', sized(FORM, manyFields(65)), manyFields(65), true],
    ['the charset fetch names', sized(`${FORM};charset=UTF-8`, 'a=1'), 'a=1', true],
    ['upper-case type', sized('Application/X-WWW-Form-Urlencoded', 'a=1'), 'a=1', true],
    ['a body sent in pieces', sized(FORM, 'first=one&second=two'), [Buffer.from('first=o'), Buffer.from('ne&second=two')], true],
    ['another charset', sized(`${FORM}; charset=latin1`, 'a=1'), 'a=1', false],
    ['another type', sized('text/plain', 'a=1'), 'a=1', false],
    ['no type', { 'content-length': '3' }, 'a=1', false],
    ['compressed', { 'content-type': FORM, 'content-encoding': 'gzip', 'content-length': String(gzipped.length) }, gzipped, false],
    ['sent in chunks', { 'content-type': FORM, 'transfer-encoding': 'chunked' }, 'a=1', false],
    ['longer than the limit', sized(FORM, `a=${'x'.repeat(LIMIT)}`), `a=${'x'.repeat(LIMIT)}`, true],
  ];
  for (const [name, headers, body, ours] of cases) {
    const raw = typeof body === 'string' ? Buffer.from(body) : body;
    const before = fallbackUses.count;
    const mine = await post(port, '/ours', headers, raw);
    const theirs = await post(port, '/express', headers, raw);
    assert.deepEqual(mine, theirs, name);
    assert.equal(fallbackUses.count === before, ours, `${name}: ${ours ? 'read by the server' : 'left to express'}`);
  }
});

test('a reply is written with the status, headers and bytes of express\'s res.json', async (t) => {
  const app = express();
  app.disable('x-powered-by');
  app.set('etag', false);
  const reply = { status: '0', data: { fullname: 'Chef Zoë ✓', n: 7, list: [1, 'two'], none: null }, msg: '', msg_params: '{}' };
  app.get('/ours', (req, res) => sendJson(res, reply));
  app.get('/express', (req, res) => res.json(reply));
  const server = http.createServer(app);
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  t.after(() => new Promise((resolve) => server.close(resolve)));
  const get = (path) => new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port: server.address().port, path }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => {
        const headers = [];
        for (let i = 0; i < res.rawHeaders.length; i += 2) if (res.rawHeaders[i] !== 'Date') headers.push(res.rawHeaders.slice(i, i + 2));
        resolve({ status: res.statusCode, headers, body: Buffer.concat(chunks) });
      });
    }).on('error', reject);
  });
  const mine = await get('/ours');
  assert.deepEqual(mine, await get('/express'));
  assert.deepEqual(JSON.parse(mine.body.toString()), reply);
});
