'use strict';
// The server's log: one line per entry, "TIME LEVEL message", the time in UTC to the millisecond.
// Entries under the chosen level are dropped. A message never carries a form's values; what a
// client chose (an unknown path) is cut short and stripped of control characters, so it cannot
// forge a line of its own.
const LEVELS = ['debug', 'info', 'warn', 'error'];

function clean(text, max = 120) {
  const s = String(text).replace(/[\u0000-\u001f\u007f-\u009f]/g, '?');
  return s.length > max ? `${s.slice(0, max)}...` : s;
}

// `write` takes each finished line; `ctx.log(message)` is an info entry, `ctx.log.warn(message)` and
// the others are their level's.
function createLog({ level = 'info', write = (line) => process.stdout.write(`${line}\n`), now = () => new Date() } = {}) {
  const min = LEVELS.indexOf(level);
  if (min < 0) throw new Error(`the log level is one of ${LEVELS.join(', ')}, not ${clean(level, 20)}`);
  const log = (message) => log.info(message);
  LEVELS.forEach((name, i) => {
    log[name] = i < min ? () => {} : (message) => write(`${now().toISOString()} ${name.toUpperCase().padEnd(5)} ${message}`);
  });
  return log;
}

module.exports = { createLog, clean, LEVELS };
