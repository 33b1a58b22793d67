-- Database rules: derived columns, stored-at dates, lot ids, history copies and the delete
-- rules that raise the exceptions of 91_excecoes.sql.

set term ^ ;

-- Net amount due, never written by the programs.
create or alter trigger RECE01_VL_DEVI_LIG for RECE01
active before insert or update position 0
as
begin
    new.VL_DEVI_LIG = new.VL_DEVI + coalesce(new.VL_ACRESC, 0) - coalesce(new.VL_DESC, 0);
end^

-- When the row was stored; the programs never write DATA.
create or alter trigger PEDI01_CPL_DATA for PEDI01_CPL
active before insert or update position 0
as
begin
    new.DATA = current_timestamp;
end^

create or alter trigger RECE01_CPL_DATA for RECE01_CPL
active before insert or update position 0
as
begin
    new.DATA = current_timestamp;
end^

-- A lot inserted without an id gets the next one; one inserted without stock starts at zero.
create or alter trigger QTDA01LOTE_ID for QTDA01LOTE
active before insert position 0
as
begin
    if (new.ID is null or new.ID = 0) then
        new.ID = gen_id(GEN_QTDA01LOTE_ID, 1);
    new.ESTOQUE = coalesce(new.ESTOQUE, 0);
end^

-- An order that takes a cancelled form ("B" -> "W", sales and returns -> "Z", "5" -> "Y")
-- keeps a copy of its header in HISTORICO_PEDI01, with the type before the cancellation, and
-- its installments leave RECE01 (their copies go to HISTORICO_RECE01, see below). The
-- cancelling code then stamps who, when and why on the copies. Its items stay; their stock
-- is taken back by the stock rule.
create or alter trigger PEDI01_HISTORICO for PEDI01
active after update position 20
as
begin
    if (new.TIPO not in ('W', 'Z', 'Y') or old.TIPO is not distinct from new.TIPO) then
        exit;
    delete from HISTORICO_PEDI01 where PEDIDO = old.PEDIDO;
    -- The copy's CODCLIE is the order's CODFORN, which holds the customer on sales.
    insert into HISTORICO_PEDI01 (CODCLIE,
                                  PEDIDO, TIPO, DATA, DTA_PROC, DTA_PRODUCAO, DTA_FATU,
                                  DATA_ENVIO_CONT, LOJA, CONDICAO, CODFORN, VENDEDOR, OPERADOR,
                                  BANCO, NF, NUMNOTA, NFE_CHAVE, PEDIDOIMP, PEDIDOORIGEM,
                                  PEDIDO_LOTE, BRUTO, DESCONTO, PERCENTUAL, FRETE, ENCARGOS,
                                  VL_FATU, RETIRADAS, PCOMISSAO, VCOMISSAO, VL_ICMS,
                                  VL_BC_ICMS_ST, VL_ICMS_ST, DESCPF, TPG, CODAREA, CODACES,
                                  TPVENDA, DESC1, DESC2, CPF, OBS, OBSP1, OBSP2, OBSP3, OBSP4,
                                  PONTUAL, PAGTOS, QTPARCELA, CODCARG, TRANSP, IDTAB,
                                  CLIEPROMOID, FIDELIDADEVLBONUS, PRIMOPR, ENTR_ENDERECO,
                                  ENTR_CONTATO, ENTR_FONE, ENTR_KM, ENTR_TAXA_ENTREGA,
                                  ENTR_QTDIARIA, FONE, FRETEPORCONTA, VOLUMEQT, VOLUMEDESCR,
                                  PESOBRT, PESOLIQ, COD_USR, CODUSR_UPDATE)
    values (old.CODFORN,
            old.PEDIDO, old.TIPO, old.DATA, old.DTA_PROC, old.DTA_PRODUCAO, old.DTA_FATU,
            old.DATA_ENVIO_CONT, old.LOJA, old.CONDICAO, old.CODFORN, old.VENDEDOR,
            old.OPERADOR, old.BANCO, old.NF, old.NUMNOTA, old.NFE_CHAVE, old.PEDIDOIMP,
            old.PEDIDOORIGEM, old.PEDIDO_LOTE, old.BRUTO, old.DESCONTO, old.PERCENTUAL,
            old.FRETE, old.ENCARGOS, old.VL_FATU, old.RETIRADAS, old.PCOMISSAO, old.VCOMISSAO,
            old.VL_ICMS, old.VL_BC_ICMS_ST, old.VL_ICMS_ST, old.DESCPF, old.TPG, old.CODAREA,
            old.CODACES, old.TPVENDA, old.DESC1, old.DESC2, old.CPF, old.OBS, old.OBSP1,
            old.OBSP2, old.OBSP3, old.OBSP4, old.PONTUAL, old.PAGTOS, old.QTPARCELA,
            old.CODCARG, old.TRANSP, old.IDTAB, old.CLIEPROMOID, old.FIDELIDADEVLBONUS,
            old.PRIMOPR, old.ENTR_ENDERECO, old.ENTR_CONTATO, old.ENTR_FONE, old.ENTR_KM,
            old.ENTR_TAXA_ENTREGA, old.ENTR_QTDIARIA, old.FONE, old.FRETEPORCONTA, old.VOLUMEQT,
            old.VOLUMEDESCR, old.PESOBRT, old.PESOLIQ, old.COD_USR, old.CODUSR_UPDATE);
    delete from RECE01 where PEDIDO = new.PEDIDO;
