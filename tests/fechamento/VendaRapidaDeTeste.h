// VendaRapidaDeTeste.h - the quick closing over the sales screen of a fresh database: product 00001 (two at 10,00
// on the sales screen's list), customer 000123 JOSE, condition 01, gross and net 20,00; payments posted by Pagar.
#pragma once
#include "fechamento/RegistroFecharVendaRapido.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "plataforma/vcl/Forms.h"
#include "vendas/TelaDeVendasDeTeste.h"
#include "vendas/uFrmVendas.h"
#include <memory>

// Prepares a quick closing that tests can save without showing it. SetUp builds on the sales
// screen fixture, links the hand-over hooks, inserts the records the sale refers to, puts the item
// on the sales screen's coupon and fills the closing form's fields directly. Tests then add
// payment rows with Pagar and read the stored result with Linhas.
class VendaRapidaDeTeste : public TelaDeVendasDeTeste {
protected:
    static Currency M(const char* t) { return Currency::Ler(t); }
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        // The sales screen's side of the hand-over, as the closing's registration sets it.
        fechamento::FecharVendaRapido_TelaDeVendasLigar();
        shell::vCfg_POSSUI_IF = "N";
        shell::vLojaPar_PixApiCC.clear();
        Escrever({"insert into PROD01 (CODPROD, DESCR, SIT_TRIB, PRODICM, ICMI) values ('00001', 'CANETA', '0102', "
                  "18, 12)",
                  "insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('00001', '001', 40, 40)",
                  "insert into CLIE01 (CODCLIE, NOME, SIGLA, UF, FRETEPORCONTA) values ('000123', 'JOSE', 'A', 'SP', "
                  "'D')",
                  "insert into PARAM01 (EMPRESA, CONTA) values ('LOJA', '0001')"});
        rapido.reset(NovoForm<fechamento::TFrmFecharVendaRapido>(nullptr));
        // The global only points at the form; the fixture's unique_ptr owns it.
        fechamento::FrmFecharVendaRapido = rapido.get();
        rapido->pForm_TipoTela = "VendaFrenteCaixa";
        rapido->vOperador_Tmp = 5;
        vendas::TCupomLinha l;
        // Product 00001 followed by grade 001, matching the CODPROD and NUMERO inserted above.
        l.Codigo = "00001001";
        l.Descricao = "CANETA";
        l.Qtdade = M("2");
        l.Preco = l.Venda = M("10");
        l.Total = M("20");
        l.Cst = "0102";
        // The item goes on the sales screen's coupon, not on the closing form, which gets only the
        // totals. Those must agree with it: 2 x 10 = 20.
        form->Cupom.Adicionar(l, 0);
        rapido->edCodClie->Text("000123");
        rapido->edCliente->Text("JOSE");
        rapido->CodCondicao->Text("01");
        rapido->TotalBruto->Value(M("20"));
        rapido->TotalLiquido->Value(M("20"));
    }
    void TearDown() override
    {
        // The closing form is destroyed before the base takes down what it was built over.
        rapido.reset();
        TelaDeVendasDeTeste::TearDown();
    }
    // A cash payment row.
    void Pagar(int nro, const char* valor, bool cancelado)
    {
        TVirtualTable& t = rapido->cdsFormaPagamento;
        t.Append();
        t.FieldByName("NroItem").AsInteger(nro);
        t.FieldByName("PgtoCodigo").AsString("01");
        t.FieldByName("lkIdOrder").AsInteger(1);
        t.FieldByName("lkTipoDocCodigo").AsString("1");
        t.FieldByName("lkTipoDocDescricao").AsString("DINHEIRO");
        t.FieldByName("lkTipoDocTpDoc").AsInteger(1);
        t.FieldByName("Valor").AsCurrency(M(valor));
        // Equal to Valor, so the row carries no discount.
        t.FieldByName("ValorComDesc").AsCurrency(M(valor));
        t.FieldByName("QtParcelas").AsInteger(1);
        // The two flags are always opposite: a row is either cancelled or confirmed.
        t.FieldByName("StsCancel").AsBoolean(cancelado);
        t.FieldByName("StsConfir").AsBoolean(!cancelado);
        t.Post();
    }
    // Queries by the database file's path, not through the form's tables.
    std::vector<std::string> Linhas(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }

    std::unique_ptr<fechamento::TFrmFecharVendaRapido> rapido;
};
