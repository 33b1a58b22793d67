-- Views read by the programs.

-- Installments of an order, read by order number by the installments screen.
create or alter view PESQUISA_RECE01 (PEDIDO, PARCELA, TIPODOC_CODIGO, NOMETIPODOC, VALOR,
                                      VENCIMENTO, DTA_PAGTO, VL_PAGO, LOJA, CODCLIE)
as
select r.PEDIDO, r.PARCELA, r.TIPODOC, coalesce(t.DESCRICAO, ''), r.VL_DEVI, r.DTA_VENCI,
       r.DTA_PAGTO, r.VL_PAGO, r.LOJA, r.CODCLIE
  from RECE01 r
  left join TIPO_DOC t on t.CODIGO = r.TIPODOC;

-- Items of an order as the sale lookup shows them: code, description, quantity, price and
-- total. Rows in a cancelled form are left out.
create or alter view ITENS_DO_MOVI (PEDIDO, CODIGO, CODPROD, NUMERO, DESCRICAO, QTDE, PRECO,
                                    VALOR_TOTAL, TIPO, LOJA)
as
select m.PEDIDO, m.CODPROD || m.NUMERO, m.CODPROD, m.NUMERO, p.DESCR, m.QTDADE, m.PRECO,
       m.QTDADE * m.PRECO, m.TIPO, m.LOJA
  from MOVI01 m
  left join PROD01 p on p.CODPROD = m.CODPROD
 where m.TIPO not in ('Z', 'Y', 'W', 'V', 'U', 'R', 'S', 'P', 'Q', 'q', '\', 'O', 'I');
