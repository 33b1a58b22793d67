// DevolucaoDeTeste.h - a sale, two earlier returns of it and an empty return on a fresh database, for the tests of
// the return items and of their page.
#pragma once
#include "estoque/uDevolucaoDeProdutosItens.h"
#include "shell/MestreDeTeste.h"
#include "shell/uLojaParametros.h"
#include <memory>
#include <string>
#include <vector>

namespace estoque_teste {

using namespace estoque;

// Sale 0126073001 of store 01 (SP): gross 100.00 with 10.00 of discount, 3 × 00001 at 10.00, 2 × 00002 at 35.00,
// 1 × VALES; earlier returns took 1 of 00001 (a quote recorded as a return, "7"/"T5") and 2 of 00002 ("5").
// The return 0126073002 ("5") of customer 000002 holds nothing yet.
class DevolucaoDeTeste : public ComOsMestres {
protected:
    // The base SetUp goes first because mestre, through which each insert below is written, comes
    // from the base fixture.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // Both globals describe the store of the rows below: code "01", and its state at index 1
        // of the array. The customers stand on either side of it, 000002 in SP like the store and
        // 000003 in BA.
        shell::vCfg_LOJA = "01";
        shell::vLoja01_UF[1] = "SP";
        // The figures hang together, so a change to one row means changing others. The gross is 3
        // × 10.00 + 2 × 35.00 = 100.00, and the discount of 10.00 is 10% of it, which is why the
        // earlier returns carry 9.00 for 00001 and 31.50 for 00002. What can still be returned is
        // 3 - 1 = 2 of 00001 and 2 - 2 = 0 of 00002.
        for (const char* sql : {
                 "insert into LOJA01 (CODLOJA, DESCLOJA, UF) values ('01', 'CENTRO', 'SP')",
                 "insert into PROD01 (CODPROD, DESCR, NCM, PRODICM, ICMI, SIT_TRIB) values "
                 "('00001', 'CAMISA', '61091000', 18, 12, '000')",
                 "insert into PROD01 (CODPROD, DESCR, NCM, PRODICM, ICMI) values ('00002', 'CALCA', '62034200', 18, 7)",
                 "insert into PROD01 (CODPROD, DESCR) values ('VALES', 'VALE')",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1, CODBARRA) values ('00001', '001', 5, '7890000000017')",
                 "insert into QTDA01 (CODPROD, NUMERO, LOJA1) values ('00002', '002', 4)",
                 "insert into CLIE01 (CODCLIE, NOME, CPF, UF, FRETEPORCONTA) values "
                 "('000002', 'MARIA', '12345678909', 'SP', '0')",
                 "insert into CLIE01 (CODCLIE, NOME, UF, FRETEPORCONTA) values ('000003', 'JOSE', 'BA', '0')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO) values "
                 "('0126073001', '1', '2026-03-10', '01', 100, 10)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO, PCUSTO, CFOP) "
                 "values ('0126073001', '01', '1', '00001', '001', 3, 10, 12, 4, '5102')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO, PCUSTO) "
                 "values ('0126073001', '01', '1', '00002', '002', 2, 35, 35, 20)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) "
                 "values ('0126073001', '01', '1', 'VALES', '001', 1, 0)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, PEDIDOORIGEM, OBSP4) values "
                 "('0126073080', '7', '2026-03-11', '01', '0126073001', 'T5')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) "
                 "values ('0126073080', '01', '7', '00001', '001', 1, 9)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, PEDIDOORIGEM) values "
                 "('0126073081', '5', '2026-03-11', '01', '0126073001')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) "
                 "values ('0126073081', '01', '5', '00002', '002', 2, 31.5)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, PEDIDOORIGEM, CODFORN, BRUTO) values "
                 "('0126073002', '5', '2026-03-14', '01', '0126073001', '000002', 0)",
             })
            mestre->Escrever(sql);
        // The header repeats the last PEDI01 row inserted above, field by field; change the two
        // together. CriarCredito has no column in that insert and is set here alone.
        cab.Pedido = "0126073002";
        cab.Tipo = "5";
        cab.Data = EncodeDate(2026, 3, 14);
        cab.Loja = "01";
        cab.PedidoOrigem = "0126073001";
        cab.CodForn = "000002";
        cab.CriarCredito = true;
    }
    // The column list goes into the select as it stands, so a test may name other columns of
    // MOVI01. Sorting by product makes the result independent of insertion order, but two rows of
    // the same product have no fixed order between them.
    std::vector<std::string> Linhas(const std::string& colunas = "CODPROD, QTDADE, PRECO, CFOP, CUSTO")
    {
        return Banco_Linhas(mestre->Arquivo(), "select " + colunas +
                                                   " from MOVI01 where PEDIDO = '0126073002' order by CODPROD");
    }
    // SetUp stores 0 here, so another value was written by the code under test.
    std::string Bruto() { return mestre->Ler("select BRUTO from PEDI01 where PEDIDO = '0126073002'"); }
    // SetUp writes no PEDI01_CPL row, so a value appears here once the tested code has recorded
    // the credit.
    std::string Credito()
    {
        return mestre->Ler("select VALOR from PEDI01_CPL where PEDIDO = '0126073002' and CAMPO = 'CREDITODISPONIVEL'");
    }

    // GoogleTest builds a new fixture object per test, so a test may alter the header freely.
    TDevolucaoDocumento cab;
};

} // namespace estoque_teste
