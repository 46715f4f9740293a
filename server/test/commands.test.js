'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { start } = require('./helpers');

// Every command the game sends.
const COMMANDS = [
  'user_login_by_device_id', 'user_login_by_cloud_username', 'user_sync_data', 'user_update_version',
  'friend_add_facebook_friends', 'user_info_get_list_facebook', 'user_info_get_list', 'user_change_profile',
  'user_data_get_list_id', 'friend_get_all', 'email_user_get', 'email_user_read', 'email_user_claim_gift',
  'email_user_check_has_mail', 'email_user_claim_force_set', 'email_user_claim_force_set_success',
  'config_get_time_server', 'user_get_update_version', 'event_getall_config_ssp',
  'team_create', 'team_edit', 'team_search', 'team_offer_join', 'team_get_info', 'team_me', 'team_info_get_list',
  'team_join', 'team_leave', 'team_request_cancel', 'team_request_accept', 'team_request_reject',
  'team_top_global', 'team_top_country',
  'event_fsc_get_event_info_this_week', 'event_ft_get_current', 'event_ft_get_reward', 'event_ft_get_leaderboard',
  'event_ft_get_leaderboard_final', 'event_ft_get_leaderboard_me', 'event_ft_add_multi', 'event_ft_claiming_reward',
  'event_gm_set_get_user_rest',
];

test('every command answers the envelope, and one without a device id is refused naming that field', async (t) => {
  const srv = await start();
  t.after(srv.close);
  for (const command of COMMANDS) {
    const r = await srv.post(command, {});
    assert.equal(r.http, 200, command);
    assert.deepEqual(Object.keys(r).sort(), ['data', 'http', 'msg', 'msg_params', 'status'], command);
    assert.equal(r.status, '4', command);
    assert.equal(JSON.parse(r.msg_params).field, 'device_id', command);
  }
  const unknown = await srv.post('user_teleport', { device_id: 'd' });
  assert.equal(unknown.http, 404);
  assert.equal(unknown.status, '404');
});

test('commands for a player answer only to a device that logged in to that player', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const a = await srv.device('dev-a');
  const stranger = { ...a.id, device_id: 'dev-stranger' };
  for (const command of ['email_user_get', 'team_me', 'event_ft_get_current', 'user_change_profile', 'friend_get_all']) {
    assert.equal((await srv.post(command, stranger)).status, '3', command);
  }
  assert.equal((await srv.post('email_user_get', a.id)).status, '0');
});

test('field values are checked: repeated, malformed, out of range and control characters are refused', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const a = await srv.device('dev-a');
  const body = new URLSearchParams(a.id);
  body.append('user_id', a.id.user_id);
  const repeated = await fetch(`${srv.base}/apix/email_user_get`, { method: 'POST', body });
  assert.equal((await repeated.json()).status, '4');
  const cases = [
    ['email_user_read', { ...a.id, email_id: 'one' }, 'email_id'],
    ['email_user_read', { ...a.id, email_id: '99999999999' }, 'email_id'],
    ['user_change_profile', { ...a.id, new_profile: '{"fullname":"x\\u0007"}' }, 'new_profile'],
    ['user_change_profile', { ...a.id, new_profile: '[]' }, 'new_profile'],
    ['user_info_get_list', { ...a.id, user_ids: '[1,"x"]' }, 'user_ids'],
    ['event_ft_add_multi', { ...a.id, list_score: '[{"event_id":1,"score":2}]' }, 'list_score'],
    ['user_login_by_device_id', { device_id: 'd'.repeat(129) }, 'device_id'],
    ['user_login_by_device_id', { device_id: 'dev\nx' }, 'device_id'],
  ];
  for (const [command, fields, field] of cases) {
    const r = await srv.post(command, fields);
    assert.equal(r.status, '4', `${command} ${JSON.stringify(fields)}`);
    assert.equal(JSON.parse(r.msg_params).field, field);
  }
  // A refused login creates no account.
  assert.equal((await srv.control('GET', 'progress?device_id=dev%0Ax')).error, 'device');
});

test('profiles: a change is kept and read back by id; the server clock, the update check and the country answer', async (t) => {
  const srv = await start({ latestVersion: '2.0.1', country: 'VN:Viet Nam' });
  t.after(srv.close);
  const a = await srv.device('dev-a');
  const changed = await srv.post('user_change_profile', { ...a.id, new_profile: { avatar_id: 5, avatar_url: '', fullname: 'Kim', avatar_frame: 2 } });
  assert.equal(changed.status, '0');
  const list = await srv.post('user_data_get_list_id', { device_id: 'dev-a', user_ids: [a.userId, 424242] });
  assert.deepEqual(list.data, { [a.userId]: { avatar_id: 5, avatar_url: '', fullname: 'Kim', avatar_frame: 2 } });
  const members = await srv.post('user_info_get_list', { ...a.id, user_ids: [a.userId] });
  assert.equal(JSON.parse(members.data[a.userId]).name, 'Kim');

  await srv.control('POST', 'clock', { now: '2027/03/04 05:06:07' });
  assert.equal((await srv.post('config_get_time_server', { device_id: 'x' })).data.time_server, '2027/03/04 05:06:07');
  assert.deepEqual((await srv.post('user_get_update_version', { device_id: 'x' })).data, { status: 'yes', version: '2.0.1' });
  const country = await fetch(`${srv.base}/apix/country`, { method: 'POST' });
  assert.deepEqual(await country.json(), { countryCode: 'VN', country: 'Viet Nam' });
});
