'use strict';
// node src/main.js [options]: the local game server. Each setting comes from its flag, else from its
// environment variable, else its default (see USAGE). Prints "listening on HOST:PORT" once bound
// (port 0: any free port), then one log line per request on stdout.
const path = require('node:path');
const { createServer } = require('./app');
const { createLog, heldLines, LEVELS } = require('./log');
const { serverKey } = require('./social');

const USAGE = `usage: main.js [options]
  --port N             port to listen on, 0 for any free one (GRILLMOOR_SERVER_PORT; default 8420)
  --host ADDR          address to listen on (GRILLMOOR_SERVER_HOST; default 127.0.0.1)
  --db FILE            the SQLite database file (GRILLMOOR_SERVER_DB; default server/data/server.db)
  --log-level LEVEL    ${LEVELS.join(', ')} (GRILLMOOR_SERVER_LOG_LEVEL; default info)
  --latest-version V   the game version the update check offers (GRILLMOOR_SERVER_LATEST_VERSION; default none)
  --country CODE:NAME  what the country lookup answers (GRILLMOOR_SERVER_COUNTRY; default US:United States)
  --test-controls      open the test controls under /__test (a flag only, so no environment left set opens them)
                       and take the social stand-in's default key
The social key comes from GRILLMOOR_SOCIAL_KEY, else from FILE.social-key beside the database (made on first start).
  --exit-with-stdin    stop when standard input closes
  --help               print this and exit
`;

function parsePort(text, from) {
  const port = Number(text);
  if (text === '' || !Number.isInteger(port) || port < 0 || port > 65535) throw new Error(`${from} takes 0 to 65535, not ${text}`);
  return port;
}

function parseArgs(argv, env) {
  const setting = (name, fallback) => (env[name] !== undefined && env[name] !== '' ? env[name] : fallback);
  const o = {
    port: parsePort(setting('GRILLMOOR_SERVER_PORT', '8420'), 'GRILLMOOR_SERVER_PORT'),
    host: setting('GRILLMOOR_SERVER_HOST', '127.0.0.1'),
    db: setting('GRILLMOOR_SERVER_DB', path.join(__dirname, '..', 'data', 'server.db')),
    logLevel: setting('GRILLMOOR_SERVER_LOG_LEVEL', 'info'),
    latestVersion: setting('GRILLMOOR_SERVER_LATEST_VERSION', ''),
    country: setting('GRILLMOOR_SERVER_COUNTRY', 'US:United States'),
    testControls: false,
    exitWithStdin: false,
  };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${a} needs a value`);
      return argv[++i];
    };
    if (a === '--port') o.port = parsePort(value(), '--port');
    else if (a === '--host') o.host = value();
    else if (a === '--db') o.db = value();
    else if (a === '--log-level') o.logLevel = value();
    else if (a === '--test-controls') o.testControls = true;
    else if (a === '--exit-with-stdin') o.exitWithStdin = true;
    else if (a === '--latest-version') o.latestVersion = value();
    else if (a === '--country') o.country = value();
    else if (a === '--help') {
      process.stdout.write(USAGE);
      process.exit(0);
    } else throw new Error(`unknown option ${a} (--help lists them)`);
  }
  if (!LEVELS.includes(o.logLevel)) throw new Error(`the log level is one of ${LEVELS.join(', ')}, not ${o.logLevel}`);
  return o;
}

async function main() {
  let opts;
  try {
    opts = parseArgs(process.argv.slice(2), process.env);
  } catch (e) {
    process.stderr.write(`grillmoor-server: ${e.message}\n`);
    process.exit(2);
  }
  const out = heldLines((text) => process.stdout.write(text));
  const log = createLog({ level: opts.logLevel, write: out.line });
  let s, key;
  try {
    key = serverKey({ env: process.env, dbFile: opts.db, testControls: opts.testControls });
    s = createServer({ dbFile: opts.db, testControls: opts.testControls, latestVersion: opts.latestVersion,
      country: opts.country, logLevel: opts.logLevel, log: out.line, socialKey: key.key });
    if (key.save) key.save();
  } catch (e) {
    createLog({ write: (line) => process.stderr.write(`${line}\n`) }).error(`grillmoor-server: cannot start: ${e.message}`);
    process.exit(1);
  }
  log.info(`grillmoor-server: database ${opts.db}, log level ${opts.logLevel}${opts.testControls ? ', test controls open' : ''}`);
  log.info(`grillmoor-server: ${key.said}`);
  const port = await s.listen(opts.port, opts.host);
  // Read by the scripts and tests that start the server, so it stays one plain line, after those before it.
  out.flush();
  process.stdout.write(`listening on ${opts.host.includes(':') ? `[${opts.host}]` : opts.host}:${port}\n`);
  let closing = false;
  const stop = async () => {
    if (closing) return;
    closing = true;
    log.info('grillmoor-server: stopping');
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
