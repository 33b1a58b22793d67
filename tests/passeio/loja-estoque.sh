# The store's stock in its day, sourced by tests/passeio/loja.sh (its helpers and those of the walk, dia.sh and
# dia-fim.sh): a rental reserved on "Locação" with its contract printed, handed over with its inspection term and
# taken back whole; a transfer of the lot medicine to store 02 with its NF-e, confirmed by a station of store 02;
# a transfer read from a collector file.

# The store's switches: the rental screens and the manager's rights on them, the transfer confirmation, the NF-e
# of store 01.
loja_chaves_estoque() {
  echo "update or insert into PARAM01_MODULO (MODULO, ENTRAR) values ('FrmLocacao', 'S') matching (MODULO);"
  echo "update or insert into PARAM01_MODULO (MODULO, ENTRAR) values ('CONF_TRANSF', 'S') matching (MODULO);"
  local m
  for m in UtilizarNFe UtilizarNFe_Acbr; do
    echo "update or insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('01', '$m', 'S')
          matching (CODLOJA, MODULO);"
  done
  for m in FrmLocacaoReserva FrmLocacaoLocacao FrmLocacaoDevolucao; do
    echo "update or insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA)
          values (1, '$m', 'S', 'S', 'S', 'S', 'S', 'S') matching (USUARIO, MODULO);"
  done
}

# The day's records of what moved and what was made live with the end check (loja-conferir.sh, sourced after this
# file, which replaces these two); alone, a run of these steps only logs them.
loja_mover() { log "moved: $*"; }
loja_pedido() { log "order: $*"; }

