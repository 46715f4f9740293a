'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { start } = require('./helpers');

test('a gift mail is read, claimed once and then leaves the mailbox', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const a = await srv.device('dev-a');
  const b = await srv.device('dev-b');
  const box = await srv.post('email_user_get', a.id);
  assert.equal(box.status, '0');
  assert.equal(box.data.length, 1);
  const mail = box.data[0];
  assert.equal(mail.email_type, 1);
  assert.ok(Array.isArray(JSON.parse(mail.gift)));
  assert.equal((await srv.post('email_user_check_has_mail', a.id)).data.has_email, 1);

  assert.equal((await srv.post('email_user_read', { ...a.id, email_id: String(mail.id) })).status, '0');
  assert.equal((await srv.post('email_user_check_has_mail', a.id)).data.has_email, 0);
  // Another player's mail is not there for them.
  assert.equal((await srv.post('email_user_claim_gift', { ...b.id, email_id: String(mail.id) })).status, '6');

  assert.equal((await srv.post('email_user_claim_gift', { ...a.id, email_id: String(mail.id) })).status, '0');
  const again = await srv.post('email_user_claim_gift', { ...a.id, email_id: String(mail.id) });
  assert.equal(again.status, '1');
  assert.equal(again.msg, 'already_claimed');
  assert.deepEqual((await srv.post('email_user_get', a.id)).data, []);
});

test('a notice has nothing to claim, and a mail past its expiry is gone', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const a = await srv.device('dev-a');
  const { email_id: notice } = await srv.control('POST', 'mail', { user_id: a.userId, title: 'News', content: 'Soup week' });
  assert.equal((await srv.post('email_user_claim_gift', { ...a.id, email_id: String(notice) })).msg, 'no_gift');
  await srv.control('POST', 'clock', { now: '2099/01/01 00:00:00' });
  assert.deepEqual((await srv.post('email_user_get', a.id)).data, []);
});

test('a force-set mail is read by its claim and settled by the success report', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const a = await srv.device('dev-a');
  const gift = { reward: [{ type: 15, quantity: 5 }], res: [{ id: 1, level: 12, coin: 0, total_stars: 30, lvl_stage: 3, unlock_state: 1, key: 2 }] };
  const { email_id: id } = await srv.control('POST', 'mail', { user_id: a.userId, title: 'Restore', email_type: 3, gift });
  const claim = await srv.post('email_user_claim_force_set', { ...a.id, email_id: String(id) });
  assert.equal(claim.status, '0');
  assert.deepEqual(JSON.parse(claim.data.gift), gift);
  assert.equal((await srv.post('email_user_claim_force_set_success', a.id)).data.count, 1);
  assert.equal((await srv.post('email_user_claim_force_set', { ...a.id, email_id: String(id) })).msg, 'already_claimed');
});
