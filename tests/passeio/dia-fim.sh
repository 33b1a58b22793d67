# The second half of a cashier's day, sourced by parte_dia (tests/passeio/dia.sh): sale 3 while the tax authority
# is out of reach (its NFC-e off line, printed as such, left pending and authorised by Brivalto's resend once the
# authority is back), its card refused by the TEF manager and changed to cash, the day's cash closing with the
# blind count and the manager's authorisation, and the day's rows in the database afterwards.

# The day's closing step of parte_dia (dia.sh closes each sale with dia_fechar_venda).
dia_fechar() { dia_fechar_caixa; }

# ---- the demo tax authority and TEF manager beside the till, as scripts/run-caldrivo starts them; each found
# among the walk's own children when the first half started it
dia_fim_filho() { pgrep -P $$ -f "$1" | head -1; }
# What this half starts is stopped however the walk ends.
dia_fim_pids=()
dia_fim_parar_tudo() {
  local p
  for p in "${dia_fim_pids[@]}"; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null; done
  dia_fim_pids=()
}
trap 'dia_fim_parar_tudo; limpar' EXIT
dia_fim_autoridade_iniciar() {
  local porta
  porta=$(sed -n 's|^NFeWebServ_NFeAutorizacao4=https://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$MERVAN_CONFIG" | head -1)
  [ -n "$porta" ] || falhar "the station has no demo authority on 127.0.0.1 in $MERVAN_CONFIG"
  # its certificate where the station trusts it
  local ca
  ca=$(sed -n 's|^Web_CertificadosCA=||p' "$MERVAN_CONFIG" | head -1)
  [ -n "$ca" ] || ca="$pasta/raiz/Autoridade/autoridade.pem"
  mkdir -p "$pasta/raiz/Autoridade"
  rm -f "$pasta/raiz/Autoridade/porta"
  "$build/tools/autoridade-demo/autoridade-demo" --porta "$porta" --certificado "$ca" \
    --arquivo-porta "$pasta/raiz/Autoridade/porta" >>"$pasta/autoridade.log" 2>&1 &
  local pid=$!
  dia_fim_pids+=("$pid")
  for _ in $(seq 50); do
    [ -s "$pasta/raiz/Autoridade/porta" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  falhar "the demo authority did not start on port $porta: $(tail -3 "$pasta/autoridade.log")"
}
dia_fim_autoridade_parar() {
  local pid
  pid=$(dia_fim_filho autoridade-demo)
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  falhar "the demo authority ($pid) does not stop"
}

# ---- Brivalto, the follow-up program, started by the walk beside the till
dia_fim_brivalto_iniciar() {
  # the till's screen probe stays the till's: Brivalto writes one of its own
  env MERVAN_SONDA_TELA="$pasta/sonda-brivalto" "$build/app/brivalto/Brivalto" >"$pasta/brivalto.log" 2>&1 &
  dia_brivalto_pid=$!
  dia_fim_pids+=("$dia_brivalto_pid")
}
dia_fim_brivalto_parar() {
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

# Steps 4 and 5: sale 3, 87 packs of sugar (434,13), closed by card while the authority is out of reach: the TEF
# manager refuses the amount ending in ,13, the cashier goes on with the sale and changes it to cash; its NFC-e
# goes out off line under its number, printed as such, and stays pending until Brivalto's resend, once the
# authority is back, has it authorised.
dia_venda3() {
  passo "dia: venda 3: autoridade fora do ar"
  if [ "$(linhas_do_cupom)" != 0 ]; then
    teclas Escape
    responder_guarda CAIXA sim
    de_volta_ao_caixa
    esperar_linhas 0 30
  fi
  dia_fim_autoridade_parar
  passo "dia: venda 3: itens"
  teclas 8 7 asterisk
  dia_escanear 7891000000045 1 "açúcar x87"
  sonda_nova
  [ "$(total_do_cupom)" = 43413 ] || falhar "87 x 4,99 of sugar made a total of $(total_do_cupom) cents, not 43413"
  foto "$passo_atual"
  local antes3; antes3=$(dia_recibos_tamanho)
  dia_venda3_cartao_recusado
  passo "dia: venda 3: NFC-e em contingência"
  local r
  r=$(valor_do_banco "select 'V=' || substring(CHAVE from 35 for 1) || '/' || iif(XML is null, 0, 1) || '/' ||
        iif(XMLDEST is null, 0, 1) from NOTA01 where PEDIDO = '$dia_pedido3' and MODELO = '65'")
  [ "$r" = "9/1/0" ] || falhar "sale 3's NFC-e is \"$r\" (emission type/signed/authorised), not an off-line one pending"
  dia_recibos_desde "$antes3" | grep -q "EMITIDA EM CONTINGÊNCIA" ||
    falhar "sale 3's DANFCe on the receipt printer does not say it was issued in contingency"
  dia_venda3_reimprimir
  passo "dia: venda 3: reenvio pelo Brivalto"
  kill -0 "$dia_brivalto_pid" 2>/dev/null || falhar "Brivalto ended: $(tail -3 "$pasta/brivalto.log")"
  dia_fim_autoridade_iniciar
  dia_inicio_reenvio=$SECONDS
  # within two minutes of the authority's return, while the till goes on (the wake-up comes within 30 s; a lone
  # pending document waits 40 s more before its send)
  dia_esperar_banco "select 'V=' || iif(XMLDEST is null, 0, 1) || '/' || substring(XMLSTATUS from 1 for 3) from NOTA01
      where PEDIDO = '$dia_pedido3' and MODELO = '65'" "1/100" 120
  log "sale 3's NFC-e authorised by the resend $((SECONDS - dia_inicio_reenvio)) s after the authority came back"
  foto "$passo_atual"
}

# From the sales search's row of the sale, Enter: the manager's code and password, the requester and the reason
# typed, each notice taken with Enter, until the sale is cancelled (Z) and the empty sales screen is back; a notice
# saying it was not cancelled fails.
dia_cancelar_escolhida() { # order requester reason
  teclas Return
  esperar_dialogo "Senha de autorização" 20
  foto "$passo_atual - autorização"
  xdotool type --delay 40 "1"
  teclas Return
  xdotool type --delay 40 "$senha"
  teclas Return
  local fim=$((SECONDS + 60)) texto avisos=""
  while [ $SECONDS -lt $fim ]; do
    kill -0 "$app_pid" 2>/dev/null || falhar "the program ended"
    sonda_nova
    sonda_quadro
    texto=$quadro_texto
    case "$quadro_janela" in
      "Motivo Cancelamento")
        esperar_sonda controle edtSolicitante 10
        xdotool type --delay 60 "$2"
        teclas Return Return Return
        esperar_sonda controle edtmotivo 10
        xdotool type --delay 60 "$3"
        foto "$passo_atual - motivo"
        teclas Return
        sleep 0.5 ;;
      Confirmação | Informação | Advertência | Erro)
        if [ -n "$(sonda modal)" ]; then
          foto "$passo_atual - aviso"
          log "box \"$(sonda janela)\": $texto"
          avisos="$avisos[$texto]"
          teclas Return
          sleep 0.5
        fi ;;
      "$titulo_caixa"|Frente\ de\ Caixa*)
        # back on the empty sale once the cancellation is through (between two of its dialogs the screen shows too)
        [ "$(sonda controle)" = edProduto ] && [ "$(linhas_do_cupom)" = 0 ] &&
          [ "$(valor_do_banco "select 'V=' || TIPO from PEDI01 where PEDIDO = '$1'")" = Z ] && break ;;
    esac
    sleep 0.5
  done
  foto "$passo_atual"
  [[ "$avisos" != *"não foi cancelad"* ]] || falhar "the cancellation was told as failed: $avisos"
  [ "$(valor_do_banco "select 'V=' || TIPO from PEDI01 where PEDIDO = '$1'")" = Z ] ||
    falhar "the sale $1 is not cancelled; the program shows \"$(sonda janela)\""
}

# Step 5b: a sale of one shirt to JOSÉ (its NFC-e authorised), cancelled by the cashier from the empty sales screen
# with the manager's authorisation: the authority registers the cancellation, the sale is cancelled whole (no
# installment left, the stock back), its NFC-e and its history say so, and the cashier reads nothing but what the
# cancellation asks. A cancellation the authority refuses is told with its text (the unit tests cover it).
dia_cancelamento() {
  passo "dia: venda 4: para cancelar"
  if [ "$(linhas_do_cupom)" != 0 ]; then
    teclas Escape
    responder_guarda CAIXA sim
    de_volta_ao_caixa
    esperar_linhas 0 30
  fi
  dia_escanear 7891000000014 1 "camiseta (venda 4)"
  local antes; antes=$(dia_recibos_tamanho)
  dia_fechar_venda "venda 4" 3 01
  dia_pedido4=$dia_pedido
  dia_nfce_conferir "$dia_pedido4" "$antes"
  passo "dia: venda 4: cancelar"
  teclas alt+c
  esperar_dialogo "Pesquisa de Vendas" 20
  esperar_sonda controle Procura 10
  xdotool type --delay 60 "JOS"
  teclas Return
  esperar_sonda controle DBGrid1 20
  sonda_nova
  # JOSÉ's sales of the day in their order: sale 1, then this one
  [ "$(sonda_todas lista | awk -F, '$1 == "DBGrid1" { print $2 }')" = 2 ] ||
    falhar "the sales search lists $(sonda_todas lista | awk -F, '$1 == "DBGrid1" { print $2 }') sales of JOSÉ, not sales 1 and 4"
  teclas Down
  sonda_nova
  [[ "$(sonda celula)" == DBGrid1,1,* ]] || falhar "the search's grid is on \"$(sonda celula)\", not on sale 4's row"
  foto "$passo_atual - pesquisa"
  dia_cancelar_escolhida "$dia_pedido4" JOSE "cliente desistiu"
  passo "dia: venda 4: cancelada"
  local r
  r=$(valor_do_banco "select 'V=' || p.TIPO || '/' || substring(n.XMLSTATUS from 1 for 3) || '/' ||
        iif(n.MOTIVO is null, 0, 1) || '/' || (select count(*) from RECE01 r where r.PEDIDO = p.PEDIDO) || '/' ||
        (select count(*) from NOTA01_HIST h where h.PEDIDO = p.PEDIDO and h.TIPO = 'CA')
        from PEDI01 p join NOTA01 n on n.PEDIDO = p.PEDIDO where p.PEDIDO = '$dia_pedido4'")
  [ "$r" = "Z/101/1/0/1" ] ||
    falhar "sale 4 after its cancellation is \"$r\" (type/NFC-e status/note out of force/installments/cancellation events), not Z/101/1/0/1"
}

# F8 while the authority is still out of reach: the cashier picks sale 3 (CONSUMIDOR's second sale of the day) and
# has its DANFCe printed again as it stands, off line; the resend tried before it leaves it pending.
dia_venda3_reimprimir() {
  passo "dia: venda 3: reimpressão fora do ar"
  local antes fim texto
  antes=$(dia_recibos_tamanho)
  teclas F8
  esperar_dialogo "Pesquisa de Vendas" 20
  esperar_sonda controle Procura 10
  xdotool type --delay 60 "CONSUMIDOR"
  teclas Return
  esperar_sonda controle DBGrid1 20
  sonda_nova
  [ "$(sonda_todas lista | awk -F, '$1 == "DBGrid1" { print $2 }')" = 2 ] ||
    falhar "the sales search lists $(sonda_todas lista | awk -F, '$1 == "DBGrid1" { print $2 }') sales of CONSUMIDOR, not sales 2 and 3"
  teclas Down
  sonda_nova
  [[ "$(sonda celula)" == DBGrid1,1,* ]] || falhar "the search's grid is on \"$(sonda celula)\", not on sale 3's row"
  foto "$passo_atual - pesquisa"
  teclas Return
  esperar_dialogo "Reimpressão de Cupom" 20
  foto "$passo_atual - confirmação"
  teclas alt+o
  fim=$((SECONDS + 90))
  while [ $SECONDS -lt $fim ]; do
    kill -0 "$app_pid" 2>/dev/null || falhar "the program ended"
    sonda_nova
    sonda_quadro
    texto=$quadro_texto
    case "$quadro_janela" in
      Confirmação | Informação | Advertência | Erro)
        if [ "$(sonda modal)" = "$(sonda janela)" ]; then
          foto "$passo_atual - aviso"
          falhar "the reprint says \"$texto\""
        fi ;;
      "$titulo_caixa"|Frente\ de\ Caixa*)
        [ "$(sonda controle)" = edProduto ] && [ "$(linhas_do_cupom)" = 0 ] &&
          dia_recibos_desde "$antes" | grep -q "EMITIDA EM CONTING" && break ;;
    esac
    sleep 0.5
  done
  foto "$passo_atual"
  dia_recibos_desde "$antes" | grep -q "EMITIDA EM CONTING" ||
    falhar "F8 printed no off-line DANFCe of sale 3 (the program shows \"$(sonda janela)\")"
}

