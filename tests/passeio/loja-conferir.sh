# The store's day checked on the database after the walk (sourced by tests/passeio/loja.sh before any step runs).
# The steps record here what they moved and made, the end check adds it up:
#   loja_mover CODPROD LOJA QTD [NLOTE]   stock moved in store LOJA ("01"/"02"), signed (a sale -1, a receipt +5);
#                                         with the lot's number the lot moved too (one call for both)
#   loja_pedido PEDIDO[:TIPO] ...         a PEDI01 row the day made (with its kind when it matters)
#   loja_venda PEDIDO ...                 a sale of the day (also a loja_pedido of kind "1")
#   loja_cancelada PEDIDO ...             a sale of the day cancelled afterwards

declare -gA loja_movido=()
loja_vendas="" loja_canceladas="" loja_pedidos=""

loja_mover() { # CODPROD LOJA QTD [NLOTE]
  local cod=$1 loja=$2 qtd=$3 lote=${4:-}
  [[ "$cod" =~ ^[0-9A-Za-z]+$ && "$loja" =~ ^0[12]$ && "$qtd" =~ ^-?[0-9]+$ ]] ||
    falhar "loja_mover: \"$*\" is not PRODUCT STORE(01/02) QUANTITY [LOT]"
  loja_movido[$cod:$loja]=$(( ${loja_movido[$cod:$loja]:-0} + qtd ))
  [ -z "$lote" ] || loja_movido[$cod:${lote^^}:$loja]=$(( ${loja_movido[$cod:${lote^^}:$loja]:-0} + qtd ))
}
loja_pedido() { local p; for p; do loja_pedidos="$loja_pedidos $p"; done; }
loja_venda() { local p; for p; do loja_vendas="$loja_vendas $p"; loja_pedido "$p:1"; done; }
# (a cancelled sale stays as an order of kind Z)
loja_cancelada() { local p; for p; do loja_canceladas="$loja_canceladas $p"; loja_pedido "$p:Z"; done; }

# The fresh database's orders (PEDIDO:TIPO) and its items without an order, taken before the program starts: the
# end check tells the demo's own rows from the day's. Runs with the areas' switches and prints no statement.
loja_chaves_conferir() {
  echo "select 'V=' || PEDIDO || ':' || TIPO from PEDI01 order by PEDIDO;
        select 'V=-:' || count(*) from MOVI01 m where not exists (select 1 from PEDI01 p where p.PEDIDO = m.PEDIDO);" |
    isql-fb -q -u SYSDBA "$(loja_banco)" 2>/dev/null | sed -n 's/^ *V=\([^ ]*\) *$/\1/p' >"$pasta/loja-pedidos-iniciais.txt"
}

# The day's stock: each product's two store columns and each lot (by its number, per store) equal to the fresh
# database's plus what the steps recorded with loja_mover.
loja_dia_estoque() {
  local linha cod l1 l2 id loja qtd nlote chave erros="" 
  declare -A antes=() agora=() lote_de=()
  # the lots' numbers by id (ids stay; a lot row gone shows as missing)
  while IFS=: read -r id cod nlote loja; do lote_de[$id]="$cod:$nlote:$loja"; done < <(
    echo "select 'V=' || ID || ':' || CODPROD || ':' || upper(coalesce(NLOTE, '')) || ':' || LOJA from QTDA01LOTE;" |
      isql-fb -q -u SYSDBA "$(loja_banco)" 2>/dev/null | sed -n 's/^ *V=\([^ ]*\) *$/\1/p')
  for linha in $loja_estoque_inicial; do
    case "$linha" in
      *:*:*:*) IFS=: read -r cod id loja qtd <<<"$linha"
               [ -n "${lote_de[$id]:-}" ] || { erros="$erros; the lot id $id of $cod (store $loja) is gone"; continue; }
               chave=${lote_de[$id]}; antes[$chave]=$(( ${antes[$chave]:-0} + qtd )) ;;
      *) IFS=: read -r cod l1 l2 <<<"$linha"; antes[$cod:01]=$l1; antes[$cod:02]=$l2 ;;
    esac
  done
  for linha in $(loja_estoque_agora); do
    case "$linha" in
      *:*:*:*) IFS=: read -r cod id loja qtd <<<"$linha"
               chave=${lote_de[$id]:-$cod:?$id:$loja}; agora[$chave]=$(( ${agora[$chave]:-0} + qtd )) ;;
      *) IFS=: read -r cod l1 l2 <<<"$linha"; agora[$cod:01]=$l1; agora[$cod:02]=$l2 ;;
    esac
  done
  local -A todas=()
  for chave in "${!antes[@]}" "${!agora[@]}" "${!loja_movido[@]}"; do todas[$chave]=1; done
  for chave in $(printf '%s\n' "${!todas[@]}" | sort); do
    local esperado=$(( ${antes[$chave]:-0} + ${loja_movido[$chave]:-0} )) conta
    [ "${agora[$chave]:-0}" = "$esperado" ] && continue
    conta=${antes[$chave]:-0}
    [ -z "${loja_movido[$chave]:-}" ] || conta="$conta $( [ "${loja_movido[$chave]}" -lt 0 ] && echo "- ${loja_movido[$chave]#-}" || echo "+ ${loja_movido[$chave]}") moved = $esperado"
    case "$chave" in
      *:*:*) local l=${chave#*:}; erros="$erros; lot ${l%:*} of ${chave%%:*} at store ${chave##*:}: ${agora[$chave]:-none}, not $conta" ;;
      *) erros="$erros; product ${chave%:*} at store ${chave#*:}: ${agora[$chave]:-none}, not $conta" ;;
    esac
  done
  [ -z "$erros" ] || falhar "the day's stock differs:${erros#;}"
}

