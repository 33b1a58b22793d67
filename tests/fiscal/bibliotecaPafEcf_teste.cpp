#include "fiscal/bibliotecaPafEcf.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaSenha.h"
#include "fiscal/EcfDeTeste.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Registro.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "core/bibliotecaTexto.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace bibliotecaPafEcf_teste {

using namespace fiscal;
using Linhas = std::vector<std::string>;

std::string LerArquivo(const std::string& arquivo)
{
    QFile f(QString::fromStdString(arquivo));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

void Gravar(const std::string& arquivo, const std::string& bytes, bool executavel = false)
{
    QFile f(QString::fromStdString(arquivo));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), qint64(bytes.size()));
    f.close();
    if (executavel)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

Linhas PartirCrLf(const std::string& b)
{
    Linhas r;
    size_t i = 0;
    for (size_t p; (p = b.find("\r\n", i)) != std::string::npos; i = p + 2)
        r.push_back(b.substr(i, p - i));
    if (i < b.size())
        r.push_back(b.substr(i));
    return r;
}

// "key=value" of a section of the registration file as it lies on disk (Windows-1252), "" when absent.
std::string ValorNoArquivo(const std::string& arquivo, const std::string& secao, const std::string& chave)
{
    bool dentro = false;
    for (const std::string& l : PartirCrLf(Cp1252ParaUtf8(LerArquivo(arquivo)))) {
        if (!l.empty() && l.front() == '[') {
            dentro = l == "[" + secao + "]";
            continue;
        }
        if (dentro && l.rfind(chave + "=", 0) == 0)
            return l.substr(chave.size() + 1);
    }
    return "\x01ausente";
}

std::string Embaralhado(const std::string& t)
{
    std::string r;
    core::EmbaralhaTexto(t, cPafEcf_ChaveEmbaralhar, r);
    return r;
}

std::string Md5De(const std::string& arquivo)
{
    core::TMd5Digest d{};
    core::Md5_Arquivo(arquivo, d);
    return core::Md5_ParaHex(d);
}

// A station with its own settings file, the installation's signing key, the software house and a program folder
// holding the test program's own executable, two other executables, a text file and a sub-folder.
class PafEcf : public AmbienteWindows {
protected:
    static void SetUpTestSuite() { s_chave = EVP_RSA_gen(1024); }
    static void TearDownTestSuite() { EVP_PKEY_free(s_chave); }
    void SetUp() override
    {
        shell::vCfg_POSSUI_IF = "N";
        shell::vPar_Venda_HabilitarTelaSimplificada = false;
        shell::vModoPrograma = "7Kd";
        vFiscalGanchos.PafEcfHomologado = [] { return false; };
        vCancelarPedi01Coo = vCancelarPedi01Pedido = "";
        vCancelarPedi01Cod_Usr = 0;
        pasta = PafEcf_Pasta();
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(pasta + "sub")));
        Gravar(pasta + Proprio(), "programa", true);
        Gravar(pasta + "mervan-db", "ferramenta", true);
        Gravar(pasta + "caldrivo-sat", "sat", true);
        Gravar(pasta + "leia.txt", "texto");

        BIO* b = BIO_new(BIO_s_mem());
        PEM_write_bio_PrivateKey(b, s_chave, nullptr, nullptr, 0, nullptr, nullptr);
        char* p = nullptr;
        const long n = BIO_get_mem_data(b, &p);
        Gravar(Temporaria() + "/chave.pem", std::string(p, size_t(n)));
        BIO_free(b);
        Config(core::kArquivoTexto_EadChaveValor, Temporaria() + "/chave.pem");
        Config("SoftwareHouse_Cnpj", "1.222.333/0001-44");
        Config("SoftwareHouse_IE", "110042490114");
        Config("SoftwareHouse_IM", "9988");
        Config("SoftwareHouse_RazaoSocial", "SOFTWARE DE TESTE LTDA");
    }
    void Config(const std::string& nome, const std::string& valor)
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
        reg.WriteString(nome, valor);
    }
    static std::string Proprio()
    {
        return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    }
    std::string Registro() const { return pasta + cPafEcf_ArqRegistroNome; }
    std::string Lista() const { return pasta + cPafEcf_ArqListaNome; }
    std::string Valor(const std::string& secao, const std::string& chave) const
    {
        return ValorNoArquivo(Registro(), secao, chave);
    }

    static EVP_PKEY* s_chave;
    std::string pasta;
    GravadorMensagens gravador;
};
EVP_PKEY* PafEcf::s_chave = nullptr;