# The closing as the cashier types it with the debit card as the document; the refusal's notice taken, "Sim" to go
# on with the sale, the installments shown again changed to cash and confirmed; back to an empty sale.
dia_venda3_cartao_recusado() {
  local m fim texto recusado="" trocado=""
  m=$(dia_cpu)
  passo "dia: venda 3: fechamento com cartão"
  dia_fechamento_abrir 1 01
  dia_fechamento_documento "CART"
  esperar_dialogo "Contas a Receber" 20
  foto "$passo_atual - parcelas"
  teclas alt+c
  passo "dia: venda 3: cartão recusado"
  fim=$((SECONDS + 90))
  while [ $SECONDS -lt $fim ]; do
    kill -0 "$app_pid" 2>/dev/null || falhar "the program ended"
    sonda_nova
    sonda_quadro
    texto=$quadro_texto
    case "$quadro_janela" in
      Confirmação)
        foto "$passo_atual - pergunta"
        log "question: $texto"
        if [[ "$texto" == *"Deseja continuar nessa venda?"* ]] && [ -z "$recusado" ]; then
          recusado=1
          teclas alt+s
        elif [[ "$texto" == *CPF*na\ nota* ]]; then
          teclas alt+n
        else
          falhar "the closing asks \"$texto\""
        fi
        sleep 0.3 ;;
      Informação)
        # (the wait panel bears the same title but is no modal box: only a notice is answered)
        if [ "$(sonda modal)" = Informação ]; then
          foto "$passo_atual - aviso"
          log "box \"Informação\": $texto"
          teclas Return
          sleep 0.3
        fi ;;
      Advertência | Erro)
        foto "$passo_atual - aviso"
        log "box \"$(sonda janela)\": $texto"
        teclas Return
        sleep 0.3 ;;
      "Contas a Receber")
        if [ -n "$recusado" ] && [ -z "$trocado" ]; then
          passo "dia: venda 3: troca para dinheiro"
          dia_parcela_para_dinheiro
          trocado=1
          passo "dia: venda 3: documento"
        fi ;;
      "$titulo_caixa"|Frente\ de\ Caixa*)
        [ "$(linhas_do_cupom)" = 0 ] && [ "$(sonda controle)" = edProduto ] && break ;;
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

