// What the page's measurement scripts take on their command line: the built site's folder
// (build/web when none is given) and numeric options such as --runs 5.
import { resolve } from "node:path";

const args = process.argv.slice(2);
// The number after --NAME, or `fallback` when the option is not given.
export const option = (name, fallback) => {
  const i = args.indexOf(`--${name}`);
  return i >= 0 ? Number(args[i + 1]) : fallback;
};
export const folder = resolve(args.find((a, i) => !a.startsWith("--") && !args[i - 1]?.startsWith("--")) ?? "build/web");
// The middle one of the measurements.
export const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];
