#!/usr/bin/env bash
# The bash completion of orlavi-mots and orlavi-dico: commands, options, a command's own options.
# The commands offered are those that orlavi-mots --help lists.
set -uo pipefail
source /usr/share/bash-completion/bash_completion
source_dir=$1
orlavi_mots=$2
commands=$("$orlavi_mots" --help | sed -n '/^Commandes :$/,/^Options :$/{s/^  \([a-z0-9]*\) .*/\1/p}' | tr '\n' ' ')
commands=${commands% }
if [ -z "$commands" ]; then
  echo "orlavi-mots --help ne donne aucune commande"
  exit 1
fi
source "$source_dir/data/completion/orlavi-mots"
source "$source_dir/data/completion/orlavi-dico"
status=0
# check FUNCTION EXPECTED WORD...: completes the last word of the line.
check() {
  local function=$1 expected=$2
  shift 2
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  "$function"
  if [ "${COMPREPLY[*]}" != "$expected" ]; then
    echo "[$*] : « ${COMPREPLY[*]} », attendu « $expected »"
    status=1
  fi
}
check _orlavi_mots "anagrammes" orlavi-mots an
check _orlavi_mots "$commands" orlavi-mots --json ""
check _orlavi_mots "top" orlavi-mots to
check _orlavi_mots "--positions" orlavi-mots structure --p
check _orlavi_mots "--dico --json --help --version" orlavi-mots anagrammes chien --
check _orlavi_mots "" orlavi-mots structure --mini ""
check _orlavi_mots "--dico --json --help --version --grille --coups --nombre" orlavi-mots top --grille grille.txt EI --
check _orlavi_mots "--graine --grille-finale" orlavi-mots partie --joker --gr
check _orlavi_mots "--sept-sur-huit" orlavi-mots --dico x.db partie --graine 3 --s
check _orlavi_mots "" orlavi-mots partie --graine ""
check _orlavi_dico "--stats" orlavi-dico --st
exit $status
