# A store's whole day beyond the till, sourced by scripts/passeio-tela (its helpers: passo, foto, esperar_*,
# abrir_caminho, valor_do_banco ...; and those of tests/passeio/dia.sh and dia-fim.sh: dia_banco, dia_cpu,
# dia_fechar_venda, dia_esperar_banco ...). The part "loja" runs as GERENTE on a fresh demo database with the
# NFC-e station of store 01, the demo services and Brivalto beside it; each step lives in a file of its area:
#   loja-pedidos.sh     the pre-sale loaded at the till, the benefit-program sale
#   loja-estoque.sh     rental, driving-school lesson, transfer to store 02, supplier return, collector file
#   loja-documentos.sh  the supplier's NF-e downloaded, the documents' administration, the MDF-e, the resend
#   loja-relatorios.sh  reports as PDF, labels, shelf labels, the scale's file
#   loja-conferir.sh    the database checked after the day
# A step starts and ends on the idle main form of the running program (loja_iniciar), records what it made in
# loja_* variables and may define loja_conferir_<area> (run by the end check) and loja_chaves_<area> (SQL
# statements applied to the fresh database before the program starts).

loja_banco() { echo "$pasta/raiz/Dados/MERVAN.GDB"; }

# Statements on the database (committed), failing the walk with isql's answer.
loja_sql() { # statements on stdin
  local saida
  saida=$({ cat; echo "commit;"; } | isql-fb -q -ch UTF8 -u SYSDBA "$(loja_banco)" 2>&1) ||
    falhar "SQL of the day: $saida"
  [[ "$saida" != *"Statement failed"* && "$saida" != *"SQLSTATE"* ]] || falhar "SQL of the day: $saida"
}

# ---- the program's CPU over restarts, and the screens' opening times (the issue's figures)
loja_cpu_base=0
loja_cpu() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then echo $((loja_cpu_base + $(dia_cpu))); else echo "$loja_cpu_base"; fi
}
# Opens a screen by its menu path and waits for its title; logs the time from the entry's Enter to the title
# (the program's part, not the walk's way through the menus).
loja_tela() { # "Menu > Entry [> Entry]" title [seconds]
  local t1 ms
  abrir_caminho "$1"
  esperar_titulo "$2" "${3:-30}"
  t1=$EPOCHREALTIME
  ms=$(awk -v a="$caminho_escolhido" -v b="$t1" 'BEGIN { printf "%d", (b - a) * 1000 }')
  log "opening \"$2\": $ms ms"
  echo "$ms $2" >>"$pasta/telas-loja.txt"
}

# ---- the program as GERENTE of store 01
# GERENTE's login, then the main form with its bar read: idle for some seconds at the day's first login; alone on
# the screen at the later ones (a start or a login again), the idle checks having run once.
loja_principal() {
  entrar GERENTE
  if [ -z "${loja_ociosa_vista:-}" ]; then
    principal_ociosa 240
    loja_ociosa_vista=1
  else
    principal_pronta 240
  fi
  principal_id=$(janela_de '^Mervan 7KD$')
  [ -n "$principal_id" ] || falhar "no main form after the login; windows: $(titulos)"
  focar "$principal_id"
  esperar_sonda janela "Mervan 7KD" 10
  sonda_nova
  mapfile -t barra_linhas < <(sonda_todas barra)
}
loja_iniciar() { # [log name]
  passo "loja: start${1:+ ($1)}"
  iniciar "loja${1:+-$1}"
  responder_data
  u=GERENTE
  loja_principal
}
# Ends the program from the idle main form with "Sair" (exit code 0).
loja_encerrar() {
  [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null || return 0
  principal_pronta
  local ultima; ultima=$(loja_cpu)
  clicar_sair
  esperar_fim 20 || falhar "the program did not end after \"Sair\""
  loja_cpu_base=$ultima
  [ "$rc" = 0 ] || falhar "\"Sair\" ended the program with exit code $rc"
}
# For a switch read at login: the user changed (F2) to GERENTE again, the program left running.
loja_entrar_de_novo() {
  passo "loja: login again"
  focar "$principal_id"
  teclas F2
  responder_data
  loja_principal
}
# For a switch read only at start: the program ended and started again.
loja_reiniciar() { # [log name]
  loja_encerrar
  loja_iniciar "${1:-de-novo}"
}

# The sales screen from the menu: with pre-sale on it asks the operator, whose code is typed (the manager, 1); the
# gate's float opened with 100,00 when that operator's cash desk is not open yet, its supply receipt printed.
loja_caixa() {
  focar "$principal_id"
  esperar_sonda janela "Mervan 7KD" 10
  sonda_nova
  mapfile -t barra_linhas < <(sonda_todas barra)
  abrir_caminho "Vendas > Frente de caixa"
  local fim=$((SECONDS + 40)) fundo=""
  while [ $SECONDS -lt $fim ]; do
    kill -0 "$app_pid" 2>/dev/null || falhar "the program ended"
    sonda_nova
    case "$(sonda janela)" in
      Confirmação)
        if sonda_todas rotulo | grep -q "Deseja abrir o fundo de caixa?\|Foi impresso comprovante"; then
          teclas alt+s
        else
          falhar "the sales screen's gate asks \"$(sonda_todas rotulo | tr '\n' ' ')\""
        fi
        sleep 0.3 ;;
      "Fundo de Caixa")
        focar "$(janela_da_tela)"
        if [ -n "$fundo" ] && sonda_todas botao | grep -q ',&Imprimir$'; then
          teclas Escape
        elif [ -z "$fundo" ] && [ "$(sonda controle)" = edtVlFatu ]; then
          xdotool type --delay 60 "100,00"
          esperar_texto "100,00" "100,00"
          teclas Return
          fundo=1
        elif [ -z "$fundo" ]; then
          teclas alt+n
        fi
        sleep 0.3 ;;
      Frente\ de\ Caixa*)
        case "$(sonda controle)" in
          edOperador) xdotool type --delay 60 "1"; teclas Return; sleep 1.5 ;;
          edProduto | edcodigoBarra) [ -z "$(sonda modal | grep -v "^Frente de Caixa")" ] && break ;;
        esac ;;
    esac
    sleep 0.2
  done
  esperar_titulo "$titulo_caixa" 20
  focar "$(janela_da_tela)"
  [ -z "$fundo" ] || loja_fundo_pedido=$(valor_do_banco "select 'V=' || max(PEDIDO) from PEDI01 where TIPO = 'G'
    and OPERADOR = '1' and LOJA = '01' and VL_FATU = 100")
}

