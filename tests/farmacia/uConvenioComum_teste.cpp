#include "apoio/GravadorMensagens.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uDmFuncional.h"
#include "farmacia/uDmTrnCentre.h"
#include "farmacia/uDmVidaLink.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

using namespace farmacia;

Currency M(const char* texto) { return Currency::Ler(texto); }

void UmaLinha(TDataSet& ds)
{
    ds.Append();
    ds.Fields(0).AsString("1");
    ds.Post();
}

class Convenios : public ::testing::Test {
protected:
    GravadorMensagens gravador;
    TDmTrnCentre trn{nullptr};
    TDmEPharmaWeb epharma{nullptr};
    TDmVidaLink vidalink{nullptr};
    TDmFuncional funcional{nullptr};

    struct Modulo {
        const char* programa;
        TDataSet* consulta;
        std::function<bool()> iniciar;
        std::function<bool(bool)> consultaFeita;
        std::function<void()> marcarConsulta;  // as the program's answer would
    };
    std::vector<Modulo> Modulos()
    {
        return {
            {"TrnCentre", &trn.CdsConsultaItem, [this] { return trn.Iniciar(nullptr); },
             [this](bool m) { return trn.ConsultaFeita(nullptr, m); }, [this] { UmaLinha(trn.CdsConsulta); }},
            {"ePharma", &epharma.CdsConsultaItem, [this] { return epharma.Iniciar(nullptr); },
             [this](bool m) { return epharma.ConsultaFeita(nullptr, m); }, [this] { UmaLinha(epharma.CdsConsulta); }},
            {"Vidalink", &vidalink.CdsConsultaItem, [this] { return vidalink.Iniciar(); },
             [this](bool m) { return vidalink.ConsultaFeita(m); }, [this] { UmaLinha(vidalink.CdsConsulta); }},
            {"Funcional", &funcional.cdsConsultaItem, [this] { return funcional.Iniciar(nullptr); },
             [this](bool m) { return funcional.ConsultaFeita(nullptr, m); },
             [this] { funcional.vRealizada = true; }},
        };
    }
};

TEST_F(Convenios, VendaSemConsultaPassaSemMensagemEConsultaFeitaSoComResposta)
{
    for (auto& m : Modulos()) {
        SCOPED_TRACE(m.programa);
        gravador.Esquecer();
        EXPECT_TRUE(m.iniciar());
        EXPECT_FALSE(m.consultaFeita(true));
        EXPECT_FALSE(m.consultaFeita(false));
        EXPECT_TRUE(gravador.Caixas().empty());
        EXPECT_TRUE(m.consulta->Active());
        EXPECT_TRUE(m.consulta->IsEmpty());

        m.marcarConsulta();
        EXPECT_TRUE(m.consultaFeita(false));
        EXPECT_TRUE(gravador.Caixas().empty());
        EXPECT_TRUE(m.consultaFeita(true));
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().texto,
                  std::string("Já foi realizada a consulta do convênio ") + m.programa + "!");
        EXPECT_EQ(gravador.Ultima().largura, 500);
        EXPECT_EQ(gravador.Ultima().altura, 220);

        EXPECT_TRUE(m.iniciar());  // the next sale starts without it
        EXPECT_FALSE(m.consultaFeita(true));
        EXPECT_EQ(gravador.Caixas().size(), 1u);
    }
}

TEST_F(Convenios, PastaDeComunicacaoExigidaNaFarmaciaComImpressoraFiscal)
{
    const struct {
        bool farmacia;
        const char* possuiIf;
        const char* pasta;
        bool configurada;
    } casos[] = {
        {true, "S", "", false}, {true, "S", "   ", false}, {true, "S", "C:\\Vidalink", true},
        {true, "N", "", true},  {false, "S", "", true},    {false, "N", "", true},
    };
    const std::string aviso =
        "É necessário configurar \"Pasta de comunicação de arquivos\",\n\rConfigure o Mervan.Config!";
    for (const auto& k : casos) {
        SCOPED_TRACE(std::to_string(k.farmacia) + k.possuiIf + "[" + k.pasta + "]");
        shell::vLojaMod_FrmFarmacia = k.farmacia;
        shell::vCfg_POSSUI_IF = k.possuiIf;
        shell::vCfg_VidalinkDiretorio = k.pasta;
        gravador.Esquecer();
        UmaLinha(trn.CdsConsulta);
        EXPECT_EQ(trn.Iniciar(nullptr), k.configurada);
        EXPECT_TRUE(trn.CdsConsulta.IsEmpty());  // the sale is cleared all the same
        EXPECT_EQ(vidalink.Iniciar(), k.configurada);
        EXPECT_TRUE(epharma.Iniciar(nullptr));
        EXPECT_TRUE(funcional.Iniciar(nullptr));
        const std::vector<std::string> avisos(k.configurada ? 0 : 2, aviso);
        EXPECT_EQ(gravador.Textos(), avisos);
    }
}

