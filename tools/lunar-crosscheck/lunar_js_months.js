// Prints the first day of every month of the npm package lunar-javascript between two
// Gregorian dates, one line each as tools/make_lunar_table.py --months prints them:
// first day, lunar year, month, leap flag. Run with NODE_PATH naming the folder the
// package was installed in.
const { Solar } = require('lunar-javascript');

const SHORTEST_MONTH = 29;
const [first, last] = process.argv.slice(2).map((iso) => {
  const [year, month, day] = iso.split('-').map(Number);
  return new Date(Date.UTC(year, month - 1, day));
});
const iso = (date) => date.toISOString().slice(0, 10);

for (let date = first; date <= last; date.setUTCDate(date.getUTCDate() + 1)) {
  const lunar = Solar.fromYmd(date.getUTCFullYear(), date.getUTCMonth() + 1, date.getUTCDate()).getLunar();
  if (lunar.getDay() !== 1) continue;
  const month = lunar.getMonth();
  console.log(`${iso(date)} ${lunar.getYear()} ${Math.abs(month)} ${month < 0 ? 1 : 0}`);
  date.setUTCDate(date.getUTCDate() + SHORTEST_MONTH - 1);
}
