-- Stock of QTDA01 (LOJA1 ... LOJA60 and TOTAL) and of QTDA01LOTE (ESTOQUE), kept from the
-- order items of MOVI01. The whole rule lives here:
--
--   item TIPO                                     store column LOJAn (n = MOVI01.LOJA)   lot
--   "1" sale, "3" transfer out (origin store),
--   "6" return to supplier                        takes QTDADE                           takes
--   "2" purchase entry, "4" transfer in (the "4"
--   row's LOJA is the destination), "5" customer
--   return, "A" stock count                       adds QTDADE                            adds
--   "@" lot adjustment                            -                                      adds
--   any other kind (quotes, pre-sales, orders,
--   consignment, pre-transfers, cancelled rows)   -                                      -
--
-- Count rows ("A", "@") carry the difference to the counted stock in QTDADE (negative when
-- stock was missing), so they add like an entry. A row with a negative NROITEM is a cancelled
-- line and moves nothing. While the item's order header has a cancelled form (see
-- PEDI01_CANCELADO) none of its items moves stock: cancelling an order undoes what its items
-- did, and restoring it applies them again. Items without a header count by their own kind.
--
-- TOTAL is always the sum of the sixty store columns (trigger QTDA01_TOTAL).
--
-- Every change is an increment of the stored value inside the writer's transaction
-- (LOJAn = LOJAn + delta), so two stations selling the same product both lower it: the second
-- waits for the first (READ COMMITTED WAIT transactions), is told of the conflict when the
-- first commits, and adds again to the value the first committed. A NO WAIT writer is refused
-- while the row is locked.

set term ^ ;

