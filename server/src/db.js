'use strict';
// The server's one SQLite file: accounts, devices, progress, mail, teams and the weekly events.
const fs = require('node:fs');
const path = require('node:path');
const Database = require('better-sqlite3');
const { nameKey } = require('./names');

const SCHEMA = `
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  kind INTEGER NOT NULL DEFAULT 0,          -- 0 device account, 1 social-network account
  cloud_name TEXT UNIQUE,                   -- the social-network id of a kind 1 account
  fullname TEXT NOT NULL DEFAULT '',
  avatar_id INTEGER NOT NULL DEFAULT 1,
  avatar_url TEXT NOT NULL DEFAULT '',
  avatar_frame INTEGER NOT NULL DEFAULT 1,
  ref_code TEXT NOT NULL DEFAULT '',
  country TEXT NOT NULL DEFAULT '',
  app_version TEXT NOT NULL DEFAULT '',
  start_version TEXT NOT NULL DEFAULT '',
  is_bot INTEGER NOT NULL DEFAULT 0,
  created TEXT NOT NULL,
  last_device TEXT NOT NULL DEFAULT '',     -- the device whose push the stored progress is
  last_time_sync TEXT NOT NULL DEFAULT '',
  other_info TEXT NOT NULL DEFAULT '{}'     -- that device's {"os","language","device_name"}
);
CREATE TABLE IF NOT EXISTS devices (
  device_id TEXT PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES accounts(id),  -- the device's own device account
  created TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS sessions (         -- which devices have logged in to which accounts
  device_id TEXT NOT NULL,
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  PRIMARY KEY (device_id, account_id)
);
CREATE TABLE IF NOT EXISTS progress (
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  category TEXT NOT NULL,
  body TEXT NOT NULL,                       -- the JSON object of that store's entries
  PRIMARY KEY (account_id, category)
);
CREATE TABLE IF NOT EXISTS friends (
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  friend_cloud_name TEXT NOT NULL,
  PRIMARY KEY (account_id, friend_cloud_name)
);
CREATE TABLE IF NOT EXISTS mail (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  title TEXT NOT NULL,
  content TEXT NOT NULL,
  time_send TEXT NOT NULL,
  sent_by TEXT NOT NULL,
  expire_time TEXT NOT NULL,
  email_type INTEGER NOT NULL,
  gift TEXT,
  tracking_location TEXT NOT NULL DEFAULT '',
  is_read INTEGER NOT NULL DEFAULT 0,
  is_claimed INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS teams (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL UNIQUE COLLATE NOCASE,
  avatar_id INTEGER NOT NULL,
  avatar_url TEXT NOT NULL DEFAULT '',
  type INTEGER NOT NULL,
  description TEXT NOT NULL,
  require_star INTEGER NOT NULL,
  owner_id INTEGER NOT NULL REFERENCES accounts(id),
  country TEXT NOT NULL DEFAULT '',
  total_help_boost INTEGER NOT NULL DEFAULT 0,
  total_help_heart INTEGER NOT NULL DEFAULT 0,
  created TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS team_members (
  account_id INTEGER PRIMARY KEY REFERENCES accounts(id),
  team_id INTEGER NOT NULL REFERENCES teams(id),
  boost_point INTEGER NOT NULL DEFAULT 0,
  heart_point INTEGER NOT NULL DEFAULT 0,
  joined TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS team_requests (
  team_id INTEGER NOT NULL REFERENCES teams(id),
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  line_id INTEGER,                          -- the chat line that shows the request to the owner
  created TEXT NOT NULL,
  PRIMARY KEY (team_id, account_id)
);
CREATE TABLE IF NOT EXISTS team_lines (
  id INTEGER PRIMARY KEY AUTOINCREMENT,     -- the line's request_id
  team_id INTEGER NOT NULL REFERENCES teams(id),
  user_id INTEGER NOT NULL,
  request_type INTEGER NOT NULL,
  msg TEXT NOT NULL DEFAULT '',
  object_type INTEGER NOT NULL DEFAULT 0,
  accepted_number INTEGER NOT NULL DEFAULT 0,
  accepted_users TEXT NOT NULL DEFAULT '[]',
  sticker_id INTEGER NOT NULL DEFAULT 0,
  sticker_cate INTEGER NOT NULL DEFAULT 0,
  time_request TEXT NOT NULL,
  time_expired TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS team_lines_by_team ON team_lines(team_id, id);
CREATE TABLE IF NOT EXISTS tournaments (
  id INTEGER PRIMARY KEY,                   -- the week number
  time_from TEXT NOT NULL,
  time_to TEXT NOT NULL,
  time_show_to TEXT NOT NULL,
  event_name TEXT NOT NULL,
  max_user INTEGER NOT NULL,
  join_require INTEGER NOT NULL,
  rank1 TEXT NOT NULL, rank2 TEXT NOT NULL, rank3 TEXT NOT NULL,
  rank_to7 TEXT NOT NULL, rank_to20 TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS scores (
  event_id INTEGER NOT NULL REFERENCES tournaments(id),
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  score INTEGER NOT NULL DEFAULT 0,         -- a bot's final score; it climbs there during play
  reached TEXT NOT NULL,                    -- when the score last rose: ties go to the earlier
  is_claimed INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (event_id, account_id)
);
CREATE TABLE IF NOT EXISTS settings (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
`;

