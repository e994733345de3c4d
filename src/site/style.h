#pragma once
// The league pages' one stylesheet: readable on a phone (wide tables scroll
// inside themselves), light or dark as the reader's system is, and on paper
// without the navigation, a team's page on one sheet where it fits.

namespace ffl {

inline constexpr char kSiteStyle[] = R"(:root { color-scheme: light dark; --fg: #1b1b1b; --bg: #ffffff; --line: #c8c8c8; --head: #eef1f6; --link: #0b57a4; }
@media (prefers-color-scheme: dark) {
  :root { --fg: #e8e8e8; --bg: #16181d; --line: #3c4048; --head: #23272f; --link: #8cb8ff; }
}
* { box-sizing: border-box; }
body { margin: 0; padding: 0 1rem 2rem; font: 16px/1.45 system-ui, sans-serif; color: var(--fg); background: var(--bg); }
a { color: var(--link); }
nav ul { display: flex; flex-wrap: wrap; gap: .25rem 1rem; list-style: none; margin: 0; padding: .75rem 0; border-bottom: 1px solid var(--line); }
main { max-width: 72rem; }
h1 { font-size: 1.6rem; margin: 1rem 0 .5rem; overflow-wrap: anywhere; }
h2 { font-size: 1.2rem; margin: 1.5rem 0 .5rem; }
.scroll { max-width: 100%; overflow-x: auto; }
table { border-collapse: collapse; margin: .5rem 0; }
caption { text-align: left; font-weight: 600; padding: .25rem 0; }
th, td { padding: .25rem .6rem; border-bottom: 1px solid var(--line); text-align: left; }
th { vertical-align: bottom; }
th { background: var(--head); }
.n { text-align: right; font-variant-numeric: tabular-nums; }
td.n { white-space: nowrap; }
tr.ir td { font-style: italic; }
.note, .csv { margin: .5rem 0; }
figure { margin: .5rem 0; }
figcaption { font-size: .9rem; }
svg.chart { width: 100%; max-width: 40rem; height: auto; display: block; }
svg.chart text { font: 12px system-ui, sans-serif; fill: currentColor; }
svg.chart .grid { stroke: var(--line); stroke-width: 1; }
.legend { display: flex; flex-wrap: wrap; gap: .25rem 1rem; list-style: none; padding: 0; margin: .5rem 0; }
.swatch { font-size: 1.1em; }
@media print {
  nav, .csv { display: none; }
  :root { --fg: #000; --bg: #fff; --line: #999; --head: #eee; --link: #000; }
  body { font-size: 11pt; }
  .scroll { overflow: visible; }
  a { color: inherit; text-decoration: none; }
  table, figure, .team { break-inside: avoid; }
}
)";

}  // namespace ffl
