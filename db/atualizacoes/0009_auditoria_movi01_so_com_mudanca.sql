-- An item's audit looks up the user only when a watched column changed: the tax write-back of every
-- sale updates each item row once without touching its kind, quantity or price.
set term ^ ;
create or alter trigger MOVI01_AUDITORIA for MOVI01
active after update position 30
as
declare U INTEGER;
begin
    if (old.TIPO is not distinct from new.TIPO and old.QTDADE is not distinct from new.QTDADE
        and old.PRECO is not distinct from new.PRECO) then
        exit;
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
set term ; ^
