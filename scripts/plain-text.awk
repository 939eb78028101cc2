# The user's page, written in Markdown, as plain text for Windows' Notepad:
#   awk [-v chinese=1] -f scripts/plain-text.awk page.md
# Headings stand on lines of their own, a rule under the sections; list
# items get a bullet; a table's rows become lines, "first: the rest";
# indented blocks stay as they are; no Markdown mark is left.
function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
function plain(s) { gsub(/`/, "", s); gsub(/\*\*/, "", s); return s }
# A Chinese page separates a table's cells with Chinese punctuation.
BEGIN {
  colon = chinese ? "：" : ": "
  semicolon = chinese ? "；" : "; "
}
/^    / { print; next }
/^# / { print plain(substr($0, 3)); next }
/^## / { print plain(substr($0, 4)); print "──────────"; next }
/^\|[-| :]+\|[ \t]*$/ { next } # a table's rule
/^\|/ {
  n = split($0, cell, "|")
  if (!header_seen) { header_seen = 1; next } # the column names
  line = "  " trim(plain(cell[2]))
  for (i = 3; i < n; ++i)
    line = line (i == 3 ? colon : semicolon) trim(plain(cell[i]))
  print line
  next
}
{ header_seen = 0 }
/^- / { print "• " plain(substr($0, 3)); next }
/^  [^ ]/ { print "  " plain(substr($0, 3)); next }
{ print plain($0) }