end^

-- Installments and payables that leave their table keep a copy, stamped afterwards by the
-- code that removed them.
create or alter trigger RECE01_HISTORICO for RECE01
active after delete position 20
as
begin
    insert into HISTORICO_RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, TIPODOC_TPDOC, CODCLIE, DATA,
                                  DTA_VENCI, DTA_PAGTO, VL_DEVI, VL_DESC, VL_ACRESC,
                                  VL_DEVI_LIG, VL_PAGO, BANCO, DOCUMENTO, PAGOU, CPF, OBS,
                                  VENCI_REAL, DEVI_REAL, AMREFE, RECEITA, DEVOLVIDO, SPC,
                                  DATAANT, CONTABANCP, PEDNOVO, DOC2, DATA10, DATA20, DATA30,
                                  RETORNO10, RETORNO20, RETORNO30, INCLUSAO_SPC, EXCLUSAO_SPC,
                                  PEDIDO_LOTE, USUARIO_INCL, USUARIO_BX, PLANOCONTA,
                                  TEFNOMEADQUIRENTE, TEFNOMEBANDEIRACARTAO, TEFTIPODATRANSACAO,
                                  TEFNUMEROCONTROLE)
    values (old.PEDIDO, old.PARCELA, old.LOJA, old.TIPODOC, old.TIPODOC_TPDOC, old.CODCLIE,
            old.DATA, old.DTA_VENCI, old.DTA_PAGTO, old.VL_DEVI, old.VL_DESC, old.VL_ACRESC,
            old.VL_DEVI_LIG, old.VL_PAGO, old.BANCO, old.DOCUMENTO, old.PAGOU, old.CPF, old.OBS,
            old.VENCI_REAL, old.DEVI_REAL, old.AMREFE, old.RECEITA, old.DEVOLVIDO, old.SPC,
            old.DATAANT, old.CONTABANCP, old.PEDNOVO, old.DOC2, old.DATA10, old.DATA20,
            old.DATA30, old.RETORNO10, old.RETORNO20, old.RETORNO30, old.INCLUSAO_SPC,
            old.EXCLUSAO_SPC, old.PEDIDO_LOTE, old.USUARIO_INCL, old.USUARIO_BX, old.PLANOCONTA,
            old.TEFNOMEADQUIRENTE, old.TEFNOMEBANDEIRACARTAO, old.TEFTIPODATRANSACAO,
            old.TEFNUMEROCONTROLE);
end^

