'use strict';
// The mailbox: notices, gift mails claimed once, force-set mails and the help team-mates send.
const { ok, Refusal, STATUS } = require('./envelope');
const F = require('./fields');

const TYPE = { NORMAL: 0, GIFT: 1, IMPORTANT: 2, FORCESET: 3, FORCESET_NO_CONFIRM: 4 };
const MAIL_DAYS = 30;

class Mail {
  constructor(ctx) {
    this.ctx = ctx;
    const db = ctx.db;
    this.q = {
      insert: db.prepare(`INSERT INTO mail (account_id, title, content, time_send, sent_by, expire_time, email_type, gift,
                            tracking_location) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)`),
      open: db.prepare(`SELECT * FROM mail WHERE account_id = ? AND is_claimed = 0 AND expire_time > ? ORDER BY id DESC`),
      one: db.prepare('SELECT * FROM mail WHERE id = ? AND account_id = ?'),
      read: db.prepare('UPDATE mail SET is_read = 1 WHERE id = ?'),
      claim: db.prepare('UPDATE mail SET is_claimed = 1, is_read = 1 WHERE id = ? AND is_claimed = 0'),
      unread: db.prepare('SELECT COUNT(*) AS n FROM mail WHERE account_id = ? AND is_read = 0 AND is_claimed = 0 AND expire_time > ?'),
      forceSetClaimed: db.prepare(`UPDATE mail SET is_claimed = 1 WHERE account_id = ? AND is_claimed = 0
                                     AND email_type IN (3, 4) AND is_read = 1`),
    };
  }

  send(accountId, { title, content, sentBy = 'Grillmoor', type = TYPE.NORMAL, gift = null, days = MAIL_DAYS, tracking = '' }) {
    const now = this.ctx.clock.now();
    const T = require('./time');
    const id = this.q.insert.run(accountId, title, content, T.format(now), sentBy, T.format(now + days * 86400000), type,
      gift === null ? null : typeof gift === 'string' ? gift : JSON.stringify(gift), tracking).lastInsertRowid;
    return Number(id);
  }

  welcome(accountId) {
    this.send(accountId, {
      title: 'Welcome to Grillmoor!',
      content: 'A little something to start your kitchen with.',
      type: TYPE.GIFT,
      gift: [{ type: 15, quantity: 20 }, { type: 1, quantity: 1 }],
      tracking: 'welcome',
    });
  }

  record(m) {
    return {
      id: m.id, title: m.title, content: m.content, time_send: m.time_send, sent_by: m.sent_by,
      expire_time: m.expire_time, email_type: m.email_type, is_read: m.is_read,
      ...(m.gift === null ? {} : { gift: m.gift }),
      tracking_location: m.tracking_location,
    };
  }

  list(form) {
    const a = this.ctx.accounts.identify(form);
    return ok(this.q.open.all(a.id, this.ctx.clock.text()).map((m) => this.record(m)));
  }

  mailOf(form) {
    const a = this.ctx.accounts.identify(form);
    const id = F.int(form, 'email_id', { min: 1 });
    const m = this.q.one.get(id, a.id);
    if (!m) throw new Refusal(STATUS.NOT_FOUND, 'no_such_mail');
    return m;
  }

  read(form) {
    const m = this.mailOf(form);
    this.q.read.run(m.id);
    return ok();
  }

  claim(form) {
    const m = this.mailOf(form);
    if (m.gift === null || m.gift === '') throw new Refusal(STATUS.REFUSED, 'no_gift');
    if (m.expire_time <= this.ctx.clock.text()) throw new Refusal(STATUS.REFUSED, 'expired');
    if (this.q.claim.run(m.id).changes === 0) throw new Refusal(STATUS.REFUSED, 'already_claimed');
    return ok();
  }

  hasMail(form) {
    const a = this.ctx.accounts.identify(form);
    return ok({ has_email: this.q.unread.get(a.id, this.ctx.clock.text()).n });
  }

  // A force-set mail is first read (email_user_claim_force_set), then acknowledged once the game
  // has applied it (email_user_claim_force_set_success).
  claimForceSet(form) {
    const m = this.mailOf(form);
    if (m.email_type !== TYPE.FORCESET && m.email_type !== TYPE.FORCESET_NO_CONFIRM) throw new Refusal(STATUS.REFUSED, 'not_force_set');
    if (m.is_claimed) throw new Refusal(STATUS.REFUSED, 'already_claimed');
    this.q.read.run(m.id);
    return ok(this.record({ ...m, is_read: 1 }));
  }

  forceSetDone(form) {
    const a = this.ctx.accounts.identify(form);
    return ok({ count: this.q.forceSetClaimed.run(a.id).changes });
  }
}

module.exports = { Mail, TYPE };
