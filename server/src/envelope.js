'use strict';
// The reply every command answers with: {"status", "data", "msg", "msg_params"}; "0" is success and
// "msg_params" is a text holding a JSON object of text values.

const STATUS = {
  OK: '0',
  REFUSED: '1',      // the request is understood and not allowed; msg says why
  NAME_TAKEN: '2',   // a team name that another team has, or that is not allowed
  UNKNOWN_USER: '3', // the device or user is not known, or they do not belong together
  BAD_FIELD: '4',    // a form field is missing or malformed; msg_params names it
  OTHER_DEVICE: '5', // the account's progress was pushed by another device since this one synced
  NOT_FOUND: '6',
};

function textParams(params) {
  const out = {};
  for (const [k, v] of Object.entries(params || {})) out[k] = String(v);
  return JSON.stringify(out);
}

function ok(data = {}, msg = '') {
  return { status: STATUS.OK, data, msg, msg_params: '{}' };
}

function fail(status, msg, params, data = {}) {
  return { status, data, msg, msg_params: textParams(params) };
}

// Thrown by a command to answer with an error status; the command's transaction is rolled back.
class Refusal extends Error {
  constructor(status, msg, params, data) {
    super(msg);
    this.reply = fail(status, msg, params, data);
  }
}

module.exports = { STATUS, ok, fail, Refusal, textParams };