TEST_F(Convenios, TabelasComOsCamposDeCadaPrograma)
{
    for (const char* campo : {"TipoAutorizacao", "Autorizao", "ConvenioPlano", "ConveneadoNome"})
        EXPECT_NE(vidalink.CdsConsulta.FindField(campo), nullptr) << campo;
    EXPECT_EQ(vidalink.CdsConsulta.FieldByName("TipoAutorizacao").Size(), 1);
    for (const char* campo : {"QTAutorizada", "PrecoClienteAReceber", "PercComissaoVidalinkReposicao"})
        EXPECT_NE(vidalink.CdsConsultaItem.FindField(campo), nullptr) << campo;
    EXPECT_EQ(vidalink.CdsConsultaItem.FindField("Status"), nullptr);
    for (TDataSet* itens : std::initializer_list<TDataSet*>{&trn.CdsConsultaItem, &epharma.CdsConsultaItem,
                                                            &funcional.cdsConsultaItem}) {
        SCOPED_TRACE(itens->Name());
        EXPECT_EQ(itens->FieldCount(), 28);
        EXPECT_EQ(itens->FieldByName("Ean").Size(), 13);
        EXPECT_EQ(itens->FieldByName("Rejeicao").DisplayLabel(), "Rejeição");
        EXPECT_EQ(itens->FieldByName("Preco").DataType(), ftCurrency);
    }
    EXPECT_NE(trn.CdsConsulta.FindField("NsuAdministradora"), nullptr);
    EXPECT_NE(funcional.cdsConsulta.FindField("Documento"), nullptr);
}

TEST_F(Convenios, ItensDaVendaSomamEmUnidadesInteiras)
{
    // qt, Pmc, PrecoDeVenda, PrecoClienteAVista, PrecoClienteAReceber, Subsidio, Reembolso
    const struct {
        double qt;
        const char *pmc, *venda, *aVista, *aReceber, *subsidio, *reembolso;
    } itens[] = {
        {2.9, "30,00", "25,1234", "10,50", "9,00", "4,25", "0,75"},
        {1, "12,00", "11,00", "3,3333", "2,00", "1,00", "0,10"},
        {0.5, "99,00", "99,00", "99,00", "99,00", "99,00", "99,00"},  // no whole unit: counts nothing
    };
    for (auto* m : {static_cast<TDmConvenioPreAuto*>(&trn), static_cast<TDmConvenioPreAuto*>(&epharma)}) {
        SCOPED_TRACE(m->Name());
        for (int venda = 0; venda < 2; ++venda) {  // a second sale starts from zero
            ASSERT_TRUE(m->IniciarVenda());
            for (const auto& i : itens)
                EXPECT_TRUE(m->VendaItem_Add(nullptr, "00001", "001", "7891000100103", "CX", i.qt, M(i.pmc),
                                             M(i.venda), M(i.aVista), M(i.subsidio), M(i.reembolso), M("5"), M("6"),
                                             M("1,25")));
            EXPECT_EQ(m->CdsVendaItem.RecordCount(), 3);
            m->CdsVendaItem.First();
            EXPECT_EQ(m->CdsVendaItem.FieldByName("Qtdade").AsInteger(), 2);
            EXPECT_EQ(m->CdsVendaItem.FieldByName("U").AsString(), "CX");
            EXPECT_EQ(m->CdsVendaItem.FieldByName("Desconto").AsCurrency(), M("1,25"));
            EXPECT_EQ(m->GetVendaSoma_PrecoLiquido(), M("61,2468"));
            EXPECT_EQ(m->GetVendaSoma_PrecoClienteAVista(), M("24,3333"));
            EXPECT_EQ(m->GetVendaSoma_Subsidio(), M("9,50"));
            EXPECT_EQ(m->GetVendaSoma_TReenbolso(), M("1,60"));
            EXPECT_EQ(m->GetVendaSoma_PrecoConvVidalink(), M("35,4333"));
        }
        m->IniciarVenda();
        EXPECT_EQ(m->GetVendaSoma_PrecoConvVidalink(), Currency());
        EXPECT_TRUE(m->CdsVendaItem.IsEmpty());
    }

    ASSERT_TRUE(vidalink.Iniciar());
    for (const auto& i : itens)
        EXPECT_TRUE(vidalink.VendaItem_Add(nullptr, "00001", "001", "7891000100103", i.qt, M(i.pmc), M(i.venda),
                                           M(i.aVista), M(i.aReceber), M(i.subsidio), M(i.reembolso), M("5"), M("6")));
    EXPECT_EQ(vidalink.GetVendaSoma_PrecoClienteAReceber(), M("20,00"));
    EXPECT_EQ(vidalink.GetVendaSoma_PrecoClienteAVista(), M("24,3333"));
    EXPECT_EQ(vidalink.getVendaSoma_Subsidio(), M("9,50"));
    EXPECT_EQ(vidalink.getVendaSoma_TReenbolso(), M("1,60"));
    EXPECT_EQ(vidalink.getVendaSoma_PrecoConvVidalink(), M("31,10"));
    vidalink.CdsVendaItem.First();
    EXPECT_EQ(vidalink.CdsVendaItem.FieldByName("PercComissaoVidalinkReposicao").AsCurrency(), M("6"));
    EXPECT_TRUE(vidalink.Finalizar());
    EXPECT_EQ(vidalink.getVendaSoma_PrecoConvVidalink(), Currency());

    ASSERT_TRUE(funcional.Iniciar(nullptr));
    EXPECT_TRUE(funcional.VendaItem_Add(nullptr, "00002", "003", "7891000100110", "UN", 3.99, M("20,00"), M("15,00")));
    funcional.cdsVendaItem.First();
    EXPECT_EQ(funcional.cdsVendaItem.FieldByName("Qtdade").AsInteger(), 3);
    EXPECT_EQ(funcional.cdsVendaItem.FieldByName("PrecoBruto").AsCurrency(), M("20,00"));
    EXPECT_EQ(funcional.cdsVendaItem.FieldByName("PrecoLiquido").AsCurrency(), M("15,00"));
    EXPECT_TRUE(funcional.cdsVendaItem.FieldByName("Preco").IsNull());
}

