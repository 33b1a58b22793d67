/*
 * Checks the two printed forms of a transfer, the receipt of 40 or 48 columns and the A4 report,
 * against one transfer that has a fractional quantity. The receipt is first built directly from
 * the stored rows and compared line by line, then printed through the screen's button into an
 * emulated printer whose jobs can be counted. The report takes its items from the list loaded by
 * the rules object, is exported to PDF and read back as text, and is finally previewed from the
 * same button. Station settings held in global variables decide which form the button produces and
 * how many copies come out.
 */
#include "estoque/uTransferenciaDeProdutosImpressao.h"
#include "core/bibliotecaTexto.h"
#include "estoque/TransferenciaDaDemo.h"
#include "estoque/uFrmTransferenciaDeProdutosRegras.h"
#include "estoque/uRelatPedidoDeTransferencia.h"
#include "fiscal/ReciboDeTeste.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "shell/uConfiguracaoEstacao.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;
using Linhas = std::vector<std::string>;

// The demo transfer with its size 002 at 1.5: 2 x 38 + 1.5 x 38.
class ImpressaoDaTransferencia : public estoque_teste::TransferenciaDaDemo {
protected:
    // The base has to run first because it provides the database that the update changes. The
    // update has no TIPO condition, so every row of size 002 in this transfer gets 1.5. The copies
    // are reset here because another test moves that global through 2, 0 and 1.
    void SetUp() override
    {
        TransferenciaDaDemo::SetUp();
        mestre->Escrever("update MOVI01 set QTDADE = 1.5 where PEDIDO = '01T0000001' and NUMERO = '002'");
        shell::vCfg_COPIAS_ORCAMENTO = 1;
        shell::vEmpresa = "LOJAS DEMONSTRAÇÃO LTDA";
    }
    // The header texts are handed to the receipt by the caller, while the items are read from the
    // database by this order number. Pedido must therefore stay the number the fixture updates, or
    // the expected lines and sums no longer match.
    static TTransferencia40colDocumento Documento()
    {
        TTransferencia40colDocumento d;
        d.Pedido = "01T0000001";
        d.LojaOrigem = "01";
        d.NomeOrigem = "LOJA 01 - CENTRO";
        d.LojaDestino = "02";
        d.NomeDestino = "LOJA 02 - CAMPINAS";
        d.Obs = "Reposição da vitrine";
        d.Pontual = "17";
        return d;
    }
    // Finds the first line that contains the text anywhere, not an exact match. It gives -1 when
    // there is none, so the result must be checked before it is cast to size_t and used as an
    // index.
    static int Indice(const Linhas& l, const std::string& texto)
    {
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].find(texto) != std::string::npos)
                return int(i);
        return -1;
    }
    TImpressoraReciboEmuladorEscopo impressora;
};

