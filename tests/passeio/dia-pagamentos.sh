# The day's sales after the refused card (sourced by parte_dia, tests/passeio/dia.sh): a sale by credit card on the
# condition "À VISTA", whose installments must be its own and whose card reaches the TEF manager; a discount typed
# negative refused on its closing; bread sold by weight from the weight typed before the code, on store credit; and a
# card sale with the TEF manager stopped, given up, that leaves no sold item. Their numbers go to dia_pedidos_mais
# for the day's check.

dia_pedidos_mais=""

# Until the closing is back at an empty sale: the CPF question "Não", a notice Enter, the installments confirmed
# once (their total must be the sale's: a refusal "não confere" fails the walk).
dia_pag_ate_o_caixa() { # label
  local fim=$((SECONDS + 60)) texto confirmadas=""
  while [ $SECONDS -lt $fim ]; do
    kill -0 "$app_pid" 2>/dev/null || falhar "the program ended"
    sonda_nova
    sonda_quadro
    texto=$quadro_texto
    case "$quadro_janela" in
      Confirmação)
        foto "$passo_atual - pergunta"
        [[ "$texto" == *CPF*na\ nota* ]] || falhar "the closing of $1 asks \"$texto\""
        teclas alt+n
        dia_caixa_fechada "$texto" ;;
      Informação | Advertência | Erro)
        if [ "$(sonda modal)" = "$(sonda janela)" ]; then
          foto "$passo_atual - aviso"
          [[ "$texto" == *"não confere"* ]] && falhar "the installments of $1 are not its own: \"$texto\""
          log "box \"$(sonda janela)\": $texto"
          teclas Return
          dia_caixa_fechada "$texto"
        fi ;;
      "Contas a Receber")
        [ -z "$confirmadas" ] || falhar "the installments of $1 came back: \"$texto\""
        foto "$passo_atual - parcelas"
        confirmadas=1
        teclas alt+c ;;
      "$titulo_caixa"|Frente\ de\ Caixa*)
        [ "$(linhas_do_cupom)" = 0 ] && [ "$(sonda controle)" = edProduto ] && break ;;
    esac
    sleep 0.2
  done
  [ "$(linhas_do_cupom)" = 0 ] && [ "$(sonda controle)" = edProduto ] ||
    falhar "the closing of $1 did not come back to an empty sale; the program shows \"$(sonda janela)\""
  dia_pedido=$(sonda_todas etiqueta | awk -F, '$1 == "lblUltimaVenda" { print $2 }' | tr -d ' ')
  [ -n "$dia_pedido" ] || falhar "no order number in the last-sale label after $1"
  dia_pedidos_mais="$dia_pedidos_mais $dia_pedido"
}

