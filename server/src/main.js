'use strict';
// node src/main.js [--port N] [--db FILE] [--test-controls] [--exit-with-stdin] [--latest-version V] [--country CODE:NAME]
// Listens on 127.0.0.1 and prints "listening on 127.0.0.1:PORT" once bound (--port 0: any free port).
const path = require('node:path');
const { createServer } = require('./app');

function parseArgs(argv) {
  const o = { port: 8420, db: path.join(__dirname, '..', 'data', 'server.db'), testControls: false, exitWithStdin: false, latestVersion: '',
    country: 'US:United States' };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${a} needs a value`);
      return argv[++i];
    };
    if (a === '--port') {
      o.port = Number(value());
      if (!Number.isInteger(o.port) || o.port < 0 || o.port > 65535) throw new Error('--port takes 0 to 65535');
    } else if (a === '--db') o.db = value();
    else if (a === '--test-controls') o.testControls = true;
    else if (a === '--exit-with-stdin') o.exitWithStdin = true;
    else if (a === '--latest-version') o.latestVersion = value();
    else if (a === '--country') o.country = value();
    else if (a === '--help') {
      process.stdout.write('usage: main.js [--port N] [--db FILE] [--test-controls] [--exit-with-stdin] [--latest-version V] [--country CODE:NAME]\n');
      process.exit(0);
    } else throw new Error(`unknown option ${a}`);
  }
  return o;
}

async function main() {
  let opts;
  try {
    opts = parseArgs(process.argv.slice(2));
  } catch (e) {
    process.stderr.write(`grillmoor-server: ${e.message}\n`);
    process.exit(2);
  }
  const s = createServer({ dbFile: opts.db, testControls: opts.testControls, latestVersion: opts.latestVersion, country: opts.country });
  const port = await s.listen(opts.port);
  process.stdout.write(`listening on 127.0.0.1:${port}\n`);
  let closing = false;
  const stop = async () => {
    if (closing) return;
    closing = true;
    const timer = setTimeout(() => process.exit(0), 2000);
    timer.unref();
    await s.close();
    process.exit(0);
  };
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
  // A test that starts the server holds its stdin; when the test goes away, so does the server.
  if (opts.exitWithStdin) {
    process.stdin.on('end', stop);
    process.stdin.on('error', stop);
    process.stdin.resume();
  }
}

main().catch((e) => {
  process.stderr.write(`grillmoor-server: ${e.message}\n`);
  process.exit(1);
});
