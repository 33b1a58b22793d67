#include "etiquetas/EtiquetaImprimir.h"
#include "apoio/FotosDeTeste.h"
#include "etiquetas/EtiquetaLista.h"
#include "etiquetas/uFrmEtiquetaDeCodigoDeBarras_Novo.h"
#include "plataforma/dispositivos/ACBrETQ.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace EtiquetaImprimir_teste {

using namespace etiquetas;

struct TRotulo {
    const char* codigo;
    const char* numero;
    const char* descricao;
    int quant;
};

std::string Ler(const std::string& caminhoWindows)
{
    QFile f(QString::fromStdString(CaminhoReal(caminhoWindows)));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<sem arquivo>";
}

void Acrescentar(TVirtualTable& l, const TRotulo& r)
{
    l.Append();
    l.FieldByName("CODIGO").AsString(r.codigo);
    l.FieldByName("NUMERO").AsString(r.numero);
    l.FieldByName("DESCRICAO").AsString(r.descricao);
    l.FieldByName("REFE").AsString(std::string("R") + r.codigo);
    l.FieldByName("COR").AsString("AZUL");
    l.FieldByName("Grupo").AsString("007");
    l.FieldByName("QUANT").AsInteger(r.quant);
    l.FieldByName("PRECO").AsCurrency(Currency::DeDouble(12.5));
    l.FieldByName("PrecoPromocaional").AsCurrency(Currency::DeDouble(9.9));
    l.FieldByName("PrecoAtacado").AsCurrency(Currency::DeDouble(8));
    l.Post();
}

// The stored three-across model of the shop that prints description, code-and-grade barcode and price.
TEtiquetaModelo ModeloTresPorLinha(const std::string& pDescricao = "Loja três por linha")
{
    TEtiquetaModelo m;
    m.Id = 7;
    m.Descricao = pDescricao;
    m.QtEtqPorLinha = 3;
    m.ComandoConfiguracao = "N";
    m.ComandoQtLinha = "P<QtEtiq>";
    const char* x[] = {"35", "315", "605"};
    const char* xb[] = {"65", "355", "645"};
    int ordem = 1;
    for (int n = 1; n <= 3; ++n) {
        const std::string a = x[n - 1], b = xb[n - 1];
        m.Itens.push_back({ordem++, n, "A" + a + ",1,0,2,1,1,N", "<Descricao>", 1, 18});
        m.Itens.push_back({ordem++, n, "A" + a + ",31,0,2,1,1,N", "<Descricao>", 19, 18});
        m.Itens.push_back({ordem++, n, "B" + b + ",51,0,2,2,5,60,N", "<Codigo>", 1, 8});
        m.Itens.push_back({ordem++, n, "A" + b + ",119,0,3,1,1,N", "<Codigo>", 1, 8});
        m.Itens.push_back({ordem++, n, "A" + b + ",138,0,3,1,1,N", "<Preco>", 1, 8});
    }
    return m;
}

TEtiquetaImpressao Impressao(TEtiquetaPrecoEscolha pPreco = TEtiquetaPrecoEscolha::Venda)
{
    TEtiquetaImpressao imp;
    imp.ModeloId = 7;
    imp.ParcelaQt = 1;
    imp.Preco = pPreco;
    imp.DataHoje = EncodeDate(2026, 12, 31);
    return imp;
}

class ImpressaoDeEtiquetas : public AmbienteWindows {
protected:
    void SetUp() override { EtiquetaLista_CriarCampos(m_lista); }
    std::vector<int> Copias() const
    {
        std::vector<int> r;
        for (const TEtiquetaLinha& l : m_linhas.vtTempFinal)
            r.push_back(l.Etiq[0].QUANT);
        return r;
    }
    // The lines of one label of the model, its position's commands.
    static std::string Rotulo(int n, const std::string& d1, const std::string& d2, const std::string& codigo,
                              const std::string& preco)
    {
        const char* x[] = {"35", "315", "605"};
        const char* xb[] = {"65", "355", "645"};
        const std::string a = x[n - 1], b = xb[n - 1];
        return "A" + a + ",1,0,2,1,1,N,\"" + d1 + "\"\r\nA" + a + ",31,0,2,1,1,N" + (d2.empty() ? "" : ",\"" + d2 + "\"") +
               "\r\nB" + b + ",51,0,2,2,5,60,N,\"" + codigo + "\"\r\nA" + b + ",119,0,3,1,1,N,\"" + codigo +
               "\"\r\nA" + b + ",138,0,3,1,1,N" + (preco.empty() ? "" : ",\"" + preco + "\"");
    }