const BOT_NAMES = [
  'Mira Tan', 'Olek', 'Jun Park', 'Bea', 'Hugo L.', 'Sana', 'Tomas', 'Ines R.', 'Kofi', 'Lena',
  'Ravi', 'Noor', 'Pablo', 'Yuki', 'Ada B.', 'Milo', 'Zara', 'Ivo', 'Chloe', 'Dmitri',
  'Aiko', 'Femi', 'Greta', 'Hamid', 'Iris', 'Jonas', 'Kira', 'Luca', 'Maya', 'Niko',
];

// The schema's versions, each step from the one before (PRAGMA user_version counts the steps done).
// Step 1 is the schema as first kept, and a database from before the count holds it already (its
// statements create only what is missing). A change to a table is a new step at the end; a step
// once shipped is never edited.
const MIGRATIONS = [
  (db) => db.exec(SCHEMA),
  // The size of an account's stored progress, kept by the database itself whoever writes a store:
  // a push measures the document it would leave without reading the stores it does not name.
  (db) => db.exec(`
    ALTER TABLE accounts ADD COLUMN progress_bytes INTEGER NOT NULL DEFAULT 0;
    UPDATE accounts SET progress_bytes =
      (SELECT COALESCE(SUM(octet_length(body)), 0) FROM progress WHERE account_id = accounts.id);
    CREATE TRIGGER progress_bytes_insert AFTER INSERT ON progress BEGIN
      UPDATE accounts SET progress_bytes = progress_bytes + octet_length(NEW.body) WHERE id = NEW.account_id;
    END;
    CREATE TRIGGER progress_bytes_update AFTER UPDATE OF body ON progress BEGIN
      UPDATE accounts SET progress_bytes = progress_bytes + octet_length(NEW.body) - octet_length(OLD.body)
        WHERE id = NEW.account_id;
    END;
    CREATE TRIGGER progress_bytes_delete AFTER DELETE ON progress BEGIN
      UPDATE accounts SET progress_bytes = progress_bytes - octet_length(OLD.body) WHERE id = OLD.account_id;
    END;
    -- A store never moves to another account: the size above would stay with the old one.
    CREATE TRIGGER progress_stays BEFORE UPDATE OF account_id ON progress WHEN NEW.account_id IS NOT OLD.account_id BEGIN
      SELECT RAISE(ABORT, 'a store stays with its account');
    END;`),
  // The levels each account's pushes show it won, by tournament week: what its tournament points are bounded by.
  (db) => db.exec(`
    CREATE TABLE level_plays (
      account_id INTEGER NOT NULL REFERENCES accounts(id),
      week INTEGER NOT NULL,
      levels INTEGER NOT NULL DEFAULT 0,
      PRIMARY KEY (account_id, week)
    );`),
];
const SCHEMA_VERSION = MIGRATIONS.length;

class NewerDatabase extends Error {}

// Opens the file (created with its folder when missing), refuses one that a newer server wrote,
// and brings an older one up to this schema, each step in a transaction of its own.
function open(file, created, log = () => {}, migrations = MIGRATIONS) {
  const latest = migrations.length;
  if (file !== ':memory:') fs.mkdirSync(path.dirname(path.resolve(file)), { recursive: true });
  const db = new Database(file);
  const found = db.pragma('user_version', { simple: true });
  if (found > latest) {
    db.close();
    throw new NewerDatabase(`the database ${file} has schema version ${found}, newer than this server's ${latest}: ` +
      'start the newer server it came from, or give another database file');
  }
  db.pragma('journal_mode = WAL');
  // With the log, a commit need not wait for the disk: a crash of the server loses nothing, and one of
  // the machine only the last commits before it (the game then sees an older copy and offers its own).
  db.pragma('synchronous = NORMAL');
  // Copying the log into the file waits for the disk: the server does it from a thread of its own
  // (checkpoint.js), and this connection only once the log has grown this long.
  db.pragma('wal_autocheckpoint = 8192');
  db.pragma('foreign_keys = ON');
  db.function('team_name_key', { deterministic: true }, (name) => (typeof name === 'string' ? nameKey(name) : name));
  for (let v = found; v < latest; ++v) {
    db.transaction(() => {
      migrations[v](db);
      db.pragma(`user_version = ${v + 1}`);
    })();
  }
  if (found < latest && file !== ':memory:') log(`database ${file}: schema version ${found} -> ${latest}`);
  const bots = db.prepare('SELECT COUNT(*) AS n FROM accounts WHERE is_bot = 1').get().n;
  if (bots === 0) {
    const add = db.prepare(`INSERT INTO accounts (kind, fullname, avatar_id, avatar_frame, is_bot, created)
                            VALUES (0, ?, ?, 1, 1, ?)`);
    db.transaction(() => BOT_NAMES.forEach((name, i) => add.run(name, (i % 8) + 1, created)))();
  }
  return db;
}

module.exports = { open, SCHEMA_VERSION, MIGRATIONS, NewerDatabase };
