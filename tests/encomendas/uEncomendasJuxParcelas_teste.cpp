// The installments of an order on the demo database: the proposal, the saved rows shown again, what adding and
// removing rows come to, the checks of the confirmation, and the write in the caller's transaction.
#include "encomendas/uEncomendasJuxParcelas.h"
#include "core/bibliotecaTransacao.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include <gtest/gtest.h>

using namespace encomendas;

namespace uEncomendasJuxParcelas_teste {

Currency M(const char* t) { return Currency::Ler(t); }

class Parcelas : public ComOsMestresDaDemo {
protected:
    // Order 0100001 of customer 000002: 100,00 on the credit document (counted on the limit).
    TEncomendaParcelasEntrada Entrada(int pagto, std::array<int, 16> dias)
    {
        TEncomendaParcelasEntrada e;
        e.Pedido = "0100001";
        e.CodClie = "000002";
        e.Loja = "01";
        e.Banco = "0341";
        e.TipoDoc = "5";
        e.Bruto = M("110");
        e.Desconto = M("10");
        e.Condicao.Pagto = pagto;
        e.Condicao.Dias = dias;
        e.Hoje = shell::vDataHoje;
        return e;
    }
    TEncomendaParcelas Carregadas(int pagto, std::array<int, 16> dias)
    {
        TEncomendaParcelas p;
        p.Definir(Entrada(pagto, dias));
        EXPECT_TRUE(p.Carregar(shell::DMMaster->Consulta));
        return p;
    }
    bool Gravar(const TEncomendaParcelas& p, bool confirmar)
    {
        core::TTransacaoEscopo t(shell::DMMaster->IBServer);
        const bool ok = p.GravaRece01(t.Query(), "5");
        return ok && (!confirmar || t.Confirmar());
    }
    std::vector<std::string> Rece01()
    {
        return Banco_Linhas(mestre->Arquivo(),
                            "select PARCELA, CODCLIE, TIPODOC, TIPODOC_TPDOC, DOCUMENTO, DTA_VENCI, VL_DEVI, "
                            "coalesce(DTA_PAGTO, ''), coalesce(VL_PAGO, 0) from RECE01 where PEDIDO = '0100001' "
                            "order by PARCELA");
    }
};

TEST_F(Parcelas, PropostaGravadaEMostradaDeNovoComOClienteAtual)
{
    TEncomendaParcelas p = Carregadas(3, {0, 30, 60});
    ASSERT_EQ(p.Linhas.size(), 3u);
    EXPECT_EQ(p.Linhas[0].lkTipo_Doc_Descricao, "CREDIÁRIO");
    EXPECT_EQ(p.vRece01SomaVl_Devi, M("100"));
    EXPECT_EQ(p.vRece01SomaVl_DeviComLimite, M("100"));
    EXPECT_EQ(p.vCodTipoComLimiteUltimo, "5");
    // One month per due date; the first is due and paid today.
    ASSERT_EQ(p.CdsParcLimite.size(), 3u);
    EXPECT_EQ(p.CdsParcLimite[0].MesAno, "03/2026");
    EXPECT_EQ(p.CdsParcLimite[2].Valor, M("33,34"));
    p.Linhas[1].Documento = "Nº@ç'1";
    ASSERT_TRUE(Gravar(p, true));
    EXPECT_EQ(Rece01(), (std::vector<std::string>{"001|000002|5|13||14/03/2026|33,33|2026-03-14|33,33",
                                                  "002|000002|5|13|Nº@ç'1|13/04/2026|33,33||0",
                                                  "003|000002|5|13||13/05/2026|33,34||0"}));

    // Saved a second time under another customer: the rows saved, not a new proposal of another condition.
    TEncomendaParcelasEntrada e = Entrada(1, {10});
    e.CodClie = "000003";
    TEncomendaParcelas q;
    q.Definir(e);
    ASSERT_TRUE(q.Carregar(shell::DMMaster->Consulta));
    ASSERT_EQ(q.Linhas.size(), 3u);
    EXPECT_EQ(q.Linhas[1].Documento, "Nº@ç'1");
    EXPECT_EQ(q.Linhas[2].CodClie, "000003");
    EXPECT_EQ(q.Linhas[0].Dta_Pagto, shell::vDataHoje);
}

TEST_F(Parcelas, IncluirApagarERenumerar)
{
    // Several payment forms: one installment of the whole, up to 99.
    TEncomendaParcelas p = Carregadas(99, {0});
    ASSERT_EQ(p.Linhas.size(), 1u);
    EXPECT_EQ(p.InclusaoMensagem(p.IncluirParcela()),
              "Valor máximo das parcelas é '100,00',\r\nNão pode incluir novas parcelas!");
    p.Linhas[0].Vl_Devi = M("60");
    ASSERT_EQ(p.IncluirParcela(), TEncomendaParcelaInclusao::Incluida);
    ASSERT_EQ(p.Linhas.size(), 2u);
    EXPECT_EQ(p.Linhas[1].Parcela, "002");
    EXPECT_EQ(p.Linhas[1].Vl_Devi, M("40"));
    EXPECT_EQ(p.Linhas[1].Dta_Venci, shell::vDataHoje + 30) << "30 days after the latest due date";
    EXPECT_EQ(p.Linhas[1].Vl_Pago, Currency());

    p.Linhas[0].Vl_Devi = M("70");
    EXPECT_EQ(p.IncluirParcela(), TEncomendaParcelaInclusao::SemFalta);
    EXPECT_EQ(p.InclusaoMensagem(TEncomendaParcelaInclusao::SemFalta), "");
    EXPECT_EQ(p.Linhas.size(), 2u);

    p.ApagarParcela(0);
    EXPECT_EQ(p.Linhas[0].Parcela, "001");
    p.ApagarParcela(0);
    ASSERT_TRUE(p.Linhas.empty());
    // Every row removed: the new one falls due 30 days after the business date.
    ASSERT_EQ(p.IncluirParcela(), TEncomendaParcelaInclusao::Incluida);
    EXPECT_EQ(p.Linhas[0].Parcela, "001");
    EXPECT_EQ(p.Linhas[0].Dta_Venci, shell::vDataHoje + 30);
    EXPECT_EQ(p.Linhas[0].Vl_Devi, M("100"));

    TEncomendaParcelas tres = Carregadas(3, {30, 60, 90});
    EXPECT_EQ(tres.InclusaoMensagem(tres.IncluirParcela()),
              "Quantidade de parcelas máxima é '3',\r\nNão pode incluir novas parcelas!");
}

TEST_F(Parcelas, ConferenciaDaQuantidadeEDoTotal)
{
    TEncomendaParcelas p = Carregadas(2, {30, 60});
    EXPECT_EQ(p.Conferir(), TEncomendaParcelasConferencia::Aceita);
    p.Linhas[1].Vl_Devi += M("0,01");
    EXPECT_EQ(p.Conferir(), TEncomendaParcelasConferencia::TotalDiferente);
    p.Linhas[1].Vl_Devi -= M("0,01");
    p.Linhas.push_back(p.Linhas[1]);
    p.Linhas[2].Vl_Devi = M("0,01");
    p.Linhas[1].Vl_Devi -= M("0,01");
    EXPECT_EQ(p.Conferir(), TEncomendaParcelasConferencia::QuantidadeMaxima);

    // A condition without installments proposes one, and one is then allowed: the dialog can be confirmed.
    TEncomendaParcelas zero = Carregadas(0, {});
    ASSERT_EQ(zero.Linhas.size(), 1u);
    EXPECT_EQ(zero.Conferir(), TEncomendaParcelasConferencia::Aceita);

    const struct {
        const char *digitado, *guardado;
        bool fica;
    } linhas[] = {{"-25", "25", true}, {"25", "25", true}, {"0", "0", false}};
    for (const auto& c : linhas) {
        TEncomendaParcelaLinha l;
        l.Vl_Devi = M(c.digitado);
        EXPECT_EQ(TEncomendaParcelas::LinhaAjustar(l), c.fica) << c.digitado;
        EXPECT_EQ(l.Vl_Devi, M(c.guardado)) << c.digitado;
    }
}

TEST_F(Parcelas, GravacaoPeloNumeroDoPedidoNaTransacaoDeQuemChama)
{
    TEncomendaParcelas p = Carregadas(3, {30, 60, 90});
    ASSERT_TRUE(Gravar(p, true));
    ASSERT_EQ(Rece01().size(), 3u);
    // Rolled back by the caller: nothing of it stays.
    p.Linhas.pop_back();
    ASSERT_TRUE(Gravar(p, false));
    EXPECT_EQ(Rece01().size(), 3u);
    // Every row removed: the order keeps none of the old ones.
    p.Linhas.clear();
    ASSERT_TRUE(Gravar(p, true));
    EXPECT_TRUE(Rece01().empty());
}

} // namespace uEncomendasJuxParcelas_teste
