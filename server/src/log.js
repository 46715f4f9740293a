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
    const tag = ` ${name.toUpperCase().padEnd(5)} `;
    log[name] = i < min ? () => {} : (message) => write(`${now().toISOString()}${tag}${message}`);
  });
  return log;
}

// Takes finished lines and hands them to `write` (which takes a text of whole lines) a turn of the
// event loop at a time: under load a turn answers many requests, and a line each cost a write of its
// own. What is held is written before the process exits, and at once by flush().
function heldLines(write) {
  let held = '';
  let waiting = false;
  const flush = () => {
    waiting = false;
    if (held === '') return;
    const text = held;
    held = '';
    write(text);
  };
  process.on('exit', flush);
  return {
    line(text) {
      held += `${text}\n`;
      if (!waiting) {
        waiting = true;
        setImmediate(flush);
      }
    },
    flush,
  };
}

module.exports = { createLog, clean, heldLines, LEVELS };
