# The store's fiscal documents in its day, sourced by tests/passeio/loja.sh (its helpers and those of the walk,
# dia.sh and dia-fim.sh): the supplier's NF-e that Brivalto downloaded at its start, the documents' administration
# on the NFC-e station (the day's list, a DANFCe printed again, a sale cancelled at the authority, a number range
# voided), a cargo manifest for a delivery sent, authorised and closed at the demo authority, and a sale issued
# while the authority was out that Brivalto's resend has authorised by itself once it was back.

# ---- the till as GERENTE: the day's one-item sales of these steps
# The till as GERENTE (loja_caixa), the float it opened recorded, on the empty sale.
loja_doc_caixa() {
  local antes=${loja_fundo_pedido:-}
  loja_caixa
  [ -n "${loja_fundo_pedido:-}" ] && [ "$loja_fundo_pedido" != "$antes" ] &&
    loja_doc_registrar loja_pedido "$loja_fundo_pedido:G"
  esperar_linhas 0 20
}

# A stock movement and an order of these steps recorded for the day's end check (tests/passeio/loja-conferir.sh).
loja_doc_mover() { declare -F loja_mover >/dev/null && loja_mover "$@"; return 0; }
loja_doc_registrar() { # function orders...
  declare -F "$1" >/dev/null && "$@"
  return 0
}

# One shirt (00001, no lot) sold to the customer in cash, closed as dia_fechar_venda closes it: its order in
# loja_doc_pedido.
loja_doc_venda() { # label customer
  dia_escanear 7891000000014 1 "camiseta ($1)"
  dia_fechar_venda "$1" "$2" 01
  loja_doc_pedido=$dia_pedido
  loja_doc_mover 00001 01 -1
}

# The sale cancelled by the manager from the empty sales screen (Alt+C): found among the customer's sales of the day
# (the last one), authorised with the manager's code and password, its requester and reason typed; the program's
# notices taken with Enter, until the sale is cancelled (Z) and the screen is back empty (dia_cancelar_escolhida).
loja_doc_cancelar() { # order customer-name-prefix
  local pedido=$1 n k
  passo "loja: documentos: cancelar a venda $pedido"
  teclas alt+c
  esperar_dialogo "Pesquisa de Vendas" 20
  esperar_sonda controle Procura 10
  xdotool type --delay 60 "$2"
  teclas Return
  esperar_sonda controle DBGrid1 20
  sonda_nova
  n=$(sonda_todas lista | awk -F, '$1 == "DBGrid1" { print $2 }')
  [ "${n:-0}" -ge 1 ] 2>/dev/null || falhar "the sales search lists no sale of \"$2\""
  for k in $(seq $((n - 1))); do teclas Down; done
  sonda_nova
  [[ "$(sonda celula)" == "DBGrid1,$((n - 1)),"* ]] || falhar "the search's grid is on \"$(sonda celula)\", not on the last sale"
  foto "$passo_atual - pesquisa"
  dia_cancelar_escolhida "$pedido" GERENTE "venda digitada errada"
}

loja_documentos() {
  local antes
  passo "loja: documentos: caixa"
  loja_doc_caixa
  foto "$passo_atual"
  antes=$(dia_recibos_tamanho)
  loja_doc_venda "venda para cancelar" 3
  loja_doc_cancelada=$loja_doc_pedido
  dia_nfce_conferir "$loja_doc_cancelada" "$antes"
  loja_doc_cancelar "$loja_doc_cancelada" JOS
  loja_doc_registrar loja_cancelada "$loja_doc_cancelada"
  loja_doc_mover 00001 01 1
  # the sale issued while the authority is out: its NFC-e off line, left to Brivalto's resend
  passo "loja: documentos: autoridade fora do ar"
  dia_fim_autoridade_parar
  loja_doc_venda "venda sem autoridade" 1
  loja_doc_reenvio=$loja_doc_pedido
  loja_doc_registrar loja_venda "$loja_doc_reenvio"
  [ "$(valor_do_banco "select 'V=' || substring(CHAVE from 35 for 1) || '/' || iif(XMLDEST is null, 0, 1) from NOTA01
        where PEDIDO = '$loja_doc_reenvio' and MODELO = '65'")" = 9/0 ] ||
    falhar "the NFC-e of $loja_doc_reenvio, sold while the authority was out, is no off-line one pending"
  kill -0 "$dia_brivalto_pid" 2>/dev/null || falhar "Brivalto ended: $(tail -3 "$pasta/brivalto.log")"
  dia_fim_autoridade_iniciar
  loja_inicio_reenvio=$SECONDS loja_volta_autoridade=$(date +%s)
  foto "$passo_atual"
  sair_da_venda
  principal_pronta
  loja_doc_administrar
}

