# The second half of a cashier's day, sourced by parte_dia (tests/passeio/dia.sh): sale 3 while the tax authority
# is out of reach (its NFC-e off line, printed as such, left pending and authorised by Brivalto's resend once the
# authority is back), its card refused by the TEF manager and changed to cash, the day's cash closing with the
# blind count and the manager's authorisation, and the day's rows in the database afterwards.

# dia.sh closes each sale with dia_fechar and its arguments; without arguments dia_fechar is the day's closing.
if declare -F dia_fechar >/dev/null && ! declare -F dia_fechar_venda >/dev/null; then
  eval "$(declare -f dia_fechar | sed '1s/^dia_fechar /dia_fechar_venda /')"
fi
dia_fechar() { if [ $# -gt 0 ]; then dia_fechar_venda "$@"; else dia_fechar_caixa; fi; }

# The day's station takes cards through the TEF manager's emulator: set when the demo station has no TEF.
if declare -F dia_banco >/dev/null && ! declare -F dia_banco_sem_tef >/dev/null; then
  eval "$(declare -f dia_banco | sed '1s/^dia_banco /dia_banco_sem_tef /')"
  dia_banco() {
    dia_banco_sem_tef
    grep -q '^ACBrTipoTEF=true' "$MERVAN_CONFIG" ||
      sed -i '/^TIPO_TEF=/d;/^ACBrTipoTEF=/d;/^ACBrTefGP=/d;/^\[General\]/a TIPO_TEF=0\nACBrTipoTEF=true\nACBrTefGP=4' \
        "$MERVAN_CONFIG"
  }
fi

# ---- the demo tax authority: stopped for the outage, started again on the same port
dia_autoridade_parar() {
  [ -n "${dia_autoridade_pid:-}" ] && kill "$dia_autoridade_pid" 2>/dev/null && wait "$dia_autoridade_pid" 2>/dev/null
  dia_autoridade_pid=""
}

# ---- Brivalto, the follow-up program, as the walk starts it beside the till
dia_brivalto_iniciar() {
  "$build/app/brivalto/Brivalto" >"$pasta/brivalto.log" 2>&1 &
  dia_brivalto_pid=$!
}
dia_brivalto_parar() {
  [ -n "${dia_brivalto_pid:-}" ] && kill "$dia_brivalto_pid" 2>/dev/null && wait "$dia_brivalto_pid" 2>/dev/null
  dia_brivalto_pid=""
}

# Until the select gives that value, or the seconds pass.
dia_esperar_banco() { # select value seconds
  local fim=$((SECONDS + $3)) r=""
  while [ $SECONDS -lt $fim ]; do
    r=$(echo "$1;" | isql-fb -q -u SYSDBA "$pasta/raiz/Dados/MERVAN.GDB" 2>/dev/null |
          sed -n 's/^ *[A-Z]=\(.*[^ ]\) *$/\1/p' | head -1)
    [ "$r" = "$2" ] && return 0
    sleep 1
  done
  falhar "the database gives \"$r\" for \"$1\", not \"$2\""
}

# The payment box moved down to the first document whose name begins so.
dia_documento() { # prefix
  local k
  for k in $(seq 12); do
    sonda_nova
    [[ "$(sonda texto)" == "$1"* ]] && return 0
    teclas Down
  done
  falhar "no document \"$1...\" in the payment box (it shows \"$(sonda texto)\")"
}

# Step 4 and 5: sale 3, 87 packs of sugar (434,13), closed by card while the authority is out of reach; the
# TEF manager refuses the amount ending in ,13, the cashier goes on with the sale and changes the installment to
# cash; the NFC-e goes out off line.
dia_venda3() {
  passo "dia: venda 3: autoridade fora do ar"
  if [ "$(linhas_do_cupom)" != 0 ]; then
    teclas Escape
    responder_guarda CAIXA sim
    de_volta_ao_caixa
    esperar_linhas 0 30
  fi
  dia_autoridade_parar
  passo "dia: venda 3: itens"
  teclas 8 7 asterisk
  dia_escanear 7891000000045 1 "açúcar x87"
  sonda_nova
  [ "$(total_do_cupom)" = 43413 ] || falhar "87 x 4,99 of sugar made a total of $(total_do_cupom) cents, not 43413"
  foto "$passo_atual"
  local m; m=$(dia_cpu)
  passo "dia: venda 3: fechamento com cartão"
  teclas F10
  esperar_dialogo "Fechamento de venda" 20
  esperar_sonda controle CodVendedor 10
  xdotool type --delay 60 "1"
  teclas Return
  esperar_sonda controle edCodClie 10
  xdotool type --delay 60 "1"
  teclas Return
  esperar_sonda controle CodCondicao 10
  xdotool type --delay 60 "01"
  teclas Return
  esperar_sonda controle edDesconto 10
  teclas Tab Tab
  esperar_sonda controle VrPago 10
  teclas Return
  esperar_sonda controle cbxFormaDePagto 10
  dia_documento "CART"
  foto "$passo_atual"
  teclas Return
  esperar_sonda controle spOK 10
  teclas Return
  esperar_dialogo "Contas a Receber" 20
  foto "$passo_atual - parcelas"
  teclas alt+c
  local fim texto recusado="" trocado=""
  passo "dia: venda 3: cartão recusado"
  fim=$((SECONDS + 90))
  while [ $SECONDS -lt $fim ]; do
    kill -0 "$app_pid" 2>/dev/null || falhar "the program ended"
    sonda_nova
    texto=$(sonda_todas rotulo | tr '\n' ' ')
    case "$(sonda janela)" in
      Confirmação)
        foto "$passo_atual - pergunta"
        log "question: $texto"
        if [[ "$texto" == *"Deseja continuar nessa venda?"* ]]; then
          recusado=1
          teclas alt+s
        elif [[ "$texto" == *CPF*na\ nota* ]]; then
          teclas alt+n
        else
          falhar "the closing asks \"$texto\""
        fi
        sleep 0.3 ;;
      Informação | Advertência | Erro)
        foto "$passo_atual - aviso"
        log "box \"$(sonda janela)\": $texto"
        teclas Return
        sleep 0.3 ;;
      "Contas a Receber")
        if [ -n "$recusado" ] && [ -z "$trocado" ]; then
          passo "dia: venda 3: troca para dinheiro"
          foto "$passo_atual"
          dia_parcela_para_dinheiro
          trocado=1
        fi ;;
      "$titulo_caixa"|Frente\ de\ Caixa*)
        [ "$(linhas_do_cupom)" = 0 ] && [ "$(sonda controle)" = edProduto ] && break ;;
      *) log "window \"$(sonda janela)\", keyboard on \"$(sonda controle)\"" ;;
    esac
    sleep 0.2
  done
  [ -n "$recusado" ] || falhar "the card of 434,13 was not refused (no \"Deseja continuar nessa venda?\")"
  [ -n "$trocado" ] || falhar "the installments never came back after the refused card"
  [ "$(linhas_do_cupom)" = 0 ] && [ "$(sonda controle)" = edProduto ] ||
    falhar "the closing did not come back to an empty sale; the program shows \"$(sonda janela)\""
  dia_cpu_medir "fechamento venda 3" "$m"
  foto "$passo_atual"
  dia_pedido3=$(sonda_todas etiqueta | awk -F, '$1 == "lblUltimaVenda" { print $2 }' | tr -d ' ')
  [ -n "$dia_pedido3" ] || falhar "no order number in the last-sale label after sale 3"
}