create or alter trigger PAGA01_HISTORICO for PAGA01
active after delete position 20
as
begin
    insert into HISTORICO_PAGA01 (PEDIDO, PARCELA, LOJA, TIPODOC, TIPODOC_PAGO, CODFORN,
                                  PLANOCONTA, VL_DEVI, VL_DESC, VL_ACRESC, VL_DEVI_LIG, VL_PAGO,
                                  DTA_VENCI, DTA_PAGTO, BANCO, DOCUMENTO, PAGOU, OBS, AMREFE,
                                  DATA, TIPO, DESPESA, USUARIO_INCL, USUARIO_BX, TIPO_BX,
                                  PEDIDO_LOTE, DTA_AUTORIZA, PEDIDO_AUTORIZA, DOCUMENTO_PAGO)
    values (old.PEDIDO, old.PARCELA, old.LOJA, old.TIPODOC, old.TIPODOC_PAGO, old.CODFORN,
            old.PLANOCONTA, old.VL_DEVI, old.VL_DESC, old.VL_ACRESC, old.VL_DEVI_LIG,
            old.VL_PAGO, old.DTA_VENCI, old.DTA_PAGTO, old.BANCO, old.DOCUMENTO, old.PAGOU,
            old.OBS, old.AMREFE, old.DATA, old.TIPO, old.DESPESA, old.USUARIO_INCL,
            old.USUARIO_BX, old.TIPO_BX, old.PEDIDO_LOTE, old.DTA_AUTORIZA, old.PEDIDO_AUTORIZA,
            old.DOCUMENTO_PAGO);
end^

-- Registers still in use are not deleted.
create or alter trigger CLIE01_EXCLUIR for CLIE01
active before delete position 0
as
begin
    if (exists (select 1 from RECE01 r where r.CODCLIE = old.CODCLIE)) then
        exception CLIENTE_COM_TITULO;
    -- CODFORN holds the customer on sales and the supplier on entries.
    if (exists (select 1 from PEDI01 p
                 where p.CODFORN = old.CODCLIE and p.TIPO in ('1', '5', 'B', 'E', 'H', 'J', 'K'))) then
        exception CLIENTE_COM_VENDA;
end^

create or alter trigger FORN01_EXCLUIR for FORN01
active before delete position 0
as
begin
    if (exists (select 1 from PAGA01 p where p.CODFORN = old.CODFORN)) then
        exception FORNECEDOR_COM_TITULO;
    if (exists (select 1 from PEDI01 p
                 where p.CODFORN = old.CODFORN and p.TIPO in ('2', '6', '9'))) then
        exception FORNECEDOR_COM_VENDA;
end^

create or alter trigger PROD01_EXCLUIR for PROD01
active before delete position 0
as
begin
    if (exists (select 1 from MOVI01 m where m.CODPROD = old.CODPROD)) then
        exception EXCLUIR_PRODUTO;
end^

create or alter trigger VEND01_EXCLUIR for VEND01
active before delete position 0
as
begin
    if (exists (select 1 from PEDI01 p where p.VENDEDOR = old.VENDEDOR)) then
        exception EXCLUIR_VENDEDOR;
    if (exists (select 1 from CARG01 c where c.VENDEDOR = old.VENDEDOR)) then
        exception MOTORISTA_COM_CARGA;
end^

create or alter trigger GRUP01_EXCLUIR for GRUP01
active before delete position 0
as
begin
    if (exists (select 1 from PROD01 p where p.GRUPO = old.GRUPO)) then
        exception EXCLUIR_GRUPO;
end^

create or alter trigger COND01_EXCLUIR for COND01
active before delete position 0
as
begin
    -- CONDICAO holds the destination store on transfers: only sale kinds count.
    if (exists (select 1 from PEDI01 p
                 where p.CONDICAO = old.CONDICAO
                   and (p.CODAREA = old.CODAREA or p.CODAREA is null)
                   and p.TIPO in ('1', '5', 'B', 'E', 'H', 'J', 'K', '7'))) then
        exception EXCLUIR_CONDICAO;
end^

create or alter trigger CARG01_EXCLUIR for CARG01
active before delete position 0
as
begin
    if (exists (select 1 from PEDI01 p where p.CODCARG = old.CODCARG)) then
        exception EXCLUIR_CARGA;
end^

-- An order on a delivery load is not moved to another load; leaving the load (null) is allowed.
create or alter trigger PEDI01_CARGA for PEDI01
active before update position 0
as
begin
    if (coalesce(trim(old.CODCARG), '') <> '' and coalesce(trim(new.CODCARG), '') <> ''
        and old.CODCARG <> new.CODCARG) then
        exception PEDIDO_JA_ESTA_NA_CARGA 'Pedido ' || old.PEDIDO || ' já está na carga ' || old.CODCARG || '!';
end^

set term ; ^
