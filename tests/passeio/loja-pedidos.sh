# The store's orders in its day, sourced by tests/passeio/loja.sh (its helpers and those of the walk, dia.sh and
# dia-fim.sh): a pre-sale made by the manager on the orders screen with the lot-controlled medicine and its
# prescription, loaded at the till by its number and closed in cash with its NFC-e; a sale through the pharmacy
# benefit program (its demo plug-in on the work root): the query, the program's prices, the sale confirmed with
# the program and its receipt printed, and the program's day closing.

# The store's switches: pharmacy and pre-sale at store 01; the benefit program's plug-in folder exists.
loja_chaves_pedidos() {
  echo "insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('01', 'FrmFarmacia', 'S');"
  echo "insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('01', 'frmEncomendas', 'S');"
}


# A sale closed in cash at the till: the closing's seller, customer and condition (a loaded pre-sale brings them,
# which the cashier checks and takes with Enter; else typed: seller 1, customer 1, condition 01), the paid value as
# offered, cash, OK, the installments confirmed; done when the till is empty with the keyboard on that control (a
# pre-sale till asks the next operator). The order number goes to dia_pedido.
loja_ped_fechar() { # label control-at-the-end prevenda|-
  passo "loja: $1: fechamento no caixa"
  local m campo valor fim texto
  m=$(dia_cpu)
  if [ "${3:-}" = prevenda ]; then
    teclas F10
    esperar_dialogo "Fechamento de venda" 20
    for campo in CodVendedor:0001 edCodClie:000001 CodCondicao:01; do
      esperar_sonda controle "${campo%%:*}" 10
      sonda_nova
      valor=$(sonda texto)
      [ "$valor" = "${campo#*:}" ] || falhar "the closing shows \"$valor\" in ${campo%%:*}, not the pre-sale's ${campo#*:}"
      teclas Return
    done
    esperar_sonda controle edDesconto 10
    teclas Tab Tab
  else
    dia_fechamento_abrir 1 01
    [ "$1" = convênio ] && loja_ped_pago_errado
  fi
  dia_fechamento_documento DINHEIRO
  esperar_dialogo "Contas a Receber" 20
  dia_por_cima "Contas a Receber"
  foto "$passo_atual - parcelas"
  teclas alt+c
  fim=$((SECONDS + 60))
  while [ $SECONDS -lt $fim ]; do
    kill -0 "$app_pid" 2>/dev/null || falhar "the program ended"
    sonda_nova
    case "$(sonda janela)" in
      Confirmação)
        texto=$(sonda_todas rotulo | tr '\n' ' ')
        # the benefit program's receipt came out of the receipt printer
        [[ "$texto" == *"Foi impresso comprovante?"* ]] || falhar "the closing asks \"$texto\""
        foto "$passo_atual - comprovante"
        teclas alt+s
        dia_caixa_fechada "$texto" ;;
      Frente\ de\ Caixa*) [ "$(linhas_do_cupom)" = 0 ] && [ "$(sonda controle)" = "$2" ] && break ;;
    esac
    sleep 0.2
  done
  [ "$(sonda controle)" = "$2" ] || falhar "the closing did not come back to an empty till; the program shows \"$(sonda janela)\""
  dia_cpu_medir "fechamento: $1" "$m"
  foto "$passo_atual"
  dia_pedido=$(sonda_todas etiqueta | awk -F, '$1 == "lblUltimaVenda" { print $2 }' | tr -d ' ')
  [ -n "$dia_pedido" ] || falhar "no order number in the last-sale label after the closing of the $1"
}