# On the installments shown again: the refused row's document becomes cash in the box that changes it, confirmed.
dia_parcela_para_dinheiro() {
  local k
  for k in $(seq 25); do
    sonda_nova
    [ "$(sonda controle)" = cbxFormaDePagto ] && break
    teclas Tab
  done
  [ "$(sonda controle)" = cbxFormaDePagto ] || falhar "Tab never reaches the document box of \"Contas a Receber\""
  teclas Home
  sonda_nova
  [ "$(sonda texto)" = DINHEIRO ] || falhar "the document box shows \"$(sonda texto)\", not DINHEIRO"
  foto "$passo_atual - dinheiro"
  teclas alt+c
}

# Step 6: the day's cash closing by values: the cashier's desk chosen, counted blind (the drawer: the float and
# the cash of the day's sales), saved with the manager's authorisation, its report printed.
dia_fechar_caixa() {
  passo "dia: fechamento do caixa: abrir"
  [[ "$(sonda janela)" == "${titulo_caixa%\*}"* ]] && sair_da_venda
  principal_pronta
  local contagem m
  contagem=$(valor_do_banco "select 'V=' || cast(coalesce(sum(r.VL_DEVI), 0) + (select sum(g.VL_FATU) from PEDI01 g
      where g.TIPO = 'G' and g.OPERADOR = '2' and g.LOJA = '01') as numeric(18,2)) from RECE01 r
      join PEDI01 p on p.PEDIDO = r.PEDIDO where p.TIPO in ('1', '5') and p.OPERADOR = '2' and r.TIPODOC = '1'")
  contagem=${contagem/./,}
  m=$(dia_cpu)
  focar "$principal_id"
  esperar_sonda janela "Mervan 7KD" 10
  sonda_nova
  mapfile -t barra_linhas < <(sonda_todas barra)
  abrir_caminho "Vendas > Fechamento Caixa por Valores"
  esperar_dialogo "Fechamento Caixa - Valores e Data - Caixa" 30
  focar "$(janela_da_tela)"
  esperar_sonda controle DBLookupComboBox1 10
  foto "$passo_atual"
  passo "dia: fechamento do caixa: operador e acesso"
  teclas Down
  sleep 0.5
  sonda_nova
  [ "$(sonda texto)" = CAIXA ] || falhar "the cashier's list shows \"$(sonda texto)\", not CAIXA"
  teclas alt+a
  local fim=$((SECONDS + 20))
  while [ $SECONDS -lt $fim ] && [ "$(sonda modal)" != "Senha de autorização" ] && [ "$(sonda controle)" != DBGrid1 ]; do
    sleep 0.2
  done
  if [ "$(sonda modal)" = "Senha de autorização" ]; then
    foto "$passo_atual - autorização"
    xdotool type --delay 40 "1"
    teclas Return
    xdotool type --delay 40 "$senha"
    teclas Return
  fi
  esperar_sonda controle DBGrid1 20
  foto "$passo_atual"
  passo "dia: fechamento do caixa: contagem cega"
  xdotool type --delay 120 "$contagem"
  teclas Return
  sleep 0.5
  foto "$passo_atual"
  passo "dia: fechamento do caixa: gravar"
  teclas alt+g
  esperar_dialogo "Senha de autorização" 20
  foto "$passo_atual - autorização"
  xdotool type --delay 40 "1"
  teclas Return
  xdotool type --delay 40 "$senha"
  teclas Return
  esperar_botao "&Imprimir" 20
  sonda_nova
  foto "$passo_atual"
  dia_cpu_medir "fechamento do caixa" "$m"
  log "closing: $(sonda_todas etiqueta | tr '\n' ' ')"
  passo "dia: fechamento do caixa: relatório"
  local antes; antes=$(dia_recibos_tamanho)
  teclas alt+i
  fim=$((SECONDS + 30))
  local visto=""
  while [ $SECONDS -lt $fim ]; do
    sonda_nova
    case "$(sonda janela)" in
      Confirmação) foto "$passo_atual - comprovante"; teclas alt+s ;;
      Fechamento\ Caixa*) [ -n "$visto" ] && break ;;
      *) visto=1; foto "$passo_atual - $(sonda janela)"; log "report window \"$(sonda janela)\""; teclas Escape ;;
    esac
    sleep 0.3
  done
  dia_recibos_desde "$antes" >"$pasta/dia-fechamento.txt"
  log "closing receipt: $(tr '\n' '|' <"$pasta/dia-fechamento.txt")"
  passo "dia: fechamento do caixa: sair"
  focar "$(janela_da_tela)"
  teclas alt+s
  principal_pronta
  foto "$passo_atual"
}

# Step 7: the day in the database.
dia_conferir() {
  passo "dia: conferir"
  log "orders: $(valor_do_banco "select 'V=' || list(PEDIDO || ':' || TIPO) from PEDI01")"
}