# The day's documents of store 01 as the administration screen lists them (its kinds of order, NF-e and NFC-e, by
# number, date and order), their orders one a line.
loja_doc_lista_do_dia() {
  echo "select 'V=' || p.PEDIDO from NOTA01 n join PEDI01 p on p.PEDIDO = n.PEDIDO where n.DATA = current_date
      and p.LOJA = '01' and p.PEDIDOIMP in ('55', '65')
      and p.TIPO in ('1', '2', '3', '5', '6', '7', 'H', 'Z', 'P', 'R', 'Y', 'Q', 'K', 'n')
      order by n.NUMERO, n.DATA, p.PEDIDO;" |
    isql-fb -q -u SYSDBA "$(loja_banco)" 2>/dev/null | sed -n 's/^ *V=\([^ ]*\) *$/\1/p'
}
# The administration screen on the NFC-e station: the day's list searched from today (as many rows as the day's
# documents), the resend sale's DANFCe ticked and printed again on the receipt printer, then a free range of NFC-e
# numbers voided at the authority.
loja_doc_administrar() {
  local lista n i antes fim hoje
  passo "loja: documentos: lista do dia"
  loja_tela "Ferramentas > Funções administrativas para NFe" "Funções administrativas para NFe"
  focar "$(janela_da_tela)"
  hoje=$(date +%d/%m/%Y)
  clicar_alvo clicar:Data1
  esperar_sonda controle Data1 10
  teclas ctrl+a
  xdotool type --delay 80 "${hoje//\//}"
  esperar_texto "$hoje" "$hoje"
  teclas alt+p
  mapfile -t lista < <(loja_doc_lista_do_dia)
  n=${#lista[@]}
  nfeadm_registros "$n registros"
  foto "$passo_atual"
  passo "loja: documentos: reimpressão"
  for i in "${!lista[@]}"; do [ "${lista[$i]}" = "$loja_doc_reenvio" ] && break; done
  [ "${lista[$i]}" = "$loja_doc_reenvio" ] || falhar "the day's list has no row of the sale $loja_doc_reenvio"
  clicar_alvo celula:DBGrid1:Pedido
  teclas ctrl+Home
  for _ in $(seq "$i"); do teclas Down; done
  sonda_nova
  [[ "$(sonda celula)" == "DBGrid1,$i,"* ]] || falhar "the list is on \"$(sonda celula)\", not on row $i of $loja_doc_reenvio"
  teclas space
  foto "$passo_atual - marcada"
  antes=$(dia_recibos_tamanho)
  clicar_alvo clicar:Danfe
  local chave
  chave=$(valor_do_banco "select 'V=' || CHAVE from NOTA01 where PEDIDO = '$loja_doc_reenvio'")
  chave=$(sed -E 's/(....)/\1 /g;s/ $//' <<<"$chave")
  fim=$((SECONDS + 30))
  until dia_recibos_desde "$antes" | grep -q "$chave"; do
    [ $SECONDS -lt $fim ] || falhar "\"Danfe\" printed no DANFCe of $loja_doc_reenvio; the program shows \"$(sonda janela)\""
    sonda_nova
    [ -n "$(sonda modal)" ] && [ "$(sonda modal)" != "Funções administrativas para NFe" ] &&
      falhar "\"Danfe\" shows \"$(sonda modal)\": $(sonda_todas rotulo | tr '\n' ' ')"
    sleep 0.3
  done
  dia_recibos_desde "$antes" | grep -q "Documento Auxiliar da Nota Fiscal de Consumidor" ||
    falhar "the reprint of $loja_doc_reenvio is no DANFCe"
  loja_doc_reimpressao=$(dia_recibos_desde "$antes" | grep -c "Documento Auxiliar da Nota Fiscal de Consumidor")
  foto "$passo_atual"
  loja_doc_inutilizar 5001 5003
  # searched again: the voided range is the one row of "Números inutilizados" (the cancellation event is none)
  teclas alt+p
  nfeadm_registros "$n registros"
  # (the screen's list of voided ranges bears the name of the manifest screen's list: its helper counts it)
  mdfe_linhas 1
  foto "$passo_atual - inutilizados"
  fechar_tela alt+s
  principal_pronta
}

# A free range of NFC-e numbers of series 1 voided through "Inutilizar número": the authority's answer told, the
# dialog left with "&Cancelar", the range in the screen's list of voided numbers.
loja_doc_inutilizar() { # first last
  passo "loja: documentos: inutilizar $1 a $2"
  clicar_alvo clicar:Inutilizar_número
  esperar_titulo "Inutilizar número(s)" 20
  clicar_botao "NFC-e"
  clicar_alvo clicar:edtNumeroIni
  esperar_sonda controle edtNumeroIni 10
  xdotool type --delay 80 "$1"
  esperar_texto "$1" "$1"
  clicar_alvo clicar:edtNumeroFin
  esperar_sonda controle edtNumeroFin 10
  xdotool type --delay 80 "$2"
  esperar_texto "$2" "$2"
  tab_ate edtJustificativa 8 "Tab never reaches the justification"
  teclas ctrl+a
  xdotool type --delay 60 "numeracao pulada no caixa"
  esperar_texto "NUMERACAO PULADA NO CAIXA" "numeracao pulada no caixa"
  foto "$passo_atual"
  teclas alt+o
  esperar_dialogo "Informação" 30
  sonda_nova
  sonda_todas rotulo | grep -qF "Numero(s) inutilizado(s) com sucesso!" ||
    falhar "voiding $1 to $2 says \"$(sonda_todas rotulo | tr '\n' ' ')\""
  foto "$passo_atual - resposta"
  teclas Return
  esperar_titulo "Inutilizar número(s)" 20
  teclas alt+c
  esperar_titulo "Funções administrativas para NFe" 20
  loja_doc_inutilizados="$1-$2"
  foto "$passo_atual"
}

# ---- step 5: the supplier's NF-e that the demo authority holds for store 01, downloaded by Brivalto's first pass
# at its start: registered as a document to enter ('#', with the authorised XML), its XML file under the download
# folder. (No screen of the program enters it into stock: the downloaded document is as far as the day goes.)
loja_download() {
  passo "loja: download: NF-e do fornecedor"
  local arquivo="$pasta/servicos/chave-fornecedor" r
  [ -s "$arquivo" ] || falhar "the demo authority wrote no supplier's key beside its port file"
  loja_download_chave=$(tr -d ' \n' <"$arquivo")
  [[ "$loja_download_chave" =~ ^[0-9]{44}$ ]] || falhar "the supplier's key \"$loja_download_chave\" is no access key"
  kill -0 "$dia_brivalto_pid" 2>/dev/null || falhar "Brivalto ended: $(tail -3 "$pasta/brivalto.log")"
  dia_esperar_banco "select 'V=' || count(*) from PEDI01 p join NOTA01 n on n.PEDIDO = p.PEDIDO
      where p.TIPO = '#' and p.LOJA = '01' and p.NFE_CHAVE = '$loja_download_chave' and n.XMLDEST is not null" 1 60
  loja_download_pedido=$(valor_do_banco "select 'V=' || PEDIDO from PEDI01 where TIPO = '#' and NFE_CHAVE = '$loja_download_chave'")
  loja_doc_registrar loja_pedido "$loja_download_pedido:#"
  r=$(valor_do_banco "select 'V=' || count(*) from PEDI01 where PEDIDO = '0199999999' and TIPO = '.'")
  [ "$r" = 1 ] && loja_doc_registrar loja_pedido "0199999999:."
  local xml
  xml=$(find "$pasta/raiz" -name "$loja_download_chave-NFe.xml" | head -1)
  [ -n "$xml" ] || falhar "no XML file of the downloaded NF-e $loja_download_chave under the download folder"
  grep -q "<chNFe>$loja_download_chave</chNFe>" "$xml" && grep -q "<cStat>100</cStat>" "$xml" ||
    falhar "the downloaded XML $xml is not the authorised NF-e $loja_download_chave"
  log "the supplier's NF-e $loja_download_chave downloaded by Brivalto as $loja_download_pedido ($xml)"
  foto "$passo_atual"
}

# ---- the cargo manifest of a delivery: the demo's sale NF-e to CONSTRUTORA HORIZONTE (01M0000001) found by
# "Pesquisar", ticked and added, "Criar MDFe" with the truck ABC1D23, driver 0009 and the route São Paulo - Porto
# Alegre; sent and authorised by the demo authority, then closed ("Encerramento") there.
# The delivery's driver: a person of the store's staff of no other kind (the manifest's driver list takes only those).
loja_chaves_documentos() {
  echo "insert into VEND01 (VENDEDOR, NOMEVEND, CPFVEND, COMISSAOVE, SITUACAO, LOJAVEND)
        values ('0009', 'JOÃO BATISTA MOTORISTA', '11144477735', 0, 'A', '01');"
}
loja_mdfe_estado() {
  valor_do_banco "select 'V=' || coalesce(max(NSEQ || '/' || iif(XMLDEST is null, 0, 1) || '/' || coalesce(substring(XMLSTATUS from 1 for 3), '-')), '-')
      from NOTA01_HIST where TIPO = 'MDFe' and LOJA = '01'"
}
loja_mdfe() {
  local fim
  passo "loja: mdfe: montar"
  loja_tela "Ferramentas > Funções administrativas para MDFe" "Funções administrativas para MDFe"
  focar "$(janela_da_tela)"
  clicar_alvo clicar:Novo_MDFe
  esperar_sonda controle btnMntPesquisar 10
  teclas Return
  esperar_sonda controle DBGrid1 20
  sonda_todas celula0 | grep -q '^DBGrid1,Pedido,' || falhar "the search found no NF-e for the manifest"
  teclas space
  clicar_alvo clicar:Adicionar_pedido
  fim=$((SECONDS + 10))
  until sonda_nova; sonda_todas celula0 | grep -q '^DBGrid2,Pedido,'; do
    [ $SECONDS -lt $fim ] || falhar "\"Adicionar pedido\" added nothing to the manifest's documents"
    sleep 0.2
  done
  foto "$passo_atual"
  passo "loja: mdfe: transporte"
  clicar_alvo clicar:Criar_MDFe
  esperar_titulo "MDFe - Dados veículo/transporte" 20
  esperar_sonda controle edtMDFePlaca 10
  xdotool type --delay 80 "ABC1D23"
  teclas Tab
  tab_ate edtMDFeCodMotorista 6 "Tab never reaches the driver"
  xdotool type --delay 80 "0009"
  teclas Tab
  sonda_nova
  clicar_alvo clicar:Rota
  esperar_titulo "Cadastro de Rota(Percurso)" 20
  # the routes from SP to RS, the first one taken
  esperar_sonda controle dbUfIni 10
  xdotool type --delay 100 "SP"
  teclas Tab
  esperar_sonda controle dbUfFim 10
  xdotool type --delay 100 "RS"
  sonda_nova
  foto "$passo_atual - rota"
  teclas alt+o
  esperar_sonda controle DBGrid1 10
  sonda_nova
  foto "$passo_atual - rotas"
  teclas alt+o
  esperar_titulo "MDFe - Dados veículo/transporte" 20
  sonda_nova
  foto "$passo_atual"
  passo "loja: mdfe: enviar"
  clicar_alvo "clicar:&OK"
  fim=$((SECONDS + 60))
  while [ $SECONDS -lt $fim ]; do
    kill -0 "$app_pid" 2>/dev/null || falhar "the program ended"
    sonda_nova
    [ "$(loja_mdfe_estado)" = "2/1/100" ] && break
    case "$(sonda modal)" in
      Informação | Advertência | Erro | Confirmação)
        foto "$passo_atual - aviso"
        falhar "sending the manifest says \"$(sonda_todas rotulo | tr '\n' ' ')\"" ;;
    esac
    sleep 0.5
  done
  [ "$(loja_mdfe_estado)" = "2/1/100" ] || falhar "the manifest is \"$(loja_mdfe_estado)\" (state/authorised/status), not authorised"
  esperar_dialogo DAMDFE 20
  foto "$passo_atual"
  focar "$(janela_da_tela)"
  teclas alt+f
  esperar_titulo "Funções administrativas para MDFe" 20
  passo "loja: mdfe: encerrar"
  clicar_alvo clicar:Pesquisar
  mdfe_linhas 1
  clicar_alvo celula:DBGrid3:Numero
  teclas space
  clicar_alvo clicar:Encerramento
  fim=$((SECONDS + 30))
  while [ $SECONDS -lt $fim ]; do
    kill -0 "$app_pid" 2>/dev/null || falhar "the program ended"
    [ "$(loja_mdfe_estado)" = "9/1/135" ] && break
    sonda_nova
    case "$(sonda modal)" in
      Informação | Advertência | Erro | Confirmação)
        foto "$passo_atual - aviso"
        falhar "closing the manifest says \"$(sonda_todas rotulo | tr '\n' ' ')\"" ;;
    esac
    sleep 0.5
  done
  [ "$(loja_mdfe_estado)" = "9/1/135" ] || falhar "the manifest is \"$(loja_mdfe_estado)\" after \"Encerramento\", not closed"
  loja_mdfe_feito=1
  foto "$passo_atual"
  teclas alt+s
  principal_pronta
}