# The benefit sale's paid value typed wrong before the right one: negative, it becomes a discount above the sale,
# refused with its message when the discount is left, the net kept; huge, the change is shown to the cent.
loja_ped_pago_errado() {
  passo "loja: convênio: valor recebido negativo"
  esperar_sonda controle VrPago 10
  teclas ctrl+a BackSpace
  xdotool type --delay 40 -- "-14,90"
  esperar_texto "-14,90" "-14,90"
  teclas Return
  esperar_sonda controle edDesconto 10
  esperar_texto "29,80" "(the discount a negative paid value gives)"
  foto "$passo_atual"
  teclas Return
  responder_caixa "O valor do desconto não pode ser maior que o valor \"14,90\"!" "Fechamento de venda"
  # the discount back to none, the paid value the net again
  esperar_sonda controle VrPago 10
  esperar_texto "14,90" "(the paid value after the discount's refusal)"
  ! sonda_todas rotulo | grep -q '^Desconto (' ||
    falhar "the refused discount stays: \"$(sonda_todas rotulo | grep '^Desconto (')\""
  passo "loja: convênio: valor recebido enorme"
  clicar_alvo "clicar:VrPago"
  esperar_sonda controle VrPago 10
  teclas ctrl+a BackSpace
  xdotool type --delay 40 -- "99999999999999,99"
  esperar_texto "99999999999999,99" "99999999999999,99"
  teclas Tab
  # the change, 99.999.999.999.985,09, is in the picture (the probe does not read a field without the keyboard)
  esperar_sonda controle cbxFormaDePagto 10
  foto "$passo_atual"
  clicar_alvo "clicar:VrPago"
  esperar_sonda controle VrPago 10
  teclas ctrl+a BackSpace
  xdotool type --delay 40 -- "14,90"
  esperar_texto "14,90" "14,90"
}

# The orders screen's list holding that many rows, the keyboard back on the product.
loja_ped_linhas() { # rows
  local fim=$((SECONDS + 20))
  until sonda_nova; [ "$(linhas_do_cupom)" = "$1" ] && [ "$(sonda controle)" = edProduto ]; do
    [ $SECONDS -lt $fim ] || falhar "the pre-sale shows $(linhas_do_cupom) rows, not $1"
    sleep 0.2
  done
}

