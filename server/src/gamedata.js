'use strict';
// What the game's own tables say a player can earn, read once at start from the game's data folder:
// how many stars all levels can give and how many tournament points one level can give.
const fs = require('node:fs');
const path = require('node:path');

const DATA_DIR = path.join(__dirname, '..', '..', 'assets', 'db');
const RESTAURANTS = 11;
// Tiers 1 to 3 are a level's stages, each won once for one star; tier 4 is its extra play, which gives none.
const STAR_TIERS = 3;
const PLAY_TIERS = 4;
const FOODS = ['IdFood1', 'IdFood2', 'IdFood3'];
// What the tables held when this was written: used, with a log line, when they cannot be read.
const BUILT_IN = { levels: 340, dishesMax: 89 };

function readTable(dir, name) {
  const v = JSON.parse(fs.readFileSync(path.join(dir, `${name}.json`), 'utf8'));
  if (v === null || typeof v !== 'object' || Array.isArray(v)) throw new Error(`${name}.json is not an object of levels`);
  return v;
}

function count(dir) {
  let levels = 0;
  let dishesMax = 0;
  for (let r = 1; r <= RESTAURANTS; ++r) {
    levels += Object.keys(readTable(dir, `GamePlay${r}1`)).length;
    for (let tier = 1; tier <= PLAY_TIERS; ++tier) {
      for (const customers of Object.values(readTable(dir, `Cus_Order${r}${tier}`))) {
        if (!Array.isArray(customers)) continue;
        const dishes = customers.reduce((n, c) => n + FOODS.filter((k) => c && Number(c[k]) > 0).length, 0);
        dishesMax = Math.max(dishesMax, dishes);
      }
    }
  }
  if (levels === 0 || dishesMax === 0) throw new Error('no levels found');
  return { levels, dishesMax };
}

// {starsMax, levelPointsMax}. A tournament point is one dish served; the rescues a lost level offers
// add at most as many customers again as the level brought.
function gameLimits(dir = DATA_DIR, log = () => {}) {
  let found;
  try {
    found = count(dir);
  } catch (e) {
    log(`game data ${dir}: ${e.message}; using the figures built in`);
    found = BUILT_IN;
  }
  return { starsMax: found.levels * STAR_TIERS, levelPointsMax: 2 * found.dishesMax };
}

module.exports = { gameLimits, DATA_DIR };
