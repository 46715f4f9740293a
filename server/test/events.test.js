'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { start } = require('./helpers');
const T = require('../src/time');

// Pushes `count` level wins of world 1 from level `from` on, as the game's pending changes carry them.
async function win(srv, who, count, from = 1) {
  const ch = {};
  for (let level = from; level < from + count; ++level) ch[String(level)] = 1;
  const r = await srv.post('user_sync_data', { ...who.id, data_sync: JSON.stringify({ lvlstg_world1_i: JSON.stringify({ ch }) }),
    last_time_sync: '', is_force_update: '1' });
  assert.equal(r.status, '0', JSON.stringify(r));
}

// Week 2973 runs from Monday 2026/12/28 00:00 to Monday 2027/01/04 00:00; play ends Sunday 12:00.
const WEEK = 2973;

test('this week has a festival and a tournament whose times frame the week', async (t) => {
  const srv = await start();
  t.after(srv.close);
  await srv.control('POST', 'clock', { now: '2026/12/30 10:00:00' });
  const a = await srv.device('dev-a');
  const fest = await srv.post('event_fsc_get_event_info_this_week', a.id);
  assert.deepEqual(fest.data, { id: WEEK, time_to: '2027/01/04 00:00:00', status: 1, time_from: '2026/12/28 00:00:00' });
  const [tour] = (await srv.post('event_ft_get_current', a.id)).data;
  assert.equal(tour.id, WEEK);
  assert.equal(tour.status, 1);
  assert.equal(tour.time_to, '2027/01/03 12:00:00');
  assert.equal(tour.time_show_to, '2027/01/04 00:00:00');
  const rewards = (await srv.post('event_ft_get_reward', { ...a.id, event_id: String(WEEK) })).data;
  for (const band of ['rank1', 'rank2', 'rank3', 'rank_to7', 'rank_to20']) assert.ok(JSON.parse(rewards[band]).length > 0, band);
  assert.equal(T.weekOf(T.parse('2026/12/28 00:00:00')), WEEK);
  assert.equal(T.weekOf(T.parse('2026/12/27 23:59:59')), WEEK - 1);
});

// A first start asks for the festival before its first login has come back.
test('the festival is answered to a device without an account yet, but not to a wrong account', async (t) => {
  const srv = await start();
  t.after(srv.close);
  await srv.control('POST', 'clock', { now: '2026/12/30 10:00:00' });
  const guest = { device_id: 'dev-new', user_id: '0', username: '', login_type: '-1' };
  const fest = await srv.post('event_fsc_get_event_info_this_week', guest);
  assert.equal(fest.status, '0');
  assert.equal(fest.data.id, WEEK);
  const a = await srv.device('dev-a');
  assert.equal((await srv.post('event_fsc_get_event_info_this_week', { ...a.id, device_id: 'dev-b' })).msg, 'unknown_user');
  assert.equal((await srv.post('event_fsc_get_event_info_this_week', { ...guest, user_id: 'x' })).status, '4');
  assert.equal((await srv.post('event_ft_get_current', guest)).msg, 'unknown_user', 'the tournament still needs an account');
});

