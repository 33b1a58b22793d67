// VendaDeTeste.h - a sale to save over a copy of a fresh database: store 01, business day 14.03.2026, clock at
// 09:05:07. Products 00001 (CST 0102, 18 % / 12 %, commission 3, in price table 4, stock 40) and 00002 (stock
// 15); customer 000123; condition 01; documents 1 DINHEIRO (TP_DOC 1) and 5 CREDIARIO (13); campaign 7.
#pragma once
#include "core/bibliotecaTransacao.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace VendaDeTeste {

inline Currency M(const char* t) { return Currency::Ler(t); }

inline const std::vector<std::string>& Cadastros()
{
    static const std::vector<std::string> sql{
        "insert into PROD01 (CODPROD, DESCR, SIT_TRIB, PRODICM, ICMI, COMISSAO) values ('00001', 'CANETA', '0102', "
        "18, 12, 3)",
        "insert into PROD01 (CODPROD, DESCR, SIT_TRIB, PRODICM, ICMI) values ('00002', 'LAPIS', '0102', 18, 12)",
        "insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('00001', '001', 40, 40)",
        "insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('00002', '001', 15, 15)",
        "insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (4, '00001', 9, 'A')",
        "insert into CLIE01 (CODCLIE, NOME, UF, FRETEPORCONTA) values ('000123', 'JOSE', 'SP', 'D')",
        "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1) values ('001', '01', 'A VISTA', 1, 0)",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('1', 'DINHEIRO', 1, 'A')",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('5', 'CREDIARIO', 13, 'A')",
        "insert into CLIE01_PROMO (ID, NOME, ATIVO) values (7, 'VERAO', 'A')",
        "insert into PARAM01 (EMPRESA, CONTA) values ('LOJA', '0001')",
    };
    return sql;
}

// The station's state the save reads (the test main puts it back).
inline void Estacao()
{
    shell::vCfg_LOJA = "01";
    shell::vCfg_LojaNum = 1;
    shell::vLoja01_UF.at(1) = "SP";
    shell::vDataHoje = EncodeDate(2026, 3, 14);
    shell::vLojaMod_frmEncomendas = false;
    shell::vLojaMod_Prod01UsarPrecoAtacado = false;
    shell::vPar_Venda_TipoComissao = 0;
    shell::vCfg_CONF_PLACA_VENDA = false;
    shell::vCfg_POSSUI_IF = "N";
    shell::vCfg_Caixa_Num = 3;
    shell::vLojaPar_PixApiCC.clear();
}

// A till sale of 30.00 less 2.00, change 2.00, paid in cash at once.
inline fechamento::TFecharVendaCabecalho Cabecalho()
{
    fechamento::TFecharVendaCabecalho c;
    c.TipoTela = "VendaFrenteCaixa";
    c.TipoTelaChamador = "Venda";
    c.TelaVendasAberta = true;
    c.Vendedor = "-1";
    c.CodClie = "000123";
    c.Condicao = c.ParcelasCondicao = "01";
    c.TipoDoc = "1";
    c.Bruto = M("30");
    c.Liquido = M("28");
    c.Desconto = M("2");
    c.Troco = M("2");
    c.Operador = 5;
    c.FecharNoErro = false;
    return c;
}

// Two of 00001 at 10.00, one 00002 at 10.00 and a line of quantity 0.
inline std::vector<fechamento::TFecharVendaItem> Itens()
{
    std::vector<fechamento::TFecharVendaItem> itens(3);
    const struct { const char* prod; const char* qt; const char* preco; const char* total; } l[] = {
        {"00001", "2", "10", "20"}, {"00002", "1", "10", "10"}, {"00002", "0", "10", "0"}};
    for (size_t i = 0; i < 3; ++i) {
        itens[i].CodProd = l[i].prod;
        itens[i].Numero = "001";
        itens[i].Qtdade = M(l[i].qt);
        itens[i].Preco = itens[i].Venda = M(l[i].preco);
        itens[i].Total = M(l[i].total);
        itens[i].Custo = M("4");
        itens[i].Cst = "0102";
        itens[i].ProdIcm = 18;
        itens[i].Icmi = 12;
    }
    return itens;
}

inline std::vector<fechamento::TFecharVendaParcela> Parcelas(Currency total = M("28"))
{
    return fechamento::ParcelasDaCondicao(total, 1, {}, EncodeDate(2026, 3, 14), "1", "DINHEIRO", 1);
}

// The program's data modules on a copy of the fresh database with the records above.
class Venda : public ComOsMestres {
protected:
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        for (const std::string& sql : Cadastros())
            modelo->Conexao().ExecSQL(sql);
    }
    void SetUp() override
    {
        ComOsMestres::SetUp();
        Estacao();
        dmPedido.reset(NovoForm<shell::TDmPedido>(nullptr));
        shell::DmPedido = dmPedido.get();
    }
    void TearDown() override
    {
        shell::DmPedido = nullptr;
        dmPedido.reset();
        ComOsMestres::TearDown();
    }
    TIBCTransaction& Venda_() { return shell::DMMaster->IBCTransaction_Venda; }
    // A writer run in a step of the sale transaction, committed when it answers true.
    template <class F>
    bool NaVenda(F f)
    {
        core::TTransacaoEscopo t(Venda_(), core::Retendo);
        if (!f(t.Query()))
            return false;
        return t.Confirmar();
    }
    std::vector<std::string> Linhas(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }
    std::string Ler(const std::string& sql) { return mestre->Ler(sql); }

    std::unique_ptr<shell::TDmPedido> dmPedido;
};

} // namespace VendaDeTeste