# Step 1: the pre-sale typed by the manager and loaded at the till.
loja_prevenda() {
  passo "loja: pré-venda: abrir"
  loja_tela "Vendas > Pré-venda" "Pré-venda - 01 - *"
  focar "$(janela_da_tela)"
  # the table tab first, then the items: a shirt, two packs of sugar, the medicine
  xdotool type --delay 60 "0001"
  teclas Return
  esperar_sonda controle edProduto 10
  foto "$passo_atual"
  passo "loja: pré-venda: itens"
  local codigo n=0
  for codigo in 7891000000014 2*7891000000045; do
    xdotool type --delay 40 "$codigo"
    teclas Return
    n=$((n + 1))
    loja_ped_linhas "$n"
  done
  xdotool type --delay 40 "7891000000403"
  teclas Return
  esperar_dialogo "Selecionar lote da mercadoria" 20
  foto "$passo_atual - lote"
  # the second lot, and the prescription: the council's number (CRM is offered) finds the prescriber, then the
  # notification and the prescription's date
  passo "loja: pré-venda: lote e receita"
  teclas Down
  sleep 0.3
  sonda_nova
  [ "$(sonda celula)" = "DBGrid1,1,Loja" ] || falhar "Down did not take the second lot (cell \"$(sonda celula)\")"
  dia_tab_ate edtPrescritor_ProfNRegistro
  xdotool type --delay 60 "123456"
  teclas Tab
  # the council's number finds the demo's prescriber
  esperar_sonda controle edtProd01_Receituario 10
  sonda_nova
  [ "$(ler_campo edtPrescritor_IdPrescritor)" = 000005 ] ||
    falhar "CRM 123456 did not find the demo's prescriber (id \"$(sonda texto)\")"
  clicar_alvo "clicar:edtSngpc_NNotifMed"
  esperar_sonda controle edtSngpc_NNotifMed 10
  xdotool type --delay 60 "2026000123"
  clicar_alvo "clicar:edtSngpc_DPrescrMed"
  esperar_sonda controle edtSngpc_DPrescrMed 10
  teclas Home
  xdotool type --delay 60 "30122026"
  sleep 0.3
  foto "$passo_atual"
  teclas alt+o
  esperar_titulo "Pré-venda - 01 - *" 20
  esperar_sonda controle edProduto 10
  sonda_nova
  [ "$(linhas_do_cupom)" = 3 ] && [ "$(total_do_cupom)" = 4978 ] ||
    falhar "the pre-sale holds $(linhas_do_cupom) rows for $(total_do_cupom) cents, not 3 rows for 4978"
  foto "$passo_atual - itens"
  passo "loja: pré-venda: fechamento"
  teclas F10
  esperar_dialogo "Fechamento de encomendas" 20
  esperar_sonda controle edCodClie 10
  xdotool type --delay 60 "1"
  teclas Return
  esperar_sonda controle edNome2 10
  teclas Return
  esperar_sonda controle CodCondicao 10
  xdotool type --delay 60 "01"
  esperar_texto "01" "01"
  teclas Tab
  sleep 0.5
  foto "$passo_atual"
  clicar_alvo "clicar:OK"
  local fim=$((SECONDS + 20))
  loja_prevenda_pedido=""
  while [ $SECONDS -lt $fim ] && [ -z "$loja_prevenda_pedido" ]; do
    sleep 0.3
    sonda_nova
    [[ "$(sonda janela)" == Pré-venda* ]] || continue
    loja_prevenda_pedido=$(sonda_todas etiqueta | awk -F, '$1 == "lblUltimaVenda" { print $2 }' | tr -d ' *')
  done
  [ -n "$loja_prevenda_pedido" ] || falhar "the pre-sale was not saved; the program shows \"$(sonda janela)\""
  log "pre-sale $loja_prevenda_pedido"
  foto "$passo_atual - gravada"
  fechar_tela Escape
  principal_pronta
  # the cashier takes the order at the till
  passo "loja: pré-venda: no caixa"
  loja_caixa
  esperar_sonda controle edcodigoBarra 10
  foto "$passo_atual"
  xdotool type --delay 40 "$loja_prevenda_pedido"
  teclas Return
  esperar_linhas 3 20
  sonda_nova
  [ "$(total_do_cupom)" = 4978 ] || falhar "the pre-sale came to the till with a total of $(total_do_cupom) cents, not 4978"
  foto "$passo_atual - carregada"
  local antes; antes=$(dia_recibos_tamanho)
  loja_ped_fechar pré-venda edOperador prevenda
  [ "$dia_pedido" = "$loja_prevenda_pedido" ] ||
    falhar "the till sold the pre-sale $loja_prevenda_pedido as $dia_pedido"
  dia_nfce_conferir "$loja_prevenda_pedido" "$antes"
  loja_ped_registrar
  passo "loja: pré-venda: sair do caixa"
  sair_da_venda
  principal_pronta
  foto "$passo_atual"
  # the benefit-program sale and the steps after this one sell at a till without pre-sale (the switch is read at
  # login)
  echo "delete from LOJA01_MODULO where CODLOJA = '01' and MODULO = 'frmEncomendas';" | loja_sql
  loja_entrar_de_novo
}

# What the pre-sale moved, for the whole day's check: the sale (the pre-sale's own number), the manager's float,
# a shirt, two packs of sugar and one box of the medicine of lot L2603B at store 01.
loja_ped_registrar() {
  declare -F loja_venda >/dev/null || return 0
  loja_venda "$loja_prevenda_pedido"
  [ -n "${loja_fundo_pedido:-}" ] && loja_pedido "$loja_fundo_pedido:G"
  loja_mover 00001 01 -1
  loja_mover 00004 01 -2
  loja_mover 00014 01 -1 L2603B
}

