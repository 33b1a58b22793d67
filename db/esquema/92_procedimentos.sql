-- Stored procedures the programs call.
--
-- Numbers are drawn inside the caller's transaction. Callers run READ COMMITTED WAIT
-- transactions: the counter row stays locked until the caller ends, a second station waits
-- for it and then goes on with the next number. A NO WAIT caller is refused at once while the
-- row is locked and gets the number on its retry. In SNAPSHOT isolation the second station
-- would get an update conflict that no retry can clear until its transaction restarts.

-- Logins registered by PR_AD_MACLOGIN, one row per login.
create table AD_MACLOGIN (
    IDMACLOGIN INTEGER NOT NULL,
    END_MAC    VARCHAR(60),
    IP         VARCHAR(60),
    VERSAO     VARCHAR(100),
    LOJA       VARCHAR(10),
    COD_USR    INTEGER,
    DATA       TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    constraint PK_AD_MACLOGIN primary key (IDMACLOGIN)
);

set term ^ ;

-- Next order number of a day key: the key followed by the key's sequence, zero-padded so that
-- the number has ten characters (key "016036", sequence 7 -> "0160360007").
create or alter procedure GER_NUMERO (VCHAVE_DO_DIA VARCHAR(10))
returns (NOVO_PEDIDO VARCHAR(10))
as
declare CHAVE VARCHAR(10);
declare SEQ INTEGER;
declare SEQ_TEXTO VARCHAR(10);
declare TENTATIVA INTEGER = 0;
begin
    CHAVE = trim(VCHAVE_DO_DIA);
    if (CHAVE is null or CHAVE = '' or char_length(CHAVE) > 9) then
        exception EXC_VALORINVALIDO 'Chave do dia "' || coalesce(VCHAVE_DO_DIA, '') || '" inválida para o número do pedido!';
    while (SEQ is null) do
    begin
        TENTATIVA = TENTATIVA + 1;
        begin
            update GERA_NUMERO set SEQUENCIAL = coalesce(SEQUENCIAL, 0) + 1
             where CHAVEDODIA = :CHAVE
             returning SEQUENCIAL into :SEQ;
            if (row_count = 0) then
                insert into GERA_NUMERO (CHAVEDODIA, SEQUENCIAL) values (:CHAVE, 1)
                returning SEQUENCIAL into :SEQ;
        -- Another station drew (or created the day's row) and committed while this one
        -- waited: the row is read again.
        when gdscode deadlock, gdscode update_conflict, gdscode unique_key_violation do
        begin
            SEQ = null;
            if (TENTATIVA >= 1000) then
                exception;
        end
        end
    end
    SEQ_TEXTO = SEQ;
    if (char_length(SEQ_TEXTO) > 10 - char_length(CHAVE)) then
        exception EXC_VALORINVALIDO 'Os números de pedido da chave "' || CHAVE || '" se esgotaram!';
    NOVO_PEDIDO = CHAVE || lpad(SEQ_TEXTO, 10 - char_length(CHAVE), '0');
    suspend;
end^

-- A new sale's header with the number drawn for its day key.
create or alter procedure INCLUIR_PEDIDO (
    VTIPO         TYPE OF COLUMN PEDI01.TIPO,
    VVENDEDOR     TYPE OF COLUMN PEDI01.VENDEDOR,
    VBRUTO        TYPE OF COLUMN PEDI01.BRUTO,
    VDESCONTO     TYPE OF COLUMN PEDI01.DESCONTO,
    VPERCENTUAL   TYPE OF COLUMN PEDI01.PERCENTUAL,
    VDATA         TYPE OF COLUMN PEDI01.DATA,
    VCONDICAO     TYPE OF COLUMN PEDI01.CONDICAO,
    VLOJA         TYPE OF COLUMN PEDI01.LOJA,
    VCODFORN      TYPE OF COLUMN PEDI01.CODFORN,
    VOPERADOR     TYPE OF COLUMN PEDI01.OPERADOR,
    VPCOMISSAO    TYPE OF COLUMN PEDI01.PCOMISSAO,
    VVCOMISSAO    TYPE OF COLUMN PEDI01.VCOMISSAO,
    VCODAREA      TYPE OF COLUMN PEDI01.CODAREA,
    VTPG          TYPE OF COLUMN PEDI01.TPG,
    VCODACES      TYPE OF COLUMN PEDI01.CODACES,
    VCHAVE_DO_DIA VARCHAR(10),
    VNF           TYPE OF COLUMN PEDI01.NF,
    VDTA_PROC     TYPE OF COLUMN PEDI01.DTA_PROC,
    VDTA_PRODUCAO TYPE OF COLUMN PEDI01.DTA_PRODUCAO,
    VVL_FATU      TYPE OF COLUMN PEDI01.VL_FATU,
    VOBS          TYPE OF COLUMN PEDI01.OBS,
    VPEDIDOORIGEM TYPE OF COLUMN PEDI01.PEDIDOORIGEM,
    VOBSP1        TYPE OF COLUMN PEDI01.OBSP1,
    VPAGTOS       TYPE OF COLUMN PEDI01.PAGTOS,
    VPONTUAL      TYPE OF COLUMN PEDI01.PONTUAL,
    VCPF          TYPE OF COLUMN PEDI01.CPF)
returns (NOVO_PEDIDO VARCHAR(10))
as
begin
    select NOVO_PEDIDO from GER_NUMERO(:VCHAVE_DO_DIA) into :NOVO_PEDIDO;
    insert into PEDI01 (PEDIDO, TIPO, VENDEDOR, BRUTO, DESCONTO, PERCENTUAL, DATA, CONDICAO, LOJA,
                        CODFORN, OPERADOR, PCOMISSAO, VCOMISSAO, CODAREA, TPG, CODACES, NF,
                        DTA_PROC, DTA_PRODUCAO, VL_FATU, OBS, PEDIDOORIGEM, OBSP1, PAGTOS,
                        PONTUAL, CPF)
    values (:NOVO_PEDIDO, :VTIPO, :VVENDEDOR, :VBRUTO, :VDESCONTO, :VPERCENTUAL, :VDATA,
            :VCONDICAO, :VLOJA, :VCODFORN, :VOPERADOR, :VPCOMISSAO, :VVCOMISSAO, :VCODAREA,
            :VTPG, :VCODACES, :VNF, :VDTA_PROC, :VDTA_PRODUCAO, :VVL_FATU, :VOBS,
            :VPEDIDOORIGEM, :VOBSP1, :VPAGTOS, :VPONTUAL, :VCPF);
    suspend;
end^

-- Items of a sale, one call per item (same values as INCLUIR_ITEM, with the item position).
create or alter procedure INCLUIR_ITENS_MOVI01 (
    VPEDIDO       TYPE OF COLUMN MOVI01.PEDIDO,
    VNROITEM      TYPE OF COLUMN MOVI01.NROITEM,
    VCODPROD      TYPE OF COLUMN MOVI01.CODPROD,
    VNUMERO       TYPE OF COLUMN MOVI01.NUMERO,
    VLOJA         TYPE OF COLUMN MOVI01.LOJA,
    VPRECO        TYPE OF COLUMN MOVI01.PRECO,
    VTIPO         TYPE OF COLUMN MOVI01.TIPO,
    VQTDADE       TYPE OF COLUMN MOVI01.QTDADE,
    VQTDADESOL    TYPE OF COLUMN MOVI01.QTDADESOL,
    VDTA_PED      TYPE OF COLUMN MOVI01.DTA_PED,
    VPCUSTO       TYPE OF COLUMN MOVI01.PCUSTO,
    VPEDIDOORIGEM TYPE OF COLUMN MOVI01.PEDIDOORIGEM,
    VPRECO_BRUTO  TYPE OF COLUMN MOVI01.PRECO_BRUTO,
    VDESCONTO     TYPE OF COLUMN MOVI01.DESCONTO,
    VCUSTO        TYPE OF COLUMN MOVI01.CUSTO,
    VIDLOTE       TYPE OF COLUMN MOVI01.IDLOTE)
as
begin
    insert into MOVI01 (PEDIDO, NROITEM, CODPROD, NUMERO, LOJA, PRECO, TIPO, QTDADE, QTDADESOL,
                        DTA_PED, PCUSTO, PEDIDOORIGEM, PRECO_BRUTO, DESCONTO, CUSTO, IDLOTE)
    values (:VPEDIDO, :VNROITEM, :VCODPROD, :VNUMERO, :VLOJA, :VPRECO, :VTIPO, :VQTDADE,
            :VQTDADESOL, :VDTA_PED, :VPCUSTO, nullif(:VPEDIDOORIGEM, ''), :VPRECO_BRUTO,
            :VDESCONTO, :VCUSTO, :VIDLOTE);
end^

-- One item of a quote written by the orders screen. The order total (VVRPEDIDO) is accepted
-- for the callers; the header keeps the total its writer gives it.
create or alter procedure INCLUIR_ITEM (
    VPEDIDO       TYPE OF COLUMN MOVI01.PEDIDO,
    VCODPROD      TYPE OF COLUMN MOVI01.CODPROD,
    VNUMERO       TYPE OF COLUMN MOVI01.NUMERO,
    VLOJA         TYPE OF COLUMN MOVI01.LOJA,
    VPRECO        TYPE OF COLUMN MOVI01.PRECO,
    VTIPO         TYPE OF COLUMN MOVI01.TIPO,
    VQTDADE       TYPE OF COLUMN MOVI01.QTDADE,
    VQTDADESOL    TYPE OF COLUMN MOVI01.QTDADESOL,
    VDTA_PED      TYPE OF COLUMN MOVI01.DTA_PED,
    VPCUSTO       TYPE OF COLUMN MOVI01.PCUSTO,
    VPEDIDOORIGEM TYPE OF COLUMN MOVI01.PEDIDOORIGEM,
    VPRECO_BRUTO  TYPE OF COLUMN MOVI01.PRECO_BRUTO,
    VDESCONTO     TYPE OF COLUMN MOVI01.DESCONTO,
    VCUSTO        TYPE OF COLUMN MOVI01.CUSTO,
    VVRPEDIDO     NUMERIC(18,4))
as
begin
    execute procedure INCLUIR_ITENS_MOVI01(:VPEDIDO, null, :VCODPROD, :VNUMERO, :VLOJA, :VPRECO, :VTIPO,
        :VQTDADE, :VQTDADESOL, :VDTA_PED, :VPCUSTO, :VPEDIDOORIGEM, :VPRECO_BRUTO, :VDESCONTO, :VCUSTO, null);
end^

-- Removes an order whole: items (their stock is taken back), installments and header.
create or alter procedure EXCLUIR_PEDIDO (VPEDIDO TYPE OF COLUMN PEDI01.PEDIDO)
as
begin
    delete from MOVI01 where PEDIDO = :VPEDIDO;
    delete from RECE01 where PEDIDO = :VPEDIDO;
    delete from PEDI01 where PEDIDO = :VPEDIDO;
end^

create or alter procedure EXCLUIR_PARCELAS_DO_PEDIDO (VPEDIDO TYPE OF COLUMN RECE01.PEDIDO)
as
begin
    delete from RECE01 where PEDIDO = :VPEDIDO;
end^

create or alter procedure INCLUIR_RECE01 (
    VPEDIDO    TYPE OF COLUMN RECE01.PEDIDO,
    VPARCELA   TYPE OF COLUMN RECE01.PARCELA,
    VDTA_VENCI TYPE OF COLUMN RECE01.DTA_VENCI,
    VVL_DEVI   TYPE OF COLUMN RECE01.VL_DEVI,
    VBANCO     TYPE OF COLUMN RECE01.BANCO,
    VCODCLIE   TYPE OF COLUMN RECE01.CODCLIE,
    VDATA      TYPE OF COLUMN RECE01.DATA,
    VLOJA      TYPE OF COLUMN RECE01.LOJA,
    VTIPODOC   TYPE OF COLUMN RECE01.TIPODOC,
    VDTA_PAGTO TYPE OF COLUMN RECE01.DTA_PAGTO,
    VVL_PAGO   TYPE OF COLUMN RECE01.VL_PAGO,
    VDOCUMENTO TYPE OF COLUMN RECE01.DOCUMENTO)
as
begin
    insert into RECE01 (PEDIDO, PARCELA, DTA_VENCI, VL_DEVI, BANCO, CODCLIE, DATA, LOJA, TIPODOC,
                        DTA_PAGTO, VL_PAGO, DOCUMENTO)
    values (:VPEDIDO, :VPARCELA, :VDTA_VENCI, :VVL_DEVI, :VBANCO, :VCODCLIE, :VDATA, :VLOJA,
            :VTIPODOC, :VDTA_PAGTO, :VVL_PAGO, :VDOCUMENTO);
end^

-- The highest installment number of the order (0 when it has none); callers add one.
-- Only the kind 'R' (receivables) is used by the programs.
create or alter procedure PROXIMA_PARCELA (VPEDIDO VARCHAR(10), VTIPO CHAR(1))
returns (VALOR INTEGER)
as
begin
    select coalesce(max(cast(PARCELA as integer)), 0)
      from RECE01
     where PEDIDO = :VPEDIDO and PARCELA similar to '[0-9]+'
      into :VALOR;
    suspend;
end^

-- Registers a login of a station; the id goes on every audit row written under it.
create or alter procedure PR_AD_MACLOGIN (
    END_MAC VARCHAR(60),
    IP      VARCHAR(60),
    VERSAO  VARCHAR(100),
    LOJA    VARCHAR(10),
    COD_USR INTEGER)
returns (IDMACLOGIN INTEGER)
as
begin
    IDMACLOGIN = gen_id(GEN_AD_MACLOGIN, 1);
    insert into AD_MACLOGIN (IDMACLOGIN, END_MAC, IP, VERSAO, LOJA, COD_USR)
    values (:IDMACLOGIN, :END_MAC, :IP, :VERSAO, :LOJA, :COD_USR);
    suspend;
end^

-- The date joined with a time text ("hh:mm" or "hh:mm:ss"); a text that is not a time
-- counts as 00:00:00.
create or alter procedure PR_DATEPARADATETIME (VDATA DATE, VHORA VARCHAR(20))
returns (DATAHORA TIMESTAMP)
as
declare HORA TIME;
begin
    HORA = '00:00:00';
    begin
        if (trim(VHORA) similar to '[0-9]{1,2}:[0-9]{2}(:[0-9]{2})?') then
            HORA = cast(trim(VHORA) as TIME);
    when any do
        HORA = '00:00:00';
    end
    DATAHORA = VDATA + HORA;
    suspend;
end^

set term ; ^