TEST_F(PafEcf, PrimeiraPartidaGravaOArquivoEAListaAssinada)
{
    ASSERT_FALSE(QFile::exists(QString::fromStdString(Registro())));
    EXPECT_TRUE(PafEcf_Inicializar(nullptr, false));
    EXPECT_TRUE(gravador.Caixas().empty());

    // Identification, and the key's two numbers read from the installation's key.
    EXPECT_EQ(vPafEcf_Nome, "Mervan");
    EXPECT_EQ(vPafEcf_Executavel, Proprio());
    EXPECT_EQ(vPafEcf_Versao, "1.0");
    EXPECT_EQ(vPafEcf_VersaoER, "2223");
    BIGNUM* n = nullptr;
    ASSERT_EQ(EVP_PKEY_get_bn_param(s_chave, "n", &n), 1);
    char* modulo = BN_bn2hex(n);
    EXPECT_EQ(vPafEcf_ChaveA, modulo);
    OPENSSL_free(modulo);
    BN_free(n);
    EXPECT_EQ(vPafEcf_ChaveB.size(), 256u);
    EXPECT_EQ(vPafEcf_ArqRegistro, Registro());

    const std::string md5Lista = Md5De(Lista());
    const struct {
        const char *secao, *chave;
        std::string valor;
    } casos[] = {
        {"PAF-ECF", "OBS", "Informações contidas na homologação"},
        {"PAF-ECF", "NR_LAUDO", cPafEcf_NrLaudo},
        {"PAF-ECF", "MD5", Md5De(pasta + Proprio())},
        {"PAF-ECF", "ECF_ArqListaMD5_Nome", Lista()},
        {"PAF-ECF", "ECF_ArqListaMD5_MD5", Embaralhado(md5Lista)},
        {"PAF-ECF", "Md5_TodosExe", Embaralhado(md5Lista)},
        // The other executables in the folder's order, never the program's own; keys 1 to 10 always there.
        {"PAF-ECF", "ECF_DemaisArq_NOME_1", "caldrivo-sat"},
        {"PAF-ECF", "ECF_DemaisArq_MD5_1", Md5De(pasta + "caldrivo-sat")},
        {"PAF-ECF", "ECF_DemaisArq_NOME_2", "mervan-db"},
        {"PAF-ECF", "ECF_DemaisArq_NOME_3", ""},
        {"PAF-ECF", "ECF_DemaisArq_MD5_10", ""},
        {"PAF-ECF", "ECF_DemaisArq_NOME_11", "\x01ausente"},
        {"ECF_CNF", "MODELO_ECF", ""},
        {"ECF_CNF", "GT_ECF", "\x01ausente"},  // written only when known
        {"ECF_CNF", "DtInstSB", core::Data_Texto(Date())},
        {"ECF_CNF", "HoraInstSB", ""},
        {"ECF_PEND", "CancelarPedi01Pedido", ""},
        {"ECF_PEND", "CancelarPedi01Cod_Usr", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        EXPECT_EQ(Valor(c.secao, c.chave), c.valor);
    }
    EXPECT_EQ(ECF_ArqListaMD5_MD5, md5Lista);
    EXPECT_EQ(MD5, Md5De(pasta + Proprio()));
}

TEST_F(PafEcf, ListaDosExecutaveisCampoACampo)
{
    NR_LAUDO = "LAUDO42";
    vPafEcf_Nome = "Mervan";
    vPafEcf_Executavel = Proprio();
    std::string md5;
    GeraListaMd5PafEcf(md5);
    ASSERT_TRUE(core::ArquivoTexto_EadConferir(Lista()));
    EXPECT_EQ(md5, Md5De(Lista()));
    const Linhas l = PartirCrLf(LerArquivo(Lista()));
    ASSERT_EQ(l.size(), 7u);  // N1, N2, three N3, N9 and the EAD line

    // Each record cut into its fields by the widths of its layout.
    const auto campos = [](const std::string& r, std::initializer_list<size_t> larguras) {
        Linhas c;
        size_t i = 0;
        for (size_t w : larguras) {
            c.push_back(r.substr(i, w));
            i += w;
        }
        EXPECT_EQ(i, r.size()) << r;
        return c;
    };
    const auto n3 = [&](const std::string& nome) {
        return Linhas{"N3", core::CompletaEspacosDireita(nome, 50), Md5De(pasta + nome)};
    };
    const struct {
        size_t linha;
        std::initializer_list<size_t> larguras;
        Linhas esperado;
    } casos[] = {
        {0, {2, 14, 14, 14, 50}, {"N1", "01222333000144", "110042490114  ", "9988          ",
                                  core::CompletaEspacosDireita("SOFTWARE DE TESTE LTDA", 50)}},
        {1, {2, 10, 50, 10}, {"N2", "LAUDO42   ", core::CompletaEspacosDireita("Mervan", 50), "01.10     "}},
        {2, {2, 50, 32}, n3("caldrivo-sat")},
        {3, {2, 50, 32}, n3("mervan-db")},
        {4, {2, 50, 32}, n3(Proprio())},  // the program's own is listed too
        {5, {2, 14, 14, 6}, {"N9", "01222333000144", "110042490114  ", "000003"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        EXPECT_EQ(campos(l[c.linha], c.larguras), c.esperado);
    }
    EXPECT_EQ(l[6].rfind("EAD", 0), 0u);
    EXPECT_EQ(vPafEcf_DemaisArqNome, (Linhas{"caldrivo-sat", "mervan-db"}));
}

TEST_F(PafEcf, ListaNaoGravadaNaoTemResumo)
{
    // A folder in the list's place: the list cannot be written.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Lista())));
    vPafEcf_Executavel = Proprio();
    ECF_ArqListaMD5_MD5 = "antigo";
    Md5_TodosExe.clear();
    std::string md5 = "x";
    GeraListaMd5PafEcf(md5);
    EXPECT_EQ(md5, "");
    EXPECT_EQ(ECF_ArqListaMD5_MD5, "");
    EXPECT_EQ(Md5_TodosExe, "");
    EXPECT_EQ(MD5, Md5De(pasta + Proprio()));  // the program's own digest stands
}

TEST_F(PafEcf, SemChaveAListaFicaComoEstava)
{
    Config(core::kArquivoTexto_EadChaveValor, Temporaria() + "/nenhuma.pem");
    Gravar(Lista(), "lista anterior");
    vPafEcf_Executavel = Proprio();
    ECF_ArqListaMD5_MD5 = "antigo";
    std::string md5;
    GeraListaMd5PafEcf(md5);
    EXPECT_EQ(md5, "antigo");
    EXPECT_EQ(LerArquivo(Lista()), "lista anterior");
    EXPECT_EQ(MD5, Md5De(pasta + Proprio()));
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(PafEcf, ValoresEmbaralhadosVoltamAoLer)
{
    vPafEcf_ArqRegistro = Registro();
    MODELO_ECF = "MACH 1";
    NUMSERIE_ECF = "BE0123456789";
    GT_ECF = "000000000000123456";
    MD5 = "0123456789abcdef0123456789abcdef";
    Md5_TodosExe = ECF_ArqListaMD5_MD5 = "fedcba9876543210fedcba9876543210";
    DtInstSB = EncodeDate(2011, 2, 3);
    HoraInstSB = "10:11:12";
    vCancelarPedi01Coo = "000123";
    vCancelarPedi01Pedido = "16036001";
    vCancelarPedi01Cod_Usr = 7;
    ASSERT_TRUE(PafEcf_ArqRegistroGravar(Registro()));
    // On disk the protected values are scrambled, the others plain.
    EXPECT_EQ(Valor("ECF_CNF", "MODELO_ECF"), Embaralhado("MACH 1"));
    EXPECT_NE(Valor("ECF_CNF", "NUMSERIE_ECF"), "BE0123456789");
    EXPECT_EQ(Valor("ECF_CNF", "DtInstSB"), "03/02/2011");
    EXPECT_EQ(Valor("ECF_PEND", "CancelarPedi01Pedido"), "16036001");

    MODELO_ECF = NUMSERIE_ECF = GT_ECF = Md5_TodosExe = ECF_ArqListaMD5_MD5 = HoraInstSB = "";
    vCancelarPedi01Coo = vCancelarPedi01Pedido = "";
    vCancelarPedi01Cod_Usr = 0;
    DtInstSB = 0;
    ASSERT_TRUE(PafEcf_ArqRegistroLer(false, Registro()));
    EXPECT_EQ(MODELO_ECF, "MACH 1");
    EXPECT_EQ(NUMSERIE_ECF, "BE0123456789");
    EXPECT_EQ(GT_ECF, "000000000000123456");
    EXPECT_EQ(Md5_TodosExe, "fedcba9876543210fedcba9876543210");
    EXPECT_EQ(ECF_ArqListaMD5_MD5, "fedcba9876543210fedcba9876543210");
    EXPECT_EQ(DtInstSB, EncodeDate(2011, 2, 3));
    EXPECT_EQ(HoraInstSB, "10:11:12");
    EXPECT_EQ(vCancelarPedi01Coo, "000123");
    EXPECT_EQ(vCancelarPedi01Pedido, "16036001");
    EXPECT_EQ(vCancelarPedi01Cod_Usr, 7);
    EXPECT_EQ(NR_LAUDO, cPafEcf_NrLaudo);

    // The grand total read again emptied, and written so: the next check adopts the printer's.
    ASSERT_TRUE(PafEcf_ArqRegistroRecarregar());
    EXPECT_EQ(GT_ECF, "");
    EXPECT_EQ(MODELO_ECF, "MACH 1");
}

TEST_F(PafEcf, ArquivoDeOutraInstalacaoMantemSuasLinhas)
{
    // Keys of any case, a value with blanks around it, a section and a key the program does not know.
    Gravar(Registro(), Utf8ParaCp1252("[paf-ecf]\r\nmd5 =  abc  \r\nOutra=1\r\n\r\n[Extra]\r\nChave=Valor\r\n"));
    MD5.clear();
    ASSERT_TRUE(PafEcf_ArqRegistroLer(false, Registro()));
    EXPECT_EQ(MD5, "abc");
    ASSERT_TRUE(PafEcf_ArqRegistroGravar(Registro()));
    const std::string t = Cp1252ParaUtf8(LerArquivo(Registro()));
    EXPECT_NE(t.find("Outra=1\r\n"), std::string::npos);
    EXPECT_NE(t.find("[Extra]\r\nChave=Valor\r\n"), std::string::npos);
    EXPECT_EQ(t.find("md5 ="), std::string::npos);  // rewritten in place
    EXPECT_NE(t.find("MD5=abc\r\n"), std::string::npos);
}

TEST_F(PafEcf, CamposSemPreenchimento)
{
    // No executable of the program's own name in its folder: its digest stays empty.
    QFile::remove(QString::fromStdString(pasta + Proprio()));
    Gravar(Registro(), "[PAF-ECF]\r\n");
    EXPECT_FALSE(PafEcf_Inicializar(nullptr, false));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "No arquivo \r\n'" + Registro() +
                                           "' \r\nexiste campo(s) sem preechimento (MD5), verifique!");
    // The file is written all the same, with what is known.
    EXPECT_EQ(Valor("PAF-ECF", "ECF_DemaisArq_NOME_1"), "caldrivo-sat");
}

TEST_F(PafEcf, TelaSimplificadaSemArquivo)
{
    shell::vPar_Venda_HabilitarTelaSimplificada = true;
    EXPECT_FALSE(PafEcf_Inicializar(nullptr, false));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto,
              "O arquivo \r\n'" + Registro() + "' \r\npode não estar configurado, verifique!");
    // Written at the end, with the printer not recognised.
    EXPECT_EQ(Valor("ECF_CNF", "MODELO_ECF"), Embaralhado("NãO RECONHECIDO"));
}

TEST_F(PafEcf, RecriarListaNaHomologacaoAvisa)
{
    vFiscalGanchos.PafEcfHomologado = [] { return true; };
    ASSERT_TRUE(PafEcf_Inicializar(nullptr, false));
    gravador.Esquecer();
    EXPECT_TRUE(PafEcf_Inicializar(nullptr, true));
    EXPECT_EQ(gravador.Textos(), Linhas{"AnexoX foi gerado.\r\n\r\n" + Lista()});
}

TEST_F(PafEcf, GravacaoQueFalhaPerguntaEEncerra)
{
    // A folder in the file's place: no write can take its name.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Registro())));
    gravador.Responder(core::tmbSim).Responder(core::tmbNao);
    EXPECT_THROW(PafEcf_ArqRegistroGravar(Registro()), EAbort);
    EXPECT_EQ(gravador.Textos(), (Linhas{"Deseja tentar novamente?", "Deseja tentar novamente?"}));
    EXPECT_TRUE(Application->Terminated());
    Application->Reiniciar();
}

// On a fiscal-printer station: the printer against the registration.
class PafEcfComEcf : public PafEcf {
protected:
    void SetUp() override
    {
        PafEcf::SetUp();
        shell::vCfg_POSSUI_IF = "S";
        estacao.TabelasCarregar();
    }
    EstacaoComEcf estacao;
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
};

TEST_F(PafEcfComEcf, ImpressoraInstaladaAdotadaComDataDoSoftwareBasico)
{
    // An earlier installation's file without the basic software's date and time.
    vPafEcf_ArqRegistro = Registro();
    Gravar(Registro(), "[PAF-ECF]\r\nMD5=" + Md5De(pasta + Proprio()) + "\r\n");
    EXPECT_TRUE(PafEcf_Inicializar(nullptr, false));
    EXPECT_EQ(Valor("ECF_CNF", "DtInstSB"), "09/06/2010");
    EXPECT_EQ(Valor("ECF_CNF", "HoraInstSB"), "08:50:01");
    EXPECT_EQ(Valor("ECF_CNF", "MODELO_ECF"), Embaralhado(vEcf_Modelo));
    EXPECT_EQ(Valor("ECF_CNF", "NUMSERIE_ECF"), Embaralhado("EMULADOR"));
    EXPECT_EQ(Valor("ECF_CNF", "GT_ECF"), Embaralhado(vEcf_GT));
}

TEST_F(PafEcfComEcf, OutraImpressoraDeixaOArquivoComoEstava)
{
    vPafEcf_ArqRegistro = Registro();
    Gravar(Registro(), Utf8ParaCp1252("[PAF-ECF]\r\nMD5=" + Md5De(pasta + Proprio()) + "\r\n[ECF_CNF]\r\nNUMSERIE_ECF=" +
                                      Embaralhado("OUTRA") + "\r\n"));
    const std::string antes = LerArquivo(Registro());
    EXPECT_FALSE(PafEcf_Inicializar(nullptr, false));
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(LerArquivo(Registro()), antes);
}

TEST_F(PafEcfComEcf, AtualizarAdotaOGrandeTotalDaImpressora)
{
    ASSERT_TRUE(PafEcf_Inicializar(nullptr, false));
    ecf.AbreCupom("", "", "");
    ecf.VendeItem("00001001", "CANETA", "01", "1,000", "2,50", "0,00", "UN");
    ecf.SubtotalizaCupom("0,00", "");
    ecf.EfetuaPagamento("01", "2,50", "", false);
    ecf.FechaCupom("");
    const std::string antes = GT_ECF;
    ASSERT_TRUE(PafEcf_ArqRegistroAtualizar());
    EXPECT_NE(GT_ECF, antes);
    EXPECT_EQ(GT_ECF, vEcf_GT);
    EXPECT_EQ(Valor("ECF_CNF", "GT_ECF"), Embaralhado(vEcf_GT));
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace bibliotecaPafEcf_teste
