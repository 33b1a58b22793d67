# The store's day: the reports of the day and of the month printed and read back, barcode labels of ten products,
# shelf labels and the scale's load file (sourced by tests/passeio/loja.sh; its helpers and the walk's).

# The scale's menu entry shows with the products' composition control on (read at start). The label screen finds a
# product through its supplier: the demo's basic products get theirs, as a store's products have.
loja_chaves_relatorios() {
  echo "update or insert into PARAM01_MODULO (MODULO, ENTRAR) values ('Prod01UsarControleDeComposicao', 'S') matching (MODULO);
    update PROD01 set CODFORN = '000002' where CODPROD in ('00001', '00002') and CODFORN is null;
    update PROD01 set CODFORN = '000003' where CODPROD in ('00003', '00004', '00005', '00013') and CODFORN is null;"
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

# The sales of a period as the money they took, from the database: their installments (RECE01), less a return
# without installments by its amount (a store, or every store).
loja_vendas_do_periodo() { # first day (yyyy-mm-dd), last day[, store]
  local periodo="p.DATA >= date '$1' and p.DATA < dateadd(1 day to date '$2')${3:+ and p.LOJA = '$3'}"
  valor_do_banco "select 'V=' || (select count(*) from PEDI01 p where p.TIPO = '1' and $periodo) || ':' ||
    cast((select coalesce(sum(r.VL_DEVI), 0) from RECE01 r join PEDI01 p on p.PEDIDO = r.PEDIDO
          where p.TIPO in ('1', '5') and $periodo) -
         (select coalesce(sum(coalesce(p.BRUTO, 0) - coalesce(p.DESCONTO, 0)), 0) from PEDI01 p where p.TIPO = '5'
          and $periodo and not exists (select 1 from RECE01 r where r.PEDIDO = p.PEDIDO)) as numeric(18,2))
    from RDB\$DATABASE"
}

loja_relatorios() {
  local hoje mes dia_n dia_total mes_n mes_total linha x y ped
  hoje=$(date +%Y-%m-%d)
  mes=$(date +%Y-%m-01)
  IFS=: read -r dia_n dia_total <<<"$(loja_vendas_do_periodo "$hoje" "$hoje" 01)"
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
    grep -Eq "Total geral: *R\\\$ $(loja_reais "$dia_total")( |$)" "$pasta/loja-caixa.txt" ||
      falhar "the cash report's total is not the day's $(loja_reais "$dia_total"): $(grep -i 'total geral' "$pasta/loja-caixa.txt")"
    # each of the day's sales with its order number
    for ped in $(echo "select 'V=' || PEDIDO from PEDI01 p where p.TIPO in ('1', '5') and p.LOJA = '01' and p.DATA >= date '$hoje'
        and p.DATA < dateadd(1 day to date '$hoje') and exists (select 1 from RECE01 r where r.PEDIDO = p.PEDIDO);" |
        isql-fb -q -u SYSDBA "$(loja_banco)" 2>/dev/null | sed -n 's/^ *V=\([^ ]*\) *$/\1/p'); do
      grep -q " $ped " "$pasta/loja-caixa.txt" || falhar "the cash report does not list the day's sale $ped"
    done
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
    grep "^TOTAL " "$pasta/loja-mensal.txt" | grep -q " $(loja_reais "$mes_total") " ||
      falhar "the month's summary has no total of $(loja_reais "$mes_total"): $(grep -i total "$pasta/loja-mensal.txt" | head -5)"
  fi
  teclas Escape
  principal_pronta

  passo "loja: mais vendidos do dia"
  loja_tela "Produtos > Produtos mais vendidos por fornecedor" "Produtos mais vendidos"
  esperar_sonda_prefixo controle "" 10
  clicar_botao "LOJA"
  loja_seletor "Selecão de Várias Empresas"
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

# A picker of several rows: the empty search lists them all, the keyboard goes to its grid on the first row;
# loja_seletor_linhas says how many it lists.
loja_seletor() { # title
  local fim
  esperar_dialogo "$1" 20
  esperar_sonda controle edPesquisa 10
  teclas Return
  fim=$((SECONDS + 20))
  until loja_seletor_linhas=$(sonda_todas lista | awk -F, '$1 == "DBGrid1" { print $2 }') && [ "$loja_seletor_linhas" -gt 0 ] 2>/dev/null; do
    [ $SECONDS -lt $fim ] || falhar "\"$1\" lists nothing for an empty search"
    sleep 0.2
  done
  teclas Tab
  esperar_sonda controle DBGrid1 10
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

# The best sellers of the day: each grade the day's sales sold with its quantity, and on the "Total geral" line the
# day's quantity (the sales' items less the items that came back, as a rental's return) and their amount after
# discounts.
loja_mais_vendidos_conferir() { # day
  local itens="from MOVI01 m join PEDI01 p on p.PEDIDO = m.PEDIDO where p.TIPO = '1' and p.LOJA = '01' and m.TIPO in ('1', '5')
      and p.DATA >= date '$1' and p.DATA < dateadd(1 day to date '$1')"
  local vendido="cast(sum(iif(m.TIPO = '5', -m.QTDADE, m.QTDADE)) as integer)"
  local linha grade qtd total texto="$pasta/loja-mais-vendidos.txt"
  for linha in $(echo "select 'V=' || m.CODPROD || m.NUMERO || ':' || $vendido $itens
      group by m.CODPROD, m.NUMERO;" | isql-fb -q -u SYSDBA "$(loja_banco)" 2>/dev/null | sed -n 's/^ *V=\([^ ]*\) *$/\1/p'); do
    IFS=: read -r grade qtd <<<"$linha"
    grep -Eq "^$grade .* $qtd +[0-9]+ " "$texto" ||
      falhar "the best sellers of the day do not list $grade with $qtd sold: $(grep "^$grade" "$texto")"
  done
  qtd=$(valor_do_banco "select 'V=' || $vendido $itens")
  # the amount of the items less each sale's discount share, what came back taken off: a rental returned whole sold
  # nothing, though its fee is in the day's cash
  total=$(valor_do_banco "select 'V=' || cast(coalesce(sum(iif(m.TIPO = '5', -1, 1) * m.QTDADE * m.PRECO *
      iif(p.BRUTO <> 0, 1 - cast(p.DESCONTO as double precision) / p.BRUTO, 1)), 0) as numeric(18,2)) $itens")
  grep -Eq "^Total geral +$qtd .* $(loja_reais "$total") *$" "$texto" ||
    falhar "the best sellers' \"Total geral\" is not the day's $qtd items for $(loja_reais "$total"): $(grep '^Total geral' "$texto")"
}

# Barcode labels of ten products (a grade each) printed to the label port LPT1 (a file of the work root) with the
# first stored model; each product's barcode in the stream. Then shelf labels of two products as PDF.
loja_etiquetas() {
  local porta="$pasta/raiz/Portas/LPT1" grades="00001001 00002001 00003001 00004001 00005001 00010002 00011038 00012001 00013001 00014001"
  local g n=0 fim impresso barras cod
  passo "loja: etiquetas de código de barras"
  loja_tela "Produtos > Etiquetas de Código de Barras" "Etiquetas de código de barras"
  focar "$(janela_da_tela)"
  clicar_alvo "clicar:c_codprod"
  esperar_sonda controle c_codprod 10
  for g in $grades; do
    n=$((n + 1))
    xdotool type --delay 40 "$g"
    esperar_texto "$g" "$g"
    teclas Return
    fim=$((SECONDS + 20))
    until [ "$(sonda texto)" = "" ] && [ "$(sonda controle)" = c_codprod ] &&
      [ "$(sonda_todas lista | awk -F, '$1 == "DBGrid1" { print $2 }')" = $n ] 2>/dev/null; do
      [ $SECONDS -lt $fim ] || falhar "the grade $g is not the list's row $n: $(sonda_todas lista | grep DBGrid1)"
      sleep 0.1
    done
  done
  foto "$passo_atual"
  rm -f "$porta"
  clicar_botao "&Imprimir"
  fim=$((SECONDS + 30))
  until [ "$(sonda modal)" = "Confirmação" ]; do
    kill -0 "$app_pid" 2>/dev/null || falhar "the program ended while printing the labels"
    [ $SECONDS -lt $fim ] || falhar "no \"Impressão ok?\" after the labels' print; the program shows \"$(sonda janela)\""
    sleep 0.1
  done
  [ -s "$porta" ] || falhar "nothing was written to the label port $porta"
  impresso=$(tr -d '\r' <"$porta" | iconv -f CP1252 -t UTF-8)
  # one label per grade: the model's lines, the grade's code-and-grade as its barcode (the demo's profile keeps no
  # barcode per grade) and its description, in this order
  [ "$(grep -c '^P1$' <<<"$impresso")" = 10 ] || falhar "the labels' stream holds $(grep -c '^P1$' <<<"$impresso") labels, not 10"
  local descr
  for g in $grades; do
    descr=$(echo "select 'V=' || replace(DESCR, ' ', '_') from PROD01 where CODPROD = '${g:0:5}';" |
      isql-fb -q -ch UTF8 -u SYSDBA "$(loja_banco)" 2>/dev/null | sed -n 's/^ *V=\([^ ]*\) *$/\1/p')
    descr=${descr//_/ }
    descr=${descr:0:25}
    descr=${descr%"${descr##*[! ]}"}  # the line's trailing blanks are not printed
    grep -qxF "B20,70,0,E30,2,4,60,B,\"$g\"" <<<"$impresso" ||
      falhar "the labels' stream has no barcode line of $g: $(grep '^B' <<<"$impresso" | tr '\n' ' ')"
    grep -qxF "A20,10,0,3,1,1,N,\"$descr\"" <<<"$impresso" ||
      falhar "the labels' stream has no description line of $g (\"$descr\"): $(grep '^A20,10' <<<"$impresso" | tr '\n' ' ')"
  done
  teclas alt+s
  esperar_dialogo "Etiquetas de código de barras" 20
  teclas Escape
  principal_pronta

  passo "loja: etiquetas de gôndola"
  loja_tela "Produtos > Etiqueta de Gôndola > Imp. 40 colunas" "Etiqueta de Gondolas 40 colunas"
  focar "$(janela_da_tela)"
  local antes f t
  antes=$(loja_n_paginas)
  for cod in 11 10; do
    esperar_sonda controle c_codprod 10
    xdotool type --delay 60 "$cod"
    esperar_texto "$cod" "$cod"
    teclas Return
    esperar_sonda controle c_titulo 10
    teclas Return
    esperar_sonda controle edNumero 10
    teclas Return
    esperar_sonda controle mquant 10
    teclas End shift+Home BackSpace
    xdotool type "1"
    esperar_texto 1 1
    teclas alt+i
    fim=$((SECONDS + 20))
    until [ "$(loja_n_paginas)" -ge $((antes + 1)) ]; do
      [ $SECONDS -lt $fim ] || falhar "the shelf label of $cod made no PDF in $(loja_paginas)"
      sleep 0.2
    done
    antes=$((antes + 1))
    f=$(ls -t "$(loja_paginas)"/*.pdf | head -1)
    fim=$((SECONDS + 10))
    until t=$(pdftotext "$f" - 2>/dev/null) && [[ "$t" == *000$cod* ]]; do
      [ $SECONDS -lt $fim ] || falhar "the shelf label $f of 000$cod reads: $t"
      sleep 0.2
    done
    esperar_texto "" "(the screen cleared after the print)"
  done
  foto "$passo_atual"
  teclas Escape
  principal_pronta
}

# The scale's load file for every article's products sold by weight (model MGV7): one line per product the database
# gives, each with its code and price.
loja_balanca() {
  local fim arquivo esperado linha cod preco
  passo "loja: carga da balança"
  find "$pasta/raiz" -name 'ITENSMGV.TXT' -delete
  loja_tela "Produtos > Carga Balança" "Carga Balança"
  focar "$(janela_da_tela)"
  clicar_botao "..."  # the article picker's, the first of the two
  loja_seletor "Selecão de vários artigos de produtos"
  local n=$loja_seletor_linhas
  teclas ctrl+Home
  for _ in $(seq "$n"); do teclas space Down; done
  foto "$passo_atual - artigos"
  teclas alt+o
  esperar_dialogo "Carga Balança" 20
  clicar_alvo "clicar:cbxModelo"
  esperar_sonda foco QComboBoxListView 10
  teclas Down Down Return
  esperar_sonda controle cbxModelo 10
  esperar_sonda texto modToledoMGV7 10
  teclas alt+p
  esperado=$(valor_do_banco "select 'V=' || count(*) from PROD01 pr where pr.UN in ('0', '2') and pr.COD_ARTIGO is not null
    and exists (select 1 from QTDA01 q where q.CODPROD = pr.CODPROD and q.NUMERO = '001')")
  fim=$((SECONDS + 20))
  until [ "$(sonda_todas lista | awk -F, '$1 == "DBGrid1" { print $2 }')" = "$esperado" ] 2>/dev/null; do
    [ $SECONDS -lt $fim ] || falhar "the search lists $(sonda_todas lista | grep DBGrid1), not the $esperado products by weight"
    sleep 0.2
  done
  foto "$passo_atual"
  teclas alt+g
  responder_caixa "Arquivo gerado com sucesso!" "Carga Balança"
  arquivo=$(find "$pasta/raiz" -name 'ITENSMGV.TXT' | head -1)
  [ -s "$arquivo" ] || falhar "MGV7 wrote no ITENSMGV.TXT under the work root"
  [ "$(wc -l <"$arquivo")" = "$esperado" ] || falhar "the load file has $(wc -l <"$arquivo") lines, not $esperado"
  # the store's own price where it has one, as the screen takes it
  for linha in $(echo "select 'V=' || pr.CODPROD || ':' || cast(iif(coalesce(plp.VENDA, 0) <> 0, plp.VENDA, pr.VENDA) * 100 as integer)
      from PROD01 pr left join PROD01_LOJAPRECO plp on plp.CODPROD = pr.CODPROD and plp.LOJA = '01' where pr.UN in ('0', '2')
      and pr.COD_ARTIGO is not null and exists (select 1 from QTDA01 q where q.CODPROD = pr.CODPROD and q.NUMERO = '001');" |
      isql-fb -q -u SYSDBA "$(loja_banco)" 2>/dev/null | sed -n 's/^ *V=\([^ ]*\) *$/\1/p'); do
    IFS=: read -r cod preco <<<"$linha"
    LC_ALL=C grep -aq "^..[0-9]$(printf '%06d' "$((10#$cod))")$(printf '%06d' "$preco")" "$arquivo" ||
      falhar "the load file has no line of product $cod at $preco cents: $(head -c 200 "$arquivo" | iconv -f CP1252 -t UTF-8)"
  done
  teclas Escape
  principal_pronta
  foto "$passo_atual - feito"
}
