# bash completion for orvex: its options, its commands, and each command's options.

# Whether a word after the command's name, at position $1, and before the word being
# completed is a value rather than an option.
_orvex_has_value() {
  local k
  for ((k = $1 + 1; k < COMP_CWORD; k++)); do
    [[ ${COMP_WORDS[k]} == -[0-9.]* || ${COMP_WORDS[k]} != -* ]] && return 0
  done
  return 1
}

_orvex() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local options="--mono --no-title --conventional --help --version"
  local commands="solve thevenin delta-wye wye-delta bridge millman superposition"

  # The first word after the options names the command.
  local i command="" optionsEnded=""
  for ((i = 1; i < COMP_CWORD; i++)); do
    case ${COMP_WORDS[i]} in
      --) [[ -z $optionsEnded ]] && optionsEnded=1 || { command=--; break; } ;;
      -*) [[ -n $optionsEnded ]] && { command=${COMP_WORDS[i]}; break; } ;;
      *) command=${COMP_WORDS[i]}; break ;;
    esac
  done

  COMPREPLY=()
  case $command in
    "")
      if [[ $cur == -* && -z $optionsEnded ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
      else
        COMPREPLY=($(compgen -W "$commands" -- "$cur"))
      fi
      ;;
    solve)
      case ${COMP_WORDS[COMP_CWORD - 1]} in
        --thevenin | --load) return ;;  # node and element names: nothing to offer
      esac
      if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--json --thevenin --load --superposition --summary
          --allow-negative --help" -- "$cur"))
      else
        COMPREPLY=($(compgen -f -- "$cur"))
        compopt -o filenames 2>/dev/null
      fi
      ;;
    thevenin | delta-wye | wye-delta | bridge | millman | superposition)
      # The values are numbers, so the options are offered, and the polarity case as the
      # first value of thevenin.
      if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--json --work --spice --help" -- "$cur"))
      elif [[ $command == thevenin ]] && ! _orvex_has_value "$i"; then
        COMPREPLY=($(compgen -W "1 2 3 4" -- "$cur"))
      fi
      ;;
  esac
}

complete -F _orvex orvex