test('scores count during play only and rank the player among the bots, best first', async (t) => {
  const srv = await start();
  t.after(srv.close);
  await srv.control('POST', 'clock', { now: '2026/12/28 00:00:01' });
  const a = await srv.device('dev-a');
  await win(srv, a, 40);
  const board0 = (await srv.post('event_ft_get_leaderboard', { ...a.id, event_id: String(WEEK) })).data;
  assert.ok(board0.length >= 10, 'bots fill a board from the first second');
  const best = board0[0].score;
  // Ten minutes in, what the bots lead with is within what the time allows.
  await srv.control('POST', 'clock', { now: '2026/12/28 00:10:00' });

  const add = (score, event = WEEK) => srv.post('event_ft_add_multi', { ...a.id, list_score: { event_id: event, score } });
  assert.equal((await add(best + 1)).data.score, best + 1);
  assert.equal((await add(2)).data.score, best + 3);
  assert.equal((await add(0)).status, '4');
  assert.equal((await add(5, WEEK + 1)).status, '6');
  const board = (await srv.post('event_ft_get_leaderboard', { ...a.id, event_id: String(WEEK) })).data;
  assert.deepEqual(board[0], { user_id: a.userId, score: best + 3, rank: 1, is_claimed: 0 });
  for (let i = 1; i < board.length; ++i) {
    assert.ok(board[i - 1].score >= board[i].score);
    assert.equal(board[i].rank, i + 1);
  }
  const me = (await srv.post('event_ft_get_leaderboard_me', a.id)).data;
  assert.equal(me.rank, 1);

  // Bots climb as the week goes on.
  await srv.control('POST', 'clock', { now: '2027/01/02 00:00:00' });
  const later = (await srv.post('event_ft_get_leaderboard', { ...a.id, event_id: String(WEEK) })).data;
  assert.ok(later.find((r) => r.user_id !== a.userId).score > board0[0].score / 2);

  await srv.control('POST', 'clock', { now: '2027/01/03 12:00:00' });
  assert.equal((await add(1)).msg, 'event_not_running');
});

test('the reward of a finished tournament is claimed once, by rank band, after the final board applies', async (t) => {
  const srv = await start();
  t.after(srv.close);
  await srv.control('POST', 'clock', { now: '2026/12/28 08:00:00' });
  const top = await srv.device('dev-top');
  const low = await srv.device('dev-low');
  const none = await srv.device('dev-none');
  await win(srv, top, 40);
  await srv.post('event_ft_add_multi', { ...top.id, list_score: { event_id: WEEK, score: 1000 } });
  await srv.post('event_ft_add_multi', { ...top.id, list_score: { event_id: WEEK, score: 1000 } });
  await srv.post('event_ft_add_multi', { ...low.id, list_score: { event_id: WEEK, score: 1 } });
  // Enough players above the low one to push it past the twentieth place.
  const crowd = [];
  for (let i = 0; i < 9; ++i) crowd.push(await srv.device(`dev-crowd${i}`));
  for (const c of crowd) {
    await win(srv, c, 40);
    // Above every bot (whose final scores stay under 1950) and below the top player.
    await srv.post('event_ft_add_multi', { ...c.id, list_score: { event_id: WEEK, score: 990 } });
    await srv.post('event_ft_add_multi', { ...c.id, list_score: { event_id: WEEK, score: 990 } });
  }
  const claim = (who) => srv.post('event_ft_claiming_reward', { ...who.id, event_id: String(WEEK) });

  await srv.control('POST', 'clock', { now: '2027/01/03 12:04:00' });
  assert.equal((await claim(top)).msg, 'event_not_over');
  await srv.control('POST', 'clock', { now: '2027/01/05 09:00:00' });
  const final = (await srv.post('event_ft_get_leaderboard_final', { ...top.id, event_id: String(WEEK) })).data;
  assert.equal(final[0].user_id, top.userId);

  const won = await claim(top);
  assert.equal(won.status, '0');
  assert.equal(won.data.user_id, top.userId);
  const tableRewards = (await srv.post('event_ft_get_reward', { ...top.id, event_id: String(WEEK) })).data;
  assert.equal(won.data.reward_gift, tableRewards.rank1);
  assert.equal((await claim(top)).msg, 'already_claimed');
  // Past the twentieth place there is nothing to give, and it is still settled.
  assert.equal(final.length, 20);
  assert.equal(final.findIndex((r) => r.user_id === low.userId), -1);
  const sixth = await claim(crowd.find((c) => c.userId === final[5].user_id));
  assert.equal(sixth.data.reward_gift, tableRewards.rank_to7);
  assert.deepEqual((await claim(low)).data, {});
  assert.equal((await claim(low)).msg, 'already_claimed');
  assert.equal((await claim(none)).msg, 'no_score');
});