    TVirtualTable m_lista;
    TEtiquetaLinhasImpressas m_linhas;
};

TEST_F(ImpressaoDeEtiquetas, RotulosAgrupadosEmLinhasECopias)
{
    const struct {
        const char* caso;
        std::vector<TRotulo> lista;
        int porLinha;
        std::vector<int> aux, copias;
    } casos[] = {
        {"25 of one grade, 3 a row", {{"000123", "01", "CAMISA", 25}}, 3, {9}, {8, 1}},
        {"40 of one grade", {{"000123", "01", "CAMISA", 40}}, 3, {14}, {10, 3, 1}},
        {"rows at 0 or less print nothing",
         {{"000123", "01", "CAMISA", 0}, {"000124", "01", "BLUSA", -2}, {"000125", "01", "SAIA", 2}}, 3, {1}, {1}},
        {"a row joins the equal printed row past a different one",
         {{"000123", "01", "CAMISA", 2}, {"000124", "01", "BLUSA", 1}, {"000123", "01", "CAMISA", 2}}, 1, {5}, {4, 1}},
        {"two a row, pairs that differ stay apart",
         {{"000123", "01", "CAMISA", 2}, {"000124", "01", "BLUSA", 1}, {"000123", "01", "CAMISA", 2}}, 2, {3},
         {1, 1, 1}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        m_lista.EmptyTable();
        for (const TRotulo& r : c.lista)
            Acrescentar(m_lista, r);
        MontarLinhas(m_lista, c.porLinha, TEtiquetaPrecoEscolha::Venda, m_linhas);
        EXPECT_EQ(int(m_linhas.vtTempAux.size()), c.aux[0]);
        EXPECT_EQ(Copias(), c.copias);
    }

    // Two a row, three of grade A then one of B: (A, A) and (A, B), position 2 of the second row is B.
    m_lista.EmptyTable();
    Acrescentar(m_lista, {"000123", "01", "CAMISA", 3});
    Acrescentar(m_lista, {"000123", "02", "CAMISA G", 1});
    MontarLinhas(m_lista, 2, TEtiquetaPrecoEscolha::Promocao, m_linhas);
    ASSERT_EQ(m_linhas.vtTempFinal.size(), 2u);
    const TEtiquetaLinha& b = m_linhas.vtTempFinal[1];
    EXPECT_EQ(b.Etiq[0].NUMERO, "01");
    EXPECT_EQ(b.Etiq[1].NUMERO, "02");
    EXPECT_EQ(b.Etiq[1].DESCRICAO, "CAMISA G");
    EXPECT_EQ(b.Etiq[1].PRECO, Currency::DeDouble(9.9));
    EXPECT_EQ(b.Etiq[2].CODIGO, "");
    EXPECT_EQ(b.Etiq[2].QUANT, 0);
    MontarLinhas(m_lista, 2, TEtiquetaPrecoEscolha::NaoImprime, m_linhas);
    EXPECT_EQ(m_linhas.vtTempFinal[0].Etiq[0].PRECO, Currency());
    EXPECT_EQ(m_linhas.vtTempFinal[0].Etiq[0].PrecoAtacado, Currency::DeDouble(8));
}

TEST_F(ImpressaoDeEtiquetas, ModeloGravadoEscritoNaPortaComoArquivo)
{
    Acrescentar(m_lista, {"000123", "01", "CAMISA POLO MANGA CURTA AZUL", 25});
    MontarLinhas(m_lista, 3, TEtiquetaPrecoEscolha::Venda, m_linhas);
    const TEtiquetaModelo m = ModeloTresPorLinha();
    EXPECT_EQ(ImprimirModelo(m, m_linhas, Impressao(), "LPT1"), "");
    const std::string r = Rotulo(1, "CAMISA POLO MANGA", "CURTA AZUL", "00012301", "12,50");
    const std::string linha3 = r + "\r\n" + Rotulo(2, "CAMISA POLO MANGA", "CURTA AZUL", "00012301", "12,50") +
                               "\r\n" + Rotulo(3, "CAMISA POLO MANGA", "CURTA AZUL", "00012301", "12,50");
    const std::string esperado = "N\r\n" + linha3 + "\r\nP8\r\nN\r\n" + r + "\r\nP1\r\nN\r\n";
    EXPECT_EQ(Ler("C:\\Mervan\\Portas\\LPT1"), esperado);

    // A drive path is a file too, and a text leaves in the Windows code page; a second print adds to it.
    m_lista.EmptyTable();
    Acrescentar(m_lista, {"000123", "01", "PÃO", 1});
    MontarLinhas(m_lista, 3, TEtiquetaPrecoEscolha::NaoImprime, m_linhas);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ImprimirModelo(m, m_linhas, Impressao(TEtiquetaPrecoEscolha::NaoImprime), "d:\\etq\\saida.prn"), "");
    // "Não Imprime Preço": the price line is left out, the line break before it stays.
    const std::string uma = "N\r\nA35,1,0,2,1,1,N,\"P\xC3O\"\r\nA35,31,0,2,1,1,N\r\nB65,51,0,2,2,5,60,N,\"00012301\"\r\n"
                            "A65,119,0,3,1,1,N,\"00012301\"\r\n\r\nP1\r\nN\r\n";
    EXPECT_EQ(Ler("D:\\etq\\saida.prn"), uma + uma);
}

