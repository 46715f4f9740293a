'use strict';
// node bench/sync-load.js [--clients N] [--seconds S] [--rounds R] [--workers W] [--only server|bare]
// Load on the progress sync: N clients, each a device with its own account holding a progress
// document of 30 stores, push a few changed entries (user_sync_data) as fast as their replies come
// back, first against the game server (src/main.js on a fresh database file), then against bare
// express (bench/bare-express.js) reading the same posts. Rounds alternate the two; each round
// prints both rates, and the last line their medians. Traffic stays on 127.0.0.0/8 and every loop
// ends by its deadline and a request count.
// Goal: the game server at 0.8x of bare express or better (median of alternated rounds, 50 clients).
// Seen on the shared 15-core machine under load 14-25 (5 rounds each): 0.52x before the log copy moved
// to its own thread and the form reader, stores and sizes were reworked (606 vs 1174 req/s); 0.86x to
// 0.98x after (1189 vs 1380, 1438 vs 1469 req/s). Under that load the two client threads themselves
// bound bare express near 1400 req/s: its processor time per request (about 440-520 us against the
// server's 550-650 us) is the stricter yardstick.
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { Worker, isMainThread, parentPort, workerData } = require('node:worker_threads');

const STORES = 30;
const ENTRIES = 25;
const MAX_REQUESTS_PER_CLIENT = 200000;

function post(agent, port, command, fields) {
  const body = new URLSearchParams(fields).toString();
  return new Promise((resolve, reject) => {
    const req = http.request({
      host: '127.0.0.1', port, path: `/apix/${command}`, method: 'POST', agent,
      headers: { 'content-type': 'application/x-www-form-urlencoded', 'content-length': Buffer.byteLength(body) },
    }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => {
        try {
          resolve(JSON.parse(Buffer.concat(chunks).toString()));
        } catch (e) {
          reject(new Error(`${command}: HTTP ${res.statusCode}, not JSON`));
        }
      });
    });
    req.on('error', reject);
    req.setNoDelay(true);
    req.end(body);
  });
}

// The whole document a device pushes first: counters, flags and the upgrade records' arrays.
function wholeDocument(seed) {
  const doc = {};
  for (let s = 0; s < STORES; ++s) {
    const entries = {};
    for (let e = 0; e < ENTRIES; ++e) entries[`key_${e}`] = e % 5 === 0 ? [e, seed % 7, 1, 2] : e % 3 === 0 ? `text ${seed}` : seed * 31 + e;
    doc[`store${s}_i`] = { ch: JSON.stringify(entries) };
  }
  return JSON.stringify(doc);
}

// A push of pending changes, as the game sends one after a level: a few entries of three stores
// changed, now and then one deleted.
function changes(n) {
  const doc = {};
  for (let k = 0; k < 3; ++k) {
    const store = `store${(n * 3 + k * 7) % STORES}_i`;
    const record = { ch: { [`key_${n % ENTRIES}`]: n, [`key_${(n + 11) % ENTRIES}`]: n * 2 } };
    if (n % 10 === 0) record.del = [`key_${(n + 5) % ENTRIES}`];
    doc[store] = JSON.stringify(record);
  }
  return JSON.stringify(doc);
}

async function client(port, index, deadline, warmUntil) {
  // One loopback address per client: the server bounds new accounts per address.
  const localAddress = `127.0.${1 + Math.floor(index / 250)}.${1 + (index % 250)}`;
  const agent = new http.Agent({ keepAlive: true, maxSockets: 1, localAddress });
  const deviceId = `bench-${process.pid}-${index}`;
  const login = await post(agent, port, 'user_login_by_device_id', {
    device_id: deviceId, username: deviceId, user_id: '0', client_info: '{"os":"Linux","device_name":"bench"}',
    basic_info: '{"last_time_sync":""}',
  });
  if (login.status !== '0') throw new Error(`login refused: ${JSON.stringify(login)}`);
  const id = { device_id: deviceId, user_id: String(login.data.user_id), username: deviceId, login_type: '0' };
  const first = await post(agent, port, 'user_sync_data', { ...id, data_sync: wholeDocument(index), last_time_sync: '', is_force_update: '1' });
  if (first.status !== '0') throw new Error(`first push refused: ${JSON.stringify(first)}`);
  let last = first.data.last_time_sync;
  let counted = 0, refused = 0;
  for (let n = 1; n <= MAX_REQUESTS_PER_CLIENT && Date.now() < deadline; ++n) {
    const reply = await post(agent, port, 'user_sync_data', { ...id, data_sync: changes(n), last_time_sync: last, is_force_update: '0' });
    if (reply.status !== '0') ++refused;
    else last = reply.data.last_time_sync;
    if (Date.now() >= warmUntil && Date.now() < deadline) ++counted;
  }
  agent.destroy();
  return { counted, refused };
}

if (!isMainThread) {
  const { port, first, count, deadline, warmUntil } = workerData;
  const runs = [];
  for (let i = first; i < first + count; ++i) runs.push(client(port, i, deadline, warmUntil));
  Promise.all(runs).then(
    (results) => parentPort.postMessage({ counted: results.reduce((a, r) => a + r.counted, 0), refused: results.reduce((a, r) => a + r.refused, 0) }),
    (e) => parentPort.postMessage({ error: e.message }));
  return;
}