# The page prints of the work root: how many, and the text of the newest once one more came.
loja_est_paginas() { ls "$pasta/raiz/Impressoras/Paginas"/*.pdf 2>/dev/null | wc -l; }
loja_est_impresso() { # count before; prints the text of the new PDF
  local fim=$((SECONDS + 20))
  until [ "$(loja_est_paginas)" -gt "$1" ]; do
    [ $SECONDS -lt $fim ] || falhar "nothing was printed to $pasta/raiz/Impressoras/Paginas"
    sleep 0.3
  done
  sleep 0.5
  pdftotext "$(ls -t "$pasta/raiz/Impressoras/Paginas"/*.pdf | head -1)" - 2>&1
}
# A preview printed with "&Imprimir" and closed; the printed text in loja_est_texto.
loja_est_imprimir_previa() { # title
  local antes
  esperar_dialogo "$1" 30
  antes=$(loja_est_paginas)
  foto "$passo_atual - $1"
  clicar_botao "&Imprimir"
  loja_est_texto=$(loja_est_impresso "$antes")
  esperar_dialogo "$1" 20
  clicar_botao "&Fechar"
}

# The rental's event as saved (upper-cased), quoted for SQL.
loja_est_evento() { local e="FESTA DA LOJA ${texto_teste^^}"; echo "${e//\'/\'\'}"; }

# On the rental screen of hand-overs or returns: the rental found by its number, the list on it.
loja_est_filtrar() { # order
  focar "$(janela_da_tela)"
  clicar_alvo "clicar:EdtFiltroPedido"
  xdotool type --delay 60 "$1"
  esperar_texto "$1" "$1"
  teclas Return
  esperar_sonda controle GrdTelaLocacao_LocacaoOuDevolucao 10
}

# Step 3: the rental reserved (the demo customer, one piece, from today for two days), its contract printed; handed
# over with its inspection term printed; taken back whole.
loja_locacao() {
  local pedido
  passo "loja: locação: reserva"
  loja_tela "Locação > Locação" "Locação - 01 - *"
  focar "$(janela_da_tela)"
  esperar_sonda controle BCodVendedor 10
  xdotool type --delay 60 "0001"
  teclas Return
  esperar_sonda controle EdtDataEventoIni 10
  xdotool type --delay 60 "$(date +%d%m%Y)"
  teclas Return
  esperar_sonda controle EdtDataEventoFim 10
  xdotool type --delay 60 "$(date -d '+2 day' +%d%m%Y)"
  teclas Return
  esperar_sonda controle edProduto 10
  xdotool type --delay 60 "00001001"
  teclas Return
  esperar_botao "&Fechar-F10" 10
  foto "$passo_atual"
  teclas F10
  esperar_dialogo "Fechamento de encomendas" 20
  esperar_sonda controle edCodClie 10
  xdotool type --delay 60 "2"
  teclas Return
  # a rental shows the customer's data to be checked: saved as it is
  esperar_dialogo "Dados do Cliente" 20
  clicar_botao "&Salvar"
  esperar_dialogo "Fechamento de encomendas" 20
  esperar_sonda controle edNome2 10
  # the event's name with the walk's hostile text: kept as typed, upper-cased
  xdotool type --delay 60 "Festa da loja $texto_teste"
  teclas Return
  esperar_sonda controle CodCondicao 10
  xdotool type --delay 60 "01"
  teclas Tab
  sleep 0.5
  foto "$passo_atual - fechamento"
  clicar_alvo "clicar:OK"
  esperar_dialogo "Contas a Receber" 20
  foto "$passo_atual - parcelas"
  clicar_botao "&Confirmar"
  passo "loja: locação: contrato"
  loja_est_imprimir_previa "CONTRATO DE LOCAÇÃO"
  [[ "$loja_est_texto" == *"MARIA APARECIDA CONCEI"* && "$loja_est_texto" == *"CAMISETA B"* ]] ||
    falhar "the printed contract reads: ${loja_est_texto:0:600}"
  pedido=$(valor_do_banco "select 'V=' || max(PEDIDO) from PEDI01 where CODACES = 'L' and CODFORN = '000002'
    and TIPO = 'B' and OBSP1 = '$(loja_est_evento)'" UTF8)
  loja_locacao_pedido=$pedido
  log "rental $pedido reserved"
  esperar_titulo "Locação - 01 - *" 20
  sonda_todas rotulo | grep -qxF "$pedido" || falhar "the rental screen's last order is not $pedido"
  fechar_tela alt+s
  principal_pronta
  passo "loja: locação: entrega"
  loja_tela "Locação > Entregas" "Entregas - 01 - *"
  loja_est_filtrar "$pedido"
  foto "$passo_atual"
  # the search leaves the list on the reservation: Enter marks it, "&Entregar" asks about the terms
  teclas Return
  sleep 0.5
  teclas alt+e
  esperar_sonda modal "Confirmação" 20
  sonda_todas rotulo | grep -qxF "Deseja imprimir os termos de vistorias?" ||
    falhar "\"&Entregar\" asks \"$(sonda_todas rotulo | tr '\n' ' ')\""
  foto "$passo_atual - pergunta"
  local antes
  antes=$(loja_est_paginas)
  teclas alt+s
  loja_est_texto=$(loja_est_impresso "$antes")
  [[ "$loja_est_texto" == *"Termo de Vistoria de Entrega"* && "$loja_est_texto" == *"($pedido)"* &&
     "$loja_est_texto" == *"CAMISETA B"* ]] || falhar "the printed hand-over term reads: ${loja_est_texto:0:600}"
  dia_esperar_banco "select 'V=' || TIPO from PEDI01 where PEDIDO = '$pedido'" 1 10
  foto "$passo_atual - entregue"
  fechar_tela alt+s
  principal_pronta
  passo "loja: locação: devolução"
  loja_tela "Locação > Devolução" "Devolução - 01 - *"
  loja_est_filtrar "$pedido"
  teclas Return
  esperar_sonda controle edProduto 10
  foto "$passo_atual"
  # the piece back: every piece came back, nothing is owed, the closing only asks
  xdotool type --delay 60 "00001001"
  teclas Return
  esperar_sonda controle edProduto 10
  esperar_texto "" "00001001 (taken back)"
  foto "$passo_atual - peça"
  teclas F10
  esperar_dialogo "Fechamento de encomendas" 20
  sonda_nova
  # the question's page: only OK and Cancel
  sonda_todas botao | grep -q ',OK$' && sonda_todas botao | grep -q ',Cancelar$' && ! sonda_todas campo | grep -q '^CodCondicao,' ||
    falhar "the whole return's closing shows no question with OK: $(sonda_todas botao | cut -d, -f5 | tr '\n' ' ')"
  foto "$passo_atual - pergunta"
  clicar_botao "OK"
  # the return is an order of its own whose origin is the rental; a whole return prints nothing (nothing is owed)
  local fim=$((SECONDS + 20)) devolucao=""
  while [ -z "$devolucao" ]; do
    [ $SECONDS -lt $fim ] || falhar "the return was not saved; the program shows \"$(sonda janela)\""
    sleep 0.3
    sonda_nova
    [ "$(sonda modal)" = "Devolução - 01 - $(date +%d/%m/%Y)" ] &&
      devolucao=$(sonda_todas rotulo | awk 'prev == "Última venda:" { print; exit } { prev = $0 }')
  done
  loja_locacao_devolucao=$devolucao
  log "rental $pedido returned by $devolucao"
  foto "$passo_atual - devolvida"
  loja_pedido "$pedido:1" "$devolucao:1"
  fechar_tela alt+s
  principal_pronta
}

# The rental: reserved, handed over and returned whole, once each; its piece back in stock (the day's stock check).
loja_est_conferir_locacao() {
  [ -n "${loja_locacao_pedido:-}" ] || return 0
  local p=$loja_locacao_pedido d=$loja_locacao_devolucao r
  r=$(valor_do_banco "select 'V=' || TIPO || '/' || CODACES || '/' || CODFORN || '/' || iif(DTA_FATU = current_date, 'S', 'N') ||
        '/' || (select list(TIPO || ':' || CODPROD || NUMERO || ':' || cast(QTDADE as integer), ',') from MOVI01 m
        where m.PEDIDO = p.PEDIDO) from PEDI01 p where PEDIDO = '$p'")
  [ "$r" = "1/L/000002/S/1:00001001:1,5:00001001:1" ] || [ "$r" = "1/L/000002/S/5:00001001:1,1:00001001:1" ] ||
    falhar "the rental $p is \"$r\" (kind/access/customer/returned today/items), not handed over and returned whole"
  r=$(valor_do_banco "select 'V=' || TIPO || '/' || PEDIDOORIGEM || '/' || cast(BRUTO as integer) || '/' ||
        (select count(*) from MOVI01 m where m.PEDIDO = p.PEDIDO) from PEDI01 p where PEDIDO = '$d'")
  [ "$r" = "1/$p/0/0" ] || falhar "the return $d is \"$r\" (kind/origin/gross/items), not \"1/$p/0/0\""
  r=$(valor_do_banco "select 'V=' || count(*) from PEDI01 where CODFORN = '000002' and OBSP1 = '$(loja_est_evento)' and CODACES = 'L'" UTF8)
  [ "$r" = 1 ] || falhar "$r rentals \"FESTA DA LOJA ${texto_teste^^}\" in the database, not one"
  r=$(valor_do_banco "select 'V=' || count(*) || '/' || cast(coalesce(sum(VL_DEVI), 0) * 100 as integer) from RECE01
        where PEDIDO = '$p'")
  [ "$r" = "1/2500" ] ||
    falhar "the rental's instalments are \"$r\" (count/sum), not one of 25,00"
}

# A new transfer to store 02 on the open transfer screen, saved with its note: the item page comes up.
loja_est_transf_nova() { # note
  teclas alt+n
  esperar_botao "&Gravar" 10
  # to store 02; the nature of a transfer comes with it
  teclas Tab
  esperar_sonda controle dbLojaDestino 10
  xdotool type --delay 100 "2"
  teclas Tab
  esperar_sonda controle dbNaturezaOperacao 10
  sonda_todas rotulo | grep -qxF "LOJA 02 - CAMPINAS" || falhar "store 02 was not taken as the destination"
  teclas Tab
  esperar_sonda controle dbObs 10
  xdotool type --delay 60 "$1"
  foto "$passo_atual - cabeçalho"
  teclas alt+g
  esperar_sonda controle edCodProd 10
}

# Step 3: the driving-school lesson is left out: the business type is the whole company's and the demo company is
# a clothing and pharmacy store, not a driving school (the part "autoescola" walks the booking on a company of
# that kind).
loja_autoescola() { log "driving-school lesson: the demo company is not a driving school"; }

# Step 4: the transfer of five units of the lot medicine to store 02 with its NF-e.
loja_transferencia() {
  local pedido
  passo "loja: transferência: cabeçalho"
  loja_tela "Transferência > Transferência" "Transferência de produtos"
  focar "$(janela_da_tela)"
  loja_est_transf_nova "Remessa para a loja 02"
  passo "loja: transferência: itens"
  xdotool type --delay 60 "00014001"
  teclas Return
  esperar_sonda controle QtdeAcrescimo 10
  teclas End shift+Home BackSpace
  xdotool type --delay 60 "5"
  esperar_texto 5 5
  teclas Return
  esperar_sonda controle PrecoUnitario 10
  teclas Return
  esperar_sonda controle btnAdicionar 10
  teclas space
  # the lots of store 01 with a quantity each: the five from the second lot
  esperar_dialogo "Selecionar lote/Qt. da mercadoria" 20
  esperar_sonda controle DBGrid2 10
  teclas Down Right Right Right Right Right
  xdotool type --delay 60 "5"
  teclas Return
  sleep 0.5
  foto "$passo_atual - lote"
  teclas alt+o
  esperar_dialogo "Transferência de produtos" 20
  esperar_sonda controle edCodProd 10
  foto "$passo_atual"
  teclas alt+s
  esperar_botao "NF-e" 10
  passo "loja: transferência: NF-e"
  sonda_nova
  pedido=$(sonda_todas rotulo | awk 'prev == "Pedido" { print; exit } { prev = $0 }')
  [ -n "$pedido" ] || falhar "the transfer shows no order number"
  loja_transf_pedido=$pedido
  clicar_botao "NF-e"
  esperar_sonda modal "Confirmação" 20
  sonda_todas rotulo | grep -qxF "Deseja gerar nota fiscal?" ||
    falhar "\"NF-e\" asks \"$(sonda_todas rotulo | tr '\n' ' ')\""
  teclas alt+s
  # the demo store's e-mail server does not exist: the document goes out, its mail does not, and the box says so;
  # the screen is back on the transfer once its NF-e is authorised and every box is taken
  local r="" fim=$((SECONDS + 60))
  local nfe="select 'V=' || n.MODELO || '/' || substring(n.XMLSTATUS from 1 for 3) || '/' ||
        coalesce(p.NFE_CHAVE, '-') from NOTA01 n join PEDI01 p on p.PEDIDO = n.PEDIDO where n.PEDIDO = '$pedido'"
  until [[ "$r" =~ ^55/100/[0-9]{44}$ ]] && [ "$(sonda modal)" = "Transferência de produtos" ] &&
        ! sonda_todas rotulo | grep -q "Aguarde" &&
        [ -n "$(sonda_todas rotulo | awk 'prev == "Nota" { print; exit } { prev = $0 }')" ]; do
    [ $SECONDS -lt $fim ] || falhar "the transfer's NF-e of $pedido is \"$r\" (model/status/key), not 55/100/key; the program shows \"$(sonda janela)\""
    case "$(sonda modal)" in
      Informação | Advertência)
        if ! sonda_todas rotulo | grep -q "Aguarde"; then
          log "NF-e: $(sonda_todas rotulo | tr '\n' ' ')"; foto "$passo_atual - aviso"; teclas Return
        fi ;;
    esac
    sleep 0.3
    sonda_nova
    r=$(echo "$nfe;" | isql-fb -q -u SYSDBA "$(loja_banco)" 2>/dev/null | sed -n 's/^ *V=\(.*[^ ]\) *$/\1/p' | head -1)
  done
  log "transfer $pedido: NF-e $r"
  foto "$passo_atual"
  loja_mover 00014 01 -5 L2603B
  loja_pedido "$pedido:3"
  fechar_tela alt+s
  principal_pronta
  loja_transferencia_confirmar "$pedido"
}

# A station of store 02 on the same database, with the same authority and certificate as store 01's, started
# after store 01's program has ended; loja_est_loja01 gives store 01's station and program back.
loja_est_loja02() {
  loja_encerrar
  cp "$MERVAN_CONFIG" "$pasta/Mervan.conf.loja01"
  rm -f "$MERVAN_CONFIG"
  "$ferramenta" estacao --loja 02 --autoridade "https://127.0.0.1:$(cat "$pasta/servicos/porta")" \
    --certificado-autoridade "$pasta/servicos/autoridade.pem" "$pasta/raiz/Dados" >/dev/null ||
    falhar "mervan-db estacao --loja 02"
  grep -q '^LOJA=02' "$MERVAN_CONFIG" || falhar "no LOJA=02 in the store-02 station's settings"
  loja_iniciar loja02
}
loja_est_loja01() {
  loja_encerrar
  cp "$pasta/Mervan.conf.loja01" "$MERVAN_CONFIG"
  loja_iniciar loja01
}

# The transfer confirmed at store 02: found by its number among the open ones, marked and confirmed.
loja_transferencia_confirmar() { # transfer
  loja_est_loja02
  passo "loja: transferência: confirmada na loja 02"
  loja_tela "Transferência > Confirmar transferência" "Controle de transferências."
  focar "$(janela_da_tela)"
  esperar_sonda controle edtPedido 10
  xdotool type --delay 60 "$1"
  esperar_texto "$1" "$1"
  teclas Return
  # the search leaves the list on the transfer: Enter marks it, "&Confirmar" takes it in
  esperar_sonda controle grdPedi01Aberto 10
  teclas Return
  sleep 0.5
  foto "$passo_atual"
  teclas alt+c
  responder_caixa "Foi confimado os itens selecionados!" "Controle de transferências."
  dia_esperar_banco "select 'V=' || FONE from PEDI01 where PEDIDO = '$1'" B 10
  foto "$passo_atual - confirmada"
  loja_mover 00014 02 5 L2603B
  fechar_tela alt+s
  principal_pronta
  loja_est_loja01
}

# The transfer: out of store 01 with its authorised NF-e, in at store 02 once, lot and all.
loja_est_conferir_transferencia() {
  [ -n "${loja_transf_pedido:-}" ] || return 0
  local p=$loja_transf_pedido r
  r=$(valor_do_banco "select 'V=' || TIPO || '/' || LOJA || '/' || CONDICAO || '/' || FONE || '/' || NUMNOTA || '/' ||
        (select list(m.TIPO || ':' || m.LOJA || ':' || m.CODPROD || ':' || cast(m.QTDADE as integer) || ':' ||
        l.LOJA || l.NLOTE, ',') from (select * from MOVI01 order by TIPO) m join QTDA01LOTE l on l.ID = m.IDLOTE
        where m.PEDIDO = p.PEDIDO) from PEDI01 p where PEDIDO = '$p'")
  [[ "$r" =~ ^3/01/02/B/[0-9]+/3:01:00014:5:01L2603B,4:02:00014:5:02L2603B$ ]] ||
    falhar "the transfer $p is \"$r\" (kind/from/to/confirmed/note/items), not out of 01 and in at 02 with lot L2603B"
  r=$(valor_do_banco "select 'V=' || count(*) || '/' || min(substring(XMLSTATUS from 1 for 3)) || '/' || min(MODELO)
        from NOTA01 where PEDIDO = '$p'")
  [ "$r" = "1/100/55" ] || falhar "the transfer's NF-e rows are \"$r\" (count/status/model), not one authorised NF-e"
}

# Step 4: a return to a supplier has no screen of its own here (only the search of such returns is built; the
# transfer screen's return goes back to a store, not to a supplier): nothing to walk.
loja_devolucao_fornecedor() { log "return to a supplier: no screen makes one"; }

# Step 4: a transfer to store 02 read from a collector file: three codes (one twice), a line the reading refuses.
loja_coletor() {
  local arquivo="$pasta/raiz/coletor-loja.txt" pedido
  printf '%s\r\n' "7891000000106;2" "7891000000113;3" "00011038;1" "7891000000106;1" "CAIXA;x" >"$arquivo"
  passo "loja: coletor: transferência"
  loja_tela "Transferência > Transferência" "Transferência de produtos"
  focar "$(janela_da_tela)"
  loja_est_transf_nova "Coletor da loja"
  passo "loja: coletor: arquivo"
  clicar_botao "Imp. arquivo de coletor"
  local fim=$((SECONDS + 20))
  until [ "$(n_visiveis)" -gt 2 ]; do
    [ $SECONDS -lt $fim ] || falhar "\"Imp. arquivo de coletor\" opened no file dialog"
    sleep 0.2
  done
  sleep 0.5
  xdotool type --delay 30 "$arquivo"
  teclas Return
  # the refused line is listed and the rest is taken
  esperar_sonda modal "Confirmação" 20
  sonda_todas rotulo | grep -q "Foi(ram) encontrado(s) erro(s) durante a leitura do arquivo, .*Criticas: CAIXA;x" ||
    falhar "the collector's error list reads \"$(sonda_todas rotulo | tr '\n' ' ')\""
  foto "$passo_atual - críticas"
  teclas alt+s
  responder_caixa "Concluído com sucesso!" "Transferência de produtos"
  esperar_sonda controle edCodProd 10
  foto "$passo_atual - itens"
  teclas alt+s
  esperar_botao "&Novo" 10
  sonda_nova
  pedido=$(sonda_todas rotulo | awk 'prev == "Pedido" { print; exit } { prev = $0 }')
  [ -n "$pedido" ] || falhar "the collector's transfer shows no order number"
  loja_coletor_pedido=$pedido
  log "collector transfer $pedido"
  foto "$passo_atual - gravada"
  # it leaves store 01 now and waits for store 02's confirmation
  loja_mover 00010 01 -6
  loja_mover 00011 01 -1
  loja_pedido "$pedido:3"
  fechar_tela alt+s
  principal_pronta
}

# The collector's transfer: the file's codes summed, the refused line left out, nothing confirmed yet.
loja_est_conferir_coletor() {
  [ -n "${loja_coletor_pedido:-}" ] || return 0
  local r
  r=$(valor_do_banco "select 'V=' || TIPO || '/' || LOJA || '/' || CONDICAO || '/' || coalesce(FONE, '-') || '/' ||
        (select list(m.TIPO || ':' || m.CODPROD || m.NUMERO || ':' || cast(m.QTDADE as integer), ',')
        from (select * from MOVI01 order by CODPROD, NUMERO) m where m.PEDIDO = p.PEDIDO)
        from PEDI01 p where PEDIDO = '$loja_coletor_pedido'")
  [ "$r" = "3/01/02/-/3:00010001:3,3:00010002:3,3:00011038:1" ] ||
    falhar "the collector's transfer $loja_coletor_pedido is \"$r\", not the file's three codes, open at store 02"
}

# The end check of the rental, the transfers and the collector's transfer (the day's stock and orders are checked
# by the whole-day checks against what loja_mover and loja_pedido recorded).
loja_conferir_estoque() {
  passo "loja: conferir: estoque"
  loja_est_conferir_locacao
  loja_est_conferir_transferencia
  loja_est_conferir_coletor
}
