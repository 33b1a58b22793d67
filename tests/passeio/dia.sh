# A cashier's day on the real program, sourced by scripts/passeio-tela (its helpers and state: passo, foto,
# esperar_*, escanear, valor_do_banco, $pasta, $app_pid ...). The part "dia" runs on a fresh demo database:
# dia_abrir (login, the day's float), dia_venda1, dia_venda2, then the functions of tests/passeio/dia-fim.sh.
# dia_abrir and dia_venda1 go through the README's "A first sale" (with more items, and customer 3, whose CPF is asked).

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

# The outside services of the day on 127.0.0.1, each on a free port: the demo tax authority, the file-exchange
# TEF manager of the work root and the PIX service; their pids in dia_pids (ended by dia_servicos_parar).
dia_servicos() {
  local i
  mkdir -p "$pasta/servicos"
  rm -f "$pasta/servicos/porta"
  "$build/tools/autoridade-demo/autoridade-demo" --porta 0 --arquivo-porta "$pasta/servicos/porta" \
    --certificado "$pasta/servicos/autoridade.pem" >"$pasta/servicos/autoridade.log" 2>&1 &
  dia_pids="$!"
  "$build/tools/tef-demo/tef-demo" >"$pasta/servicos/tef.log" 2>&1 &
  dia_pids="$dia_pids $!"
  "$build/tools/pix-demo/pix-demo" >"$pasta/servicos/pix.txt" 2>"$pasta/servicos/pix.log" &
  dia_pids="$dia_pids $!"
  for i in $(seq 100); do
    [ -s "$pasta/servicos/porta" ] && grep -q '^certificado=' "$pasta/servicos/pix.txt" && break
    sleep 0.1
  done
  [ -s "$pasta/servicos/porta" ] || falhar "the demo tax authority did not start: $(cat "$pasta/servicos/autoridade.log")"
  grep -q '^certificado=' "$pasta/servicos/pix.txt" || falhar "the PIX service did not start: $(cat "$pasta/servicos/pix.log")"
}
dia_servicos_parar() {
  # shellcheck disable=SC2086
  [ -n "${dia_pids:-}" ] && kill $dia_pids 2>/dev/null
  dia_pids=""
}