function parseArgs(argv) {
  const o = { clients: 50, seconds: 5, rounds: 3, workers: 2, only: '' };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    const value = () => argv[++i];
    if (a === '--clients') o.clients = Number(value());
    else if (a === '--seconds') o.seconds = Number(value());
    else if (a === '--rounds') o.rounds = Number(value());
    else if (a === '--workers') o.workers = Number(value());
    else if (a === '--only') o.only = value();
    else throw new Error(`unknown option ${a}`);
  }
  for (const k of ['clients', 'seconds', 'rounds', 'workers']) if (!(o[k] > 0) || o[k] > 1000) throw new Error(`--${k} takes 1 to 1000`);
  if (o.clients > 5000) throw new Error('--clients takes at most 5000');
  if (!['', 'server', 'bare'].includes(o.only)) throw new Error('--only takes server or bare');
  return o;
}

// Starts a program that prints "listening on HOST:PORT" and answers the port; its output goes to a
// file, as a server's log would, so reading it costs the load nothing.
function startProgram(args, logFile) {
  const out = fs.openSync(logFile, 'w');
  // GRILLMOOR_BENCH_NODE_ARGS: options for node running the measured program (--cpu-prof, say).
  const nodeArgs = (process.env.GRILLMOOR_BENCH_NODE_ARGS || '').split(' ').filter(Boolean);
  const child = spawn(process.execPath, [...nodeArgs, ...args], { stdio: ['pipe', out, 'inherit'] });
  fs.closeSync(out);
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const look = () => {
      const m = /listening on [^\n]*:(\d+)\n/.exec(fs.readFileSync(logFile, 'utf8'));
      if (m) return resolve({ child, port: Number(m[1]) });
      if (child.exitCode !== null || Date.now() - started > 10000) {
        child.kill();
        return reject(new Error(`${args.join(' ')} did not start`));
      }
      setTimeout(look, 20);
    };
    look();
  });
}

function stopProgram(child) {
  return new Promise((resolve) => {
    if (child.exitCode !== null) return resolve();
    const timer = setTimeout(() => child.kill('SIGKILL'), 3000);
    child.once('exit', () => {
      clearTimeout(timer);
      resolve();
    });
    child.kill('SIGTERM');
  });
}

// The processor time a process has used, in microseconds (Linux only; null elsewhere).
function cpuMicros(pid) {
  try {
    const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
    return ((Number(fields[11]) + Number(fields[12])) * 1e6) / 100;  // utime + stime, in ticks of 1/100 s
  } catch {
    return null;
  }
}

async function measure(port, o, pid) {
  const warmUntil = Date.now() + 1000;
  const deadline = warmUntil + o.seconds * 1000;
  // What the measured program spends on a request: a busy machine moves the rates more than this.
  let cpuFrom = null, cpuTo = null;
  setTimeout(() => { cpuFrom = cpuMicros(pid); }, warmUntil - Date.now());
  setTimeout(() => { cpuTo = cpuMicros(pid); }, deadline - Date.now());
  const per = Math.ceil(o.clients / o.workers);
  const parts = [];
  for (let w = 0, first = 0; first < o.clients; ++w, first += per) {
    const count = Math.min(per, o.clients - first);
    parts.push(new Promise((resolve, reject) => {
      const worker = new Worker(__filename, { workerData: { port, first, count, deadline, warmUntil } });
      worker.once('message', (m) => (m.error ? reject(new Error(m.error)) : resolve(m)));
      worker.once('error', reject);
    }));
  }
  const results = await Promise.all(parts);
  const counted = results.reduce((a, r) => a + r.counted, 0);
  const refused = results.reduce((a, r) => a + r.refused, 0);
  if (refused > 0) throw new Error(`${refused} pushes were refused`);
  return { rate: counted / o.seconds, cpu: cpuFrom !== null && cpuTo !== null ? (cpuTo - cpuFrom) / counted : null };
}

async function round(kind, o, dir) {
  const here = path.join(__dirname, '..');
  const args = kind === 'server'
    ? [path.join(here, 'src', 'main.js'), '--port', '0', '--db', path.join(dir, `bench-${Date.now()}.db`), '--exit-with-stdin']
    : [path.join(__dirname, 'bare-express.js')];
  const { child, port } = await startProgram(args, path.join(dir, `${kind}.log`));
  try {
    return await measure(port, o, child.pid);
  } finally {
    await stopProgram(child);
  }
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

async function main() {
  const o = parseArgs(process.argv.slice(2));
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'grillmoor-sync-load-'));
  const kinds = o.only ? [o.only] : ['server', 'bare'];
  const rates = { server: [], bare: [] };
  const cpus = { server: [], bare: [] };
  const cpuText = (us) => (us === null ? '' : ` (${Math.round(us)} us of its processor each)`);
  try {
    for (let r = 0; r < o.rounds; ++r) {
      // Alternated, so that a machine busy for a while weighs on both.
      for (const kind of r % 2 ? [...kinds].reverse() : kinds) {
        const { rate, cpu } = await round(kind, o, dir);
        rates[kind].push(rate);
        cpus[kind].push(cpu);
      }
      console.log(`round ${r + 1}: ${kinds.map((k) => `${k} ${Math.round(rates[k][r])} req/s${cpuText(cpus[k][r])}`).join(', ')}`);
    }
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
  const line = kinds.map((k) => `${k === 'server' ? 'game server user_sync_data' : 'bare express'} ${Math.round(median(rates[k]))} req/s`);
  const ratio = o.only ? '' : ` (server at ${(median(rates.server) / median(rates.bare)).toFixed(2)}x of bare express)`;
  console.log(`median of ${o.rounds}, ${o.clients} clients: ${line.join(', ')}${ratio}`);
}

main().catch((e) => {
  console.error(`sync-load: ${e.message}`);
  process.exit(1);
});
