-- Audit rows of the fiscally relevant tables, written by triggers.
--
-- COD_USR of every audit row is the program's user code, taken from the context variable
-- COD_USR of the namespace USER_SESSION, which the program sets on each connection after the
-- login:  select rdb$set_context('USER_SESSION', 'COD_USR', <user code>) from rdb$database
-- A change made outside the program (no variable, or not a number) leaves COD_USR null, and
-- that is what marks the value as changed outside the program.

set term ^ ;

create or alter function AUDITORIA_USUARIO
returns INTEGER
as
declare V VARCHAR(255);
begin
    V = trim(rdb$get_context('USER_SESSION', 'COD_USR'));
    if (V similar to '[-]?[0-9]{1,9}') then
        return cast(V as INTEGER);
    return null;
end^

-- Products inserted and deleted; changes of code, description, unit, tax situation, rates and price.
create or alter trigger PROD01_AUDITORIA for PROD01
active after insert or update or delete position 30
as
declare U INTEGER;
begin
    U = AUDITORIA_USUARIO();
    if (inserting) then
        insert into AD_PROD01_INSERT (COD_USR, CODPROD) values (:U, new.CODPROD);
    else if (deleting) then
        insert into AD_PROD01_DELETE (COD_USR, CODPROD) values (:U, old.CODPROD);
    else
    begin
        if (old.CODPROD is distinct from new.CODPROD) then
            insert into AD_PROD01_TEXTO (COD_USR, CODPROD, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, 'CODPROD', 'U', old.CODPROD, new.CODPROD);
        if (old.DESCR is distinct from new.DESCR) then
            insert into AD_PROD01_TEXTO (COD_USR, CODPROD, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, 'DESCR', 'U', old.DESCR, new.DESCR);
        if (old.UN is distinct from new.UN) then
            insert into AD_PROD01_TEXTO (COD_USR, CODPROD, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, 'UN', 'U', old.UN, new.UN);
        if (old.SIT_TRIB is distinct from new.SIT_TRIB) then
            insert into AD_PROD01_TEXTO (COD_USR, CODPROD, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, 'SIT_TRIB', 'U', old.SIT_TRIB, new.SIT_TRIB);
        if (old.PRODICM is distinct from new.PRODICM) then
            insert into AD_PROD01_NUMERICO (COD_USR, CODPROD, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, 'PRODICM', 'U', old.PRODICM, new.PRODICM);
        if (old.ICMI is distinct from new.ICMI) then
            insert into AD_PROD01_NUMERICO (COD_USR, CODPROD, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, 'ICMI', 'U', old.ICMI, new.ICMI);
        if (old.VENDA is distinct from new.VENDA) then
            insert into AD_PROD01_NUMERICO (COD_USR, CODPROD, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, 'VENDA', 'U', old.VENDA, new.VENDA);
    end
end^

