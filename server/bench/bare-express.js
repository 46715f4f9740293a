'use strict';
// The yardstick for sync-load.js: express alone, reading the same form posts and answering an envelope
// of the same shape, with no database, log or checks. Prints "listening on HOST:PORT" once bound.
const express = require('express');

const app = express();
app.disable('x-powered-by');
app.set('etag', false);
const form = express.urlencoded({ extended: false, limit: '6mb', parameterLimit: 64 });
app.post('/apix/:command', form, (req, res) => {
  const body = req.body || {};
  res.json({ status: '0', data: { user_id: Number(body.user_id) || 1, last_time_sync: new Date().toISOString(), fullname: 'Chef1', avatar_id: 1 }, msg: '', msg_params: '{}' });
});
const server = app.listen(0, '127.0.0.1', () => process.stdout.write(`listening on 127.0.0.1:${server.address().port}\n`));
process.stdin.on('end', () => process.exit(0));
process.on('SIGTERM', () => process.exit(0));
process.stdin.resume();