TEST_F(ImpressaoDeEtiquetas, PeloComponenteAUltimaLinhaLevaAsCopias)
{
    Acrescentar(m_lista, {"000123", "01", "CAMISA", 4});
    MontarLinhas(m_lista, 3, TEtiquetaPrecoEscolha::Venda, m_linhas);
    const TEtiquetaModelo m = ModeloTresPorLinha();
    const TEtiquetaFluxo f = EtiquetaImprimir_Fluxo(m, m_linhas.vtTempFinal, Impressao(), true);
    const std::string r1 = Rotulo(1, "CAMISA", "", "00012301", "12,50");
    const std::string tres =
        r1 + "\r\n" + Rotulo(2, "CAMISA", "", "00012301", "12,50") + "\r\n" + Rotulo(3, "CAMISA", "", "00012301", "12,50");
    EXPECT_EQ(f.Texto, "N\r\n" + tres + "\r\nP1\r\nN\r\n" + r1 + "\r\n\r\n");
    EXPECT_EQ(f.Copias, 1);

    // "COM1" is no file port: the component writes it, its start dropped, its print command at the end.
    EXPECT_FALSE(EtiquetaImprimir_PortaEhArquivo("COM1"));
    EXPECT_EQ(ImprimirModelo(m, m_linhas, Impressao(), "COM1"), "");
    EXPECT_EQ(Ler("C:\\Mervan\\Portas\\COM1"), "I8,1,001\r\nD10\r\nR80,0\r\n" + f.Texto + "\r\nP1\r\n");
}

TEST_F(ImpressaoDeEtiquetas, ModeloZplEQuantidadeEmBranco)
{
    Acrescentar(m_lista, {"000123", "01", "CAMISA", 2});
    Acrescentar(m_lista, {"000124", "01", "BLUSA", 1});
    TEtiquetaModelo zpl;
    zpl.Descricao = "Zebra [ZPL]";
    zpl.QtEtqPorLinha = 1;
    zpl.ComandoConfiguracao = "^XA";
    zpl.ComandoQtLinha = "^PQ<QtEtiq>^XZ";
    zpl.Itens = {{1, 1, "^FO20,10^A0N,30,30^FD", "<Descricao>", 1, 20}, {2, 1, "^FS", "", 1, 0}};
    MontarLinhas(m_lista, 1, TEtiquetaPrecoEscolha::Venda, m_linhas);
    EXPECT_EQ(EtiquetaImprimir_Fluxo(zpl, m_linhas.vtTempFinal, Impressao(), false).Texto,
              "^XA\r\n^FO20,10^A0N,30,30^FDCAMISA\r\n^FS\r\n^PQ2^XZ\r\n\r\n^FO20,10^A0N,30,30^FDBLUSA\r\n^FS\r\n"
              "^PQ1^XZ\r\n\r\n");
    // A blank quantity command prints no row: the setup and the closing line break.
    zpl.ComandoQtLinha = "  ";
    EXPECT_EQ(EtiquetaImprimir_Fluxo(zpl, m_linhas.vtTempFinal, Impressao(), false).Texto, "^XA\r\n\r\n");
    zpl.ComandoConfiguracao = "";
    EXPECT_EQ(EtiquetaImprimir_Fluxo(zpl, m_linhas.vtTempFinal, Impressao(), true).Texto, "\r\n");
}