test('a season runs each calendar month with the art built into the game, asked before the login has come back', async (t) => {
  const srv = await start();
  t.after(srv.close);
  await srv.control('POST', 'clock', { now: '2026/12/30 10:00:00' });
  const season = (await srv.post('event_getall_config_ssp', { device_id: 'dev-new' })).data;
  assert.deepEqual(season, {
    id: 202612, id_ssp: 1, status: 1, id_bundle: 0, link_download: '', link_download_old_ver: '', flag_download: '',
    link_ios_download: '', time_from: '2026/12/01 00:00:00', time_to: '2027/01/01 00:00:00', version: '',
  });
  await srv.control('POST', 'clock', { now: '2027/01/01 00:00:00' });
  const next = (await srv.post('event_getall_config_ssp', { device_id: 'dev-new' })).data;
  assert.equal(next.id, 202701);
  assert.equal(next.time_from, '2027/01/01 00:00:00');
  assert.equal(next.time_to, '2027/02/01 00:00:00');
  assert.equal((await srv.post('event_getall_config_ssp', {})).status, '4', 'a request names its device');
});

test('tournament points are bounded by the levels the account won this week and the time the tournament has run', async (t) => {
  const srv = await start();
  t.after(srv.close);
  const { POINTS_PER_MINUTE_MAX } = require('../src/events');
  const perLevel = srv.s.ctx.game.levelPointsMax;
  assert.ok(perLevel >= 89 && perLevel <= 200, `one level gives at most ${perLevel} points`);
  const add = (who, score) => srv.post('event_ft_add_multi', { ...who.id, list_score: { event_id: WEEK, score } });

  // A day in, an account that never played cannot post more than the one level whose push may not have come in.
  await srv.control('POST', 'clock', { now: '2026/12/29 00:00:00' });
  const fresh = await srv.device('dev-fresh');
  const refused = await add(fresh, 432000);
  assert.equal(refused.status, '4');
  assert.deepEqual(JSON.parse(refused.msg_params), { field: 'list_score', reason: 'bad_score' });
  assert.ok(srv.lines.some((l) => l.includes('event_ft_add_multi') && l.includes('refused')), 'a refusal leaves a log line');
  assert.equal((await add(fresh, perLevel + 1)).status, '4');
  assert.equal((await add(fresh, perLevel)).data.score, perLevel);
  assert.equal((await add(fresh, 1)).status, '4');

  // A player who won 25 levels offline pushes them, then its points at once.
  const honest = await srv.device('dev-honest');
  await win(srv, honest, 25);
  assert.equal((await add(honest, 26 * perLevel)).data.score, 26 * perLevel);
  assert.equal((await add(honest, 1)).status, '4', 'and not a point more');
  // The whole store sent again shows no new win; a stage it raises does.
  const whole = (stages) => srv.post('user_sync_data', { ...honest.id, last_time_sync: '', is_force_update: '1',
    data_sync: JSON.stringify({ lvlstg_world1_i: { ch: JSON.stringify(stages) } }) });
  const stages = Object.fromEntries(Array.from({ length: 25 }, (_, i) => [String(i + 1), 1]));
  assert.equal((await whole(stages)).status, '0');
  assert.equal((await add(honest, 1)).status, '4');
  assert.equal((await whole({ ...stages, 3: 2, 26: 0 })).status, '0');
  assert.equal((await add(honest, perLevel)).data.score, 27 * perLevel);
  const board = (await srv.post('event_ft_get_leaderboard', { ...honest.id, event_id: String(WEEK) })).data;
  assert.equal(board[0].user_id, honest.userId);

  // A minute into the week, many wins still cannot have given more than that minute allows.
  await srv.control('POST', 'clock', { now: '2027/01/04 00:01:00' });
  const quick = await srv.device('dev-quick');
  await win(srv, quick, 40);
  const next = (who, score) => srv.post('event_ft_add_multi', { ...who.id, list_score: { event_id: WEEK + 1, score } });
  assert.equal((await next(quick, perLevel + POINTS_PER_MINUTE_MAX + 1)).status, '4');
  assert.equal((await next(quick, perLevel + POINTS_PER_MINUTE_MAX)).status, '0');
  // Last week's wins count for last week only.
  assert.equal((await next(honest, perLevel + 1)).status, '4');
});