# Every order row the day made was recorded by its step, whole, and nothing else was saved: no row of an abandoned
# step, no demo row changed by one, no item left without its order. The follow-up program's own download rows ('#'
# and its '.' control row) come without a step and are checked by the documents' area when it ran.
loja_dia_pedidos() {
  local linha ped tipo erros="" n_orfaos_antes n_orfaos
  declare -A inicial=() agora=() registrado=()
  [ -s "$pasta/loja-pedidos-iniciais.txt" ] || falhar "no orders of the fresh database were kept at the day's start"
  while IFS=: read -r ped tipo; do
    [ "$ped" = - ] && { n_orfaos_antes=$tipo; continue; }
    inicial[$ped]=$tipo
  done <"$pasta/loja-pedidos-iniciais.txt"
  while IFS=: read -r ped tipo; do
    [ "$ped" = - ] && { n_orfaos=$tipo; continue; }
    agora[$ped]=$tipo
  done < <(echo "select 'V=' || PEDIDO || ':' || TIPO from PEDI01 order by PEDIDO;
        select 'V=-:' || count(*) from MOVI01 m where not exists (select 1 from PEDI01 p where p.PEDIDO = m.PEDIDO);" |
    isql-fb -q -u SYSDBA "$(loja_banco)" 2>/dev/null | sed -n 's/^ *V=\([^ ]*\) *$/\1/p')
  for linha in $loja_pedidos; do
    ped=${linha%%:*}
    [ "$ped" = "$linha" ] && tipo="" || tipo=${linha#*:}
    registrado[$ped]=1
    if [ -z "${agora[$ped]:-}" ]; then
      erros="$erros; the day's order $ped is not in the database"
    elif [ -n "$tipo" ] && [ "${agora[$ped]}" != "$tipo" ] && [[ " $loja_canceladas " != *" $ped "* ]]; then
      erros="$erros; the day's order $ped is of kind '${agora[$ped]}', not '$tipo'"
    fi
  done
  for ped in "${!agora[@]}"; do
    [ -z "${registrado[$ped]:-}" ] || continue
    case "${agora[$ped]}" in '#' | .) continue ;; esac
    if [ -z "${inicial[$ped]:-}" ]; then
      erros="$erros; order $ped (kind '${agora[$ped]}') was saved by no step of the day"
    elif [ "${inicial[$ped]}" != "${agora[$ped]}" ]; then
      erros="$erros; the demo's order $ped went from kind '${inicial[$ped]}' to '${agora[$ped]}' in no step of the day"
    fi
  done
  for ped in "${!inicial[@]}"; do
    [ -n "${agora[$ped]:-}" ] || [ -n "${registrado[$ped]:-}" ] || erros="$erros; the demo's order $ped is gone"
  done
  [ "${n_orfaos:-0}" = "${n_orfaos_antes:-0}" ] ||
    erros="$erros; $(( ${n_orfaos:-0} - ${n_orfaos_antes:-0} )) more items (MOVI01) without their order"
  [ -z "$erros" ] || falhar "the day's orders differ:${erros#;}"
}

# After the day: each area's checks, then the whole day's stock and orders.
loja_conferir() {
  local f
  for f in $(declare -F | awk '$3 ~ /^loja_conferir_/ { print $3 }'); do
    passo "loja: conferir ${f#loja_conferir_}"
    "$f"
  done
  passo "loja: conferir o estoque do dia"
  loja_dia_estoque
  passo "loja: conferir os pedidos do dia"
  loja_dia_pedidos
  foto "$passo_atual"
}
