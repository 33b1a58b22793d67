# A cashier's day on the real program, sourced by scripts/passeio-tela (its helpers and state: passo, foto,
# esperar_*, escanear, valor_do_banco, $pasta, $app_pid ...). The part "dia" runs on a fresh demo database:
# dia_abrir (login, the day's float), dia_venda1, dia_venda2, then the functions of tests/passeio/dia-fim.sh.

dia_recibos() { find "$pasta/raiz" -name 'Recibos.prn' 2>/dev/null | head -1; }
# Bytes the receipt printer has taken so far.
dia_recibos_tamanho() { local f; f=$(dia_recibos); [ -n "$f" ] && stat -c %s "$f" || echo 0; }
# What the receipt printer took since that size, as text.
dia_recibos_desde() { # size
  local f; f=$(dia_recibos)
  [ -n "$f" ] && tail -c +$(($1 + 1)) "$f" | tr -d '\000' | iconv -f WINDOWS-1252 -t UTF-8 -c 2>/dev/null
}

# The program's CPU time (user + system) in milliseconds.
dia_cpu() {
  local s
  s=$(cut -d')' -f2- "/proc/$app_pid/stat" 2>/dev/null) || { echo 0; return; }
  # fields 14 and 15 of the stat line; after the command's ")" they are the 12th and 13th
  awk -v t="$(getconf CLK_TCK)" '{ printf "%d\n", ($12 + $13) * 1000 / t }' <<<"$s"
}
# Logs the CPU time taken since the mark and keeps it in the day's figures.
dia_cpu_medir() { # label mark
  local agora; agora=$(dia_cpu)
  log "CPU: $1: $((agora - $2)) ms"
  echo "$1: $((agora - $2)) ms" >>"$pasta/cpu-dia.txt"
}

# The program's window drawn at that point: the highest of the X stack that holds it (no window manager: the X
# server's own order, which xwininfo lists from the top).
dia_janela_no_ponto() { # x y
  local vis h X Y WIDTH HEIGHT
  vis=" $(janelas_visiveis | tr '\n' ' ') "
  for h in $(xwininfo -root -children 2>/dev/null | awk '/^ +0x[0-9a-f]+ / { print $1 }'); do
    [[ "$vis" == *" $((h)) "* ]] || continue
    eval "$(xdotool getwindowgeometry --shell "$((h))" 2>/dev/null)"
    [ "$1" -ge "$X" ] && [ "$1" -lt $((X + WIDTH)) ] && [ "$2" -ge "$Y" ] && [ "$2" -lt $((Y + HEIGHT)) ] && echo "$((h))"
  done | head -1
}
# The screen with that title is drawn over the windows under it: its centre shows it.
dia_por_cima() { # title
  local fim=$((SECONDS + 5)) alvo w X Y WIDTH HEIGHT
  alvo=$(janela_de "^$1")
  [ -n "$alvo" ] || falhar "no window \"$1\""
  eval "$(xdotool getwindowgeometry --shell "$alvo")"
  while [ $SECONDS -lt $fim ]; do
    w=$(dia_janela_no_ponto $((X + WIDTH / 2)) $((Y + HEIGHT / 2)))
    [ "$w" = "$alvo" ] && return 0
    sleep 0.2
  done
  falhar "\"$1\" lies under \"$(xdotool getwindowname "$w" 2>/dev/null)\": the cashier does not see it"
}

# One scan with its CPU time: the coupon grows by one row.
dia_escanear() { # code rows-after [label]
  local m; m=$(dia_cpu)
  escanear "$1"
  esperar_linhas "$2" 30
  dia_cpu_medir "escaneamento ${3:-$1}" "$m"
}