# The fresh database's stock: per product the two stores' columns, per lot its store and stock.
loja_estoque_agora() {
  echo "select 'V=' || CODPROD || ':' || cast(coalesce(sum(LOJA1), 0) as integer) || ':' ||
          cast(coalesce(sum(LOJA2), 0) as integer) from QTDA01 group by CODPROD order by CODPROD;
        select 'V=' || CODPROD || ':' || ID || ':' || LOJA || ':' || cast(coalesce(ESTOQUE, 0) as integer) from QTDA01LOTE
        order by CODPROD, ID, LOJA;" |
    isql-fb -q -u SYSDBA "$(loja_banco)" 2>/dev/null | sed -n 's/^ *V=\([^ ]*\) *$/\1/p' | tr '\n' ' '
}

# Setup: the fresh demo database with the NFC-e station, the services and Brivalto (dia_banco), the areas'
# switches, the initial stock, the program started.
loja_abrir() {
  dia_banco
  passo "loja: switches of the day"
  local f
  for f in $(declare -F | awk '$3 ~ /^loja_chaves_/ { print $3 }'); do "$f"; done | loja_sql
  loja_estoque_inicial=$(loja_estoque_agora)
  [ -n "$loja_estoque_inicial" ] || falhar "no stock in the fresh database"
  : >"$pasta/telas-loja.txt"
  loja_iniciar
}

# The store's day: each step runs when defined, its program CPU logged; LOJA_PASSOS runs some of them for a
# quicker look (loja_abrir first).
parte_loja() {
  local f marca
  [ -f "$fonte/tests/passeio/dia-fim.sh" ] && . "$fonte/tests/passeio/dia-fim.sh"
  for f in pedidos estoque documentos relatorios conferir; do
    [ -f "$fonte/tests/passeio/loja-$f.sh" ] && . "$fonte/tests/passeio/loja-$f.sh"
  done
  for f in ${LOJA_PASSOS:-loja_abrir loja_prevenda loja_convenio loja_locacao loja_autoescola loja_transferencia loja_devolucao_fornecedor loja_coletor loja_download loja_documentos loja_mdfe loja_relatorios loja_etiquetas loja_balanca loja_conferir}; do
    declare -F "$f" >/dev/null || continue
    marca=$(loja_cpu)
    "$f"
    log "CPU: $f: $(($(loja_cpu) - marca)) ms"
    echo "$f: $(($(loja_cpu) - marca)) ms" >>"$pasta/cpu-dia.txt"
  done
  passo "loja: sair"
  loja_encerrar
  dia_servicos_parar
  [ ! -f "$pasta/Mervan.conf.sem-dia" ] || mv "$pasta/Mervan.conf.sem-dia" "$MERVAN_CONFIG"
  log "the store's day: CPU per step: $(tr '\n' ';' <"$pasta/cpu-dia.txt")"
  log "the slowest screen openings: $(sort -rn "$pasta/telas-loja.txt" | head -3 | tr '\n' ';')"
}