TEST_F(ImpressaoDeEtiquetas, PortaQueNaoGravaNomeiaAPortaEOErro)
{
    // A file where the port's folder should be: the port cannot be opened.
    QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan")));
    QFile bloqueio(QString::fromStdString(RaizMervan() + "/Z"));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    Acrescentar(m_lista, {"000123", "01", "CAMISA", 1});
    MontarLinhas(m_lista, 3, TEtiquetaPrecoEscolha::Venda, m_linhas);
    const std::string erro = ImprimirModelo(ModeloTresPorLinha(), m_linhas, Impressao(), "Z:\\etq\\saida.prn");
    EXPECT_EQ(erro.rfind("Falha ao gravar \"Z:\\etq\\saida.prn\".\r\n\r\n", 0), 0u) << erro;
    EXPECT_GT(erro.size(), std::string("Falha ao gravar \"Z:\\etq\\saida.prn\".\r\n\r\n").size());
    EXPECT_EQ(m_lista.RecordCount(), 1);
    // Through the component the reason names the printer's queue.
    const std::string fila = ImprimirModelo(ModeloTresPorLinha(), m_linhas, Impressao(), "Etiquetadora Loja");
    EXPECT_NE(fila.find("Etiquetadora Loja"), std::string::npos) << fila;
}

TEST_F(ImpressaoDeEtiquetas, FolhaA4ComAsCopiasDeCadaLinha)
{
    Acrescentar(m_lista, {"000123", "01", "CAMISA", 3});
    Acrescentar(m_lista, {"000124", "02", "BLUSA", 0});
    Acrescentar(m_lista, {"000125", "03", "SAIA", -1});
    Acrescentar(m_lista, {"000126", "04", "MEIA", 1});
    const std::vector<TFolhaEtiqueta> f = EtiquetaImprimir_FolhaA4(m_lista);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].CodigoBarras, "00012301");
    EXPECT_EQ(f[2].Descricao, "CAMISA");
    EXPECT_EQ(f[3].CodigoBarras, "00012604");
    EXPECT_EQ(f[3].Refe, "R000126");
    EXPECT_EQ(f[3].Cor, "AZUL");
}

// The label page's print buttons on a real screen and database.
class TelaDeImpressao : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        m_portaAntes = shell::vCfg_Porta_ImpressoraEtiqueta;
        f.reset(NovoForm<TFrmEtiquetaDeCodigoDeBarras_Novo>(nullptr));
        if (!f->DBLookupComboBox1 || !f->rgImpPreco || !f->c_codprod)
            return;
        if (f->cdsModeloEtiqueta.FieldCount() == 0)
            EtiquetaModelos_CriarTabelas(f->cdsModeloEtiqueta, f->cdsModeloEtiquetaItem);
        EtiquetaModelo_ParaTabela(ModeloTresPorLinha(), f->cdsModeloEtiqueta, f->cdsModeloEtiquetaItem);
        f->DBLookupComboBox1->Items().Clear();
        for (f->cdsModeloEtiqueta.First(); !f->cdsModeloEtiqueta.Eof(); f->cdsModeloEtiqueta.Next())
            f->DBLookupComboBox1->Items().Add(f->cdsModeloEtiqueta.FieldByName("Descricao").AsString());
        f->DBLookupComboBox1->ItemIndex(-1);
    }
    void TearDown() override
    {
        f.reset();
        shell::vCfg_Porta_ImpressoraEtiqueta = m_portaAntes;
        ComOsMestres::TearDown();
    }
    void Escolher()
    {
        f->DBLookupComboBox1->ItemIndex(f->DBLookupComboBox1->Items().Count() - 1);
    }

    std::unique_ptr<TFrmEtiquetaDeCodigoDeBarras_Novo> f;
    std::string m_portaAntes;
    ModalTeste::Escopo escopo;
};