# A fresh demo database with the day's station: nothing of the parts before is left.
dia_banco() {
  passo "dia: banco novo"
  rm -f "$pasta/raiz/Dados/MERVAN.GDB"
  local saida
  saida=$("$ferramenta" criar --demo "$pasta/raiz/Dados/MERVAN.GDB" 2>&1) || falhar "mervan-db criar: $saida"
  senha=$(sed -n 's/^Demo password: //p' <<<"$saida")
  [ -n "$senha" ] || falhar "mervan-db printed no demo password: $saida"
  "$ferramenta" estacao "$pasta/raiz/Dados" >/dev/null || falhar "mervan-db estacao"
  cp "$MERVAN_CONFIG" "$pasta/Mervan.conf.sem-dia"
  # an NFC-e station: the float's supply and the sales' documents go to the receipt printer
  sed -i '/^NFCe=/d' "$MERVAN_CONFIG"
  sed -i "/^\[General\]/a NFCe=${DIA_NFCE:-true}" "$MERVAN_CONFIG"
  : >"$pasta/cpu-dia.txt"
}

# Step 1: CAIXA logs in and opens the sales screen; its gate offers the day's float, opened with 150,00 and the
# supply receipt printed; the sales screen then opens and takes the first scan.
dia_abrir() {
  dia_banco
  passo "dia: start"
  iniciar dia
  responder_data
  u=CAIXA
  passo "dia: login CAIXA"
  entrar CAIXA
  principal_ociosa 240
  principal_id=$(janela_de '^Mervan 7KD$')
  passo "dia: fundo de caixa pedido"
  focar "$principal_id"
  esperar_sonda janela "Mervan 7KD" 10
  sonda_nova
  mapfile -t barra_linhas < <(sonda_todas barra)
  abrir_caminho "Vendas > Frente de caixa"
  esperar_dialogo "Confirmação" 20
  sonda_todas rotulo | grep -q "Deseja abrir o fundo de caixa?" ||
    falhar "the sales screen's gate asks \"$(sonda_todas rotulo | tr '\n' ' ')\""
  foto "$passo_atual"
  teclas alt+s
  passo "dia: fundo de caixa"
  esperar_titulo "Fundo de Caixa" 20
  focar "$(janela_da_tela)"
  teclas alt+n
  esperar_sonda controle edtVlFatu 10
  xdotool type --delay 100 "150,00"
  esperar_texto "150,00" "150,00"
  foto "$passo_atual"
  local antes fim salvo="" perguntou=""
  antes=$(dia_recibos_tamanho)
  teclas Return
  fim=$((SECONDS + 30))
  while [ $SECONDS -lt $fim ]; do
    sonda_nova
    if [ "$(sonda modal)" = Confirmação ]; then
      sonda_todas rotulo | grep -q "Foi impresso comprovante" ||
        falhar "saving the float asks \"$(sonda_todas rotulo | tr '\n' ' ')\""
      foto "$passo_atual - comprovante"
      perguntou=1
      teclas alt+s
    elif [ "$(sonda modal)" = "Fundo de Caixa" ] && sonda_todas botao | grep -q ',&Imprimir$'; then
      salvo=1
      break
    fi
    sleep 0.3
  done
  [ -n "$salvo" ] || falhar "the float was not saved; the program shows \"$(sonda modal)\""
  foto "$passo_atual - gravado"
  if [ "${DIA_NFCE:-true}" = true ]; then
    [ -n "$perguntou" ] || falhar "the float's supply receipt was not asked about"
    dia_recibos_desde "$antes" | grep -q "150,00" ||
      falhar "the supply receipt of 150,00 is not on the receipt printer ($(dia_recibos))"
  fi
  local r
  r=$(valor_do_banco "select 'V=' || count(*) || '/' || cast(max(VL_FATU) as numeric(18,2)) from PEDI01
        where TIPO = 'G' and LOJA = '01' and OPERADOR = '2'")
  [ "$r" = "1/150.00" ] || falhar "the day's float is \"$r\" in the database (rows/amount), not 1/150.00"
  passo "dia: caixa aberto"
  teclas Escape
  esperar_titulo "$titulo_caixa" 30
  focar "$(janela_da_tela)"
  esperar_linhas 0 20
  foto "$passo_atual"
}

# Step 2, the scans: two packs of sugar by the quantity typed before the barcode, the lot-controlled medicine
# with its lot chosen (the next scan sent as soon as the screen is back) and the shirt.
dia_venda1_itens() {
  passo "dia: venda 1: quantidade e código de barras"
  teclas 2 asterisk
  dia_escanear 7891000000045 1 "açúcar x2"
  sonda_nova
  [ "$(total_do_cupom)" = 998 ] || falhar "2 x 4,99 of sugar made a total of $(total_do_cupom) cents, not 998"
  foto "$passo_atual"
  passo "dia: venda 1: medicamento com lote"
  local m; m=$(dia_cpu)
  escanear 7891000000403
  esperar_dialogo "Lote" 20
  foto "$passo_atual"
  teclas Return
  de_volta_ao_caixa
  dia_cpu_medir "escaneamento dipirona (com a tela de lote)" "$m"
  passo "dia: venda 1: escaneamento depois do lote"
  dia_escanear 7891000000014 3 camiseta
  sonda_nova
  [ "$(total_do_cupom)" = 4978 ] ||
    falhar "sugar, the medicine of its lot and the shirt made a total of $(total_do_cupom) cents, not 4978"
  foto "$passo_atual"
}

dia_venda1() {
  dia_venda1_itens
  local antes; antes=$(dia_recibos_tamanho)
  dia_fechar "venda 1" 3 01 "100,00"
  dia_pedido1=$dia_pedido
  [ "${DIA_NFCE:-true}" != true ] || [ "$dia_cpf_perguntas" = 1 ] || falhar "the CPF on the note was asked $dia_cpf_perguntas times, not once"
  passo "dia: venda 1: escaneamento depois da venda"
  dia_escanear 7891000000014 1 "camiseta (venda 2)"
}

# Step 3: the shirt (scanned after sale 1) and a coffee; condition "VÁRIAS FORMAS": half on the debit card through
# the TEF manager, the rest by PIX.
dia_venda2() {
  passo "dia: venda 2: café"
  dia_escanear 7891000000038 2 café
  sonda_nova
  [ "$(total_do_cupom)" = 4689 ] || falhar "the shirt and the coffee made a total of $(total_do_cupom) cents, not 4689"
  dia_parcelas_antes_de_confirmar() { dia_parcelas_cartao_e_pix; }
  dia_fechar "venda 2" 1 ${DIA_COND2:-99}
  dia_parcelas_antes_de_confirmar() { :; }
  dia_pedido2=$dia_pedido
}

dia_parcelas_cartao_e_pix() {
  sonda_nova
  sleep 1; foto explorar; cp "$pasta/sonda" "$pasta/sonda-parcelas"
  falhar "explorar"
}

# The full closing as the cashier types it: seller 1, the customer, the condition, the paid value (typed when
# given), the first document of the box; OK, the installments confirmed with Alt+C. What the closing road asks
# afterwards is answered until the sales screen is back empty: the CPF question "Sim" (counted in dia_cpf_perguntas),
# a notice with Enter. The order number of the sale goes to dia_pedido, the CPU time of the closing to the log.
dia_fechar() { # label customer condition [paid value]
  local rotulo=$1 cliente=$2 condicao=$3 pago=${4:-} m fim texto
  passo "dia: $rotulo: fechamento"
  m=$(dia_cpu)
  teclas F10
  esperar_dialogo "Fechamento de venda" 20
  esperar_sonda controle CodVendedor 10
  xdotool type --delay 60 "1"
  esperar_texto "1" "1"
  teclas Return
  esperar_sonda controle edCodClie 10
  xdotool type --delay 60 "$cliente"
  esperar_texto "$cliente" "$cliente"
  teclas Return
  esperar_sonda controle CodCondicao 10
  xdotool type --delay 60 "$condicao"
  esperar_texto "$condicao" "$condicao"
  teclas Return
  esperar_sonda controle edDesconto 10
  teclas Tab Tab
  esperar_sonda controle VrPago 10
  if [ -n "$pago" ]; then
    teclas ctrl+a BackSpace
    xdotool type --delay 60 "$pago"
  fi
  teclas Return
  esperar_sonda controle cbxFormaDePagto 10
  teclas Down
  sleep 0.5
  sonda_nova
  foto "$passo_atual"
  teclas Return
  esperar_sonda controle spOK 10
  teclas Return
  esperar_dialogo "Contas a Receber" 20
  dia_por_cima "Contas a Receber"
  foto "$passo_atual - parcelas"
  dia_parcelas_antes_de_confirmar
  teclas alt+c
  dia_cpf_perguntas=0
  passo "dia: $rotulo: documento"
  fim=$((SECONDS + 60))
  while [ $SECONDS -lt $fim ]; do
    kill -0 "$app_pid" 2>/dev/null || falhar "the program ended"
    sonda_nova
    texto=$(sonda_todas rotulo | tr '\n' ' ')
    case "$(sonda janela)" in
      Confirmação)
        foto "$passo_atual - pergunta"
        log "question: $texto"
        if [[ "$texto" == *CPF*na\ nota* ]]; then
          dia_cpf_perguntas=$((dia_cpf_perguntas + 1))
          teclas alt+s
        else
          dia_responder "$texto" || falhar "the closing asks \"$texto\""
        fi
        sleep 0.3 ;;
      Informação | Advertência | Erro)
        foto "$passo_atual - aviso"
        log "box \"$(sonda janela)\": $texto"
        dia_responder "$texto" || teclas Return
        sleep 0.3 ;;
      "$titulo_caixa"|Frente\ de\ Caixa*)
        [ "$(linhas_do_cupom)" = 0 ] && [ "$(sonda controle)" = edProduto ] && break ;;
    esac
    sleep 0.2
  done
  [ "$(linhas_do_cupom)" = 0 ] && [ "$(sonda controle)" = edProduto ] ||
    falhar "the closing did not come back to an empty sale; the program shows \"$(sonda janela)\""
  dia_cpu_medir "fechamento $rotulo" "$m"
  foto "$passo_atual"
  dia_pedido=$(sonda_todas etiqueta | awk -F, '$1 == "lblUltimaVenda" { print $2 }' | tr -d ' ')
  [ -n "$dia_pedido" ] || falhar "no order number in the last-sale label after the $rotulo"
}
# Hooks of dia_fechar that a sale may set: keys on the installments before Alt+C, answers to a box (0: answered).
dia_parcelas_antes_de_confirmar() { :; }
dia_responder() { return 1; }

# The day's part: each step runs when defined (the second half lives in dia-fim.sh).
parte_dia() {
  local f
  [ -f "$fonte/tests/passeio/dia-fim.sh" ] && . "$fonte/tests/passeio/dia-fim.sh"
  for f in dia_abrir dia_venda1 dia_venda2 dia_venda3 dia_fechar dia_conferir; do
    declare -F "$f" >/dev/null && "$f"
  done
  # the day's steps that leave the program running: it ends as a cashier leaves it
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    passo "dia: sair"
    [[ "$(sonda janela)" == "${titulo_caixa%\*}"* ]] && sair_da_venda
    principal_pronta
    clicar_sair
    esperar_fim 20 || falhar "the program did not end after \"Sair\""
    [ "$rc" = 0 ] || falhar "\"Sair\" ended the program with exit code $rc"
  fi
  cp "$pasta/Mervan.conf.sem-dia" "$MERVAN_CONFIG"
  log "the day's CPU times: $(tr '\n' ';' <"$pasta/cpu-dia.txt")"
}