-- 1 when TIPO is a cancelled form of an order header.
create or alter function PEDI01_CANCELADO (TIPO CHAR(1))
returns SMALLINT
as
begin
    return iif(TIPO in ('Z', 'Y', 'W', 'P', 'R', 'S', 'Q', 'q', '\', 'O', 'I'), 1, 0);
end^

-- Applies one item row to the stock, FATOR 1 when the row appears and -1 when it goes away.
-- PEDI01_TIPO is the type of the row's order header (null when the order has no header).
create or alter procedure ESTOQUE_MOVI01 (
    PEDI01_TIPO CHAR(1),
    LOJA        VARCHAR(2),
    TIPO        CHAR(1),
    NROITEM     INTEGER,
    CODPROD     VARCHAR(5),
    NUMERO      VARCHAR(3),
    IDLOTE      INTEGER,
    QTDADE      NUMERIC(18,4),
    FATOR       SMALLINT)
as
declare SINAL_LOJA SMALLINT = 0;
declare SINAL_LOTE SMALLINT = 0;
declare N INTEGER;
declare D NUMERIC(18,4);
declare TENTATIVA INTEGER;
declare INICIO TIMESTAMP;
begin
    if (QTDADE is null or QTDADE = 0 or coalesce(NROITEM, 0) < 0
        or PEDI01_CANCELADO(PEDI01_TIPO) = 1) then
        exit;

    if (TIPO in ('1', '3', '6')) then
        SINAL_LOJA = -1;
    else if (TIPO in ('2', '4', '5', 'A')) then
        SINAL_LOJA = 1;
    SINAL_LOTE = SINAL_LOJA;
    if (TIPO = '@') then
        SINAL_LOTE = 1;

    if (SINAL_LOJA <> 0) then
    begin
        -- The column comes from the store number only, through the fixed list below.
        if (trim(LOJA) similar to '[0-9]{1,2}') then
            N = cast(trim(LOJA) as INTEGER);
        if (N is null or N < 1 or N > 60) then
            exception EXC_VALORINVALIDO 'Loja "' || coalesce(LOJA, '') || '" inválida no estoque do produto ' || coalesce(CODPROD, '') || '/' || coalesce(NUMERO, '') || '!';
        D = SINAL_LOJA * FATOR * QTDADE;
        TENTATIVA = 0;
        INICIO = cast('NOW' as TIMESTAMP);
        while (1 = 1) do
        begin
            TENTATIVA = TENTATIVA + 1;
            begin
                update QTDA01 set
                    LOJA1 = iif(:N = 1, coalesce(LOJA1, 0) + :D, LOJA1),
                    LOJA2 = iif(:N = 2, coalesce(LOJA2, 0) + :D, LOJA2),
                    LOJA3 = iif(:N = 3, coalesce(LOJA3, 0) + :D, LOJA3),
                    LOJA4 = iif(:N = 4, coalesce(LOJA4, 0) + :D, LOJA4),
                    LOJA5 = iif(:N = 5, coalesce(LOJA5, 0) + :D, LOJA5),
                    LOJA6 = iif(:N = 6, coalesce(LOJA6, 0) + :D, LOJA6),
                    LOJA7 = iif(:N = 7, coalesce(LOJA7, 0) + :D, LOJA7),
                    LOJA8 = iif(:N = 8, coalesce(LOJA8, 0) + :D, LOJA8),
                    LOJA9 = iif(:N = 9, coalesce(LOJA9, 0) + :D, LOJA9),
                    LOJA10 = iif(:N = 10, coalesce(LOJA10, 0) + :D, LOJA10),
                    LOJA11 = iif(:N = 11, coalesce(LOJA11, 0) + :D, LOJA11),
                    LOJA12 = iif(:N = 12, coalesce(LOJA12, 0) + :D, LOJA12),
                    LOJA13 = iif(:N = 13, coalesce(LOJA13, 0) + :D, LOJA13),
                    LOJA14 = iif(:N = 14, coalesce(LOJA14, 0) + :D, LOJA14),
                    LOJA15 = iif(:N = 15, coalesce(LOJA15, 0) + :D, LOJA15),
                    LOJA16 = iif(:N = 16, coalesce(LOJA16, 0) + :D, LOJA16),
                    LOJA17 = iif(:N = 17, coalesce(LOJA17, 0) + :D, LOJA17),
                    LOJA18 = iif(:N = 18, coalesce(LOJA18, 0) + :D, LOJA18),
                    LOJA19 = iif(:N = 19, coalesce(LOJA19, 0) + :D, LOJA19),
                    LOJA20 = iif(:N = 20, coalesce(LOJA20, 0) + :D, LOJA20),
                    LOJA21 = iif(:N = 21, coalesce(LOJA21, 0) + :D, LOJA21),
                    LOJA22 = iif(:N = 22, coalesce(LOJA22, 0) + :D, LOJA22),
                    LOJA23 = iif(:N = 23, coalesce(LOJA23, 0) + :D, LOJA23),
                    LOJA24 = iif(:N = 24, coalesce(LOJA24, 0) + :D, LOJA24),
                    LOJA25 = iif(:N = 25, coalesce(LOJA25, 0) + :D, LOJA25),
                    LOJA26 = iif(:N = 26, coalesce(LOJA26, 0) + :D, LOJA26),
                    LOJA27 = iif(:N = 27, coalesce(LOJA27, 0) + :D, LOJA27),
                    LOJA28 = iif(:N = 28, coalesce(LOJA28, 0) + :D, LOJA28),
                    LOJA29 = iif(:N = 29, coalesce(LOJA29, 0) + :D, LOJA29),
                    LOJA30 = iif(:N = 30, coalesce(LOJA30, 0) + :D, LOJA30),
                    LOJA31 = iif(:N = 31, coalesce(LOJA31, 0) + :D, LOJA31),
                    LOJA32 = iif(:N = 32, coalesce(LOJA32, 0) + :D, LOJA32),
                    LOJA33 = iif(:N = 33, coalesce(LOJA33, 0) + :D, LOJA33),
                    LOJA34 = iif(:N = 34, coalesce(LOJA34, 0) + :D, LOJA34),
                    LOJA35 = iif(:N = 35, coalesce(LOJA35, 0) + :D, LOJA35),
                    LOJA36 = iif(:N = 36, coalesce(LOJA36, 0) + :D, LOJA36),
                    LOJA37 = iif(:N = 37, coalesce(LOJA37, 0) + :D, LOJA37),
                    LOJA38 = iif(:N = 38, coalesce(LOJA38, 0) + :D, LOJA38),
                    LOJA39 = iif(:N = 39, coalesce(LOJA39, 0) + :D, LOJA39),
                    LOJA40 = iif(:N = 40, coalesce(LOJA40, 0) + :D, LOJA40),
                    LOJA41 = iif(:N = 41, coalesce(LOJA41, 0) + :D, LOJA41),
                    LOJA42 = iif(:N = 42, coalesce(LOJA42, 0) + :D, LOJA42),
                    LOJA43 = iif(:N = 43, coalesce(LOJA43, 0) + :D, LOJA43),
                    LOJA44 = iif(:N = 44, coalesce(LOJA44, 0) + :D, LOJA44),
                    LOJA45 = iif(:N = 45, coalesce(LOJA45, 0) + :D, LOJA45),
                    LOJA46 = iif(:N = 46, coalesce(LOJA46, 0) + :D, LOJA46),
                    LOJA47 = iif(:N = 47, coalesce(LOJA47, 0) + :D, LOJA47),
                    LOJA48 = iif(:N = 48, coalesce(LOJA48, 0) + :D, LOJA48),
                    LOJA49 = iif(:N = 49, coalesce(LOJA49, 0) + :D, LOJA49),
                    LOJA50 = iif(:N = 50, coalesce(LOJA50, 0) + :D, LOJA50),
                    LOJA51 = iif(:N = 51, coalesce(LOJA51, 0) + :D, LOJA51),
                    LOJA52 = iif(:N = 52, coalesce(LOJA52, 0) + :D, LOJA52),
                    LOJA53 = iif(:N = 53, coalesce(LOJA53, 0) + :D, LOJA53),
                    LOJA54 = iif(:N = 54, coalesce(LOJA54, 0) + :D, LOJA54),
                    LOJA55 = iif(:N = 55, coalesce(LOJA55, 0) + :D, LOJA55),
                    LOJA56 = iif(:N = 56, coalesce(LOJA56, 0) + :D, LOJA56),
                    LOJA57 = iif(:N = 57, coalesce(LOJA57, 0) + :D, LOJA57),
                    LOJA58 = iif(:N = 58, coalesce(LOJA58, 0) + :D, LOJA58),
                    LOJA59 = iif(:N = 59, coalesce(LOJA59, 0) + :D, LOJA59),
                    LOJA60 = iif(:N = 60, coalesce(LOJA60, 0) + :D, LOJA60)
                 where CODPROD = :CODPROD and NUMERO = :NUMERO;
                if (row_count > 0) then
                    leave;
                -- A grade without its stock row gets one, and the next round moves it. A row that
                -- another station created and this transaction cannot see (not yet committed, or
                -- after its snapshot) refuses the insert: the move is retried, or refused, never
                -- dropped.
                insert into QTDA01 (CODPROD, NUMERO) values (:CODPROD, :NUMERO);
            -- A concurrent writer committed this row while we waited: add again to its value. A
            -- row still held after the writer's own lock wait (a few seconds) is refused.
            when gdscode deadlock, gdscode update_conflict, gdscode unique_key_violation do
                if (TENTATIVA >= 1000
                    or datediff(millisecond from INICIO to cast('NOW' as TIMESTAMP)) >= 3000) then
                    exception;
            end
        end
    end

    if (SINAL_LOTE <> 0 and IDLOTE is not null) then
    begin
        D = SINAL_LOTE * FATOR * QTDADE;
        TENTATIVA = 0;
        INICIO = cast('NOW' as TIMESTAMP);
        while (1 = 1) do
        begin
            TENTATIVA = TENTATIVA + 1;
            begin
                update QTDA01LOTE set ESTOQUE = coalesce(ESTOQUE, 0) + :D where ID = :IDLOTE;
                leave;
            when gdscode deadlock, gdscode update_conflict do
                if (TENTATIVA >= 1000
                    or datediff(millisecond from INICIO to cast('NOW' as TIMESTAMP)) >= 3000) then
                    exception;
            end
        end
    end
end^

create or alter trigger QTDA01_TOTAL for QTDA01
active before insert or update position 0
as
begin
    new.TOTAL =
        coalesce(new.LOJA1, 0) +
        coalesce(new.LOJA2, 0) +
        coalesce(new.LOJA3, 0) +
        coalesce(new.LOJA4, 0) +
        coalesce(new.LOJA5, 0) +
        coalesce(new.LOJA6, 0) +
        coalesce(new.LOJA7, 0) +
        coalesce(new.LOJA8, 0) +
        coalesce(new.LOJA9, 0) +
        coalesce(new.LOJA10, 0) +
        coalesce(new.LOJA11, 0) +
        coalesce(new.LOJA12, 0) +
        coalesce(new.LOJA13, 0) +
        coalesce(new.LOJA14, 0) +
        coalesce(new.LOJA15, 0) +
        coalesce(new.LOJA16, 0) +
        coalesce(new.LOJA17, 0) +
        coalesce(new.LOJA18, 0) +
        coalesce(new.LOJA19, 0) +
        coalesce(new.LOJA20, 0) +
        coalesce(new.LOJA21, 0) +
        coalesce(new.LOJA22, 0) +
        coalesce(new.LOJA23, 0) +
        coalesce(new.LOJA24, 0) +
        coalesce(new.LOJA25, 0) +
        coalesce(new.LOJA26, 0) +
        coalesce(new.LOJA27, 0) +
        coalesce(new.LOJA28, 0) +
        coalesce(new.LOJA29, 0) +
        coalesce(new.LOJA30, 0) +
        coalesce(new.LOJA31, 0) +
        coalesce(new.LOJA32, 0) +
        coalesce(new.LOJA33, 0) +
        coalesce(new.LOJA34, 0) +
        coalesce(new.LOJA35, 0) +
        coalesce(new.LOJA36, 0) +
        coalesce(new.LOJA37, 0) +
        coalesce(new.LOJA38, 0) +
        coalesce(new.LOJA39, 0) +
        coalesce(new.LOJA40, 0) +
        coalesce(new.LOJA41, 0) +
        coalesce(new.LOJA42, 0) +
        coalesce(new.LOJA43, 0) +
        coalesce(new.LOJA44, 0) +
        coalesce(new.LOJA45, 0) +
        coalesce(new.LOJA46, 0) +
        coalesce(new.LOJA47, 0) +
        coalesce(new.LOJA48, 0) +
        coalesce(new.LOJA49, 0) +
        coalesce(new.LOJA50, 0) +
        coalesce(new.LOJA51, 0) +
        coalesce(new.LOJA52, 0) +
        coalesce(new.LOJA53, 0) +
        coalesce(new.LOJA54, 0) +
        coalesce(new.LOJA55, 0) +
        coalesce(new.LOJA56, 0) +
        coalesce(new.LOJA57, 0) +
        coalesce(new.LOJA58, 0) +
        coalesce(new.LOJA59, 0) +
        coalesce(new.LOJA60, 0);
end^

create or alter trigger MOVI01_ESTOQUE for MOVI01
active after insert or update or delete position 10
as
declare H CHAR(1);
begin
    if (updating
        and old.PEDIDO is not distinct from new.PEDIDO and old.LOJA is not distinct from new.LOJA
        and old.TIPO is not distinct from new.TIPO and old.NROITEM is not distinct from new.NROITEM
        and old.CODPROD is not distinct from new.CODPROD and old.NUMERO is not distinct from new.NUMERO
        and old.IDLOTE is not distinct from new.IDLOTE and old.QTDADE is not distinct from new.QTDADE) then
        exit;
    if (not inserting) then
    begin
        H = null;
        select TIPO from PEDI01 where PEDIDO = old.PEDIDO into :H;
        execute procedure ESTOQUE_MOVI01(:H, old.LOJA, old.TIPO, old.NROITEM, old.CODPROD,
                                         old.NUMERO, old.IDLOTE, old.QTDADE, -1);
    end
    if (not deleting) then
    begin
        H = null;
        select TIPO from PEDI01 where PEDIDO = new.PEDIDO into :H;
        execute procedure ESTOQUE_MOVI01(:H, new.LOJA, new.TIPO, new.NROITEM, new.CODPROD,
                                         new.NUMERO, new.IDLOTE, new.QTDADE, 1);
    end
end^

-- A header that takes a cancelled form takes its items back; one that leaves it (or goes
-- away) applies them again. Items written before their header already count.
create or alter trigger PEDI01_ESTOQUE for PEDI01
active after insert or update or delete position 10
as
declare C_ANTES SMALLINT = 0;
declare C_DEPOIS SMALLINT = 0;
declare LOJA VARCHAR(2);
declare TIPO CHAR(1);
declare NROITEM INTEGER;
declare CODPROD VARCHAR(5);
declare NUMERO VARCHAR(3);
declare IDLOTE INTEGER;
declare QTDADE NUMERIC(18,4);
begin
    if (not inserting) then
        C_ANTES = PEDI01_CANCELADO(old.TIPO);
    if (not deleting) then
        C_DEPOIS = PEDI01_CANCELADO(new.TIPO);
    if (updating and old.PEDIDO = new.PEDIDO and C_ANTES = C_DEPOIS) then
        exit;
    if (C_ANTES = 1) then
        for select m.LOJA, m.TIPO, m.NROITEM, m.CODPROD, m.NUMERO, m.IDLOTE, m.QTDADE
              from MOVI01 m where m.PEDIDO = old.PEDIDO
              into :LOJA, :TIPO, :NROITEM, :CODPROD, :NUMERO, :IDLOTE, :QTDADE do
            execute procedure ESTOQUE_MOVI01(null, :LOJA, :TIPO, :NROITEM, :CODPROD, :NUMERO,
                                             :IDLOTE, :QTDADE, 1);
    if (C_DEPOIS = 1) then
        for select m.LOJA, m.TIPO, m.NROITEM, m.CODPROD, m.NUMERO, m.IDLOTE, m.QTDADE
              from MOVI01 m where m.PEDIDO = new.PEDIDO
              into :LOJA, :TIPO, :NROITEM, :CODPROD, :NUMERO, :IDLOTE, :QTDADE do
            execute procedure ESTOQUE_MOVI01(null, :LOJA, :TIPO, :NROITEM, :CODPROD, :NUMERO,
                                             :IDLOTE, :QTDADE, -1);
end^

set term ; ^
