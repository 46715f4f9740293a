'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { start } = require('./helpers');

const settings = (name, type = 0, requireStar = 0) => ({
  team_name: name, team_avatar_id: '1203', team_avatar_url: '', team_type: String(type), team_description: 'We cook', require_star: String(requireStar),
});

test('a public team is created, found and joined at once; names are unique in any case', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const owner = await srv.device('dev-owner');
  const cook = await srv.device('dev-cook');
  const created = await srv.post('team_create', { ...owner.id, ...settings('Hot Pans') });
  assert.equal(created.status, '0');
  const teamId = created.data.id;
  assert.equal((await srv.post('team_create', { ...cook.id, ...settings('hot pans') })).status, '2');
  assert.equal((await srv.post('team_create', { ...cook.id, ...settings('ab') })).status, '2');
  assert.equal((await srv.post('team_create', { ...owner.id, ...settings('Second') })).msg, 'already_in_team');

  const found = await srv.post('team_search', { ...cook.id, name: 'pan', page: '0' });
  assert.deepEqual(found.data.map((x) => x.id), [teamId]);
  assert.deepEqual((await srv.post('team_search', { ...cook.id, name: "%' OR 1=1 --", page: '0' })).data, []);
  assert.deepEqual((await srv.post('team_search', { ...cook.id, name: '%', page: '0' })).data, []);

  assert.equal((await srv.post('team_join', { ...cook.id, team_id: String(teamId), confirmed: '1' })).status, '0');
  const me = await srv.post('team_me', cook.id);
  const info = JSON.parse(me.data.team_info);
  assert.equal(info.id, teamId);
  assert.equal(info.join_status, 0);
  assert.equal(info.member, 2);
  assert.equal(info.owner_id, owner.userId);
  assert.deepEqual(JSON.parse(me.data.mem).map((m) => m.id).sort(), [owner.userId, cook.userId].sort());
  const listed = await srv.post('team_info_get_list', { device_id: 'dev-cook', team_ids: [teamId, 999] });
  assert.deepEqual(Object.keys(listed.data), [String(teamId)]);
});

test('a private team takes members by the owner\'s yes, and ownership passes on when the owner leaves', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const owner = await srv.device('dev-owner');
  const cook = await srv.device('dev-cook');
  const other = await srv.device('dev-other');
  const teamId = (await srv.post('team_create', { ...owner.id, ...settings('Quiet Kitchen', 1) })).data.id;

  assert.equal((await srv.post('team_join', { ...cook.id, team_id: String(teamId), confirmed: '1' })).status, '0');
  assert.equal(JSON.parse((await srv.post('team_me', cook.id)).data.team_info).join_status, 1);
  const byStranger = await srv.post('team_request_accept', { ...other.id, user_id_request: String(cook.userId), team_id: String(teamId) });
  assert.equal(byStranger.msg, 'not_owner');
  assert.equal((await srv.post('team_request_accept', { ...owner.id, user_id_request: String(cook.userId), team_id: String(teamId) })).status, '0');
  assert.equal(JSON.parse((await srv.post('team_me', cook.id)).data.team_info).join_status, 0);

  await srv.post('team_join', { ...other.id, team_id: String(teamId), confirmed: '1' });
  assert.equal((await srv.post('team_request_cancel', { ...other.id, team_id: String(teamId) })).status, '0');
  assert.equal((await srv.post('team_request_reject', { ...owner.id, user_id_request: String(other.userId), team_id: String(teamId) })).status, '6');
  assert.equal(JSON.parse((await srv.post('team_me', other.id)).data.team_info).id, 0);

  assert.equal((await srv.post('team_leave', { ...owner.id, team_id: String(teamId), confirmed: '1' })).status, '0');
  const info = JSON.parse((await srv.post('team_get_info', { ...cook.id, team_id: String(teamId) })).data.team_info);
  assert.equal(info.owner_id, cook.userId);
  assert.equal(info.member, 1);
  assert.equal((await srv.post('team_leave', { ...cook.id, team_id: String(teamId), confirmed: '1' })).status, '0');
  assert.equal((await srv.post('team_get_info', { ...cook.id, team_id: String(teamId) })).status, '6');
});

