#include "nfeadm/uFrmMenuNfeAdm_NFCeResumoVendas.h"
#include "fiscal/ReciboDeTeste.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "estado/Sessao.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace uFrmMenuNfeAdm_NFCeResumoVendas_teste {

using namespace nfeadm;
using Lista = std::vector<std::string>;

// Characters of a UTF-8 text.
int Caracteres(const std::string& s)
{
    return int(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

TEST(ResumoVendas, ColunasEstreitamAteCaberNaLinha)
{
    const struct { int largura; int primeira; } casos[] = {{48, 14}, {46, 14}, {45, 13}, {40, 8}, {90, 14}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.largura);
        int l[4];
        TNFCeResumoVendas::Larguras(c.largura, l);
        EXPECT_EQ(l[0], c.primeira);
        EXPECT_EQ((std::vector<int>{l[1], l[2], l[3]}), (std::vector<int>{12, 6, 9}));
        // Every line fits the printer's width.
        EXPECT_EQ(Caracteres(TNFCeResumoVendas::Linha("Total devolução", "-1.234.567,89", "12", "Devoluções", l)),
                  std::min(c.largura, 46));
    }
    int l[4];
    TNFCeResumoVendas::Larguras(48, l);
    // A text longer than its column: a label keeps its first characters, an amount its last.
    EXPECT_EQ(TNFCeResumoVendas::Linha("Total devolução", "-1.234.567,89", "1", "Devolução ", l),
              "  Total devoluçã 1.234.567,89      1 Devolução");
}

// Store 01, February 2026: NFC-e sales authorised on time (100) and late (150), a sale with both an NF-e and an
// NFC-e, one with an NF-e only, one refused, returns, a CF-e; other store and other month left out.
class ResumoVendasBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        Recibo_EstacaoTermica();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        mestre->Escrever("insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA, RAZAO_SOCIAL) values ('01', 'CENTRO', 'S', "
                         "'LOJA MODELO LTDA')");
        Venda("V1", "01", "2026-02-02", {"30", "20"}, {{"000001", "65", "100 - Autorizado o uso da NF-e"}});
        Venda("V2", "01", "2026-02-02", {"25"}, {{"000002", "65", "150 - Autorizado o uso da NF-e, fora de prazo"}});
        Venda("V3", "01", "2026-02-03", {"10"},
              {{"000003", "65", "100 - Autorizado o uso da NF-e"}, {"000900", "55", "100 - Autorizado o uso da NF-e"}});
        Venda("V4", "01", "2026-02-04", {"15"}, {{"000901", "55", "100 - Autorizado o uso da NF-e"}});
        Venda("V5", "01", "2026-02-04", {"99"}, {{"000004", "65", "204 - Duplicidade de NF-e"}});
        Venda("V6", "02", "2026-02-04", {"99"}, {{"000005", "65", "100 - Autorizado o uso da NF-e"}});
        Venda("V7", "01", "2026-03-01", {"99"}, {{"000006", "65", "100 - Autorizado o uso da NF-e"}});
        Venda("S1", "01", "2026-02-02", {"40"}, {{"000007", "59", "06000|6000|Emitido com sucesso|"}});
        Devolucao("D1", "2026-02-02", "12", "2", "100 - Autorizado o uso da NF-e");
        Devolucao("D2", "2026-02-05", "8", "null", "150 - Autorizado o uso da NF-e, fora de prazo");
        Devolucao("D3", "2026-02-05", "50", "0", "110 - Uso denegado");
    }
    struct Nota { const char* numero; const char* modelo; const char* status; };
    void Venda(const char* pedido, const char* loja, const char* data, const std::vector<const char*>& parcelas,
               const std::vector<Nota>& notas)
    {
        mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA) values ('") + pedido + "', '1', '" +
                         data + "', '" + loja + "')");
        int n = 0;
        for (const char* valor : parcelas)
            mestre->Escrever(std::string("insert into RECE01 (PEDIDO, PARCELA, LOJA, DATA, VL_DEVI) values ('") +
                             pedido + "', '00" + std::to_string(++n) + "', '" + loja + "', '" + data + "', " + valor +
                             ")");
        for (const Nota& nota : notas)
            mestre->Escrever(std::string("insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA, XMLSTATUS) values ('") +
                             pedido + "', '" + nota.numero + "', '" + nota.modelo + "', '" + data + "', '" +
                             nota.status + "')");
    }
    void Devolucao(const char* pedido, const char* data, const char* bruto, const char* desconto, const char* status)
    {
        mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO) values ('") +
                         pedido + "', '5', '" + data + "', '01', " + bruto + ", " + desconto + ")");
        mestre->Escrever(std::string("insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA, XMLSTATUS) values ('") +
                         pedido + "', '8" + pedido + "', '55', '" + data + "', '" + status + "')");
    }
    // The printed lines from the column titles to the last total.
    Lista Tabela()
    {
        EXPECT_EQ(impressora->Trabalhos().size(), 1u);
        if (impressora->Trabalhos().empty())
            return {};
        const Lista linhas = Recibo_Linhas(impressora->Trabalhos().back());
        auto ini = std::find_if(linhas.begin(), linhas.end(),
                                [](const std::string& l) { return l.rfind("<N>  Data ", 0) == 0; });
        EXPECT_NE(ini, linhas.end());
        Lista r(ini, linhas.end());
        // Up to the footer's dashed line, the last separator before the system's line.
        while (!r.empty() && r.back().find("Total") == std::string::npos)
            r.pop_back();
        return r;
    }
    TImpressoraReciboEmuladorEscopo impressora;
};