# ---- the end check of these steps (run by loja_conferir, last, so that the resend's wait overlaps the day)
loja_conferir_documentos() {
  passo "loja: conferir documentos"
  local r
  if [ -n "${loja_download_pedido:-}" ]; then
    r=$(valor_do_banco "select 'V=' || count(*) || '/' || max(p.NF) || '/' || cast(max(p.VL_FATU) as numeric(18,2)) || '/' ||
          max(iif(position('$loja_download_chave' in n.XMLDEST) > 0, 1, 0)) from PEDI01 p join NOTA01 n on n.PEDIDO = p.PEDIDO
          where p.TIPO = '#' and p.NFE_CHAVE = '$loja_download_chave'")
    [ "$r" = "1/020417/608.00/1" ] ||
      falhar "the downloaded NF-e is \"$r\" (rows/number/value/its XML), not one row 020417 of 608,00 with its XML"
  fi
  if [ -n "${loja_doc_cancelada:-}" ]; then
    r=$(valor_do_banco "select 'V=' || p.TIPO || '/' || substring(n.XMLSTATUS from 1 for 3) || '/' ||
          iif(n.MOTIVO is null, 0, 1) || '/' || (select count(*) from RECE01 r where r.PEDIDO = p.PEDIDO) || '/' ||
          (select count(*) from NOTA01_HIST h where h.PEDIDO = p.PEDIDO and h.TIPO = 'CA')
          from PEDI01 p join NOTA01 n on n.PEDIDO = p.PEDIDO where p.PEDIDO = '$loja_doc_cancelada'")
    [ "$r" = "Z/101/1/0/1" ] ||
      falhar "the cancelled sale $loja_doc_cancelada is \"$r\" (type/NFC-e status/reason/installments/events), not Z/101/1/0/1"
  fi
  if [ -n "${loja_doc_inutilizados:-}" ]; then
    r=$(valor_do_banco "select 'V=' || count(*) || '/' || max(NUMEROINI) || '-' || max(NUMEROFIM) || '/' || max(MODELO) || '/' ||
          max(substring(XMLSTATUS from 1 for 3)) || '/' || max(iif(XML is null, 0, 1)) from NOTA01_HIST where TIPO = 'IN' and LOJA = '01'")
    [ "$r" = "1/$loja_doc_inutilizados/65/102/1" ] ||
      falhar "the voided numbers are \"$r\" (rows/range/model/status/XML), not one range $loja_doc_inutilizados of NFC-e voided (102)"
  fi
  if [ -n "${loja_doc_reenvio:-}" ]; then
    [ "${loja_doc_reimpressao:-0}" -ge 1 ] || falhar "the DANFCe of $loja_doc_reenvio was not printed again"
  fi
  if [ -n "${loja_mdfe_feito:-}" ]; then
    r=$(valor_do_banco "select 'V=' || count(*) || '/' || max(h.NSEQ) || '/' || max(h.MODELO) || '/' ||
          max((select list(l.PEDIDO) from NOTA01_HIST_LN l where l.IDHIST = h.ID)) from NOTA01_HIST h where h.TIPO = 'MDFe'")
    [ "$r" = "1/9/58/01M0000001" ] ||
      falhar "the manifest is \"$r\" (rows/state/model/documents), not one closed manifest of 01M0000001"
  fi
  if [ -n "${loja_inicio_reenvio:-}" ]; then
    # within a minute or two of the authority's return, by Brivalto alone (its wake-up, then the lone document's wait)
    dia_esperar_banco "select 'V=' || iif(XMLDEST is null, 0, 1) || '/' || substring(XMLSTATUS from 1 for 3) from NOTA01
        where PEDIDO = '$loja_doc_reenvio' and MODELO = '65'" "1/100" $((120 - (SECONDS - loja_inicio_reenvio)))
    # the authority's own receipt time in the protocol, not the moment this check ran
    local recebido
    recebido=$(valor_do_banco "select 'V=' || substring(XMLDEST from position('<dhRecbto>' in XMLDEST) + 10 for 25)
        from NOTA01 where PEDIDO = '$loja_doc_reenvio' and MODELO = '65'")
    recebido=$(date -d "$recebido" +%s 2>/dev/null) || falhar "the resent NFC-e's protocol has no receipt time"
    log "the NFC-e of $loja_doc_reenvio, issued while the authority was out, authorised by Brivalto $((recebido - loja_volta_autoridade)) s after the authority's return"
  fi
  foto "$passo_atual"
}