# Step 2: a sale through the pharmacy benefit program, its demo plug-in started beside the program: the holder's
# pre-authorisation typed on "ePharma", the medicine it grants put on the coupon at the program's price, the sale
# closed in cash and confirmed with the program, its receipt printed.
loja_convenio() {
  passo "loja: convênio: plug-in"
  # the demo plug-in on "C:\e-PharmaPlugin" of the work root, ended with the day's services should the walk stop
  # before this step's end
  mkdir -p "$pasta/raiz/C/e-PharmaPlugin/Env" "$pasta/raiz/C/e-PharmaPlugin/Rec"
  "$build/tools/convenio-demo/convenio-demo" >"$pasta/servicos/convenio.log" 2>&1 &
  loja_convenio_pid=$!
  dia_pids="$dia_pids $loja_convenio_pid"
  passo "loja: convênio: consulta"
  loja_caixa
  esperar_linhas 0 20
  clicar_botao "ePharma"
  esperar_dialogo "ePharma [Recupera autorização]" 20
  focar "$(janela_da_tela)"
  esperar_sonda controle EdtNumAuroricacao 10
  xdotool type --delay 60 "123456"
  teclas Return
  esperar_linhas 1 20
  sonda_nova
  foto "$passo_atual"
  local antes; antes=$(dia_recibos_tamanho)
  loja_ped_fechar convênio edProduto
  loja_convenio_pedido=$dia_pedido
  dia_nfce_conferir "$loja_convenio_pedido" "$antes"
  passo "loja: convênio: venda confirmada e comprovante"
  local texto
  texto=$(dia_recibos_desde "$antes")
  grep -q "PROGRAMA DE BENEFICIO - DEMONSTRACAO" <<<"$texto" ||
    falhar "the program's receipt is not on the receipt printer"
  grep -q "^03 " "$pasta/servicos/convenio.log" ||
    falhar "the sale was not confirmed with the program: $(tr '\n' ';' <"$pasta/servicos/convenio.log")"
  foto "$passo_atual"
  # the program's day closing, from its administration entry of the item list's menu
  passo "loja: convênio: fechamento do dia do programa"
  sonda_nova
  local x y l a
  IFS=, read -r _ _ x y l a <<<"$(sonda_todas lista | awk -F, '$1 == "CupomFiscal"' | head -1)"
  [ -n "${a:-}" ] || falhar "no item list on the sales screen"
  xdotool mousemove $((x + l / 2)) $((y + a / 2)) click 3
  for _ in $(seq 12); do
    sleep 0.3
    teclas Up
    sleep 0.2
    sonda_nova
    [ "$(sonda menu)" = "ePharma Administrativo" ] && break
  done
  [ "$(sonda menu)" = "ePharma Administrativo" ] || falhar "no \"ePharma Administrativo\" in the item list's menu"
  teclas Return
  esperar_dialogo "ePharma [Administrativo]" 20
  focar "$(janela_da_tela)"
  clicar_botao "Fechamento "
  responder_caixa "O fechamento foi concluído com sucesso!" "ePharma [Administrativo]"
  grep -q "^10 " "$pasta/servicos/convenio.log" || falhar "the program took no day closing"
  teclas alt+s
  esperar_titulo "$titulo_caixa" 20
  foto "$passo_atual"
  sair_da_venda
  principal_pronta
  kill "$loja_convenio_pid" 2>/dev/null
  wait "$loja_convenio_pid" 2>/dev/null
  dia_pids=${dia_pids/ $loja_convenio_pid/}
  loja_convenio_pid=""
  declare -F loja_venda >/dev/null && { loja_venda "$loja_convenio_pedido"; loja_mover 00019 01 -1; }
  foto "$passo_atual - fim"
}