TEST_F(Convenios, ItemSemProdutoDaLojaRecusadoSemEntrarNaVenda)
{
    // An answer line whose barcode matched no product and grade of the store.
    for (const auto& [codprod, numero] : {std::pair{"", "001"}, {"00001", " "}}) {
        EXPECT_FALSE(trn.VendaItem_Add(nullptr, codprod, numero, "7891000100103", "CX", 1, M("10"), M("9"), M("9"),
                                       M("0"), M("0"), M("0"), M("0"), M("0")));
        EXPECT_FALSE(epharma.VendaItem_Add(nullptr, codprod, numero, "7891000100103", "CX", 1, M("10"), M("9"), M("9"),
                                           M("0"), M("0"), M("0"), M("0"), M("0")));
        EXPECT_FALSE(vidalink.VendaItem_Add(nullptr, codprod, numero, "7891000100103", 1, M("10"), M("9"), M("9"),
                                            M("9"), M("0"), M("0"), M("0"), M("0")));
        EXPECT_FALSE(funcional.VendaItem_Add(nullptr, codprod, numero, "7891000100103", "UN", 1, M("10"), M("9")));
    }
    EXPECT_TRUE(trn.CdsVendaItem.IsEmpty());
    EXPECT_TRUE(epharma.CdsVendaItem.IsEmpty());
    EXPECT_TRUE(vidalink.CdsVendaItem.IsEmpty());
    EXPECT_TRUE(funcional.cdsVendaItem.IsEmpty());
    EXPECT_EQ(trn.GetVendaSoma_PrecoConvVidalink(), Currency());
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Convenios, DocumentoFuncionalEAutorizacaoVidalink)
{
    const struct { int numero; const char* atual; const char* valor; } casos[] = {
        {0, "123", "Fcl0000123"},     // the current authorisation
        {45, "123", "Fcl0000045"},    // a number given
        {0, "1234567", "Fcl1234567"},
    };
    for (const auto& c : casos) {
        funcional.vDocumento = c.atual;
        EXPECT_EQ(funcional.DbValue_Documento(c.numero), c.valor);
    }
    funcional.vRealizada = true;
    funcional.vValorCartao = M("12,30");
    ASSERT_TRUE(funcional.Iniciar(nullptr));
    EXPECT_FALSE(funcional.ConsultaFeita(nullptr, false));
    EXPECT_EQ(funcional.vValorCartao, Currency());
    EXPECT_EQ(funcional.DbValue_Documento(0), "Fcl0000000") << "no authorisation left from the sale before";

    vidalink.CdsConsulta.Append();
    vidalink.CdsConsulta.FieldByName("Autorizao").AsString("A1B2");
    vidalink.CdsConsulta.FieldByName("TipoAutorizacao").AsString("C");
    vidalink.CdsConsulta.Post();
    EXPECT_TRUE(vidalink.ConsultaFeita(false));
    EXPECT_EQ(vidalink.CdsConsultaAutorizao().AsString(), "A1B2");
    EXPECT_EQ(vidalink.CdsConsultaTipoAutorizacao().AsString(), "C");
}

TEST_F(Convenios, EPharmaSemPlugin)
{
    EXPECT_FALSE(epharma.ePharmaExiste());
    epharma.Adm_Abrir(nullptr);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "O plug-in do ePharma não está instalado nesta estação.");
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtInformation);
}

} // namespace