# Step 5c: after the refused card changed to cash, the coffee by credit card on "À VISTA" with a discount typed
# "-50,00" first: refused with its message and back to 0,00; the sale's one installment is its own card row, whose
# card the TEF manager took and confirmed.
dia_venda4() {
  passo "dia: venda 5: café no crédito"
  [ "$(linhas_do_cupom)" = 0 ] || falhar "sale 5 starts on a coupon of $(linhas_do_cupom) rows"
  dia_escanear 7891000000038 1 "café (venda 5)"
  sonda_nova
  local total4 antes_crt
  total4=$(total_do_cupom)
  antes_crt=$(grep -c "^CRT " "$pasta/servicos/tef.log")
  passo "dia: venda 5: desconto negativo"
  dia_fechamento_abrir 1 01 "-50,00"
  local fim=$((SECONDS + 15)) texto=""
  while [ $SECONDS -lt $fim ]; do
    sonda_nova
    [ "$(sonda modal)" = Informação ] && break
    sleep 0.2
  done
  texto=$(sonda_todas rotulo | tr '\n' ' ')
  [[ "$texto" == *"O valor do desconto não pode ser negativo!"* ]] ||
    falhar "a discount of -50,00 is not refused (the program shows \"$(sonda modal)\": \"$texto\")"
  foto "$passo_atual"
  teclas Return
  dia_caixa_fechada "$texto"
  esperar_sonda controle edDesconto 10
  sonda_nova
  [ "$(sonda texto)" = "0,00" ] || falhar "the refused discount left \"$(sonda texto)\" in the box"
  passo "dia: venda 5: cartão de crédito"
  teclas Tab Tab
  dia_fechamento_documento "CARTÃO CR"
  dia_pag_ate_o_caixa "venda 5"
  dia_pedido_cartao=$dia_pedido
  local r
  # (the credit card is the document of code 4)
  r=$(valor_do_banco "select 'V=' || list(r.PARCELA || ':' || r.TIPODOC || ':' || cast(r.VL_DEVI as numeric(18,2)) || ':' ||
        coalesce(r.RETORNO30, '-'), ' ') from RECE01 r where r.PEDIDO = '$dia_pedido_cartao'")
  [[ "$r" =~ ^001:4:[0-9]+\.[0-9]{2}:[0-9]+$ ]] && [ "$(cut -d: -f3 <<<"$r" | tr -d . | sed 's/^0*//')" = "$total4" ] ||
    falhar "the installments of sale 5 are \"$r\" (row:document:value:NSU), not its own credit card of $total4 cents"
  [ "$(grep -c "^CRT " "$pasta/servicos/tef.log")" -gt "$antes_crt" ] ||
    falhar "the credit card of sale 5 never reached the TEF manager: $(tr '\n' ';' <"$pasta/servicos/tef.log")"
  grep -q "^CNF [0-9]* ${r##*:}$" "$pasta/servicos/tef.log" || falhar "the card of sale 5 was not confirmed to the manager"
  foto "$passo_atual - gravada"
}

# Step 5d: bread sold by weight on a station without a scale: scanned alone it asks for its weight and adds
# nothing; "0,500*" and the keypad's "0.200*" before the code sell half a kilo and 200 g; sold to JOSÉ on store
# credit ("CREDIÁRIO", condition "30 DIAS"), which the day's closing counts with the rest.
dia_venda5() {
  passo "dia: venda 6: pão sem peso"
  escanear 2000001000007
  esperar_dialogo "Informação" 20
  local texto
  texto=$(sonda_todas rotulo | tr '\n' ' ')
  [[ "$texto" == *"vendido por peso"* ]] || falhar "bread scanned without its weight shows \"$texto\""
  foto "$passo_atual"
  teclas Return
  de_volta_ao_caixa
  esperar_linhas 0 20
  passo "dia: venda 6: pão por peso"
  teclas 0 comma 5 0 0 asterisk
  dia_escanear 2000001000007 1 "pão 0,500"
  teclas 0 period 2 0 0 asterisk
  dia_escanear 2000001000007 2 "pão 0.200"
  sonda_nova
  # 0,500 x 14,90 + 0,200 x 14,90: never 200 KG of the dot
  [ "$(total_do_cupom)" = 1043 ] || falhar "0,500 and 0.200 of bread at 14,90 made $(total_do_cupom) cents, not 1043"
  foto "$passo_atual"
  passo "dia: venda 6: crediário"
  dia_fechamento_abrir 3 02
  dia_fechamento_documento "CREDI"
  dia_pag_ate_o_caixa "venda 6"
  dia_pedido_pao=$dia_pedido
  local r
  r=$(valor_do_banco "select 'V=' || cast(sum(QTDADE) as numeric(18,3)) from MOVI01 where PEDIDO = '$dia_pedido_pao'")
  [ "$r" = "0.700" ] || falhar "sale 6's bread is \"$r\" KG in MOVI01, not 0.500 and 0.200"
  # (store credit is the document of code 5)
  r=$(valor_do_banco "select 'V=' || list(r.TIPODOC || ':' || cast(r.VL_DEVI as numeric(18,2)) || ':' ||
        iif(r.DTA_VENCI > p.DATA, 1, 0), ' ') from RECE01 r join PEDI01 p on p.PEDIDO = r.PEDIDO
        where r.PEDIDO = '$dia_pedido_pao' and p.CODFORN = '000003'")
  [ "$r" = "5:10.43:1" ] || falhar "sale 6's installments are \"$r\" (document:value:later), not JOSÉ's store credit of 10,43"
}