# On the installments shown again: the refused row's document becomes cash in the box under the grid that changes
# it (Tab past the grid's last row, or from the condition code through the grid), then "&Confirmar".
dia_parcela_para_dinheiro() {
  local k
  for k in $(seq 15); do
    sonda_nova
    case "$(sonda controle)" in
      cbxFormaDePagto) break ;;
      *) teclas Tab ;;
    esac
  done
  [ "$(sonda controle)" = cbxFormaDePagto ] || falhar "the keyboard never reaches the document box of \"Contas a Receber\""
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
  local m
  dia_contagem_ler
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
  dia_contar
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

# What the drawer and the slips hold, per payment document of the closing in the grid's order (cash, TEF cards,
# stand-alone cards, payment links, cheques, the rest; then by name), as "code|name|amount" in dia_documentos: the
# cash row the float and the cash of the day's sales, every other row its sales (the cards, the PIX, the store
# credit). The count typed for each (dia_contados, the same order): what the day took, but the PIX counted 3,44
# short, so that the closing shows the difference there and 0,00 everywhere else.
dia_contagem_ler() {
  local linha cod nome valor contado
  mapfile -t dia_documentos < <(echo "select 'V=' || t.CODIGO || '|' || t.DESCRICAO || '|' ||
      cast(coalesce((select sum(r.VL_DEVI) from RECE01 r join PEDI01 p on p.PEDIDO = r.PEDIDO
        where p.TIPO in ('1', '5') and p.OPERADOR = '2' and p.LOJA = '01'
          and cast(r.TIPODOC as integer) = cast(t.CODIGO as integer)), 0) +
      iif(t.TP_DOC = 1, (select coalesce(sum(g.VL_FATU), 0) from PEDI01 g
        where g.TIPO = 'G' and g.OPERADOR = '2' and g.LOJA = '01'), 0) as numeric(18,2))
      from TIPO_DOC t where t.VER_VENDA = 'S' and t.ATIVO = 'A'
      order by case t.TP_DOC when 1 then 1 when 4 then 2 when 3 then 3 when 101 then 4 when 102 then 4
        when 103 then 4 when 2 then 5 else 10 end, t.DESCRICAO;" |
    isql-fb -q -ch UTF8 -u SYSDBA "$pasta/raiz/Dados/MERVAN.GDB" 2>&1 | sed -n 's/^ *V=\(.*[^ ]\) *$/\1/p')
  [ "${#dia_documentos[@]}" -gt 1 ] || falhar "the closing's payment documents could not be read"
  dia_contados=()
  dia_contagem=""
  for linha in "${dia_documentos[@]}"; do
    IFS='|' read -r cod nome valor <<<"$linha"
    contado=$valor
    [ "$nome" = "PIX INSTANTANEO" ] && contado=$(awk -v v="$valor" 'BEGIN { printf "%.2f", v - 3.44 }')
    dia_contados+=("$contado")
    [ "$cod" = 1 ] && dia_contagem=${contado/./,}
  done
  [ -n "$dia_contagem" ] || falhar "no cash document among the closing's: ${dia_documentos[*]}"
  log "the closing's documents (code|name|day's amount): ${dia_documentos[*]}; counted: ${dia_contados[*]}"
}