const std::string kTracos(48, '-');

TEST_F(ResumoVendasBanco, NFCePorDiaComDevolucoesETotais)
{
    TNFCeResumoVendas r;
    ASSERT_EQ(r.Executar(nullptr, shell::DMMaster->IBServer, relNFCe, "01", EncodeDate(2026, 2, 1),
                         EncodeDate(2026, 2, 28)),
              TNFCeResumoVendas::Impresso);
    EXPECT_EQ(Tabela(), (Lista{
                            "<N>  Data                  Valor                 </N>",
                            kTracos,
                            // The late authorisation (150) counts; the refused one does not.
                            "  02/02/2026            75,00      2 Cupons   ",
                            "  02/02/2026           -10,00      1 Devolução",
                            // Counted once, through its NFC-e; the next day's NF-e alone counts through itself.
                            "  03/02/2026            10,00      1 Cupom    ",
                            "  04/02/2026            15,00      1 Cupom    ",
                            // A day of returns only; a return without discount is its gross.
                            "  05/02/2026            -8,00      1 Devolução",
                            kTracos,
                            "<N>  Total venda          100,00      4 Cupons   </N>",
                            "<N>  Total devoluçã       -18,00      2 Devoluçõe</N>",
                            "<N>  Total geral           82,00                 </N>",
                        }));
    const Lista tudo = Recibo_Linhas(impressora->Trabalhos().back());
    EXPECT_TRUE(Recibo_Contem(tudo, "DANFE NFC-e"));
    EXPECT_TRUE(Recibo_Contem(tudo, "Emissão: 01/02/2026 a 28/02/2026"));
    EXPECT_TRUE(Recibo_Contem(tudo, "Versao "));
}

TEST_F(ResumoVendasBanco, SatUmCupomSemTotalGeralEPeriodoVazio)
{
    TNFCeResumoVendas r;
    // The CF-e of the 2nd alone; the returns are the authorised return documents, also here.
    ASSERT_EQ(r.Executar(nullptr, shell::DMMaster->IBServer, relSAT, "01", EncodeDate(2026, 2, 2),
                         EncodeDate(2026, 2, 2)),
              TNFCeResumoVendas::Impresso);
    EXPECT_EQ(Tabela(), (Lista{
                            "<N>  Data                  Valor                 </N>",
                            kTracos,
                            "  02/02/2026            40,00      1 Cupom    ",
                            "  02/02/2026           -10,00      1 Devolução",
                            kTracos,
                            "<N>  Total venda           40,00      1 Cupom    </N>",
                            "<N>  Total devoluçã       -10,00      1 Devolução</N>",
                            "<N>  Total geral           30,00                 </N>",
                        }));
    EXPECT_TRUE(Recibo_Contem(Recibo_Linhas(impressora->Trabalhos().back()), "SAT"));

    // One sale alone: "Cupom " in its line and in the total, no "Total geral".
    impressora->Reiniciar();
    ASSERT_EQ(r.Executar(nullptr, shell::DMMaster->IBServer, relNFCe, "01", EncodeDate(2026, 2, 4),
                         EncodeDate(2026, 2, 4)),
              TNFCeResumoVendas::Impresso);
    EXPECT_EQ(Tabela(), (Lista{"<N>  Data                  Valor                 </N>", kTracos,
                               "  04/02/2026            15,00      1 Cupom    ", kTracos,
                               "<N>  Total venda           15,00      1 Cupom    </N>"}));

    impressora->Reiniciar();
    EXPECT_EQ(r.Executar(nullptr, shell::DMMaster->IBServer, relNFCe, "02", EncodeDate(2026, 2, 1),
                         EncodeDate(2026, 2, 3)),
              TNFCeResumoVendas::SemDados);
    EXPECT_EQ(r.Executar(nullptr, shell::DMMaster->IBServer, relNda, "01", EncodeDate(2026, 2, 3),
                         EncodeDate(2026, 2, 4)),
              TNFCeResumoVendas::SemDados);
    EXPECT_TRUE(impressora->Trabalhos().empty());
}

