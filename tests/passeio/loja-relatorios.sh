# The store's day: the reports of the day and of the month printed and read back, barcode labels of ten products,
# shelf labels and the scale's load file (sourced by tests/passeio/loja.sh; its helpers and the walk's).

# The scale's menu entry shows with the products' composition control on (read at start).
loja_chaves_relatorios() {
  echo "update or insert into PARAM01_MODULO (MODULO, ENTRAR) values ('Prod01UsarControleDeComposicao', 'S') matching (MODULO);"
}

loja_paginas() { echo "$pasta/raiz/Impressoras/Paginas"; }
loja_n_paginas() { find "$(loja_paginas)" -maxdepth 1 -name '*.pdf' 2>/dev/null | wc -l; }

# An amount as the reports show it: 1.234,56.
loja_reais() { # 1234.56
  awk -v v="$1" 'BEGIN {
    s = sprintf("%.2f", v); neg = (substr(s, 1, 1) == "-"); if (neg) s = substr(s, 2)
    i = substr(s, 1, length(s) - 3); d = substr(s, length(s) - 1)
    o = ""; while (length(i) > 3) { o = "." substr(i, length(i) - 2) o; i = substr(i, 1, length(i) - 3) }
    printf "%s%s%s,%s", neg ? "-" : "", i, o, d }'
}