# Each row's count typed in its cell, row after row with Enter (a row with nothing counted left empty): every
# document the day took has its row in the grid.
dia_contar() {
  local i nome
  sonda_nova
  [ "$(sonda_todas lista | awk -F, '$1 == "DBGrid1" { print $2 }')" = "${#dia_documentos[@]}" ] ||
    falhar "the closing's grid has $(sonda_todas lista | awk -F, '$1 == "DBGrid1" { print $2 }') rows, not one per document: ${dia_documentos[*]}"
  for i in "${!dia_documentos[@]}"; do
    IFS='|' read -r _ nome _ <<<"${dia_documentos[$i]}"
    sonda_nova
    [ "$(sonda celula)" = "DBGrid1,$i,Vlr. Caixa" ] ||
      falhar "the count of \"$nome\" is not typed in its row: the grid is on \"$(sonda celula)\""
    if [ "${dia_contados[$i]}" != 0.00 ]; then
      xdotool type --delay 120 "${dia_contados[$i]/./,}"
      sleep 0.3
    fi
    teclas Return
    sleep 0.4
  done
}

# Step 7: the day in the database, read while the program still runs: three sales of the cashier with their
# items, installments and authorised NFC-e, the stock moved by what was sold, the float stamped by the closing,
# the closing rows with the count; of the refused card nothing.
dia_conferir() {
  passo "dia: conferir"
  local r vendas="PEDI01 p where p.TIPO = '1' and p.OPERADOR = '2' and p.LOJA = '01'"
  # exactly the sales the day's steps made (the three of them when all ran)
  local feitas
  feitas=$(printf '%s\n' ${dia_pedido1:-} ${dia_pedido2:-} ${dia_pedido3:-} ${dia_pedidos_mais:-} | sort | tr '\n' ',')
  r=$(valor_do_banco "select 'V=' || list(PEDIDO, ',') || ',' from (select p.PEDIDO from $vendas order by p.PEDIDO)")
  [ "$r" = "$feitas" ] || falhar "the cashier's sales in the database are \"$r\", not the day's \"$feitas\""
  local n; n=$(tr -cd ',' <<<"$feitas" | wc -c)
  # each sale: its items' total, its installments' total and the header's total agree
  r=$(valor_do_banco "select 'V=' || count(*) from $vendas
        and p.VL_FATU = (select sum(m.QTDADE * m.PRECO) from MOVI01 m where m.PEDIDO = p.PEDIDO)
        and p.VL_FATU = (select sum(r.VL_DEVI) from RECE01 r where r.PEDIDO = p.PEDIDO)")
  [ "$r" = "$n" ] || falhar "only $r of the $n sales have items and installments that add up to the sale: $(dia_fim_vendas)"
  r=$(valor_do_banco "select 'V=' || count(*) from NOTA01 n where n.PEDIDO in (select p.PEDIDO from $vendas)
        and n.MODELO = '65' and n.XMLDEST is not null and n.XMLSTATUS starting with '100'")
  [ "$r" = "$n" ] || falhar "$r of the $n sales have their NFC-e authorised (status 100): $(dia_fim_notas)"
  # the third sale: cash only, none of the refused card
  r=$(valor_do_banco "select 'V=' || count(*) || '/' || sum(iif(r.TIPODOC = '1', 1, 0)) || '/' ||
        cast(sum(r.VL_DEVI) as numeric(18,2)) || '/' || sum(iif(coalesce(r.RETORNO30, '') = '' and
        coalesce(r.TEFNOMEBANDEIRACARTAO, '') = '', 0, 1)) from RECE01 r where r.PEDIDO = '$dia_pedido3'")
  [ "$r" = "1/1/434.13/0" ] ||
    falhar "sale 3's installments are \"$r\" (rows/cash rows/total/with card data), not one cash row of 434,13"
  r=$(valor_do_banco "select 'V=' || count(*) from RECE01_CPL c where c.PEDIDO = '$dia_pedido3'")
  [ "$r" = 0 ] || falhar "sale 3 keeps $r installment complements of the refused card"
  # the stock of each product moved by the day's sold quantities
  local linha cod antes vendido agora
  for linha in $dia_estoque_inicial; do
    IFS=: read -r cod antes <<<"$linha"
    vendido=$(valor_do_banco "select 'V=' || cast(coalesce(sum(m.QTDADE), 0) as integer) from MOVI01 m
          where m.PEDIDO in (select p.PEDIDO from $vendas) and m.CODPROD = '$cod'")
    agora=$(valor_do_banco "select 'V=' || cast(sum(LOJA1) as integer) from QTDA01 where CODPROD = '$cod'")
    [ "$agora" = $((antes - vendido)) ] ||
      falhar "the stock of product $cod is $agora after the day, not $antes - $vendido sold"
  done
  # the float, stamped by the closing; the closing rows with the count of the drawer
  r=$(valor_do_banco "select 'V=' || count(*) || '/' || cast(max(VL_FATU) as numeric(18,2)) || '/' ||
        iif(max(DTA_PROC) is null, 0, 1) from PEDI01 where TIPO = 'G' and OPERADOR = '2' and LOJA = '01'")
  [ "$r" = "1/150.00/1" ] || falhar "the day's float is \"$r\" (rows/amount/closed), not 1/150.00/1"
  # one closing row per document counted (and the cash row), each with its count, closed (C)
  local esperado="" i cod nome valor
  for i in "${!dia_documentos[@]}"; do
    IFS='|' read -r cod nome valor <<<"${dia_documentos[$i]}"
    [ "${dia_contados[$i]}" != 0.00 ] || [ "$cod" = 1 ] || continue
    esperado="$esperado${esperado:+,}$cod:${dia_contados[$i]}:C"
  done
  # in the rows' order of their document code, as the select gives them
  esperado=$(tr ',' '\n' <<<"$esperado" | LC_ALL=C sort -t: -k1,1 | paste -sd,)
  r=$(valor_do_banco "select 'V=' || list(TIPO || ':' || cast(VL_PAGO as numeric(18,2)) || ':' || PAGOU, ',') from
        (select TIPO, VL_PAGO, PAGOU from CHEQ01 where VENDEDOR = '2' and LOJA = '01' order by TIPO)")
  [ "$r" = "$esperado" ] || falhar "the closing rows are \"$r\", not the counts $esperado"
  # the closing's report: the day's value is the float and the sales, counted without a difference
  local total
  total=$(valor_do_banco "select 'V=' || cast(150 + sum(p.VL_FATU) as numeric(18,2)) from $vendas")
  total=${total/./,}
  grep -q "Total *[0-9.,]* *${total} " "$pasta/dia-fechamento.txt" ||
    falhar "the closing's receipt has no day's total of ${total}: $(grep Total "$pasta/dia-fechamento.txt")"
  # each counted document: its count, the day's amount and the difference, 0,00 where the count was right
  for i in "${!dia_documentos[@]}"; do
    IFS='|' read -r cod nome valor <<<"${dia_documentos[$i]}"
    [ "$valor" != 0.00 ] || continue
    local dif
    dif=$(awk -v c="${dia_contados[$i]}" -v v="$valor" 'BEGIN { d = c - v; printf "%.2f", (d < 0.005 && d > -0.005) ? 0 : d }')
    grep -q "${nome:0:16}.* ${dia_contados[$i]/./,} *${valor/./,} *${dif/./,}\b" "$pasta/dia-fechamento.txt" ||
      falhar "the closing's line of $nome is not the count ${dia_contados[$i]}, the day's $valor and the difference $dif: $(grep "${nome:0:6}" "$pasta/dia-fechamento.txt")"
  done
  ls "$pasta"/raiz/Enviar/01*02.APD >/dev/null 2>&1 || falhar "no closing notice file in $pasta/raiz/Enviar"
  foto "$passo_atual"
}
dia_fim_vendas() {
  echo "select p.PEDIDO, p.VL_FATU, (select sum(m.QTDADE * m.PRECO) from MOVI01 m where m.PEDIDO = p.PEDIDO),
        (select sum(r.VL_DEVI) from RECE01 r where r.PEDIDO = p.PEDIDO) from PEDI01 p where p.TIPO = '1';" |
    isql-fb -q -u SYSDBA "$pasta/raiz/Dados/MERVAN.GDB" 2>&1 | tr -s ' \n' ' '
}
dia_fim_notas() {
  echo "select PEDIDO, MODELO, substring(CHAVE from 35 for 1), XMLSTATUS, iif(XMLDEST is null, 0, 1) from NOTA01;" |
    isql-fb -q -u SYSDBA "$pasta/raiz/Dados/MERVAN.GDB" 2>&1 | tr -s ' \n' ' '
}

# The fresh database's stock of every product, before the first sale.
if declare -F dia_banco >/dev/null && ! declare -F dia_banco_sem_estoque >/dev/null; then
  eval "$(declare -f dia_banco | sed '1s/^dia_banco /dia_banco_sem_estoque /')"
  dia_banco() {
    dia_banco_sem_estoque
    dia_estoque_inicial=$(echo "select 'V=' || CODPROD || ':' || cast(sum(LOJA1) as integer) from QTDA01 group by CODPROD;" |
      isql-fb -q -u SYSDBA "$pasta/raiz/Dados/MERVAN.GDB" 2>/dev/null | sed -n 's/^ *V=\([^ ]*\) *$/\1/p' | tr '\n' ' ')
    [ -n "$dia_estoque_inicial" ] || falhar "no stock in the fresh database"
    # Walks side by side each have their demo authority: a port of its own when the station's is taken.
    local porta nova
    porta=$(sed -n 's|^NFeWebServ_NFeAutorizacao4=https://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$MERVAN_CONFIG" | head -1)
    if [ -n "$porta" ] && [ -z "$(dia_fim_filho autoridade-demo)" ] && (: </dev/tcp/127.0.0.1/"$porta") 2>/dev/null; then
      nova=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
      sed -i "s|https://127\.0\.0\.1:$porta/|https://127.0.0.1:$nova/|g" "$MERVAN_CONFIG"
      log "the demo authority's port $porta is taken: this walk's station uses $nova"
    fi
    # Brivalto beside the till for the whole day, started before it as make run does: it takes the off-line
    # document of sale 3 up by itself.
    [ "${DIA_NFCE:-true}" = true ] && dia_fim_brivalto_iniciar
  }
fi

# ---- Brivalto's own screens, once the day is checked: its window found minimised beside the till, its settings
# page typed into and left with "&Cancelar", then "&Sair": the exit password shown as "#" and cut at 20, a wrong
# one refused, "Cancelar" keeps it running, the right one ends it with 0.
# (the probe of the copy being driven: bri_arquivo)
bri_arquivo=""
bri_sonda() { grep -m1 "^$1=" "${bri_arquivo:-$pasta/sonda-brivalto}" 2>/dev/null | cut -d= -f2-; }
bri_sonda_todas() { grep "^$1=" "${bri_arquivo:-$pasta/sonda-brivalto}" 2>/dev/null | cut -d= -f2-; }
bri_sonda_nova() { sonda_nova "${bri_arquivo:-$pasta/sonda-brivalto}"; }
# The end of a process of this shell within the seconds; its exit code in bri_rc (empty when it still runs).
bri_esperar_fim() { # pid seconds
  local fim=$((SECONDS + $2))
  bri_rc=""
  while [ $SECONDS -lt $fim ]; do
    if ! kill -0 "$1" 2>/dev/null || [ "$(ps -o stat= -p "$1" 2>/dev/null | cut -c1)" = Z ]; then
      wait "$1"
      bri_rc=$?
      return 0
    fi
    sleep 0.2
  done
  return 1
}
bri_esperar() { # key value seconds
  local fim=$((SECONDS + $3))
  while [ $SECONDS -lt $fim ]; do
    [ "$(bri_sonda "$1")" = "$2" ] && return 0
    sleep 0.2
  done
  falhar "Brivalto shows $1=\"$(bri_sonda "$1")\", not \"$2\""
}
# A button of Brivalto's window in front, by its caption, clicked as a user does.
bri_clicar() { # caption
  local linha x y l a
  bri_sonda_nova
  linha=$(bri_sonda_todas botao | awk -F, -v t="$1" '$5 == t { print; exit }')
  [ -n "$linha" ] || falhar "no button \"$1\" on Brivalto's \"$(bri_sonda janela)\": $(bri_sonda_todas botao | tr '\n' ';')"
  IFS=, read -r x y l a _ <<<"$linha"
  xdotool mousemove $((x + l / 2)) $((y + a / 2)) click 1
}
bri_janela() {
  xdotool search --all --pid "$dia_brivalto_pid" --name "Atualizador de Dados" 2>/dev/null | head -1
}
# Brivalto's window over the till's with the keyboard, as a user brings it up (there is no window manager).
bri_na_frente() { # window
  xdotool windowraise "$1" 2>/dev/null
  tentar_focar "$1" || falhar "the keyboard does not stay on Brivalto's window"
  bri_esperar janela "Atualizador de Dados" 10
}
dia_brivalto() {
  [ -n "${dia_brivalto_pid:-}" ] || return 0
  passo "dia: Brivalto: minimizado"
  kill -0 "$dia_brivalto_pid" 2>/dev/null || falhar "Brivalto ended: $(tail -3 "$pasta/brivalto.log")"
  local w estado caixa
  # the till's window, which gets the keyboard back at the end
  caixa=$(xdotool getwindowfocus 2>/dev/null)
  w=$(bri_janela)
  [ -n "$w" ] || falhar "Brivalto has no window \"Atualizador de Dados\""
  # minimised as the program asks for it (no window manager here acts on it: the window stays on the screen)
  estado=$(xprop -id "$w" _NET_WM_STATE 2>/dev/null)
  [[ "$estado" == *_NET_WM_STATE_HIDDEN* ]] || falhar "Brivalto's window is not minimised: $estado"
  bri_na_frente "$w"
  foto "$passo_atual"

  passo "dia: Brivalto: segunda cópia"
  bri_arquivo="$pasta/sonda-brivalto2"
  env MERVAN_SONDA_TELA="$bri_arquivo" "$build/app/brivalto/Brivalto" >"$pasta/brivalto2.log" 2>&1 &
  local pid2=$! w2=""
  for _ in $(seq 50); do
    w2=$(xdotool search --all --onlyvisible --pid "$pid2" --name '.*' 2>/dev/null | head -1)
    [ -n "$w2" ] && break
    sleep 0.2
  done
  [ -n "$w2" ] || { kill "$pid2" 2>/dev/null; falhar "a second copy of Brivalto shows no box: $(tail -3 "$pasta/brivalto2.log")"; }
  tentar_focar "$w2" || falhar "the keyboard does not reach the second copy's box"
  bri_esperar modal Mervan 10
  bri_sonda_todas rotulo | grep -q "Você não pode executar outra cópia do aplicativo" ||
    falhar "the second copy says \"$(bri_sonda_todas rotulo | tr '\n' ' ')\""
  foto "$passo_atual"
  teclas Return
  bri_esperar_fim "$pid2" 15 || { kill "$pid2" 2>/dev/null; falhar "the second copy of Brivalto does not end after its box"; }
  [ "$bri_rc" = 0 ] || falhar "the second copy of Brivalto ended with $bri_rc"
  bri_arquivo=""
  kill -0 "$dia_brivalto_pid" 2>/dev/null || falhar "a second copy ended the first Brivalto"
  bri_na_frente "$w"

  passo "dia: Brivalto: configuração"
  bri_clicar "Configuração"
  local pasta_digitada="D:\\Notas Fiscais\\Importação@loja"
  local campo x y l a
  for _ in $(seq 25); do
    bri_sonda_nova
    campo=$(bri_sonda_todas campo | awk -F, '$1 == "edtConfigReceberArquivos_Path" { print; exit }')
    [ -n "$campo" ] && break
  done
  [ -n "$campo" ] || falhar "the settings page shows no \"Pasta dos arquivos\" field"
  IFS=, read -r _ x y l a <<<"$campo"
  xdotool mousemove $((x + 10)) $((y + a / 2)) click 1
  bri_esperar controle edtConfigReceberArquivos_Path 10
  teclas ctrl+a BackSpace
  xdotool type --delay 60 "$pasta_digitada"
  local fim=$((SECONDS + 10))
  until [ "$(bri_sonda texto)" = "$pasta_digitada" ] || [ $SECONDS -ge $fim ]; do sleep 0.2; done
  [ "$(bri_sonda texto)" = "$pasta_digitada" ] ||
    falhar "typed \"$pasta_digitada\" into \"Pasta dos arquivos\", it holds \"$(bri_sonda texto)\""
  foto "$passo_atual"
  bri_clicar "&Cancelar"
  local linha
  for _ in $(seq 25); do
    bri_sonda_nova
    linha=$(bri_sonda_todas botao | awk -F, '$5 == "&Sair"')
    [ -n "$linha" ] && break
  done
  [ -n "$linha" ] || falhar "\"&Cancelar\" did not bring the log page back"
  [ ! -f "$pasta/raiz/Brivalto.cfg" ] || ! grep -q "Importa" "$pasta/raiz/Brivalto.cfg" ||
    falhar "\"&Cancelar\" wrote the typed folder into Brivalto.cfg"

  passo "dia: Brivalto: sair com senha errada"
  bri_clicar "&Sair"
  bri_esperar janela "Digite a senha" 10
  bri_esperar controle edSenha 10
  xdotool type --delay 40 "abcdefghijklmnopqrstuvwxy"
  fim=$((SECONDS + 10))
  until [ "$(bri_sonda texto)" = "####################" ] || [ $SECONDS -ge $fim ]; do sleep 0.2; done
  [ "$(bri_sonda texto)" = "####################" ] ||
    falhar "25 letters typed in the exit password show \"$(bri_sonda texto)\", not 20 \"#\""
  [ "$(bri_sonda mascarado)" = 1 ] || falhar "the exit password field is not masked"
  foto "$passo_atual"
  teclas Return
  bri_esperar modal Mervan 10
  bri_sonda_todas rotulo | grep -q "Senha digitada não dá direito a encerrar o aplicativo!" ||
    falhar "a wrong exit password says \"$(bri_sonda_todas rotulo | tr '\n' ' ')\""
  foto "$passo_atual - recusada"
  teclas Return
  bri_esperar janela "Digite a senha" 10
  bri_esperar controle edSenha 10
  [ -z "$(bri_sonda texto)" ] || falhar "the refused exit password stays in the field"
  bri_clicar "Cancelar"
  sleep 1
  kill -0 "$dia_brivalto_pid" 2>/dev/null || falhar "\"Cancelar\" of the exit password ended Brivalto"

  passo "dia: Brivalto: sair com a senha"
  bri_na_frente "$(bri_janela)"
  bri_clicar "&Sair"
  bri_esperar janela "Digite a senha" 10
  bri_esperar controle edSenha 10
  xdotool type --delay 40 "${DIA_SENHA_SAIDA:-admz517}"
  teclas Return
  bri_esperar_fim "$dia_brivalto_pid" 20 || falhar "Brivalto did not end with its exit password"
  dia_brivalto_pid=""
  [ "$bri_rc" = 0 ] || falhar "Brivalto ended with exit code $bri_rc after its exit password"
  log "Brivalto ended with 0 after its exit password"
  [ -n "$caixa" ] && tentar_focar "$caixa"
  return 0
}
# The day's check, then Brivalto's screens.
if declare -F dia_conferir >/dev/null && ! declare -F dia_conferir_sem_brivalto >/dev/null; then
  eval "$(declare -f dia_conferir | sed '1s/^dia_conferir /dia_conferir_sem_brivalto /')"
  dia_conferir() {
    dia_conferir_sem_brivalto
    dia_brivalto
  }
fi