TEST_F(ResumoVendasBanco, DialogoDoMesAnteriorImprimeEFecha)
{
    ModalTeste::Escopo modal;
    ModalTeste::Registrar<TFrmMenuNfeAdm_NFCeResumoVendas>([](TFrmMenuNfeAdm_NFCeResumoVendas& f) {
        EXPECT_EQ(f.Caption(), "SAT - Resumo de Vendas");
        EXPECT_EQ(f.Data1->Date(), EncodeDate(2026, 2, 1));
        EXPECT_EQ(f.Data2->Date(), EncodeDate(2026, 2, 28));
        EXPECT_EQ(f.ComboLOJA->Text(), "01");
        EXPECT_TRUE(f.ComboLOJA->Enabled());
        // A day that does not exist: told, nothing run.
        f.Data2->Text("31/02/2026");
        ModalTeste::Clicar(*f.btnOK);
        EXPECT_EQ(f.ModalResult(), mrNone);
        f.Data2->Date(EncodeDate(2026, 2, 28));
        // Nothing in store 02: told, the dialog stays.
        f.ComboLOJA->ItemIndex(1);
        ModalTeste::Clicar(*f.btnOK);
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_TRUE(f.btnOK->Enabled() && f.btnCancelar->Enabled());
        f.ComboLOJA->ItemIndex(0);
        ModalTeste::Clicar(*f.btnOK);
    });
    NFCeResumoVendas_Abrir(nullptr, relSAT);
    EXPECT_EQ(gravador.Textos(), (Lista{"Data inválida!", kResumoVendasSemDados}));
    EXPECT_EQ(impressora->Trabalhos().size(), 1u);
    EXPECT_EQ(FrmMenuNfeAdm_NFCeResumoVendas, nullptr);
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
}

TEST_F(ResumoVendasBanco, ImpressaoRecusadaDeixaODialogoAberto)
{
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'ResumodoDiaPorOperador', 'S')");
    estado::sessao.V_OPERADOR = 5;
    impressora->Falhar("Impressora desligada", -1);
    gravador.Responder(core::tmbNao);
    ModalTeste::Escopo modal;
    ModalTeste::Registrar<TFrmMenuNfeAdm_NFCeResumoVendas>([](TFrmMenuNfeAdm_NFCeResumoVendas& f) {
        EXPECT_EQ(f.Caption(), "NFCe - Resumo de Vendas");
        // Fixed to the station's store.
        EXPECT_FALSE(f.ComboLOJA->Enabled());
        EXPECT_EQ(f.ComboLOJA->Text(), "01");
        ModalTeste::Clicar(*f.btnOK);
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_TRUE(f.btnOK->Enabled());
        ModalTeste::Clicar(*f.btnCancelar);
    });
    NFCeResumoVendas_Abrir(nullptr, relNFCe);
    EXPECT_TRUE(impressora->Trabalhos().empty());
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_NE(gravador.Caixas()[0].texto.find("Deseja tentar imprimir novamente?"), std::string::npos);
}

} // namespace uFrmMenuNfeAdm_NFCeResumoVendas_teste
