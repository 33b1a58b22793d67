# The store's fiscal documents in its day, sourced by tests/passeio/loja.sh (its helpers and those of the walk,
# dia.sh and dia-fim.sh): the supplier's NF-e that Brivalto downloaded at its start, the documents' administration
# on the NFC-e station (the day's list, a DANFCe printed again, a sale cancelled at the authority, a number range
# voided), a cargo manifest for a delivery sent, authorised and closed at the demo authority, and a sale issued
# while the authority was out that Brivalto's resend has authorised by itself once it was back.

# ---- the till as GERENTE: the day's one-item sales of these steps
# The sales screen opened from the menu; when the manager's cash desk is not open yet (these steps alone), its
# gate's question "Sim" and the float opened with 100,00, its supply receipt printed.
loja_doc_fundo() {
  valor_do_banco "select 'V=' || coalesce(max(PEDIDO), '-') from PEDI01 where TIPO = 'G' and LOJA = '01' and OPERADOR = '1' and DATA = current_date"
}
# Until the manager's float is saved; the supply receipt's question "Sim" on the way.
loja_doc_fundo_gravado() {
  local fim=$((SECONDS + 30))
  while [ $SECONDS -lt $fim ]; do
    sonda_nova
    if [ "$(sonda modal)" = Confirmação ]; then
      sonda_todas rotulo | grep -q "Foi impresso comprovante" ||
        falhar "saving the float asks \"$(sonda_todas rotulo | tr '\n' ' ')\""
      teclas alt+s
    elif [ "$(sonda modal)" = "Fundo de Caixa" ] && [ "$(loja_doc_fundo)" != - ]; then
      loja_doc_registrar loja_pedido "$(loja_doc_fundo):G"
      return 0
    fi
    sleep 0.3
  done
  falhar "the manager's float was not saved; the program shows \"$(sonda modal)\""
}
loja_doc_caixa() {
  focar "$principal_id"
  esperar_sonda janela "Mervan 7KD" 10
  sonda_nova
  mapfile -t barra_linhas < <(sonda_todas barra)
  abrir_caminho "Vendas > Frente de caixa"
  local fim=$((SECONDS + 40))
  while [ $SECONDS -lt $fim ]; do
    kill -0 "$app_pid" 2>/dev/null || falhar "the program ended"
    sonda_nova
    case "$(sonda janela)" in
      Confirmação)
        if sonda_todas rotulo | grep -q "Deseja abrir o fundo de caixa?"; then
          teclas alt+s
        else
          falhar "the sales screen's gate asks \"$(sonda_todas rotulo | tr '\n' ' ')\""
        fi
        sleep 0.3 ;;
      "Fundo de Caixa")
        # the float typed after "Novo", taken once its row is in the database
        focar "$(janela_da_tela)"
        teclas alt+n
        esperar_sonda controle edtVlFatu 10
        xdotool type --delay 60 "100,00"
        esperar_texto "100,00" "100,00"
        foto "$passo_atual - fundo"
        teclas Return
        loja_doc_fundo_gravado
        teclas Escape ;;
      Frente\ de\ Caixa*)
        [ "$(sonda controle)" = edProduto ] && break ;;
    esac
    sleep 0.2
  done
  esperar_titulo "$titulo_caixa" 20
  focar "$(janela_da_tela)"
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
# notices taken with Enter, until the sale is cancelled (Z) and the screen is back empty.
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
  teclas Return
  esperar_dialogo "Senha de autorização" 20
  xdotool type --delay 40 "1"
  teclas Return
  xdotool type --delay 40 "$senha"
  teclas Return
  local fim=$((SECONDS + 60)) texto avisos=""
  while [ $SECONDS -lt $fim ]; do
    kill -0 "$app_pid" 2>/dev/null || falhar "the program ended"
    sonda_nova
    texto=$(sonda_todas rotulo | tr '\n' ' ')
    case "$(sonda janela)" in
      "Motivo Cancelamento")
        esperar_sonda controle edtSolicitante 10
        xdotool type --delay 60 "GERENTE"
        teclas Return Return Return
        esperar_sonda controle edtmotivo 10
        xdotool type --delay 60 "venda digitada errada"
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
      Frente\ de\ Caixa*)
        [ "$(sonda controle)" = edProduto ] && [ "$(linhas_do_cupom)" = 0 ] &&
          [ "$(valor_do_banco "select 'V=' || TIPO from PEDI01 where PEDIDO = '$pedido'")" = Z ] && break ;;
    esac
    sleep 0.5
  done
  foto "$passo_atual"
  [[ "$avisos" != *"não foi cancelad"* ]] || falhar "the cancellation was told as failed: $avisos"
  [ "$(valor_do_banco "select 'V=' || TIPO from PEDI01 where PEDIDO = '$pedido'")" = Z ] ||
    falhar "the sale $pedido is not cancelled; the program shows \"$(sonda janela)\""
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
  loja_inicio_reenvio=$SECONDS
  foto "$passo_atual"
  loja_doc_cancelar "$loja_doc_cancelada" JOS
  loja_doc_registrar loja_cancelada "$loja_doc_cancelada"
  loja_doc_mover 00001 01 1
  sair_da_venda
  principal_pronta
}