// The columns follow the width; the items are read from the rows as stored, their line totals and sums too.
TEST_F(ImpressaoDaTransferencia, ColunasPelaLarguraEValoresDasLinhasGravadas)
{
    // The quantity column of the items has no decimals, so 1.5 prints as 2, while the line total
    // still comes from the stored quantity: 1.5 x 38 = 57,00. The total line does show the
    // decimals, 2 + 1.5 = 3,5.
    const struct {
        int w;
        bool valores;
        std::vector<std::string> esperado;  // title, the two items, the total (empty: none)
    } casos[] = {
        {48, true, {"CODIGO   DESCRICAO           QT.  UNIT.    TOTAL ",
                    "00010001 CAMISA POLO PIQUET    2  38,00    76,00 ",
                    "00010002 CAMISA POLO PIQUET    2  38,00    57,00 ",
                    " TOTAL DA TRANSF :    3,5         133,00"}},
        {40, true, {"CODIGO   DESCRICAO   QT.  UNIT.    TOTAL ", "00010001 CAMISA POLO   2  38,00    76,00 ",
                    "00010002 CAMISA POLO   2  38,00    57,00 ", "TOTAL DA TRANSF :    3,5         133,00"}},
        {48, false, {"CODIGO   DESCRICAO           QT.", "00010001 CAMISA POLO PIQUET    2",
                     "00010002 CAMISA POLO PIQUET    2", ""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.w) + (c.valores ? " com valores" : " sem valores"));
        TTransferencia40col t(shell::DMMaster->IBServer, c.w, c.valores);
        // The description gets what the width leaves after 28 columns: 20 at width 48, where
        // "CAMISA POLO PIQUET" fits, and 12 at width 40, where it is cut to "CAMISA POLO". The
        // room is the same with or without values.
        EXPECT_EQ(t.wDescricao, c.w - 28);
        const Linhas l = Recibo_Linhas(t.Montar(nullptr, "01", Documento(), EncodeDate(2026, 3, 14),
                                                EncodeTime(9, 5, 0)));
        const std::string separador = core::RepeteTexto("-", c.w);
        const int titulo = Indice(l, "CODIGO");
        // At least 1, not 0: this rules out the -1 of a missing title and also makes the line
        // before it, read below, a valid index.
        ASSERT_GE(titulo, 1);
        EXPECT_NE(l[size_t(titulo)].find(c.esperado[0]), std::string::npos) << l[size_t(titulo)];
        EXPECT_EQ(l[size_t(titulo - 1)], separador);
        EXPECT_EQ(l[size_t(titulo + 1)], separador);
        EXPECT_EQ(l[size_t(titulo + 2)], c.esperado[1]);
        EXPECT_EQ(l[size_t(titulo + 3)], c.esperado[2]);
        EXPECT_EQ(l[size_t(titulo + 4)], separador);
        EXPECT_EQ(Recibo_Comecam(l, "TRANSF..: 01T0000001 Data:14/03/2026 09:05"), 1);
        EXPECT_EQ(Recibo_Comecam(l, "ORIGEM..: 01 LOJA 01 - CENTRO"), 1);
        // The destination is padded to w - 15 columns, 33 or 25, so its 21 characters are followed
        // by 12 or 4 blanks.
        EXPECT_EQ(Recibo_Comecam(l, "DESTINO.: " + core::CompletaEspacosDireita("02 LOJA 02 - CAMPINAS", c.w - 15)), 1);
        EXPECT_EQ(Recibo_Comecam(l, "OBS.....: Reposição da vitrine"), 1);
        EXPECT_EQ(Recibo_Comecam(l, "NºControle: 17"), 1);
        EXPECT_EQ(Recibo_Contem(l, "TOTAL DA TRANSF"), c.valores);
        // The total line exists only with values. It comes after the title, a separator, the two
        // items and another separator, hence the offset of 5.
        if (c.valores)
            EXPECT_EQ(l[size_t(titulo + 5)], c.esperado[3]);
        // The sums are read after Montar and hold in the case without values too, where they are
        // computed but not printed.
        EXPECT_DOUBLE_EQ(t.SomaQtde, 3.5);
        EXPECT_DOUBLE_EQ(t.SomaTotal, 133);
        // The three signature blocks and the line that the print is no fiscal document.
        for (const char* legenda : {"Motorista/Transportador", "Recebedor", "Gerente"})
            EXPECT_TRUE(Recibo_Contem(l, legenda)) << legenda;
        EXPECT_EQ(Recibo_Comecam(l, core::CentralizaTexto("NAO E VALIDO COMO DOCUMENTO FISCAL", c.w)), 1);
    }
}

// The screen's button: copies on the receipt printer, no copies configured, no printer, no transfer loaded.
TEST_F(ImpressaoDaTransferencia, BotaoImprimeAsCopiasNaImpressoraDeRecibos)
{
    // Must come before the screen opens: the box starts ticked on this station and unticked when
    // the drive is 0, as in the last test.
    Recibo_EstacaoTermica();
    shell::vCfg_COPIAS_ORCAMENTO = 2;
    NaTransferencia([this](TfrmTransferenciaDeProdutos& f) {
        ASSERT_TRUE(f.CheckBox1->Checked());
        ModalTeste::Clicar(*f.TbImprimir);
        // An ASSERT inside the lambda leaves only the lambda, so the screen is still closed in the
        // normal way.
        ASSERT_EQ(impressora->Trabalhos().size(), 2u);
        EXPECT_EQ(impressora->Trabalhos()[0], impressora->Trabalhos()[1]);
        const Linhas l = Recibo_Linhas(impressora->Trabalhos()[0]);
        EXPECT_TRUE(Recibo_Contem(l, "TRANSF..: 01T0000001")) << l.size();
        EXPECT_TRUE(Recibo_Contem(l, "00010002 CAMISA POLO PIQUET    2  38,00    57,00")) << l.size();
        EXPECT_TRUE(gravador.Caixas().empty());

        shell::vCfg_COPIAS_ORCAMENTO = 0;
        ModalTeste::Clicar(*f.TbImprimir);
        EXPECT_EQ(gravador.Ultima().texto, "É necessário configurar \"Nº de cópias do Orçamento\" maior que 0,\n\r"
                                           "Configure o Mervan.Config!");
        EXPECT_EQ(impressora->Trabalhos().size(), 2u);

        // A station without a receipt printer prints nothing and says nothing.
        shell::vCfg_COPIAS_ORCAMENTO = 1;
        shell::vCfg_NFePrint_Drive = 0;
        // Clears the warning about the copies, so that the empty list below speaks only for the
        // call that follows.
        gravador.Esquecer();
        f.Imprimetransferencia40col(&f);
        EXPECT_EQ(impressora->Trabalhos().size(), 2u);
        EXPECT_TRUE(gravador.Caixas().empty());

        // The button is hidden without a document; its handler still refuses.
        f.PesquisarTransferencia("-1");
        EXPECT_FALSE(f.TbImprimir->Visible());
        f.TbImprimirClick(f.TbImprimir);
        EXPECT_EQ(gravador.Ultima().texto, "Você deve primeiro selecionar um pedido !");
    });
}

