# Sourced by package.sh and the checks of what it makes.

# The release version: project()'s in CMakeLists.txt.
project_version() {
  sed -n -E 's/^project\(WexFTPClient VERSION ([0-9]+\.[0-9]+\.[0-9]+).*/\1/p' CMakeLists.txt
}

# check WHAT COMMAND...: runs the command and counts it as passed or failed; the command's
# output is shown only when it fails.
passed=0
failed=0
check() {
  local what=$1 log
  shift
  log=$(mktemp)
  if "$@" >"$log" 2>&1; then
    echo "ok      $what"
    passed=$((passed + 1))
  else
    echo "FAILED  $what"
    sed 's/^/        /' "$log"
    failed=$((failed + 1))
  fi
  rm -f "$log"
}
