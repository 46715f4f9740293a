'use strict';
// What a player may write where others read it: profile names, team names and chat lines. Letters
// of every language and emoji are kept; control characters, line breaks, direction overrides and
// other invisible formatting are refused, as is a text that shows nothing.

// The longest profile name, whoever sets it: the player, or the social network at a login.
const PROFILE_NAME_MAX = 32;
const TEAM_NAME = { min: 3, max: 20 };
const CHAT_LINE_MAX = 200;

// Format characters but the joiners emoji and some scripts need, and the tags of flag emoji.
const FORMAT = /(?![\u200c\u200d\u{e0020}-\u{e007f}])\p{Cf}/u;
const UNSAFE = /[\p{Cc}\p{Zl}\p{Zp}\p{Cs}\p{Co}\p{Cn}]/u;
// What draws nothing: spaces, joiners, variation selectors and marks on nothing.
const INVISIBLE = /[\s\u200c\u200d\ufe00-\ufe0f\u{e0020}-\u{e007f}\u3164\uffa0\u115f\u1160\u2800]/gu;

// Why `text` may not be shown to others, or '' when it may.
function refusal(text) {
  if (UNSAFE.test(text) || FORMAT.test(text)) return 'control_character';
  if (text.replace(INVISIBLE, '') === '') return 'empty';
  return '';
}

const length = (text) => [...text].length;

// Two team names are one when they read the same: case, joiners and the form of accents aside.
function nameKey(name) {
  return name.normalize('NFKC').replace(/[\p{Cf}\ufe00-\ufe0f]/gu, '').replace(/\s+/gu, ' ').trim().toLowerCase();
}

module.exports = { PROFILE_NAME_MAX, TEAM_NAME, CHAT_LINE_MAX, refusal, length, nameKey };
