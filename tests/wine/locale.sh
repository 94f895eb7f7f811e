# Sourced by the Wine runners, with $work set to a temporary folder. Wine
# takes the Windows user's language and ANSI code page from the locale it is
# started in (LC_ALL, else LANG), and only from one that the C library can
# load: build that locale in $work when the machine lacks it.
wanted=${LC_ALL:-${LANG:-}}
case $wanted in
  "" | C | C.* | POSIX) ;;
  *)
    if LC_ALL=$wanted locale 2>&1 | grep -q 'Cannot set'; then
      mkdir -p "$work/locale"
      localedef -i "${wanted%%.*}" -f UTF-8 "$work/locale/$wanted" >/dev/null 2>&1
      [ -e "$work/locale/$wanted/LC_CTYPE" ] || { echo "cannot build the locale $wanted (package locales)" >&2; exit 1; }
      export LOCPATH=$work/locale
    fi ;;
esac
