#include "apoio/FotosDeTeste.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaTeclas.h"
#include "estado/EmpresaPerfil.h"
#include "etiquetas/RegistroEtiquetas.h"
#include "etiquetas/uFrmEtiquetaDeCodigoDeBarras.h"
#include "etiquetas/uFrmRetiquetaFoto.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include "shell/uRegistro.h"
#include "shell/uSessao.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace etiquetas;
namespace fs = std::filesystem;
using L = TEtiquetaAntigaLayout;
using Linhas = std::vector<std::string>;

void EtiquetaAntigaTeste_Configurar(const std::string& pNome, const std::string& pValor)
{
    TRegistry r;
    r.RootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(r.OpenKey(kRegistro_ChaveEstacao, true));
    r.WriteString(pNome, pValor);
}

std::string EtiquetaAntigaTeste_Ler(const std::string& pArquivo)
{
    std::ifstream f(pArquivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The profile for one test, put back afterwards.
struct EtiquetaAntigaTeste_Perfil {
    estado::TEmpresaPerfil antes = estado::empresa;
    EtiquetaAntigaTeste_Perfil(const std::string& pIni, const std::string& pNome)
    {
        estado::empresa.vEmpresaIni = pIni;
        estado::empresa.vEmpresa = pNome;
    }
    ~EtiquetaAntigaTeste_Perfil() { estado::empresa = antes; }
};

TEST(EtiquetaAntiga_Codigo, CodigoEGradePeloTamanho)
{
    const struct { const char* texto; const char* codigo; const char* numero; } casos[] = {
        {"42", "00042", ""},          {"12345", "12345", ""},     {"456038", "00456", "038"},
        {"4560381", "04560", "381"}, {"12345678", "12345", "678"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const TEtiquetaAntigaCodigo r = EtiquetaAntiga_Codigo(c.texto);
        EXPECT_EQ(r.Codigo, c.codigo);
        EXPECT_EQ(r.Numero, c.numero);
    }
}

TEST(EtiquetaAntiga_Quantidade, SoNumeroInteiro)
{
    const struct { const char* texto; bool ok; int q; } casos[] = {
        {"5", true, 5}, {" 7 ", true, 7}, {"0", true, 0}, {"2,5", false, 0}, {"*", false, 0},
        {"", false, 0}, {"99999999999", false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        int q = -1;
        EXPECT_EQ(EtiquetaAntiga_Quantidade(c.texto, q), c.ok);
        EXPECT_EQ(q, c.q);
    }
}

TEST(EtiquetaAntiga_Promocao, AtivaEncerradaEEscolhaDoPreco)
{
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    TEtiquetaAntigaProduto p;
    p.Venda = Currency(50);
    p.Promocao = Currency(40);
    using P = TEtiquetaAntigaPreco;

    p.IniProm = EncodeDate(2026, 3, 1);
    p.FimProm = hoje;
    TEtiquetaAntigaPromocao r = EtiquetaAntiga_Promocao(p, hoje, P::Venda);
    EXPECT_TRUE(r.Ativa);
    EXPECT_EQ(r.Rotulo, "Promoção de:\n\r01/03/2026 a 14/03/2026");
    EXPECT_EQ(r.Preco, P::Promocao);
    EXPECT_EQ(r.Promocao, Currency(40));
    EXPECT_EQ(EtiquetaAntiga_Promocao(p, hoje, P::NaoImprime).Preco, P::NaoImprime);

    p.IniProm = 0;  // no start: active, but no period shown
    r = EtiquetaAntiga_Promocao(p, hoje, P::Venda);
    EXPECT_TRUE(r.Ativa);
    EXPECT_EQ(r.Rotulo, "");

    p.FimProm = hoje - 1;  // ended yesterday: the sale price under "Preço Promoção" too
    r = EtiquetaAntiga_Promocao(p, hoje, P::Promocao);
    EXPECT_FALSE(r.Ativa);
    EXPECT_EQ(r.Preco, P::Venda);
    EXPECT_EQ(r.Promocao, Currency(50));
    EXPECT_EQ(EtiquetaAntiga_Promocao(p, hoje, P::NaoImprime).Preco, P::NaoImprime);

    p.IniProm = hoje + 1;  // not started yet: the promotional price is kept, but not chosen
    p.FimProm = hoje + 5;
    r = EtiquetaAntiga_Promocao(p, hoje, P::Promocao);
    EXPECT_FALSE(r.Ativa);
    EXPECT_EQ(r.Promocao, Currency(40));
    EXPECT_EQ(r.Preco, P::Venda);
}

class EtiquetaAntigaEstacao : public AmbienteWindows {};

TEST_F(EtiquetaAntigaEstacao, PlanoPorPerfilListasEContagem)
{
    EtiquetaAntigaTeste_Configurar("EtiquetaCnpjListaA", "11.111.111/0001-11;22222222000122");
    EtiquetaAntigaTeste_Configurar("EtiquetaCnpjListaB", "33333333000133");
    EtiquetaAntigaTeste_Configurar("EtiquetaCnpjListaC", "44444444000144");
    using I = TEtiquetaAntigaImpressora;
    using F = TEtiquetaAntigaFim;
    const struct {
        const char *perfil, *nome, *cnpj;
        I imp;
        int q, n;
        std::vector<L> layouts;
        bool codigoEGrade;
        F fim;
    } casos[] = {
        {"GKQ", "GKQ MODAS", "", I::TLP, 5, 3, {L::GKQ}, true, F::CodigoCurto},
        {"QGX", "QGX", "", I::TLP, 7, 3, {L::TresAcross}, true, F::CodigoCurto},
        {"QGX", "QGX", "", I::Argox, 7, 3, {L::Argox}, true, F::Limpar},
        {"XW.", "XW.", "", I::TLP, 5, 5, {L::XWPonto}, true, F::Limpar},
        {"XW ", "XW ", "", I::TLP, 5, 5, {L::XWEspaco}, true, F::Limpar},
        {"QEZ", "QEZ", "", I::TLP, 4, 4, {L::QEZ}, true, F::LimparFocoCodigo},
        {"ZWJ", "ZWJ", "", I::TLP, 3, 3, {L::ZWJ}, true, F::CodigoCurto},
        {"KWQ", "KWQ", "", I::TLP, 4, 2, {}, true, F::CodigoCurto},
        {"KWQ", "KWQ", "", I::Argox, 4, 4, {L::Argox}, false, F::Limpar},
        {"ABC", "ZIVRA CALCADOS", "", I::TLP, 4, 4, {L::Argox}, false, F::Limpar},
        {"VQZ", "VQZ", "", I::TLP, 4, 4, {L::Argox}, false, F::Limpar},
        {"ZKX", "ZKX ZOFRE", "", I::TLP, 7, 7, {L::Zofre}, false, F::Limpar},
        {"ZKX", "ZKX", "", I::TLP, 7, 4, {}, true, F::CodigoCurto},
        {"QUV", "QUV", "", I::TLP, 3, 3, {L::Quvi}, true, F::FocoNumeroOuQtde},
        {"QZX", "QZX", "", I::TLP, 3, 3, {L::QZX}, true, F::FocoNumeroOuQtde},
        {"ZGQ", "ZGQ", "", I::TLP, 3, 3, {L::ZGQ}, true, F::CodigoCurto},
        {"ZGQ", "ZGQ", "", I::Argox, 3, 3, {L::Argox}, true, F::Limpar},
        {"-JX", "-JX", "", I::TLP, 3, 2, {L::Geral}, true, F::CodigoCurto},
        {"XHQ", "XHQ", "11111111000111", I::TLP, 6, 3, {L::XHQ, L::ListaA}, true, F::CodigoCurto},
        {"ABC", "ABC", "33.333.333/0001-33", I::TLP, 7, 3, {L::TresAcross}, true, F::CodigoCurto},
        {"-JX", "-JX", "44444444000144", I::TLP, 3, 2, {L::ListaC, L::Geral}, true, F::CodigoCurto},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + "/" + c.nome + "/" + c.cnpj + "/" + std::to_string(int(c.imp)));
        const TEtiquetaAntigaPlano p = EtiquetaAntiga_Plano(c.perfil, c.nome, c.cnpj, c.imp, c.q);
        EXPECT_EQ(p.Layouts, c.layouts);
        EXPECT_EQ(p.Quantidade, c.n);
        EXPECT_EQ(p.CodigoEGrade, c.codigoEGrade);
        EXPECT_EQ(p.Fim, c.fim);
    }
    EXPECT_FALSE(EtiquetaAntiga_CnpjNaLista('A', ""));
    EXPECT_FALSE(EtiquetaAntiga_CnpjNaLista('B', "11111111000111"));
}

TEST_F(EtiquetaAntigaEstacao, FluxoInteiroNaPortaOuNada)
{
    TEtiquetaAntigaPlano plano;
    plano.Layouts = {L::GKQ, L::ListaA};
    TEtiquetaAntigaDados d;
    d.CodigoEGrade = "00042038";

    const TEtiquetaAntigaLayoutFn antes = EtiquetaAntiga_Layout;
    EtiquetaAntiga_Layout = nullptr;
    EXPECT_THROW(EtiquetaAntiga_Bytes(plano, d), EImpressoraRecibo);
    EXPECT_EQ(EtiquetaAntiga_Bytes({}, d), "") << "nothing to print needs no layouts";

    EtiquetaAntiga_Layout = [](L l, const TEtiquetaAntigaDados& x) {
        return std::string(l == L::GKQ ? "N\r\n" : "P1\r\n") + x.CodigoEGrade + "\r\n";
    };
    const std::string bytes = EtiquetaAntiga_Bytes(plano, d);
    EXPECT_EQ(bytes, "N\r\n00042038\r\nP1\r\n00042038\r\n");

    const std::string arquivo = Temporaria() + "/porta.prn";
    EtiquetaAntiga_Escrever(arquivo, bytes);
    EXPECT_EQ(EtiquetaAntigaTeste_Ler(arquivo), bytes);
    EtiquetaAntiga_Escrever(arquivo, "");
    EXPECT_EQ(EtiquetaAntigaTeste_Ler(arquivo), bytes) << "an empty print leaves the port alone";

    const std::string ruim = arquivo + "/porta.prn";  // under a file: no folder can be made
    try {
        EtiquetaAntiga_Escrever(ruim, bytes);
        ADD_FAILURE() << "no error";
    } catch (const EImpressoraRecibo& e) {
        EXPECT_NE(e.Message().find(ruim), std::string::npos) << e.Message();
    }
    EXPECT_EQ(EtiquetaAntigaTeste_Ler(arquivo), bytes);
    EtiquetaAntiga_Layout = antes;
}

// The photo list, the report's rows and their pages.
class EtiquetaFotoTeste : public AmbienteWindows {
protected:
    void SetUp() override
    {
        lista.CriarComCampos({{"CODIGO", ftString, 20}, {"DESCRICAO", ftString, 80}, {"REFE", ftString, 50},
                              {"NUMERO", ftString, 3}, {"COR", ftString, 50}, {"QUANT", ftInteger}});
        relatorio.reset(NovoForm<TFrmRetiquetaFoto>(nullptr));
    }
    TVirtualTable lista;
    std::unique_ptr<TFrmRetiquetaFoto> relatorio;
};

TEST_F(EtiquetaFotoTeste, ArquivoDaFotoSoDeCodigoSimples)
{
    EXPECT_EQ(EtiquetaFoto_Arquivo(" 00042 "), "C:\\Mervan\\fotos\\00042.jpg");
    for (const char* ruim : {"", "..", "../x", "a\\b", "C:x", "a b", "ç1", "a/b", "x.jpg"})
        EXPECT_EQ(EtiquetaFoto_Arquivo(ruim), "") << ruim;
    EtiquetaAntigaTeste_Configurar("Pasta_FotosEtiqueta", "D:\\Fotos");
    EXPECT_EQ(EtiquetaFoto_Arquivo("A-1_b"), "D:\\Fotos\\A-1_b.jpg");
}

TEST_F(EtiquetaFotoTeste, ListaRepeteExcluiSoAGradeEImprimePaginas)
{
    const std::string descricao = "CAMISA ÇÃO @ LISTRADA MANGA LONGA 1234";  // 40 characters
    ASSERT_TRUE(EtiquetaFoto_Adicionar(lista, {"00042", descricao, "R-9", "038", "AZUL MARINHO ESCURO", 3}));
    ASSERT_TRUE(EtiquetaFoto_Adicionar(lista, {"00042", descricao, "R-9", "040", "AZUL", 1}));
    EXPECT_FALSE(EtiquetaFoto_Adicionar(lista, {"00042", "OUTRA", "", "038", "", 9})) << "same code and grade";
    ASSERT_TRUE(EtiquetaFoto_Adicionar(lista, {"00077", "SEM FOTO", "", "001", "", 1}));
    EtiquetaFoto_Reconstruir(lista, relatorio->vtProdutos);
    ASSERT_EQ(relatorio->vtProdutos.RecordCount(), 5);
    relatorio->vtProdutos.First();
    EXPECT_EQ(relatorio->vtProdutos.FieldByName("BARRAS").AsString(), "00042038");
    EXPECT_EQ(relatorio->vtProdutos.FieldByName("FOTO").AsString(), "C:\\Mervan\\fotos\\00042.jpg");

    // Only the selected code and grade go, not every row of the same description.
    lista.First();
    lista.Next();
    EtiquetaFoto_Excluir(lista, relatorio->vtProdutos);
    EXPECT_EQ(lista.RecordCount(), 2);
    EXPECT_EQ(relatorio->vtProdutos.RecordCount(), 4);
    for (relatorio->vtProdutos.First(); !relatorio->vtProdutos.Eof(); relatorio->vtProdutos.Next())
        EXPECT_NE(relatorio->vtProdutos.FieldByName("BARRAS").AsString(), "00042040");

    const std::string foto = CaminhoReal("C:\\Mervan\\fotos\\00042.jpg");
    fs::create_directories(fs::path(foto).parent_path());
    std::ofstream(foto, std::ios::binary) << JpegDeTeste(64, 48);
    const std::string pdf = Temporaria() + "/fotos.pdf";
    relatorio->QuickRep1->ExportToPDF(pdf);
    EXPECT_EQ(relatorio->QuickRep1->PageCount(), 4);
    const LeitorPdf leitor(pdf);
    ASSERT_TRUE(leitor.Valido());
    EXPECT_EQ(leitor.Paginas(), 4);
    const std::string texto = leitor.Texto();
    for (const char* esperado : {"CAMISA ÇÃO @ LISTRADA MANGA LO", "NGA 1234", "AZUL MARINHO", "00042038", "R-9",
                                 "SEM FOTO", "00077001", "Código:", "Ref.:", "Cor:"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    EXPECT_EQ(texto.find("AZUL MARINHO ESCURO"), std::string::npos) << "the colour is cut to 12";
    const TQRPapel papel = relatorio->QuickRep1->Page().Papel();
    EXPECT_NEAR(papel.LarguraMm, 96.3, 0.01);
    EXPECT_NEAR(papel.AlturaMm, 40.0, 0.01);

    // The picture prints where the file is, and is left out where it is missing.
    int comFoto = 0, semFoto = 0;
    for (int i = 0; i < relatorio->QuickRep1->PageCount(); ++i) {
        bool imagem = false;
        for (const TQRItem& it : relatorio->QuickRep1->Documento().Paginas[size_t(i)].Itens)
            imagem = imagem || it.Tipo == qiImagem;
        (imagem ? comFoto : semFoto)++;
    }
    EXPECT_EQ(comFoto, 3);
    EXPECT_EQ(semFoto, 1);

    // A file that is no picture raises the loader's error.
    std::ofstream(foto, std::ios::binary | std::ios::trunc) << "no picture";
    EXPECT_THROW(relatorio->QuickRep1->Prepare(), Exception);
}

// The screen over a small catalogue, on a profile that keeps it.
class EtiquetaAntigaBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* sql : {
                 "insert into GRUP01 (GRUPO, TITULO) values ('001', 'CAMISARIA ÇÃO')",
                 "insert into PROD01_COR (COD_COR, NOME_COR) values (3, 'AZUL')",
                 "insert into PROD01_ARTIGO (COD_ARTIGO, DESCR) values (7, 'VESTUÁRIO')",
                 "insert into PROD01 (CODPROD, DESCR, REFE, UN, GRUPO, COD_COR, COD_ARTIGO, VENDA, PROMOCAO, "
                 "INIPROM, FIMPROM) values ('00042', 'CAMISA @ LÃ', 'R-9', '0', '001', 3, 7, 59.9, 49.9, "
                 "'2026-03-01', '2026-03-13')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00042', '038', '7891234567895')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00042', '040', '')",
             })
            mestre->Escrever(sql);
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        portaAntes = shell::vCfg_Porta_ImpressoraEtiqueta;
        shell::vCfg_Porta_ImpressoraEtiqueta = Temporaria() + "/etiqueta.prn";
        layoutAntes = EtiquetaAntiga_Layout;
        GravarLayouts();
    }
    // The layouts are recorded instead of built; the program's registration sets the real ones again.
    void GravarLayouts()
    {
        EtiquetaAntiga_Layout = [this](L l, const TEtiquetaAntigaDados& d) {
            layouts.push_back(l);
            dados = d;
            return "N\r\n" + d.CodigoEGrade + "\r\nP" + std::to_string(d.Quantidade) + "\r\n";
        };
    }
    void TearDown() override
    {
        EtiquetaAntiga_Layout = layoutAntes;
        shell::vCfg_Porta_ImpressoraEtiqueta = portaAntes;
        ComOsMestres::TearDown();
    }
    std::string Porta() { return EtiquetaAntigaTeste_Ler(shell::vCfg_Porta_ImpressoraEtiqueta); }

    std::string portaAntes;
    TEtiquetaAntigaLayoutFn layoutAntes;
    std::vector<L> layouts;
    TEtiquetaAntigaDados dados;
    ModalTeste::Escopo escopo;
};

TEST_F(EtiquetaAntigaBanco, LocalizaPorCodigoEGradeComParametros)
{
    TEtiquetaAntigaProduto p;
    ASSERT_TRUE(EtiquetaAntiga_Localizar(shell::DMMaster->IBServer, "00042", "", p));
    EXPECT_TRUE(p.Achou);
    EXPECT_EQ(p.Numero, "038");
    EXPECT_EQ(p.Descricao, "CAMISA @ LÃ");
    EXPECT_EQ(p.Grupo, "CAMISARIA ÇÃO");
    EXPECT_EQ(p.NomeCor, "AZUL");
    EXPECT_EQ(p.Artigo, "VESTUÁRIO");
    EXPECT_EQ(p.CodBarras, "7891234567895");
    EXPECT_EQ(p.Venda, Currency::DeDouble(59.9));
    ASSERT_TRUE(EtiquetaAntiga_Localizar(shell::DMMaster->IBServer, "00042", "040", p));
    EXPECT_EQ(p.Numero, "040");
    ASSERT_TRUE(EtiquetaAntiga_Localizar(shell::DMMaster->IBServer, "0'42", "", p));
    EXPECT_FALSE(p.Achou);
}

TEST_F(EtiquetaAntigaBanco, TelaLocalizaImprimeEResisteAEntradaRuim)
{
    EtiquetaAntigaTeste_Perfil perfil("GKQ", "GKQ MODAS");
    ASSERT_FALSE(cadastros::Etiqueta_UsaTelaNova());
    Registrar();
    GravarLayouts();
    bool mostrada = false;
    ModalTeste::Registrar<TfrmEtiquetaDeCodigoDeBarras>([&](TfrmEtiquetaDeCodigoDeBarras& f) {
        mostrada = true;
        EXPECT_EQ(f.Caption(), "Etiquetas de código de barras.");
        EXPECT_EQ(f.ActiveControl(), f.c_codprod);
        f.c_codprod->Text("42");
        Char k = core::TECLA_ENTER;
        f.c_codprodKeyPress(f.c_codprod, k);
        EXPECT_EQ(f.c_codprod->Text(), "00042");
        EXPECT_EQ(f.edNumero->Text(), "038");
        EXPECT_EQ(f.c_descr->Text(), "CAMISA @ LÃ");
        EXPECT_EQ(f.Lbl_Promocao->Caption(), "") << "the promotion ended yesterday";
        EXPECT_EQ(f.vPromocao, Currency::DeDouble(59.9));
        EXPECT_EQ(f.ActiveControl(), f.edNumero);

        Char letra = Char('a');
        f.mquantKeyPress(f.mquant, letra);
        EXPECT_EQ(letra, core::TECLA_NULA) << "only digits and a few keys";

        // No whole number: a message naming it, the focus back, nothing at the port.
        f.mquant->Text("2,5");
        f.btnImprimirClick(nullptr);
        EXPECT_EQ(f.ActiveControl(), f.mquant);
        EXPECT_FALSE(fs::exists(shell::vCfg_Porta_ImpressoraEtiqueta));

        // A port that cannot be opened: named in the message, nothing half-written.
        const std::string porta = shell::vCfg_Porta_ImpressoraEtiqueta;
        std::ofstream(Temporaria() + "/arquivo") << "x";
        shell::vCfg_Porta_ImpressoraEtiqueta = Temporaria() + "/arquivo/etiqueta.prn";
        f.mquant->Text("5");
        f.btnImprimirClick(nullptr);
        EXPECT_TRUE(f.btnImprimir->Enabled());
        EXPECT_TRUE(f.btnSair->Enabled());
        EXPECT_EQ(f.c_codprod->Text(), "00042") << "the failed print keeps the entry";
        shell::vCfg_Porta_ImpressoraEtiqueta = porta;

        layouts.clear();
        f.btnImprimirClick(nullptr);
        EXPECT_EQ(layouts, std::vector<L>{L::GKQ});
        EXPECT_EQ(dados.CodigoEGrade, "00042038");
        EXPECT_EQ(dados.Quantidade, 3) << "5 halved, rounded up";
        EXPECT_EQ(dados.QuantidadeDigitada, 5);
        EXPECT_EQ(Porta(), "N\r\n00042038\r\nP3\r\n");
        EXPECT_EQ(f.c_codprod->Text(), "00042");
        EXPECT_EQ(f.edNumero->Text(), "");
        EXPECT_EQ(f.mquant->Text(), "");
        EXPECT_EQ(f.c_descr->Text(), "CAMISA @ LÃ") << "GKQ leaves the description edit as it was";

        f.c_codprod->Text("99999");
        Char k2 = core::TECLA_ENTER;
        f.c_codprodKeyPress(f.c_codprod, k2);
        EXPECT_EQ(f.c_descr->Text(), "");
        EXPECT_EQ(f.c_codBarra->Text(), "");
        EXPECT_EQ(f.vPreco, Currency(0));

        f.c_codprod->Text("00042");
        f.edNumero->Text("7");
        f.edNumeroExit(f.edNumero);
        EXPECT_EQ(f.edNumero->Text(), "007");
        f.edNumero->Text("");
        f.mquant->Text("1");
        f.btnImprimirClick(nullptr);
        f.ModalResult(mrCancel);
    });
    shell::Registro().Executar("EtiquetasdeCdigodeBarras1", &principal.principal);
    EXPECT_TRUE(mostrada);
    EXPECT_EQ(frmEtiquetaDeCodigoDeBarras, nullptr) << "freed when it closes";
    const Linhas textos = gravador.Textos();
    ASSERT_EQ(textos.size(), 5u);
    EXPECT_EQ(textos[0], "'2,5' não é uma quantidade válida!");
    EXPECT_EQ(textos[1].rfind("Não foi possível imprimir na porta " + Temporaria() + "/arquivo/etiqueta.prn: ", 0), 0u)
        << textos[1];
    EXPECT_EQ(Linhas(textos.begin() + 2, textos.end()),
              (Linhas{"Produto não cadastrado !", "'007' não é uma grade válida!", "O numero não está preenchido!"}));
}

TEST_F(EtiquetaAntigaBanco, KwqComTlpNaoImprimeNadaEListaDeFotos)
{
    EtiquetaAntigaTeste_Perfil perfil("KWQ", "KWQ");
    std::unique_ptr<TfrmEtiquetaDeCodigoDeBarras> f(NovoForm<TfrmEtiquetaDeCodigoDeBarras>(nullptr));
    f->Localizar("00042", "038");
    f->rgpImpressora->ItemIndex(int(TEtiquetaAntigaImpressora::TLP));
    f->mquant->Text("4");
    f->btnImprimirClick(nullptr);
    EXPECT_TRUE(layouts.empty());
    EXPECT_FALSE(fs::exists(shell::vCfg_Porta_ImpressoraEtiqueta));

    EXPECT_EQ(f->c_cor->Text(), "AZUL");
    f->LimparEdits();
    EXPECT_EQ(f->c_codprod->Text(), "");
    EXPECT_EQ(f->c_cor->Text(), "AZUL") << "colour and barcode stay";
    EXPECT_EQ(f->c_codBarra->Text(), "7891234567895");

    // The photo kind: the list is fresh, a repeated grade refused, Excluir takes only its own labels.
    f->rgpImpressora->ItemIndex(int(TEtiquetaAntigaImpressora::Foto));
    f->rgpImpressoraClick(nullptr);
    ASSERT_NE(FrmRetiquetaFoto, nullptr);
    std::unique_ptr<TFrmRetiquetaFoto> relatorio(FrmRetiquetaFoto);
    EXPECT_TRUE(f->GroupBox1->Visible());
    f->Localizar("00042", "038");
    f->mquant->Text("3");
    f->BitBtn1Click(nullptr);
    f->BitBtn1Click(nullptr);
    f->edNumero->Text("040");
    f->mquant->Text("2");
    f->BitBtn1Click(nullptr);
    EXPECT_EQ(relatorio->vtProdutos.RecordCount(), 5);
    f->vtTemp.First();
    gravador.Responder(core::tmbSim);
    f->BitBtn2Click(nullptr);
    EXPECT_EQ(f->vtTemp.RecordCount(), 1);
    EXPECT_EQ(relatorio->vtProdutos.RecordCount(), 2);
    EXPECT_EQ(gravador.Textos(), (Linhas{"REGISTRO JA LANÇADO", "Deseja excluir este produto na impressão ?"}));
    f->rgpImpressoraClick(nullptr);
    EXPECT_TRUE(f->vtTemp.IsEmpty());
    EXPECT_TRUE(relatorio->vtProdutos.IsEmpty());
}

} // namespace