TEST_F(TelaDeImpressao, ChecagensPortaQueFalhaEListaEsvaziadaNoSim)
{
    if (!f->DBLookupComboBox1 || !f->rgImpPreco || !f->c_codprod)
        GTEST_SKIP() << "the label page's controls are not built on this screen yet";
    f->btnImprimirClick(nullptr);
    Escolher();
    f->btnImprimirA4Click(nullptr);
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Modelo de etiqueta não foi selecionado!",
                                                           "Não foi selecionado nenhum produto  a ser impresso!"}));
    EXPECT_EQ(gravador.Caixas()[0].largura, 500);
    gravador.Esquecer();

    Acrescentar(f->cdsEtiquetas, {"000123", "01", "CAMISA", 2});
    QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan")));
    QFile bloqueio(QString::fromStdString(RaizMervan() + "/Z"));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    shell::vCfg_Porta_ImpressoraEtiqueta = "Z:\\etq.prn";
    gravador.Responder(core::tmbOk).Responder(core::tmbNao);
    f->btnImprimirClick(nullptr);
    ASSERT_EQ(gravador.Caixas().size(), 2u);
    EXPECT_EQ(gravador.Caixas()[0].texto.rfind("Falha ao gravar \"Z:\\etq.prn\".", 0), 0u) << gravador.Caixas()[0].texto;
    EXPECT_EQ(gravador.Caixas()[1].texto, "Impressão ok?");
    EXPECT_EQ(gravador.Caixas()[1].largura, 400);
    EXPECT_EQ(f->cdsEtiquetas.RecordCount(), 1) << "the list stays for another print";
    EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheet1);
    gravador.Esquecer();

    shell::vCfg_Porta_ImpressoraEtiqueta = "LPT1";
    gravador.Responder(core::tmbSim);
    f->btnImprimirClick(nullptr);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Impressão ok?"});
    EXPECT_TRUE(f->cdsEtiquetas.IsEmpty());
    const std::string impresso = Ler("C:\\Mervan\\Portas\\LPT1");
    EXPECT_EQ(impresso.rfind("N\r\nA35,1,0,2,1,1,N,\"CAMISA\"", 0), 0u) << impresso;
    EXPECT_NE(impresso.find("A315,1,0,2,1,1,N,\"CAMISA\""), std::string::npos);
    EXPECT_NE(impresso.find("\r\nP1\r\nN\r\n"), std::string::npos);
}

TEST_F(TelaDeImpressao, FotosDosGruposGuardadasNaImpressora)
{
    GravarCadFoto(shell::DMMaster->IBServer, 1, "GRUP01", "007", JpegDeTeste(16, 4));
    GravarCadFoto(shell::DMMaster->IBServer, 2, "GRUP01", "008", "não é jpeg");
    TVirtualTable lista;
    EtiquetaLista_CriarCampos(lista);
    Acrescentar(lista, {"000123", "01", "CAMISA", 1});
    Acrescentar(lista, {"000124", "01", "BLUSA", 1});
    lista.Last();
    lista.Edit();
    lista.FieldByName("Grupo").AsString("008");
    lista.Post();
    Acrescentar(lista, {"000125", "01", "SAIA", 1});
    TEtiquetaModelo m = ModeloTresPorLinha("Fotos [ZPL]");
    TACBrETQ etq;
    CarregarFotosDosGrupos(shell::DMMaster->IBServer, etq, m, lista, "LPT3");
    EXPECT_EQ(Ler("C:\\Mervan\\Portas\\LPT3"), "<sem arquivo>") << "no item prints the group's picture";
    m.Itens.push_back({16, 2, "^FO10,10^XG", "<GrupoFoto>", 1, 0});
    CarregarFotosDosGrupos(shell::DMMaster->IBServer, etq, m, lista, "LPT3");
    EXPECT_FALSE(etq.Ativo());
    // Group 007 once (a red 16 x 4 picture, dark enough to be black: 2 bytes a row, every bit set); the bytes of
    // 008 are no picture.
    EXPECT_EQ(Ler("C:\\Mervan\\Portas\\LPT3"), "~DGR:007.GRF,8,2,FFFFFFFFFFFFFFFF\r\n");
}

} // namespace EtiquetaImprimir_teste