# A fresh demo database with the day's NFC-e station (its own settings file, the walk's put back at the end):
# nothing of the parts before is left.
dia_banco() {
  passo "dia: banco novo"
  rm -f "$pasta/raiz/Dados/MERVAN.GDB"
  local saida
  saida=$("$ferramenta" criar --demo "$pasta/raiz/Dados/MERVAN.GDB" 2>&1) || falhar "mervan-db criar: $saida"
  senha=$(sed -n 's/^Demo password: //p' <<<"$saida")
  [ -n "$senha" ] || falhar "mervan-db printed no demo password: $saida"
  [ ! -f "$MERVAN_CONFIG" ] || mv "$MERVAN_CONFIG" "$pasta/Mervan.conf.sem-dia"
  dia_servicos
  if [ "${DIA_NFCE:-true}" = true ]; then
    "$ferramenta" estacao --autoridade "https://127.0.0.1:$(cat "$pasta/servicos/porta")" \
      --certificado-autoridade "$pasta/servicos/autoridade.pem" "$pasta/raiz/Dados" >/dev/null ||
      falhar "mervan-db estacao"
  else
    "$ferramenta" estacao --sem-nfce "$pasta/raiz/Dados" >/dev/null || falhar "mervan-db estacao"
  fi
  # the PIX service of this run and its certificate (the demo store has its key and the PIX the service charges);
  # a cash drawer on the receipt printer
  sed -i '/^PixApi_\(Endereco\|CertificadosCA\)=/d' "$MERVAN_CONFIG"
  sed -i "/^\[General\]/a POSSUI_GAVETA=true\nPixApi_Endereco=$(sed -n 's/^endereco=//p' "$pasta/servicos/pix.txt")\nPixApi_CertificadosCA=$(sed -n 's/^certificado=//p' "$pasta/servicos/pix.txt")" "$MERVAN_CONFIG"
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
  # a float typed negative is refused and stays to be typed again
  xdotool type --delay 100 -- "-50,00"
  teclas Return
  esperar_dialogo "Erro" 20
  sonda_todas rotulo | grep -q "O valor do fundo de caixa não pode ser negativo!" ||
    falhar "a float of -50,00 shows \"$(sonda_todas rotulo | tr '\n' ' ')\""
  foto "$passo_atual - negativo"
  teclas Return
  esperar_sonda controle edtVlFatu 10
  teclas ctrl+a BackSpace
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
  esperar_dialogo "Selecionar lote da mercadoria" 20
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
  dia_fechar_venda "venda 1" 3 01 "100,00"
  dia_pedido1=$dia_pedido
  if [ "${DIA_NFCE:-true}" = true ]; then
    [ "$dia_cpf_perguntas" = 1 ] || falhar "the CPF on the note was asked $dia_cpf_perguntas times, not once"
    dia_nfce_conferir "$dia_pedido1" "$antes" "987.654.321-00"
  fi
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
  local antes; antes=$(dia_recibos_tamanho)
  dia_fechar_venda "venda 2" 1 99
  dia_parcelas_antes_de_confirmar() { :; }
  dia_pedido2=$dia_pedido
  [ "${DIA_NFCE:-true}" = true ] && dia_nfce_conferir "$dia_pedido2" "$antes"
  passo "dia: venda 2: cartão e PIX pagos"
  local texto r nsu
  texto=$(dia_recibos_desde "$antes")
  grep -q "TEF DE DEMONSTRACAO" <<<"$texto" || falhar "the card's receipt is not on the receipt printer"
  grep -q "COMPROVANTE POR PIX" <<<"$texto" || falhar "the PIX receipt is not on the receipt printer"
  # the card row carries the manager's NSU, the PIX row the charge's txid; the manager had the card confirmed
  r=$(valor_do_banco "select 'V=' || list(r.PARCELA || ':' || t.TP_DOC || ':' || cast(r.VL_DEVI as numeric(18,2)) || ':' ||
        coalesce(r.RETORNO30, '-'), ' ') from RECE01 r join TIPO_DOC t on t.CODIGO = r.TIPODOC where r.PEDIDO = '$dia_pedido2'")
  [[ "$r" =~ ^001:111:23\.44:TX[0-9]+\ 002:4:23\.45:[0-9]+$ ]] ||
    falhar "the installments of $dia_pedido2 are \"$r\" (row:kind:value:NSU or txid), not the PIX of 23,44 and the card of 23,45"
  nsu=${r##*:}
  grep -q "^CRT " "$pasta/servicos/tef.log" || falhar "the TEF manager took no card request"
  grep -q "^CNF [0-9]* $nsu$" "$pasta/servicos/tef.log" ||
    falhar "the card's transaction $nsu was not confirmed to the TEF manager: $(tr '\n' ';' <"$pasta/servicos/tef.log")"
  foto "$passo_atual"
}

# Tab until that control has the keyboard.
dia_tab_ate() { # control
  local k
  for k in $(seq 25); do
    sonda_nova
    [ "$(sonda controle)" = "$1" ] && return 0
    teclas Tab
  done
  falhar "Tab never reaches \"$1\" on \"$(sonda janela)\""
}
# The grid's current cell moved to that column of the row with Enter, as the cashier goes through a row (the
# probe gives the row from 0 and the column's title).
dia_grade_celula() { # row column
  local k
  dia_tab_ate DBGrid1
  for k in $(seq 10); do
    sonda_nova
    [ "$(sonda celula)" = "DBGrid1,$1,$2" ] && return 0
    teclas Return
  done
  falhar "Enter never takes the installments grid to row $1, \"$2\" (it is on \"$(sonda celula)\")"
}
# The document of that row picked from its cell's list: Space opens the cell (when entering the column did not),
# F4 drops its list, the first letters typed find the document there, Enter takes it and Enter again leaves the cell.
dia_grade_documento() { # row description typed-prefix
  dia_grade_celula "$1" "Tipo documento"
  sonda_nova
  [ "$(sonda foco)" = QTableView ] && teclas space
  sleep 0.3
  teclas F4
  sleep 0.5
  xdotool type --delay 40 "$3"
  sleep 0.3
  foto "$passo_atual - $2"
  teclas Return
  sonda_nova
  [ "$(sonda texto)" = "$2" ] ||
    falhar "the document list of row $1 took \"$(sonda texto)\" for \"$3\", not \"$2\""
  teclas Return
}

# On "VÁRIAS FORMAS": the first row becomes the debit card for 23,45; Enter on the row's last column adds the
# rest as a second row, which becomes the PIX charged through the PIX service.
dia_parcelas_cartao_e_pix() {
  passo "dia: venda 2: cartão e PIX"
  sleep 0.5
  dia_grade_documento 0 "CARTÃO DÉBITO" "CARTÃO D"
  foto "$passo_atual - cartão"
  dia_grade_celula 0 Valor
  xdotool type --delay 80 "23,45"
  sleep 0.5
  foto "$passo_atual - valor"
  local k
  for k in $(seq 6); do
    teclas Return
    sonda_nova
    [ "$(sonda_todas lista | awk -F, '$1 == "DBGrid1" { print $2 }')" = 2 ] && break
  done
  [ "$(sonda_todas lista | awk -F, '$1 == "DBGrid1" { print $2 }')" = 2 ] ||
    falhar "Enter on the card row did not add the rest as a second row"
  foto "$passo_atual - resto"
  dia_grade_documento 1 "PIX INSTANTANEO" "PIX I"
  sleep 0.5
  foto "$passo_atual - pix"
}

# The sale's NFC-e authorised by the demo authority (its row in NOTA01, the key on the order), and since that size
# of the receipt printer's file: the drawer opened, the DANFCe of the homologation environment with the order's key,
# the customer's CPF and the QR code.
dia_nfce_conferir() { # order receipt-size-before [CPF as printed]
  local r chave texto
  r=$(valor_do_banco "select 'V=' || n.MODELO || '/' || substring(n.XMLSTATUS from 1 for 3) || '/' ||
        coalesce(p.NFE_CHAVE, '-') from NOTA01 n join PEDI01 p on p.PEDIDO = n.PEDIDO where n.PEDIDO = '$1'")
  [[ "$r" =~ ^65/100/[0-9]{44}$ ]] || falhar "the NFC-e of $1 is \"$r\" in the database (model/status/key), not 65/100/key"
  chave=${r##*/}
  texto=$(dia_recibos_desde "$2")
  tail -c +$(($2 + 1)) "$(dia_recibos)" | grep -qaP '\x1bp' || falhar "the drawer was not opened on the receipt printer"
  grep -q "Documento Auxiliar da Nota Fiscal de Consumidor" <<<"$texto" || falhar "no DANFCe on the receipt printer"
  grep -q "EMITIDA EM AMBIENTE DE HOMOLOGA" <<<"$texto" || falhar "the DANFCe does not say it is of the homologation environment"
  grep -q "$(sed -E 's/(....)/\1 /g;s/ $//' <<<"$chave")" <<<"$texto" || falhar "the DANFCe does not print the key $chave"
  grep -q "nfce/qrcode?p=$chave" <<<"$texto" || falhar "the DANFCe has no QR code of the key $chave"
  tail -c +$(($2 + 1)) "$(dia_recibos)" | grep -qaP '\x1d\(k' || falhar "the DANFCe's QR code is not printed as one"
  [ -z "${3:-}" ] || grep -q "CPF: $3" <<<"$texto" || falhar "the DANFCe does not carry the customer's CPF $3"
}

# The closing opened by F10 and its first fields as the cashier types them: seller 1, the customer, the condition;
# the discount typed and left by Tab when given (the closing may refuse it), else the keyboard Tabs on to the paid
# value.
dia_fechamento_abrir() { # customer condition [discount]
  teclas F10
  esperar_dialogo "Fechamento de venda" 20
  esperar_sonda controle CodVendedor 10
  xdotool type --delay 60 "1"
  esperar_texto "1" "1"
  teclas Return
  esperar_sonda controle edCodClie 10
  xdotool type --delay 60 "$1"
  esperar_texto "$1" "$1"
  teclas Return
  esperar_sonda controle CodCondicao 10
  xdotool type --delay 60 "$2"
  esperar_texto "$2" "$2"
  teclas Return
  esperar_sonda controle edDesconto 10
  if [ -n "${3:-}" ]; then
    teclas ctrl+a BackSpace
    xdotool type --delay 60 -- "$3"
    teclas Tab
  else
    teclas Tab Tab
    esperar_sonda controle VrPago 10
  fi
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

# From the paid value as the closing offers it: the document whose name begins so, and OK.
dia_fechamento_documento() { # document-prefix
  esperar_sonda controle VrPago 10
  teclas Return
  esperar_sonda controle cbxFormaDePagto 10
  dia_documento "$1"
  foto "$passo_atual"
  teclas Return
  esperar_sonda controle spOK 10
  teclas Return
}

# The full closing as the cashier types it: seller 1, the customer, the condition, the paid value (typed when
# given), the first document of the box; OK, the installments confirmed with Alt+C. What the closing road asks
# afterwards is answered until the sales screen is back empty: the CPF question "Sim" (counted in dia_cpf_perguntas),
# a notice with Enter. The order number of the sale goes to dia_pedido, the CPU time of the closing to the log.
dia_fechar_venda() { # label customer condition [paid value]
  local rotulo=$1 cliente=$2 condicao=$3 pago=${4:-} m fim texto pix_consultado=""
  passo "dia: $rotulo: fechamento"
  m=$(dia_cpu)
  dia_fechamento_abrir "$cliente" "$condicao"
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
    sonda_quadro
    texto=$quadro_texto
    case "$quadro_janela" in
      Confirmação)
        foto "$passo_atual - pergunta"
        log "question: $texto"
        if [[ "$texto" == *CPF*na\ nota* ]]; then
          dia_cpf_perguntas=$((dia_cpf_perguntas + 1))
          teclas alt+s
        else
          dia_responder "$texto" || falhar "the closing asks \"$texto\""
        fi
        dia_caixa_fechada "$texto" ;;
      Informação | Advertência | Erro)
        foto "$passo_atual - aviso"
        log "box \"$(sonda janela)\": $texto"
        dia_responder "$texto" || teclas Return
        dia_caixa_fechada "$texto" ;;
      "PAGAMENTO COM O PIX")
        # the customer has paid: the cashier asks the bank at once rather than wait for the next automatic look
        if [ -z "$pix_consultado" ]; then
          foto "$passo_atual - PIX"
          clicar_botao "&Consultar manualmente"
          pix_consultado=1
        fi ;;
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
# The box that said that is gone (the next key is not sent to it twice).
dia_caixa_fechada() { # its text
  local fim=$((SECONDS + 10))
  while [ $SECONDS -lt $fim ]; do
    sonda_nova
    [ "$(sonda_todas rotulo | tr '\n' ' ')" != "$1" ] && return 0
  done
  falhar "the box \"$1\" does not close"
}
# Hooks of dia_fechar_venda that a sale may set: keys on the installments before Alt+C, answers to a box (0: answered).
dia_parcelas_antes_de_confirmar() { :; }
dia_responder() { return 1; }

# The day's part: each step runs when defined (the second half lives in dia-fim.sh).
parte_dia() {
  local f
  [ -f "$fonte/tests/passeio/dia-fim.sh" ] && . "$fonte/tests/passeio/dia-fim.sh"
  [ -f "$fonte/tests/passeio/dia-pagamentos.sh" ] && . "$fonte/tests/passeio/dia-pagamentos.sh"
  # DIA_PASSOS: some of the steps for a quicker look (dia_abrir first).
  for f in ${DIA_PASSOS:-dia_abrir dia_venda1 dia_venda2 dia_cancelamento dia_venda3 dia_venda4 dia_venda5 dia_venda6 dia_fechar dia_conferir}; do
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
  dia_servicos_parar
  [ ! -f "$pasta/Mervan.conf.sem-dia" ] || mv "$pasta/Mervan.conf.sem-dia" "$MERVAN_CONFIG"
  log "the day's CPU times: $(tr '\n' ';' <"$pasta/cpu-dia.txt")"
}