# The day's orders in the database: the pre-sale sold once as itself with its three items, its lot, its
# prescription, its cash and its authorised NFC-e, no pre-sale left open; the benefit sale with the program's price,
# the holder's cash and the program's share in the program's document, the authorisation and NSU kept with the order, its NFC-e and the
# program's receipt. The stock they moved is the whole day's check (loja_mover).
loja_conferir_pedidos() {
  passo "loja: conferir: pré-venda e convênio"
  [ -n "${loja_prevenda_pedido:-}" ] && [ -n "${loja_convenio_pedido:-}" ] || falhar "the orders' steps did not run"
  local p=$loja_prevenda_pedido c=$loja_convenio_pedido r lote
  lote=$(valor_do_banco "select 'V=' || ID from QTDA01LOTE where CODPROD = '00014' and NLOTE = 'L2603B' and LOJA = '01'")
  r=$(valor_do_banco "select 'V=' || TIPO || '/' || cast(VL_FATU as numeric(18,2)) || '/' || OPERADOR || '/' ||
        (select list(CODPROD || 'x' || cast(QTDADE as integer) || ':' || TIPO || ':' || coalesce(IDLOTE, '-'), ' ')
         from (select CODPROD, QTDADE, TIPO, IDLOTE from MOVI01 where PEDIDO = '$p' order by CODPROD)) || '/' ||
        (select cast(sum(VL_DEVI) as numeric(18,2)) || ':' || count(*) from RECE01 where PEDIDO = '$p')
        from PEDI01 where PEDIDO = '$p'")
  [ "$r" = "1/49.78/1/00001x1:1:- 00004x2:1:- 00014x1:1:$lote/49.78:1" ] ||
    falhar "the pre-sale's sale $p is \"$r\" (kind/total/operator/items/installments), not the three items of 49,78 in cash"
  r=$(valor_do_banco "select 'V=' || count(*) || '/' || list(CODPROD || ':' || IDLOTE || ':' || IDPRESCRITOR || ':' ||
        NNOTIFMED || ':' || DPRESCRMED) from REM_SNGPCITEM where PEDIDO = '$p'")
  [ "$r" = "1/00014:$lote:000005:2026000123:2026-12-30" ] ||
    falhar "the prescription of $p is \"$r\", not the medicine of lot L2603B by prescriber 000005, notification 2026000123"
  r=$(valor_do_banco "select 'V=' || count(*) from PEDI01 where TIPO in ('B', 'W') and DATA = current_date")
  [ "$r" = 0 ] || falhar "$r pre-sales of the day are left open or cancelled"
  r=$(valor_do_banco "select 'V=' || TIPO || '/' || cast(VL_FATU as numeric(18,2)) || '/' ||
        (select list(CODPROD || 'x' || cast(QTDADE as integer) || '@' || cast(PRECO as numeric(18,2))) from MOVI01
         where PEDIDO = '$c') || '/' ||
        (select list(cast(VL_DEVI as numeric(18,2)) || ':' || trim(TIPODOC), ' ') from (select VL_DEVI, TIPODOC
         from RECE01 where PEDIDO = '$c' order by PARCELA)) || '/' ||
        (select list(CAMPO || '=' || VALOR, ' ') from (select CAMPO, VALOR from PEDI01_CPL where PEDIDO = '$c'
         and MODULO = 'EPHARMAWEB' order by CAMPO))
        from PEDI01 where PEDIDO = '$c'")
  [ "$r" = "1/14.90/00019x1@16.90/10.43:1 4.47:14/AUTORICACAO=123456 NSU=000000770019" ] ||
    falhar "the benefit sale $c is \"$r\" (kind/total/items/installments:document/program's rows), not 16,90 granted at 14,90: 10,43 in cash + 4,47 of the program, authorisation 123456"
  for r in "$p" "$c"; do
    [ "$(valor_do_banco "select 'V=' || MODELO || '/' || substring(XMLSTATUS from 1 for 3) from NOTA01 where PEDIDO = '$r'")" = 65/100 ] ||
      falhar "the NFC-e of $r is not authorised"
  done
  grep -qa "PROGRAMA DE BENEFICIO - DEMONSTRACAO" "$(dia_recibos)" || falhar "no program's receipt on the receipt printer"
}