// The A4 report keeps each quantity's decimals in its lines and sums; without values only quantities print.
TEST_F(ImpressaoDaTransferencia, RelatorioA4ComAsQuantidadesComoListadas)
{
    // Only the rows of type 3 are loaded. The transfer also has rows of type 4 for the
    // destination, which would double the count of 2 and both sums.
    TTransferenciaDeProdutosRegras regras(shell::DMMaster->IBServer);
    ASSERT_TRUE(regras.CarregarItens("01T0000001", "3"));
    TRelatPedidoDeTransferenciaCabecalho c;
    c.Pedido = "01T0000001";
    c.Data = EncodeDate(2026, 3, 14);
    c.LojaOrigem = "01";
    c.NomeOrigem = "LOJA 01 - CENTRO";
    c.LojaDestino = "02";
    c.NomeDestino = "LOJA 02 - CAMPINAS";
    c.Obs = "Reposição da vitrine";
    for (bool valores : {true, false}) {
        SCOPED_TRACE(valores);
        // The owner is declared before the report, so it is destroyed after it.
        TComponent dono(nullptr);
        TRelatPedidoDeTransferencia r(&dono);
        r.Carregar(c, regras.cdsMovi01, valores);
        EXPECT_DOUBLE_EQ(r.SomaQtdade(), 3.5);
        EXPECT_DOUBLE_EQ(r.SomaTotal(), 133);
        ASSERT_EQ(r.cdsItensDoPedido.RecordCount(), 2);
        // Both passes write to the same path, so each PDF has to be read back before the next pass
        // replaces it.
        const std::string arquivo = Temporaria() + "/pedido.pdf";
        r.QuickRep1->ExportToPDF(arquivo);
        const LeitorPdf pdf(arquivo);
        ASSERT_TRUE(pdf.Valido());
        const std::string texto = pdf.Texto();
        for (const char* esperado : {"Pedido de transferência", "LOJAS DEMONSTRAÇÃO LTDA", "01T0000001",
                                     "14/03/2026", "01 LOJA 01 - CENTRO", "02 LOJA 02 - CAMPINAS", "Reposição da vitrine",
                                     "Relação de produtos", "CAMISA POLO PIQUET", "7891000000113", "1,5", "3,5",
                                     "Recebedor", "Gerente", "Operador: GERENTE", "Versão: 1.2.3.0"})
            EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
        // One comparison covers both passes: each text must be found with values and must be
        // absent without them.
        for (const char* valor : {"P. Tranf.", "Total Transf.", "57,00", "133,00"})
            EXPECT_EQ(texto.find(valor) != std::string::npos, valores) << valor << "\n" << texto;
    }
}

// Unticked, "&Imprimir" previews the report of the screen's list.
TEST_F(ImpressaoDaTransferencia, BotaoSemOQuadroMostraORelatorio)
{
    shell::vCfg_NFePrint_Drive = 0;
    NaTransferencia([this](TfrmTransferenciaDeProdutos& f) {
        ASSERT_FALSE(f.CheckBox1->Checked());
        int paginas = 0;
        // Registered before the click because the preview opens inside it; pressing its close
        // button lets the click return. The count stays 0 if no preview appears, so the check for
        // 1 also proves that it opened.
        ModalTeste::Registrar<TQRStandardPreview>([&paginas](TQRStandardPreview& p) {
            paginas = p.Documento().PageCount();
            p.btnFechar->Click();
        });
        ModalTeste::Clicar(*f.TbImprimir);
        EXPECT_EQ(paginas, 1);
        EXPECT_TRUE(impressora->Trabalhos().empty());
        EXPECT_TRUE(gravador.Caixas().empty());
        EXPECT_EQ(f.Regras().cdsMovi01.RecordCount(), 2);
    });
}

} // namespace
