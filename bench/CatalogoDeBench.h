// CatalogoDeBench.h - the store of the benchmarks of orders: 200,000 products A0000 ... T9999 of grade "001" (every
// tenth controlled by lot, with their barcode and stock of store 01) and 20,000 stored orders of five items.
#pragma once
#include "plataforma/dados/ibc.h"

// Runs on a command of the database's attachment (ParamCheck off: the block's variables are not parameters).
inline void Bench_CatalogoEPedidosCarregar(TIBCSQL& carga)
{
    carga.SQL("execute block as\n"
              "  declare i integer = 0;\n"
              "  declare k integer;\n"
              "  declare p varchar(5);\n"
              "  declare o varchar(10);\n"
              "begin\n"
              "  insert into PROD01_ARTIGO (COD_ARTIGO, DESCR, DESCR_ABREV) values (1, 'VESTUARIO', 'VEST');\n"
              "  while (i < 200000) do begin\n"
              "    p = ascii_char(65 + i / 10000) || lpad(mod(i, 10000), 4, '0');\n"
              "    insert into PROD01 (CODPROD, DESCR, REFE, UN, VENDA, PROMOCAO, INIPROM, FIMPROM, CUSTO, DESCONTO,\n"
              "        COD_ARTIGO, CONTROLARLOTE, REGISTROMS, QTDAEMB, MDMEDIO, DTECE)\n"
              "      values (:p, 'PRODUTO ' || :i, 'REF' || :i, '2', 10 + mod(:i, 50), 9, '2026-03-01', '2026-03-31',\n"
              "        5, 10, 1, iif(mod(:i, 10) = 0, 'S', 'N'), iif(mod(:i, 10) = 0, '1000000000011', null), 6, 8,\n"
              "        'A');\n"
              "    insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL)\n"
              "      values (:p, '001', '789' || lpad(:i, 10, '0'), 1000, 1000);\n"
              "    i = i + 1;\n"
              "  end\n"
              "  i = 0;\n"
              "  while (i < 20000) do begin\n"
              "    o = 'E' || lpad(i, 7, '0');\n"
              "    insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES) values (:o, 'B', '01', 'A');\n"
              "    k = 1;\n"
              "    while (k <= 5) do begin\n"
              "      p = ascii_char(65 + mod(i * 7 + k * 9973, 200000) / 10000)\n"
              "          || lpad(mod(mod(i * 7 + k * 9973, 200000), 10000), 4, '0');\n"
              "      insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PCUSTO)\n"
              "        values (:o, '01', 'B', :k, :p, '001', 1, 10, 5);\n"
              "      k = k + 1;\n"
              "    end\n"
              "    i = i + 1;\n"
              "  end\n"
              "end");
    carga.Execute();
}
