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
  "$build/app/brivalto/Brivalto" >"$pasta/brivalto.log" 2>&1 &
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
  passo "dia: venda 3: reenvio pelo Brivalto"
  dia_fim_autoridade_iniciar
  dia_inicio_reenvio=$SECONDS
  dia_fim_brivalto_iniciar
  dia_esperar_banco "select 'V=' || iif(XMLDEST is null, 0, 1) || '/' || substring(XMLSTATUS from 1 for 3) from NOTA01
      where PEDIDO = '$dia_pedido3' and MODELO = '65'" "1/100" 60
  log "sale 3's NFC-e authorised by the resend after $((SECONDS - dia_inicio_reenvio)) s"
  dia_fim_brivalto_parar
  foto "$passo_atual"
}

# The closing as the cashier types it with the debit card as the document; the refusal's notice taken, "Sim" to go
# on with the sale, the installments shown again changed to cash and confirmed; back to an empty sale.
dia_venda3_cartao_recusado() {
  local m fim texto recusado="" trocado=""
  m=$(dia_cpu)
  passo "dia: venda 3: fechamento com cartão"
  teclas F10
  esperar_dialogo "Fechamento de venda" 20
  esperar_sonda controle CodVendedor 10
  xdotool type --delay 60 "1"
  esperar_texto "1" "1"
  teclas Return
  esperar_sonda controle edCodClie 10
  xdotool type --delay 60 "1"
  esperar_texto "1" "1"
  teclas Return
  esperar_sonda controle CodCondicao 10
  xdotool type --delay 60 "01"
  esperar_texto "01" "01"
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
  local contagem m
  contagem=$(valor_do_banco "select 'V=' || cast(coalesce(sum(r.VL_DEVI), 0) + (select sum(g.VL_FATU) from PEDI01 g
      where g.TIPO = 'G' and g.OPERADOR = '2' and g.LOJA = '01') as numeric(18,2)) from RECE01 r
      join PEDI01 p on p.PEDIDO = r.PEDIDO where p.TIPO in ('1', '5') and p.OPERADOR = '2' and r.TIPODOC = '1'")
  contagem=${contagem/./,}
  dia_contagem=$contagem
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
  r=$(valor_do_banco "select 'V=' || list(TIPO || ':' || cast(VL_PAGO as numeric(18,2)) || ':' || PAGOU) from CHEQ01
        where VENDEDOR = '2' and LOJA = '01'")
  [ "$r" = "1:${dia_contagem/,/.}:C" ] || falhar "the closing rows are \"$r\", not the cash count ${dia_contagem} closed (C)"
  # the closing's report: the day's value is the float and the sales, counted without a difference
  local total
  total=$(valor_do_banco "select 'V=' || cast(150 + sum(p.VL_FATU) as numeric(18,2)) from $vendas")
  total=${total/./,}
  grep -q "Total *[0-9.,]* *${total} " "$pasta/dia-fechamento.txt" ||
    falhar "the closing's receipt has no day's total of ${total}: $(grep Total "$pasta/dia-fechamento.txt")"
  grep -q "DINHEIRO *${dia_contagem} *${dia_contagem} *0,00" "$pasta/dia-fechamento.txt" ||
    falhar "the closing's cash line is not the count ${dia_contagem} without a difference"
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
  }
fi