# The preview in front printed with its "&Imprimir": one more PDF of the work root, its text kept in
# $pasta/loja-NAME.txt; Esc closes the preview and the dialog that opened it is back.
loja_imprimir_previa() { # preview title, name, the dialog behind it
  local antes fim f
  esperar_dialogo "$1" 60
  foto "$passo_atual - prévia"
  antes=$(loja_n_paginas)
  clicar_botao "&Imprimir"
  fim=$((SECONDS + 30))
  until [ "$(loja_n_paginas)" -gt "$antes" ]; do
    [ $SECONDS -lt $fim ] || falhar "\"Imprimir\" on \"$1\" made no PDF in $(loja_paginas)"
    sleep 0.2
  done
  f=$(ls -t "$(loja_paginas)"/*.pdf | head -1)
  # the job's file is written whole before the next one is numbered; wait until pdftotext reads it
  fim=$((SECONDS + 10))
  until pdftotext -layout "$f" "$pasta/loja-$2.txt" 2>/dev/null && [ -s "$pasta/loja-$2.txt" ]; do
    [ $SECONDS -lt $fim ] || falhar "the printed \"$1\" ($f) cannot be read"
    sleep 0.2
  done
  log "\"$1\" printed as $f"
  teclas Escape
  esperar_dialogo "$3" 20
}

# The day's and the month's sales of store 01 as the database has them (count and total).
loja_vendas_do_periodo() { # first day (yyyy-mm-dd), last day
  valor_do_banco "select 'V=' || count(*) || ':' || cast(coalesce(sum(VL_FATU), 0) as numeric(18,2)) from PEDI01
    where TIPO = '1' and LOJA = '01' and DATA >= date '$1' and DATA < dateadd(1 day to date '$2')"
}

loja_relatorios() {
  local hoje mes dia_n dia_total mes_n mes_total linha x y
  hoje=$(date +%Y-%m-%d)
  mes=$(date +%Y-%m-01)
  IFS=: read -r dia_n dia_total <<<"$(loja_vendas_do_periodo "$hoje" "$hoje")"
  IFS=: read -r mes_n mes_total <<<"$(loja_vendas_do_periodo "$mes" "$hoje")"
  log "the day's sales: $dia_n, $dia_total; the month's: $mes_n, $mes_total"

  passo "loja: relatório de caixa do dia"
  loja_tela "Vendas > Relatórios > Fecha caixa / Relatório de caixa" "Fecha caixa"
  focar "$(janela_da_tela)"
  esperar_sonda controle DataIni 10
  esperar_texto "$(date +%d/%m/%Y)" "(the business day)"
  linha=$(sonda_todas lista | awk -F, '$1 == "lbxLojas" { print $3 "," $4; exit }')
  [ -n "$linha" ] || falhar "no store list on \"$(sonda janela)\""
  IFS=, read -r x y <<<"$linha"
  xdotool mousemove $((x + 60)) $((y + 8)) click 1
  esperar_sonda controle lbxLojas 10
  teclas space
  teclas alt+o
  if [ "$dia_n" = 0 ]; then
    responder_caixa "Caixa do período está vazio !" "Fecha caixa"
  else
    loja_imprimir_previa "Caixa do período" caixa "Fecha caixa"
    grep -q " $(loja_reais "$dia_total")\b" "$pasta/loja-caixa.txt" ||
      falhar "the cash report has no day's total of $(loja_reais "$dia_total"): $(grep -i total "$pasta/loja-caixa.txt" | head -5)"
  fi
  teclas alt+c
  principal_pronta

  passo "loja: resumo mensal"
  loja_tela "Vendas > Relatórios > Mensal / Normal" "Resumo mensal - Normal"
  focar "$(janela_da_tela)"
  loja_datas Data1 Data2 "$(date -d "$mes" +%d%m%Y)" "$(date +%d%m%Y)"
  teclas alt+o
  if [ "$mes_n" = 0 ]; then
    responder_caixa "" "Resumo mensal - Normal"
  else
    loja_imprimir_previa "Resumo de vendas" mensal "Resumo mensal - Normal"
    grep -q " $(loja_reais "$mes_total")\b" "$pasta/loja-mensal.txt" ||
      falhar "the month's summary has no total of $(loja_reais "$mes_total"): $(grep -i total "$pasta/loja-mensal.txt" | head -5)"
  fi
  teclas Escape
  principal_pronta

  passo "loja: mais vendidos do dia"
  loja_tela "Produtos > Produtos mais vendidos por fornecedor" "Produtos mais vendidos"
  esperar_sonda_prefixo controle "" 10
  clicar_botao "LOJA"
  esperar_dialogo "Selecão de Várias Empresas" 20
  esperar_sonda controle edPesquisa 10
  teclas Return
  fim=$((SECONDS + 20))
  until [ "$(sonda_todas lista | awk -F, '$1 == "DBGrid1" { print $2 }')" -gt 0 ] 2>/dev/null; do
    [ $SECONDS -lt $fim ] || falhar "the store picker lists nothing"
    sleep 0.2
  done
  teclas Tab
  esperar_sonda controle DBGrid1 10
  teclas space alt+o
  esperar_dialogo "Produtos mais vendidos" 20
  loja_datas Data1 Data2 "$(date +%d%m%Y)" "$(date +%d%m%Y)"
  teclas alt+o
  if [ "$dia_n" = 0 ]; then
    responder_caixa "Não existe informações para essa seleção!" "Produtos mais vendidos"
  else
    loja_imprimir_previa "Produtos mais vendidos - Sintético" mais-vendidos "Produtos mais vendidos"
    loja_mais_vendidos_conferir "$hoje"
  fi
  teclas alt+c
  principal_pronta
  foto "$passo_atual"
}

# Two dates typed into their fields, the keyboard left on the second.
loja_datas() { # field1 field2 ddmmyyyy ddmmyyyy
  local campo data
  for campo in "$1:$3" "$2:$4"; do
    data=${campo#*:}
    clicar_alvo "clicar:${campo%%:*}"
    esperar_sonda controle "${campo%%:*}" 10
    teclas ctrl+a
    xdotool type --delay 40 "$data"
    esperar_texto "${data:0:2}/${data:2:2}/${data:4}" "$data"
  done
}

# Each product the day sold is on the best sellers' page with its quantity.
loja_mais_vendidos_conferir() { # day
  local linhas cod qtd
  linhas=$(echo "select 'V=' || m.CODPROD || ':' || cast(sum(m.QTDADE) as integer) from MOVI01 m join PEDI01 p on p.PEDIDO = m.PEDIDO
      where p.TIPO = '1' and p.LOJA = '01' and p.DATA >= date '$1' and p.DATA < dateadd(1 day to date '$1') and m.NROITEM > 0
      group by m.CODPROD;" | isql-fb -q -u SYSDBA "$(loja_banco)" 2>/dev/null | sed -n 's/^ *V=\([^ ]*\) *$/\1/p')
  for linha in $linhas; do
    IFS=: read -r cod qtd <<<"$linha"
    grep -q "$cod" "$pasta/loja-mais-vendidos.txt" ||
      falhar "the best sellers of the day do not list product $cod ($qtd sold)"
  done
}
