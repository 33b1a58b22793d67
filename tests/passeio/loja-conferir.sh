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
loja_cancelada() { local p; for p; do loja_canceladas="$loja_canceladas $p"; done; }