test('a team that asks for stars takes only players who have them', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const owner = await srv.device('dev-owner');
  const cook = await srv.device('dev-cook');
  const teamId = (await srv.post('team_create', { ...owner.id, ...settings('Starry', 0, 30) })).data.id;
  const join = () => srv.post('team_join', { ...cook.id, team_id: String(teamId), confirmed: '1' });
  assert.equal((await join()).msg, 'not_enough_stars');
  await srv.post('user_sync_data', { ...cook.id, data_sync: JSON.stringify({ cr_i: { ch: '{"total_stars":31}' } }), last_time_sync: '', is_force_update: '0' });
  assert.equal((await join()).status, '0');
});

test('a member cannot push a star count the levels cannot give, nor a number the game cannot hold', async (t) => {
  const srv = await start({ limits: { pushBurst: 100 } });
  t.after(srv.close);
  const owner = await srv.device('dev-owner');
  const cheat = await srv.device('dev-cheat');
  const teamId = (await srv.post('team_create', { ...owner.id, ...settings('Star Hall', 0, 99999) })).data.id;
  const pushOf = (device, text) => srv.post('user_sync_data', { ...device.id, data_sync: text, last_time_sync: '', is_force_update: '1' });
  // JSON texts, so numbers past what JavaScript writes back stay as they were sent.
  const cases = [
    ['{"cr_i":"{\\"ch\\":{\\"total_stars\\":3000000000}}"}', 'bad_field', 'number_out_of_range'],
    ['{"cr_i":"{\\"ch\\":{\\"total_stars\\":1e308}}"}', 'bad_field', 'number_out_of_range'],
    ['{"cr_i":"{\\"ch\\":{\\"total_stars\\":-5e9}}"}', 'bad_field', 'number_out_of_range'],
    ['{"cr_i":{"ch":"{\\"total_stars\\":1021}"}}', 'bad_field', 'bad_stars'],
    ['{"cr_i":"{\\"ch\\":{\\"total_stars\\":-1}}"}', 'bad_field', 'bad_stars'],
    ['{"world1_i":"{\\"ch\\":{\\"unlock\\":2.5}}"}', 'bad_field', 'number_out_of_range'],
    ['{"set_f":"{\\"ch\\":{\\"volume\\":1e39}}"}', 'bad_field', 'number_out_of_range'],
  ];
  for (const [text, msg, reason] of cases) {
    const r = await pushOf(cheat, text);
    assert.equal(r.status, '4', text);
    assert.equal(r.msg, msg, text);
    assert.equal(JSON.parse(r.msg_params).reason, reason, text);
  }
  assert.equal((await srv.post('team_join', { ...cheat.id, team_id: String(teamId), confirmed: '1' })).msg, 'not_enough_stars');
  assert.equal((await pushOf(cheat, '{"cr_i":"{\\"ch\\":{\\"total_stars\\":1020}}","set_f":"{\\"ch\\":{\\"volume\\":0.5}}"}')).status, '0');

  // A count stored before the bound is shown within it, and the member list still reads.
  const open = (await srv.post('team_create', { ...cheat.id, ...settings('Open Door') })).data.id;
  srv.s.ctx.db.prepare("UPDATE progress SET body = '{\"total_stars\":3000000000}' WHERE category = 'cr_i'").run();
  srv.s.ctx.progress.parsed = new (srv.s.ctx.progress.parsed.constructor)();
  const newcomer = await srv.device('dev-new');
  assert.equal((await srv.post('team_join', { ...newcomer.id, team_id: String(open), confirmed: '1' })).status, '0');
  const members = JSON.parse((await srv.post('team_me', newcomer.id)).data.mem);
  assert.deepEqual(members.map((m) => m.star).sort(), [0, 1020]);
});
