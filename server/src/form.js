'use strict';
// Reading the form of a command. The game posts plain UTF-8 forms with their length given; those are
// read here in a few steps, to the same fields, limits and refusals as express's urlencoded reader,
// which its machinery (type and charset parsing, a decoder and a bound callback per request) made
// cost about a quarter of a whole sync. Any other body (another type or charset, compressed, sent in
// chunks) goes to that reader as before.
const querystring = require('node:querystring');

// The content types read here, as they come lower-cased: what the game's HTTP client and the tests'
// fetch send.
const PLAIN = new Set([
  'application/x-www-form-urlencoded',
  'application/x-www-form-urlencoded; charset=utf-8',
  'application/x-www-form-urlencoded;charset=utf-8',
]);

function refusal(status, message, type) {
  const e = new Error(message);
  e.status = status;
  e.statusCode = status;
  e.expose = true;
  e.type = type;
  return e;
}

// Fields of `text` as the urlencoded reader gives them: a leading byte-order mark dropped, more than
// `parameterLimit` fields refused, an empty body no fields.
function fields(text, parameterLimit) {
  const body = text.charCodeAt(0) === 0xfeff ? text.slice(1) : text;
  if (body.length === 0) return {};
  let count = 0;
  for (let at = body.indexOf('&'); at !== -1; at = body.indexOf('&', at + 1)) {
    if (++count === parameterLimit) throw refusal(413, 'too many parameters', 'parameters.too.many');
  }
  return querystring.parse(body, undefined, undefined, { maxKeys: parameterLimit });
}

// Passes `err` on once the rest of the body is read off (or the client is gone), as the reader does,
// so that the answer reaches a client still sending and the connection stays usable.
function refuse(req, err, next) {
  if (req.complete || req.destroyed) return next(err);
  let passed = false;
  const pass = () => {
    if (passed) return;
    passed = true;
    next(err);
  };
  req.once('end', pass);
  req.once('close', pass);
  req.resume();
}

const CLOSE_AFTER_MS = 2000;

// An answer given before its body is read closes the connection once it is out: read off whole, a
// client sending such bodies in a loop would hold the server from everyone else.
function closeUnread(req, res) {
  const socket = req.socket;
  res.setHeader('Connection', 'close');
  res.once('finish', () => {
    // Closed at once, a socket with unread bytes is reset, and the reset can take the answer with it
    // on its way: the rest is left unread, and the socket closed when the client has had time to read.
    socket.removeListener('finish', socket.destroy);
    socket.pause();
    setTimeout(() => socket.destroy(), CLOSE_AFTER_MS).unref();
  });
}

// A body past the limit is answered at once.
function tooLarge(req, res, next) {
  closeUnread(req, res);
  next(refusal(413, 'request entity too large', 'entity.too.large'));
}

// For an answer that never reads its body (an unknown path or command): a body still coming is left unread.
function leaveBodyUnread(req, res) {
  const h = req.headers;
  const coming = h['transfer-encoding'] !== undefined || (h['content-length'] !== undefined && h['content-length'] !== '0');
  if (coming && !req.complete) closeUnread(req, res);
}

function declaredOver(req, limit) {
  const length = req.headers['content-length'];
  return length !== undefined && /^\d+$/.test(length) && Number(length) > limit;
}

// Refuses any request whose stated length is past `limit` before it is routed, whatever it asks.
function lengthGuard(limit) {
  return (req, res, next) => {
    if (!declaredOver(req, limit)) return next();
    if (req.params && req.params.command !== undefined) res.locals.command = req.params.command;
    return tooLarge(req, res, next);
  };
}

// Hands a body of no stated length to `reader`, refusing it as soon as more than `limit` bytes came.
function bounded(req, res, next, limit, reader) {
  let received = 0;
  let refused = false;
  const onData = (chunk) => {
    received += chunk.length;
    if (received <= limit) return;
    refused = true;
    req.removeListener('data', onData);
    tooLarge(req, res, next);
  };
  const cleanup = () => req.removeListener('data', onData);
  req.on('data', onData);
  req.once('end', cleanup);
  reader(req, res, (err) => {
    cleanup();
    // Its reader gives up too once the connection closes: the answer is already out.
    if (!refused) next(err);
  });
}

// A middleware like express.urlencoded({extended: false, limit, parameterLimit}); `fallback` is
// that reader, for the bodies not read here.
function formReader({ limit, parameterLimit, fallback }) {
  return function readForm(req, res, next) {
    const h = req.headers;
    const type = h['content-type'];
    const length = h['content-length'];
    if (declaredOver(req, limit)) return tooLarge(req, res, next);
    if (length === undefined) return bounded(req, res, next, limit, fallback);
    if (type === undefined || !PLAIN.has(type.toLowerCase()) || h['transfer-encoding'] !== undefined ||
        (h['content-encoding'] !== undefined && h['content-encoding'].toLowerCase() !== 'identity') ||
        length === undefined || !/^\d{1,10}$/.test(length)) {
      return fallback(req, res, next);
    }
    const expected = Number(length);
    const chunks = [];
    let received = 0;
    let finished = false;
    const finish = (err) => {
      if (finished) return;
      finished = true;
      req.removeListener('data', onData);
      req.removeListener('end', onEnd);
      req.removeListener('aborted', onAborted);
      req.removeListener('error', onAborted);
      if (err) return refuse(req, err, next);
      let body;
      try {
        const text = chunks.length === 1 ? chunks[0].toString('utf8') : Buffer.concat(chunks, received).toString('utf8');
        body = fields(text, parameterLimit);
      } catch (e) {
        return next(e.type ? e : refusal(400, e.message, 'entity.parse.failed'));
      }
      req.body = body;
      next();
    };
    const onData = (chunk) => {
      received += chunk.length;
      if (received > expected) return finish(refusal(400, 'request size did not match content length', 'request.size.invalid'));
      chunks.push(chunk);
    };
    const onEnd = () => finish(received === expected ? null
      : refusal(400, 'request size did not match content length', 'request.size.invalid'));
    const onAborted = () => finish(refusal(400, 'request aborted', 'request.aborted'));
    req.on('data', onData);
    req.on('end', onEnd);
    req.on('aborted', onAborted);
    req.on('error', onAborted);
  };
}

// What express's res.json answers for `value` with the server's settings (no ETag, no JSON
// spacing), written without its steps: the same status, headers and bytes.
function sendJson(res, value) {
  const text = JSON.stringify(value);
  res.setHeader('Content-Type', 'application/json; charset=utf-8');
  res.setHeader('Content-Length', Buffer.byteLength(text));
  res.end(text);
}

module.exports = { formReader, lengthGuard, leaveBodyUnread, sendJson, fields };