-- Stock rows inserted and deleted; changes of the stock date and of each store's stock column.
create or alter trigger QTDA01_AUDITORIA for QTDA01
active after insert or update or delete position 30
as
declare U INTEGER;
begin
    U = AUDITORIA_USUARIO();
    if (inserting) then
        insert into AD_QTDA01_INSERT (COD_USR, CODPROD, NUMERO) values (:U, new.CODPROD, new.NUMERO);
    else if (deleting) then
        insert into AD_QTDA01_DELETE (COD_USR, CODPROD, NUMERO) values (:U, old.CODPROD, old.NUMERO);
    else
    begin
        if (old.DTA_ESTOQUE is distinct from new.DTA_ESTOQUE) then
            insert into AD_QTDA01_DATA (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'DTA_ESTOQUE', 'U', old.DTA_ESTOQUE, new.DTA_ESTOQUE);
        if (old.LOJA1 is distinct from new.LOJA1) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA1', 'U', old.LOJA1, new.LOJA1);
        if (old.LOJA2 is distinct from new.LOJA2) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA2', 'U', old.LOJA2, new.LOJA2);
        if (old.LOJA3 is distinct from new.LOJA3) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA3', 'U', old.LOJA3, new.LOJA3);
        if (old.LOJA4 is distinct from new.LOJA4) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA4', 'U', old.LOJA4, new.LOJA4);
        if (old.LOJA5 is distinct from new.LOJA5) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA5', 'U', old.LOJA5, new.LOJA5);
        if (old.LOJA6 is distinct from new.LOJA6) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA6', 'U', old.LOJA6, new.LOJA6);
        if (old.LOJA7 is distinct from new.LOJA7) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA7', 'U', old.LOJA7, new.LOJA7);
        if (old.LOJA8 is distinct from new.LOJA8) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA8', 'U', old.LOJA8, new.LOJA8);
        if (old.LOJA9 is distinct from new.LOJA9) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA9', 'U', old.LOJA9, new.LOJA9);
        if (old.LOJA10 is distinct from new.LOJA10) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA10', 'U', old.LOJA10, new.LOJA10);
        if (old.LOJA11 is distinct from new.LOJA11) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA11', 'U', old.LOJA11, new.LOJA11);
        if (old.LOJA12 is distinct from new.LOJA12) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA12', 'U', old.LOJA12, new.LOJA12);
        if (old.LOJA13 is distinct from new.LOJA13) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA13', 'U', old.LOJA13, new.LOJA13);
        if (old.LOJA14 is distinct from new.LOJA14) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA14', 'U', old.LOJA14, new.LOJA14);
        if (old.LOJA15 is distinct from new.LOJA15) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA15', 'U', old.LOJA15, new.LOJA15);
        if (old.LOJA16 is distinct from new.LOJA16) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA16', 'U', old.LOJA16, new.LOJA16);
        if (old.LOJA17 is distinct from new.LOJA17) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA17', 'U', old.LOJA17, new.LOJA17);
        if (old.LOJA18 is distinct from new.LOJA18) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA18', 'U', old.LOJA18, new.LOJA18);
        if (old.LOJA19 is distinct from new.LOJA19) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA19', 'U', old.LOJA19, new.LOJA19);
        if (old.LOJA20 is distinct from new.LOJA20) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA20', 'U', old.LOJA20, new.LOJA20);
        if (old.LOJA21 is distinct from new.LOJA21) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA21', 'U', old.LOJA21, new.LOJA21);
        if (old.LOJA22 is distinct from new.LOJA22) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA22', 'U', old.LOJA22, new.LOJA22);
        if (old.LOJA23 is distinct from new.LOJA23) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA23', 'U', old.LOJA23, new.LOJA23);
        if (old.LOJA24 is distinct from new.LOJA24) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA24', 'U', old.LOJA24, new.LOJA24);
        if (old.LOJA25 is distinct from new.LOJA25) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA25', 'U', old.LOJA25, new.LOJA25);
        if (old.LOJA26 is distinct from new.LOJA26) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA26', 'U', old.LOJA26, new.LOJA26);
        if (old.LOJA27 is distinct from new.LOJA27) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA27', 'U', old.LOJA27, new.LOJA27);
        if (old.LOJA28 is distinct from new.LOJA28) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA28', 'U', old.LOJA28, new.LOJA28);
        if (old.LOJA29 is distinct from new.LOJA29) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA29', 'U', old.LOJA29, new.LOJA29);
        if (old.LOJA30 is distinct from new.LOJA30) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA30', 'U', old.LOJA30, new.LOJA30);
        if (old.LOJA31 is distinct from new.LOJA31) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA31', 'U', old.LOJA31, new.LOJA31);
        if (old.LOJA32 is distinct from new.LOJA32) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA32', 'U', old.LOJA32, new.LOJA32);
        if (old.LOJA33 is distinct from new.LOJA33) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA33', 'U', old.LOJA33, new.LOJA33);
        if (old.LOJA34 is distinct from new.LOJA34) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA34', 'U', old.LOJA34, new.LOJA34);
        if (old.LOJA35 is distinct from new.LOJA35) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA35', 'U', old.LOJA35, new.LOJA35);
        if (old.LOJA36 is distinct from new.LOJA36) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA36', 'U', old.LOJA36, new.LOJA36);
        if (old.LOJA37 is distinct from new.LOJA37) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA37', 'U', old.LOJA37, new.LOJA37);
        if (old.LOJA38 is distinct from new.LOJA38) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA38', 'U', old.LOJA38, new.LOJA38);
        if (old.LOJA39 is distinct from new.LOJA39) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA39', 'U', old.LOJA39, new.LOJA39);
        if (old.LOJA40 is distinct from new.LOJA40) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA40', 'U', old.LOJA40, new.LOJA40);
        if (old.LOJA41 is distinct from new.LOJA41) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA41', 'U', old.LOJA41, new.LOJA41);
        if (old.LOJA42 is distinct from new.LOJA42) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA42', 'U', old.LOJA42, new.LOJA42);
        if (old.LOJA43 is distinct from new.LOJA43) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA43', 'U', old.LOJA43, new.LOJA43);
        if (old.LOJA44 is distinct from new.LOJA44) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA44', 'U', old.LOJA44, new.LOJA44);
        if (old.LOJA45 is distinct from new.LOJA45) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA45', 'U', old.LOJA45, new.LOJA45);
        if (old.LOJA46 is distinct from new.LOJA46) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA46', 'U', old.LOJA46, new.LOJA46);
        if (old.LOJA47 is distinct from new.LOJA47) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA47', 'U', old.LOJA47, new.LOJA47);
        if (old.LOJA48 is distinct from new.LOJA48) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA48', 'U', old.LOJA48, new.LOJA48);
        if (old.LOJA49 is distinct from new.LOJA49) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA49', 'U', old.LOJA49, new.LOJA49);
        if (old.LOJA50 is distinct from new.LOJA50) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA50', 'U', old.LOJA50, new.LOJA50);
        if (old.LOJA51 is distinct from new.LOJA51) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA51', 'U', old.LOJA51, new.LOJA51);
        if (old.LOJA52 is distinct from new.LOJA52) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA52', 'U', old.LOJA52, new.LOJA52);
        if (old.LOJA53 is distinct from new.LOJA53) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA53', 'U', old.LOJA53, new.LOJA53);
        if (old.LOJA54 is distinct from new.LOJA54) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA54', 'U', old.LOJA54, new.LOJA54);
        if (old.LOJA55 is distinct from new.LOJA55) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA55', 'U', old.LOJA55, new.LOJA55);
        if (old.LOJA56 is distinct from new.LOJA56) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA56', 'U', old.LOJA56, new.LOJA56);
        if (old.LOJA57 is distinct from new.LOJA57) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA57', 'U', old.LOJA57, new.LOJA57);
        if (old.LOJA58 is distinct from new.LOJA58) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA58', 'U', old.LOJA58, new.LOJA58);
        if (old.LOJA59 is distinct from new.LOJA59) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA59', 'U', old.LOJA59, new.LOJA59);
        if (old.LOJA60 is distinct from new.LOJA60) then
            insert into AD_QTDA01_NUMERICO (COD_USR, CODPROD, NUMERO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
            values (:U, new.CODPROD, new.NUMERO, 'LOJA60', 'U', old.LOJA60, new.LOJA60);
    end
end^

-- Item kinds, quantities and prices changed.
create or alter trigger MOVI01_AUDITORIA for MOVI01
active after update position 30
as
declare U INTEGER;
begin
    U = AUDITORIA_USUARIO();
    if (old.TIPO is distinct from new.TIPO) then
        insert into AD_MOVI01_TEXTO (COD_USR, PEDIDO, CODPROD, NUMERO, LOJA, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.PEDIDO, new.CODPROD, new.NUMERO, new.LOJA, 'TIPO', 'U', old.TIPO, new.TIPO);
    if (old.QTDADE is distinct from new.QTDADE) then
        insert into AD_MOVI01_NUMERICO (COD_USR, PEDIDO, CODPROD, NUMERO, LOJA, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.PEDIDO, new.CODPROD, new.NUMERO, new.LOJA, 'QTDADE', 'U', old.QTDADE, new.QTDADE);
    if (old.PRECO is distinct from new.PRECO) then
        insert into AD_MOVI01_NUMERICO (COD_USR, PEDIDO, CODPROD, NUMERO, LOJA, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.PEDIDO, new.CODPROD, new.NUMERO, new.LOJA, 'PRECO', 'U', old.PRECO, new.PRECO);
end^

-- The printer register's serial number.
create or alter trigger AC_ECF_AUDITORIA for AC_ECF
active after update position 30
as
declare U INTEGER;
begin
    U = AUDITORIA_USUARIO();
    if (old.NUM_FABRICACAO is distinct from new.NUM_FABRICACAO) then
        insert into AD_AC_A_IMPRESSORA_TEXTO (COD_USR, CODIGO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.CODIGO, 'NUM_FABRICACAO', 'U', old.NUM_FABRICACAO, new.NUM_FABRICACAO);
end^

-- Fiscal-day counters, dates and values.
create or alter trigger AC_ECF_DIA_AUDITORIA for AC_ECF_DIA
active after update position 30
as
declare U INTEGER;
begin
    U = AUDITORIA_USUARIO();
    if (old.CRZ is distinct from new.CRZ) then
        insert into AD_AC_ECF_DIA_TEXTO (COD_USR, DATAMOV, CODIGO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.DATAMOV, new.CODIGO, 'CRZ', 'U', old.CRZ, new.CRZ);
    if (old.COO is distinct from new.COO) then
        insert into AD_AC_ECF_DIA_TEXTO (COD_USR, DATAMOV, CODIGO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.DATAMOV, new.CODIGO, 'COO', 'U', old.COO, new.COO);
    if (old.CRO is distinct from new.CRO) then
        insert into AD_AC_ECF_DIA_TEXTO (COD_USR, DATAMOV, CODIGO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.DATAMOV, new.CODIGO, 'CRO', 'U', old.CRO, new.CRO);
    if (old.DATAMOV is distinct from new.DATAMOV) then
        insert into AD_AC_ECF_DIA_DATA (COD_USR, DATAMOV, CODIGO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.DATAMOV, new.CODIGO, 'DATAMOV', 'U', old.DATAMOV, new.DATAMOV);
    if (old.DATARED_Z is distinct from new.DATARED_Z) then
        insert into AD_AC_ECF_DIA_DATA (COD_USR, DATAMOV, CODIGO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.DATAMOV, new.CODIGO, 'DATARED_Z', 'U', old.DATARED_Z, new.DATARED_Z);
    if (old.HORARED_Z is distinct from new.HORARED_Z) then
        insert into AD_AC_ECF_DIA_DATA (COD_USR, DATAMOV, CODIGO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.DATAMOV, new.CODIGO, 'HORARED_Z', 'U', old.HORARED_Z, new.HORARED_Z);
    if (old.VENDABRUTADIARIA is distinct from new.VENDABRUTADIARIA) then
        insert into AD_AC_ECF_DIA_NUMERICO (COD_USR, DATAMOV, CODIGO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.DATAMOV, new.CODIGO, 'VENDABRUTADIARIA', 'U', old.VENDABRUTADIARIA, new.VENDABRUTADIARIA);
    if (old.GT_FIN is distinct from new.GT_FIN) then
        insert into AD_AC_ECF_DIA_NUMERICO (COD_USR, DATAMOV, CODIGO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.DATAMOV, new.CODIGO, 'GT_FIN', 'U', old.GT_FIN, new.GT_FIN);
end^

-- Totalizer codes of a fiscal day.
create or alter trigger AC_ECF_DIA_DETALHE_AUDITORIA for AC_ECF_DIA_DETALHE
active after update position 30
as
declare U INTEGER;
begin
    U = AUDITORIA_USUARIO();
    if (old.TOTALIZADORPARCIAL is distinct from new.TOTALIZADORPARCIAL) then
        insert into AD_AC_ECF_DIA_DETALHE_TEXTO (COD_USR, DATAMOV, TOTALIZADORPARCIAL, CODIGO, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.DATAMOV, new.TOTALIZADORPARCIAL, new.CODIGO, 'TOTALIZADORPARCIAL', 'U', old.TOTALIZADORPARCIAL, new.TOTALIZADORPARCIAL);
end^

-- Fiscal documents of orders; the numeric rows carry the document's moment in DATA.
create or alter trigger AC_ECF_PEDI01_AUDITORIA for AC_ECF_PEDI01
active after update position 30
as
declare U INTEGER;
begin
    U = AUDITORIA_USUARIO();
    if (old.CCF is distinct from new.CCF) then
        insert into AD_AC_ECF_PEDI01_TEXTO (COD_USR, PEDIDO, CODIGO_ECF, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.PEDIDO, new.CODIGO_ECF, 'CCF', 'U', old.CCF, new.CCF);
    if (old.COO is distinct from new.COO) then
        insert into AD_AC_ECF_PEDI01_TEXTO (COD_USR, PEDIDO, CODIGO_ECF, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.PEDIDO, new.CODIGO_ECF, 'COO', 'U', old.COO, new.COO);
    if (old.GNF is distinct from new.GNF) then
        insert into AD_AC_ECF_PEDI01_TEXTO (COD_USR, PEDIDO, CODIGO_ECF, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.PEDIDO, new.CODIGO_ECF, 'GNF', 'U', old.GNF, new.GNF);
    if (old.CANCELADO is distinct from new.CANCELADO) then
        insert into AD_AC_ECF_PEDI01_TEXTO (COD_USR, PEDIDO, CODIGO_ECF, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.PEDIDO, new.CODIGO_ECF, 'CANCELADO', 'U', old.CANCELADO, new.CANCELADO);
    if (old.DENOMINACAO is distinct from new.DENOMINACAO) then
        insert into AD_AC_ECF_PEDI01_TEXTO (COD_USR, PEDIDO, CODIGO_ECF, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.PEDIDO, new.CODIGO_ECF, 'DENOMINACAO', 'U', old.DENOMINACAO, new.DENOMINACAO);
    if (old.DATA is distinct from new.DATA) then
        insert into AD_AC_ECF_PEDI01_TEXTO (COD_USR, PEDIDO, CODIGO_ECF, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.PEDIDO, new.CODIGO_ECF, 'DATA', 'U', cast(old.DATA as VARCHAR(500)), cast(new.DATA as VARCHAR(500)));
    if (old.VALORTOTAL is distinct from new.VALORTOTAL) then
        insert into AD_AC_ECF_PEDI01_NUMERICO (COD_USR, PEDIDO, CODIGO_ECF, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO, DATA)
        values (:U, new.PEDIDO, new.CODIGO_ECF, 'VALORTOTAL', 'U', old.VALORTOTAL, new.VALORTOTAL, new.DATA);
end^

-- Fiscal documents of installments.
create or alter trigger AC_ECF_RECE01_AUDITORIA for AC_ECF_RECE01
active after update position 30
as
declare U INTEGER;
begin
    U = AUDITORIA_USUARIO();
    if (old.COO is distinct from new.COO) then
        insert into AD_AC_ECF_RECE01_TEXTO (COD_USR, PEDIDO, PARCELA, CODIGO_ECF, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.PEDIDO, new.PARCELA, new.CODIGO_ECF, 'COO', 'U', old.COO, new.COO);
    if (old.GNF is distinct from new.GNF) then
        insert into AD_AC_ECF_RECE01_TEXTO (COD_USR, PEDIDO, PARCELA, CODIGO_ECF, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.PEDIDO, new.PARCELA, new.CODIGO_ECF, 'GNF', 'U', old.GNF, new.GNF);
    if (old.GRG is distinct from new.GRG) then
        insert into AD_AC_ECF_RECE01_TEXTO (COD_USR, PEDIDO, PARCELA, CODIGO_ECF, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.PEDIDO, new.PARCELA, new.CODIGO_ECF, 'GRG', 'U', old.GRG, new.GRG);
    if (old.CDC is distinct from new.CDC) then
        insert into AD_AC_ECF_RECE01_TEXTO (COD_USR, PEDIDO, PARCELA, CODIGO_ECF, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.PEDIDO, new.PARCELA, new.CODIGO_ECF, 'CDC', 'U', old.CDC, new.CDC);
    if (old.DENOMINACAO is distinct from new.DENOMINACAO) then
        insert into AD_AC_ECF_RECE01_TEXTO (COD_USR, PEDIDO, PARCELA, CODIGO_ECF, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.PEDIDO, new.PARCELA, new.CODIGO_ECF, 'DENOMINACAO', 'U', old.DENOMINACAO, new.DENOMINACAO);
    if (old.DATAHORA_EMISSAO is distinct from new.DATAHORA_EMISSAO) then
        insert into AD_AC_ECF_RECE01_DATA (COD_USR, PEDIDO, PARCELA, CODIGO_ECF, NOME_CAMPO, OPERACAO, VALOR_ANTERIOR, VALOR_NOVO)
        values (:U, new.PEDIDO, new.PARCELA, new.CODIGO_ECF, 'DATAHORA_EMISSAO', 'U', old.DATAHORA_EMISSAO, new.DATAHORA_EMISSAO);
end^

-- The order fields the fiscal registers watch (document model, gross value, discount) changed
-- outside the program: a row of the general audit trail without user code. The program writes
-- its own rows of that table, with the user, for the changes it makes.
create or alter trigger PEDI01_AUDITORIA for PEDI01
active after update position 30
as
declare CHAVE VARCHAR(500);
begin
    if (AUDITORIA_USUARIO() is not null) then
        exit;
    CHAVE = 'PEDIDO="' || new.PEDIDO || '"';
    if (old.PEDIDOIMP is distinct from new.PEDIDOIMP) then
        insert into AD_GERAL_TEXTO (DATA, OPERACAO, NOME_TABELA, NOME_CHAVEANDVALUE, NOME_CAMPO, VALOR_ANTERIOR, VALOR_NOVO)
        values (current_timestamp(0), 'U', 'PEDI01', :CHAVE, 'PEDIDOIMP',
                coalesce('''' || replace(old.PEDIDOIMP, '''', '''''') || '''', 'Null'),
                coalesce('''' || replace(new.PEDIDOIMP, '''', '''''') || '''', 'Null'));
    if (old.BRUTO is distinct from new.BRUTO) then
        insert into AD_GERAL_TEXTO (DATA, OPERACAO, NOME_TABELA, NOME_CHAVEANDVALUE, NOME_CAMPO, VALOR_ANTERIOR, VALOR_NOVO)
        values (current_timestamp(0), 'U', 'PEDI01', :CHAVE, 'BRUTO',
                coalesce(cast(old.BRUTO as VARCHAR(30)), 'Null'), coalesce(cast(new.BRUTO as VARCHAR(30)), 'Null'));
    if (old.DESCONTO is distinct from new.DESCONTO) then
        insert into AD_GERAL_TEXTO (DATA, OPERACAO, NOME_TABELA, NOME_CHAVEANDVALUE, NOME_CAMPO, VALOR_ANTERIOR, VALOR_NOVO)
        values (current_timestamp(0), 'U', 'PEDI01', :CHAVE, 'DESCONTO',
                coalesce(cast(old.DESCONTO as VARCHAR(30)), 'Null'), coalesce(cast(new.DESCONTO as VARCHAR(30)), 'Null'));
end^

set term ; ^
