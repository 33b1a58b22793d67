# The store's stock in its day, sourced by tests/passeio/loja.sh (its helpers and those of the walk, dia.sh and
# dia-fim.sh): a rental reserved on "Locação" with its contract printed, handed over with its term and taken back
# with the inspection term; a transfer of the lot medicine to store 02 with its NF-e, confirmed by a station of
# store 02; a return to a supplier; a transfer read from a collector file.

# The store's switches: the rental screens and the manager's rights on them, the transfer confirmation, the NF-e
# of store 01.
loja_chaves_estoque() {
  echo "update or insert into PARAM01_MODULO (MODULO, ENTRAR) values ('FrmLocacao', 'S') matching (MODULO);"
  echo "update or insert into PARAM01_MODULO (MODULO, ENTRAR) values ('CONF_TRANSF', 'S') matching (MODULO);"
  echo "update or insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('01', 'UtilizarNFe_Acbr', 'S')
        matching (CODLOJA, MODULO);"
  local m
  for m in FrmLocacaoReserva FrmLocacaoLocacao FrmLocacaoDevolucao; do
    echo "update or insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA)
          values (1, '$m', 'S', 'S', 'S', 'S', 'S', 'S') matching (USUARIO, MODULO);"
  done
}

# What the program shows, in the log (window, focus, labels).
loja_est_ver() { # label
  sonda_nova
  log "$1: janela=$(sonda janela) modal=$(sonda modal) controle=$(sonda controle) rotulos=$(sonda_todas rotulo | tr '\n' '|') botoes=$(sonda_todas botao | cut -d, -f5- | tr '\n' '|')"
}

# Step 3: the rental.
loja_locacao() {
  passo "loja: locação: reserva"
  loja_tela "Locação > Locação" "Locação - 01 - *"
  focar "$(janela_da_tela)"
  loja_est_ver "aberta"
  xdotool type --delay 60 "0001"
  teclas Return
  sleep 1
  loja_est_ver "vendedor"
  xdotool type --delay 60 "$(date -d '+1 day' +%d%m%Y)"
  teclas Return
  sleep 1
  loja_est_ver "data 1"
  xdotool type --delay 60 "$(date -d '+3 day' +%d%m%Y)"
  teclas Return
  sleep 1
  loja_est_ver "data 2"
  xdotool type --delay 60 "00001001"
  teclas Return
  sleep 1.5
  loja_est_ver "item"
  foto "$passo_atual"
  teclas F10
  sleep 2
  loja_est_ver "F10"
  foto "$passo_atual - fechamento"
  esperar_sonda controle edCodClie 10
  xdotool type --delay 60 "2"
  teclas Return
  # a rental shows the customer's data to be checked: saved as it is
  esperar_dialogo "Dados do Cliente" 20
  clicar_botao "&Salvar"
  esperar_dialogo "Fechamento de encomendas" 20
  sleep 1
  loja_est_ver "cliente"
  esperar_sonda controle edNome2 10
  xdotool type --delay 60 "Festa da loja"
  teclas Return
  esperar_sonda controle CodCondicao 10
  xdotool type --delay 60 "01"
  teclas Tab
  sleep 0.5
  loja_est_ver "condicao"
  foto "$passo_atual - condição"
  clicar_alvo "clicar:OK"
  esperar_dialogo "Contas a Receber" 20
  foto "$passo_atual - parcelas"
  clicar_botao "&Confirmar"
  local i
  for i in 1 2 3 4 5 6; do
    sleep 1.5
    loja_est_ver "depois $i"
    foto "$passo_atual - depois $i"
  done
  echo "select PEDIDO, TIPO, CODFORN, DTA_PROC, DTA_PRODUCAO from PEDI01 where CODACES = 'L';" | isql-fb -q -u SYSDBA "$(loja_banco)"
  falhar "explore"
}