# Step 5e: a card while the TEF manager is stopped: its notice, "Não" to going on; the sale saved before the
# payment is cancelled with no sold item, and its number is not the last sale.
dia_venda6() {
  passo "dia: venda 7: gerenciador parado"
  local tef
  tef=$(pgrep -P $$ -f tef-demo | head -1)
  [ -n "$tef" ] || falhar "no demo TEF manager to stop"
  kill "$tef"
  wait "$tef" 2>/dev/null
  local ultima
  ultima=$(sonda_todas etiqueta | awk -F, '$1 == "lblUltimaVenda" { print $2 }' | tr -d ' ')
  dia_escanear 7891000000038 1 "café (venda 7)"
  dia_fechamento_abrir 1 01
  dia_fechamento_documento "CARTÃO CR"
  esperar_dialogo "Contas a Receber" 20
  foto "$passo_atual - parcelas"
  teclas alt+c
  local fim=$((SECONDS + 60)) texto avisado="" desistiu=""
  while [ $SECONDS -lt $fim ]; do
    kill -0 "$app_pid" 2>/dev/null || falhar "the program ended"
    sonda_nova
    sonda_quadro
    texto=$quadro_texto
    case "$quadro_janela" in
      Confirmação)
        foto "$passo_atual - pergunta"
        if [[ "$texto" == *"Deseja continuar nessa venda?"* ]]; then
          desistiu=1
          teclas alt+n
        elif [[ "$texto" == *"acrescentar mais produtos"* ]] && [ -n "$desistiu" ]; then
          # the closing's Cancel after the give-up: the scanned items stay on the coupon
          teclas alt+s
        else
          falhar "the stopped manager asks \"$texto\""
        fi
        dia_caixa_fechada "$texto" ;;
      Informação | Advertência | Erro)
        if [ "$(sonda modal)" = "$(sonda janela)" ]; then
          foto "$passo_atual - aviso"
          log "box \"$(sonda janela)\": $texto"
          [[ "$texto" == *"não está ativo"* ]] && avisado=1
          teclas Return
          dia_caixa_fechada "$texto"
        fi ;;
      "$titulo_caixa"|Frente\ de\ Caixa*)
        [ -n "$desistiu" ] && [ -z "$(sonda modal | grep -v '^Frente de Caixa')" ] && break ;;
    esac
    sleep 0.2
  done
  [ -n "$avisado" ] || falhar "the stopped TEF manager was not told"
  [ -n "$desistiu" ] || falhar "no \"Deseja continuar nessa venda?\" after the stopped manager"
  "$build/tools/tef-demo/tef-demo" >>"$pasta/servicos/tef.log" 2>&1 &
  dia_pids="${dia_pids:-} $!"
  local r cancelado
  cancelado=$(valor_do_banco "select 'V=' || max(PEDIDO) from PEDI01 where TIPO = 'Z' and OPERADOR = '2' and LOJA = '01'")
  r=$(valor_do_banco "select 'V=' || coalesce(list(distinct TIPO), '-') from MOVI01 where PEDIDO = '$cancelado'")
  [ "$r" = Z ] || falhar "the sale $cancelado given up at the stopped manager keeps items of kind \"$r\", not only Z"
  r=$(valor_do_banco "select 'V=' || MOTIVO from HISTORICO_PEDI01 where PEDIDO = '$cancelado'")
  [ "$r" = "CANCELADO PELO TEF" ] || falhar "the sale $cancelado is cancelled for \"$r\""
  r=$(sonda_todas etiqueta | awk -F, '$1 == "lblUltimaVenda" { print $2 }' | tr -d ' ')
  [ "$r" != "$cancelado" ] || falhar "the cancelled $cancelado is shown as the last sale"
  log "sale $cancelado given up (last sale before it: $ultima)"
  # what the cashier had scanned goes, as for a sale dropped
  if [ "$(linhas_do_cupom)" != 0 ]; then
    teclas Escape
    responder_guarda CAIXA sim
    de_volta_ao_caixa
    esperar_linhas 0 30
  fi
  foto "$passo_atual"
}
