'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const T = require('../src/time');

test('wire times read and write alike whatever was asked before, and a text that is no time reads as none', () => {
  const at = Date.UTC(2026, 2, 2, 10, 0, 0);
  // asked in this order | answer
  const formats = [
    [at, '2026/03/02 10:00:00'],
    [at + 999, '2026/03/02 10:00:00'],
    [at + 1000, '2026/03/02 10:00:01'],
    [at - 1, '2026/03/02 09:59:59'],
    [at + 86400000 * 365, '2027/03/02 10:00:00'],
    [at, '2026/03/02 10:00:00'],
  ];
  for (const [ms, text] of formats) assert.equal(T.format(ms), text, String(ms));
  const parses = [
    ['2026/03/02 10:00:00', at],
    ['2026/03/02 10:00:00', at],
    ['2026/03/02 10:00:01', at + 1000],
    ['2026/02/30 10:00:00', null],
    ['2026/02/30 10:00:00', null],
    ['2026/13/02 10:00:00', null],
    ['0050/01/01 00:00:00', null],
    ['2026/03/02 10:00', null],
    [undefined, null],
  ];
  for (const [text, ms] of parses) assert.equal(T.parse(text), ms, String(text));
});
